#include "player/pack.h"

#include "player/cells.h"

namespace vx {

PackState Pack;
PackCellState PackCells;

bool FindInvByName(std::string_view Name) {
  for (int slot = 1; slot <= kPackSlots; ++slot) {
    if (Inventory[slot].Name == Name) {
      FoundInvSlot = static_cast<int16_t>(slot);
      return true;
    }
  }
  return false;
}

void RemoveInvItem() {
  if (FoundInvSlot < 1 || FoundInvSlot > kPackSlots) return;
  InvItem& item = Inventory[FoundInvSlot];
  if (item.ItemKey != PlayerItemKey) return;
  item = InvItem{};
}

}  // namespace vx
