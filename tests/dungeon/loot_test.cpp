/*
 * Checks treasure generation. It covers which item kinds each source (monster, small or large
 * chest, rubble, altar, tomb, quartz) may yield, redraws for refused kinds, fixed and failed
 * drops, gold and gem values by depth, weapon dice, and the square and view cell where loot lies.
 * The fixture puts a source at (50, 50) on a fresh object list and makes every kind reachable at
 * depth 25. It then reads back the one object GenerateTreasure added. Draws are forced or
 * scripted, so each expected kind, value and square follows from the listed numbers.
 */
#include "dungeon/loot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "dungeon/dungeon_test.h"
#include "dungeon/feature_test.h"
#include "dungeon/objects.h"

namespace vx {
namespace {

using Strings = std::vector<std::string>;
using Spot = std::pair<int, int>;

class LootTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    // The draw limit and the depth count both cover every kind, so the depth never cuts off a
    // forced row.
    FeatureCalls = FeatureServices{};
    World.CurrentDepth = 25;
    Gen.DepthItemCount = ItemKindCount();
    Gen.ItemDrawLimit = ItemKindCount();
  }
  // Rows are numbered from 1; a result of 0 means no kind of that type exists.
  static int FirstRowOfType(const std::string& type) {
    for (int r = 1; r <= ItemKindCount(); ++r)
      if (ItemKinds[r].Type == type) return r;
    return 0;
  }
  // Works on a copy of the shipped tables and installs the edited copy as the live data.
  static void EditData(const std::function<void(GameDataTables&)>& edit) {
    GameDataTables t = ShippedGameData();
    edit(t);
    InstallGameData(std::move(t));
  }
  // Sets the source up with its square at (50, 50).
  static void Source(const std::string& source, bool smallChest = false) {
    // Slot 0 of each list is kept, so the first object made goes to index 1.
    Level.LevelObjectList.resize(1);
    Level.NextObjectIndex = 0;
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    Loot.TreasureSource = source;
    Loot.DropKind = "Object";
    Loot.LootX = Loot.LootY = 50;
    if (source == "Monster") {
      World.CurMonstPoint = static_cast<int16_t>(AddFixtureMonster("Kobold", 50, 50));
    } else if (source == "Chest") {
      const int c = AddFixtureObject(smallChest ? "Small Iron Chest" : "Chest", 50, 50);
      // In the small case the chest is renamed to its opened name before it becomes the target
      // object.
      if (smallChest) Obj(c).Name = "Open Small Iron Chest";
      Cmd.TargetObject = static_cast<int16_t>(c);
    }
  }
  // The object GenerateTreasure made last; null when it made none.
  static const LevelObject* Made(int16_t before) {
    // Exactly one new object must have been added; none or several give null.
    if (Level.NextObjectIndex != before + 1) return nullptr;
    return &Obj(before);
  }
};

TEST_F(LootTest, EachSourceTakesOnlyItsOwnTypesAndDrawsAgainForTheRest) {
  struct SourceCase {
    const char* source;
    bool smallChest;
    int depth;
    std::set<std::string> allowed;
  };
  const SourceCase sources[] = {
      {"Monster", false, 25, {"Potion", "Ring", "Armor", "Wand", "Amulet", "Scroll", "Sword", "Helm", "Shield", "Hafted", "Cloak"}},
      {"Chest", true, 25, {"Potion", "Ring", "Book", "Amulet", "Scroll", "Wand", "Gem"}},
      {"Chest", false, 25,
       {"Cloak", "Book", "Potion", "Armor", "Sword", "Helm", "Digging", "Amulet", "Scroll", "Shield", "Gold", "Gem", "Hafted"}},
      {"Rubble", false, 25, {"Sword", "Armor", "Helm", "Digging", "Gold", "Hafted", "Shield", "Spike", "Bones"}},
      {"Altar", false, 25, {"Ring", "Gold", "Amulet", "Gem", "Bones"}},
      {"Tomb", false, 25,
       {"Shield", "Sword", "Armor", "Amulet", "Gold", "Gem", "Bones", "Ring", "Helm", "Hafted", "Cloak"}},
      {"Quartz", false, 8, {"Gem"}},
  };
  // Every type found in the data is tried against every source.
  std::set<std::string> types;
  for (int r = 1; r <= ItemKindCount(); ++r) types.insert(ItemKinds[r].Type);
  for (const SourceCase& s : sources) {
    World.CurrentDepth = static_cast<int16_t>(s.depth);
    // A second draw of a kind the source takes.
    int second = 0;
    // std::set iterates in sorted order, so this picks the allowed type that comes first
    // alphabetically and has a row.
    for (const std::string& t : s.allowed)
      if (!second) second = FirstRowOfType(t);
    for (const std::string& type : types) {
      SCOPED_TRACE(std::string(s.source) + (s.smallChest ? " small" : "") + " / " + type);
      Source(s.source, s.smallChest);
      const bool ok = s.allowed.count(type) > 0;
      const int row = FirstRowOfType(type);
      // After Source the counter is 0, so the new object is expected at index 1.
      const int16_t before = Level.NextObjectIndex ? Level.NextObjectIndex : 1;
      {
        // An allowed type needs one draw. A refused one needs a second draw, which must be
        // accepted. A Remaining() of 0 shows that no extra draw was taken.
        ForcedDraws r{ok ? std::vector<long long>{row} : std::vector<long long>{row, second}};
        GenerateTreasure();
        EXPECT_EQ(r.Remaining(), 0u);
      }
      const LevelObject* o = Made(before);
      ASSERT_NE(o, nullptr);
      EXPECT_EQ(o->Type, ok ? type : ItemKinds[second].Type);
      EXPECT_EQ(Gen.DrawnItem, ok ? row : second);
    }
  }
}

TEST_F(LootTest, KindsTooMagicForTheDepthAreDrawnAgain) {
  World.CurrentDepth = 3;
  // At depth 3 the altar refuses the ring row, and the second draw, bones, is kept.
  Source("Altar");
  const int ring = FirstRowOfType("Ring"), bones = FirstRowOfType("Bones");
  {
    ForcedDraws r{{ring, bones}};
    GenerateTreasure();
  }
  EXPECT_EQ(Obj(1).Name, "Bones");
}

TEST_F(LootTest, ANoviceMageAlwaysDropsBeginnersMagik) {
  Source("Monster");
  Level.MonsterList[1].Name = "Novice Mage";
  {
    // The empty script shows that this fixed drop takes no random draw.
    ScriptedRandom none{};
    GenerateTreasure();
  }
  ASSERT_EQ(Level.NextObjectIndex, 2);
  EXPECT_EQ(Obj(1).Name, "Beginner's Magik");
  EXPECT_EQ(Obj(1).FullName, "Beginner's Magik");
  EXPECT_EQ(Obj(1).Type, "Book");
  EXPECT_EQ(Obj(1).TileID, GetTileIndex("Beginner's Magik"));
  EXPECT_FALSE(Obj(1).Identified);
  // The book lies on the first free neighbour, up-left of the source at (50, 50).
  EXPECT_EQ(Obj(1).LevelX, 49);
  EXPECT_EQ(Obj(1).LevelY, 49);
}

TEST_F(LootTest, AKindTheDataLacksGivesNoObject) {
  // Appending '?' makes both names unknown to lookups by name.
  EditData([](GameDataTables& t) {
    for (long long r = 1; r <= t.ItemKinds.Last(); ++r)
      if (t.ItemKinds[r].Name == "Beginner's Magik" || t.ItemKinds[r].Name == "Gold Coins") t.ItemKinds[r].Name += "?";
  });
  Source("Monster");
  Level.MonsterList[1].Name = "Novice Mage";
  const auto before = Level.LevelObjectList.size();
  GenerateTreasure();
  // A gold drop from the same monster fails the same way. Neither call adds an object or grows the
  // list.
  Loot.DropKind = "Gold";
  GenerateTreasure();
  EXPECT_EQ(Level.NextObjectIndex, 1);
  EXPECT_EQ(Level.LevelObjectList.size(), before);
}

TEST_F(LootTest, ADrawThatFindsNoAllowedKindEndsWithTheFirstAllowedRowOrNothing) {
  Source("Altar");
  const int sword = FirstRowOfType("Sword");
  {
    // Every draw over the whole row range returns the sword, which the altar refuses. The
    // generator then stops redrawing and uses the first row whose type the altar allows.
    ForcedDraws r;
    r.Always(1, ItemKindCount(), sword);
    GenerateTreasure();
  }
  int first = 0;
  for (int row = 1; row <= ItemKindCount() && !first; ++row)
    if (LootTypes("Altar", false).end() !=
        std::find(LootTypes("Altar", false).begin(), LootTypes("Altar", false).end(), ItemKinds[row].Type))
      first = row;
  ASSERT_EQ(Level.NextObjectIndex, 2);
  EXPECT_EQ(Obj(1).Type, ItemKinds[first].Type);

  // Only a sword within reach: no object, and the draw ends.
  Source("Altar");
  // With only row 1, a sword, in reach, no allowed kind exists and nothing is made; with no row in
  // reach the same holds.
  Gen.DepthItemCount = 1;
  ASSERT_EQ(ItemKinds[1].Type, "Sword");
  GenerateTreasure();
  Gen.DepthItemCount = 0;
  GenerateTreasure();
  EXPECT_EQ(Level.NextObjectIndex, 1);
  EXPECT_EQ(Level.LevelObjectList.size(), 1u);
}

TEST_F(LootTest, MonsterGoldIsWorthAtLeastThreeAndAThiefGivesBackWhatItStole) {
  struct Case {
    int depth;
    bool thief;
    int16_t stolen;
    std::vector<long long> draws;
    int16_t value;
  };
  // The cases fit draw + 1, never below 3, plus the stolen gold, capped at 32767. For example, 8 +
  // 1 + 250 = 259, and 50 + 1 + 32760 is held at 32767. The thief at depth 0 is listed with no
  // draw.
  const Case cases[] = {
      {0, false, 0, {1}, 3}, {0, false, 0, {2}, 3}, {1, false, 0, {1}, 3}, {1, false, 0, {3}, 4},
      {10, false, 0, {12}, 13}, {4, true, 250, {8}, 259}, {0, true, 0, {}, 3}, {25, true, 32760, {50}, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth << (c.thief ? " thief" : ""));
    World.CurrentDepth = static_cast<int16_t>(c.depth);
    Source("Monster");
    Loot.DropKind = "Gold";
    // The thief cases are made by giving the monster this attack string.
    if (c.thief) Level.MonsterList[1].AttackTypes = "HT,sm";
    Level.MonsterList[1].StolenGold = c.stolen;
    {
      ScriptedRandom r{std::vector<long long>(c.draws)};
      GenerateTreasure();
    }
    ASSERT_EQ(Level.NextObjectIndex, 2);
    EXPECT_EQ(Obj(1).Name, "Gold Coins");
    EXPECT_EQ(Obj(1).Type, "Gold");
    EXPECT_EQ(Obj(1).Value, c.value);
  }
}

TEST_F(LootTest, GoldAndGemValuesByDepthAtTheirBounds) {
  struct Case {
    const char* type;
    const char* name;
    int depth;
    int16_t worth;  // the kind's value, for gems
    std::vector<long long> draws;
    const char* nameAfter;
    int16_t value;
  };
  // Coins fit draw + 1 with a floor of 3, and a bag fits draw + 4 (8 gives 12). For a gem, the
  // first draw plus 1 is the rank, and a following 1 adds the next draw plus 1: 28 + 25 + 1 = 54.
  // A following 2 adds nothing. The value fits depth × worth draw + last draw: 1 × 40 + 8 = 48,
  // and 25 × 2000 + 8 = 50008, held at 32767.
  const Case cases[] = {
      {"Gold", "Gold Coins", 0, 0, {1}, "Gold Coins", 3},
      {"Gold", "Gold Coins", 0, 0, {2}, "Gold Coins", 3},
      {"Gold", "Gold Coins", 1, 0, {3}, "Gold Coins", 4},
      {"Gold", "Bag of Gold Coins", 0, 0, {8}, "Bag of Gold Coins", 12},
      {"Gold", "Bag of Gold Coins", 0, 0, {14}, "Bag of Gold Coins", 18},
      {"Gold", "Bag of Gold Coins", 1, 0, {11}, "Bag of Gold Coins", 15},
      {"Gold", "Bag of Gold Coins", 2, 0, {8}, "Bag of Gold Coins", 12},
      {"Gold", "Bag of Gold Coins", 3, 0, {9}, "Bag of Gold Coins", 13},
      {"Gold", "Bag of Gold Coins", 10, 0, {30}, "Bag of Gold Coins", 34},
      {"Gem", "Opal", 1, 40, {3, 2, 40, 8}, "Opal", 48},              // rank 4
      {"Gem", "Opal", 1, 40, {3, 1, 1, 1}, "Opal", 2},                // rank 6 with the bonus
      {"Gem", "Opal", 19, 40, {21, 2, 1, 1}, "Ruby", 20},             // rank 22
      {"Gem", "Opal", 20, 40, {22, 2, 1, 1}, "Diamond", 21},          // rank 23
      {"Gem", "Opal", 25, 40, {27, 2, 1, 1}, "Diamond", 26},          // rank 28: no emerald without the bonus
      {"Gem", "Opal", 25, 40, {27, 1, 25, 1, 1}, "Emerald", 26},      // rank 54
      {"Gem", "Emerald", 25, 2000, {1, 2, 2000, 8}, "Opal", 32767},   // 50008 kept within range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " at depth " << c.depth);
    World.CurrentDepth = static_cast<int16_t>(c.depth);
    Level.LevelObjectList.resize(2);
    Level.NextObjectIndex = 1;
    Obj(1) = LevelObject{};
    Obj(1).Type = c.type;
    Obj(1).Name = c.name;
    Obj(1).Value = c.worth;
    // A nonzero weight lets the reset to 0 be seen.
    Obj(1).Weight = 1234;
    {
      ScriptedRandom r{std::vector<long long>(c.draws)};
      ValueGoldOrGem();
    }
    EXPECT_EQ(Obj(1).Name, c.nameAfter);
    EXPECT_EQ(Obj(1).FullName, c.nameAfter);
    EXPECT_EQ(Obj(1).Value, c.value);
    EXPECT_TRUE(Obj(1).Identified);
    EXPECT_EQ(Obj(1).TileID, GetTileIndex(c.nameAfter));
    EXPECT_EQ(Obj(1).Passable, "Yes");
    EXPECT_EQ(Obj(1).Weight, 0);
  }
}

TEST(GemOfRank, Boundaries) {
  const std::pair<int, const char*> cases[] = {{-3, "Opal"},    {8, "Opal"},     {9, "Sapphire"}, {14, "Sapphire"},
                                               {15, "Ruby"},    {22, "Ruby"},    {23, "Diamond"}, {30, "Diamond"},
                                               {31, "Emerald"}, {99, "Emerald"}};
  // Ranks up to 8 give Opal, 9 to 14 Sapphire, 15 to 22 Ruby, 23 to 30 Diamond, and 31 and up
  // Emerald.
  for (const auto& [rank, gem] : cases) EXPECT_STREQ(GemOfRank(rank), gem) << rank;
}

TEST_F(LootTest, QuartzGivesGoldUpToDepthSevenAndGemsBelow) {
  World.CurrentDepth = 7;
  Source("Quartz");
  {
    // At depth 7 quartz gives coins, and draw 9 gives a value of 10.
    ScriptedRandom r{9};
    GenerateTreasure();
  }
  EXPECT_EQ(Obj(1).Name, "Gold Coins");
  EXPECT_EQ(Obj(1).Value, 10);

  World.CurrentDepth = 8;
  Source("Quartz");
  const int opal = ItemIndexByName("Opal");
  {
    // The kind, the rank (no bonus), then the worth: 8 x 40 + 5.
    ScriptedRandom r{opal, 1, 2, 40, 5};
    GenerateTreasure();
  }
  EXPECT_EQ(Obj(1).Name, "Opal");
  EXPECT_EQ(Obj(1).Type, "Gem");
  EXPECT_EQ(Obj(1).Value, 325);
}

TEST_F(LootTest, AWeaponGetsItsDiceAndItsMagic) {
  Source("Tomb");
  const int sword = FirstRowOfType("Sword");
  {
    ForcedDraws r{{sword}};
    GenerateTreasure();
  }
  // The damage dice are copied from the kind's row.
  EXPECT_EQ(Obj(1).DamRoll, ItemKinds[sword].DamRoll);
  EXPECT_EQ(Obj(1).DamSides, ItemKinds[sword].DamSides);
  EXPECT_EQ(Obj(1).Name, ItemKinds[sword].Name);
  EXPECT_FALSE(Obj(1).FullName.empty());
}

TEST_F(LootTest, TheDropSpotIsTheFirstFreeNeighbourThenTheFirstFreeSquareTwoAway) {
  Loot.TreasureSource = "Rubble";
  FindDropSpot(50, 50);
  EXPECT_TRUE(Loot.DropSpotFound);
  // (49, 49), up-left of the centre, is the first neighbour tried.
  EXPECT_EQ(Spot(Loot.DropX, Loot.DropY), Spot(49, 49));

  Put(49, 49, NamedTiles.Wall, "Wall", false);
  FindDropSpot(50, 50);
  EXPECT_EQ(Spot(Loot.DropX, Loot.DropY), Spot(49, 50)) << "columns outside, rows inside";

  // With all eight neighbours walled, the search moves to squares two away. There a wall, the
  // bones and the player fill (48, 48) to (48, 50), so the monster's square is the first one left.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) Put(50 + dx, 50 + dy, NamedTiles.Wall, "Wall", false);
  Put(48, 48, NamedTiles.Wall, "Wall", false);
  AddFixtureObject("Bones", 48, 49);
  Player.PlayerX = 48;
  Player.PlayerY = 50;
  AddFixtureMonster("Kobold", 48, 51);
  FindDropSpot(50, 50);
  EXPECT_EQ(Spot(Loot.DropX, Loot.DropY), Spot(48, 51)) << "a monster does not block loot";
}

TEST_F(LootTest, ADropSpotsViewCellFollowsTheChestOrTheMonsterInView) {
  const int c = AddFixtureObject("Chest", 50, 50);
  Obj(c).PlayfieldX = 5;
  Obj(c).PlayfieldY = 7;
  Cmd.TargetObject = static_cast<int16_t>(c);
  Loot.TreasureSource = "Chest";
  FindDropSpot(50, 50);
  // The view cell moves by the same offset as the drop square. (49, 49) is one up-left of (50,
  // 50), so the chest's (5, 7) becomes (4, 6).
  EXPECT_EQ(Spot(Loot.DropViewX, Loot.DropViewY), Spot(4, 6));

  const int m = AddFixtureMonster("Kobold", 20, 20);
  World.CurMonstPoint = static_cast<int16_t>(m);
  Level.MonsterList[static_cast<size_t>(m)].PlayfieldX = 1;
  Level.MonsterList[static_cast<size_t>(m)].PlayfieldY = 1;
  Loot.TreasureSource = "Monster";
  FindDropSpot(20, 20);
  // The monster sits in view cell (1, 1), and the (4, 6) left by the chest case stays.
  EXPECT_EQ(Spot(Loot.DropViewX, Loot.DropViewY), Spot(4, 6)) << "off the view: kept";
}

TEST_F(LootTest, LootWithNowhereToLieIsLostAndTheListStaysAsItWas) {
  Source("Rubble");
  AddFixtureObject("Bones", 10, 10);
  // Both rings around (50, 50) are walled, so no drop square exists.
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      if (dx || dy) Put(50 + dx, 50 + dy, NamedTiles.Wall, "Wall", false);
  // The whole list is copied, so its size and the bones at index 1 can be compared after the
  // failed drop.
  const auto before = Level.LevelObjectList;
  const int16_t next = Level.NextObjectIndex;
  GenerateTreasure();
  EXPECT_EQ(Level.NextObjectIndex, next);
  ASSERT_EQ(Level.LevelObjectList.size(), before.size());
  EXPECT_EQ(Level.LevelObjectList[1].Name, "Bones");
  // A failed search reports no spot and zeroes the drop and view coordinates.
  FindDropSpot(50, 50);
  EXPECT_FALSE(Loot.DropSpotFound);
  EXPECT_EQ(Loot.DropX, 0);
  EXPECT_EQ(Loot.DropViewY, 0);
}

TEST_F(LootTest, LootNextToTheMapsEdgeLooksOnlyOnTheMap) {
  Source("Rubble");
  Loot.LootX = Loot.LootY = 1;
  FindDropSpot(1, 1);
  // Columns form the outer loop. Column 0 is off the map and (1, 1) is the source itself, so (1,
  // 2) comes next.
  EXPECT_EQ(Spot(Loot.DropX, Loot.DropY), Spot(1, 2));
}

TEST_F(LootTest, AMonsterAboveEveryKindMayDropAnyOfThem) {
  Source("Monster");
  // Level 200 lies above every kind's level.
  Level.MonsterList[1].Level = 200;
  EXPECT_EQ(CountItemsUpToMonsterLevel(), ItemKindCount());
  Level.MonsterList[1].Level = 0;
  // Counts the leading rows of level 0, which is the number a level-0 monster is expected to
  // reach.
  int zero = 0;
  while (zero < ItemKindCount() && ItemKinds[zero + 1].Level == 0) ++zero;
  EXPECT_EQ(CountItemsUpToMonsterLevel(), zero);
}

}  // namespace
}  // namespace vx
