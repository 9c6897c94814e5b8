/*
 * Tests the timer-driven step animation and the choice of walking picture. StartStep sets up what
 * the step code leaves before its first tick: the sprite at the player's view cell, the player
 * moved unless the step is deferred, Timer4 running and Timer1 off. Tick advances the scripted
 * clock by one Timer4 interval and pumps events. The checks follow the sprite offset, the frame,
 * the turn count and the handover back to Timer1 over the four ticks. NextWalkFrame is also
 * checked on its own from a table of cases.
 */
#include "render/walk.h"

#include "platform/keyboard.h"
#include "render_test.h"
#include "core/timers.h"
#include "startup/main_window.h"

namespace vx {
namespace {

class WalkTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    FloorEverywhere();
    // View cell (12, 10) puts the sprite at ((12-1)*32, (10-1)*32) = (352, 288), the base that the
    // per-tick checks add to.
    PlaceAndCentre(60, 40);  // player in view cell (12, 10)
    World.Turn = 7;
    // With no key pending, the last tick turns Timer4 off; the held-key test sets this flag to
    // false.
    Input.NoKeyPending = true;
  }

  // What the step code leaves before the first tick.
  void StartStep(const std::string& dir, bool deferred) {
    int dx = 0, dy = 0;
    DirectionDelta(dir, dx, dy);
    Cmd.Direction = dir;
    // View cells count from 1, so cell 12 starts at pixel 11*32 = 352.
    Walk.SpriteX = static_cast<int16_t>((View.PFPlayerX - 1) * 32);
    Walk.SpriteY = static_cast<int16_t>((View.PFPlayerY - 1) * 32);
    // A deferred step leaves the player in place; the fourth tick moves them.
    if (!deferred) MovePlayerBy(dx, dy);
    Steps.DeferredStep = deferred;
    Steps.StepAnimating = true;
    Steps.StepTick = 0;
    MainTimers().Timer4.SetInterval(kTimer4Step);
    MainTimers().Timer4.SetEnabled(true);
    // Timer1 stays off during a step, so keys are not served until the step ends.
    MainTimers().Timer1.SetEnabled(false);
  }

  // One Timer4 interval of the scripted clock, handled by the event pump.
  void Tick() {
    sys->now += kTimer4Step;
    DoEvents();
  }

  // The walking sprite's opaque pixels are on the back buffer at the sprite position.
  static ::testing::AssertionResult SpriteAt(int16_t tile, int x0, int y0) {
    const TileEntry& t = TileTable[tile];
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const Pixel p = Display.SpriteSheet.At(t.XCoord + x, t.YCoord + y);
        if (p == Display.ColorKey) continue;
        if (Display.BackBuffer.At(x0 + x, y0 + y) != p)
          return ::testing::AssertionFailure() << TileTable[tile].Name << " not at (" << x0 << "," << y0 << ")";
      }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(WalkTest, FourTicksSlideTheSpriteOneCellThenTheMonstersActOnce) {
  Player.WalkFrame = NamedTiles.WizardRight1;
  Walk.LastDirection = "right";
  StartStep("right", false);
  const int16_t frames[] = {NamedTiles.WizardRight2, NamedTiles.WizardRight3, NamedTiles.WizardRight4,
                            NamedTiles.WizardRight5};
  for (int tick = 1; tick <= 4; ++tick) {
    Tick();
    // Each tick slides the sprite 8 pixels: 360, 368, 376, 384, so four ticks make one 32-pixel
    // cell.
    EXPECT_EQ(Walk.SpriteX, 352 + 8 * tick) << "tick " << tick;
    EXPECT_EQ(Walk.SpriteY, 288) << "tick " << tick;
    EXPECT_EQ(Player.WalkFrame, frames[tick - 1]) << "tick " << tick;
    if (tick < 4) {
      EXPECT_TRUE(SpriteAt(Player.WalkFrame, Walk.SpriteX, Walk.SpriteY)) << "tick " << tick;
      EXPECT_EQ(World.Turn, 7) << "tick " << tick;
      EXPECT_FALSE(MainTimers().Timer1.Enabled()) << "tick " << tick;
      EXPECT_EQ(Steps.StepTick, tick);
    }
  }
  // The monsters' turn comes only with the fourth tick; the three ticks before it keep the turn at
  // 7.
  EXPECT_EQ(World.Turn, 8) << "one monsters' turn at the fourth tick";
  EXPECT_FALSE(Steps.StepAnimating);
  EXPECT_EQ(Steps.StepTick, 0);
  EXPECT_TRUE(MainTimers().Timer1.Enabled());
  EXPECT_FALSE(MainTimers().Timer4.Enabled());
  EXPECT_TRUE(CellShows(13, 10, NamedTiles.Floor, NamedTiles.WizardRight5)) << "standing in the new cell";
  // Timer4 is off once the step ends, so a further tick changes nothing.
  Tick();
  EXPECT_EQ(World.Turn, 8);

  // The second step in the same direction goes on through the frames.
  StartStep("right", false);
  for (int tick = 1; tick <= 4; ++tick) Tick();
  EXPECT_EQ(Player.WalkFrame, NamedTiles.WizardRight1);
  EXPECT_EQ(World.Turn, 9);
}

TEST_F(WalkTest, WalkingFramesByDirectionAndTurn) {
  struct Case {
    const char* what;
    const char* last;
    const char* dir;
    int16_t NamedTileSet::*from;
    int32_t turn;
    int16_t NamedTileSet::*want;
  };
  // A new direction word restarts at frame 2. Upleft counts as new after left but still draws the
  // left pictures, and turn 1 also restarts. A frame from another direction's set is left as it
  // is.
  const Case cases[] = {
      {"same direction advances", "down", "down", &NamedTileSet::WizardDown3, 5, &NamedTileSet::WizardDown4},
      {"frame 8 wraps to 1", "up", "up", &NamedTileSet::WizardUp8, 5, &NamedTileSet::WizardUp1},
      {"a new word restarts", "right", "down", &NamedTileSet::WizardRight6, 5, &NamedTileSet::WizardDown2},
      {"left to upleft restarts too", "left", "upleft", &NamedTileSet::WizardLeft5, 5, &NamedTileSet::WizardLeft2},
      {"diagonals use the side pictures", "downright", "downright", &NamedTileSet::WizardRight2, 5,
       &NamedTileSet::WizardRight3},
      {"turn 1 always restarts", "left", "left", &NamedTileSet::WizardLeft5, 1, &NamedTileSet::WizardLeft2},
      {"a picture of another family stays", "up", "up", &NamedTileSet::WizardDown4, 5, &NamedTileSet::WizardDown4},
  };
  for (const Case& c : cases) {
    Walk.LastDirection = c.last;
    Cmd.Direction = c.dir;
    // The pointer to member picks the named tile, so each case can name a tile before the table is
    // read.
    Player.WalkFrame = NamedTiles.*(c.from);
    World.Turn = c.turn;
    NextWalkFrame();
    EXPECT_EQ(Player.WalkFrame, NamedTiles.*(c.want)) << c.what;
  }
}

TEST_F(WalkTest, WhileTurnIsOneEveryTickShowsFrameTwo) {
  // With turn 1 every tick restarts the sequence, so frame 2 shows throughout; the step then makes
  // the turn 2.
  World.Turn = 1;
  Walk.LastDirection = "down";
  Player.WalkFrame = NamedTiles.WizardDown6;
  StartStep("down", false);
  for (int tick = 1; tick <= 4; ++tick) {
    Tick();
    EXPECT_EQ(Player.WalkFrame, NamedTiles.WizardDown2) << "tick " << tick;
  }
  EXPECT_EQ(World.Turn, 2);
}

TEST_F(WalkTest, ADeferredDiagonalStepMovesThePlayerAtTheEnd) {
  StartStep("upleft", true);
  for (int tick = 1; tick <= 3; ++tick) {
    Tick();
    // Upleft slides both axes by -8 per tick: 344, 336, 328 across and 280, 272, 264 down.
    EXPECT_EQ(Walk.SpriteX, 352 - 8 * tick);
    EXPECT_EQ(Walk.SpriteY, 288 - 8 * tick);
    EXPECT_EQ(Player.PlayerX, 60);
    EXPECT_EQ(Player.PlayerY, 40);
  }
  Tick();
  EXPECT_EQ(Walk.SpriteX, 320);
  EXPECT_EQ(Walk.SpriteY, 256);
  // At the fourth tick the player goes from (60, 40) to (59, 39), and the view cell follows from
  // (12, 10) to (11, 9).
  EXPECT_EQ(Player.PlayerX, 59);
  EXPECT_EQ(Player.PlayerY, 39);
  EXPECT_EQ(Player.PrevPlayerX, 60);
  EXPECT_EQ(Player.PrevPlayerY, 40);
  EXPECT_EQ(View.PFPlayerX, 11);
  EXPECT_EQ(View.PFPlayerY, 9);
  EXPECT_FALSE(Steps.DeferredStep);
  EXPECT_EQ(World.Turn, 8);
}

TEST_F(WalkTest, WithAKeyHeldTimer4StaysOnButDrawsNothingUntilTheNextStep) {
  StartStep("left", false);
  // A pending key keeps Timer4 running after the step, while Timer1 is enabled again.
  Input.NoKeyPending = false;
  for (int tick = 1; tick <= 4; ++tick) Tick();
  EXPECT_TRUE(MainTimers().Timer4.Enabled());
  EXPECT_TRUE(MainTimers().Timer1.Enabled());
  const int16_t x = Walk.SpriteX;
  const int16_t frame = Player.WalkFrame;
  // Emptying the dispatcher stops the held key from starting a new step, so the two extra ticks
  // show that a running Timer4 alone draws and counts nothing.
  KeyDispatcher = [] {};  // the held key is not served in this test
  Tick();
  Tick();
  EXPECT_EQ(Walk.SpriteX, x);
  EXPECT_EQ(Player.WalkFrame, frame);
  EXPECT_EQ(World.Turn, 8);
}

TEST_F(WalkTest, AnUnknownDirectionWordStillEndsTheStep) {
  StartStep("down", true);
  // The direction word is changed after the deferred start; one tick ends the whole step, leaves
  // the player where they were, and still advances the turn.
  Cmd.Direction = "sideways";
  Tick();
  EXPECT_FALSE(Steps.StepAnimating);
  EXPECT_FALSE(Steps.DeferredStep);
  EXPECT_EQ(Steps.StepTick, 0);
  EXPECT_TRUE(MainTimers().Timer1.Enabled()) << "keys are served again";
  EXPECT_FALSE(MainTimers().Timer4.Enabled());
  EXPECT_EQ(World.Turn, 8) << "the step still gives the monsters their turn";
  EXPECT_EQ(Player.PlayerX, 60);
  EXPECT_EQ(Player.PlayerY, 40);
}

}  // namespace
}  // namespace vx
