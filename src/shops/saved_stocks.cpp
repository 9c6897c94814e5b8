/*
 * Saves and restores the shops' section: the restock turn, then each of the six stocks in
 * kSavedStockOrder as its highest index followed by rows 1 up to it. Reading fills only the staged
 * copy and commit replaces the live stocks from it, so a file refused partway leaves the shops as
 * they were.
 */
#include "shops/saved_stocks.h"

#include <string>

#include "core/save_fields.h"
#include "dungeon/saved_objects.h"

namespace vx {

void WriteStocksSection(SaveWriter& out) {
  out.Int32(Stocks.ShopTurn);
  for (auto member : kSavedStockOrder) {
    const std::vector<LevelObject>& stock = Stocks.*member;
    // Element 0 is no row and is not saved.
    const long long last = stock.empty() ? 0 : static_cast<long long>(stock.size()) - 1;
    out.Int16(last);
    for (std::size_t i = 1; i < stock.size(); ++i) WriteObjectRecord(out, stock[i]);
  }
}

void ReadStocksSection(SaveReader& in, SavedStocks& staged) {
  staged.ShopTurn = in.Int32();
  for (int s = 0; s < kSavedStocks; ++s) {
    const int last = in.Int16();
    const std::string what = "stock " + std::to_string(s + 1);
    CheckCount(last, kMostSavedObjectIndex, kSavedObjectMinBytes, in, what + " count");
    std::vector<LevelObject>& stock = staged.Stocks[static_cast<std::size_t>(s)];
    // A count of 3 gives four elements: the blank element 0, then rows 1 to 3 read below.
    stock.assign(static_cast<std::size_t>(last) + 1, LevelObject{});
    for (int i = 1; i <= last; ++i)
      ReadObjectRecord(in, stock[static_cast<std::size_t>(i)], what + " row " + std::to_string(i));
  }
}

void CommitStocksSection(const SavedStocks& staged) {
  Stocks.ShopTurn = staged.ShopTurn;
  for (int s = 0; s < kSavedStocks; ++s) {
    std::vector<LevelObject>& stock = Stocks.*kSavedStockOrder[s];
    stock = staged.Stocks[static_cast<std::size_t>(s)];
    // Keeps element 0 present even when the staged vector was never filled.
    if (stock.empty()) stock.resize(1);
  }
}

}  // namespace vx
