/*
 * Corridor-digging tests on small hand-laid maps. StartLevel clears a level and Lay draws rows of
 * characters from a top-left square: '#' wall, '.' floor, '+' door, '*' torch, '{' fountain, '%'
 * quartz, '&' rock heap and ',' a floor that is not slab. Head puts the dig site and heading into
 * Gen, and ScriptedRandom or ForcedDraws fix the draws, so each step's choice is known. The
 * function under test then runs, and results are read back with MapPicture and SquareChar, in
 * which a blank is an unlaid square, and from fields of Gen and BuildCells. Gen carries the site,
 * heading, step square, jog factors and door and done flags between the digging functions.
 */
#include "dungeon/corridors.h"

#include <gtest/gtest.h>

#include "core/gamedata.h"
#include "kit/scripted_random.h"
#include "dungeon/dungeon_test.h"
#include "dungeon/level_dump.h"

namespace vx {
namespace {

class CorridorsTest : public DungeonTest {
 protected:
  // Head sets the dig site and heading. "" means no heading yet, which FindCorridorStart leaves as
  // it is when it finds no start.
  void Head(int x, int y, const char* dir) {
    Gen.SiteX = static_cast<int16_t>(x);
    Gen.SiteY = static_cast<int16_t>(y);
    Gen.CorridorDir = HeadingOf(dir);
  }
};

// The rows are laid with their top-left square at (20, 20).
struct StartCase {
  const char* what;
  std::vector<std::string> rows;  // laid at (20, 20)
  int x, y;
  const char* dir;  // "" when no corridor may start there
};

// A start is accepted only on a straight wall with floor on one side and rock on the other. The
// heading is away from the floor, so the bottom wall at y = 22 heads South. Corners, squares
// beside or on a torch, fountain or door, and walls with quartz or floor beyond are all refused.
TEST_F(CorridorsTest, CorridorsStartFromStraightPlainWalls) {
  const StartCase cases[] = {
      {"bottom wall", {"#####", "#...#", "#####"}, 22, 22, "South"},
      {"top wall", {"#####", "#...#", "#####"}, 22, 20, "North"},
      {"right wall", {"###", "#.#", "#.#", "#.#", "###"}, 22, 22, "East"},
      {"left wall", {"###", "#.#", "#.#", "#.#", "###"}, 20, 22, "West"},
      {"a corridor's side wall", {"#####", ".....", "#####"}, 22, 20, "North"},
      {"a corner", {"#####", "#...#", "#####"}, 20, 22, ""},
      {"next to a torch", {"##*##", "#...#", "#####"}, 21, 20, ""},
      {"next to a fountain", {"##{##", "#...#", "#####"}, 23, 20, ""},
      {"the torch itself", {"##*##", "#...#", "#####"}, 22, 20, ""},
      {"next to a door", {"##+##", "#...#", "#####"}, 23, 20, ""},
      {"quartz outside", {"  %  ", "#####", "#...#", "#####"}, 22, 21, ""},
      {"floor on both sides", {".....", "#####", "#...#", "#####"}, 22, 21, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartLevel(2);
    Lay(20, 20, c.rows);
    Head(c.x, c.y, "");  // no direction yet: a miss leaves it so
    // The expected result is true exactly when the case's direction is not empty.
    EXPECT_EQ(FindCorridorStart(), *c.dir != '\0');
    EXPECT_EQ(Gen.CorridorDir, c.dir);
  }
}

// Directions are keypad digits: 8 north, 2 south, 4 west, 6 east, with 7, 9, 1 and 3 the diagonals
// (9 from (50, 50) gives (51, 49)). The stepped square goes to Gen.StepX and Gen.StepY. The result
// says whether that square lies inside; the edge cases show inside is x 2 to 127 and y 2 to 79.
// For example, 6 from (127, 40) gives (128, 40) and false.
TEST_F(CorridorsTest, StepInDirectionKeepsToTheInnerMap) {
  struct Case {
    int d, x, y, sx, sy;
    bool inside;
  };
  const Case cases[] = {
      {6, 126, 40, 127, 40, true},  {6, 127, 40, 128, 40, false}, {4, 3, 40, 2, 40, true},
      {4, 2, 40, 1, 40, false},     {8, 10, 3, 10, 2, true},      {8, 10, 2, 10, 1, false},
      {2, 10, 78, 10, 79, true},    {2, 10, 79, 10, 80, false},   {9, 50, 50, 51, 49, true},
      {1, 50, 50, 49, 51, true},    {7, 50, 50, 49, 49, true},    {3, 50, 50, 51, 51, true},
      {5, 50, 50, 7, 7, true},  // no such direction: the square stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "d " << c.d << " from " << c.x << "," << c.y);
    // The step is preset to 7, 7 so the case with 5 shows it is left untouched.
    Gen.StepX = 7;
    Gen.StepY = 7;
    EXPECT_EQ(StepInDirection(c.d, c.x, c.y), c.inside);
    EXPECT_EQ(Gen.StepX, c.sx);
    EXPECT_EQ(Gen.StepY, c.sy);
  }
}

TEST_F(CorridorsTest, QuartzVeinsRunStraightToTheEdge) {
  StartLevel(2);
  // Vein 1 from (79, 50) east, vein 2 from (47, 28) north (a draw of 7 is
  // raised past the unused 5 to 8); every scatter hits its centre.
  std::vector<long long> draws = {1, 1, 5};
  // Each vein square takes twelve draws of 3. Vein 1 covers x 79 to 127 (49 squares) and vein 2
  // covers y 28 down to 2 (27 squares), giving 76 quartz squares in total. Both veins stop at the
  // edge of the inner map.
  for (int x = 79; x <= 127; ++x) draws.insert(draws.end(), 12, 3);
  draws.insert(draws.end(), {33, 23, 7});
  for (int y = 28; y >= 2; --y) draws.insert(draws.end(), 12, 3);
  ScriptedRandom r(draws);
  SeedQuartzVeins();
  int quartz = 0;
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) {
      const MapCell& c = Level.LevelMap(x, y);
      // Only the two straight lines may be quartz, and even quartz squares stay impassable walls.
      const bool vein = (y == 50 && x >= 79 && x <= 127) || (x == 47 && y >= 2 && y <= 28);
      EXPECT_EQ(c.TileID == NamedTiles.Quartz, vein) << x << "," << y;
      quartz += c.TileID == NamedTiles.Quartz;
      EXPECT_FALSE(c.Passable);
      EXPECT_EQ(c.CellKind, "Wall");
    }
  EXPECT_EQ(quartz, 49 + 27);
}

TEST_F(CorridorsTest, QuartzScatterReachesTheOutermostRing) {
  StartLevel(2);
  // A vein from (79, 50) heading south-east; its last centre is (108, 79)
  // and the scatter there lands on row 80, or off the map on row 81.
  std::vector<long long> draws = {1, 1, 3};
  // There are twenty-nine batches of twelve, one for each centre of the south-east vein before its
  // last. The next twelve draws are that last centre's scatter.
  for (int k = 0; k < 29; ++k) draws.insert(draws.end(), 12, 3);
  draws.insert(draws.end(), {5, 5, 5, 4, 3, 3, 3, 3, 3, 3, 3, 3});
  // These draws repeat the first vein of the previous test, so the script covers the rest of the
  // seeding.
  draws.insert(draws.end(), {1, 1, 5});
  for (int x = 79; x <= 127; ++x) draws.insert(draws.end(), 12, 3);
  ScriptedRandom r(draws);
  SeedQuartzVeins();
  // Row 80 lies outside the inner map that StepInDirection keeps to, yet a scatter may still place
  // quartz there.
  EXPECT_EQ(Level.LevelMap(110, 80).TileID, NamedTiles.Quartz);
}

// A one-square room column at x = 11 whose right wall x = 12 starts the
// corridors below, heading east along row 20.
const std::vector<std::string> kStartRoom = {"###", "#.#", "#.#", "#.#", "###"};

// A one-column floor at x = 19 with walls at 18 and 20 forms another corridor. The result keeps
// the start square at x = 12 as plain floor and carves floor up to x = 17, with side walls along
// rows 19 and 21. It puts the locked door, shown as L, into that corridor's wall at x = 18.
// Afterwards the door coordinates are cleared to 0.
TEST_F(CorridorsTest, CorridorIntoAnotherCorridorsSideWallEndsInADoor) {
  StartLevel(2);
  Lay(10, 18, kStartRoom);
  Lay(18, 18, {"#.#", "#.#", "#.#", "#.#", "#.#"});
  Head(12, 20, "East");
  // The start door: an opening (12). Four quiet steps (50); then the wall
  // is ahead and no event is rolled; the door into the other corridor: a
  // door (3), locked (1).
  ScriptedRandom r{12, 50, 50, 50, 50, 3, 1};
  DigCorridor();
  EXPECT_EQ(MapPicture(10, 19, 11, 3),
            "#.#######.#\n"
            "#.......L.#\n"
            "#.#######.#");
  EXPECT_EQ(Level.LevelMap(18, 20).CellKind, "Door");
  EXPECT_TRUE(Level.LevelMap(18, 20).Locked);
  EXPECT_EQ(BuildCells.CorridorCount, 1);
  EXPECT_EQ(Gen.DoorX, 0);
  EXPECT_EQ(Gen.DoorY, 0);
}

TEST_F(CorridorsTest, CorridorIntoAThickWallEndsWithoutADoor) {
  StartLevel(2);
  Lay(10, 18, kStartRoom);
  Lay(18, 19, {"##", "##", "##"});
  Head(12, 20, "East");
  // Only five draws are scripted, none of them a door roll. The corridor stops at x = 17, and the
  // two-column wall at 18 and 19 stays solid.
  ScriptedRandom r{12, 50, 50, 50, 50};
  DigCorridor();
  EXPECT_EQ(MapPicture(10, 20, 10, 1), "#.......##");
  EXPECT_EQ(BuildCells.CorridorCount, 1);
}

TEST_F(CorridorsTest, RoomsAtTheEndAreTriedOnlyFromTheFourthPass) {
  StartLevel(2);
  Lay(10, 18, kStartRoom);
  Lay(19, 19, {"#", ".", "#"});
  AddTestRoom(1, 1, 3, 3);
  Head(12, 20, "East");
  // Passes 1 to 3 roll 40 (a room's number) without effect; pass 6 tries a
  // room 6 x 6 that the floor ahead refuses; pass 7 meets that floor and
  // still rolls its event.
  ScriptedRandom r{12, 40, 40, 40, 50, 50, 40, 1, 1, 5, 1, 1, 5, 1, 50};
  DigCorridor();
  // Log entry 0 is the start-door draw. Entries 1 to 6 are the per-pass 1-to-100 rolls, entry 7
  // begins the room attempt, and entry 13 is a 1-to-3 draw. PlanWidth 6 confirms the size of the
  // room tried. RoomCount stays 1, and the corridor joins the floor at x = 19.
  for (size_t i = 1; i <= 6; ++i) EXPECT_EQ(r.Log()[i], "RandomInt 1..100") << i;
  EXPECT_EQ(r.Log()[7], "RandomInt 1..32767");
  EXPECT_EQ(r.Log()[13], "RandomInt 1..3");
  EXPECT_EQ(Gen.PlanWidth, 6);
  EXPECT_EQ(Level.RoomCount, 1);
  EXPECT_EQ(BuildCells.CorridorCount, 1);
  EXPECT_EQ(MapPicture(12, 20, 8, 1), "........");
}

TEST_F(CorridorsTest, RoomAtTheEndGetsADoorAndTheCorridorIsNotCounted) {
  StartLevel(2);
  Lay(10, 18, kStartRoom);
  AddTestRoom(1, 1, 3, 3);
  Head(12, 20, "East");
  // Pass 4 adds a 6 x 6 room east of (16, 20): not lit, not special,
  // "SlabFloor" without variants; its population and door draw freely.
  ForcedDraws f({12, 50, 50, 50, 40, 1, 1, 5, 1, 1, 5, 1, 2, 2, 1});
  // Always(1, 30, 2) answers every 1-to-30 draw not already taken from the list.
  f.Always(1, 30, 2);
  DigCorridor();
  // The new room's walls run x 16 to 22 and y 18 to 24. Its door at (16, 20) is where the corridor
  // arrives, on the room's west wall. A corridor ending in a room is not counted. Row 19 shows
  // walls at 16 and 22 with floor between.
  ASSERT_EQ(Level.RoomCount, 2);
  const Room& room = Level.Rooms[2];
  EXPECT_EQ(room.X1, 16);
  EXPECT_EQ(room.Y1, 18);
  EXPECT_EQ(room.X2, 22);
  EXPECT_EQ(room.Y2, 24);
  EXPECT_EQ(BuildCells.CorridorCount, 0);
  EXPECT_TRUE(Gen.RoomAtEnd);
  EXPECT_EQ(Gen.DoorX, 16);
  EXPECT_EQ(Gen.DoorY, 20);
  const MapCell& door = Level.LevelMap(16, 20);
  EXPECT_NE(door.TileID, NamedTiles.Wall);
  EXPECT_TRUE(door.CellKind == "Door" || door.CellKind == "Floor");
  EXPECT_EQ(MapPicture(16, 19, 7, 1), "#.....#");
}

TEST_F(CorridorsTest, RockHeapsBlockTheCorridorThatGoesOnBehindThem) {
  StartLevel(2);
  Lay(10, 18, kStartRoom);
  Lay(15, 19, {"##", "##", "##"});
  Head(12, 20, "East");
  // A draw of 1 after the start puts a rock heap on the first square, x = 13. Digging carries on
  // behind it to x = 14 and stops at the wall at x = 15. The heap is an impassable wall.
  ScriptedRandom r{12, 1};
  DigCorridor();
  EXPECT_EQ(MapPicture(10, 20, 7, 1), "#..&.##");
  EXPECT_FALSE(Level.LevelMap(13, 20).Passable);
  EXPECT_EQ(Level.LevelMap(13, 20).CellKind, "Wall");
}

TEST_F(CorridorsTest, SideWallsLeaveFloorsAndDoorsOpen) {
  StartLevel(2);
  Lay(10, 18, kStartRoom);
  Lay(13, 21, {"."});
  Lay(14, 19, {"+"});
  Lay(15, 19, {"##", "##", "##"});
  Head(12, 20, "East");
  ScriptedRandom r{12, 50};
  DigCorridor();
  // The corridor runs along row 20 from x = 12 to 14. A new side wall appears at (13, 19). The
  // floor at (13, 21) and the door at (14, 19) are kept as they were.
  EXPECT_EQ(MapPicture(12, 19, 3, 3), "##+\n...\n#.#");
  EXPECT_TRUE(Level.LevelMap(13, 21).Passable);
  EXPECT_EQ(Level.LevelMap(14, 19).CellKind, "Door");
}

TEST_F(CorridorsTest, CorridorAtTheMarginIsClosedAndNotCounted) {
  StartLevel(2);
  Lay(121, 18, kStartRoom);
  Head(123, 20, "East");
  ScriptedRandom r{12, 50};
  DigCorridor();
  // Starting at x = 123 near the east margin, the square after the start is closed off, shown as
  // ';', and nothing beyond it is carved. AreaOK is set false, and the corridor is not counted.
  EXPECT_EQ(MapPicture(121, 20, 5, 1), "#..; ");
  EXPECT_FALSE(Gen.AreaOK);
  EXPECT_EQ(BuildCells.CorridorCount, 0);
}

// Each case holds the heading before the jog, the roll that chooses the turn, the heading after
// it, and the jog factors expected afterwards.
struct JogCase {
  const char* from;
  long long j;
  const char* to;
  int jogX, jogY;
};

// A jog first carves one square ahead along the old heading (a). It then turns onto the new
// heading and carves one more square (d), which becomes the new site. The square behind the turn
// and the three squares beyond a, across the turn, are walls. The corridor is still open
// afterwards. Each old heading has two rolls, one for each side.
TEST_F(CorridorsTest, JogsTurnOneSquareAheadThroughRock) {
  const JogCase cases[] = {
      {"North", 1, "West", -1, 1}, {"North", 5, "East", -1, 1}, {"East", 4, "North", -1, -1},
      {"East", 8, "South", -1, -1}, {"South", 2, "East", 1, 1},  {"South", 6, "West", 1, 1},
      {"West", 3, "South", 1, 1},   {"West", 7, "North", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " " << c.j);
    StartLevel(2);
    Head(40, 40, c.from);
    // The jog factors are zeroed so the values afterwards show what the jog set.
    Gen.JogFactorX = Gen.JogFactorY = 0;
    const StepXY f = DirStep(c.from), s = DirStep(c.to);
    ScriptedRandom r{c.j};
    JogCorridor();
    const int ax = 40 + f.dx, ay = 40 + f.dy, dx = ax + s.dx, dy = ay + s.dy;
    EXPECT_EQ(Gen.CorridorDir, c.to);
    EXPECT_EQ(Gen.SiteX, dx);
    EXPECT_EQ(Gen.SiteY, dy);
    EXPECT_FALSE(Gen.CorridorDone);
    EXPECT_EQ(Gen.JogFactorX, c.jogX);
    EXPECT_EQ(Gen.JogFactorY, c.jogY);
    EXPECT_EQ(SquareChar(Level.LevelMap(ax, ay)), '.');
    EXPECT_EQ(SquareChar(Level.LevelMap(dx, dy)), '.');
    EXPECT_EQ(SquareChar(Level.LevelMap(ax - s.dx, ay - s.dy)), '#');
    for (int k = -1; k <= 1; ++k) EXPECT_EQ(SquareChar(Level.LevelMap(ax + f.dx + k * s.dx, ay + f.dy + k * s.dy)), '#');
  }
}

TEST_F(CorridorsTest, JogIntoAWallMakesADoorThereAndEndsTheCorridor) {
  for (const auto& c : {JogCase{"North", 1, "West", 0, 0}, JogCase{"East", 5, "South", 0, 0},
                        JogCase{"South", 4, "East", 0, 0}, JogCase{"West", 8, "North", 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.from << " " << c.j);
    StartLevel(2);
    const StepXY f = DirStep(c.from), s = DirStep(c.to);
    const int dx = 40 + f.dx + s.dx, dy = 40 + f.dy + s.dy;
    // A wall is laid on the square the turn would carve, so the turn runs into it.
    Lay(dx, dy, {"#"});
    Head(40, 40, c.from);
    Gen.JogFactorX = Gen.JogFactorY = 0;
    // The draw after the turn roll is 6. The result is a door, shown as ', on that wall. The
    // corridor ends with its heading unchanged and its jog factors still zero, and the square
    // ahead is still carved.
    ScriptedRandom r{c.j, 6};
    JogCorridor();
    EXPECT_EQ(SquareChar(Level.LevelMap(dx, dy)), '\'');
    EXPECT_EQ(Level.LevelMap(dx, dy).CellKind, "Door");
    EXPECT_TRUE(Gen.CorridorDone);
    EXPECT_EQ(Gen.CorridorDir, c.from);
    EXPECT_EQ(Gen.JogFactorX, 0);
    EXPECT_EQ(Gen.JogFactorY, 0);
    EXPECT_EQ(SquareChar(Level.LevelMap(40 + f.dx, 40 + f.dy)), '.');
  }
}

TEST_F(CorridorsTest, JogIntoAFloorEndsTheCorridorWithNothingCarved) {
  StartLevel(2);
  // With the site at (40, 40) heading East, roll 1 turns north onto (41, 39), which is floor. The
  // picture shows nothing carved, not even the square ahead at (41, 40). The corridor ends,
  // DoorWanted is cleared, and the heading stays East.
  Lay(41, 39, {"."});
  Head(40, 40, "East");
  Gen.DoorWanted = true;
  ScriptedRandom r{1};
  JogCorridor();
  EXPECT_TRUE(Gen.CorridorDone);
  EXPECT_FALSE(Gen.DoorWanted);
  EXPECT_EQ(MapPicture(40, 38, 3, 3), "   \n . \n   ");
  EXPECT_EQ(Gen.CorridorDir, "East");
}

TEST_F(CorridorsTest, MostJogRollsDoNothing) {
  StartLevel(2);
  Head(40, 40, "East");
  Gen.CorridorDone = true;
  // A roll of 9 chooses no turn, so nothing is carved and CorridorDone stays as it was set.
  ScriptedRandom r{9};
  JogCorridor();
  EXPECT_TRUE(Gen.CorridorDone);
  EXPECT_EQ(MapPicture(40, 39, 3, 3), "   \n   \n   ");
}

TEST_F(CorridorsTest, DeadEndsAreCorridorEndsInPlainWalls) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;  // centred on (21, 21)
    bool deadEnd;
  };
  // The site is the centre of each 3 by 3 pattern. A dead end is slab floor walled on three sides
  // with floor behind it. Any door, torch or rock heap in the ring, floor on more sides, or a
  // floor that is not slab rules it out.
  const Case cases[] = {
      {"end of a corridor", {"###", "#.#", "#.#"}, true},
      {"end of a corridor from the west", {"###", "..#", "###"}, true},
      {"middle of a corridor", {"#.#", "#.#", "#.#"}, false},
      {"a torch beside", {"#*#", "#.#", "#.#"}, false},
      {"a door behind", {"###", "#.#", "#+#"}, false},
      {"a rock heap behind", {"###", "#.#", "#&#"}, false},
      {"a room's floor", {"...", "...", "..."}, false},
      {"the floor is not slab", {"###", "#,#", "#.#"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartLevel(2);
    Lay(20, 20, c.rows);
    Gen.SiteX = 21;
    Gen.SiteY = 21;
    EXPECT_EQ(IsCorridorDeadEnd(), c.deadEnd);
  }
}

}  // namespace
}  // namespace vx
