/*
 * Checks how the play field follows the player. RecentreOn and ScrollForStep are tested as plain
 * window arithmetic. MakePlayfield is then run through the PlayfieldTest fixture and judged by
 * view cells, ViewTiles and back-buffer pixels. The window is 25 columns by 20 rows, and its last
 * Left of 104 and Top of 61 put the map's far edges at column 128 and row 80. Fixture tests set
 * the level, player and flags directly, call PlaceAndCentre for a centred first redraw, and redraw
 * again after each change they check.
 */
#include "render/playfield.h"

#include "core/gamedata.h"
#include "dungeon/builder.h"
#include "render/light.h"
#include "render/walk.h"
#include "render_test.h"
#include "magic/flags.h"

namespace vx {
namespace {

// Centring puts the player in cell 12 and row 10, so Left = p - 11 and Top = p - 9, clamped to
// 1..104 and 1..61. For example, column 60 gives 49..73 and cell 12. Column 116 would give Left
// 105, which is clamped to 104, so the player lands in cell 116 - 104 + 1 = 13.
TEST(RecentreTest, EachAxisCentresUnlessNearTheMapEdge) {
  struct Case { int p; int32_t lo, hi; int16_t cell; };
  const Case columns[] = {{1, 1, 25, 1},     {11, 1, 25, 11},    {12, 1, 25, 12}, {60, 49, 73, 12},
                          {115, 104, 128, 12}, {116, 104, 128, 13}, {128, 104, 128, 25}};
  for (const Case& c : columns) {
    ViewWindow w = RecentreOn(c.p, 40);
    EXPECT_EQ(w.Left, c.lo) << "column " << c.p;
    EXPECT_EQ(w.Right, c.hi) << "column " << c.p;
    EXPECT_EQ(w.PFPlayerX, c.cell) << "column " << c.p;
  }
  // Row 40 gives 31..50 and row 10. Row 71 would give Top 62, which is clamped to 61, so the
  // player sits in row 11.
  const Case rows[] = {{1, 1, 20, 1},   {9, 1, 20, 9},    {10, 1, 20, 10}, {40, 31, 50, 10},
                       {70, 61, 80, 10}, {71, 61, 80, 11}, {80, 61, 80, 20}};
  for (const Case& c : rows) {
    ViewWindow w = RecentreOn(60, c.p);
    EXPECT_EQ(w.Top, c.lo) << "row " << c.p;
    EXPECT_EQ(w.Bottom, c.hi) << "row " << c.p;
    EXPECT_EQ(w.PFPlayerY, c.cell) << "row " << c.p;
  }
}

// A window with its player cell, as the scroll rule sees it before the step's redraw.
ViewWindow Window(int32_t left, int32_t top, int px, int py) {
  ViewWindow w;
  w.Left = left;
  w.Right = left + 24;
  w.Top = top;
  w.Bottom = top + 19;
  // Cells count from 1, so a player on column `left` is in cell 1.
  w.PFPlayerX = static_cast<int16_t>(px - left + 1);
  w.PFPlayerY = static_cast<int16_t>(py - top + 1);
  return w;
}

// A straight step into column 21, column 5, row 5 or row 16 moves the window 10 squares that way,
// and fewer near the map edge. A diagonal step moves it 5 on each axis whose edge it nears. A
// short remainder goes all at once: with 12 columns to spare Left goes from 13 to 1, while with 15
// it goes from 16 to 6. Diagonally, 9 rows to spare scroll all 9, but 10 scroll 5.
TEST(ScrollTest, StepsTowardsAnEdgeMoveTheWindow) {
  struct Case {
    const char* what;
    const char* dir;
    int32_t left, top;
    int px, py;
    bool moved;
    int32_t wantLeft, wantTop;
  };
  // Cells are px - left + 1, so the first case is 56 - 36 + 1 = 21 and Left goes from 36 to 46.
  // With Left at 100, only 4 columns remain before 104.
  const Case cases[] = {
      {"right into column 21, far from the edge", "right", 36, 30, 56, 40, true, 46, 30},
      {"right into column 21, 4 columns left", "right", 100, 30, 120, 40, true, 104, 30},
      {"right into column 21 at the map edge", "right", 104, 30, 124, 40, false, 104, 30},
      {"right, not yet near", "right", 36, 30, 55, 40, false, 36, 30},
      {"left into column 5, 12 columns left", "left", 13, 30, 17, 40, true, 1, 30},
      {"left into column 5, 15 columns left", "left", 16, 30, 20, 40, true, 6, 30},
      {"left into column 5, 10 columns left", "left", 11, 30, 15, 40, true, 1, 30},
      {"left into column 5 at the map edge", "left", 1, 30, 5, 40, false, 1, 30},
      {"up into row 5", "up", 40, 30, 50, 34, true, 40, 20},
      {"up into row 5, 7 rows above", "up", 40, 8, 50, 12, true, 40, 1},
      {"down into row 16", "down", 40, 21, 50, 36, true, 40, 31},
      {"down into row 16, 5 rows below", "down", 40, 56, 50, 71, true, 40, 61},
      {"a straight step tests only its own edge", "up", 40, 30, 44, 40, false, 40, 30},
      {"upleft into the corner cell", "upleft", 40, 8, 44, 12, true, 35, 1},
      {"upleft near the left edge only", "upleft", 40, 30, 44, 40, true, 35, 30},
      {"downright near the right edge only", "downright", 50, 10, 70, 20, true, 55, 10},
      {"downright, 7 columns left: all of them", "downright", 97, 10, 117, 20, true, 104, 10},
      {"downleft, 10 rows below: 5", "downleft", 40, 51, 50, 66, true, 40, 56},
      {"downleft, 9 rows below: all 9", "downleft", 40, 52, 50, 67, true, 40, 61},
      {"upright at the top and right edges", "upright", 104, 1, 124, 5, false, 104, 1},
      {"an unknown word scrolls nothing", "north", 40, 30, 44, 34, false, 40, 30},
  };
  for (const Case& c : cases) {
    ViewWindow w = Window(c.left, c.top, c.px, c.py);
    const ViewWindow before = w;
    // ScrollForStep edits w in place and returns whether it moved. The direction word picks the
    // edges tested, so "up" from column 5 moves nothing.
    EXPECT_EQ(ScrollForStep(c.dir, c.px, c.py, w), c.moved) << c.what;
    EXPECT_EQ(w.Left, c.wantLeft) << c.what;
    EXPECT_EQ(w.Top, c.wantTop) << c.what;
    EXPECT_EQ(w.Right, w.Left + 24) << c.what;
    EXPECT_EQ(w.Bottom, w.Top + 19) << c.what;
    // The player keeps its square; its cell moves the other way.
    EXPECT_EQ(w.PFPlayerX, before.PFPlayerX - (w.Left - before.Left)) << c.what;
    EXPECT_EQ(w.PFPlayerY, before.PFPlayerY - (w.Top - before.Top)) << c.what;
  }
}

// Step copies what the step code leaves before a redraw. The direction word goes into Cmd, where
// the redraw's scroll check finds it, and the player and its view cell move together.
class PlayfieldTest : public RenderTest {
 protected:
  void OpenLevel() {
    Level = LevelState{};
    FloorEverywhere();
    MarkSeenRect(1, 1, 128, 80);
  }
  // A step as the step code leaves it before the redraw.
  void Step(const char* dir, int dx, int dy) {
    Cmd.Direction = dir;
    MovePlayerBy(dx, dy);
  }
};

// Square (120, 75) gives 109 and 66, which are past the last Left 104 and Top 61. The player
// therefore sits at cell 17 and row 15. The stale PrevPlayerX of 3 must become the current square,
// and both one-shot flags end clear.
TEST_F(PlayfieldTest, ANewLevelNearTheCornerShowsTheMapsLastColumnsAndRows) {
  OpenLevel();
  Player.PrevPlayerX = 3;
  PlaceAndCentre(120, 75);
  EXPECT_EQ(View.ViewLeft, 104);
  EXPECT_EQ(View.ViewRight, 128);
  EXPECT_EQ(View.ViewTop, 61);
  EXPECT_EQ(View.ViewBottom, 80);
  EXPECT_EQ(View.PFPlayerX, 17);
  EXPECT_EQ(View.PFPlayerY, 15);
  EXPECT_EQ(Player.PrevPlayerX, 120) << "a re-centre forgets the last step";
  EXPECT_FALSE(View.RecentreLevel);
  EXPECT_FALSE(Steps.ViewScrolled);
}

// Each arrival flag, and loading a game, makes redraws centre rather than scroll. A player moved
// from (60, 40) to (20, 70) centres to Left 9 and Top 61, which is cell (12, 10). Each flag is
// cleared before the next one is tried.
TEST_F(PlayfieldTest, EveryRecentreFlagCentresAgain) {
  for (auto flag : {&Arrival.RecentreTeleport, &Arrival.RecentreFall, &Arrival.WentDown, &Screens.LoadingGame}) {
    OpenLevel();
    PlaceAndCentre(60, 40);
    Player.PlayerX = 20;
    Player.PlayerY = 70;
    *flag = true;
    MakePlayfield();
    MakePlayfield();  // every call while the flag is set centres again
    *flag = false;
    EXPECT_EQ(View.ViewLeft, 9);
    EXPECT_EQ(View.ViewTop, 61);
    EXPECT_EQ(View.PFPlayerX, 12);
    EXPECT_EQ(View.PFPlayerY, 10);
  }
}

// Eight steps take the player from cell 12 to cell 20 without scrolling. The ninth reaches 21,
// Left moves by 10 to 59, and the cell falls back to 11. A further redraw leaves the window where
// it is.
TEST_F(PlayfieldTest, AStepIntoColumn21ScrollsOnceAndHidesTheStandingSprite) {
  OpenLevel();
  PlaceAndCentre(60, 40);  // window 49..73, player in column 12
  for (int i = 0; i < 8; ++i) {
    Step("right", 1, 0);
    MakePlayfield();
    EXPECT_FALSE(Steps.ViewScrolled) << "step " << i;
  }
  Step("right", 1, 0);  // into column 21
  MakePlayfield();
  EXPECT_TRUE(Steps.ViewScrolled);
  EXPECT_EQ(View.ViewLeft, 59);
  EXPECT_EQ(View.PFPlayerX, 11);
  MakePlayfield();  // the walk animation's redraws find the player away from the edge
  EXPECT_EQ(View.ViewLeft, 59);
  EXPECT_EQ(View.PFPlayerX, 11);
  // The standing sprite waits for the step: scrolled, neither running nor stopped.
  Steps.RunStopped = false;
  // After a scroll with RunStopped false, the player's cell shows only ground. With RunStopped
  // true, the walk frame is drawn over it.
  MakePlayfield();
  EXPECT_TRUE(CellShows(11, 10, NamedTiles.Floor));
  Steps.RunStopped = true;
  MakePlayfield();
  EXPECT_TRUE(CellShows(11, 10, NamedTiles.Floor, Player.WalkFrame));
}

TEST_F(PlayfieldTest, NoScrollAtTheMapEdgeOrForADeadPlayer) {
  OpenLevel();
  PlaceAndCentre(8, 40);  // window from column 1, player in column 8
  // Three left steps from square 8 reach square 5, which is also cell 5 because Left is 1.
  for (int i = 0; i < 3; ++i) Step("left", -1, 0);
  EXPECT_EQ(Player.PlayerX, 5);
  MakePlayfield();
  EXPECT_EQ(View.ViewLeft, 1);
  EXPECT_FALSE(Steps.ViewScrolled);

  PlaceAndCentre(60, 40);
  // The dead flag alone stops the scroll that nine right steps to cell 21 would otherwise cause.
  World.PlayerDeadFlag = true;
  for (int i = 0; i < 9; ++i) Step("right", 1, 0);
  MakePlayfield();
  EXPECT_EQ(View.ViewLeft, 49);
  EXPECT_FALSE(Steps.ViewScrolled);
}

// In window 49..73 by 31..50, the orc at (62, 41) gets cell (14, 11) and the dagger at (50, 31)
// gets cell (2, 1). The kobold at column 100 keeps 0, meaning no cell. MonsterList[1] is taken to
// be the orc, the first monster added.
TEST_F(PlayfieldTest, ViewCellsFollowWhatIsInTheWindow) {
  OpenLevel();
  AddFixtureMonster("Orc", 62, 41);
  const int dagger = AddFixtureObject("Dagger (Bodkin)", 50, 31);
  const int far = AddFixtureMonster("Kobold", 100, 41);
  PlaceAndCentre(60, 40);
  EXPECT_EQ(Level.MonsterList[1].PlayfieldX, 14);
  EXPECT_EQ(Level.MonsterList[1].PlayfieldY, 11);
  EXPECT_EQ(Level.LevelObjectList[static_cast<size_t>(dagger)].PlayfieldX, 2);
  EXPECT_EQ(Level.LevelObjectList[static_cast<size_t>(dagger)].PlayfieldY, 1);
  EXPECT_EQ(Level.MonsterList[static_cast<size_t>(far)].PlayfieldX, 0);
  EXPECT_EQ(Level.MonsterList[0].PlayfieldX, 0) << "the list head stands nowhere";
  EXPECT_EQ(View.ViewTiles[1][1], NamedTiles.Floor);

  // Taken from the level, walked out of the window: no view cell any more.
  Level.LevelObjectList[static_cast<size_t>(dagger)].LevelX = 0;
  Level.LevelObjectList[static_cast<size_t>(dagger)].LevelY = 0;
  Level.MonsterList[1].LevelX = 80;
  // Cells are recomputed on each redraw. Both moved entries drop to 0, and their old cells show
  // bare floor.
  MakePlayfield();
  EXPECT_EQ(Level.LevelObjectList[static_cast<size_t>(dagger)].PlayfieldX, 0);
  EXPECT_EQ(Level.MonsterList[1].PlayfieldX, 0);
  EXPECT_EQ(Level.MonsterList[1].PlayfieldY, 0);
  EXPECT_TRUE(CellShows(2, 1, NamedTiles.Floor));
  EXPECT_TRUE(CellShows(14, 11, NamedTiles.Floor));
}

// Squares (49, 31) and (73, 50) are the window's first and last cells, so both ends of the row
// mapping are checked. Row 20 starts at (20 - 1) * 32 = 608. Clearing Seen turns a cell black on
// the next redraw.
TEST_F(PlayfieldTest, ViewRowsLandOnTheirBackBufferRowsAndViewTilesMatchTheMap) {
  OpenLevel();
  Level.LevelMap(49, 31) = FixtureCell(NamedTiles.Wall, "Wall", false);   // view cell (1, 1)
  Level.LevelMap(73, 50) = FixtureCell(NamedTiles.Water, "Wall", false);  // view cell (25, 20)
  // The two replaced cells need marking again.
  MarkSeenRect(1, 1, 128, 80);
  Player.BlindTurns = 1;  // no light: the test decides what is seen
  PlaceAndCentre(60, 40);
  EXPECT_EQ(View.ViewTiles[1][1], NamedTiles.Wall);
  EXPECT_EQ(View.ViewTiles[25][20], NamedTiles.Water);
  EXPECT_TRUE(CellShows(1, 1, NamedTiles.Wall));
  EXPECT_TRUE(CellShows(25, 20, NamedTiles.Water));  // back-buffer rows 608..639
  EXPECT_TRUE(CellShows(12, 10, NamedTiles.Floor, Player.WalkFrame));
  Level.LevelMap(49, 31).Seen = 0;
  MakePlayfield();
  EXPECT_TRUE(CellShows(1, 1, NamedTiles.Black));
}

// What is drawn on one square: the scene is an open room seen whole (no
// light, so only the case decides what is seen), the player at (20, 20),
// the square under test at (24, 20) in plain sight or (24, 24) behind a
// wall at (22, 22).
struct SquareCase {
  const char* what;
  bool behindWall = false;
  bool unseen = false;
  const char* monster = nullptr;
  bool invisible = false;
  const char* def = nullptr;
  bool object = false;
  bool player = false;
  // The world around it.
  int16_t depth = 3;
  bool detected = false, seeInvisible = false, dead = false, animating = false, teleport = false;
  int16_t senseRadius = 0;
  // What shows: "black", "floor", "floor+monster", "floor+object", "floor+player", "floor+tombstone".
  const char* shows = "";
};

// SetUp is rerun for each case. The first redraw centres; the second uses the case's animating and
// teleport flags, so they affect only the checked drawing. The table pins these rules: a hidden
// monster vanishes, and so does any object under it, while an object alone still shows. The
// village shows monsters out of sight but not invisible ones. At (24, 24), a sense radius of 4
// reaches the square and a radius of 3 does not.
TEST_F(PlayfieldTest, WhatASquareShows) {
  const SquareCase cases[] = {
      {.what = "unseen square with a monster", .unseen = true, .monster = "Orc", .shows = "black"},
      {.what = "unseen square with the player", .unseen = true, .player = true, .shows = "black"},
      {.what = "monster in sight", .monster = "Orc", .shows = "floor+monster"},
      {.what = "monster out of sight", .behindWall = true, .monster = "Orc", .shows = "floor"},
      {.what = "object alone", .object = true, .shows = "floor+object"},
      {.what = "object out of sight still shows", .behindWall = true, .object = true, .shows = "floor+object"},
      {.what = "monster in sight over an object", .monster = "Orc", .object = true, .shows = "floor+monster"},
      {.what = "hidden monster hides the object", .behindWall = true, .monster = "Orc", .object = true, .shows = "floor"},
      {.what = "invisible monster in plain sight", .monster = "Orc", .invisible = true, .shows = "floor"},
      {.what = "invisible monster, detected", .monster = "Orc", .invisible = true, .detected = true, .shows = "floor+monster"},
      {.what = "invisible monster, seeing invisible", .monster = "Orc", .invisible = true, .seeInvisible = true,
       .shows = "floor+monster"},
      {.what = "invisible monster out of sight, seeing invisible", .behindWall = true, .monster = "Orc",
       .invisible = true, .seeInvisible = true, .shows = "floor"},
      {.what = "monster out of sight, detected", .behindWall = true, .monster = "Orc", .detected = true,
       .shows = "floor+monster"},
      {.what = "village: out of sight", .behindWall = true, .monster = "Orc", .depth = 0, .shows = "floor+monster"},
      {.what = "village: invisible", .monster = "Orc", .invisible = true, .depth = 0, .shows = "floor"},
      {.what = "sensed within the radius", .behindWall = true, .monster = "Orc", .def = "hsu,csi", .senseRadius = 4,
       .shows = "floor+monster"},
      {.what = "sensed just beyond the radius", .behindWall = true, .monster = "Orc", .def = "CSI", .senseRadius = 3,
       .shows = "floor"},
      {.what = "not sensed without the mark", .behindWall = true, .monster = "Orc", .def = "HSE", .senseRadius = 9,
       .shows = "floor"},
      {.what = "sensed invisible stays hidden", .behindWall = true, .monster = "Orc", .invisible = true, .def = "CSI",
       .senseRadius = 9, .shows = "floor"},
      {.what = "player on an object", .object = true, .player = true, .shows = "floor+player"},
      {.what = "dead player on an object", .object = true, .player = true, .dead = true, .shows = "floor+tombstone"},
      {.what = "player while the step animates", .object = true, .player = true, .animating = true, .shows = "floor"},
      {.what = "player arriving by teleport", .player = true, .teleport = true, .shows = "floor"},
  };
  for (const SquareCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    FloorEverywhere();
    Level.LevelMap(22, 22) = FixtureCell(NamedTiles.Wall, "Wall", false);
    MarkSeenRect(1, 1, 128, 80);
    Player.BlindTurns = 1;
    const int tx = 24, ty = c.behindWall ? 24 : 20;
    int px = 20, py = 20;
    if (c.player) {
      px = tx;
      py = ty;
    }
    int16_t objectTile = 0;
    if (c.object) objectTile = Level.LevelObjectList[static_cast<size_t>(AddFixtureObject("Dagger (Bodkin)", tx, ty))].TileID;
    if (c.monster) {
      Monster& m = Level.MonsterList[static_cast<size_t>(AddFixtureMonster(c.monster, tx, ty))];
      m.Invisible = c.invisible;
      if (c.def) m.Def = c.def;
    }
    if (c.unseen) Level.LevelMap(tx, ty).Seen = 0;
    World.CurrentDepth = c.depth;
    MagicFx.MonstersDetected = c.detected;
    Player.SeeInvisible = c.seeInvisible;
    Player.SenseRadius = c.senseRadius;
    World.PlayerDeadFlag = c.dead;
    Player.PlayerX = static_cast<int16_t>(px);
    Player.PlayerY = static_cast<int16_t>(py);
    View.RecentreLevel = true;
    MakePlayfield();
    Steps.StepAnimating = c.animating;
    Arrival.RecentreTeleport = c.teleport;
    MakePlayfield();

    // With the player at (20, 20) the window has Left 9 and Top 11, so (24, 20) is cell (16, 10).
    const int col = static_cast<int>(tx - View.ViewLeft + 1), row = static_cast<int>(ty - View.ViewTop + 1);
    const std::string shows = c.shows;
    // Every outcome except black has floor as its ground. The overlay is the keyed picture
    // expected over it.
    int16_t base = NamedTiles.Floor;
    std::optional<int16_t> overlay;
    if (shows == "black") base = NamedTiles.Black;
    if (shows == "floor+monster") overlay = TileIndexLast(c.monster);
    if (shows == "floor+object") overlay = objectTile;
    if (shows == "floor+player") overlay = NamedTiles.WizardDown1;
    if (shows == "floor+tombstone") overlay = NamedTiles.Tombstone;
    EXPECT_TRUE(CellShows(col, row, base, overlay));
  }
}

// The object is added while its square is red carpet, and the square then becomes grey floor. The
// orc is therefore expected over the ground recorded with the object, not the square's current
// tile. Only the first monster on (62, 40) gets a cell, and the kobold at index 2 keeps 0.
TEST_F(PlayfieldTest, MonsterOverObjectDrawsOnTheObjectsGroundAndOnlyTheFirstMonster) {
  OpenLevel();
  MarkSeenRect(1, 1, 128, 80);
  Player.BlindTurns = 1;
  // The object was dropped on a carpet, the monster walked onto it later.
  Level.LevelMap(62, 40).TileID = NamedTiles.RedCarpet;
  AddFixtureObject("Dagger (Bodkin)", 62, 40);
  Level.LevelMap(62, 40).TileID = NamedTiles.GreyFloor;
  const int orc = AddFixtureMonster("Orc", 62, 40);
  AddFixtureMonster("Kobold", 62, 40);
  PlaceAndCentre(60, 40);
  EXPECT_TRUE(CellShows(14, 10, NamedTiles.RedCarpet, Level.MonsterList[static_cast<size_t>(orc)].TileID));
  EXPECT_EQ(Level.MonsterList[2].PlayfieldX, 0) << "only the first monster on a square gets its cell";
}

// The back buffer starts in a colour left over from an earlier frame. Cells 13 to 15 must end all
// zero, so nothing is drawn over the cleared field. The monster with a bad picture falls back to
// its TileUnder. A second redraw adds nothing, so each number appears once, in the order met.
TEST_F(PlayfieldTest, BadTileNumbersDrawNothingAndAreReportedOnce) {
  OpenLevel();
  MarkSeenRect(1, 1, 128, 80);
  Player.BlindTurns = 1;
  Level.LevelMap(61, 40).TileID = 0;
  Level.LevelMap(62, 40).TileID = 491;
  Level.LevelMap(63, 40).TileID = -7;
  const int orc = AddFixtureMonster("Orc", 64, 40);
  Level.MonsterList[static_cast<size_t>(orc)].TileID = 30000;
  Level.MonsterList[static_cast<size_t>(orc)].TileUnder = NamedTiles.Floor;
  ClearPF({}, RGBPixel(1, 2, 3));  // what an earlier frame left
  PlaceAndCentre(60, 40);
  for (int c : {13, 14, 15})
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) ASSERT_EQ(Display.BackBuffer.At((c - 1) * 32 + x, 9 * 32 + y), 0u) << "column " << c;
  EXPECT_TRUE(CellShows(16, 10, NamedTiles.Floor)) << "a monster with no picture leaves its ground";
  MakePlayfield();
  EXPECT_EQ(View.BadTilesReported, (std::vector<int16_t>{0, 491, -7, 30000}));
}

// At the start menu the redraw leaves the back buffer alone and keeps RecentreLevel set for a
// later redraw.
TEST_F(PlayfieldTest, NothingAtTheStartMenu) {
  OpenLevel();
  Screens.AtStartMenu = true;
  const Pixel marker = RGBPixel(9, 9, 9);
  ClearPF({}, marker);
  PlaceAndCentre(60, 40);
  EXPECT_TRUE(View.RecentreLevel);
  EXPECT_EQ(Display.BackBuffer.At(400, 300), marker);
}

// CurMonstPoint names the orc by list index. The bash picture is expected keyed over floor and orc
// in cell (14, 11), starting at pixel (13 * 32, 10 * 32).
TEST_F(PlayfieldTest, BashLandsOnTheHitMonstersCell) {
  OpenLevel();
  const int orc = AddFixtureMonster("Orc", 62, 41);
  PlaceAndCentre(60, 40);
  World.CurMonstPoint = static_cast<int16_t>(orc);
  DrawBashEffect();
  Surface want = Composed(NamedTiles.Floor, TileIndexLast("Orc"));
  const TileEntry& bash = TileTable[GetTileIndex("Bash")];
  Blit(want, {0, 0, 32, 32}, Display.SpriteSheet, {bash.XCoord, bash.YCoord, bash.XCoord + 32, bash.YCoord + 32},
       &Display.ColorKey);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(Display.BackBuffer.At(13 * 32 + x, 10 * 32 + y), want.At(x, y));
}

}  // namespace
}  // namespace vx
