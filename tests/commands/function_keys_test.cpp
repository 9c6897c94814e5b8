// The run key, the function keys, Space on the open list screen and Esc,
// with the scripted clock for Esc's one second.
#include "command_test.h"
#include "render/info_screens.h"
#include "render/quit_dialog.h"
#include "core/windows.h"
#include "platform/ui.h"
#include "player/inventory_window.h"
#include "player/pack.h"
#include "render/walk.h"
#include "savegame/save_screen.h"
#include "magic/spell_book.h"
#include "shops/shop_screen.h"
#include "shops/shops.h"

namespace vx {
namespace {

class FunctionKeyTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    Display.MediaFolder = VEXHOLM_SOURCE_DIR "/media";
    Handlers().OnMouse = RouteMouse;
    // Nothing was closed since start-up, long ago.
    sys->now = 100000;
    // LastScreenClose is kept in seconds of sys->now: a now of 100000 gives 100.0 once Esc closes
    // a screen, as checked below. So 1.0 is far more than a second in the past.
    Screens.LastScreenClose = 1.0;
    // Timer1 starts at the play interval; closing a screen is checked to restore it.
    MainTimers().Timer1.SetInterval(kTimer1Play);
  }
  // Fills the pack list with the given number of empty rows and selects one of them.
  static Control& PackList(int rows, int selected) {
    Control& list = InventoryWindow()["CurInv"];
    list.Rows.assign(static_cast<size_t>(rows), ListRow{});
    list.Selected = selected;
    return list;
  }
  // Finds or creates the spells window and the named list view in it, then fills the list with
  // empty rows. A selection of 0 is used below for no row.
  static Control& SpellList(const char* name, int rows, int selected) {
    Window* w = FindWindow(kSpellsWindow);
    if (!w) w = &CreateWindow(kSpellsWindow);
    Control* list = w->Find(name);
    if (!list) list = &w->Add(name, ControlKind::ListView, 0, 0, 100, 100);
    list->Rows.assign(static_cast<size_t>(rows), ListRow{});
    list->Selected = selected;
    return *list;
  }
  // Presses and releases the mouse 2 pixels inside the control's top-left corner, in screen
  // coordinates (window place plus control offset). It then runs DoEvents so the click is
  // delivered.
  void Click(const char* window, const char* control) {
    Window& w = *FindWindow(window);
    Control& c = w[control];
    const int x = w.Place.Left + c.Left + 2, y = w.Place.Top + c.Top + 2;
    sys->Mouse(EventType::MouseDown, x, y);
    sys->Mouse(EventType::MouseUp, x, y);
    DoEvents();
  }
};

TEST_F(FunctionKeyTest, SpaceInTheSpellsAndShopScreens) {
  // The spells screen remembers both rows for the next M, then takes the
  // spell of the selected row.
  Inventory[1].Name = Inventory[1].Type = "Book";
  Inventory[2].Name = "Necromancer's Tome";
  Inventory[4].Name = "Beginner's Magik";
  Inventory[2].Type = Inventory[4].Type = "Book";
  Player.ExpLevel = 40;
  Player.SpellsToLearn = 1;
  DrawBookList();
  Screens.SpellsOpen = true;
  Cmd.Pending.Set(PendingCommand::Learn);
  SpellBooksListView()->Selected = 2;
  SpellsListView()->Selected = 3;
  Press("DIK_SPACE");
  EXPECT_EQ(LastMessage(), ">You have learned the spell of Sleep I") << "the spells shown are the first book's";
  EXPECT_FALSE(Screens.SpellsOpen);
  EXPECT_EQ(SpellScreen.SpellRow, 3);
  EXPECT_EQ(SpellScreen.BookRow, 2);
  EXPECT_EQ(SpellScreen.SavedSpellRow, 3);
  EXPECT_EQ(SpellScreen.SavedBookRow, 2);
  EXPECT_FALSE(Cmd.LearnMode());
  // Learning from the spells screen passes no turn.
  EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);

  // An empty spell list falls through to the shop: nothing here.
  Recorded().clear();
  MessageLines = {};
  Screens.SpellsOpen = true;
  // An empty spell list gives Space no spell to take, so nothing is recorded or shown and the
  // spells screen stays open.
  SpellList("SpellsList", 0, 0);
  Press("DIK_SPACE");
  EXPECT_TRUE(Recorded().empty());
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_TRUE(Screens.SpellsOpen);
  Screens.SpellsOpen = false;

  // The shop asks about its selected row and pauses; an empty list refuses.
  Screens.ShopOpen = true;
  Shops.ShopName = "Armory";
  // Stock entry 0 is left blank, so a list row number equals a stock index. Row 4 is
  // ArmoryStock[4], the Whip (Spear 1, Mace 2, Flail 3, Whip 4).
  Stocks.ArmoryStock.assign(1, LevelObject{});
  for (const char* name : {"Spear", "Mace", "Flail", "Whip", "Pike"}) {
    LevelObject& row = Stocks.ArmoryStock.emplace_back();
    row.Name = row.FullName = name;
    row.Value = 10;
  }
  ShopWindow();
  ShowShopMode(true);
  ShowShopStock();
  Control& list = *ShopListControl();
  list.Selected = 4;
  sys->sleeps.clear();
  Press("DIK_SPACE");
  EXPECT_EQ(ScreenCaption(kShopWindow, kShopConfirmLabel), "Do you wish to purchase Whip ?");
  // A single 1000 ms pause follows the question.
  EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{1000});
  // No row selected: no trade on a row chosen before.
  list.Selected = 0;
  SetShopConfirm("", "");
  TradePending = false;
  Press("DIK_SPACE");
  EXPECT_EQ(ScreenCaption(kShopWindow, kShopConfirmLabel), "");
  EXPECT_FALSE(TradePending);
  // The shop row chosen earlier, 4, is kept but not traded on.
  EXPECT_EQ(Shops.ShopRow, 4);
  // With no rows at all, Space refuses with a message and passes no turn.
  list.Rows.clear();
  Press("DIK_SPACE");
  EXPECT_FALSE(TradePending);
  EXPECT_EQ(LastMessage(), ">But you have nothing to sell !");
  EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
}

TEST_F(FunctionKeyTest, EscClosesThePackAndAQuitDialogNeedsASecondOfQuiet) {
  Screens.InventoryOpen = true;
  Cmd.Pending.Set(PendingCommand::Wield);
  Cmd.Pending.Set(PendingCommand::TakeOff);
  Cmd.Pending.Set(PendingCommand::Get);  // a waiting direction command goes with the screen
  Cmd.Pending.Set(PendingCommand::Direction);
  MainTimers().Timer1.SetInterval(kTimer1Pack);
  ShowWindow(InventoryWindow());
  InventoryWindow()["SpecOp"].Caption = "EAT - Which item ?";
  Press("DIK_ESC");
  EXPECT_FALSE(Screens.InventoryOpen);
  EXPECT_FALSE(InventoryWindow().Visible);
  EXPECT_FALSE(Cmd.WieldMode() || Cmd.TakeOffMode());
  EXPECT_FALSE(Cmd.GetMode());
  // Setting Direction marked a direction as awaited; Esc clears it, so DirectionReady is true
  // again.
  EXPECT_TRUE(Cmd.DirectionReady());
  EXPECT_EQ(InventoryWindow()["SpecOp"].Caption, "");
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play);
  // The close time is the current time in seconds: 100000 gives 100.0.
  EXPECT_EQ(Screens.LastScreenClose, 100.0);
  EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
  EXPECT_EQ(CountOf("LevelObjects"), 1) << "the pack is closed: the monsters act";
  EXPECT_FALSE(Screens.ExitOpen);

  // Within the second: only another turn.
  sys->now += 1000;
  Recorded().clear();
  Press("DIK_ESC");
  EXPECT_FALSE(Screens.ExitOpen);
  EXPECT_EQ(CountOf("LevelObjects"), 1);

  // After it: the quit dialog, and a turn in which the monsters wait.
  sys->now += 1;
  Recorded().clear();
  Press("DIK_ESC");
  EXPECT_TRUE(Screens.ExitOpen);
  Window& dialog = *FindWindow(kExitWindow);
  EXPECT_TRUE(dialog.Visible);
  EXPECT_EQ(dialog.Place, (Rect{380, 250, 692, 425}));
  // The pointer is clipped to the dialog's own rectangle and shown.
  EXPECT_EQ(sys->pointerClip, (Rect{380, 250, 692, 425}));
  EXPECT_TRUE(sys->pointerShown);
  EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
  EXPECT_EQ(CountOf("LevelObjects"), 0);

  // Every key waits for the dialog's answer; NO goes back to the game.
  const int dispatched = Dispatch.Count;
  Press("DIK_ESC");
  Press("DIK_RIGHT");
  // Neither Esc nor the direction key reached the dispatcher while the dialog was up.
  EXPECT_EQ(Dispatch.Count, dispatched);
  // From here on, keys go through the window-key route, which carries the dialog's answer.
  Handlers().OnWindowKey = RouteWindowKey;
  sys->Key(28, true);
  DoEvents();
  EXPECT_FALSE(Screens.ExitOpen);
  EXPECT_FALSE(dialog.Visible);
  EXPECT_TRUE(Input.NoKeyPending);
}

TEST_F(FunctionKeyTest, EscClosesEveryOpenScreenInOnePress) {
  Screens.HelpOpen = Screens.KeyboardOpen = Screens.ShopOpen = Screens.SpellsOpen = true;
  Shops.ShopConfirmPending = true;
  Cmd.Pending.Set(PendingCommand::Cast);
  SpellScreen.SpellRow = 3;
  SpellScreen.BookRow = 2;
  // No row is selected in the spells screen: the rows it had are kept.
  SpellList("SpellsList", 4, 0);
  // The books list has row 1 selected, so BookRow becomes 1 while SpellRow keeps 3.
  SpellList("SpellBooksList", 2, 1);
  MainTimers().Timer1.SetInterval(kTimer1Cast);
  Press("DIK_ESC");
  EXPECT_FALSE(Screens.HelpOpen || Screens.KeyboardOpen || Screens.ShopOpen || Screens.SpellsOpen);
  EXPECT_FALSE(Shops.ShopConfirmPending);
  EXPECT_FALSE(Cmd.CastMode());
  EXPECT_EQ(SpellScreen.SpellRow, 3);
  EXPECT_EQ(SpellScreen.BookRow, 1);
  EXPECT_EQ(SpellScreen.SavedSpellRow, 3);
  EXPECT_EQ(SpellScreen.SavedBookRow, 1);
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play);
  EXPECT_FALSE(Screens.ExitOpen);
  // Closing the screens lets the monsters act once.
  EXPECT_EQ(CountOf("LevelObjects"), 1);
}

TEST_F(FunctionKeyTest, EscWhileTheRunWaitsForItsDirectionDropsItAtNoCost) {
  Press("DIK_GRAVE");
  ASSERT_TRUE(Cmd.Running());
  // A counter that would fall if a turn passed; it stays 2.
  Player.AfraidTurns = 2;
  Press("DIK_ESC");
  EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
  EXPECT_FALSE(Screens.ExitOpen);
  EXPECT_FALSE(Cmd.Running());
  EXPECT_EQ(Player.AfraidTurns, 2);
  // The next straight key steps; no run starts.
  Press("DIK_UP");
  // The key made an ordinary step: the run is marked stopped and the player moves one square up,
  // to y 39.
  EXPECT_TRUE(Steps.RunStopped);
  EXPECT_EQ(Player.PlayerY, 39);
}

// Every command that asks for a direction is dropped by Esc: no turn passes
// and nothing asks to quit; the next key is an ordinary one, and the next
// Esc asks to quit.
TEST_F(FunctionKeyTest, EscDropsACommandWaitingForItsDirection) {
  struct Case {
    const char* key;
    bool shift;
    const char* prompt;
    PendingCommand mode;
    void (*setUp)();
  };
  // D and T are pressed with Shift held. The Aim case first wields a wand with 3 charges, and
  // those charges are checked to stay 3 after Esc.
  const Case cases[] = {
      {"DIK_G", false, ">Get - Direction ? ", PendingCommand::Get, nullptr},
      {"DIK_O", false, ">Open - Direction ? ", PendingCommand::Open, nullptr},
      {"DIK_C", false, ">Close - Direction ? ", PendingCommand::Close, nullptr},
      {"DIK_J", false, ">Jam a door - Direction ? ", PendingCommand::Jam, nullptr},
      {"DIK_D", true, ">Disarm - Direction ?", PendingCommand::Disarm, nullptr},
      {"DIK_T", true, ">Tunnel - which dir ?", PendingCommand::Tunnel, nullptr},
      {"DIK_A", false, ">Aim and Fire - Dir ?", PendingCommand::Aim,
       [] {
         EquipWeapon.Name = "Wand of Light";
         EquipWeapon.Type = "Wand";
         EquipWeapon.Charges = 3;
       }},
      {"DIK_GRAVE", false, ">Run - which dir ?", PendingCommand::Run, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ResetCommandCells();
    Messages = MessageState{};
    Recorded().clear();
    PlaceAndCentre(60, 40);
    if (c.setUp) c.setUp();
    Input.ShiftHeld = c.shift;
    Press(c.key);
    Input.ShiftHeld = false;
    ASSERT_EQ(LastMessage(), c.prompt);
    ASSERT_TRUE(Cmd.Pending.Has(c.mode));
    const int32_t turn = World.Turn;
    const int16_t charges = EquipWeapon.Charges;

    // Two seconds on, so Esc would open the quit dialog if it were not spent dropping the command.
    sys->now += 2000;
    Press("DIK_ESC");
    EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
    EXPECT_TRUE(Recorded().empty()) << "the monsters got a turn";
    EXPECT_EQ(World.Turn, turn);
    EXPECT_FALSE(Screens.ExitOpen) << "Esc asked to quit";
    EXPECT_FALSE(Cmd.Pending.Has(c.mode)) << "the command still waits";
    EXPECT_TRUE(Cmd.DirectionReady());
    EXPECT_EQ(EquipWeapon.Charges, charges);

    // The next key is a step, served by nothing that waited.
    Press("DIK_RIGHT");
    EXPECT_EQ(Player.PlayerX, 61);
    // The step is handled as a plain direction key, not by the dropped command.
    EXPECT_EQ(Dispatch.Handler, std::string("DirectionKey"));
    EXPECT_TRUE(Steps.RunStopped);
    EXPECT_FALSE(Cmd.Pending.Has(c.mode));

    Press("DIK_ESC");
    EXPECT_TRUE(Screens.ExitOpen) << "the next Esc asks to quit";
    Screens.ExitOpen = false;
    // The dialog is hidden and the equipment reset so the next case starts from the same state.
    HideWindow(*FindWindow(kExitWindow));
    Equip = EquipState{};
  }
}

// An aimed scroll waits for its direction as the commands do; Esc lets it go
// (it was used up when it was read).
TEST_F(FunctionKeyTest, EscDropsAnAimedScrollWaitingForItsDirection) {
  Cmd.Pending.Set(PendingCommand::ScrollAim);
  // Two seconds on, as above, so only the dropped scroll explains why no quit dialog opens.
  sys->now += 2000;
  Press("DIK_ESC");
  EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
  EXPECT_FALSE(Screens.ExitOpen);
  EXPECT_FALSE(Cmd.ScrollAimMode());
  Press("DIK_LEFT");
  EXPECT_EQ(Player.PlayerX, 59);
  // The step fires no aimed scroll in the direction taken.
  EXPECT_EQ(CountOf("FireAimedScroll left"), 0);
  Press("DIK_ESC");
  EXPECT_TRUE(Screens.ExitOpen);
}

TEST_F(FunctionKeyTest, TheRunKeyAsksForADirectionUnlessHastedOrSlowed) {
  struct Case {
    int16_t slowed, hasted;
    bool ready;
    DispatchExit exit;
    const char* message;
    bool running;
  };
  // Slowed or hasted, the run is refused in red and a turn passes. With a direction command
  // already waiting (ready false), the key does nothing and shows nothing. Otherwise the run asks
  // in brown and waits for a direction.
  const auto T = DispatchExit::Turn, N = DispatchExit::NoTurn;
  for (const Case& c : {Case{0, 0, true, N, ">Run - which dir ?", true}, Case{3, 0, true, T, ">You are in no state to run !", false},
                        Case{0, 3, true, T, ">You are in no state to run !", false}, Case{0, 0, false, N, "", false}}) {
    // Both run keys are tried for every case.
    for (const char* key : {"DIK_GRAVE", "DIK_1  On main keyboard"}) {
      SCOPED_TRACE(std::string(key) + " " + c.message);
      ResetCommandCells();
      Messages = MessageState{};
      Player.SlowedTurns = c.slowed;
      Player.HastedTurns = c.hasted;
      // Direction is marked pending only in the case whose direction is not ready.
      Cmd.Pending.Set(PendingCommand::Direction, !(c.ready));
      Press(key);
      EXPECT_EQ(Dispatch.Exit, c.exit);
      // rfind(message, 0) == 0 checks that the last message begins with the case's text; the empty
      // text of the last case matches any message.
      EXPECT_EQ(LastMessage().rfind(c.message, 0), 0u);
      EXPECT_EQ(Cmd.Running(), c.running);
      if (c.running) {
        EXPECT_FALSE(Cmd.DirectionReady());
      }
      EXPECT_EQ(LastColour(), c.slowed || c.hasted ? "Red" : c.running ? "Brown" : "");
    }
  }
}

TEST_F(FunctionKeyTest, HelpAndKeyboardCloseWithEscTheAboutBoxWithItsButton) {
  Press("DIK_F1");
  EXPECT_TRUE(Screens.HelpOpen);
  EXPECT_TRUE(FindWindow(kHelpWindow)->Visible);
  EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
  // While the help screen is up, the monsters wait.
  EXPECT_EQ(CountOf("LevelObjects"), 0);
  Press("DIK_F1");
  EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn) << "F1 again shows the help again";
  Press("DIK_K");
  EXPECT_TRUE(Dispatch.Guarded) << "the help screen guards the keyboard picture";
  Press("DIK_ESC");
  EXPECT_FALSE(Screens.HelpOpen);
  EXPECT_FALSE(FindWindow(kHelpWindow)->Visible);
  Press("DIK_K");
  EXPECT_TRUE(Screens.KeyboardOpen);
  Press("DIK_ESC");
  EXPECT_FALSE(Screens.KeyboardOpen);
  EXPECT_FALSE(FindWindow(kKeyboardWindow)->Visible);

  Press("DIK_F2");
  EXPECT_TRUE(Screens.AboutOpen);
  EXPECT_TRUE(sys->pointerShown);
  EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
  const int dispatched = Dispatch.Count;
  // The About box takes no key: Esc, Space and Up leave the dispatch count unchanged until its OK
  // button is clicked.
  for (const char* key : {"DIK_ESC", "DIK_SPACE", "DIK_UP"}) Press(key);
  EXPECT_EQ(Dispatch.Count, dispatched) << "nothing acts until Aha";
  EXPECT_TRUE(Screens.AboutOpen);
  Click(kAboutWindow, "cmdOK");
  EXPECT_FALSE(Screens.AboutOpen);
  EXPECT_EQ(sys->pointerClip, Rect{}) << "the pointer is let go";
  Press("DIK_F11");
  // Once the box is closed, the next key is dispatched again.
  EXPECT_EQ(Dispatch.Count, dispatched + 1);
}

TEST_F(FunctionKeyTest, SavingOnlyInTheVillageLoadingAnywhere) {
  // At the fixture's starting depth F5 is refused in red, with no turn and no save screen.
  Press("DIK_F5");
  EXPECT_EQ(LastMessage(), ">Save game not allowed whilst underground.");
  EXPECT_EQ(LastColour(), "Red");
  EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
  EXPECT_FALSE(Screens.SavingGame);

  struct Case {
    const char* key;
    int16_t depth;
    bool ScreenFlags::*flag;
    const char* title;
  };
  // Saving at depth 0, and loading at depth 7 or 0, open the same save-game window with their own
  // title.
  for (const Case& c : {Case{"DIK_F5", 0, &ScreenFlags::SavingGame, "SAVE A GAME"},
                        Case{"DIK_F8", 7, &ScreenFlags::LoadingGame, "LOAD A GAME"},
                        Case{"DIK_F8", 0, &ScreenFlags::LoadingGame, "LOAD A GAME"}}) {
    SCOPED_TRACE(c.key);
    World.CurrentDepth = c.depth;
    Recorded().clear();
    // Reset so each case must show the pointer itself.
    sys->pointerShown = false;
    Press(c.key);
    Window& w = *FindWindow(kSaveGameWindow);
    EXPECT_TRUE(Screens.*c.flag);
    EXPECT_TRUE(w.Visible);
    EXPECT_EQ(w.Place, (Rect{122, 107, 902, 662}));
    EXPECT_EQ(w["Title"].Caption, c.title);
    EXPECT_EQ(sys->pointerClip, (Rect{122, 107, 902, 662}));
    EXPECT_TRUE(sys->pointerShown);
    EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
    EXPECT_EQ(CountOf("LevelObjects"), 0) << "the monsters wait while the screen is up";
    const int dispatched = Dispatch.Count;
    Press("DIK_ESC");
    EXPECT_EQ(Dispatch.Count, dispatched) << "only the screen's own buttons close it";
    // The cancel button clears whichever of the save and load flags was set.
    Click(kSaveGameWindow, kSaveCancelButton);
    EXPECT_FALSE(Screens.SavingGame || Screens.LoadingGame);
  }
}

}  // namespace
}  // namespace vx
