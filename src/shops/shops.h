// The village shops as the rest of the game meets them.
#pragma once

#include <cstdint>

#include "player/item_list.h"

namespace vx {

// Wiped at start-up.
struct ShopState {
  // Restock checks made since start-up: the level builder ends every build
  // with one. (The stock itself arrives with the shops.)
  int32_t RestockChecks = 0;
  // The shop dialog's list, row for row what it shows (while the player
  // sells, the pack list), and its selected row.
  ItemList ShopList = NewItemList();
  int16_t ShopListRow = 0;
};
extern ShopState Shops;
inline ItemList& ShopList = Shops.ShopList;
inline int16_t& ShopListRow = Shops.ShopListRow;
void ResetShops();

// The restock check that ends every level build, and the B key's purchase.
void SupplyShop();

}  // namespace vx
