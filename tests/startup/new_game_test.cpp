// The whole program on the scripted platform: from the start menu through New
// Game, a name, Roll and Start into the village.
#include "core/state.h"
#include "core/timers.h"
#include "core/windows.h"
#include "dungeon/level.h"
#include "game_test.h"
#include "kit/click.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "player/pack.h"
#include "player/player.h"
#include "render/messages.h"
#include "render/status_panel.h"
#include "startup/startup.h"

namespace vx {
namespace {

class NewGameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    sys->programFolder = VEXHOLM_SOURCE_DIR "/media";
    InstallHandlers();
    Display.Created = false;
    Form_Load();
    ASSERT_TRUE(sys->messageBoxes.empty()) << sys->messageBoxes[0];
  }
  void Click(const char* window, const char* control) {
    Window& w = *FindWindow(window);
    ClickControl(*sys, w, w[control]);
    DoEvents();
  }
  void StartGame(const std::string& name) {
    Click(kStartMenuWindow, "NewGame");
    ASSERT_TRUE(Screens.CreatingPlayer);
    sys->Type(name);
    DoEvents();
    Click(kNewPlayerWindow, "RollButton");
    Click(kNewPlayerWindow, "StartGame");
  }
};

TEST_F(NewGameTest, FromTheStartMenuIntoTheVillage) {
  StartGame("Zo\u00EB \u00DCnderhill");

  EXPECT_TRUE(Screens.GameRunning);
  EXPECT_FALSE(Screens.CreatingPlayer);
  EXPECT_FALSE(FindWindow(kNewPlayerWindow)->Visible);
  EXPECT_TRUE(ZandrekWin().Visible);
  EXPECT_FALSE(sys->pointerShown);
  EXPECT_TRUE(Input.Acquired);
  EXPECT_EQ(World.CurrentDepth, 0);
  // On the village's arrival square, the dagger worn and the book in the pack.
  EXPECT_EQ(Player.PlayerX, 14);
  EXPECT_EQ(Player.PlayerY, 30);
  EXPECT_EQ(EquipWeapon.Name, "Dagger (Bodkin)");
  ASSERT_EQ(CurInv.Count(), 1);
  EXPECT_EQ(CurInv.Row(1)->Text, "Beginner's Magik");
  EXPECT_EQ(MessageLines[1].Text, ">Another day in another world...");
  EXPECT_EQ(MessageLines[2].Text, ">Press F1 for Help");
  EXPECT_EQ(MessageLines[1].Colour, "Brown");

  Window& panel = ZandrekWin();
  struct Label { const char* name; const char* caption; } labels[] = {
      {"PlayerName", "Zo\u00EB \u00DCnderhill"}, {"PlayerLevel", "1"}, {"PlayerTitle", "Novice"}, {"Gold", "20"},
      {"CurHP", "12"},           {"MaxHP", "/12"},     {"CurMana", "3"},          {"MaxMana", "/3"},
      {"AC", "9"},               {"Exp", "0"}};
  for (const Label& l : labels) EXPECT_EQ(panel[l.name].Caption, l.caption) << l.name;
  EXPECT_FALSE(panel.Picture.Empty()) << "the dashboard is the main window's picture";
  // The health bar is painted full.
  EXPECT_EQ(panel["HPBar"].Picture.At(140, 0), RGBPixel(255, 51, 51));
  // The screen shows the play field with the player's sprite in the middle.
  DoEvents();
  EXPECT_NE(sys->lastPresented.At(173 + 12 * 32 + 16, 119 + 9 * 32 + 16), 0u);
}

TEST_F(NewGameTest, TheMessageWindowIsBeigeFromTheFirstFrameOfPlay) {
  // The frames presented while the game comes up, from the first that shows
  // the main window with nothing over it.
  std::vector<Surface> frames;
  PresentHook = [this, &frames] {
    PresentScreen();
    if (Screens.GameRunning && ZandrekWin().Visible && !AnyTopMostShown()) frames.push_back(sys->lastPresented);
  };
  StartGame("Mirabel");
  DoEvents();
  PresentHook = PresentScreen;
  ASSERT_FALSE(frames.empty());
  ASSERT_EQ(MessageLines[2].Text, ">Press F1 for Help");
  // The scripted text paints only its background, so the whole window reads beige.
  for (size_t f = 0; f < frames.size(); ++f) {
    int other = 0;
    for (int y = MessageAreaRect.Top; y < MessageAreaRect.Bottom; ++y)
      for (int x = MessageAreaRect.Left; x < MessageAreaRect.Right; ++x) other += frames[f].At(x, y) != Beige.ToPixel();
    EXPECT_EQ(other, 0) << "frame " << f + 1 << " of " << frames.size();
  }
}

// Standing still the game sleeps until input comes: at the start menu and in
// play, also after a walk with a held key. Only what moves on the screen
// wakes it, as the name's blinking cursor does.
TEST_F(NewGameTest, OnlyWhatMovesOnTheScreenWakesTheGame) {
  auto asleep = [this] {
    PumpOnce();
    PumpOnce();
    return sys->lastWaitDeadline == kNoDeadline;
  };
  EXPECT_TRUE(asleep()) << "the start menu";
  Click(kStartMenuWindow, "NewGame");
  EXPECT_FALSE(asleep()) << "the name's cursor blinks";
  sys->Type("Mirabel");
  DoEvents();
  Click(kNewPlayerWindow, "RollButton");
  Click(kNewPlayerWindow, "StartGame");
  ASSERT_TRUE(Screens.GameRunning);
  RunModalFor(1000);
  EXPECT_TRUE(asleep()) << "in play";
  // Walks with a key held over several steps, let go in the middle of one.
  bool walked = false;
  for (int key : {205, 208, 203, 200}) {
    const int16_t x = Player.PlayerX, y = Player.PlayerY;
    sys->Key(key, true);
    RunModalFor(430);
    sys->Key(key, false);
    RunModalFor(1000);
    walked = walked || Player.PlayerX != x || Player.PlayerY != y;
    EXPECT_TRUE(asleep()) << "after walking with key " << key;
  }
  EXPECT_TRUE(walked);
}

}  // namespace
}  // namespace vx
