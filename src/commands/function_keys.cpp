// The function, control and selection keys, the keys that only pass the
// turn, and the lost turn of a paralysed or sleeping player.
#include "commands/dispatcher.h"
#include "commands/keys.h"
#include "core/screens.h"
#include "core/state.h"
#include "core/numbers_text.h"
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

namespace {

// The commands a direction key serves, and the wait itself. A spell that
// waits for its direction is dropped before any key's row runs.
constexpr PendingCommand kDirectionWaits[] = {
    PendingCommand::Open,   PendingCommand::Close, PendingCommand::Get, PendingCommand::Tunnel,
    PendingCommand::Disarm, PendingCommand::Jam,   PendingCommand::Aim, PendingCommand::ScrollAim,
    PendingCommand::Run,    PendingCommand::Direction,
};

// True when a command waited for its direction; it waits no longer.
bool DropDirectionWait() {
  bool dropped = false;
  for (PendingCommand c : kDirectionWaits) {
    dropped = dropped || Cmd.Pending.Has(c);
    Cmd.Pending.Clear(c);
  }
  return dropped;
}

}  // namespace

// Esc closes the screens and drops a command that waits for its direction;
// when that was all it did, no turn passes and nothing asks to quit, so the
// next Esc does. With nothing closed for over a second it asks whether to
// quit.
void CloseScreensOrQuit() {
  const bool closed = EscClosesScreens();
  if (DropDirectionWait() && !closed) return FinishWithoutTurn();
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
