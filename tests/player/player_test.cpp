/*
 * Checks two player rules: carrying capacity derived from strength, and the title and experience
 * tables with their clamped lookups. The capacity cases pin exact results, including a negative
 * one at strength 3. The table test checks that all kMaxExpLevel titles are non-empty and distinct
 * and that the thresholds rise strictly. It also checks that NextLevelExp and TitleOf clamp levels
 * outside 1 to 40 without a bad index.
 */
#include "player/player.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game_test.h"

namespace vx {
namespace {

class PlayerTest : public GameTest {};

TEST_F(PlayerTest, CapacityFollowsStrengthWithHalvesToEven) {
  struct Case { int16_t str; int32_t weight; };
  // Strength and the capacity expected from it; neighbouring steps differ by 3 or 4.
  for (Case c : {Case{3, -2}, {6, 8}, {10, 20}, {11, 23}, {14, 32}, {18, 45}, {20, 51}}) {
    Player.STR = c.str;
    UpdateMaxWeight();
    EXPECT_EQ(Player.MaxWeight, c.weight) << "STR " << c.str;
  }
}

TEST_F(PlayerTest, TheLevelTablesRiseAndLevelFortyHasNoNextThreshold) {
  EXPECT_EQ(Titles[1], "Novice");
  EXPECT_EQ(Titles[4], "Trickster II");
  EXPECT_EQ(Titles[26], "Temporal Mage");
  EXPECT_EQ(Titles[40], "Wizard Lord");
  std::set<std::string> distinct;
  for (int level = 1; level <= kMaxExpLevel; ++level) {
    EXPECT_FALSE(Titles[level].empty()) << level;
    distinct.insert(Titles[level]);
    if (level > 1) {
      EXPECT_GT(ExpTable[level], ExpTable[level - 1]) << level;
    }
  }
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kMaxExpLevel));
  EXPECT_EQ(ExpTable[1], 10);
  EXPECT_EQ(ExpTable[25], 17500);
  EXPECT_EQ(ExpTable[40], 10000000);

  // The next threshold of level L is entry L + 1.
  EXPECT_EQ(NextLevelExp(1), 25);
  EXPECT_EQ(NextLevelExp(39), 10000000);
  // Past the end there is none, and no experience total exceeds the answer.
  EXPECT_EQ(NextLevelExp(40), INT32_MAX);
  EXPECT_EQ(NextLevelExp(41), INT32_MAX);
  // Level 0 answers like level 1, and TitleOf below clamps the same way at both ends.
  EXPECT_EQ(NextLevelExp(0), 25);
  EXPECT_EQ(TitleOf(40), "Wizard Lord");
  EXPECT_EQ(TitleOf(41), "Wizard Lord");
  EXPECT_EQ(TitleOf(0), "Novice");
  EXPECT_EQ(Titles.BadIndexCount(), 0);
  EXPECT_EQ(ExpTable.BadIndexCount(), 0);
}

}  // namespace
}  // namespace vx
