// The village shops as the rest of the game meets them.
#pragma once

#include <cstdint>
#include <string>

#include "player/item_list.h"

namespace vx {

// The shop screen's controls.
inline constexpr const char* kShopListView = "ShopList";
inline constexpr const char* kShopTitleLabel = "ShopTitle";
inline constexpr const char* kShopBuyLabel = "Buy";
inline constexpr const char* kShopSellLabel = "Sell";
inline constexpr const char* kShopConfirmLabel = "Confirm";
inline constexpr const char* kShopConfirmHelpLabel = "ConfirmHlp";

// Wiped with the game.
struct ShopState {
  bool ShopConfirmPending = false;
  int16_t RestockCounter = 0;
  bool ShopStartUp = true;
  // The shop the player stands in, as LocateShop found it; "" outside them.
  std::string ShopName;
  // The shop dialog's list, row for row what it shows (while the player
  // sells, the pack list), and its selected row.
  ItemList ShopList = NewItemList();
  int16_t ShopListRow = 0;
  // The shop screen's selected row, as the keys last moved or took it.
  int16_t ShopRow = 1;
  // The Type of the pack item offered for sale: what a sale prices and
  // identifies it by.
  std::string SaleItemType;
};
extern ShopState Shops;
inline ItemList& ShopList = Shops.ShopList;
inline int16_t& ShopListRow = Shops.ShopListRow;
inline std::string& SaleItemType = Shops.SaleItemType;

// The restock check that ends every level build, and the B key's purchase.
void SupplyShop();
// How many restock checks have run since the program started.
int32_t SupplyShopCalls();

}  // namespace vx
