#include "shops/shops.h"

#include <algorithm>
#include <array>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/screens.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "core/windows.h"
#include "platform/display.h"
#include "shops/shop_screen.h"
#include "treasure/treasure.h"

namespace vx {

ShopState Shops;
StockState Stocks;

namespace {
// How often the restock check ran; only the checks of the level builder read
// it until the shops' stock exists.
int32_t g_supply_calls = 0;

// Charges of a new wand or staff: RandomInt(n) + m, each worth k gold.
struct ChargeRule {
  const char* type;
  const char* name;
  int n, m, k;
};
constexpr std::array<ChargeRule, 12> kChargeRules{{
    {"Wand", "Light", 10, 6, 5},
    {"Wand", "Slow Monster", 10, 6, 5},
    {"Wand", "Confuse Monster", 12, 6, 5},
    {"Wand", "Magic Missile", 10, 6, 5},
    {"Wand", "Stinking Cloud", 8, 6, 5},
    {"Wand", "Wonder", 12, 12, 5},
    {"Wand", "Sleep Monster", 10, 12, 5},
    {"Staff", "Light", 20, 12, 5},
    {"Staff", "Treasure Location", 20, 12, 10},
    {"Staff", "Object Location", 15, 6, 5},
    {"Staff", "Cure Light Wounds", 5, 6, 5},
    {"Staff", "Detect Invisible", 10, 12, 10},
}};

// A price as a shop row holds it: 16 bits, never below 0.
int16_t Price(long long v) { return Clamp16(std::max(0LL, v)); }

// Counts the draws of one row; data that cannot fill it ends the program
// with a box rather than hang.
struct DrawBudget {
  int shop;
  int draws = 0;
  void Spend() {
    if (++draws <= kMaxRestockDraws) return;
    FatalBox(std::string("The stock of \"") + kShopNames[shop - 1] + "\" could not be filled: " +
             std::to_string(kMaxRestockDraws) +
             " draws found nothing to put on its shelves. The game data cannot stock this shop.");
  }
};

// Draws item kinds until one fits the shop.
const ItemKind& DrawItemKind(DrawBudget& budget) {
  for (;;) {
    budget.Spend();
    Stocks.CurItemIndex = RandomInt(kMaxItemKinds);
    if (IsItemKind(Stocks.CurItemIndex) && ShopStocksKind(budget.shop, ItemKinds[Stocks.CurItemIndex]))
      return ItemKinds[Stocks.CurItemIndex];
  }
}

// Draws magic kinds until `fits` accepts one.
template <typename Fits>
const MagicKind& DrawMagicKind(DrawBudget& budget, Fits fits) {
  for (;;) {
    budget.Spend();
    Stocks.RestockKind = RandomInt(kMagicSlots);
    if (fits(MagicTres[Stocks.RestockKind])) return MagicTres[Stocks.RestockKind];
  }
}

// The fields every restocked row takes from its item kind.
void FromKind(LevelObject& row, const ItemKind& k) {
  row.Value = Price(k.Value);
  row.Weight = k.Weight;
  row.Type = k.Type;
  row.Passable = k.Passable;
  row.Cursed = false;
}

void PlainRow(LevelObject& row, const ItemKind& k) {
  FromKind(row, k);
  row.Name = k.Name;
  row.FullName = k.Name;
}

void AlchemistRows(std::vector<LevelObject>& stock, int16_t count) {
  // Two rows of Identify and two of Word-of-Recall, at four different places.
  std::array<int16_t, 4> fixed{};
  for (size_t i = 0; i < fixed.size(); ++i) {
    do fixed[i] = RandomInt(count);
    while (std::find(fixed.begin(), fixed.begin() + static_cast<long>(i), fixed[i]) != fixed.begin() + static_cast<long>(i));
  }
  for (int16_t r = 1; r <= count; ++r) {
    stock.resize(static_cast<size_t>(r) + 1);
    LevelObject& row = stock[static_cast<size_t>(r)];
    row = LevelObject{};
    DrawBudget budget{2};
    const ItemKind& k = DrawItemKind(budget);
    const auto at = std::find(fixed.begin(), fixed.end(), r) - fixed.begin();
    if (at < 4) {
      const bool identify = at < 2;
      row.Name = "Scroll";
      row.FullName = identify ? "Scroll of Identify" : "Scroll of Word-of-Recall";
      row.Value = identify ? 50 : 150;
      row.Weight = 30;
      row.Cursed = false;
      row.Type = "Scroll";
      row.Passable = "Yes";
      continue;
    }
    const MagicKind& m =
        DrawMagicKind(budget, [&k](const MagicKind& m) { return m.Type == k.Type && m.Value != 0 && m.Level <= 40; });
    FromKind(row, k);
    row.Name = k.Name;
    row.FullName = k.Name + " of " + m.Name;
    row.Value = Price(m.Value);
  }
}

// Fills one Magik Shoppe row; false when its name is already on the shelves.
bool MagikRow(LevelObject& row, DrawBudget& budget) {
  const ItemKind& k = DrawItemKind(budget);
  const std::string& type = k.Type;
  const MagicKind& m = DrawMagicKind(budget, [&type](const MagicKind& m) {
    if (type == "Ring" || type == "Wand" || type == "Staff") return m.Type == type && m.Level < 10 && m.Value != 0;
    if (type == "Amulet") return true;
    return type == "Book" && m.Type == "Book" && m.Level < 15;
  });
  const std::string name =
      type == "Book" ? m.Name : type == "Amulet" ? k.Name + " of Adornment" : k.Name + " of " + m.Name;
  FromKind(row, k);
  row.Name = name;
  row.FullName = name;
  long long value = type == "Amulet" ? 20 : m.Value;
  // Only a ring or a device takes its magic kind's bonuses: an amulet's kind
  // is any kind at all and stays a plain adornment.
  if (type == "Ring") {
    if (m.Name == "Feather Falling") row.FeatherFall = true;
    if (m.Name == "Searching") {
      Store16(row.SearchBonus, 5LL * RandNor(1, 20, World.CurrentDepth));
      value += 5LL * row.SearchBonus;
    }
    if (m.Name == "Protection") {
      row.PAC = RandNor(1, 20, World.CurrentDepth);
      row.FullName += " (+" + std::to_string(row.PAC) + ")";
      row.Name = row.FullName;
      value += 25LL * row.PAC;
    }
  }
  if (type == "Wand" || type == "Staff") {
    for (const ChargeRule& c : kChargeRules) {
      if (m.Type != c.type || m.Name != c.name) continue;
      Store16(row.Charges, static_cast<long long>(RandomInt(c.n)) + c.m);
      value += static_cast<long long>(row.Charges) * c.k;
    }
    row.FullName += " (x" + std::to_string(row.Charges) + ")";
    row.Name = row.FullName;
    if (type == "Staff") {
      row.DamRoll = k.DamRoll;
      row.DamSides = k.DamSides;
    }
  }
  row.Value = Price(value);
  // Checked on the finished name: a wand's charges and a ring's bonus are
  // part of it, and two rows must never read alike.
  return MagicShopHasItem(row.Name) == 0;
}

void RebuildStock(int shop) {
  std::vector<LevelObject>& stock = *StockOf(kShopNames[shop - 1]);
  stock.assign(1, LevelObject{});
  if (shop == 6) Stocks.RestockCount = 1;
  const int16_t count = Stocks.RestockCount;
  if (shop == 2) {
    AlchemistRows(stock, count);
    return;
  }
  for (int16_t r = 1; r <= count; ++r) {
    stock.resize(static_cast<size_t>(r) + 1);
    LevelObject& row = stock[static_cast<size_t>(r)];
    DrawBudget budget{shop};
    if (shop == 3) {
      do row = LevelObject{};
      while (!MagikRow(row, budget));
      continue;
    }
    row = LevelObject{};
    const ItemKind& k = DrawItemKind(budget);
    PlainRow(row, k);
    if (shop == 1) row.AC = k.AC;
    if (shop == 5) {
      row.DamRoll = k.DamRoll;
      row.DamSides = k.DamSides;
    }
  }
}

}  // namespace

std::vector<LevelObject>* StockOf(std::string_view shopName) {
  std::vector<LevelObject>* stocks[kShopCount] = {&Stocks.ArmorShoppeStock,  &Stocks.AlchemistStock,
                                                  &Stocks.MagikShoppeStock,  &Stocks.GeneralStoreStock,
                                                  &Stocks.ArmoryStock,       &Stocks.InnStock};
  for (int i = 0; i < kShopCount; ++i)
    if (shopName == kShopNames[i]) return stocks[i];
  return nullptr;
}

int16_t MagicShopHasItem(std::string_view name) {
  const std::vector<LevelObject>& stock = Stocks.MagikShoppeStock;
  for (size_t i = 1; i + 1 < stock.size(); ++i)
    if (stock[i].Name == name) return 1;
  return 0;
}

void SupplyShop() {
  ++g_supply_calls;
  Stocks.RestockCount = kShopRows;
  ShowShopMode(true);
  if (static_cast<long long>(World.Turn) < static_cast<long long>(Stocks.ShopTurn) + kRestockTurns &&
      !Shops.ShopStartUp) {
    ShowShopStock();
    return;
  }
  // All six in turn, then the closing step.
  for (;;) {
    ++Stocks.RestockStep;
    if (Stocks.RestockStep > kShopCount) {
      // A restock that was due by the turns leaves the last shop filled,
      // the inn, on the screen until the caller shows its own.
      if (!Shops.ShopStartUp) ShowShopStock();
      Shops.ShopStartUp = false;
      Stocks.RestockStep = 0;
      Stocks.ShopTurn = World.Turn;
      LocateShop();
      return;
    }
    Shops.ShopName = kShopNames[Stocks.RestockStep - 1];
    Shops.ShopList.Clear();
    ShowShopList(true);
    RebuildStock(Stocks.RestockStep);
    Stocks.RestockCount = kShopRows;
  }
}

int32_t SupplyShopCalls() { return g_supply_calls; }

}  // namespace vx
