/*
 * Tests how staircases are laid: PlaceArrivalStairs and PlaceDepartureStairs draw squares again
 * and again until they hit a dead end, counting passes in Gen.StairsTries. From pass 402
 * DigStairsAlcove is tried too, cutting stairs into a straight room wall. After kMaxStairsTries
 * passes both give up and return false. LayLevel lays two dead ends and a room, the draws (9, 9)
 * land on rock as misses, and the tests read map characters, the player's position and the
 * BuildCells counters.
 */
#include "dungeon/stairs.h"

#include <gtest/gtest.h>

#include "core/gamedata.h"
#include "dungeon/builder.h"
#include "kit/scripted_random.h"
#include "dungeon/dungeon_test.h"
#include "dungeon/level_dump.h"
#include "player/player.h"

namespace vx {
namespace {

class StairsTest : public DungeonTest {
 protected:
  // Dead ends at (50, 40) and (70, 40); a room whose bottom wall can take an
  // alcove at (63, 34).
  void LayLevel(int depth) {
    StartLevel(depth);
    Lay(49, 39, {"###", "#.#", "#.#"});
    Lay(69, 39, {"###", "#.#", "#.#"});
    AddTestRoom(60, 30, 66, 34);
  }
};

struct ArrivalCase {
  const char* what;
  bool wentUp, fall;
  int depth;
  char stairs;
  bool placed;
};

// Arrival after going down gives up stairs and after coming up gives down stairs, except on depth
// 25, where it gives up stairs. A fall builds the stairs but leaves the player at (7, 8). Either
// way the previous position matches the current one, and StairsTries of 2 counts the miss and the
// hit.
TEST_F(StairsTest, ArrivalStaircaseIsOnADeadEnd) {
  const ArrivalCase cases[] = {
      {"going down", false, false, 5, '<', true},
      {"coming up", true, false, 5, '>', true},
      {"falling", false, true, 5, '<', false},
      {"coming up to the deepest level", true, false, 25, '<', true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LayLevel(c.depth);
    Arrival.WentUp = c.wentUp;
    Arrival.RecentreFall = c.fall;
    Player.PlayerX = Player.PrevPlayerX = 7;
    Player.PlayerY = Player.PrevPlayerY = 8;
    // A miss on rock, then the dead end at (50, 40).
    ScriptedRandom r{9, 9, 49, 39};
    ASSERT_TRUE(PlaceArrivalStairs());
    EXPECT_EQ(SquareChar(Level.LevelMap(50, 40)), c.stairs);
    EXPECT_EQ(Level.LevelMap(50, 40).CellKind, "Stairs");
    EXPECT_TRUE(Level.LevelMap(50, 40).Passable);
    EXPECT_EQ(Player.PlayerX, c.placed ? 50 : 7);
    EXPECT_EQ(Player.PlayerY, c.placed ? 40 : 8);
    EXPECT_EQ(Player.PrevPlayerX, Player.PlayerX);
    EXPECT_EQ(Player.PrevPlayerY, Player.PlayerY);
    EXPECT_EQ(Gen.StairsTries, 2);
  }
}

// 402 passes of misses. On the last pass the alcove draw cuts up stairs into the room's bottom
// wall at (63, 34), with rock below it, and the player stands on them. Arrival stairs leave
// StairsBuilt at 0.
TEST_F(StairsTest, FromThe402ndPassAlcovesInRoomWallsAreTriedToo) {
  LayLevel(5);
  std::vector<long long> draws;
  for (int pass = 1; pass <= 402; ++pass) draws.insert(draws.end(), {9, 9});
  // Pass 402 also tries an alcove, on the room's bottom wall.
  draws.insert(draws.end(), {61, 32});
  ScriptedRandom r(draws);
  ASSERT_TRUE(PlaceArrivalStairs());
  EXPECT_EQ(Gen.StairsTries, 402);
  EXPECT_EQ(MapPicture(61, 33, 5, 3),
            ".....\n"
            "##<##\n"
            " ### ");
  EXPECT_EQ(Player.PlayerX, 63);
  EXPECT_EQ(Player.PlayerY, 34);
  EXPECT_EQ(BuildCells.StairsBuilt, 0);
}

// Going up, the first hit gets up stairs, the miss is skipped and the second hit gets down stairs;
// each departure staircase adds one to StairsBuilt.
TEST_F(StairsTest, DepartureStaircasesComingUpAreUpThenDown) {
  LayLevel(5);
  Arrival.WentUp = true;
  ScriptedRandom r{49, 39, 9, 9, 69, 39};
  ASSERT_TRUE(PlaceDepartureStairs());
  EXPECT_EQ(SquareChar(Level.LevelMap(50, 40)), '<');
  EXPECT_EQ(SquareChar(Level.LevelMap(70, 40)), '>');
  EXPECT_EQ(BuildCells.StairsBuilt, 2);
}

TEST_F(StairsTest, DepartureStaircasesGoingDownAreBothDown) {
  LayLevel(5);
  ScriptedRandom r{49, 39, 69, 39};
  ASSERT_TRUE(PlaceDepartureStairs());
  EXPECT_EQ(SquareChar(Level.LevelMap(50, 40)), '>');
  EXPECT_EQ(SquareChar(Level.LevelMap(70, 40)), '>');
}

// On depth 25 no down alcove is cut and the wall stays whole; on depth 24 the alcove gets down
// stairs and is counted.
TEST_F(StairsTest, AlcoveNeverLeadsDownFromTheDeepestLevel) {
  for (int depth : {24, 25}) {
    SCOPED_TRACE(depth);
    LayLevel(depth);
    BuildCells.ArrivalStairsPlaced = true;
    ScriptedRandom r{61, 32};
    DigStairsAlcove();
    EXPECT_EQ(MapPicture(61, 34, 5, 2), depth == 25 ? "#####\n     " : "##>##\n ### ");
    EXPECT_EQ(BuildCells.StairsBuilt, depth == 25 ? 0 : 1);
  }
}

// A draw on the room's corner finds no straight wall, so nothing is dug and no arrival stairs are
// marked.
TEST_F(StairsTest, AlcoveNeedsAStraightRoomWall) {
  LayLevel(5);
  ScriptedRandom r{58, 28};  // the room's top-left corner
  DigStairsAlcove();
  EXPECT_FALSE(BuildCells.ArrivalStairsPlaced);
  EXPECT_EQ(MapPicture(59, 29, 3, 3), "   \n ##\n #.");
}

// On an empty level both loops run out of passes without any scripted draw and report failure.
TEST_F(StairsTest, LoopsGiveUpOnAMapWithoutDeadEndsOrRoomWalls) {
  StartLevel(5);
  EXPECT_FALSE(PlaceArrivalStairs());
  EXPECT_EQ(Gen.StairsTries, kMaxStairsTries);
  EXPECT_FALSE(PlaceDepartureStairs());
}

}  // namespace
}  // namespace vx
