// The developer's prepared start: the variable's text read into a plan, and
// the plan applied to a character made by the Start button.
#include "player/test_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/screens.h"
#include "core/state.h"
#include "core/windows.h"
#include "dungeon/level.h"
#include "kit/game_driver.h"
#include "magic/spell_book.h"
#include "player/level_gain.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"
#include "render/status_panel.h"

namespace vx {
namespace {

// The parser splits on semicolons, trims spaces around keys and values, and skips empty entries.
// Number keys take plain digits within a range (level 1 to 40, hp 1 to 32767, mana and gold 0 to
// 32767, depth 0 to 25), and a later value replaces an earlier one. Item, monster, loot and
// comma-separated spells collect each entry, repeats included. Keys are case-sensitive, and every
// bad entry is reported in order and left out while the rest stay.
TEST(TestStartParse, ItemsBecomeAPlanAndEveryBadOneIsNamedAndLeftOut) {
  struct Case {
    const char* text;
    TestStartPlan plan;
    std::vector<std::string> problems;
  };
  // Builds an expected plan from a filler, so each case names only the fields it sets and every
  // other field stays at its default.
  const auto plan = [](auto fill) {
    TestStartPlan p;
    fill(p);
    return p;
  };
  const Case cases[] = {
      {"", {}, {}},
      {" ; ;", {}, {}},
      {"level=15;spells=all;item=Necromancer's Tome;mana=60;depth=2",
       plan([](TestStartPlan& p) {
         p.Level = 15;
         p.AllSpells = true;
         p.Items = {"Necromancer's Tome"};
         p.Mana = 60;
         p.Depth = 2;
       }),
       {}},
      {" level = 40 ; hp=32767;mana=0;depth=0 ;",
       plan([](TestStartPlan& p) {
         p.Level = 40;
         p.HP = 32767;
         p.Mana = 0;
         p.Depth = 0;
       }),
       {}},
      {"spells=Magic Missile, Trap/Door Destruction,,Sleep I;item=Scroll of Light;item=Scroll of Light",
       plan([](TestStartPlan& p) {
         p.Spells = {"Magic Missile", "Trap/Door Destruction", "Sleep I"};
         p.Items = {"Scroll of Light", "Scroll of Light"};
       }),
       {}},
      {"level=3;colour=red;level=5", plan([](TestStartPlan& p) { p.Level = 5; }),
       {"unknown key \"colour\"; left out"}},
      {"Level=3;godmode", {}, {"unknown key \"Level\"; left out", "\"godmode\" is not key=value; left out"}},
      {"level=0;level=41;level=abc;level=12x;level=;level=-3;level=+3", {},
       {"level=0: not a whole number from 1 to 40; left out", "level=41: not a whole number from 1 to 40; left out",
        "level=abc: not a whole number from 1 to 40; left out", "level=12x: not a whole number from 1 to 40; left out",
        "level=: not a whole number from 1 to 40; left out", "level=-3: not a whole number from 1 to 40; left out",
        "level=+3: not a whole number from 1 to 40; left out"}},
      {"hp=0;mana=-1;depth=26;hp=99999;depth=2", plan([](TestStartPlan& p) { p.Depth = 2; }),
       {"hp=0: not a whole number from 1 to 32767; left out", "mana=-1: not a whole number from 0 to 32767; left out",
        "depth=26: not a whole number from 0 to 25; left out",
        "hp=99999: not a whole number from 1 to 32767; left out"}},
      {"spells=;spells= , ;item=", {},
       {"spells= names no spell; left out", "spells= names no spell; left out", "item= names no item; left out"}},
      {"gold=32767;monster=Ember Drake;monster= Ember Drake ;gold=32768;monster=;loot=Gold Ring;loot=",
       plan([](TestStartPlan& p) {
         p.Gold = 32767;
         p.Monsters = {"Ember Drake", "Ember Drake"};
         p.Loot = {"Gold Ring"};
       }),
       {"gold=32768: not a whole number from 0 to 32767; left out", "monster= names no monster; left out",
        "loot= names no item; left out"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TestStartParse got = ParseTestStart(c.text);
    // The whole plan is compared, so an entry that was left out must leave its field at the
    // default.
    EXPECT_EQ(got.Plan, c.plan);
    EXPECT_EQ(got.Problems, c.problems);
  }
}

// Collects the list's row texts from row 1 to Count, in list order.
std::vector<std::string> PackRows() {
  std::vector<std::string> rows;
  for (int i = 1; i <= CurInv.Count(); ++i) rows.push_back(CurInv.Row(i)->Text);
  return rows;
}

const InvItem* SlotNamed(const std::string& start) {
  for (const InvItem& item : Inventory)
    if (item.Name.rfind(start, 0) == 0) return &item;
  return nullptr;
}

TEST(TestStartInPlay, ALevelTwelveMageWithEverySpellAndAFullPackBeginsOnDepthTwo) {
  GameDriver game;
  game.StartNewGame(7, "level=12;spells=all;item=Necromancer's Tome;item=Scroll of Light;"
                       "item=Wand of Magic Missile;item=Red Potion of Cure Light Wounds;depth=2");
  ASSERT_TRUE(Screens.GameRunning);
  // Problems[0] in the message is only evaluated when the expectation fails, which is when the
  // list is not empty.
  EXPECT_TRUE(TestStart.Problems.empty()) << TestStart.Problems[0];

  EXPECT_EQ(Player.ExpLevel, 12);
  // Level 12 from the table means points above the level 12 entry and no higher than the level 13
  // one.
  EXPECT_GT(Player.ExpPoints, ExpTable[12]);
  EXPECT_LE(Player.ExpPoints, ExpTable[13]);
  EXPECT_GT(Player.MaxManaPoints, 3);
  EXPECT_EQ(Player.ManaPoints, Player.MaxManaPoints);
  EXPECT_EQ(Player.HitPoints, Player.MaxHitPoints);
  for (int i = 1; i <= kMaxSpells; ++i) {
    SCOPED_TRACE(SpellTable[i].Name);
    EXPECT_TRUE(SpellTable[i].Learned);
    EXPECT_FALSE(SpellTable[i].Forgotten);
    EXPECT_NE(std::find(LearnedSpells.begin(), LearnedSpells.end(), SpellTable[i].Name), LearnedSpells.end());
  }
  EXPECT_EQ(Player.SpellsKnown, kMaxSpells);
  EXPECT_EQ(Player.SpellsToLearn, 0);
  // The rises were quiet: play opens with its own two lines.
  EXPECT_EQ(MessageLines[1].Text, ">Another day in another world...");
  EXPECT_EQ(MessageLines[2].Text, ">Press F1 for Help");

  // Picked up into the pack, named in full; the wand has its charges.
  const InvItem* wand = SlotNamed("Wand of Magic Missile");
  ASSERT_NE(wand, nullptr);
  EXPECT_GE(wand->Charges, 6);
  EXPECT_EQ(wand->Type, "Wand");
  // The starting book comes first, then the items in the order the plan named them, with the wand
  // showing its charge count.
  EXPECT_EQ(PackRows(), (std::vector<std::string>{"Beginner's Magik", "Necromancer's Tome", "Scroll of Light",
                                                  "Wand of Magic Missile (x" + std::to_string(wand->Charges) + ")",
                                                  "Red Potion of Cure Light Wounds"}));
  const InvItem* scroll = SlotNamed("Scroll of Light");
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->Type, "Scroll");
  EXPECT_TRUE(scroll->Identified);

  // Built as the stairs down would: on its up staircase.
  EXPECT_EQ(World.CurrentDepth, 2);
  EXPECT_EQ(Player.DeepestDepth, 2);
  EXPECT_EQ(Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID, NamedTiles.StairsUp);

  Window& panel = ZandrekWin();
  EXPECT_EQ(panel["PlayerLevel"].Caption, "12");
  EXPECT_EQ(panel["PlayerTitle"].Caption, "Spellbinder");
  EXPECT_EQ(panel["CurMana"].Caption, std::to_string(Player.ManaPoints));
  EXPECT_EQ(panel["MaxMana"].Caption, MaxPointsCaption(Player.MaxManaPoints));
  EXPECT_EQ(panel["Depth"].Caption, "2");

  // The book screen shows the spells of both books learned.
  ASSERT_TRUE(game.Press(ScanCode::M));
  ASSERT_TRUE(Screens.SpellsOpen);
  EXPECT_EQ(ListRowCount(SpellBooksListView()), 2);
  const Control* spells = SpellsListView();
  ASSERT_EQ(ListRowCount(spells), 8);
  for (const ListRow& row : spells->Rows) EXPECT_FALSE(row.Ghosted) << row.Text;
  EXPECT_TRUE(game.Problems().empty()) << game.Problems()[0];
}

TEST(TestStartInPlay, TheLevelIsTheOneKillsWouldHaveBrought) {
  // The same character (the same seed, the same roll) risen by kills.
  GameDriver game;
  game.StartNewGame(11);
  // Eight rises take the character from level 1 to 9. Each one sets the points one past the next
  // level's threshold before calling GainLevel.
  for (int level = 2; level <= 9; ++level) {
    Player.ExpPoints = NextLevelExp(Player.ExpLevel) + 1;
    GainLevel();
  }
  // A copy is kept because the second StartNewGame overwrites the global Player.
  const PlayerState byKills = Player;
  game.StartNewGame(11, "level=9");
  EXPECT_EQ(Player.ExpLevel, 9);
  EXPECT_EQ(Player.MaxHitPoints, byKills.MaxHitPoints);
  EXPECT_EQ(Player.MaxManaPoints, byKills.MaxManaPoints);
  EXPECT_EQ(Player.SpellsAllowed, byKills.SpellsAllowed);
  EXPECT_EQ(Player.SpellsToLearn, byKills.SpellsToLearn);
  // No spells were asked for, so only the starting spell is known, while the picks owed match the
  // character who rose by kills.
  EXPECT_EQ(Player.SpellsKnown, 1);
  EXPECT_EQ(World.CurrentDepth, 0);
}

TEST(TestStartInPlay, NamesTheGameDoesNotKnowAreReportedAndTheRestIsApplied) {
  GameDriver game;
  game.StartNewGame(3, "spells=Sleep I,Fireball;item=Sword of Nothing;item=Scroll of Nothing;item=Scroll of Light;"
                       "hp=200;mana=60;colour=red");
  ASSERT_TRUE(Screens.GameRunning);
  // The parse problem comes first, then the names the game lacks in the order given: the spell,
  // then each item.
  EXPECT_EQ(TestStart.Problems,
            (std::vector<std::string>{"unknown key \"colour\"; left out", "no spell \"Fireball\"; left out",
                                      "no item \"Sword of Nothing\"; left out",
                                      "no item \"Scroll of Nothing\"; left out"}));
  EXPECT_EQ(Player.ExpLevel, 1);
  // The index is checked before use, so a reordered spell table fails here rather than at a wrong
  // entry.
  const int sleep = 11;
  ASSERT_EQ(SpellTable[sleep].Name, "Sleep I");
  EXPECT_TRUE(SpellTable[sleep].Learned);
  EXPECT_EQ(Player.SpellsKnown, 2);
  EXPECT_EQ(Player.SpellsToLearn, 0);
  EXPECT_EQ(LearnedSpells[2], "Sleep I");
  // hp and mana set the maximum and the current value alike.
  EXPECT_EQ(Player.HitPoints, 200);
  EXPECT_EQ(Player.MaxHitPoints, 200);
  EXPECT_EQ(Player.ManaPoints, 60);
  EXPECT_EQ(Player.MaxManaPoints, 60);
  EXPECT_EQ(PackRows(), (std::vector<std::string>{"Beginner's Magik", "Scroll of Light"}));
  EXPECT_EQ(World.CurrentDepth, 0);
}

TEST(TestStartInPlay, AFullPackTakesNoMore) {
  std::string text;
  for (int i = 0; i < kPackSlots; ++i) text += "item=Scroll of Light;";
  GameDriver game;
  game.StartNewGame(4, text);
  // The dagger and the book hold two slots.
  EXPECT_EQ(CurInv.Count(), kPackSlots - 1);
  EXPECT_TRUE(PackFull);
  // kPackSlots scrolls are asked for, but only kPackSlots - 2 fit beside the dagger and the book.
  // The other two are refused, and the first refusal names the scroll.
  ASSERT_EQ(TestStart.Problems.size(), 2u);
  EXPECT_EQ(TestStart.Problems[0], "the pack is full, no room for \"Scroll of Light\"; left out");
}

// Loot comes unidentified, a ring with the magic the dungeon gives rings:
// a magic of its own under the plain name.
TEST(TestStartInPlay, LootIsPickedUpUnidentified) {
  GameDriver game;
  game.StartNewGame(6, "loot=Gold Ring;loot=Gold Ring;loot=Gold Ring;item=Gold Ring");
  ASSERT_TRUE(TestStart.Problems.empty()) << TestStart.Problems[0];
  int unidentified = 0, magic = 0;
  for (const InvItem& item : Inventory) {
    // Only the rings count, and the one asked for with item= is expected to be the identified one.
    if (item.Name != "Gold Ring") continue;
    if (!item.Identified) ++unidentified;
    if (item.FullName != "Gold Ring") ++magic;
  }
  EXPECT_EQ(unidentified, 3);
  EXPECT_GE(magic, 1);
}

// A monster asked for stands awake on plain floor in a straight line three
// to five squares from the player, every square between clear, so it can
// fire at once.
TEST(TestStartInPlay, AMonsterAskedForStandsAwakeInLineOfFire) {
  GameDriver game;
  game.StartNewGame(5, "depth=20;gold=5000;monster=Ember Drake;monster=Nobody At All");
  ASSERT_TRUE(Screens.GameRunning);
  EXPECT_EQ(Player.GoldPieces, 5000);
  EXPECT_EQ(TestStart.Problems, (std::vector<std::string>{"no monster \"Nobody At All\"; left out"}));
  // The asked-for monster is the last one added, so it is read from the end of the list.
  const Monster& m = Level.MonsterList[static_cast<size_t>(Level.MonstCount - 1)];
  EXPECT_EQ(m.Name, "Ember Drake");
  EXPECT_EQ(m.SleepCount, 0);
  EXPECT_EQ(m.State, "Attack");
  const int dx = m.LevelX - Player.PlayerX, dy = m.LevelY - Player.PlayerY;
  // The distance is the larger of the two offsets, the number of king's moves between the squares.
  const int d = std::max(std::abs(dx), std::abs(dy));
  ASSERT_TRUE(d >= 3 && d <= 5) << dx << "," << dy;
  ASSERT_TRUE(dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)) << dx << "," << dy;
  for (int step = 1; step < d; ++step) {
    // Because the line is straight, dx / d and dy / d are each -1, 0 or 1. For dx = -4 and dy = 4,
    // the steps go (-1, +1) at a time and check the three squares between.
    const int x = Player.PlayerX + dx / d * step, y = Player.PlayerY + dy / d * step;
    EXPECT_EQ(Level.LevelMap(x, y).CellKind, "Floor") << x << "," << y;
  }
}

}  // namespace
}  // namespace vx
