// The function, control and selection keys, the keys that only pass the
// turn, and the lost turn of a paralysed or sleeping player.
#include "commands/calls.h"
#include "commands/dispatcher.h"
#include "commands/info_screens.h"
#include "commands/keys.h"
#include "commands/quit_dialog.h"
#include "commands/screens.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/vb.h"
#include "core/windows.h"
#include "platform/display.h"
#include "platform/events.h"
#include "player/cells.h"
#include "player/player.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "savegame/save_screen.h"
#include "shops/shops.h"

namespace vx {

namespace {

// The saved-games screen for saving or loading: the pointer shown and held
// in it, its title and action, then the screen at its place.
Window& OpenSavedGames(const char* title, const char* action) {
  Sys().ShowPointer(true);
  Sys().MovePointer(512, 384);
  Sys().ConfinePointer({122, 107, 902, 662});
  Window& w = CreateSaveGameWindow();
  w["Title"].Caption = title;
  if (Control* button = w.Find("ActionButton")) button->Caption = action;
  return w;
}

void ShowSavedGames(Window& w) {
  PlaceTopMost(w, 122, 107, 780, 555);
  DoEvents();
}

// Remembers the spells screen's selected rows; with none selected the row
// it had stays.
void KeepSpellRows() {
  if (const int row = ListSelection(ScreenControl(kSpellsWindow, "SpellsList"))) Store16(Cmd.SpellRow, row);
  if (const int row = ListSelection(ScreenControl(kSpellsWindow, "SpellBooksList"))) Store16(Cmd.BookRow, row);
  Cmd.SavedSpellRow = Cmd.SpellRow;
  Cmd.SavedBookRow = Cmd.BookRow;
}

// Esc closes every open screen of this order; true when it closed one.
bool CloseOpenScreens() {
  bool closed = false;
  if (Screens.InventoryOpen) {
    // Every pack mode ends, an Identify or Remove Curse waiting for its item
    // too; the screen closes and the view is redrawn.
    ClosePackScreen();
    Screens.LastScreenClose = ClockSeconds();
    closed = true;
  }
  if (Screens.HelpOpen) {
    Screens.HelpOpen = false;
    CloseScreenWindow(kHelpWindow);
    closed = true;
  }
  if (Screens.ShopOpen) {
    Screens.ShopOpen = false;
    Shops.ShopConfirmPending = false;
    CloseScreenWindow(kShopWindow);
    MainTimers().Timer1.SetInterval(kTimer1Play);
    closed = true;
  }
  if (Screens.KeyboardOpen) {
    Screens.KeyboardOpen = false;
    CloseScreenWindow(kKeyboardWindow);
    closed = true;
  }
  if (Screens.SpellsOpen) {
    Cmd.Pending.Clear(PendingCommand::Cast);
    Screens.SpellsOpen = false;
    KeepSpellRows();
    CloseScreenWindow(kSpellsWindow);
    MainTimers().Timer1.SetInterval(kTimer1Play);
    closed = true;
  }
  return closed;
}

}  // namespace

void PassTurn() { FinishWithTurn(); }

// Both afflictions wear off by the player's keys, not by the turns.
void InTrouble() {
  auto& p = Player;
  if (p.ParalysedTurns > 0) {
    Store16(p.ParalysedTurns, p.ParalysedTurns - 1);
    if (p.ParalysedTurns == 0) ShowMessage(">You are no longer paralysed.", "Brown");
  }
  if (p.AsleepTurns > 0) {
    Store16(p.AsleepTurns, p.AsleepTurns - 1);
    if (p.AsleepTurns == 0) ShowMessage(">You wake up.", "Brown");
  }
  FinishWithTurn();
}

// Esc closes the screens; with nothing closed for over a second it asks
// whether to quit. While the run key waits for its direction it does
// neither, and the run keeps waiting.
void CloseScreensOrQuit() {
  CloseOpenScreens();
  if (Cmd.Running()) return FinishWithoutTurn();
  if (ClockSeconds() - Screens.LastScreenClose > 1.0) OpenQuitDialog();
  FinishWithTurn();
}

void RunCommand() {
  if (Player.SlowedTurns > 0 || Player.HastedTurns > 0) {
    ShowMessage(">You are in no state to run !", "Red");
    return FinishWithTurn();
  }
  if (!Cmd.DirectionReady()) return FinishWithoutTurn();
  Cmd.Pending.Set(PendingCommand::Run);
  ShowMessage(">Run - which dir ?", "Brown");
  Cmd.Pending.Set(PendingCommand::Direction);
  FinishWithoutTurn();
}

// Not guarded by the help screen itself: F1 again shows it again.
void ShowHelp() {
  OpenHelpScreen();
  FinishWithTurn();
}

void ShowAbout() {
  OpenAboutBox();
  FinishWithTurn();
}

// Games are saved in the village only.
void SaveGameCommand() {
  if (World.CurrentDepth != 0) {
    ShowMessage(">Save game not allowed whilst underground.", "Red");
    return FinishWithoutTurn();
  }
  Screens.SavingGame = true;
  Window& w = OpenSavedGames("SAVE A GAME", "SAVE");
  ShowSavedGames(w);
  if (Control* name = w.Find("FileNameBox")) SetFocus(w, name);
  FinishWithTurn();
}

void LoadGameCommand() {
  Screens.LoadingGame = true;
  Window& w = OpenSavedGames("LOAD A GAME", "LOAD");
  if (Control* name = w.Find("FileNameBox")) name->Text.clear();
  ShowSavedGames(w);
  FinishWithTurn();
}

// Space acts on the selected row of the screen that is open: the pack, the
// spells, the shop. It takes no turn; the pack's choices that close the
// screen give the monsters their turn themselves.
void SelectListRow() {
  if (Screens.InventoryOpen) {
    SelectPackRow();
  } else if (Screens.SpellsOpen && ListRowCount(ScreenControl(kSpellsWindow, "SpellsList")) > 0) {
    KeepSpellRows();
    Calls.ChosenSpell();
    Cmd.Pending.Clear(PendingCommand::Learn);
  } else if (Screens.ShopOpen) {
    Control* list = ScreenControl(kShopWindow, "ShopList");
    if (ListRowCount(list) > 0) {
      // A trade needs the row it is about.
      if (const int row = ListSelection(list)) {
        Store16(Cmd.ShopRow, row);
        Calls.Trading();
        Wait(1000);
      }
    } else {
      ShowMessage(">But you have nothing to sell !", "Brown");
    }
  }
  FinishWithoutTurn();
}

}  // namespace vx
