// The village shops as the rest of the game meets them.
#pragma once

#include <cstdint>
#include <string>

#include <string_view>
#include <vector>

#include "dungeon/level.h"
#include "player/item_list.h"

namespace vx {

// Wiped with the game.
struct ShopState {
  // A question waits for the second Space (TradePending).
  bool ShopConfirmPending = false;
  int16_t RestockCounter = 0;
  bool ShopStartUp = true;
  // The shop the player stands in, as LocateShop found it; "" outside them.
  std::string ShopName;
  // The shop dialog's list, row for row what it shows (while the player
  // sells, the pack list).
  ItemList ShopList = NewItemList();
  // The shop screen's selected row, as the keys last moved or took it.
  int16_t ShopRow = 1;
  // The working list: while the screen buys, row i is ShopList's row i.
  // Element 0 is never a row; a row whose Name is "" was just bought.
  std::vector<LevelObject> CurShopStock = std::vector<LevelObject>(1);
  // The trade under way: the row bought, the item offered and its Type
  // (what a sale prices and identifies it by), the value the offer is
  // based on and whether it came from the plain item kind, and the name
  // the answer to a sale uses.
  std::string BoughtItemName;
  std::string SellingItemName;
  std::string SaleItemType;
  int32_t SaleValue = 0;
  bool SaleValueFromKind = false;
  std::string SoldItemName;
};
extern ShopState Shops;
inline ItemList& ShopList = Shops.ShopList;
inline int16_t& ShopListRow = Shops.ShopRow;
inline std::string& SaleItemType = Shops.SaleItemType;
inline bool& TradePending = Shops.ShopConfirmPending;
inline std::vector<LevelObject>& CurShopStock = Shops.CurShopStock;

// The goods of the five shops and the inn. Element 0 of a stock is never a
// row; a row whose Name is "" was bought and waits to be taken out. Wiped
// with the game; a new game restocks them all at its first level build.
struct StockState {
  std::vector<LevelObject> ArmorShoppeStock = std::vector<LevelObject>(1);
  std::vector<LevelObject> AlchemistStock = std::vector<LevelObject>(1);
  std::vector<LevelObject> MagikShoppeStock = std::vector<LevelObject>(1);
  std::vector<LevelObject> GeneralStoreStock = std::vector<LevelObject>(1);
  std::vector<LevelObject> ArmoryStock = std::vector<LevelObject>(1);
  std::vector<LevelObject> InnStock = std::vector<LevelObject>(1);
  // The turn of the last restock.
  int32_t ShopTurn = 0;
  // 0 between restocks, 1 to 6 while that stock is filled.
  int16_t RestockStep = 0;
  // Rows a restock puts into one stock (the inn: 1).
  int16_t RestockCount = 24;
  // The item kind and the magic kind being tried for the row being filled.
  int16_t CurItemIndex = 0;
  int16_t RestockKind = 0;
};
extern StockState Stocks;

// Every 1,000 turns the shops throw their goods away and fill up anew.
inline constexpr int32_t kRestockTurns = 1000;
inline constexpr int16_t kShopRows = 24;
// Draws that may be made for one row before the game data is declared unable
// to fill it (a fitting kind is at worst 1 in 109 draws).
inline constexpr int kMaxRestockDraws = 200000;

// The stock of a shop by its exact name; nullptr for "" or any other name.
std::vector<LevelObject>* StockOf(std::string_view shopName);
// 1 when one of the Magik Shoppe's rows before its last has exactly this
// Name, else 0. While a restock fills the last row, that is every row filled.
int16_t MagicShopHasItem(std::string_view name);

// Puts the shop screen into buy mode and, on a new game or once 1,000 turns
// have passed since the last restock, restocks all six stocks. Ends every
// level build (the restock runs at the new depth) and opens buying.
void SupplyShop();
// How many restock checks have run since the program started.
int32_t SupplyShopCalls();

}  // namespace vx
