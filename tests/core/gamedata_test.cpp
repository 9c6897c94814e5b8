#include "core/gamedata.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/gamedata_reader.h"
#include "kit/shipped_gamedata.h"
#include "game_test.h"

namespace vx {
namespace {

class GameDataTest : public GameTest {
 protected:
  static const GameDataTables& Shipped() { return ShippedGameData(); }
};

TEST_F(GameDataTest, TheNamedTileListHoldsTheReadNamesFirst) {
  const auto& names = NamedTileNames();
  ASSERT_EQ(names.size(), 158u);
  std::set<std::string> unique;
  for (const auto& n : names) EXPECT_TRUE(unique.insert(n.Name).second) << n.Name;
  // The first 86 are the ones other parts read through the table.
  EXPECT_STREQ(names[0].Name, "WizardRight1");
  EXPECT_STREQ(names[85].Name, "DetectDoor");
  EXPECT_STREQ(names[86].Name, "Wizard");
  EXPECT_STREQ(names[157].Name, "Plus");
  // Each name fills a field of its own.
  NamedTileSet set;
  for (size_t i = 0; i < names.size(); ++i) set.*names[i].Field = static_cast<int16_t>(i + 1);
  std::set<int16_t> values;
  for (const auto& n : names) values.insert(set.*n.Field);
  EXPECT_EQ(values.size(), 158u);
  EXPECT_EQ(set.Chair + 1, set.ChairBlank);
}

TEST_F(GameDataTest, StripQuantityCutsChargesThenBonus) {
  struct Case { const char* in; const char* out; };
  for (Case c : {Case{"Wand of Light (x12)", "Wand of Light"}, {"Leather Armor (+3)", "Leather Armor"},
                 {"Arrow(x5)", "Arrow(x5)"}, {"Potion of A (x2)", "Potion of"}, {"A (x2)", "A"},
                 {"Staff (X10)", "Staff"}, {"Sword (+2,+3)", "Sword"}, {"Sword (-2)", "Sword (-2)"},
                 {"Dagger (Bodkin)", "Dagger (Bodkin)"}, {"Chair ", "Chair "}, {"", ""}}) {
    EXPECT_EQ(StripQuantity(c.in), c.out) << c.in;
  }
}

TEST_F(GameDataTest, LookupsAnswerTheirSentinelsAndStayWithinTheLoadedRows) {
  // An empty table: no look-up may hand back a row that was never filled,
  // not even for an empty name, which every empty row carries.
  for (const char* name : {"", "Kobold"}) {
    EXPECT_EQ(MonsterIndexByName(name), kNoKind) << name;
    EXPECT_EQ(ItemIndexByName(name), kNoKind) << name;
    EXPECT_EQ(GetTileIndex(name), kNoTile) << name;
  }
  EXPECT_FALSE(IsMonsterKind(kNoKind));
  EXPECT_FALSE(IsItemKind(0));

  UseShippedGameData();
  EXPECT_EQ(MonsterIndexByName(""), kNoKind);
  EXPECT_EQ(ItemIndexByName(""), kNoKind);
  EXPECT_EQ(GetTileIndex(""), kNoTile);
  EXPECT_EQ(TileIndexFirst(""), kNoTile);
  EXPECT_EQ(TileIndexLast(""), kNoTile);
  EXPECT_EQ(MonsterIndexByName("kobold"), kNoKind);  // exact, letter case counts
  int16_t kobold = MonsterIndexByName("Kobold");
  ASSERT_TRUE(IsMonsterKind(kobold));
  EXPECT_EQ(MonsterTypes[kobold].Name, "Kobold");
  EXPECT_EQ(GetTileIndex("Wand (x7)"), GetTileIndex("Wand"));
  EXPECT_NE(GetTileIndex("Wand"), 0);
  EXPECT_EQ(NamedTileByName("Chair "), NamedTiles.ChairBlank);
  EXPECT_EQ(NamedTileByName("Tapped Barrel"), 0);  // not one of the 158
  EXPECT_FALSE(IsTile(TileCount() + 1));
}

TEST_F(GameDataTest, ShippedDataServesEveryNameTheGameLooksUp) {
  const GameDataTables& t = Shipped();
  EXPECT_EQ(GameDataProblems(t), std::vector<std::string>{});
  EXPECT_EQ(t.MonsterCount, 187);
  EXPECT_EQ(t.SpellCount, 16);
  EXPECT_EQ(t.ItemKinds.Last(), 109);
  EXPECT_LE(t.TileCount, 490);
  EXPECT_EQ(t.SpellTable[1].Name, "Magic Missile");
  // Every one of the 158 named tiles exists, and no tile name repeats.
  for (const auto& n : NamedTileNames()) EXPECT_NE(t.NamedTiles.*n.Field, 0) << n.Name;
  std::set<std::string> names;
  for (int i = 1; i <= t.TileCount; ++i) EXPECT_TRUE(names.insert(t.TileTable[i].Name).second) << t.TileTable[i].Name;
}

TEST_F(GameDataTest, AMonsterKindWithoutItsPictureIsAProblem) {
  // A polymorph may turn a monster into any kind, and would draw tile 0.
  auto t = std::make_unique<GameDataTables>(Shipped());
  t->MonsterTypes[40].Name = "Nameless Horror";
  t->MonsterTypes[8].Name = "Nameless Drunk";
  EXPECT_EQ(GameDataProblems(*t), (std::vector<std::string>{"no tile for the monster kind \"Nameless Drunk\"",
                                                           "no tile for the monster kind \"Nameless Horror\""}));
}

// A picture reaching past the sheet would draw nothing there, or a bit of
// whatever the blit took from beyond it.
TEST_F(GameDataTest, ATileWhosePictureLeavesTheSheetIsAProblemNamingIt) {
  const GameDataTables& shipped = Shipped();
  EXPECT_EQ(TileSheetProblems(shipped, 1024, 544, "essentials.bmp"), std::vector<std::string>{});
  const int16_t wall = shipped.NamedTiles.Wall;
  int16_t victory = 0;
  for (int16_t i = 1; i <= shipped.TileCount; ++i)
    if (shipped.TileTable[i].Name == "Victory") victory = i;
  ASSERT_NE(victory, 0);
  struct Case {
    const char* what;
    int16_t tile;
    int16_t x, y;
    std::string problem;  // empty: the picture fits
  };
  const Case cases[] = {
      {"at the right edge", wall, 992, 512, ""},
      {"one column past the right", wall, 993, 0, "(993,0)-(1025,32)"},
      {"one row past the bottom", wall, 0, 513, "(0,513)-(32,545)"},
      {"left of the sheet", wall, -1, 0, "(-1,0)-(31,32)"},
      {"above the sheet", wall, 0, -32, "(0,-32)-(32,0)"},
      {"far out", wall, 32767, 32767, "(32767,32767)-(32799,32799)"},
      {"the victory picture at the bottom edge", victory, 0, 480, ""},
      // 64 x 64: where a 32 x 32 tile would fit, it does not.
      {"the victory picture half off", victory, 0, 500, "(0,500)-(64,564)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = std::make_unique<GameDataTables>(shipped);
    t->TileTable[c.tile].XCoord = c.x;
    t->TileTable[c.tile].YCoord = c.y;
    const std::vector<std::string> problems = TileSheetProblems(*t, 1024, 544, "essentials.bmp");
    if (c.problem.empty()) {
      EXPECT_EQ(problems, std::vector<std::string>{});
      continue;
    }
    EXPECT_EQ(problems, std::vector<std::string>{"the tile \"" + t->TileTable[c.tile].Name + "\" (entry " +
                                                 std::to_string(c.tile) + ") takes " + c.problem +
                                                 " of essentials.bmp, which is 1024 x 544"});
  }
  // Each tile outside is named, in file order.
  auto t = std::make_unique<GameDataTables>(shipped);
  t->TileTable[victory].YCoord = 500;
  t->TileTable[wall].XCoord = 1000;
  const std::vector<std::string> problems = TileSheetProblems(*t, 1024, 544, "essentials.bmp");
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].rfind("the tile \"Wall\"", 0), 0u) << problems[0];
  EXPECT_EQ(problems[1].rfind("the tile \"Victory\"", 0), 0u) << problems[1];
}

TEST_F(GameDataTest, AMonsterKindsSpellsAreReadAsAChanceAndCodes) {
  struct Case {
    const char* text;
    int chance;
    std::vector<std::string> codes;
  } cases[] = {
      {"4,BL,FI", 4, {"BL", "FI"}},
      {"1,TS", 1, {"TS"}},
      {"TS", 0, {"TS"}},  // no comma: every draw succeeds
      {"12,CF,TS", 12, {"CF", "TS"}},
      {"5,XX", 5, {"XX"}},  // an unknown code is still a code to draw
      {"x,CC", 0, {"CC"}},
      {"99999,CC", 32767, {"CC"}},
  };
  for (const Case& c : cases) {
    const MonsterSpellList l = ParseMonsterSpells(c.text);
    EXPECT_EQ(l.Chance, c.chance) << c.text;
    EXPECT_EQ(l.Codes, c.codes) << c.text;
  }
}

TEST_F(GameDataTest, AMonsterKindsSpellsTextIsCheckedAtLoad) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"0", true},         {"8", true},         {"4,BL,FI", true},          {"5,FI,FR,BL,BA,BG", true},
      {"1,A,B", false},    {"TS", false},       {",BL", false},             {"4,", false},
      {"4,BL,,FI", false}, {"4, BL", false},    {"4,bl", false},            {"", false},
      {"x,BL", false},     {"9,DM,CLW,CSW,TS,TL,TPM,CC,CF", true},
      {"9,DM,CLW,CSW,TS,TL,TPM,CC,CF,CB", false},  // nine codes
  };
  for (const Case& c : cases) EXPECT_EQ(MonsterSpellsTextValid(c.text), c.valid) << c.text;
  auto t = std::make_unique<GameDataTables>(Shipped());
  t->MonsterTypes[60].Spells = "6,CF,XY";
  EXPECT_EQ(GameDataProblems(*t),
            std::vector<std::string>{"the monster kind \"" + t->MonsterTypes[60].Name + "\" has the spells \"6,CF,XY\""});
}

TEST_F(GameDataTest, ShippedMonstersFollowTheDepthOrder) {
  const GameDataTables& t = Shipped();
  // Kinds from the 15th on are drawn by depth: non-decreasing levels, the
  // first at most 1, and some kind for every depth down to 25.
  EXPECT_LE(t.MonsterTypes[15].Level, 1);
  for (int k = 16; k <= 187; ++k) EXPECT_LE(t.MonsterTypes[k - 1].Level, t.MonsterTypes[k].Level) << k;
  int winners = 0;
  for (int k = 1; k <= 187; ++k) {
    if (InStrNoCase(t.MonsterTypes[k].Def, "WTG") == 0) continue;
    ++winners;
    EXPECT_EQ(t.MonsterTypes[k].Name, "Preacher Troll");
    EXPECT_GE(k, 15);
    EXPECT_LE(k, 186);
    EXPECT_LE(t.MonsterTypes[k].Level, 25);
  }
  EXPECT_EQ(winners, 1);
  for (const char* cast : {"Lord Nargoth", "Tower Guard", "Underling", "Shopkeeper", "Alchemist"}) {
    int k = 0;
    for (int i = 1; i <= 187; ++i)
      if (t.MonsterTypes[i].Name == cast) k = i;
    EXPECT_GE(k, 1) << cast;
    EXPECT_LE(k, 14) << cast;
  }
}

TEST_F(GameDataTest, ShippedSpritesLieOnTheSheetGrid) {
  const GameDataTables& t = Shipped();
  for (int i = 1; i <= t.TileCount; ++i) {
    const TileEntry& e = t.TileTable[i];
    EXPECT_EQ(e.XCoord % 32, 0) << e.Name;
    EXPECT_EQ(e.YCoord % 32, 0) << e.Name;
    EXPECT_LT(e.XCoord, 1024) << e.Name;
  }
  EXPECT_EQ(t.TileTable[1].Name, "Wall");  // the village map counts from it
}

}  // namespace
}  // namespace vx
