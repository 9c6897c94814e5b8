// The pack commands: the inventory screen opened in one mode at a time, the
// selection handed to the mode's operation by Space, and the operations of
// the modes that use an item up: eating, quaffing and reading.
#pragma once

#include <cstdint>

namespace vx {

// The modes the screen opens in. View sets no mode flag; the others set
// DropMode, EatMode, QuaffMode, ReadMode, WieldMode or TakeOffMode.
// RemoveCurse is the Remove Curse spell's choice of an item (the scroll's
// choice opens from the read mode).
enum class PackMode { View, Drop, Eat, Quaff, Read, Wield, TakeOff, RemoveCurse };

// Opens frmInventory in `mode`: the mode's check (a refusal is shown in
// "Brown" and nothing opens), its prompt, InventoryOpen and the mode flag,
// Timer1 at the list rate (take-off leaves it), the pointer in the middle of
// the screen and confined to the dialog, the dialog top-most at (172, 119).
// The screen must not be open already. False when refused.
bool OpenPackScreen(PackMode mode);

// Space while the screen is open: the selected row (InvRow, SelectedInvRow)
// goes to the operation of the mode. Wielding, quaffing, dropping and eating
// close the screen and give the monsters their turn; reading closes it
// where the scroll says; identify and remove curse keep it open. In the
// plain view Space closes it. With no row chosen nothing happens.
void SelectPackRow();

// Esc's part for the screen: every pack mode ends (an Identify or Remove
// Curse waiting for its item too, and the Remove Curse spell with it), the
// prompt is emptied, the dialog closed and the view redrawn.
void ClosePackScreen();

// Closes the dialog and redraws the play area; Timer1 back at the play rate.
void HideInventory();
// HideInventory without the timer: the dialog hidden, the play area redrawn.
void CloseInventoryDialog();
// Ends every mode the pack screen serves: the six it opens in, and an
// Identify or Remove Curse waiting for its item.
void EndPackModes();
// Ends only the six modes the pack screen opens in; an Identify or Remove
// Curse waiting for its item stays.
void EndOpeningModes();
// The dialog's one-line prompt (SpecOp).
void SetPackPrompt(const char* text);

// The operations of the modes; each reads row SelectedInvRow of CurInv.
void ProcessEat();
void ProcessQuaff();
void ProcessRead();

// The routines of other subsystems that the pack commands call, reached
// through one table so tests can put recorders in their place. Per run;
// ResetAll puts the game's own back. The effects of potions and scrolls are
// rows of the effect catalogue (magic/effects.h); the level builder is
// FeatureCalls.BuildLevel and the monsters' turn MonstersTurn.
struct PackCallTable {
  void (*ProcessWield)();
  void (*IdentifyItem)();
  void (*UncurseItem)();
  void (*BeamMeDown)();
};
PackCallTable GamePackCalls();
extern PackCallTable PackCalls;

}  // namespace vx
