/*
 * Handles the Eat command on the selected pack row, refusing anything that is not food.
 */
#include <string>

#include "core/random.h"
#include "core/state.h"
#include "platform/sound.h"
#include "player/cells.h"
#include "player/item_names.h"
#include "player/pack.h"
#include "player/pack_commands.h"
#include "player/player.h"
#include "player/screens.h"
#include "player/stat_changes.h"
#include "render/messages.h"

namespace vx {

namespace {

void Eat(const ListRow& row) {
  const std::string name = StripQuantity(row.Text);
  CurInvType = GetInvTypeByName(name);
  // These cells are set before the type test, so they are left set even when the item is refused.
  PlayerItemKey = row.SubItem(kKeySubItem);
  if (CurInvType != "Food") {
    ShowMessage(">You cannot eat that !", "Brown");
    return;
  }
  // A Red Mushroom is used up without a dice roll, a stat change or any healing.
  if (name == "Red Mushroom") {
    ShowMessage(">You eat the " + name + ".", "Brown");
    PlaySound("Eat");
    RemoveFromCurInv(name);
    return;
  }
  // Rolled even when it heals nothing.
  const int16_t healing = RollDice(4, 4);
  ShowMessage(">You eat the " + name + ".", "Brown");
  PlaySound("Eat");
  // An Apple raises CON by one only while it is below MaxCON, and healing applies only below
  // MaxHitPoints.
  if (name == "Apple" && Player.CON < Player.MaxCON) RaiseStat("CON", 1, "Mod");
  if (Player.HitPoints < Player.MaxHitPoints) HealPlayer(healing);
  RemoveFromCurInv(name);
}

}  // namespace

void ProcessEat() {
  // With no such row, the prompt and the pending Eat are still cleared.
  if (const ListRow* row = CurInv.Row(SelectedInvRow)) Eat(*row);
  SetPackPrompt("");
  Cmd.Pending.Clear(PendingCommand::Eat);
}

}  // namespace vx
