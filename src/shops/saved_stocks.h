// The shops in a saved game: the turn of the last restock, then the six
// stocks, each its highest index and its rows from 1 up to it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/save_codec.h"
#include "dungeon/level.h"
#include "shops/shops.h"

namespace vx {

constexpr int kSavedStocks = 6;
// The stocks in saved order (not the restock order).
inline constexpr std::vector<LevelObject> StockState::* kSavedStockOrder[kSavedStocks] = {
    &StockState::ArmorShoppeStock, &StockState::ArmoryStock,      &StockState::AlchemistStock,
    &StockState::InnStock,         &StockState::MagikShoppeStock, &StockState::GeneralStoreStock};

struct SavedStocks {
  int32_t ShopTurn = 0;
  // In kSavedStockOrder; element 0 of each is the empty non-row.
  std::array<std::vector<LevelObject>, kSavedStocks> Stocks;
};

// Writes ShopTurn and the six stocks.
void WriteStocksSection(SaveWriter& out);
// Decodes and checks the section into `staged`; throws SaveError, never
// touches the game.
void ReadStocksSection(SaveReader& in, SavedStocks& staged);
// Replaces ShopTurn and the six stocks, whatever a restock put there before.
void CommitStocksSection(const SavedStocks& staged);

}  // namespace vx
