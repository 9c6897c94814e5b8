// The projectile's step on small levels, and the pictures the magic draws
// over the view.
#include "magic/projectile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/level.h"
#include "monsters/cells.h"
#include "level_fixture.h"
#include "magic/spell_services.h"
#include "magic/tile_drawing.h"
#include "render/render_test.h"

namespace vx {
namespace {

// Adds nothing to RenderTest; each test below builds its own level and playfield.
class ProjectileTest : public RenderTest {};

// How a flight ended. None means the range ran out: FlyBolt returns false and BoltPathAnswer reads
// "Yes". Monster and Wall each match one of the two hit flags.
enum class Stop { None, Monster, Wall };

// One flight on a small level. In the rows, '@' is the player and the legend's letters are
// monsters. The rows are laid on the map with their first character at (left, top).
struct StepCase {
  const char* what;
  std::vector<std::string> rows;
  // For example, "#@k......#" at (40, 31) puts the player on 41 and the kobold on 42. That is why
  // that case stops at 42 with 41 as the square before.
  int left, top;
  // Changes to the built level: a monster's square, a death, a second monster.
  std::function<void(const BuiltFixture&)> tweak;
  std::string direction;
  int16_t range;
  Stop stop;
  int boltX, boltY;  // where the projectile ends
  int prevX, prevY;  // the square in front of the stop (unused without one)
  char struck;       // the letter of the monster met, '\0' for none
  // Counted as squares entered. The closed door at 44, seen from a player on 41, takes 3 steps.
  int16_t steps;     // RangeCount at the end
};

// Preloaded into every Prev field so a flight that stops nowhere can be shown to leave them as
// they were.
constexpr int16_t kUntouched = 99;

// Overwrites one map square after the level is built. The tweaks use it to put an open door or a
// wall under the kobold on 44.
void SetCell(int x, int y, int16_t tile, const char* kind, bool passable) {
  Level.LevelMap(x, y) = FixtureCell(tile, kind, passable);
}

// In "the map's last column" the player stands on 121 and the flight reaches 128. The next step
// would leave the map, so it stops as at a wall, with both the bolt and the square before on 128
// and a count of 8. The two edge cases stop the same way.
TEST_F(ProjectileTest, StepBoltStopsAtTheFirstMonsterOrClosedSquareAndRemembersTheSquareBefore) {
  const std::vector<StepCase> cases = {
      {"a monster next to the player", {"#@k......#"}, 40, 31, nullptr, "right", 8, Stop::Monster,
       42, 31, 41, 31, 'k', 1},
      {"a closed door", {"#@..+....#"}, 40, 31, nullptr, "right", 8, Stop::Wall, 44, 31, 43, 31, '\0', 3},
      {"a diagonal into the room's corner", {"####", "#..#", "#.@#", "####"}, 40, 30, nullptr, "upleft", 8,
       Stop::Wall, 40, 30, 41, 31, '\0', 2},
      {"a monster in an open doorway", {"#@..k..#"}, 40, 31,
       [](const BuiltFixture&) { SetCell(44, 31, NamedTiles.OpenDoor, "Door", true); }, "right", 8,
       Stop::Monster, 44, 31, 43, 31, 'k', 3},
      {"a monster standing in a wall is met before the wall", {"#@..k..#"}, 40, 31,
       [](const BuiltFixture&) { SetCell(44, 31, NamedTiles.Wall, "Wall", false); }, "right", 8,
       Stop::Monster, 44, 31, 43, 31, 'k', 3},
      {"an asleep, invisible monster counts", {"#@.k..#"}, 40, 31,
       [](const BuiltFixture& b) {
         Monster& m = Level.MonsterList[static_cast<size_t>(b.monsters.at('k')[0])];
         m.Invisible = true;
         m.SleepCount = 40;
         m.State = "Asleep";
       },
       "right", 8, Stop::Monster, 43, 31, 42, 31, 'k', 2},
      {"the range runs out with nothing met", {"#@........#"}, 40, 31, nullptr, "right", 3, Stop::None, 44, 31, 0, 0,
       '\0', 3},
      {"the dead are passed over", {"#@.d.k.#"}, 40, 31,
       [](const BuiltFixture& b) {
         Monster& d = Level.MonsterList[static_cast<size_t>(b.monsters.at('d')[0])];
         d.State = "Dead";
         d.LevelX = d.LevelY = d.PlayfieldX = d.PlayfieldY = 0;
       },
       "right", 8, Stop::Monster, 45, 31, 44, 31, 'k', 4},
      {"of two monsters on a square the first in the list", {"#@..k.#"}, 40, 31,
       [](const BuiltFixture&) { AddFixtureMonster("Orc", 44, 31); }, "right", 8, Stop::Monster, 44, 31, 43, 31,
       'k', 3},
      {"the map's last column", {"@......."}, 121, 40, nullptr, "right", 10, Stop::Wall, 128, 40, 128, 40, '\0',
       8},
      {"the map's corner, with the dead lying on (0, 0)", {"@.", ".."}, 1, 1,
       [](const BuiltFixture&) {
         const int d = AddFixtureMonster("Orc", 2, 2);
         Monster& m = Level.MonsterList[static_cast<size_t>(d)];
         m.State = "Dead";
         m.LevelX = m.LevelY = 0;
       },
       "upleft", 5, Stop::Wall, 1, 1, 1, 1, '\0', 1},
      {"the map's first row", {"..", "@."}, 1, 1, nullptr, "up", 5, Stop::Wall, 1, 1, 1, 1, '\0', 2},
  };
  // A fresh fixture each pass, so no case's tweak or monster carries into the next.
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.what);
    LevelFixture f;
    f.rows = c.rows;
    f.left = c.left;
    f.top = c.top;
    f.allSeen = true;
    f.legend = {{'k', {true, "Kobold"}}, {'d', {true, "Orc"}}};
    const BuiltFixture b = BuildFixtureLevel(f);
    // The tweak runs before MakePlayfield, so the playfield is made from the changed squares and
    // monster list.
    if (c.tweak) c.tweak(b);
    View.RecentreLevel = true;
    MakePlayfield();
    // ProjectileState is reset each pass. CurMonstPoint is set to 7 so that a flight meeting
    // nothing is seen to clear it to 0 rather than keep the old value.
    Projectile = ProjectileState{};
    Projectile.PrevBoltX = Projectile.PrevBoltY = Projectile.PrevPFSpx = Projectile.PrevPFSpy = kUntouched;
    World.CurMonstPoint = 7;

    const bool stopped = FlyBolt(Player.PlayerX, Player.PlayerY, c.direction, c.range, nullptr);

    const ProjectileState& p = Projectile;
    EXPECT_EQ(stopped, c.stop != Stop::None);
    EXPECT_EQ(p.BoltPathAnswer, c.stop == Stop::None ? "Yes" : "No");
    EXPECT_EQ(p.BoltHitMonster, c.stop == Stop::Monster);
    EXPECT_EQ(p.BoltHitWall, c.stop == Stop::Wall);
    EXPECT_EQ(p.RangeCount, c.steps);
    EXPECT_EQ(p.BoltX, c.boltX);
    EXPECT_EQ(p.BoltY, c.boltY);
    // The view cell moves with the square.
    EXPECT_EQ(p.PFSpx, View.PFPlayerX + c.boltX - Player.PlayerX);
    EXPECT_EQ(p.PFSpy, View.PFPlayerY + c.boltY - Player.PlayerY);
    if (c.stop == Stop::None) {
      EXPECT_EQ(p.PrevBoltX, kUntouched);
      EXPECT_EQ(p.PrevBoltY, kUntouched);
      EXPECT_EQ(p.PrevPFSpx, kUntouched);
      EXPECT_EQ(p.PrevPFSpy, kUntouched);
    } else {
      EXPECT_EQ(p.PrevBoltX, c.prevX);
      EXPECT_EQ(p.PrevBoltY, c.prevY);
      EXPECT_EQ(p.PrevPFSpx, View.PFPlayerX + c.prevX - Player.PlayerX);
      EXPECT_EQ(p.PrevPFSpy, View.PFPlayerY + c.prevY - Player.PlayerY);
    }
    // The struck letter's first monster number; a flight that meets nothing leaves 0.
    EXPECT_EQ(World.CurMonstPoint, c.struck ? b.monsters.at(c.struck)[0] : 0);
  }
}

// With no argument StepBolt takes Cmd.Direction. Given a word, it uses that word instead.
TEST_F(ProjectileTest, TheStepReadsTheCommandsDirectionAndAFreeStepForgetsTheLastMonster) {
  BuildFixtureLevel({"#@..#"}, 40, 31, true);
  AddFixtureMonster("Kobold", 42, 31);
  View.RecentreLevel = true;
  MakePlayfield();
  PlaceProjectile(Player.PlayerX, Player.PlayerY);
  Cmd.Direction = "right";
  StepBolt();
  ASSERT_TRUE(Projectile.BoltHitMonster);
  // The kobold is the only monster on this level, numbered 1.
  ASSERT_EQ(World.CurMonstPoint, 1);

  // Flown again from the far side, away from the monster: a free step.
  PlaceProjectile(43, 31);
  StepBolt("left");
  ASSERT_TRUE(Projectile.BoltHitMonster) << "the monster is met from either side";
  // From 42, stepping right reaches the free square 43. A free step clears the monster recorded by
  // the step before.
  PlaceProjectile(42, 31);
  StepBolt("right");
  EXPECT_EQ(Projectile.BoltPathAnswer, "Yes");
  EXPECT_FALSE(Projectile.BoltHitMonster);
  EXPECT_EQ(World.CurMonstPoint, 0);
}

// One pass with the player dead and one with victory queued. Either flag alone must stop the
// flight before its first step.
TEST_F(ProjectileTest, AFlightGoesNoFurtherOnceThePlayerIsDeadOrTheGameWon) {
  BuildFixtureLevel({"#@....#"}, 40, 31, true);
  AddFixtureMonster("Kobold", 45, 31);
  View.RecentreLevel = true;
  MakePlayfield();
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which == 0 ? "dead" : "won");
    World.PlayerDeadFlag = which == 0;
    Combat.VictoryQueued = which == 1;
    int drawn = 0;
    // Static, so the captureless lambda can reach this pass's counter without capturing it.
    static int* counter = nullptr;
    counter = &drawn;
    EXPECT_FALSE(FlyBolt(Player.PlayerX, Player.PlayerY, "right", 8, [](const std::string&) { ++*counter; }));
    EXPECT_EQ(drawn, 0);
    // The bolt never left the player's square, and the kobold on 45, well within range 8, was
    // never met.
    EXPECT_EQ(Projectile.BoltX, Player.PlayerX);
    EXPECT_EQ(World.CurMonstPoint, 0);
  }
}

// The back buffer's cell (c, r) as it is now, with `tile` keyed over it.
Surface CellWith(int c, int r, int16_t tile) {
  // Cells are counted from 1, so cell (c, r) covers pixels (c−1)·32 to c·32. Cell (15, 8) is x 448
  // to 480 and y 224 to 256. The tile is keyed over a copy of the cell as it is before drawing.
  Surface s(32, 32, 0);
  Blit(s, {0, 0, 32, 32}, Display.BackBuffer, {(c - 1) * 32, (r - 1) * 32, c * 32, (r - 1) * 32 + 32});
  const TileEntry& t = TileTable[tile];
  Blit(s, {0, 0, 32, 32}, Display.SpriteSheet, {t.XCoord, t.YCoord, t.XCoord + 32, t.YCoord + 32},
       &Display.ColorKey);
  return s;
}

::testing::AssertionResult BackBufferCellIs(int c, int r, const Surface& want) {
  // Pixel-by-pixel comparison that names the first pixel to differ, so a failure shows where the
  // picture went wrong.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (Display.BackBuffer.At((c - 1) * 32 + x, (r - 1) * 32 + y) != want.At(x, y))
        return ::testing::AssertionFailure() << "cell (" << c << "," << r << ") differs at (" << x << "," << y << ")";
  return ::testing::AssertionSuccess();
}

// Opposite directions share a picture. Up and down are vertical, left and right horizontal, and
// the two diagonal pairs take the slash and the inverted slash.
TEST_F(ProjectileTest, TheBoltPictureLiesAlongItsDirectionOnTheProjectilesCell) {
  struct Case {
    const char* direction;
    const char* tile;
  } cases[] = {
      {"up", "MissileVert"},           {"down", "MissileVert"},          {"left", "MissileHoriz"},
      {"right", "MissileHoriz"},       {"upright", "MissileSlash"},      {"downleft", "MissileSlash"},
      {"upleft", "MissileInvSlash"},   {"downright", "MissileInvSlash"},
  };
  FloorEverywhere();
  PlaceAndCentre(60, 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    MakePlayfield();
    Projectile.PFSpx = 15;
    Projectile.PFSpy = 8;
    const Surface want = CellWith(15, 8, GetTileIndex(c.tile));
    // Snapshot taken after MakePlayfield, so only DrawBoltSprite's writes can differ.
    const Surface before = Display.BackBuffer;
    DrawBoltSprite(c.direction);
    EXPECT_TRUE(BackBufferCellIs(15, 8, want));
    // Nothing else changed.
    Surface rest = Display.BackBuffer;
    // Copies cell (15, 8) back from the snapshot. Any pixel that still differs must lie outside
    // the drawn cell.
    Blit(rest, {14 * 32, 7 * 32, 15 * 32, 8 * 32}, before, {14 * 32, 7 * 32, 15 * 32, 8 * 32});
    EXPECT_TRUE(rest.px == before.px);
  }
}

// The ball and impact pictures are placed through Projectile.PFSpx and PFSpy. Smoke, stardust and
// the named tile take their cell as arguments.
TEST_F(ProjectileTest, EachPictureRoutineDrawsItsTileOnItsCellAndNothingOutsideTheView) {
  struct Case {
    const char* what;
    std::function<void(int16_t c, int16_t r)> draw;
    const char* tile;
  } cases[] = {
      {"ball", [](int16_t c, int16_t r) { Projectile.PFSpx = c; Projectile.PFSpy = r; DrawBallSprite(); },
       "StinkBall"},
      {"impact", [](int16_t c, int16_t r) { Projectile.PFSpx = c; Projectile.PFSpy = r; DrawImpactSprite("Fire"); },
       "Fire"},
      {"smoke", [](int16_t c, int16_t r) { DrawSmoke(c, r); }, "Smoke"},
      {"stardust", [](int16_t c, int16_t r) { DrawStardust(c, r); }, "Stardust"},
      {"named tile", [](int16_t c, int16_t r) { DrawTileAt("Acid", c, r); }, "Acid"},
  };
  FloorEverywhere();
  PlaceAndCentre(60, 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakePlayfield();
    const int16_t tile = GetTileIndex(c.tile);
    // The tile name must resolve to a nonzero index before its picture is compared.
    ASSERT_NE(tile, 0);
    // Cells (1, 1) and (25, 20) are the view's two far corners, since 26 and 21 are the first
    // column and row past it.
    for (auto [col, row] : {std::pair<int16_t, int16_t>{1, 1}, {25, 20}, {7, 12}}) {
      const Surface want = CellWith(col, row, tile);
      c.draw(col, row);
      EXPECT_TRUE(BackBufferCellIs(col, row, want)) << col << "," << row;
    }
    // A cell beyond the view's last column or row, or before its first,
    // would land on the back buffer's spare strip or outside it.
    const Surface before = Display.BackBuffer;
    // Past the last column or row, at 0, or negative: none of these may change a single pixel.
    for (auto [col, row] : {std::pair<int16_t, int16_t>{26, 5}, {5, 21}, {0, 5}, {5, 0}, {-3, -3}}) c.draw(col, row);
    EXPECT_TRUE(Display.BackBuffer.px == before.px);
  }
  // A word that is no direction draws no missile.
  MakePlayfield();
  const Surface before = Display.BackBuffer;
  Projectile.PFSpx = 5;
  Projectile.PFSpy = 5;
  // Only the eight direction words choose a missile picture.
  DrawBoltSprite("north");
  EXPECT_TRUE(Display.BackBuffer.px == before.px);
}

}  // namespace
}  // namespace vx
