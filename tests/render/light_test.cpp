/*
 * Tests the light and sight code: the trig tables behind the rays, a single ray, the full light
 * pattern around the player, tile opacity, line of sight, room lighting, seen rectangles, and the
 * seen-map copy kept through blindness. Most tests fill the map with floor, light it through one
 * render call, and then read each square's Seen flag back as a set of coordinates. That set is
 * compared with a worked expected set. The blindness tests light a small room once and keep that
 * set as the baseline that RestoreSeenMap must bring back.
 */
#include "render/light.h"

#include <set>
#include <utility>

#include "dungeon/builder.h"
#include "monsters/turn.h"
#include "render_test.h"

namespace vx {
namespace {

using Square = std::pair<int, int>;

// Scans the 1-based map from 1 to kMapWidth and kMapHeight inclusive and collects only squares
// whose Seen value is exactly 1.
std::set<Square> SeenSquares() {
  std::set<Square> seen;
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x)
      if (Level.LevelMap(x, y).Seen == 1) seen.insert({x, y});
  return seen;
}

// The light of one redraw on a map with nothing opaque in reach, as offsets
// from the player: per row offset, the runs of column offsets lit.
std::set<Square> OpenLightPattern() {
  // Each run holds a row offset and an inclusive span of column offsets, so {-6, -2, 2} lights
  // five squares six rows above the player. The runs add up to 137 squares: 5 in each end row, 13
  // in each of the five middle rows, and 10 or 11 in the rest. The gap at column -3 in row -5 and
  // the gap at column 3 in row 5 are part of the expected shape.
  struct Run { int dy, from, to; };
  const Run runs[] = {{-6, -2, 2}, {-5, -5, -4}, {-5, -2, 5}, {-4, -5, 5}, {-3, -5, 4}, {-2, -6, 6},
                      {-1, -6, 6}, {0, -6, 6},   {1, -6, 6},  {2, -6, 6},  {3, -4, 5},  {4, -5, 5},
                      {5, -5, 2},  {5, 4, 5},    {6, -2, 2}};
  std::set<Square> pattern;
  for (const Run& r : runs)
    for (int dx = r.from; dx <= r.to; ++dx) pattern.insert({dx, r.dy});
  return pattern;
}

class LightTest : public RenderTest {
 protected:
  // With floor on every square, nothing in reach stops a ray.
  void OpenMap() {
    FloorEverywhere();
  }
};

TEST_F(LightTest, RayTablesUseTheShortPi) {
  InitTrigTables();
  // Index 18 is the ray straight down, since its sine is 1, yet its cosine is a small nonzero
  // residue. That residue is what a shortened pi leaves, as the test name says. With 18 as a
  // quarter turn each index is five degrees, so index 36 is a half turn with a sine near zero.
  EXPECT_NEAR(Light.LightCos[18], 4.49e-11, 0.01e-11);
  EXPECT_DOUBLE_EQ(Light.LightSin[18], 1.0);
  EXPECT_DOUBLE_EQ(Light.LightCos[0], 1.0);
  EXPECT_NEAR(Light.LightSin[36], 0.0, 1e-9);

  OpenMap();
  CastLightRay(40, 40, 5, 18);
  std::set<Square> want;
  for (int y = 40; y <= 46; ++y) want.insert({40, y});
  EXPECT_EQ(SeenSquares(), want) << "ray 18 ends at (X, Y + 5) and marks down to Y + 6";
}

TEST_F(LightTest, OpenMapLightsTheKnown137Squares) {
  OpenMap();
  Player.PlayerX = 60;
  Player.PlayerY = 40;
  LightAroundPlayer();
  std::set<Square> got;
  for (auto [x, y] : SeenSquares()) got.insert({x - 60, y - 40});
  EXPECT_EQ(got.size(), 137u);
  EXPECT_EQ(got, OpenLightPattern());
}

TEST_F(LightTest, NearTheMapCornerOnlyOnMapSquaresOfThePatternAreLit) {
  OpenMap();
  // The expected set is the open pattern with off-map squares dropped, so near an edge the light
  // must clip to the map rather than spill or wrap.
  for (Square corner : {Square{1, 1}, Square{128, 80}, Square{3, 78}}) {
    // The map is refilled on each round so that squares lit for the previous position do not stay
    // Seen.
    FloorEverywhere();
    Player.PlayerX = static_cast<int16_t>(corner.first);
    Player.PlayerY = static_cast<int16_t>(corner.second);
    LightAroundPlayer();
    std::set<Square> want;
    for (auto [dx, dy] : OpenLightPattern())
      if (LevelMapGrid::IsOnMap(corner.first + dx, corner.second + dy))
        want.insert({corner.first + dx, corner.second + dy});
    EXPECT_EQ(SeenSquares(), want) << "player at " << corner.first << "," << corner.second;
  }
}

TEST_F(LightTest, AWallStopsTheRayAndIsItselfSeen) {
  OpenMap();
  // A full column of wall at x 22 stops every ray that heads right from x 20.
  for (int y = 1; y <= kMapHeight; ++y) Level.LevelMap(22, y) = FixtureCell(NamedTiles.Wall, "Wall", false);
  // Ray 0 points along +x with a cosine of 1, so with length 5 it would reach x 25. It stops at
  // the wall square, and that square is still marked.
  CastLightRay(20, 20, 5, 0);
  EXPECT_EQ(SeenSquares(), (std::set<Square>{{20, 20}, {21, 20}, {22, 20}}));

  Player.PlayerX = 20;
  Player.PlayerY = 20;
  LightAroundPlayer();
  for (auto [x, y] : SeenSquares()) EXPECT_LE(x, 22) << "lit behind the wall: " << x << "," << y;
  // Wall squares within two rows of the player are reached by rays before they stop, so they are
  // seen.
  for (int y = 18; y <= 22; ++y) EXPECT_EQ(Level.LevelMap(22, y).Seen, 1) << "wall square 22," << y;
}

TEST_F(LightTest, OpacityComesFromTheFirstTileNameRowOfTheNumber) {
  // A tile number no row carries is opaque; "No" stops light; anything else passes.
  EXPECT_FALSE(TileIsTransparent(0));
  EXPECT_FALSE(TileIsTransparent(NamedTiles.Wall));
  EXPECT_FALSE(TileIsTransparent(NamedTiles.Earth));
  EXPECT_TRUE(TileIsTransparent(NamedTiles.Floor));
  EXPECT_TRUE(TileIsTransparent(NamedTiles.Black));
  Level.LevelMap(5, 5).TileID = NamedTiles.Door;
  // IsTransparent applies the same tile rule to the tile at a map square, so the closed door
  // blocks light and the open door passes it.
  EXPECT_FALSE(IsTransparent(5, 5));
  Level.LevelMap(5, 5).TileID = NamedTiles.OpenDoor;
  EXPECT_TRUE(IsTransparent(5, 5));
}

TEST_F(LightTest, BlindPlayerCastsNoLight) {
  OpenMap();
  Player.PlayerX = 60;
  Player.PlayerY = 40;
  Player.BlindTurns = 3;
  LightAroundPlayer();
  EXPECT_TRUE(SeenSquares().empty());
}

TEST(LineOfSightTest, Table) {
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    std::set<Square> blocked;
    bool sight;
  };
  // On a straight column or row, both end squares are tested. For the same square, adjacent
  // squares, and slanted or diagonal lines, the ends are skipped. A square beside a corner of a
  // slanted step counts as being on the line. On an exact diagonal, and at an even corner, neither
  // side square is tested.
  const Case cases[] = {
      {"same square", 10, 10, 10, 10, {{10, 10}}, true},
      {"adjacent, both blocked", 10, 10, 11, 11, {{10, 10}, {11, 11}}, true},
      {"column, clear", 5, 5, 5, 9, {}, true},
      {"column, far end blocked", 5, 5, 5, 9, {{5, 9}}, false},
      {"column, near end blocked", 5, 9, 5, 5, {{5, 9}}, false},
      {"column, middle blocked", 5, 5, 5, 9, {{5, 7}}, false},
      {"row, far end blocked", 3, 4, 8, 4, {{8, 4}}, false},
      {"row, beside the row blocked", 3, 4, 8, 4, {{5, 5}}, true},
      {"slanted, ends not tested", 10, 10, 15, 12, {{10, 10}, {15, 12}}, true},
      {"slanted, on the line", 10, 10, 15, 12, {{13, 11}}, false},
      {"slanted, beside a corner", 10, 10, 15, 12, {{11, 11}}, false},
      {"slanted, off the line", 10, 10, 15, 12, {{12, 10}}, true},
      {"slanted, off the line below", 10, 10, 15, 12, {{13, 12}}, true},
      {"steep, on the line", 10, 10, 12, 15, {{11, 13}}, false},
      {"steep, beside a corner", 10, 10, 12, 15, {{12, 14}}, false},
      {"steep, off the line", 10, 10, 12, 15, {{10, 12}}, true},
      {"steep upwards, on the line", 12, 15, 10, 10, {{11, 12}}, false},
      {"diagonal, on it", 10, 10, 14, 14, {{12, 12}}, false},
      {"diagonal, beside its corners", 10, 10, 14, 14, {{11, 10}, {10, 11}, {12, 11}, {13, 12}}, true},
      {"diagonal, ends not tested", 14, 14, 10, 10, {{14, 14}, {10, 10}}, true},
      {"even corner, neither side tested", 10, 10, 13, 11, {{12, 10}, {11, 11}}, true},
      {"even corner, after it", 10, 10, 13, 11, {{12, 11}}, false},
  };
  for (const Case& c : cases) {
    // The predicate reports a square as open unless it is in the case's blocked set.
    const auto open = [&](int x, int y) { return !c.blocked.count({x, y}); };
    EXPECT_EQ(LineOfSightOn(c.x1, c.y1, c.x2, c.y2, open), c.sight) << c.what;
  }
}

TEST_F(LightTest, LineOfSightOnTheLevelReadsPassable) {
  // The lone inner wall lands at (5,3), so only the line along the middle row crosses it.
  BuildFixtureLevel({"#########",
                      "#.......#",
                      "#...#...#",
                      "#.......#",
                      "#########"});
  EXPECT_TRUE(LineOfSight(2, 2, 8, 2));
  EXPECT_FALSE(LineOfSight(2, 3, 8, 3));
  EXPECT_TRUE(LineOfSight(2, 4, 8, 4));
}

TEST_F(LightTest, OnlyTheInsideOfALitRoomCounts) {
  AddFixtureRoom(10, 10, 20, 16, true);
  AddFixtureRoom(30, 10, 40, 16, false);
  struct Case { int x, y; bool lit; int16_t room; };
  // A square on the first room's edge, at x 10 or y 16, still sets PlayerRoom to 1 but is not lit.
  // At (50,50), outside every room, PlayerRoom keeps the 2 from the case before, so these cases
  // depend on their order.
  const Case cases[] = {{15, 13, true, 1}, {10, 13, false, 1}, {15, 16, false, 1}, {35, 12, false, 2}, {50, 50, false, 2}};
  for (const Case& c : cases) {
    Player.PlayerX = static_cast<int16_t>(c.x);
    Player.PlayerY = static_cast<int16_t>(c.y);
    EXPECT_EQ(FindRoomAtPlayer(), c.lit) << c.x << "," << c.y;
    EXPECT_EQ(Sight.PlayerRoom, c.room) << c.x << "," << c.y << " (no room keeps the last one)";
  }
  // Overlapping rooms: the last one holding the player decides.
  AddFixtureRoom(12, 11, 18, 15, false);
  Player.PlayerX = 15;
  Player.PlayerY = 13;
  EXPECT_FALSE(FindRoomAtPlayer());
  EXPECT_EQ(Sight.PlayerRoom, 3);
}

TEST_F(LightTest, SeenRectanglesIncludeBothEnds) {
  MarkSeenRect(5, 6, 7, 9);
  std::set<Square> want;
  for (int x = 5; x <= 7; ++x)
    for (int y = 6; y <= 9; ++y) want.insert({x, y});
  EXPECT_EQ(SeenSquares(), want);
  // Clearing also includes both ends, so clearing columns 6 to 7 leaves only column 5 seen.
  ClearSeenRect(6, 6, 7, 9);
  EXPECT_EQ(SeenSquares(), (std::set<Square>{{5, 6}, {5, 7}, {5, 8}, {5, 9}}));
  MarkSeenRect(-3, -3, 1, 1);  // clipped to the map
  EXPECT_EQ(Level.LevelMap(1, 1).Seen, 1);
}

class BlindnessTest : public LightTest {
 protected:
  void SetUp() override {
    LightTest::SetUp();
    BuildFixtureLevel({"##########",
                        "#........#",
                        "#...@....#",
                        "#........#",
                        "##########"},
                       30, 30);
    // RecentreLevel is set only around this call, so later MakePlayfield calls in the tests run
    // with it cleared.
    View.RecentreLevel = true;
    MakePlayfield();  // lights the room
    View.RecentreLevel = false;
    before = SeenSquares();
  }
  // Blinding follows this order: set the turns, copy the seen map, then darken the playfield.
  // Calling it twice checks that the first copy survives.
  void GoBlind() {
    Player.BlindTurns = 5;
    SaveSeenMap();
    BlindPlayfield();
  }
  std::set<Square> before;
};

TEST_F(BlindnessTest, SightReturnsWithTheSquaresSeenBefore) {
  ASSERT_GT(before.size(), 20u);
  GoBlind();
  EXPECT_EQ(SeenSquares(), (std::set<Square>{{34, 32}})) << "only the player's own square";
  // A blind step: the square left is forgotten, the new one felt.
  Player.PrevPlayerX = 34;
  // The blind step is staged by hand, with the previous x, the new x, and the Seen flags that a
  // blind move leaves.
  Player.PlayerX = 35;
  Level.LevelMap(34, 32).Seen = 0;
  Level.LevelMap(35, 32).Seen = 1;
  Level.LevelMap(60, 60).Seen = 1;  // seen only while blind
  // While blind, MakePlayfield keeps the hand-set Seen squares instead of lighting the room again.
  MakePlayfield();
  EXPECT_EQ(SeenSquares(), (std::set<Square>{{35, 32}, {60, 60}}));
  Player.BlindTurns = 0;
  // Earlier sleeps are cleared so that the check below sees only the single 1000 recorded while
  // sight is restored.
  sys->sleeps.clear();
  RestoreSeenMap();
  EXPECT_EQ(SeenSquares(), before);
  EXPECT_EQ(sys->sleeps, (std::vector<uint32_t>{1000}));
}

TEST_F(BlindnessTest, BlindedAgainWhileBlindKeepsTheFirstCopy) {
  GoBlind();
  GoBlind();  // a second blinding gas: the darkened map must not replace the copy
  Player.BlindTurns = 0;
  RestoreSeenMap();
  EXPECT_EQ(SeenSquares(), before);
}

TEST_F(BlindnessTest, StairsTakenWhileBlindDoNotBringTheOldLevelsMap) {
  GoBlind();
  // Down the stairs, still blind: a new level is shown through the blind view.
  ResetDisplayFlags();
  BuildFixtureLevel({"#######",
                      "#.@...#",
                      "#######"},
                     90, 60);
  // WentDown marks this as an arrival by stairs. The later checks show that the saved copy is then
  // dropped, so RestoreSeenMap cannot paint the old level's squares onto the new one.
  Arrival.WentDown = true;
  BlindPlayfield();
  Arrival.WentDown = false;
  EXPECT_EQ(SeenSquares(), (std::set<Square>{{92, 61}}));
  Player.BlindTurns = 0;
  RestoreSeenMap();
  for (const Square& s : before) EXPECT_EQ(Level.LevelMap(s.first, s.second).Seen, 0) << s.first << "," << s.second;
  EXPECT_EQ(SeenSquares(), (std::set<Square>{{92, 61}}));
  // Sight back: the light works on the new level as usual.
  MakePlayfield();
  // (95,61) is three squares right of the player on the new level, and it is lit once sight is
  // back.
  EXPECT_EQ(Level.LevelMap(95, 61).Seen, 1);
}

TEST_F(BlindnessTest, AFallWhileBlindDropsTheCopyToo) {
  GoBlind();
  BuildFixtureLevel({"#####", "#.@.#", "#####"}, 10, 10);
  // RecentreFall does for a fall what WentDown does for stairs: the saved copy is dropped and only
  // the felt square remains.
  Arrival.RecentreFall = true;
  BlindPlayfield();
  Arrival.RecentreFall = false;
  Player.BlindTurns = 0;
  RestoreSeenMap();
  EXPECT_EQ(SeenSquares(), (std::set<Square>{{12, 11}}));
}

}  // namespace
}  // namespace vx
