// The village shops as the rest of the game meets them.
#pragma once

#include <cstdint>

namespace vx {

// Wiped with the game.
struct ShopState {
  bool ShopConfirmPending = false;
  int16_t RestockCounter = 0;
  bool ShopStartUp = true;
};
extern ShopState Shops;

// The restock check that ends every level build, and the B key's purchase.
void SupplyShop();
// How many restock checks have run since the program started.
int32_t SupplyShopCalls();

}  // namespace vx
