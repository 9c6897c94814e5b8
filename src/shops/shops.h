// The village shops as the rest of the game meets them.
#pragma once

#include <cstdint>

namespace vx {

// Wiped at start-up.
struct ShopState {
  // Restock checks made since start-up: the level builder ends every build
  // with one. (The stock itself arrives with the shops.)
  int32_t RestockChecks = 0;
};
extern ShopState Shops;
void ResetShops();

// The restock check that ends every level build, and the B key's purchase.
void SupplyShop();

}  // namespace vx
