/*
 * Shows the pack screen: fills its list, then places the window top-most.
 */
#include "commands/standins.h"

#include "platform/ui.h"
#include "player/inventory_window.h"

namespace vx::standin {

void ShowInventoryScreen() {
  ShowPackList();
  PlaceTopMost(InventoryWindow(), 172, 119, 753, 635);
}

}  // namespace vx::standin
