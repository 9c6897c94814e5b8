// The function, control and selection keys, the keys that only pass the
// turn, and the lost turn of a paralysed or sleeping player.
#include "commands/dispatcher.h"
#include "commands/keys.h"
#include "core/screens.h"
#include "core/state.h"
#include "core/vb.h"
#include "player/player.h"
#include "render/info_screens.h"
#include "render/messages.h"
#include "render/quit_dialog.h"
#include "savegame/save_screen.h"

namespace vx {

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
  EscClosesScreens();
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
  OpenSavedGames(true);
  FinishWithTurn();
}

void LoadGameCommand() {
  OpenSavedGames(false);
  FinishWithTurn();
}

// Space acts on the selected row of the screen that is open: the pack, the
// spells, the shop. It takes no turn; the pack's choices that close the
// screen give the monsters their turn themselves.
void SelectListRow() {
  SpaceToScreens();
  FinishWithoutTurn();
}

}  // namespace vx
