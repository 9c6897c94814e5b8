#include "platform/keyboard.h"

#include <climits>
#include <functional>
#include <set>
#include <vector>

#include "core/state.h"
#include "game_test.h"
#include "platform/display.h"
#include "platform/ui.h"

namespace vx {
namespace {

// A scripted platform whose display is gone from `lostFrom` until `backAt`.
// `onWait` sees the game's state each time it blocks.
struct LosingPlatform : ScriptedPlatform {
  uint64_t lostFrom = UINT64_MAX, backAt = UINT64_MAX;
  std::function<void()> onWait;
  bool HasDisplay() override { return !(now >= lostFrom && now < backAt); }
  void WaitUntil(uint64_t deadline) override {
    if (onWait) onWait();
    ScriptedPlatform::WaitUntil(deadline);
  }
};

class KeyboardTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto p = std::make_unique<LosingPlatform>();
    lp = p.get();
    sys = p.get();
    SetPlatform(std::move(p));
    saved_ = Handlers();
    ZandrekWin();
    InitDirectInput();
    dispatches.clear();
    current = this;
    KeyDispatcher = [] { current->dispatches.push_back(current->lp->now); };
  }
  void TearDown() override {
    Handlers() = saved_;
    current = nullptr;
  }

  void Press(std::initializer_list<int> codes) {
    for (int c : codes) sys->Key(c, true);
    DoEvents();
  }
  void Release(std::initializer_list<int> codes) {
    for (int c : codes) sys->Key(c, false);
    DoEvents();
  }
  void StartTimer1() {
    MainTimers().Timer1.SetInterval(kTimer1Play);
    MainTimers().Timer1.SetEnabled(true);
  }
  // The real loop: sleep to the next tick or event, run them.
  void RunUntil(uint64_t t) {
    while (sys->now < t) PumpOnce();
  }

  EventHandlers saved_;

 public:
  // Reached from the recorders put in KeyDispatcher, which cannot capture.
  static KeyboardTest* current;
  LosingPlatform* lp = nullptr;
  std::vector<uint64_t> dispatches;
};
KeyboardTest* KeyboardTest::current = nullptr;

TEST_F(KeyboardTest, KeyNamesAreTheGamesOwnTextsExactly) {
  struct Case {
    int code;
    const char* name;
  };
  const Case cases[] = {
      {1, "DIK_ESC"},
      {2, "DIK_1  On main keyboard"},
      {11, "DIK_0  On main keyboard"},
      {14, "DIK_BACK BACKSPACE"},
      {26, "DIK_LBRACKET  ["},
      {29, "DIK_LCTRL"},
      {41, "DIK_GRAVE"},
      {42, "DIK_LSHIFT"},
      {53, "DIK_SLASH  Forward slash (/)on main keyboard"},
      {56, "DIK_LMENU  Left ALT"},
      {68, "DIK_F10"},
      {69, "vDIK_NUMLOCK"},
      {74, "DIK_SUBTRACT  Hyphen (minus sign) on numeric keypad"},
      {77, "DIK_NUMPAD6"},
      {83, "DIK_DECIMAL  Period (decimal point) on numeric keypad"},
      {84, "DIK_F14"},
      {85, "DIK_F15"},
      {86, "DIK_F13"},
      {87, "DIK_F11"},
      {88, "DIK_F12"},
      {91, "DIK_NUMPADCOMMA Comma on NEC PC98 numeric keypad"},
      {116, "DIK_PAUSE"},
      {157, "DIK_RCTRL"},
      {181, "DIK_DIVIDE  Forward slash (/)on numeric keypad"},
      {184, "DIK_RMENU  Right ALT"},
      {200, "DIK_UP"},
      {209, "DIK_NEXT  PAGE DOWN"},
      {221, "DIK_APPS  Application key"},
      // DirectInput's own codes of the moved keys, and codes out of range.
      {100, ""}, {101, ""}, {102, ""}, {179, ""}, {197, ""},
      {0, ""}, {-1, ""}, {256, ""}, {32767, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyName(c.code), c.name) << c.code;
}

TEST_F(KeyboardTest, ExactlyTheListedCodesHaveNames) {
  std::set<int> named;
  for (int c = 1; c <= 88; ++c) named.insert(c);
  for (int c : {91, 116, 156, 157, 181, 183, 184, 199, 200, 201, 203, 205, 207, 208, 209, 210, 211, 219, 220, 221})
    named.insert(c);
  for (int c = 0; c <= 256; ++c) EXPECT_EQ(!KeyName(c).empty(), named.count(c) == 1) << c;
}

TEST_F(KeyboardTest, TheLowestPressedCodeAndTheShiftRuleMakeThePendingKey) {
  struct Case {
    const char* what;
    std::vector<int> down;
    std::vector<int> up;  // released afterwards
    std::string key;
    bool noKeyPending;
    bool shift;
  };
  const Case cases[] = {
      {"A and S", {31, 30}, {}, "DIK_A", false, false},
      {"Shift+D", {42, 32}, {}, "DIK_D", false, true},
      {"right Shift+T", {54, 20}, {}, "DIK_T", false, true},
      {"Shift+keypad 8", {42, 72}, {}, "", false, true},
      {"Shift+A", {42, 30}, {}, "", false, true},
      {"Shift alone", {54}, {}, "", false, true},
      {"all up keeps the name", {30}, {30}, "DIK_A", true, false},
      {"code 84", {84}, {}, "DIK_F14", false, false},
      {"code 100", {100}, {}, "", false, false},
      {"extended key", {200}, {}, "DIK_UP", false, false},
      {"Esc beats everything", {200, 1, 77}, {}, "DIK_ESC", false, false},
      {"Shift released, D stays", {42, 32}, {42}, "DIK_D", false, false},
  };
  for (const Case& c : cases) {
    Input = InputState{};
    AcquireKeyboard();
    for (int k : c.down) sys->Key(k, true);
    for (int k : c.up) sys->Key(k, false);
    DoEvents();
    EXPECT_EQ(Input.DIKey, c.key) << c.what;
    EXPECT_EQ(Input.NoKeyPending, c.noKeyPending) << c.what;
    EXPECT_EQ(Input.ShiftHeld, c.shift) << c.what;
  }
}

TEST_F(KeyboardTest, UnacquiredKeyboardKeepsItsStateButRunsNoCallback) {
  Input.DIKey = "DIK_Q";
  Input.NoKeyPending = true;
  Press({77});
  EXPECT_EQ(Input.KeyState[77], 0x80);
  EXPECT_EQ(Input.DIKey, "DIK_Q");
  EXPECT_TRUE(Input.NoKeyPending);
  // Acquiring reads the keys as they are.
  AcquireKeyboard();
  EXPECT_EQ(Input.DIKey, "DIK_NUMPAD6");
  EXPECT_FALSE(Input.NoKeyPending);
  UnacquireKeyboard();
  Release({77});
  EXPECT_EQ(Input.KeyState[77], 0);
  EXPECT_FALSE(Input.NoKeyPending) << "no callback while unacquired";
  // Released while the game was away: it must not go on repeating.
  AcquireKeyboard();
  EXPECT_TRUE(Input.NoKeyPending);
  EXPECT_EQ(Input.DIKey, "DIK_NUMPAD6");
}

TEST_F(KeyboardTest, AHeldKeyDispatchesOncePerIdleTick) {
  AcquireKeyboard();
  StartTimer1();
  uint64_t start = sys->now;
  Press({77});
  RunUntil(start + 10 * kTimer1Play);
  EXPECT_EQ(dispatches.size(), 10u);
  for (size_t i = 0; i < dispatches.size(); ++i) EXPECT_EQ(dispatches[i], start + (i + 1) * kTimer1Play);
  Release({77});
  RunUntil(sys->now + 10 * kTimer1Play);
  EXPECT_EQ(dispatches.size(), 10u) << "released: nothing repeats";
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
         Cmd.WieldMode = Cmd.DropMode = Cmd.EatMode = Cmd.QuaffMode = Cmd.ReadMode = Cmd.TakeOffMode = true;
         MainTimers().Timer1.SetInterval(kTimer1Pack);
       },
       [] {
         return Cmd.WieldMode || Cmd.DropMode || Cmd.EatMode || Cmd.QuaffMode || Cmd.ReadMode || Cmd.TakeOffMode;
       }},
      {"cast mode",
       [] {
         Screens.SpellsOpen = true;
         Cmd.CastMode = true;
         MainTimers().Timer1.SetInterval(kTimer1Cast);
       },
       [] { return Cmd.CastMode; }},
      {"shop confirmation",
       [] {
         Screens.ShopOpen = true;
         Trade.ShopConfirmPending = true;
         MainTimers().Timer1.SetInterval(kTimer1Pack);
       },
       [] { return Trade.ShopConfirmPending; }},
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

TEST_F(KeyboardTest, InitWithoutAMainWindowShowsTheErrorBox) {
  DestroyAllWindows();
  EXPECT_THROW(InitDirectInput(), ProgramExit);
  ASSERT_EQ(sys->messageBoxes.size(), 1u);
  EXPECT_EQ(sys->messageBoxes[0].rfind("Error in Direct Input init. Error number : -2147024809: ", 0), 0u)
      << sys->messageBoxes[0];
}

}  // namespace
}  // namespace vx
