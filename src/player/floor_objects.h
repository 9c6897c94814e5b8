// Objects on the floor and the pack: the get command, taking an object (or
// gold) into the pack, dropping an item, and the copies of an item record
// between a level object, a shop's stock row and a pack slot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dungeon/level.h"

namespace vx {

// The get command once its direction ("up" .. "downright") is known: a
// monster there, nothing there, too much weight or a full pack refuse; else
// the object is taken, named, and the monsters have their turn. Ends
// GetMode (not for a word outside the eight).
void GetInDirection(const std::string& Direction);
// A monster stands on the square next to the player in Direction: one of the
// four refusals, and GetMode ends.
bool CheckMonsterInDirection(const std::string& Direction);
void RefuseMonsterPickup();
// Object `index` would bring the load over the capacity (scrolls, gems,
// gold, rings and amulets weigh nothing here): refused, GetMode ends.
void CheckTooHeavy(int16_t index);
// False (refused, GetMode ends) while the pack is full, unless the object is
// "Gold Coins".
bool CheckPackSpace(int16_t index);

// Takes object `index` off the floor: remains are refused, gold goes to the
// purse, anything else becomes a new CurInv row with a new key and a slot.
// A pack without a free slot refuses (PickUpRefused), whatever PackFull
// says, so nothing is lost. Also the step onto gold.
void PickUpObject(int16_t index);
// Copies object CurObjIndex into the first free slot as a pick-up does; the
// key is that of row NewInvRow. Nothing when no slot is free.
void AddObjectToInventory();
// Copies a shop's stock row into the first free slot as a purchase does:
// shown and full name `Name`, `Quantity`, identified, the key of row
// NewInvRow. Nothing when no slot is free.
void AddShopItemToInventory(const LevelObject& Stock, std::string_view Name, int16_t Quantity);
// Drop mode's Space: the item of row SelectedInvRow becomes a new object on
// the player's square.
void DropObject();

}  // namespace vx
