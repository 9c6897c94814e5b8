/*
 * Tests the story screens against a scripted clock (sys->now) and a recorded list of drawn texts.
 * It covers the briefing's trigger area and its one showing per run, the briefing's timed lines,
 * quitting during it, the game-over darkening and caption, and the victory sequence. StoryTest
 * fills the display with known surfaces, so pixel checks can tell changed pixels from untouched
 * ones. StoryKeysTest runs the same screens with the real keyboard and Timer1, and records which
 * key reaches the dispatcher afterwards.
 */
#include "render/story.h"

#include <algorithm>

#include "core/state.h"
#include "game_test.h"
#include "kit/keyboard_fixture.h"
#include "kit/shipped_gamedata.h"
#include "platform/display.h"
#include "platform/events.h"
#include "player/player.h"
#include "render/status_panel.h"

namespace vx {
namespace {

class StoryTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseShippedGameData();
    Display.Created = true;
    Display.PrimarySurface = Surface(1024, 768, 0);
    // The back buffer starts grey so that GameOver's darkening shows as pixels turned to 0, while
    // pixels it skips keep this grey.
    Display.BackBuffer = Surface(1024, 768, RGBPixel(90, 90, 90));
    Display.SpriteSheet = Surface(512, 512, RGBPixel(1, 2, 3));
    Display.ScreenClipper = {PlayFieldRect, MessageAreaRect};
    // The briefing greets the player by this caption, so the check for " At last you are here,
    // Mirabel." depends on it.
    ZandrekWin()["PlayerName"].Caption = "Mirabel";
  }
  bool Drew(const std::string& text) const {
    // Matches only the exact string of any recorded draw call; position, font and colour are
    // checked separately where needed.
    return std::any_of(sys->texts.begin(), sys->texts.end(), [&](const auto& t) { return t.text == text; });
  }
};

TEST_F(StoryTest, TheBriefingIsDueOnceInTheVillageArea) {
  // The cases bound the area at depth 0 to x 84..90 and y 23..26: each neighbour one step outside
  // is refused, and a nonzero depth, an earlier showing or a dead player also refuse it.
  struct Case {
    const char* what;
    int depth, x, y;
    bool shown, dead, due;
  } cases[] = {
      {"inside", 0, 84, 23, false, false, true},     {"far corner", 0, 90, 26, false, false, true},
      {"left of it", 0, 83, 24, false, false, false}, {"right of it", 0, 91, 24, false, false, false},
      {"above it", 0, 85, 22, false, false, false},   {"below it", 0, 85, 27, false, false, false},
      {"underground", 1, 85, 24, false, false, false}, {"already given", 0, 85, 24, true, false, false},
      {"dead", 0, 85, 24, false, true, false},
  };
  for (const Case& c : cases) {
    // Every field is set on each pass, so no case inherits state from the one before.
    World.CurrentDepth = static_cast<int16_t>(c.depth);
    Player.PlayerX = static_cast<int16_t>(c.x);
    Player.PlayerY = static_cast<int16_t>(c.y);
    RunCells.BriefingShown = c.shown;
    World.PlayerDeadFlag = c.dead;
    EXPECT_EQ(BriefingDue(), c.due) << c.what;
  }
}

TEST_F(StoryTest, TheBriefingTellsItsLinesWithTheirPausesOnce) {
  // The clock counts milliseconds, so 40 seconds of lines and pauses come out as 40000.
  const uint64_t t0 = sys->now;
  MissionBriefing();
  // 3+3+5+3+5+5+3+3 seconds of lines, then ten more.
  EXPECT_EQ(sys->now - t0, 40000u);
  EXPECT_TRUE(RunCells.BriefingShown);
  EXPECT_FALSE(Screens.BriefingRunning);
  EXPECT_TRUE(Drew(" At last you are here, Mirabel."));
  EXPECT_TRUE(Drew("Now, go !"));
  // Picks the first line of the story to check its placement at (60, 190), its Arial font and its
  // green colour.
  const auto& first = *std::find_if(sys->texts.begin(), sys->texts.end(),
                                    [](const auto& t) { return t.text == "We are being threatened by a sinister force!"; });
  EXPECT_EQ(first.x, 60);
  EXPECT_EQ(first.y, 190);
  EXPECT_EQ(first.font.name, "Arial");
  EXPECT_EQ(first.fg, (Color{15, 195, 15}));
  // Given once a run.
  sys->texts.clear();
  // BriefingShown was set by the first call, so this call must draw nothing at all.
  MissionBriefing();
  EXPECT_TRUE(sys->texts.empty());
}

TEST_F(StoryTest, ClosingTheWindowDuringTheBriefingEndsTheProgram) {
  // Throwing from OnQuit unwinds out of MissionBriefing. The quit is queued 4 s in, inside the
  // second line's 3 s pause that ends at 6 s, so the bound shows the quit is served during the
  // pause and not after it.
  Handlers().OnQuit = [] { throw ProgramExit(0); };
  Event q;
  q.type = EventType::Quit;
  sys->Push(q, sys->now + 4000);
  const uint64_t t0 = sys->now;
  EXPECT_THROW(MissionBriefing(), ProgramExit);
  EXPECT_LT(sys->now - t0, 6000u);
}

// Pixels (1,1) and (800,639) turn black while rows 0 and 638 and column 0 stay grey: odd rows are
// darkened from column 1 onward.
TEST_F(StoryTest, GameOverDarkensEveryOtherRowAndNamesTheKiller) {
  World.KillerName = "Cave Bear";
  World.CurrentDepth = 7;
  GameOver();
  const Pixel grey = RGBPixel(90, 90, 90);
  EXPECT_EQ(Display.BackBuffer.At(0, 1), grey) << "column 0 is left alone";
  EXPECT_EQ(Display.BackBuffer.At(1, 1), 0u);
  EXPECT_EQ(Display.BackBuffer.At(800, 639), 0u);
  EXPECT_EQ(Display.BackBuffer.At(400, 0), grey) << "row 0 stays";
  EXPECT_EQ(Display.BackBuffer.At(400, 638), grey);
  EXPECT_TRUE(Drew("GAME OVER"));
  EXPECT_TRUE(Drew("by a Cave Bear"));
  EXPECT_TRUE(Drew(" on Level 7"));
}

TEST_F(StoryTest, VictoryTellsItsLinesThenEndsTheProgramThroughTheShutdown) {
  int quits = 0;
  // Counting instead of throwing lets the screen run to its end, so the test can check the total
  // time and that exactly one quit was asked for.
  Handlers().OnQuit = [&] { ++quits; };
  const uint64_t t0 = sys->now;
  VictoryScreen();
  // 5+5+5+5+5+3 seconds of lines, then twenty-five.
  EXPECT_EQ(sys->now - t0, 53000u);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(Drew("Find out in...    Vexholm II"));
}

// The story screens and the pauses inside actions with the real keyboard and
// Timer1: a key pressed meanwhile is not processed; only a key still held
// when the screen or pause ends acts, at the next tick.
class StoryKeysTest : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    UseShippedGameData();
    Display.Created = true;
    Display.PrimarySurface = Surface(1024, 768, 0);
    Display.BackBuffer = Surface(1024, 768, 0);
    Display.SpriteSheet = Surface(512, 512, 0);
    ZandrekWin()["PlayerName"].Caption = "Mirabel";
  }
};

TEST_F(StoryKeysTest, OnlyAKeyStillHeldWhenAScreenOrPauseEndsActs) {
  constexpr int D = 32, I = 23, Esc = 1, Up = 200;
  struct Case {
    const char* what;
    void (*screen)();
    int key;
    uint64_t downAt, upAt;  // after the start; upAt 0: still held at the end
  };
  const Case cases[] = {
      {"briefing, D tapped", MissionBriefing, D, 1500, 1600},
      {"briefing, I tapped in the last wait", MissionBriefing, I, 35000, 35080},
      {"briefing, Esc held to the end", MissionBriefing, Esc, 39000, 0},
      {"victory, an arrow tapped", VictoryScreen, Up, 12000, 12050},
      {"victory, D held to the end", VictoryScreen, D, 50000, 0},
      {"a trap's pause, D tapped", [] { Wait(1000); }, D, 200, 300},
      {"a trap's pause, D held to the end", [] { Wait(1000); }, D, 200, 0},
      {"the wait after a death, Esc tapped", [] { PauseFor(4000); }, Esc, 1000, 1100},
      {"the wait after a death, Esc held", [] { PauseFor(4000); }, Esc, 1000, 0},
  };
  Handlers().OnQuit = [] {};  // the victory's end is not followed here
  // The dispatcher lambda captures nothing, so it reaches the test's local vector through this
  // static pointer, which is cleared when the test ends.
  static std::vector<std::string>* record = nullptr;
  std::vector<std::string> handed;
  record = &handed;
  KeyDispatcher = [] { record->push_back(Input.DIKey); };
  AcquireKeyboard();
  StartTimer1();
  for (const Case& c : cases) {
    handed.clear();
    // The briefing plays only once a run, so the flag is cleared for each briefing case.
    RunCells.BriefingShown = false;
    const uint64_t t0 = sys->now;
    // Presses and releases are scheduled relative to t0 before the screen starts, so they land
    // inside its waits.
    sys->Key(c.key, true, t0 + c.downAt);
    if (c.upAt) sys->Key(c.key, false, t0 + c.upAt);
    {
      // Inside the action that led to it, as in play.
      ActionScope action;
      c.screen();
    }
    // Three Timer1 periods after the screen ends give a still-held key its tick to act.
    RunUntil(sys->now + 3 * kTimer1Play);
    if (c.upAt) {
      EXPECT_TRUE(handed.empty()) << c.what << ": " << handed.front() << " acted afterwards";
    } else {
      ASSERT_FALSE(handed.empty()) << c.what << ": the held key did not act";
      EXPECT_EQ(handed.front(), KeyName(c.key)) << c.what;
      // Releasing the key and pumping events leaves no key down for the next case.
      sys->Key(c.key, false);
      DoEvents();
    }
  }
  record = nullptr;
}

}  // namespace
}  // namespace vx
