/*
 * Checks start-up on the scripted platform: the start menu's hover and click handling, the quit
 * dialog, the splash wait, RestoreEverything and a whole Form_Load run. StartupTest gives each
 * test a created 1024x768 display with mouse routing and presenting hooked up. Menu() builds the
 * start menu in the state start-up leaves it, with numbered one-colour pictures so a test can tell
 * up from down by one pixel. MoveTo and Click queue platform mouse events and then pump them with
 * DoEvents, so each assertion sees the state after the handlers ran.
 */
#include "render/walk.h"
#include "startup/startup.h"

#include "render/quit_dialog.h"

#include "core/state.h"
#include "game_test.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "core/timers.h"
#include "startup/main_window.h"
#include "shops/shops.h"
#include "magic/spell_book.h"

namespace vx {
namespace {

class StartupTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    sys->programFolder = VEXHOLM_SOURCE_DIR "/media";
    Handlers().OnMouse = RouteMouse;
    PresentHook = PresentScreen;
    // The display counts as already created, with both surfaces in place, so tests draw and
    // present without opening it; WholeStartUpEndsAtTheStartMenu clears Created to run that path.
    Display.Created = true;
    Display.PrimarySurface = Surface(1024, 768, 0);
    Display.BackBuffer = Surface(1024, 768, 0);
  }
  // The start menu as Main leaves it, without the rest of start-up.
  Window& Menu() {
    CreateStartWindows();
    Window& m = *FindWindow("frmStartMenu");
    // Each picture is filled with its own value from 1 to 6, odd for up and even for down, which
    // is what Shown reads back.
    MenuPictures.NewGameUp = Surface(241, 60, 1);
    MenuPictures.NewGameDown = Surface(241, 60, 2);
    MenuPictures.LoadGameUp = Surface(281, 60, 3);
    MenuPictures.LoadGameDown = Surface(281, 60, 4);
    MenuPictures.ExitUp = Surface(290, 60, 5);
    MenuPictures.ExitDown = Surface(290, 60, 6);
    m["NewGame"].Picture = MenuPictures.NewGameUp;
    m["LoadGame"].Picture = MenuPictures.LoadGameUp;
    m["Exit"].Picture = MenuPictures.ExitUp;
    // The flag, the placement at (1,1) over the full screen and MarkStartMenuUp match the state
    // start-up leaves. The tests' click points are offset by that 1.
    Screens.AtStartMenu = true;
    PlaceTopMost(m, 1, 1, 1024, 768);
    MarkStartMenuUp();
    return m;
  }
  // The top-left pixel of the button's current picture tells which of the six fills it holds.
  static Pixel Shown(Window& m, const char* button) { return m[button].Picture.At(0, 0); }
  void MoveTo(int x, int y) {
    sys->Mouse(EventType::MouseMove, x, y);
    DoEvents();
  }
  void Click(int x, int y) {
    // Down and up are queued at one point before a single pump, so the window sees a whole click.
    sys->Mouse(EventType::MouseDown, x, y);
    sys->Mouse(EventType::MouseUp, x, y);
    DoEvents();
  }
};

TEST_F(StartupTest, HoverShowsDownPictureUntilTheBackgroundIsCrossed) {
  Window& m = Menu();
  MoveTo(1 + 400, 1 + 410);  // over NewGame
  EXPECT_EQ(Shown(m, "NewGame"), 2u);
  MoveTo(1 + 400, 1 + 500);  // straight onto LoadGame: NewGame stays down
  EXPECT_EQ(Shown(m, "LoadGame"), 4u);
  EXPECT_EQ(Shown(m, "NewGame"), 2u);
  MoveTo(1 + 100, 1 + 100);  // background: all up
  EXPECT_EQ(Shown(m, "NewGame"), 1u);
  EXPECT_EQ(Shown(m, "LoadGame"), 3u);
  EXPECT_EQ(Shown(m, "Exit"), 5u);
  MoveTo(1 + 400, 1 + 600);
  EXPECT_EQ(Shown(m, "Exit"), 6u);
}

TEST_F(StartupTest, NewGameOpensCharacterCreation) {
  Window& m = Menu();
  // Set beforehand so the test can see that starting character creation clears an earlier roll.
  Screens.StatsRolled = true;
  Click(1 + 400, 1 + 410);
  EXPECT_FALSE(Screens.AtStartMenu);
  EXPECT_TRUE(Screens.CreatingPlayer);
  EXPECT_FALSE(Screens.StatsRolled);
  EXPECT_FALSE(m.Visible);
  Window* np = FindWindow("frmNewPlayer");
  ASSERT_NE(np, nullptr);
  EXPECT_TRUE(np->Visible);
  // Placed at (1,1) with the menu's 1024x768 size, so its right and bottom edges are 1025 and 769.
  EXPECT_EQ(np->Place, (Rect{1, 1, 1025, 769}));
}

TEST_F(StartupTest, LoadGameOpensSavedGamesOverTheMenu) {
  Window& m = Menu();
  Click(1 + 400, 1 + 500);
  EXPECT_TRUE(Screens.LoadingGame);
  EXPECT_TRUE(Screens.AtStartMenu);
  EXPECT_TRUE(m.Visible);
  Window* sg = FindWindow("frmSaveGame");
  ASSERT_NE(sg, nullptr);
  EXPECT_TRUE(sg->Visible);
  // The 780 by 555 dialog is centred; the pointer is moved to the screen centre (512,384) and
  // confined to the dialog.
  EXPECT_EQ(sg->Place, (Rect{122, 107, 902, 662}));
  EXPECT_EQ(sys->pointerX, 512);
  EXPECT_EQ(sys->pointerY, 384);
  EXPECT_EQ(sys->pointerClip, (Rect{122, 107, 902, 662}));
  // The saved-games screen is on top: a click there does not reach the menu.
  Click(1 + 400, 1 + 410);
  EXPECT_FALSE(Screens.CreatingPlayer);
}

TEST_F(StartupTest, ExitEndsTheProgramCleanlyOnce) {
  Menu();
  // The events are queued outside the try, so only DoEvents, which runs the Exit handler, is
  // expected to throw ProgramExit.
  sys->Mouse(EventType::MouseDown, 1 + 400, 1 + 600);
  sys->Mouse(EventType::MouseUp, 1 + 400, 1 + 600);
  try {
    DoEvents();
    FAIL() << "Exit did not end the program";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
  // The display is closed exactly once, and the pointer is shown with its clip cleared before the
  // end.
  EXPECT_EQ(sys->closeDisplayCalls, 1);
  EXPECT_TRUE(sys->pointerShown);
  EXPECT_EQ(sys->pointerClip, Rect{});
  // Entered again, as the main window's unload does: no second teardown.
  EXPECT_NO_THROW(Form_Terminate());
  EXPECT_EQ(sys->closeDisplayCalls, 1);
}

TEST_F(StartupTest, ClosingTheWindowRunsTheShutdown) {
  // The quit event is routed to the same teardown Exit uses.
  Handlers().OnQuit = Form_Terminate;
  Event q;
  q.type = EventType::Quit;
  sys->Push(q);
  EXPECT_THROW(DoEvents(), ProgramExit);
  EXPECT_TRUE(Terminated());
}

TEST_F(StartupTest, QuitDialogNoLeavesNoKeyPending) {
  Screens.GameRunning = true;
  // Forced false so the test can see that answering the dialog sets it back.
  Input.NoKeyPending = false;
  OpenQuitDialog();
  EXPECT_TRUE(Screens.ExitOpen);
  EXPECT_TRUE(sys->pointerShown);
  EXPECT_EQ(sys->pointerClip, (Rect{380, 250, 692, 425}));
  Window& dlg = *FindWindow("frmExit");
  EXPECT_EQ(dlg.Place, (Rect{380, 250, 692, 425}));
  EXPECT_EQ(dlg["Label1"].Caption, "Are you sure you want to quit ?");
  // Enter presses the default button, "NO".
  Handlers().OnWindowKey = RouteWindowKey;
  // 28 is Enter's scan code.
  sys->Key(28, true);
  DoEvents();
  EXPECT_FALSE(Screens.ExitOpen);
  EXPECT_FALSE(dlg.Visible);
  EXPECT_TRUE(Input.NoKeyPending);
  EXPECT_FALSE(sys->pointerShown);
}

TEST_F(StartupTest, QuitDialogYesEndsTheProgram) {
  // The real handlers let the click reach the dialog's YES button.
  InstallHandlers();
  MarkStartMenuUp();  // play came after it
  OpenQuitDialog();
  try {
    // 200 right and 130 down inside the dialog, where YES is expected.
    Click(380 + 200, 250 + 130);
    FAIL() << "YES did not end the program";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
  EXPECT_TRUE(Terminated());
}

TEST_F(StartupTest, SplashHoldsBetweenFourAndAHalfAndFiveAndAHalfSeconds) {
  struct Case { uint64_t start; uint64_t held; };
  // The start's second is rounded half to even, then five seconds added.
  for (Case c : {Case{1000, 5000}, Case{1499, 4501}, Case{1500, 5500}, Case{2500, 4500}, Case{86399000, 5000},
                 Case{86399700, 4300 + 1000}}) {
    // SplashWait advances the scripted millisecond clock, so the time held is the clock's
    // difference. For 1500 the second 1.5 rounds to 2 and the wait ends at 7000, 5500 later. 2500
    // also rounds to 2, ending 4500 later. 86399700 rounds to 86400, ending at 86405000, 5300
    // later.
    sys->now = c.start;
    SplashWait();
    EXPECT_EQ(sys->now - c.start, c.held) << c.start;
    EXPECT_GE(sys->now - c.start, 4500u);
    EXPECT_LE(sys->now - c.start, 5500u);
  }
}

TEST_F(StartupTest, RestoreEverythingBringsBackTheStartMenu) {
  Window& m = Menu();
  // Hidden and with the pointer off, so RestoreEverything has both to bring back.
  HideWindow(m);
  sys->pointerShown = false;
  Display.MediaFolder = VEXHOLM_SOURCE_DIR "/media";
  RestoreEverything();
  EXPECT_TRUE(m.Visible);
  EXPECT_TRUE(sys->pointerShown);
  EXPECT_FALSE(Input.Acquired) << "the start menu reads no keys";
}

TEST_F(StartupTest, WholeStartUpEndsAtTheStartMenu) {
  // Cleared so Form_Load opens the display itself.
  Display.Created = false;
  Form_Load();
  // messageBoxes[0] is only read when the expectation fails, that is, when at least one box
  // exists.
  EXPECT_TRUE(sys->messageBoxes.empty()) << sys->messageBoxes[0];
  EXPECT_TRUE(Screens.AtStartMenu);
  Window* m = FindWindow("frmStartMenu");
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->Visible);
  EXPECT_FALSE(FindWindow("frmSplash")->Visible);
  EXPECT_TRUE(MainTimers().Timer1.Enabled());
  // Start-up leaves the main timer running with an interval of 59.
  EXPECT_EQ(MainTimers().Timer1.Interval(), 59u);
  EXPECT_EQ(World.Turn, 1);
  EXPECT_TRUE(Cmd.DirectionReady());
  EXPECT_TRUE(Steps.RunStopped);
  EXPECT_TRUE(Shops.ShopStartUp);
  EXPECT_EQ(SpellScreen.SavedBookRow, 1);
  // The menu shows its own pictures.
  DoEvents();
  // 400 - 380 and 410 - 394 turn the screen point into the button's own coordinates, so NewGame
  // sits at (380,394) in the menu.
  EXPECT_EQ(sys->lastPresented.At(1 + 400, 1 + 410), (*m)["NewGame"].Picture.At(400 - 380, 410 - 394));
}

}  // namespace
}  // namespace vx
