// The shops in a saved game: the restock turn and the six stocks come back
// row for row, whatever a restock put there before the load; each stock's
// element 0 is no row and comes back empty; a section a checked load refuses
// leaves the shops as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dungeon/level.h"
#include "dungeon/saved_objects.h"
#include "game_test.h"
#include "kit/scribbled_object.h"
#include "kit/section_image.h"
#include "kit/shipped_gamedata.h"
#include "shops/saved_stocks.h"
#include "shops/shops.h"

namespace vx {
namespace {

// The stocks in the order a saved game holds them.
std::vector<LevelObject>& StockNumber(int s) {
  static std::vector<LevelObject> StockState::* const kOrder[] = {
      &StockState::ArmorShoppeStock, &StockState::ArmoryStock,      &StockState::AlchemistStock,
      &StockState::InnStock,         &StockState::MagikShoppeStock, &StockState::GeneralStoreStock};
  return Stocks.*kOrder[s];
}

struct ShopsSnapshot {
  int32_t ShopTurn = 0;
  std::vector<std::vector<LevelObject>> Stocks;
  bool operator==(const ShopsSnapshot&) const = default;
};
ShopsSnapshot TakeSnapshot() {
  ShopsSnapshot s{Stocks.ShopTurn, {}};
  for (int i = 0; i < 6; ++i) s.Stocks.push_back(StockNumber(i));
  return s;
}

class SavedStocksTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseShippedGameData();
  }
  // Stocks of 24, 10, 0, 1, 24 and 3 rows, each with a filled element 0, and
  // a bought row (Name "") waiting in the Armory.
  static void Populate() {
    const int rows[] = {24, 10, 0, 1, 24, 3};
    int n = 0;
    for (int s = 0; s < 6; ++s) {
      auto& stock = StockNumber(s);
      stock.clear();
      for (int i = 0; i <= rows[s]; ++i) {
        LevelObject o = ScribbledObject(++n);
        o.LevelX = o.LevelY = 0;
        stock.push_back(o);
      }
    }
    StockNumber(1)[4] = LevelObject{};
    Stocks.ShopTurn = 31337;
  }
  // What a restock made while the village was rebuilt for the load.
  static void Restocked() {
    for (int s = 0; s < 6; ++s) StockNumber(s).assign(3, ScribbledObject(900 + s));
    Stocks.ShopTurn = 2;
  }
};

TEST_F(SavedStocksTest, TheRestockTurnAndEveryRowComeBackAndElementZeroIsEmpty) {
  Populate();
  const ShopsSnapshot saved = TakeSnapshot();
  const WrittenSection s = WriteSectionImage(WriteStocksSection);
  EXPECT_EQ(TakeSnapshot(), saved) << "writing changes nothing";

  Restocked();
  SavedStocks staged;
  SaveReader in(s.Image);
  ReadStocksSection(in, staged);
  EXPECT_EQ(in.Pos(), s.End);
  CommitStocksSection(staged);

  EXPECT_EQ(Stocks.ShopTurn, 31337);
  for (int k = 0; k < 6; ++k) {
    const auto& stock = StockNumber(k);
    ASSERT_EQ(stock.size(), saved.Stocks[k].size()) << "stock " << k;
    EXPECT_EQ(stock[0], LevelObject{}) << "stock " << k << " element 0";
    for (size_t i = 1; i < stock.size(); ++i)
      EXPECT_EQ(stock[i], LoadedObject(saved.Stocks[k][i])) << "stock " << k << " row " << i;
  }
  EXPECT_EQ(WriteSectionImage(WriteStocksSection).Image, s.Image) << "saved again, the same bytes";
}

TEST_F(SavedStocksTest, TheStocksFollowTheTurnInTheirSavedOrderWith96BytesARowOfEmptyTexts) {
  // Stocks of 1 to 6 blank rows: each count stands right after the rows of
  // the stock before it.
  for (int s = 0; s < 6; ++s) StockNumber(s).assign(static_cast<size_t>(s + 2), LevelObject{});
  Stocks.ShopTurn = -7;
  const WrittenSection w = WriteSectionImage(WriteStocksSection);
  EXPECT_EQ(w.Size(), 4u + 6 * 2 + 21 * 96);
  SaveReader in(w.Image);
  EXPECT_EQ(in.Int32(), -7);
  for (int s = 0; s < 6; ++s) {
    EXPECT_EQ(in.Int16(), s + 1) << "stock " << s;
    for (int i = 0; i < (s + 1) * 96; ++i) in.OneByte();
  }
  // A stock the player bought empty is its count alone, and loads empty.
  Populate();
  StockNumber(5).assign(1, ScribbledObject(5));
  const WrittenSection emptied = WriteSectionImage(WriteStocksSection);
  EXPECT_EQ(emptied.Image[emptied.End - 2], 0);
  EXPECT_EQ(emptied.Image[emptied.End - 1], 0);
  Restocked();
  SavedStocks staged;
  SaveReader in2(emptied.Image);
  ReadStocksSection(in2, staged);
  CommitStocksSection(staged);
  EXPECT_EQ(StockNumber(5), std::vector<LevelObject>(1));
}

WrittenSection ForgedStocks(const std::vector<int>& counts, const std::vector<LevelObject>& rows) {
  return WriteSectionImage([&](SaveWriter& out) {
    out.Int32(5);
    size_t next = 0;
    for (int c : counts) {
      out.Int16(c);
      for (int i = 0; i < c && next < rows.size(); ++i) WriteObjectRecord(out, rows[next++]);
    }
  });
}

TEST_F(SavedStocksTest, AHostileSectionIsRefusedAndTheShopsAreUntouched) {
  auto with = [](const std::function<void(LevelObject&)>& change) {
    LevelObject o = ScribbledObject(2);
    change(o);
    return ForgedStocks({0, 0, 0, 1, 0, 0}, {o}).Image;
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> image;
    int error;
  };
  std::vector<Case> cases = {
      {"a negative count", ForgedStocks({1, -1}, {ScribbledObject(1)}).Image, kSaveOutOfRange},
      {"a count of 32,767", ForgedStocks({0, 0, 0, 0, 0, 32767}, {}).Image, kSaveOutOfRange},
      {"more rows than bytes left", ForgedStocks({0, 0, 700}, {}).Image, kSaveOutOfRange},
      {"a row off the map", with([](LevelObject& o) { o.LevelX = -1; }), kSaveBadData},
      {"a row's tile past the table", with([](LevelObject& o) { o.TileID = 30000; }), kSaveBadData},
      {"a row passable \"No \"", with([](LevelObject& o) { o.Passable = "No "; }), kSaveBadData},
      {"a row's trap state", with([](LevelObject& o) { o.TrapState = "primed"; }), kSaveBadData},
  };
  const WrittenSection valid = ForgedStocks({1, 0, 2, 1, 0, 0}, {ScribbledObject(1), ScribbledObject(2),
                                                                 ScribbledObject(3), ScribbledObject(4)});
  for (std::size_t missing : {std::size_t{1}, std::size_t{2}, std::size_t{150}, valid.Size() - 2})
    cases.push_back({"data ending early", CutShort(valid, missing), kSaveOutOfRange});
  {
    SavedStocks staged;
    SaveReader in(valid.Image);
    ASSERT_NO_THROW(ReadStocksSection(in, staged));
  }

  Populate();
  const ShopsSnapshot before = TakeSnapshot();
  for (const Case& c : cases) {
    SavedStocks staged;
    SaveReader in(c.image);
    EXPECT_EQ(SaveErrorNumber([&] { ReadStocksSection(in, staged); }), c.error) << c.name;
    EXPECT_EQ(TakeSnapshot(), before) << c.name;
  }
}

}  // namespace
}  // namespace vx
