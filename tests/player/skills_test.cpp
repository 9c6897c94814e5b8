/*
 * Checks how skills become numbers and words. SkillRating divides a skill by a divisor, rounds
 * halves to the even neighbour, returns a word and leaves the matching colour in
 * Player.RatingColour. UpdateSkills rebuilds the skills, capacity and load from statistics, level
 * and worn bonuses, and writes the rating labels. InitNewPlayer does the same for a fresh
 * character, and ColourStats recolours drained statistic labels. The EquipTest fixture holds the
 * player, the pack and the labels written so far.
 */
#include "player/skills.h"

#include <gtest/gtest.h>

#include <string>

#include "equip_fixture.h"
#include "kit/scripted_random.h"
#include "kit/shipped_gamedata.h"
#include "player/inventory_window.h"
#include "player/new_character.h"
#include "render/status_panel.h"

namespace vx {
namespace {

using SkillsTest = EquipTest;

// The table crosses every edge of the rounded quotient: -1 and below is Very Bad, 0 to 1 Bad, 2
// Mediocre, 3 to 4 Average, 5 Good, 6 Very Good, 7 to 8 Excellent, and 9 and up Demi-God. For
// example, 43 / 12 is about 3.58, which rounds to 4 and stays Average.
TEST_F(SkillsTest, RatingsHaveTheirWordsAndColoursAtEveryBoundary) {
  struct Case {
    int16_t skill, divisor;
    const char* word;
    Color colour;
  };
  const Color veryBad{200, 50, 50}, bad{232, 139, 32}, mediocre{232, 222, 77}, average{222, 222, 222},
      good{77, 77, 250}, veryGood{0, 230, 0}, excellent{255, 255, 0}, demiGod{255, 255, 255};
  const Case cases[] = {
      {-10, 1, "Very Bad", veryBad}, {-1, 1, "Very Bad", veryBad},  {-3, 1, "Very Bad", veryBad},
      {0, 1, "Bad", bad},            {1, 1, "Bad", bad},             {2, 1, "Mediocre", mediocre},
      {3, 1, "Average", average},    {4, 1, "Average", average},     {5, 1, "Good", good},
      {6, 1, "Very Good", veryGood}, {7, 1, "Excellent", excellent}, {8, 1, "Excellent", excellent},
      {9, 1, "Demi-God", demiGod},   {30, 1, "Demi-God", demiGod},
      // Halves go to the even neighbour.
      {13, 2, "Very Good", veryGood},   // 6.5 -> 6
      {15, 2, "Excellent", excellent},  // 7.5 -> 8
      {102, 12, "Excellent", excellent},  // 8.5 -> 8
      {114, 12, "Demi-God", demiGod},     // 9.5 -> 10
      {-6, 12, "Bad", bad},               // -0.5 -> 0
      {-7, 12, "Very Bad", veryBad},      // -0.58 -> -1
      {33, 10, "Average", average},       {43, 12, "Average", average},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skill) + "/" + std::to_string(c.divisor));
    EXPECT_EQ(SkillRating(c.skill, c.divisor), c.word);
    // The colour is read from the player after the call, so this check depends on SkillRating
    // storing it there as a side effect.
    EXPECT_EQ(Player.RatingColour, RGBValue(c.colour.r, c.colour.g, c.colour.b));
  }
}

TEST_F(SkillsTest, SkillsComeFromStatisticsLevelAndWornItems) {
  Player.WornSearch = 3;
  Player.WornStealth = -2;
  Player.ExpLevel = 5;
  UpdateSkills();
  // The expectations are kept as sums so each part stays visible. Disarm comes to 37, Searching to
  // 12 including the WornSearch of 3, Saving to 47 and Fighting to 34, while Stealth is the
  // WornStealth of -2 alone.
  EXPECT_EQ(Player.Disarm, 2 * 14 + 2 * 12 + 5 - 20);
  EXPECT_EQ(Player.Perception, 23);
  EXPECT_EQ(Player.Searching, 14 + 3 - 5);
  EXPECT_EQ(Player.Stealth, -2);
  EXPECT_EQ(Player.Saving, 36 + 2 + 4 + 5);
  EXPECT_EQ(Player.Fighting, 12 + 12 + 10);
  EXPECT_EQ(ratings["CurStealth"].Caption, "Very Bad");
  EXPECT_EQ(ratings["CurStealth"].ForeColor, (Color{200, 50, 50}));
  EXPECT_EQ(ratings["CurSearching"].Caption, "Average");  // 12 / 3
  // Capacity and load are brought up to date too.
  Inventory[1].Name = "Longsword";
  Inventory[1].Quantity = 1;
  Inventory[1].Weight = 4500;
  // UpdateSkills is run again because the load only changes when it runs. MaxWeight 26 is (12 -
  // 10) x 3.125 + 20 = 26.25 with the fixture's strength of 12.
  UpdateSkills();
  EXPECT_EQ(Player.MaxWeight, 26);
  EXPECT_EQ(Player.CarriedWeight, 4);
}

// An intelligence of 3 would push Searching to zero or below, and the result is held at 1.
TEST_F(SkillsTest, SearchingIsNeverBelowOne) {
  Player.INT = 3;
  UpdateSkills();
  EXPECT_EQ(Player.Searching, 1);
}

TEST_F(SkillsTest, ANewCharacterHasItsSkillsAndRatingsAndArmourClass) {
  UseShippedGameData();
  ItemIcons.Keys = {"What?", "StoneSlab", "Dagger (Bodkin)", "Beginner's Magik"};
  // The scripted values feed the random calls made during creation, so the rolls and the skills
  // built from them come out the same on every run.
  ScriptedRandom r{5, 1000, 7, 2000};
  InitNewPlayer("Mirabel", StatRoll{10, 14, 11, 12, 12, 9});
  EXPECT_EQ(Player.Disarm, 33);
  EXPECT_EQ(Player.Saving, 43);
  EXPECT_EQ(Player.Searching, 9);
  EXPECT_EQ(Player.Perception, 20);
  EXPECT_EQ(Player.Stealth, 0);
  EXPECT_EQ(Player.Fighting, 10 + 12 + 2);
  struct Label {
    const char* name;
    const char* word;
  };
  // Each label carries its skill's word. Stealth 0 rates Bad, and Fighting 24 / 12 = 2 rates
  // Mediocre.
  for (Label l : {Label{"CurDisarm", "Average"}, {"CurSaving", "Average"}, {"CurSearching", "Average"},
                  {"CurPerception", "Average"}, {"CurStealth", "Bad"}, {"CurFighting", "Mediocre"}}) {
    EXPECT_EQ(ratings[l.name].Caption, l.word) << l.name;
  }
  EXPECT_EQ(Player.ArmourClass, 9);
  EXPECT_EQ(shown["AC"].Caption, "9");
}

TEST_F(SkillsTest, TheRatingsReachTheInventoryScreen) {
  // The hook is set first so that UpdateSkills also writes the ratings onto the inventory window.
  PlayerScreens.ShowInventoryLabels = ShowInventoryWindowLabels;
  Player.WornStealth = 6;
  UpdateSkills();
  Window& w = InventoryWindow();
  EXPECT_EQ(w["CurStealth"].Caption, "Very Good");
  EXPECT_EQ(w["CurStealth"].ForeColor, (Color{0, 230, 0}));
  EXPECT_EQ(w["CurFighting"].Caption, "Mediocre");  // 26 / 12
}

// ColourStats compares each current value with its permanent one. At most half (7 of 15, 4 of 9)
// turns red, and below the permanent value (8 or 14 of 15) takes the drained colour. At or above
// it, the colour is left as it was, and the caption stays in every case.
TEST_F(SkillsTest, StatisticColoursShowHowFarEachIsDrained) {
  struct Case {
    const char* label;
    int16_t PlayerState::*cur;
    int16_t PlayerState::*perm;
    int16_t current, permanent;
    bool changes;
    Color colour;
  };
  const Color red{255, 0, 0}, drained{240, 206, 84};
  const Case cases[] = {
      {"Str", &PlayerState::STR, &PlayerState::MaxSTR, 7, 15, true, red},
      {"Int", &PlayerState::INT, &PlayerState::MaxINT, 8, 15, true, drained},
      {"Wis", &PlayerState::WIS, &PlayerState::MaxWIS, 14, 15, true, drained},
      {"Dex", &PlayerState::DEX, &PlayerState::MaxDEX, 15, 15, false, {}},
      {"Con", &PlayerState::CON, &PlayerState::MaxCON, 16, 15, false, {}},
      {"Cha", &PlayerState::CHA, &PlayerState::MaxCHA, 4, 9, true, red},
  };
  for (const Case& c : cases) {
    Player.*(c.cur) = c.current;
    Player.*(c.perm) = c.permanent;
  }
  PlayerScreens.ShowLabels = ShowPanelLabels;
  Window& w = ZandrekWin();
  // The odd colour and caption mark any label that ColourStats did not write.
  const Color before{1, 2, 3};
  for (const Case& c : cases) {
    w[c.label].ForeColor = before;
    w[c.label].Caption = "as it was";
  }
  ColourStats();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(w[c.label].ForeColor, c.changes ? c.colour : before);
    EXPECT_EQ(w[c.label].Caption, "as it was");
  }
}

}  // namespace
}  // namespace vx
