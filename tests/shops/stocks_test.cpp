// The shops' stocks: what a new game puts on the shelves, when they are
// filled again, each shop's own rules, and game data that cannot fill them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "game_test.h"
#include "kit/shipped_gamedata.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shops/shops.h"
#include "treasure/treasure.h"

namespace vx {
namespace {

// Each test starts from the shipped game data, so every restock draws from the real item and magic
// kinds.
class StocksTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseShippedGameData();
  }
  // Shops are counted from 1 here: Stock(1) is kShopNames[0]. Stock(6) is the stock whose rows
  // must all be "Ale".
  static std::vector<LevelObject>& Stock(int shop) { return *StockOf(kShopNames[shop - 1]); }
  static bool EndsWith(const std::string& s, const std::string& tail) {
    // The size check comes first, so the offset passed to compare can never wrap below zero. For
    // example, "Wand of Light (x9)" ends with " (x9)".
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }
  // The first magic kind of this name and type.
  static const MagicKind* Magic(const std::string& name, const std::string& type) {
    // A result of 0 is read as "no such kind", so index 0 of MagicTres is never handed out.
    const int16_t k = FindMagicKind(name, type);
    return k ? &MagicTres[k] : nullptr;
  }
  // A restock of a new game for each seed, at `depth`.
  template <typename Check>
  void ForSeeds(int depth, Check check) {
    // Each of the 40 seeds gets a fresh game: a reset, the shipped data installed again as SetUp
    // does, then a seeded restock at the given depth. This makes any failure repeatable from its
    // seed.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      ResetAll();
      UseShippedGameData();
      SeedRandomWith(seed);
      World.CurrentDepth = static_cast<int16_t>(depth);
      SupplyShop();
      // The trace is set after the restock, so it is in scope only for the checks and tags each
      // failure with its seed and depth.
      SCOPED_TRACE("seed " + std::to_string(seed) + ", depth " + std::to_string(depth));
      check();
    }
  }
};

TEST_F(StocksTest, ANewGameFillsTheFiveShopsWith24RowsAndTheInnWithOneAle) {
  World.Turn = 7;
  Shops.ShopName = "Armory";
  SupplyShop();
  // Each of the five shops holds 24 rows plus the unused element 0, which makes 25. The inn's
  // single row plus element 0 makes 2.
  for (int shop = 1; shop <= 5; ++shop) EXPECT_EQ(Stock(shop).size(), 25u) << kShopNames[shop - 1];
  ASSERT_EQ(Stocks.InnStock.size(), 2u);
  EXPECT_EQ(Stocks.InnStock[1].Type, "Ale");
  EXPECT_EQ(Stocks.InnStock[1].FullName, Stocks.InnStock[1].Name);
  EXPECT_GT(Stocks.InnStock[1].Value, 0);
  // ShopTurn records the turn of the restock; the 1000-turn countdown in the next tests is
  // measured from it.
  EXPECT_EQ(Stocks.ShopTurn, 7);
  EXPECT_FALSE(Shops.ShopStartUp);
  EXPECT_EQ(Stocks.RestockStep, 0);
  EXPECT_EQ(Stocks.RestockCount, 24) << "the inn's single row does not carry over";
  // The restock clears the name "Armory" set above, and the player's default square lies in no
  // shop.
  EXPECT_EQ(Shops.ShopName, "") << "the player stands in no shop";
  // Element 0 stays empty in every stock, the inn's included.
  for (int shop = 1; shop <= kShopCount; ++shop) EXPECT_EQ(Stock(shop)[0].Name, "") << "element 0 is never a row";
}

TEST_F(StocksTest, TheFirstLevelBuiltInAGameStocksTheShops) {
  World.CurrentDepth = 3;
  SeedRandomWith(5);
  // Building the first level of a game triggers the new-game restock and clears ShopStartUp.
  BuildLevel();
  EXPECT_EQ(Stocks.MagikShoppeStock.size(), 25u);
  EXPECT_EQ(Stocks.InnStock.size(), 2u);
  EXPECT_FALSE(Shops.ShopStartUp);
}

TEST_F(StocksTest, TheShopsRestockOnceAThousandTurnsHavePassed) {
  struct Case {
    int32_t after;
    bool restocked;
  } cases[] = {{0, false}, {999, false}, {1000, true}, {4321, true}};
  for (const Case& c : cases) {
    ResetAll();
    UseShippedGameData();
    World.Turn = 2500;
    // This first restock sets ShopTurn to 2500, which the second call measures against.
    SupplyShop();
    // The player bought the armourer empty and sold the alchemist a sword.
    Stocks.ArmorShoppeStock.resize(1);
    LevelObject sold;
    sold.Name = sold.FullName = "Long Sword";
    sold.Type = "Sword";
    Stocks.AlchemistStock.push_back(sold);
    Shops.ShopName = "Alchemist's";
    // For example, after=999 gives turn 3499, and 3499 - 2500 < 1000. So both altered stocks,
    // ShopTurn 2500 and the shop name all stay as they were.
    World.Turn = 2500 + c.after;
    SupplyShop();
    SCOPED_TRACE(c.after);
    EXPECT_EQ(Stocks.ArmorShoppeStock.size(), c.restocked ? 25u : 1u);
    EXPECT_EQ(Stocks.AlchemistStock.size(), c.restocked ? 25u : 26u);
    // A restock moves ShopTurn to the current turn, which starts the next 1000-turn wait.
    EXPECT_EQ(Stocks.ShopTurn, c.restocked ? World.Turn : 2500);
    EXPECT_EQ(Shops.ShopName, c.restocked ? "" : "Alchemist's");
    EXPECT_EQ(Stocks.RestockStep, 0);
  }
}

TEST_F(StocksTest, ARestockEndsByFindingTheShopThePlayerStandsIn) {
  // These coordinates lie on a General Store square, so the restock's final lookup names that shop
  // instead of leaving the name empty.
  Player.PlayerX = 28;
  Player.PlayerY = 25;
  SupplyShop();
  EXPECT_EQ(Shops.ShopName, "General Store");
}

TEST_F(StocksTest, TheCheckFillsTheShopListAndARestockDueByTurnsLeavesTheInnsRowThere) {
  SupplyShop();
  EXPECT_EQ(ShopList.Count(), 0) << "a new game's restock shows no stock";
  Shops.ShopName = "Armory";
  // With 999 turns gone no restock is due, so SupplyShop only lists the Armory's stock: 24 rows,
  // row r showing element r's full name, and CurShopStock holding all 25 elements.
  World.Turn = Stocks.ShopTurn + 999;
  SupplyShop();
  ASSERT_EQ(ShopList.Count(), 24);
  EXPECT_EQ(ShopList.Row(24)->Text, Stocks.ArmoryStock[24].FullName);
  EXPECT_EQ(CurShopStock.size(), 25u);
  // At 1000 turns the restock runs and clears the shop name. The list is then left with the inn's
  // one row, not the Armory's.
  World.Turn = Stocks.ShopTurn + 1000;
  SupplyShop();
  ASSERT_EQ(ShopList.Count(), 1);
  EXPECT_EQ(ShopList.Row(1)->Text, Stocks.InnStock[1].FullName);
  EXPECT_EQ(Shops.ShopName, "");
}

TEST_F(StocksTest, EveryRowFitsItsShop) {
  ForSeeds(0, [this] {
    const std::set<std::string> armor{"Shield", "Armor", "Gloves", "Boots"}, general{"Food", "Digging", "Spike"},
        weapons{"Dagger", "Sword", "Axe", "Pole", "Hafted"};
    for (int shop = 1; shop <= kShopCount; ++shop) {
      for (size_t r = 1; r < Stock(shop).size(); ++r) {
        const LevelObject& row = Stock(shop)[r];
        SCOPED_TRACE(std::string(kShopNames[shop - 1]) + " row " + std::to_string(r) + " " + row.FullName);
        EXPECT_GE(row.Value, 0);
        EXPECT_FALSE(row.Cursed);
        EXPECT_FALSE(row.Identified);
        EXPECT_FALSE(row.Name.empty());
        const int16_t kind = ItemIndexByName(row.Name);
        // Rows in these four shops are copied straight from an item kind. Name, type, value,
        // weight and passability match the kind. AC is kept only in shop 1 and DamSides only in
        // shop 5, with 0 everywhere else.
        if (shop == 1 || shop == 4 || shop == 5 || shop == 6) {
          ASSERT_TRUE(IsItemKind(kind));
          const ItemKind& k = ItemKinds[kind];
          EXPECT_EQ(row.FullName, row.Name);
          EXPECT_EQ(row.Type, k.Type);
          EXPECT_EQ(row.Value, k.Value);
          EXPECT_EQ(row.Weight, k.Weight);
          EXPECT_EQ(row.Passable, k.Passable);
          EXPECT_EQ(row.AC, shop == 1 ? k.AC : 0);
          EXPECT_EQ(row.DamSides, shop == 5 ? k.DamSides : 0);
        }
        if (shop == 1) {
          EXPECT_TRUE(armor.count(row.Type));
          if (row.Type == "Boots") {
            EXPECT_NE(row.Value, 0) << "boots are never given away";
          }
        }
        if (shop == 4) {
          EXPECT_TRUE(general.count(row.Type));
        }
        if (shop == 5) {
          EXPECT_TRUE(weapons.count(row.Type));
          // No weapon row is ever priced at 0.
          EXPECT_NE(row.Value, 0);
        }
        if (shop == 6) {
          EXPECT_EQ(row.Type, "Ale");
        }
      }
    }
  });
}

TEST_F(StocksTest, TheAlchemistAlwaysHasTwoIdentifyAndTwoRecallScrolls) {
  ForSeeds(0, [this] {
    std::map<std::string, int> fixed;
    for (size_t r = 1; r < Stocks.AlchemistStock.size(); ++r) {
      const LevelObject& row = Stocks.AlchemistStock[r];
      SCOPED_TRACE(row.FullName);
      EXPECT_TRUE(row.Type == "Scroll" || row.Type == "Potion");
      // Every alchemist row's full name is its name followed by " of ". For example, "Scroll"
      // becomes "Scroll of Identify".
      EXPECT_EQ(row.FullName.rfind(row.Name + " of ", 0), 0u);
      // The four fixed rows weigh 30; a drawn scroll of the same kind may
      // come besides, with the weight of its item kind.
      if (row.Weight == 30) {
        ++fixed[row.FullName];
        EXPECT_EQ(row.Name, "Scroll");
        // A fixed Identify scroll costs 50, and a fixed Word-of-Recall scroll costs 150.
        EXPECT_EQ(row.Value, row.FullName == "Scroll of Identify" ? 50 : 150);
        EXPECT_EQ(row.Passable, "Yes");
        EXPECT_EQ(row.Type, "Scroll");
        continue;
      }
      // The magic kind's name is what follows "<Name> of ", where 4 is the length of " of ". For
      // example, "Scroll of Identify" gives substr(10), which is "Identify".
      const MagicKind* m = Magic(row.FullName.substr(row.Name.size() + 4), row.Type);
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(row.Value, m->Value);
      EXPECT_NE(row.Value, 0);
      // At depth 0, drawn rows come only from magic kinds of level 40 or lower.
      EXPECT_LE(m->Level, 40);
    }
    // The map must hold exactly these two names, twice each. A third weight-30 row, or a missing
    // one, fails.
    EXPECT_EQ(fixed, (std::map<std::string, int>{{"Scroll of Identify", 2}, {"Scroll of Word-of-Recall", 2}}));
  });
}

TEST_F(StocksTest, TheMagikShoppesRowsHaveUniqueNamesAndTheirBonusesInNameAndPrice) {
  for (int depth : {0, 12, 25}) {
    ForSeeds(depth, [this] {
      std::set<std::string> names;
      for (size_t r = 1; r < Stocks.MagikShoppeStock.size(); ++r) {
        const LevelObject& row = Stocks.MagikShoppeStock[r];
        SCOPED_TRACE(row.FullName);
        // insert returns false for a name already seen, so no two rows may share a name.
        EXPECT_TRUE(names.insert(row.Name).second) << "a name twice";
        EXPECT_EQ(row.Name, row.FullName);
        EXPECT_GE(row.Value, 0);
        if (row.Type == "Amulet") {
          EXPECT_TRUE(EndsWith(row.Name, " of Adornment"));
          EXPECT_EQ(row.Value, 20);
          EXPECT_EQ(row.Charges, 0);
          EXPECT_EQ(row.PAC, 0);
        } else if (row.Type == "Wand" || row.Type == "Staff") {
          // Wands and staffs carry their charges at the end of the name. For example, 9 charges
          // gives the suffix " (x9)".
          const std::string tail = " (x" + std::to_string(row.Charges) + ")";
          ASSERT_TRUE(EndsWith(row.Name, tail));
          const std::string base = row.Name.substr(0, row.Name.size() - tail.size());
          const MagicKind* m = Magic(base.substr(base.find(" of ") + 4), row.Type);
          ASSERT_NE(m, nullptr);
          EXPECT_GE(row.Charges, 7);
          EXPECT_LE(row.Charges, 32);
          const bool dear = row.Type == "Staff" && (base.find("Treasure Location") != std::string::npos ||
                                                    base.find("Detect Invisible") != std::string::npos);
          // The price is the kind's value plus 5 per charge, or 10 per charge for a staff of
          // Treasure Location or Detect Invisible. For example, a kind worth 100 with 9 charges
          // costs 145, or 190 for one of those two staffs.
          EXPECT_EQ(row.Value, m->Value + row.Charges * (dear ? 10 : 5));
        } else if (row.Type == "Ring") {
          if (row.Name.find(" of Protection (+") != std::string::npos) {
            EXPECT_GE(row.PAC, 1);
            EXPECT_TRUE(EndsWith(row.Name, " (+" + std::to_string(row.PAC) + ")"));
            // For example, a ring of Protection (+2) costs 100 + 25 × 2 = 150.
            EXPECT_EQ(row.Value, 100 + 25 * row.PAC);
          } else if (EndsWith(row.Name, " of Searching")) {
            EXPECT_GE(row.SearchBonus, 5);
            // A ring of Searching costs its kind's value plus 5 per point of search bonus, and the
            // bonus is at least 5.
            EXPECT_EQ(row.Value, Magic("Searching", "Ring")->Value + 5 * row.SearchBonus);
          } else {
            EXPECT_TRUE(EndsWith(row.Name, " of Feather Falling") || EndsWith(row.Name, " of Adornment"));
            EXPECT_EQ(row.FeatherFall, EndsWith(row.Name, " of Feather Falling"));
          }
        } else {
          // Any other row must be a book whose magic kind is below level 15.
          ASSERT_EQ(row.Type, "Book");
          const MagicKind* m = Magic(row.Name, "Book");
          ASSERT_NE(m, nullptr);
          EXPECT_LT(m->Level, 15);
        }
      }
    });
  }
}

// Only rows 1 to size-2 are searched, because the last row is the one being filled. The match is
// exact and case-sensitive. The result is 1 when found and 0 otherwise.
TEST_F(StocksTest, MagicShopHasItemLooksAtTheRowsBeforeTheLast) {
  Stocks.MagikShoppeStock.resize(4);
  Stocks.MagikShoppeStock[1].Name = "Ring of Searching";
  Stocks.MagikShoppeStock[2].Name = "Amulet of Adornment";
  Stocks.MagikShoppeStock[3].Name = "Wand of Light (x9)";
  struct Case {
    const char* name;
    int16_t has;
  } cases[] = {{"Ring of Searching", 1},
               {"Amulet of Adornment", 1},
               {"Wand of Light (x9)", 0},  // the row being filled
               {"ring of searching", 0},
               {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(MagicShopHasItem(c.name), c.has) << c.name;
  // A stock with only element 0 has no row to compare, so nothing is found.
  Stocks.MagikShoppeStock.resize(1);
  EXPECT_EQ(MagicShopHasItem(""), 0);
}

// Shipped data with `change` applied to every item kind among the first 109.
template <typename Change>
std::unique_ptr<GameDataTables> ChangedData(Change change) {
  // The shipped tables are copied, so changing the copy leaves the installed data as it was.
  auto t = std::make_unique<GameDataTables>(ShippedGameData());
  // The counting runs in long long so both sides of std::min have one type. Kinds beyond
  // kMaxItemKinds are left unchanged.
  for (long long i = 1; i <= std::min<long long>(t->ItemKinds.Last(), kMaxItemKinds); ++i) change(t->ItemKinds[i]);
  return t;
}

TEST_F(StocksTest, TheGameDataMustLetEveryShopBeStocked) {
  // GameDataProblems gives one message per shop it finds unstockable; the shipped data gives none.
  EXPECT_EQ(GameDataProblems(ShippedGameData()), std::vector<std::string>{});
  struct Case {
    const char* what;
    std::unique_ptr<GameDataTables> data;
    std::vector<std::string> problems;
  };
  // Each case breaks one rule. The inn needs an ale worth something. The weapon shop needs a
  // weapon kind. Every value sold must fit a shop row's 0 to 32767. The Magik Shoppe needs at
  // least 24 distinct goods.
  Case cases[] = {
      {"ale for nothing",
       ChangedData([](ItemKind& k) { if (k.Type == "Ale") { k.Value = 0; } }),
       {"no item kind \"Ale\" with a value among the first 109"}},
      {"no weapons",
       ChangedData([](ItemKind& k) { if (k.Type == "Sword" || k.Type == "Dagger" || k.Type == "Axe" || k.Type == "Pole" || k.Type == "Hafted") { k.Type = "Junk"; } }),
       {"no item kind among the first 109 for the Armory"}},
      {"a dear sword",
       ChangedData([](ItemKind& k) { if (k.Name == "Rapier") { k.Value = 40000; } }),
       {"the item kind \"Rapier\" sold in the Armory is worth 40000 (0 to 32767 fit a shop row)"}},
      {"a shield that pays",
       ChangedData([](ItemKind& k) { if (k.Name == "Small Leather Shield") { k.Value = -3; } }),
       {"the item kind \"Small Leather Shield\" sold in the Armor Shoppe is worth -3 (0 to 32767 fit a shop row)"}},
      {"only amulets and books",
       ChangedData([](ItemKind& k) { if (k.Type == "Ring" || k.Type == "Wand" || k.Type == "Staff") { k.Type = "Junk"; } }),
       {"the Magik Shoppe can name only 4 different goods, fewer than its 24 rows"}},
  };
  for (Case& c : cases) EXPECT_EQ(GameDataProblems(*c.data), c.problems) << c.what;
}

// When data cannot fill a shop, the restock stops instead of looping. It shows exactly one message
// box and throws ProgramExit.
TEST_F(StocksTest, DataThatCannotFillAShopEndsTheProgramWithABoxInsteadOfHanging) {
  struct Case {
    const char* what;
    std::unique_ptr<GameDataTables> data;
    std::string shop;
  };
  Case cases[] = {
      {"ale for nothing", ChangedData([](ItemKind& k) { if (k.Type == "Ale") { k.Value = 0; } }), "The Cock and Camel"},
      {"amulets only",
       ChangedData([](ItemKind& k) { if (k.Type == "Ring" || k.Type == "Wand" || k.Type == "Staff" || k.Type == "Book") { k.Type = "Junk"; } }),
       "Magik Shoppe"},
  };
  for (Case& c : cases) {
    ResetAll();
    InstallGameData(*c.data);
    // Earlier boxes are cleared, so the count below covers only this restock.
    sys->messageBoxes.clear();
    EXPECT_THROW(SupplyShop(), ProgramExit) << c.what;
    ASSERT_EQ(sys->messageBoxes.size(), 1u) << c.what;
    // rfind(prefix, 0) == 0 checks that the box text begins with the shop's message.
    EXPECT_EQ(sys->messageBoxes[0].rfind("The stock of \"" + c.shop + "\" could not be filled", 0), 0u) << sys->messageBoxes[0];
  }
}

}  // namespace
}  // namespace vx
