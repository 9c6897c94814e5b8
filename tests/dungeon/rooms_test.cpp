/*
 * Tests the steps that fit a room into the level, all driven through Gen's site corner and plan
 * size. The steps are CheckRoomArea's clear-area test, OffsetRoomFromCorridor, the bounds test and
 * special-room roll in AddRoom, DrawRoomWalls with its torches and fountains, and FloorRoom's
 * choice of floor tile. Plan writes the corner and size, and each step reads them and then writes
 * Gen.AreaOK, Level.Rooms or map cells. Random draws are scripted or forced, so each choice and
 * draw range can be checked.
 */
#include "dungeon/rooms.h"

#include <gtest/gtest.h>

#include "core/gamedata.h"
#include "kit/scripted_random.h"
#include "dungeon/dungeon_test.h"
#include "dungeon/level_dump.h"

namespace vx {
namespace {

class RoomsTest : public DungeonTest {
 protected:
  void Plan(int x, int y, int w, int h) {
    Gen.SiteX = static_cast<int16_t>(x);
    Gen.SiteY = static_cast<int16_t>(y);
    Gen.PlanWidth = static_cast<int16_t>(w);
    Gen.PlanHeight = static_cast<int16_t>(h);
  }
};

struct AreaCase {
  const char* what;
  int x, y, w, h;
  int blockX, blockY;  // a wall laid here first; 0 for none
  char block;
  bool ok;
};

// The tested block is the plan shifted one right and one down: for corner 20 and size 8 it covers
// columns and rows 21 to 29. So a wall at 29 fails, a wall at 30 passes, and walls on the left
// column or top row go unseen. The block must lie within columns 4 to 125 and rows 4 to 76.
TEST_F(RoomsTest, AreaTestCoversTheRoomShiftedRightAndDown) {
  const AreaCase cases[] = {
      {"clear rock", 20, 20, 8, 8, 0, 0, ' ', true},
      {"quartz is rock too", 20, 20, 8, 8, 25, 25, '%', true},
      {"a wall inside", 20, 20, 8, 8, 24, 24, '#', false},
      {"a wall one past the far corner", 20, 20, 8, 8, 29, 29, '#', false},
      {"a wall two past the far corner", 20, 20, 8, 8, 30, 30, '#', true},
      {"a wall on the left wall is not tested", 20, 20, 8, 8, 20, 24, '#', true},
      {"a wall on the top wall is not tested", 20, 20, 8, 8, 24, 20, '#', true},
      {"a corridor inside", 20, 20, 8, 8, 22, 27, '.', false},
      {"block ends in column 125", 116, 20, 8, 8, 0, 0, ' ', true},
      {"block reaches column 126", 117, 20, 8, 8, 0, 0, ' ', false},
      {"block ends in row 76", 20, 67, 8, 8, 0, 0, ' ', true},
      {"block reaches row 77", 20, 68, 8, 8, 0, 0, ' ', false},
      {"block starts in column 4", 3, 20, 8, 8, 0, 0, ' ', true},
      {"block starts in column 3", 2, 20, 8, 8, 0, 0, ' ', false},
      {"block starts in row 3", 20, 2, 8, 8, 0, 0, ' ', false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartLevel(3);
    // A room count of 1 makes the check run; it is skipped for the first room.
    Level.RoomCount = 1;
    if (c.blockX) Lay(c.blockX, c.blockY, {std::string(1, c.block)});
    Plan(c.x, c.y, c.w, c.h);
    // Starting from the opposite answer proves CheckRoomArea wrote AreaOK itself.
    Gen.AreaOK = !c.ok;
    CheckRoomArea();
    EXPECT_EQ(Gen.AreaOK, c.ok);
  }
}

// With no rooms yet the area is accepted even over a row of walls.
TEST_F(RoomsTest, FirstRoomOfALevelIsNeverTested) {
  StartLevel(3);
  Lay(30, 30, {"#########"});
  Plan(29, 29, 8, 8);
  CheckRoomArea();
  EXPECT_TRUE(Gen.AreaOK);
}

struct OffsetCase {
  const char* dir;
  int w, h;
  long long drawn;
  const char* range;  // the draw the rule makes
  int dx, dy;         // where the corner ends, from the corridor's last square
};

// The draw ranges over half the side across the corridor, and the corner moves back by the drawn
// value plus one. Along the corridor it moves back by the full height going north, or the full
// width going west. Example, North with 9 by 12 and a draw of 3: range 1..4 and corner (60 - 4, 40
// - 12).
TEST_F(RoomsTest, RoomIsSetAgainstTheCorridorEnd) {
  // Halves are rounded to even: 9/2 is 4, 11/2 is 6, 13/2 is 6.
  const OffsetCase cases[] = {
      {"North", 9, 12, 3, "RandomInt 1..4", -4, -12},
      {"South", 11, 9, 6, "RandomInt 1..6", -7, 0},
      {"East", 12, 13, 1, "RandomInt 1..6", 0, -2},
      {"West", 10, 11, 6, "RandomInt 1..6", -10, -7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir);
    StartLevel(3);
    Plan(60, 40, c.w, c.h);
    Gen.CorridorDir = HeadingOf(c.dir);
    ScriptedRandom r{c.drawn};
    OffsetRoomFromCorridor();
    EXPECT_EQ(Gen.SiteX, 60 + c.dx);
    EXPECT_EQ(Gen.SiteY, 40 + c.dy);
    ASSERT_EQ(r.Log().size(), 1u);
    EXPECT_EQ(r.Log()[0], c.range);
  }
}

struct BoundsCase {
  const char* what;
  int jogX, jogY, x, y, w, h;
  bool added;
};

// After a jog west, a 9-wide room needs its left wall at 13 or more, and after a jog north a
// 10-high room needs its top at 14 or more. Otherwise the left wall must be past 3, the right wall
// at most 124 and the bottom wall at most 75.
TEST_F(RoomsTest, BoundsTestUsesTheJogFactors) {
  const BoundsCase cases[] = {
      {"left wall at 12 width 9 after a jog west", -1, 0, 12, 20, 9, 9, false},
      {"left wall at 13 width 9 after a jog west", -1, 0, 13, 20, 9, 9, true},
      {"left wall at 12 width 9 without a jog", 0, 0, 12, 20, 9, 9, true},
      {"left wall at 12 width 9 after a jog east", 1, 0, 12, 20, 9, 9, true},
      {"left wall at 3", 0, 0, 3, 20, 8, 8, false},
      {"right wall at 124", 0, 0, 116, 20, 8, 8, true},
      {"right wall at 125", 0, 0, 117, 20, 8, 8, false},
      {"bottom wall at 75", 0, 0, 20, 67, 8, 8, true},
      {"bottom wall at 76", 0, 0, 20, 68, 8, 8, false},
      {"top wall at 14 height 10 after a jog north", 0, -1, 20, 14, 8, 10, true},
      {"top wall at 13 height 10 after a jog north", 0, -1, 20, 13, 8, 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartLevel(3);
    Gen.JogFactorX = static_cast<int16_t>(c.jogX);
    Gen.JogFactorY = static_cast<int16_t>(c.jogY);
    Plan(c.x, c.y, c.w, c.h);
    Gen.AreaOK = true;
    // Added rooms draw light, then the special roll: not lit, not special.
    ScriptedRandom r(c.added ? std::vector<long long>{2, 2} : std::vector<long long>{});
    AddRoom();
    EXPECT_EQ(Gen.AreaOK, c.added);
    ASSERT_EQ(Level.RoomCount, c.added ? 1 : 0);
    if (!c.added) continue;
    const Room& room = Level.Rooms[1];
    EXPECT_EQ(room.X1, c.x);
    EXPECT_EQ(room.Y1, c.y);
    // The far corner is the near corner plus the plan size, so walls lie on both corners.
    EXPECT_EQ(room.X2, c.x + c.w);
    EXPECT_EQ(room.Y2, c.y + c.h);
    EXPECT_FALSE(room.Lit);
    EXPECT_EQ(Gen.RoomWidth, c.w);
    EXPECT_EQ(Gen.RoomHeight, c.h);
  }
}

// A refused area adds no room, uses up no draw and clears any special-room name and flag left
// over.
TEST_F(RoomsTest, RefusedAreaAddsNothingAndDrawsNothing) {
  StartLevel(3);
  Gen.SpecialRoomName = "Hall";
  Gen.IsSpecialRoom = true;
  Plan(20, 20, 9, 9);
  Gen.AreaOK = false;
  ScriptedRandom r{};
  AddRoom();
  EXPECT_EQ(Level.RoomCount, 0);
  EXPECT_FALSE(Gen.IsSpecialRoom);
  EXPECT_EQ(Gen.SpecialRoomName, "");
}

struct SpecialCase {
  int w, h;
  long long roll;
  bool special;
};

// Only a 9 by 9 plan that rolls 1 becomes special, here the Secret Temple; plans of 8 by 12 and 12
// by 8 stay plain with the same roll.
TEST_F(RoomsTest, OneRoomInThreeOfNineByNineBecomesSpecial) {
  const SpecialCase cases[] = {{9, 9, 1, true}, {9, 9, 2, false}, {8, 12, 1, false}, {12, 8, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " roll " << c.roll);
    StartLevel(3);
    Plan(20, 20, c.w, c.h);
    Gen.AreaOK = true;
    // A special room draws its kind next: the Secret Temple (5) draws a
    // floor variant roll per square, then its altar.
    ForcedDraws f({2, c.roll, 5});
    f.Always(1, 30, 2);
    AddRoom();
    EXPECT_EQ(Gen.IsSpecialRoom, c.special);
    EXPECT_EQ(Gen.SpecialRoomName, c.special ? "Secret Temple" : "");
    // A special room comes out one wider than its plan.
    EXPECT_EQ(Gen.RoomWidth, c.special ? c.w + 1 : c.w);
    EXPECT_FALSE(Level.Rooms[1].Lit);
    EXPECT_FALSE(Level.Rooms[1].Revealed);
  }
}

// Torches go on the top wall at offsets 3, 6, 9 and so on, never on the two corners, so width 9
// gets two and width 12 gets three; the bottom and left walls stay plain.
TEST_F(RoomsTest, LitRoomsHaveTorchesOnEveryThirdSquareOfTheTopWall) {
  struct Case {
    int w;
    std::string top;
  };
  const Case cases[] = {{9, "###*##*###"}, {12, "###*##*##*###"}, {8, "###*##*##"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    StartLevel(3);
    // Room 1 exists only so its Lit flag can be set.
    AddTestRoom(1, 1, 2, 2);
    Level.Rooms[1].Lit = true;
    Plan(20, 20, c.w, 6);
    ScriptedRandom r{};
    DrawRoomWalls();
    EXPECT_EQ(MapPicture(20, 20, c.w + 1, 1), c.top);
    EXPECT_EQ(MapPicture(20, 26, c.w + 1, 1), std::string(static_cast<size_t>(c.w) + 1, '#'));
    EXPECT_EQ(MapPicture(20, 21, 1, 5), "#\n#\n#\n#\n#");
    // A torch square is still an impassable wall cell.
    EXPECT_FALSE(Level.LevelMap(23, 20).Passable);
    EXPECT_EQ(Level.LevelMap(23, 20).CellKind, "Wall");
  }
}

// The draws fall on columns 20, 23, 26 and 29. A 2 keeps the torch at 23, a 1 turns the square at
// 26 into a fountain, and the corner draws change nothing.
TEST_F(RoomsTest, GuardRoomTurnsSomeTorchesIntoFountains) {
  StartLevel(3);
  AddTestRoom(1, 1, 2, 2);
  Level.Rooms[1].Lit = true;
  BuildCells.FillingGuardRoom = true;
  Plan(20, 20, 9, 6);
  // One roll at every multiple of 3, the corners included.
  ScriptedRandom r{1, 2, 1, 1};
  DrawRoomWalls();
  EXPECT_EQ(MapPicture(20, 20, 10, 1), "###*##{###");
}

// An unlit guard room draws nothing and gets no torches.
TEST_F(RoomsTest, UnlitRoomsHavePlainWalls) {
  StartLevel(3);
  AddTestRoom(1, 1, 2, 2);
  Plan(20, 20, 9, 6);
  BuildCells.FillingGuardRoom = true;
  ScriptedRandom r{};
  DrawRoomWalls();
  EXPECT_EQ(MapPicture(20, 20, 10, 1), "##########");
}

TEST_F(RoomsTest, FloorDrawsItsTileThenAVariantOneTimeInThirty) {
  StartLevel(3);
  Lay(20, 20, {"####", "#  #", "# ##", "####"});
  Plan(20, 20, 3, 3);
  Gen.AreaOK = true;
  // "SlabFloor"; the first square rolls a variant (the second one), the
  // inner wall at (22, 22) is left alone without a draw.
  ScriptedRandom r{1, 1, 2, 5, 7};
  FloorRoom();
  EXPECT_EQ(Level.LevelMap(21, 21).TileID, NamedTiles.SlabFloorVariant2);
  EXPECT_EQ(Level.LevelMap(22, 21).TileID, NamedTiles.SlabFloor);
  EXPECT_EQ(Level.LevelMap(21, 22).TileID, NamedTiles.SlabFloor);
  // The inner wall square keeps its wall tile and stays impassable.
  EXPECT_EQ(Level.LevelMap(22, 22).TileID, NamedTiles.Wall);
  EXPECT_TRUE(Level.LevelMap(21, 21).Passable);
  EXPECT_EQ(Level.LevelMap(21, 21).CellKind, "Floor");
  EXPECT_FALSE(Level.LevelMap(22, 22).Passable);
}

// The expected tile is named by a member pointer into NamedTileSet. A plain room picks Floor or
// StoneFloor from its first draw, and the Storage Room gets SlabFloor on a 1. The plain room,
// Storage Room and Inner Sanctum use up two draws, the other special rooms one.
TEST_F(RoomsTest, FloorTileByRoomKind) {
  struct Case {
    const char* name;
    std::vector<long long> draws;
    int16_t NamedTileSet::*tile;
  };
  const Case cases[] = {
      {"", {2, 2}, &NamedTileSet::Floor},
      {"", {3, 2}, &NamedTileSet::StoneFloor},
      {"Storage Room", {1, 2}, &NamedTileSet::SlabFloor},
      {"Inner Sanctum", {2, 2}, &NamedTileSet::Floor},
      {"Hall", {2}, &NamedTileSet::SlabFloor},
      {"Guard Room", {2}, &NamedTileSet::SlabFloor},
      {"Four Chambers", {2}, &NamedTileSet::SlabFloor},
      {"Secret Temple", {2}, &NamedTileSet::Floor},
      {"Catacomb", {2}, &NamedTileSet::Floor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartLevel(3);
    Gen.SpecialRoomName = c.name;
    Plan(20, 20, 2, 2);
    Gen.AreaOK = true;
    ScriptedRandom r(c.draws);
    FloorRoom();
    EXPECT_EQ(Level.LevelMap(21, 21).TileID, NamedTiles.*c.tile);
  }
}

// Even when the area was refused, FloorRoom draws and lays a tile; a single draw of 2 gives Earth.
TEST_F(RoomsTest, RefusedFloorStillDrawsItsTile) {
  StartLevel(3);
  Plan(20, 20, 4, 4);
  Gen.AreaOK = false;
  ScriptedRandom r{2};
  FloorRoom();
  EXPECT_EQ(Level.LevelMap(21, 21).TileID, NamedTiles.Earth);
}

}  // namespace
}  // namespace vx
