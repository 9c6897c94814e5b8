#include "startup/main_window.h"

#include "kit/keyboard_fixture.h"
#include "core/windows.h"
#include "savegame/save_screen.h"
#include "shops/shops.h"

namespace vx {
namespace {

// A held key acts at the first tick, then waits out the repeat delay and
// from then on acts at every idle tick.
TEST_F(KeyboardTest, AHeldKeyActsOnceThenRepeatsOncePerIdleTickAfterTheDelay) {
  AcquireKeyboard();
  StartTimer1();
  uint64_t start = sys->now;
  Press({77});
  RunUntil(start + 10 * kTimer1Play);
  static_assert(4 * kTimer1Play < kKeyRepeatDelay && 5 * kTimer1Play >= kKeyRepeatDelay);
  std::vector<uint64_t> expected{start + kTimer1Play};
  for (uint64_t tick = 5; tick <= 10; ++tick) expected.push_back(start + tick * kTimer1Play);
  EXPECT_EQ(dispatches, expected);
  Release({77});
  RunUntil(sys->now + 10 * kTimer1Play);
  EXPECT_EQ(dispatches, expected) << "released: nothing repeats";
  // Pressed again: a new press, which acts at once; let go within the delay
  // it acts no more.
  const uint64_t again = sys->now;
  sys->Key(77, true, again);
  sys->Key(77, false, again + kKeyRepeatDelay - 1);
  RunUntil(again + 10 * kTimer1Play);
  EXPECT_EQ(dispatches.size(), expected.size() + 1);
}

// Standing still, nothing wakes the game: Timer1 ticks only while a key is
// held or waits to be handed over, and then exactly as before.
TEST_F(KeyboardTest, Timer1LetsThePumpSleepWhileNoKeyIsHeldOrPending) {
  struct Case {
    const char* what;
    bool acquired;
  };
  for (const Case& c : {Case{"the start menu, no key read yet", false}, Case{"in play", true}}) {
    dispatches.clear();
    if (c.acquired) AcquireKeyboard();
    StartTimer1();
    const uint64_t start = sys->now;
    for (int i = 0; i < 4; ++i) PumpOnce();
    EXPECT_EQ(sys->lastWaitDeadline, kNoDeadline) << c.what;
    EXPECT_TRUE(dispatches.empty()) << c.what;
    // Held: handed over at Timer1's ticks, counted from its start; after
    // the first, only those past the repeat delay.
    const uint64_t down = start + 20 * kTimer1Play + 7;
    sys->Key(77, true, down);
    sys->Key(77, false, start + 27 * kTimer1Play + 7);
    RunUntil(start + 30 * kTimer1Play);
    const std::vector<uint64_t> held{start + 21 * kTimer1Play, start + 25 * kTimer1Play, start + 26 * kTimer1Play,
                                     start + 27 * kTimer1Play};
    EXPECT_EQ(dispatches, held) << c.what;
    // Let go: asleep again.
    PumpOnce();
    EXPECT_EQ(sys->lastWaitDeadline, kNoDeadline) << c.what;
    // A tap shorter than a tick is handed over at the next tick, once the
    // keys are read.
    const uint64_t tap = start + 60 * kTimer1Play + 30;
    sys->Key(77, true, tap);
    sys->Key(77, false, tap + 5);
    RunUntil(tap + 5 * kTimer1Play);
    std::vector<uint64_t> expected = held;
    if (c.acquired) expected.push_back(start + 61 * kTimer1Play);
    EXPECT_EQ(dispatches, expected) << c.what;
    PumpOnce();
    EXPECT_EQ(sys->lastWaitDeadline, kNoDeadline) << c.what;
    MainTimers().Timer1.SetEnabled(false);
  }
}

// Keys tapped faster than Timer1 ticks (a quick typist, or a tool sending
// keys) are not lost: each tap is handed over once.
TEST_F(KeyboardTest, ATapShorterThanATickIsHandedOverOnce) {
  AcquireKeyboard();
  StartTimer1();
  std::vector<std::string> keys;
  static std::vector<std::string>* seen = nullptr;
  seen = &keys;
  KeyDispatcher = [] { seen->push_back(Input.DIKey); };
  Press({77});
  Release({77});
  RunUntil(sys->now + 3 * kTimer1Play);
  EXPECT_EQ(keys, std::vector<std::string>{"DIK_NUMPAD6"});
  // A tap the game swallows (a dialog closed by it) does not act later.
  Press({75});
  Release({75});
  SwallowPendingKey();
  RunUntil(sys->now + 3 * kTimer1Play);
  EXPECT_EQ(keys.size(), 1u);
  seen = nullptr;
}

// Keys held together hand over the lowest scan code; a combination let go
// before the tick (as tools send it, the modifier first) acts as it was
// while it was down, not as the key left alone for a moment.
TEST_F(KeyboardTest, AModifierCombinationActsAsTheLowestCodeWhileItWasDown) {
  constexpr int LCtrl = 29, RCtrl = 157, LShift = 42, RShift = 54, LAlt = 56, RAlt = 184;
  constexpr int C = 46, D = 32, T = 20, X = 45, Space = 57, Pad8 = 72;
  struct Step {
    int code;
    bool down;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;  // all before a tick; keys left down stay held
    const char* handedOver;   // the first key handed over; nullptr: none
    bool shift;
  };
  const Case cases[] = {
      {"Ctrl+C, Ctrl let go first", {{LCtrl, true}, {C, true}, {LCtrl, false}, {C, false}}, "DIK_LCTRL", false},
      {"Ctrl+C, C let go first", {{LCtrl, true}, {C, true}, {C, false}, {LCtrl, false}}, "DIK_LCTRL", false},
      {"Ctrl+C held", {{LCtrl, true}, {C, true}}, "DIK_LCTRL", false},
      {"Ctrl+C, still holding C alone", {{LCtrl, true}, {C, true}, {LCtrl, false}}, "DIK_C", false},
      {"right Ctrl+C: C has the lower code", {{RCtrl, true}, {C, true}, {RCtrl, false}, {C, false}}, "DIK_C", false},
      {"Shift+D, Shift let go first", {{LShift, true}, {D, true}, {LShift, false}, {D, false}}, "DIK_D", true},
      {"right Shift+T, Shift let go first", {{RShift, true}, {T, true}, {RShift, false}, {T, false}}, "DIK_T", true},
      {"Shift+D held", {{LShift, true}, {D, true}}, "DIK_D", true},
      {"Shift+keypad 8 is no key", {{LShift, true}, {Pad8, true}, {LShift, false}, {Pad8, false}}, nullptr, false},
      {"Ctrl+Shift+D is no key", {{LCtrl, true}, {LShift, true}, {D, true}}, "", true},
      {"left Alt+X: X has the lower code", {{LAlt, true}, {X, true}, {LAlt, false}, {X, false}}, "DIK_X", false},
      {"right Alt+X", {{RAlt, true}, {X, true}, {RAlt, false}, {X, false}}, "DIK_X", false},
      {"left Alt+Space: Alt has the lower code", {{LAlt, true}, {Space, true}, {LAlt, false}, {Space, false}},
       "DIK_LMENU  Left ALT", false},
  };
  AcquireKeyboard();
  StartTimer1();
  struct Seen {
    std::string key;
    bool shift;
  };
  std::vector<Seen> seen;
  static std::vector<Seen>* record = nullptr;
  record = &seen;
  KeyDispatcher = [] { record->push_back({Input.DIKey, Input.ShiftHeld}); };
  for (const Case& c : cases) {
    seen.clear();
    for (const Step& s : c.steps) sys->Key(s.code, s.down);
    DoEvents();
    RunUntil(sys->now + 3 * kTimer1Play);
    if (!c.handedOver) {
      EXPECT_TRUE(seen.empty()) << c.what << ": handed over " << seen.front().key;
    } else if (seen.empty()) {
      ADD_FAILURE() << c.what << ": nothing handed over";
    } else {
      EXPECT_EQ(seen.front().key, c.handedOver) << c.what;
      EXPECT_EQ(seen.front().shift, c.shift) << c.what;
    }
    for (const Step& s : c.steps)
      if (s.down) sys->Key(s.code, false);
    DoEvents();
    SwallowPendingKey();
  }
  record = nullptr;
}

TEST_F(KeyboardTest, NoDispatchWhileAKeyIsBeingProcessed) {
  AcquireKeyboard();
  StartTimer1();
  // An action that takes 300 ms, letting window events run, and leaves its
  // turn unfinished (as a step does until its animation ends).
  KeyDispatcher = [] {
    auto& t = *current;
    t.dispatches.push_back(t.lp->now);
    Cmd.ProcessingKey = true;
    for (int i = 0; i < 6; ++i) {
      t.lp->now += 50;
      DoEvents();
    }
  };
  uint64_t start = sys->now;
  Press({72});
  RunUntil(start + 1000);
  EXPECT_EQ(dispatches, std::vector<uint64_t>{start + kTimer1Play});
  Cmd.ProcessingKey = false;
  RunUntil(sys->now + kTimer1Play);
  EXPECT_EQ(dispatches.size(), 2u);
}

class DisplayLossTest : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    Display.MediaFolder = VEXHOLM_SOURCE_DIR "/media";
    Display.Created = true;
    Display.PrimarySurface = Surface(1024, 768, 0);
    Display.BackBuffer = Surface(1024, 768, 0);
    Screens.GameRunning = true;
    ShowWindow(ZandrekWin());
    AcquireKeyboard();
    sys->pointerShown = false;
    sys->pointerClip = {172, 119, 972, 758};
    StartTimer1();
  }
  Window& Open(const char* name) {
    Window& w = CreateWindow(name);
    w.TopMost = true;
    ShowWindow(w);
    return w;
  }
  // The display goes at the next tick and comes back `ms` later.
  void LoseDisplayFor(uint64_t ms) {
    lp->lostFrom = sys->now;
    lp->backAt = sys->now + kTimer1Play + ms;
  }
};

TEST_F(DisplayLossTest, OnlyTheFirstOpenScreenOfTheOrderCloses) {
  using Flag = bool ScreenFlags::*;
  struct Screen {
    Flag flag;
    const char* window;
  };
  const Screen order[] = {
      {&ScreenFlags::InventoryOpen, "frmInventory"}, {&ScreenFlags::HelpOpen, "frmHelp"},
      {&ScreenFlags::AboutOpen, "frmAbout"},         {&ScreenFlags::SpellsOpen, "frmSpells"},
      {&ScreenFlags::ShopOpen, "frmShop"},           {&ScreenFlags::KeyboardOpen, "frmKeyboard"},
      {&ScreenFlags::ExitOpen, "frmExit"},
  };
  // Each screen with the next one of the order open too.
  for (size_t i = 0; i + 1 < std::size(order); ++i) {
    const Screen& first = order[i];
    const Screen& second = order[i + 1];
    Screens.*first.flag = true;
    Screens.*second.flag = true;
    Window& w1 = Open(first.window);
    Window& w2 = Open(second.window);
    LoseDisplayFor(300);
    RunUntil(lp->backAt);
    EXPECT_FALSE(Screens.*first.flag) << first.window;
    EXPECT_FALSE(w1.Visible) << first.window;
    EXPECT_TRUE(Screens.*second.flag) << second.window;
    EXPECT_TRUE(w2.Visible) << second.window;
    Screens.*second.flag = false;
    HideWindow(w2);
  }
}

TEST_F(DisplayLossTest, ClosingAScreenDropsWhatItWasServing) {
  struct Case {
    const char* what;
    void (*open)();
    bool (*leftover)();
  };
  const Case cases[] = {
      {"pack modes",
       [] {
         Screens.InventoryOpen = true;
         Cmd.Pending.Set(PendingCommand::Wield);
         Cmd.Pending.Set(PendingCommand::Drop);
         Cmd.Pending.Set(PendingCommand::Eat);
         Cmd.Pending.Set(PendingCommand::Quaff);
         Cmd.Pending.Set(PendingCommand::Read);
         Cmd.Pending.Set(PendingCommand::TakeOff);
         MainTimers().Timer1.SetInterval(kTimer1Pack);
       },
       [] {
         return Cmd.WieldMode() || Cmd.DropMode() || Cmd.EatMode() || Cmd.QuaffMode() || Cmd.ReadMode() || Cmd.TakeOffMode();
       }},
      {"cast mode",
       [] {
         Screens.SpellsOpen = true;
         Cmd.Pending.Set(PendingCommand::Cast);
         MainTimers().Timer1.SetInterval(kTimer1Cast);
       },
       [] { return Cmd.CastMode(); }},
      {"shop confirmation",
       [] {
         Screens.ShopOpen = true;
         Shops.ShopConfirmPending = true;
         MainTimers().Timer1.SetInterval(kTimer1Pack);
       },
       [] { return Shops.ShopConfirmPending; }},
  };
  for (const Case& c : cases) {
    c.open();
    LoseDisplayFor(100);
    RunUntil(lp->backAt + 1);
    EXPECT_FALSE(c.leftover()) << c.what;
    EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play) << c.what;
  }
}

TEST_F(DisplayLossTest, SaveModeClosesTooAndTheGameComesBackAfterTheDisplay) {
  Screens.HelpOpen = true;
  Screens.SavingGame = true;
  Window& help = Open("frmHelp");
  Window& save = Open("frmSaveGame");
  std::vector<uint64_t> otherTicks;
  Timer other("probe", [&] { otherTicks.push_back(sys->now); });
  other.SetInterval(10);
  other.SetEnabled(true);
  int clicks = 0;
  Handlers().OnMouse = [&](const Event&) { ++clicks; };
  bool acquiredInWait = false;
  lp->onWait = [&] { acquiredInWait = acquiredInWait || Input.Acquired; };

  LoseDisplayFor(1000);
  uint64_t lostAt = lp->lostFrom + kTimer1Play;
  // While the game is away: a key goes down, a click lands elsewhere.
  sys->Key(30, true, lostAt + 200);
  sys->Mouse(EventType::MouseDown, 500, 500, lostAt + 300);
  sys->now = lostAt;
  DoEvents();  // Timer1's tick: returns only once the display is back
  lp->onWait = nullptr;

  EXPECT_EQ(sys->now, lp->backAt);
  EXPECT_FALSE(Screens.HelpOpen);
  EXPECT_FALSE(help.Visible);
  EXPECT_FALSE(Screens.SavingGame);
  EXPECT_FALSE(save.Visible);
  EXPECT_EQ(sys->pointerClip, Rect{}) << "the pointer was freed";
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(acquiredInWait);
  for (uint64_t t : otherTicks) EXPECT_FALSE(t > lostAt && t < lp->backAt) << "a game handler ran in the wait at " << t;
  EXPECT_FALSE(otherTicks.empty());
  // Restored: the keyboard is back, holding the key pressed meanwhile.
  EXPECT_TRUE(Input.Acquired);
  EXPECT_EQ(Input.KeyState[30], 0x80);
  EXPECT_EQ(Input.DIKey, "DIK_A");
  EXPECT_TRUE(ZandrekWin().Visible);
  EXPECT_FALSE(sys->pointerShown);
}

// The saved-games screen goes with the display only when it was saving,
// and its blink with it; one open for a load waits for the player, with the
// pointer to use it.
TEST_F(DisplayLossTest, TheSavedGamesScreenGoesForASaveAndStaysForALoad) {
  OpenSavedGames(true);
  ASSERT_TRUE(SaveCursorTimer().Enabled());
  LoseDisplayFor(100);
  RunUntil(lp->backAt + 1);
  EXPECT_FALSE(Screens.SavingGame);
  EXPECT_FALSE(FindWindow(kSaveGameWindow)->Visible);
  EXPECT_FALSE(SaveCursorTimer().Enabled());
  EXPECT_FALSE(sys->pointerShown);

  OpenSavedGames(false);
  LoseDisplayFor(100);
  RunUntil(lp->backAt + 1);
  EXPECT_TRUE(Screens.LoadingGame);
  EXPECT_TRUE(FindWindow(kSaveGameWindow)->Visible);
  EXPECT_TRUE(sys->pointerShown);
  EXPECT_EQ(sys->pointerClip, (Rect{122, 107, 902, 662}));
}

TEST_F(DisplayLossTest, TheStartMenuAndCharacterCreationAreHiddenForTheWait) {
  struct Case {
    bool ScreenFlags::*flag;
    const char* window;
    bool mainHidden;
  };
  for (const Case& c : {Case{&ScreenFlags::AtStartMenu, "frmStartMenu", false},
                        Case{&ScreenFlags::CreatingPlayer, "frmNewPlayer", true}}) {
    Screens = ScreenFlags{};
    Screens.*c.flag = true;
    UnacquireKeyboard();
    ShowWindow(ZandrekWin());
    Window& w = Open(c.window);
    bool shownInWait = false, mainShownInWait = false, pointerShownInWait = true;
    lp->onWait = [&] {
      if (!MainTimers().Timer1.Running()) return;  // the loop's own sleep
      shownInWait = shownInWait || w.Visible;
      mainShownInWait = mainShownInWait || ZandrekWin().Visible;
      pointerShownInWait = pointerShownInWait && sys->pointerShown;
    };
    sys->pointerShown = false;
    LoseDisplayFor(300);
    RunUntil(lp->backAt);
    lp->onWait = nullptr;
    EXPECT_FALSE(shownInWait) << c.window;
    EXPECT_EQ(mainShownInWait, !c.mainHidden) << c.window;
    EXPECT_FALSE(pointerShownInWait) << "the pointer is shown only over a running game";
    EXPECT_TRUE(Screens.*c.flag) << c.window;
    EXPECT_TRUE(w.Visible) << c.window << " shown again on restore";
    EXPECT_TRUE(sys->pointerShown) << c.window;
    EXPECT_FALSE(Input.Acquired) << c.window << " reads no keys";
  }
}

TEST_F(DisplayLossTest, ALossDuringAnActionWaitsForItsEnd) {
  Screens.InventoryOpen = true;
  Window& inv = Open("frmInventory");
  Cmd.ProcessingKey = true;
  LoseDisplayFor(5000);
  uint64_t t0 = sys->now;
  RunUntil(t0 + 3 * kTimer1Play);
  EXPECT_TRUE(Screens.InventoryOpen);
  EXPECT_TRUE(inv.Visible);
  EXPECT_LT(sys->now, lp->backAt) << "no wait inside the action";
  Cmd.ProcessingKey = false;
  RunUntil(sys->now + kTimer1Play);
  EXPECT_FALSE(Screens.InventoryOpen);
  EXPECT_GE(sys->now, lp->backAt);
}

TEST_F(DisplayLossTest, ClosingTheWindowDuringTheWaitEndsTheProgram) {
  bool quit = false;
  Handlers().OnQuit = [&] {
    quit = true;
    throw ProgramExit(0);
  };
  LoseDisplayFor(100000);
  Event q;
  q.type = EventType::Quit;
  sys->Push(q, sys->now + kTimer1Play + 500);
  EXPECT_THROW(RunUntil(lp->backAt), ProgramExit);
  EXPECT_TRUE(quit);
  EXPECT_LT(sys->now, lp->backAt);
}

// A button whose click handler redraws the play field (which lets events
// run) while a key is held and Timer1 falls due inside the click.
TEST_F(KeyboardTest, NoKeyIsDispatchedInsideAClickHandler) {
  Handlers().OnMouse = RouteMouse;
  StartTimer1();
  Display.Created = true;
  Display.PrimarySurface = Surface(1024, 768, 0);
  Display.BackBuffer = Surface(1024, 768, 0);
  Window& w = CreateWindow(kShopWindow);
  PlaceTopMost(w, 100, 100, 300, 200);
  AddButton(w, "Buy", 10, 10, 80, 30, "Buy").OnClick = [&] {
    lp->now += 2 * kTimer1Play;  // Timer1 is due while the click runs
    BlitPrimSurf();
  };
  KeyDispatcher = [] {
    auto& t = *current;
    t.dispatches.push_back(t.lp->now);
  };
  Press({72});
  dispatches.clear();
  sys->Mouse(EventType::MouseDown, 150, 120);
  sys->Mouse(EventType::MouseUp, 150, 120);
  DoEvents();
  EXPECT_TRUE(dispatches.empty()) << "ProcessKey ran inside the click handler";
  RunUntil(sys->now + kTimer1Play);
  EXPECT_EQ(dispatches.size(), 1u) << "the held key goes on once the click is over";
}

// The shop's Buy handler redraws while the display is lost for a moment: the
// shop is not closed under its own handler, the loss is handled after it.
TEST_F(DisplayLossTest, ALossSeenInsideAClickIsHandledAfterTheClickReturns) {
  Handlers().OnMouse = RouteMouse;
  Screens.ShopOpen = true;
  Window& shop = Open(kShopWindow);
  shop.Place = {100, 100, 400, 300};
  bool shopOpenAfterRedraw = false;
  AddButton(shop, "Buy", 10, 10, 80, 30, "Buy").OnClick = [&] {
    LoseDisplayFor(200);
    lp->now += kTimer1Play;  // Timer1 ticks during the redraw, with the display gone
    BlitPrimSurf();
    shopOpenAfterRedraw = Screens.ShopOpen && shop.Visible;
  };
  sys->Mouse(EventType::MouseDown, 150, 120);
  sys->Mouse(EventType::MouseUp, 150, 120);
  DoEvents();
  EXPECT_TRUE(shopOpenAfterRedraw) << "the shop was closed under its running handler";
  RunUntil(lp->backAt + kTimer1Play);
  EXPECT_FALSE(Screens.ShopOpen) << "the loss was handled once the click returned";
  EXPECT_FALSE(shop.Visible);
}

TEST_F(KeyboardTest, WhatWaitsForTheActionsToUnwindRunsOnceAtDepthZero) {
  std::vector<int> seenAt;
  Timer outer("outer");
  outer.OnTick = [&] {
    outer.SetEnabled(false);
    RunWhenUnwound([&] { seenAt.push_back(ActionDepth()); });
    // Still inside: events run here, but the queued work must wait.
    DoEvents();
    EXPECT_TRUE(seenAt.empty());
  };
  outer.SetInterval(10);
  outer.SetEnabled(true);
  RunUntil(sys->now + 15);
  EXPECT_EQ(seenAt, std::vector<int>{1}) << "ran once, as an action of its own";
  EXPECT_EQ(ActionDepth(), 0);
}

TEST_F(KeyboardTest, AModalScreenLetsEventsRunUntilItCloses) {
  bool open = true;
  int ticks = 0;
  Timer t("probe", [&] {
    if (++ticks == 3) open = false;
  });
  t.SetInterval(100);
  t.SetEnabled(true);
  uint64_t t0 = sys->now;
  RunModal([&] { return !open; });
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(sys->now, t0 + 300);
  // A bounded pause ends at its time when nothing closes it.
  t.SetEnabled(false);
  t0 = sys->now;
  EXPECT_FALSE(RunModalFor(1500));
  EXPECT_EQ(sys->now, t0 + 1500);
}

}  // namespace
}  // namespace vx
