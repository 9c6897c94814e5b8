// The pack as the commands and the level's features use it so far: 22
// numbered slots, found by name and emptied by item key. The full pack (its
// list rows, worn slots and the other look-ups) takes this file's place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/vb.h"

namespace vx {

constexpr int kPackSlots = 22;

// One pack slot; Name "" marks a free one.
struct InvItem {
  std::string Name;
  std::string Type;
  int16_t Charges = 0;
  bool Used = false;  // worn
  bool Identified = false;
  std::string ItemKey;
};

// Per game: wiped with the game.
struct PackState {
  Array1<InvItem, kPackSlots> Inventory;
};
extern PackState Pack;
inline Array1<InvItem, kPackSlots>& Inventory = Pack.Inventory;

// True with FoundInvSlot set when a slot is named exactly Name.
bool FindInvByName(std::string_view Name);
// An iron spike driven into a door: frees slot FoundInvSlot when it holds
// PlayerItemKey; nothing otherwise.
void RemoveInvItem();

}  // namespace vx
