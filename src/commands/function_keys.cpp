// The function, control and selection keys, the keys that only pass the
// turn, and the lost turn of a paralysed or sleeping player. The screens
// they open and the run have their least body here: the key takes no turn.
#include "commands/dispatcher.h"
#include "commands/keys.h"
#include "core/state.h"
#include "core/vb.h"
#include "player/pack_commands.h"
#include "player/player.h"
#include "render/messages.h"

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

// Only the pack screen closes yet; the turn it ends lets the monsters act.
void CloseScreensOrQuit() {
  if (!Screens.InventoryOpen) return FinishWithoutTurn();
  ClosePackScreen();
  FinishWithTurn();
}
void RunCommand() { FinishWithoutTurn(); }
void ShowHelp() { FinishWithoutTurn(); }
void ShowAbout() { FinishWithoutTurn(); }
void SaveGameCommand() { FinishWithoutTurn(); }
void LoadGameCommand() { FinishWithoutTurn(); }
// The pack screen's choice; the spells and shop screens' are still to come.
// Actions that take time run the monsters' turn themselves.
void SelectListRow() {
  if (Screens.InventoryOpen) SelectPackRow();
  FinishWithoutTurn();
}

}  // namespace vx
