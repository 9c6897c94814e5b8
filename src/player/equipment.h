// The eleven worn-item slots in play: putting items on from the pack list,
// the quick weapon swap, taking items off by their slot letters A to K, and
// the slots rebuilt after a game is loaded.
#pragma once

#include "player/armour_class.h"

namespace vx {

// Wield mode's Space: puts the item of the selected CurInv row
// (SelectedInvRow) into the slot its type calls for, or refuses with a
// message. Leaves CurInvType, PlayerItemKey and InvIndexNum set; switches
// WieldMode off whenever it acts (not when no row is selected). The caller
// then closes the pack and runs the monsters' turn.
void ProcessWield();
// Key X: exchanges the wielded and the ready item, moving their modifiers.
void FastSwap();
// After a saved game is read: fills every slot whose ItemKey names a pack
// slot from that item and draws it; a key naming no pack slot empties its
// slot. The pack's Used marks and the player's fields are the save's.
void RestoreWornItems();
// Take-off mode's letter 'A'..'K' (either case): when TakeOffMode is on and
// that slot holds an item, takes it off: the stone slab on its place, the
// item back as the last CurInv row, the slot emptied, the effects updated,
// every pack mode cleared, the pack closed and the view redrawn; for 'D' the
// monsters' turn runs here. Returns false, changing nothing, for an empty
// slot, with take-off mode off, or for another letter: the key then keeps
// its own meaning.
bool TakeOffItem(char letter);
// Whether a take-off by this letter ends the turn through the end-of-turn
// block (every letter but 'D', whose take-off ran the monsters' turn itself).
bool TakeOffEndsTurn(char letter);

}  // namespace vx
