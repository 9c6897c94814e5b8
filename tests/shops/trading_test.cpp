// Buying and selling with two Spaces: the refusals and their order, payment,
// the new pack row, the row leaving the shop; what each shop buys, its
// retorts, half the value, unidentified and cursed goods, and goods offered
// again.
#include "shops/trading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/scripted_random.h"
#include "render/status_panel.h"
#include "shops/shop_test.h"
#include "treasure/treasure.h"

namespace vx {
namespace {

class TradingTest : public ShopTest {
 protected:
  // The shop open to buy on its first row.
  static void OpenToBuy(const std::string& shop) {
    // Keys B and S open the shop the player stands in. The ASSERT ends only this helper, so the
    // calling test goes on after a failure.
    StandIn(shop);
    Press("DIK_B");
    ASSERT_TRUE(Screens.ShopOpen);
  }
  static void OpenToSell(const std::string& shop) {
    StandIn(shop);
    Press("DIK_S");
    ASSERT_TRUE(Screens.ShopOpen);
  }
  static int CarriedCount() {
    int n = 0;
    // An empty name marks an empty slot, so only filled slots are counted.
    for (const InvItem& it : Inventory) n += !it.Name.empty();
    return n;
  }
  static const InvItem* CarriedNamed(const std::string& name) {
    for (const InvItem& it : Inventory)
      if (it.Name == name) return &it;
    return nullptr;
  }
};

TEST_F(TradingTest, ThePurchaseRefusalsComeInOrderAndChangeNothing) {
  struct Case {
    const char* what;
    bool packFull;
    int32_t carried, weight;  // the load, and the row's weight in thousandths
    int32_t gold;
    int16_t price;
    const char* answer;  // "" for a purchase
    int32_t goldAfter;
  };
  // Weights are in thousandths against a load in whole units. A load of 95 plus 5001 is over the
  // maximum of 100, while 95 plus exactly 5000 is allowed. Each refusal listed earlier wins over
  // the ones after it.
  const Case cases[] = {
      {"full pack before weight and gold", true, 100, 9000, 0, 50, "Your pack is full !", 0},
      {"too heavy before gold", false, 95, 5001, 0, 50, "It is too heavy for you !", 0},
      {"the load exactly at the maximum", false, 95, 5000, 50, 50, "", 0},
      {"one gold piece short", false, 0, 1000, 49, 50, "You do not have enough gold !", 49},
      {"a price of nothing", false, 0, 1000, 0, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with an empty pack and a closed shop, so earlier purchases cannot affect
    // the refusals.
    Pack = PackState{};
    Screens.ShopOpen = false;
    if (c.packFull)
      for (int s = 1; s <= kPackSlots; ++s) Carry(s, "Rock", "Junk", 1);
    Player.CarriedWeight = c.carried;
    Player.GoldPieces = c.gold;
    Offer("Armory", {{"Longsword", "Sword", c.price, c.weight}});
    OpenToBuy("Armory");
    const int carried = CarriedCount();
    // The first Space asks the question, and the second answers it with yes.
    Press("DIK_SPACE");
    EXPECT_EQ(Caption(kShopConfirmLabel), "Do you wish to purchase Longsword ?");
    Press("DIK_SPACE");
    EXPECT_FALSE(TradePending);
    EXPECT_EQ(Caption(kShopConfirmLabel), c.answer);
    EXPECT_EQ(Caption(kShopConfirmHelpLabel), "");
    EXPECT_EQ(Player.GoldPieces, c.goldAfter);
    const bool bought = std::string(c.answer).empty();
    EXPECT_EQ(CarriedCount(), carried + (bought ? 1 : 0));
    // A purchase removes the row, leaving the stock with only element 0 and an empty list.
    EXPECT_EQ(Stocks.ArmoryStock.size(), bought ? 1u : 2u);
    EXPECT_EQ(Shown().size(), bought ? 0u : 1u);
    // Escape closes the shop so that the next case's OpenToBuy opens it afresh.
    Press("DIK_ESC");
  }
}

TEST_F(TradingTest, ThePackGainsTheItemUnderItsFullNameWithItsPictureAndANewKey) {
  Offer("Alchemist's", {{"Red Potion", "Potion", 20, 400}, {"Scroll", "Scroll", 50, 30}});
  // The pack row takes this full name, not the stock row's plain "Scroll".
  StockOf("Alchemist's")->at(2).FullName = "Scroll of Identify";
  Offer("Armory", {{"Longsword", "Sword", 300, 5000}});
  StockOf("Armory")->at(1).FullName = "Longsword (+2,+3)";
  StockOf("Armory")->at(1).PTH = 2;
  // The apple's key is set to the value the scripted draws produce first, so the first purchase
  // meets a key already in use and must draw again.
  Carry(1, "Apple", "Food", 1).ItemKey = "2147000256";
  CurInv.Row(1)->SubItem(kKeySubItem) = "2147000256";
  struct Case {
    const char* shop;
    int row;
    const char* name;
    const char* icon;
  };
  const Case cases[] = {{"Alchemist's", 2, "Scroll of Identify", "What?"},
                        {"Armory", 1, "Longsword (+2,+3)", "Longsword"},
                        {"Alchemist's", 1, "Red Potion", "Red Potion"}};
  bool collided = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenToBuy(c.shop);
    DownTo(c.row);
    Press("DIK_SPACE");
    if (!collided) {
      // The first key drawn is the apple's: it is drawn again.
      ScriptedRandom r{256, 2147000000, 7, 100};
      Press("DIK_SPACE");
      collided = true;
    } else {
      Press("DIK_SPACE");
    }
    const ListRow& row = CurInv.Rows.back();
    EXPECT_EQ(row.Text, c.name);
    // The icon is looked up by the item's plain name. "Longsword" is among the icon keys, so
    // "Longsword (+2,+3)" uses it. "Scroll" is not, so it falls back to "What?".
    EXPECT_EQ(row.Icon, c.icon);
    EXPECT_EQ(row.SmallIcon, c.icon);
    const std::string key = row.SubItem(kKeySubItem);
    PlayerItemKey = key;
    // CarriedSlotOfKey searches for PlayerItemKey and returns 0 when no slot holds it.
    const int16_t slot = CarriedSlotOfKey();
    ASSERT_NE(slot, 0);
    EXPECT_EQ(Inventory[slot].Name, c.name);
    EXPECT_TRUE(Inventory[slot].Identified);
    EXPECT_EQ(Inventory[slot].Quantity, 1);
    Press("DIK_ESC");
  }
  // Row 1 is the apple, so row 2 is the first purchase, whose key was drawn a second time.
  EXPECT_EQ(CurInv.Row(2)->SubItem(kKeySubItem), "107") << "the key drawn again";
  for (size_t a = 0; a < CurInv.Rows.size(); ++a)
    for (size_t b = a + 1; b < CurInv.Rows.size(); ++b)
      EXPECT_NE(CurInv.Rows[a].SubItem(kKeySubItem), CurInv.Rows[b].SubItem(kKeySubItem));
  PlayerItemKey = CurInv.Row(3)->SubItem(kKeySubItem);
  EXPECT_EQ(Inventory[CarriedSlotOfKey()].PTH, 2) << "the row's bonus comes along";
  // 1000 - 50 - 300 - 20 = 630, which the status panel's Gold caption shows below.
  EXPECT_EQ(Player.GoldPieces, 1000 - 50 - 300 - 20);
  EXPECT_EQ(Player.CarriedWeight, 1 + 0 + 5 + 0) << "the load counts the purchases";
  EXPECT_EQ(ZandrekWin()["Gold"].Caption, "630");
}

TEST_F(TradingTest, BuyingTheLastRowsEmptiesTheShopAndTheInnNeverRunsOut) {
  Offer("General Store", {{"Iron Spike", "Spike", 1, 100}, {"Shovel", "Digging", 5, 100}});
  Offer(kInnName, {{"Pint of Ale", "Ale", 2, 500}});
  OpenToBuy("General Store");
  DownTo(2);
  Press("DIK_SPACE");
  Press("DIK_SPACE");
  EXPECT_EQ(Names(Stocks.GeneralStoreStock), (std::vector<std::string>{"Iron Spike"}));
  // After the Shovel in row 2 is bought, the selection moves back to row 1, the last row left.
  EXPECT_EQ(Selected(), 1) << "the selection stays within the list";
  Press("DIK_SPACE");
  Press("DIK_SPACE");
  EXPECT_TRUE(Shown().empty());
  // After the last row is bought, the stock keeps only element 0 and the screen's copy does the
  // same.
  EXPECT_EQ(Stocks.GeneralStoreStock.size(), 1u);
  EXPECT_EQ(CurShopStock.size(), 1u);
  Press("DIK_ESC");

  OpenToBuy(kInnName);
  for (int pint = 1; pint <= 3; ++pint) {
    Press("DIK_SPACE");
    Press("DIK_SPACE");
    // The inn's row stays after each sale, at the same value, so three pints are sold one after
    // another.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Pint of Ale"})) << pint;
  }
  EXPECT_EQ(Names(Stocks.InnStock), (std::vector<std::string>{"Pint of Ale"}));
  EXPECT_EQ(Stocks.InnStock[1].Value, 2);
  int pints = 0;
  for (const InvItem& it : Inventory) pints += it.Name == "Pint of Ale";
  EXPECT_EQ(pints, 3);
  // 1000 - 1 - 5 - 3 × 2 = 988.
  EXPECT_EQ(Player.GoldPieces, 1000 - 1 - 5 - 3 * 2);
}

TEST_F(TradingTest, AShopPaysHalfTheValueRoundedToEvenAndOffersTheItemAgainAtItsWhole) {
  struct Case {
    int16_t value;
    int32_t paid;
  };
  // Halves that fall exactly on .5 round to even: 25 gives 12, 35 gives 18 (17.5), 3 gives 2
  // (1.5), and 1 gives 0.
  for (const Case c : {Case{25, 12}, Case{35, 18}, Case{1, 0}, Case{3, 2}}) {
    SCOPED_TRACE(c.value);
    Pack = PackState{};
    Screens.ShopOpen = false;
    Player.GoldPieces = 100;
    Offer("Armory", {});
    Carry(1, "Rapier", "Sword", 7);
    Carry(2, "Longsword (+1,+1)", "Sword", c.value).FlameTongue = true;
    Carry(3, "Sabre", "Sword", 9);
    OpenToSell("Armory");
    DownTo(2);
    Press("DIK_SPACE");
    EXPECT_EQ(Caption(kShopConfirmLabel),
              "Do you wish to sell the Longsword (+1,+1) for " + std::to_string(c.paid) + " GP ?");
    // The question alone pays nothing; gold changes only on the second Space.
    EXPECT_EQ(Player.GoldPieces, 100);
    Press("DIK_SPACE");
    EXPECT_EQ(Caption(kShopConfirmLabel), "You have sold : Longsword (+1,+1) for " + std::to_string(c.paid) + " GP");
    EXPECT_EQ(Caption(kShopConfirmHelpLabel), "");
    EXPECT_FALSE(TradePending);
    EXPECT_EQ(Player.GoldPieces, 100 + c.paid);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Rapier", "Sabre"}));
    // The sale list's column 1 shows the Sabre's whole value of 9, not the 4 or 5 the shop would
    // pay.
    EXPECT_EQ(ShopList.Row(2)->SubItem(1), "9");
    EXPECT_EQ(CarriedNamed("Longsword (+1,+1)"), nullptr);
    ASSERT_EQ(Stocks.ArmoryStock.size(), 2u);
    // The sold item goes back on the shelf at its full value, keeping its flags.
    const LevelObject& offered = Stocks.ArmoryStock[1];
    EXPECT_EQ(offered.Name, "Longsword (+1,+1)");
    EXPECT_EQ(offered.Value, c.value);
    EXPECT_TRUE(offered.Identified);
    EXPECT_TRUE(offered.FlameTongue) << "the Armory keeps a flame tongue";
    Press("DIK_B");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Longsword (+1,+1)"}));
    Press("DIK_ESC");
  }
}

TEST_F(TradingTest, AnUnidentifiedRingIsOfferedAtItsBaseValueAndTheSaleNamesIt) {
  const int16_t kind = FindMagicKind("Protection", "Ring");
  ASSERT_NE(kind, 0);
  ASSERT_FALSE(MagicTres[kind].Known);
  Carry(1, "Gold Ring", "Ring", 180, false, "Gold Ring of Protection (+2)");
  Carry(2, "Copper Ring", "Ring", 140, false, "Copper Ring of Protection (+1)");
  OpenToSell("Magik Shoppe");
  Press("DIK_SPACE");
  // The price ignores the ring's own 180, which would pay 90. It comes from the base value of its
  // kind, as the ring is unidentified.
  EXPECT_EQ(Caption(kShopConfirmLabel), "Do you wish to sell the Gold Ring for 75 GP ?");
  Press("DIK_SPACE");
  EXPECT_EQ(Caption(kShopConfirmLabel), "You have sold : Gold Ring of Protection (+2) for 75 GP");
  EXPECT_EQ(Player.GoldPieces, 1075);
  // Selling an unidentified ring makes its magic kind known.
  EXPECT_TRUE(MagicTres[kind].Known);
  ASSERT_EQ(Stocks.MagikShoppeStock.size(), 2u);
  EXPECT_EQ(Stocks.MagikShoppeStock[1].Name, "Gold Ring of Protection (+2)");
  EXPECT_EQ(Stocks.MagikShoppeStock[1].Value, 180) << "offered again at its own value";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Copper Ring"}));
  Press("DIK_B");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Gold Ring of Protection (+2)"}));
  // The buy list prices the ring again at 180, its own value.
  EXPECT_EQ(ShopList.Row(1)->SubItem(1), "180");
}

TEST_F(TradingTest, ACursedRingOfNoWorthIsExposedAndStays) {
  Carry(1, "Gold Ring", "Ring", 0, false, "Gold Ring of Protection (-3)").Cursed = true;
  OpenToSell("Magik Shoppe");
  Press("DIK_SPACE");
  // Unidentified, the cursed ring is offered the same 75 as any unidentified ring of its kind.
  EXPECT_EQ(Caption(kShopConfirmLabel), "Do you wish to sell the Gold Ring for 75 GP ?");
  Press("DIK_SPACE");
  EXPECT_EQ(Caption(kShopConfirmLabel), "Aaaaaah you filthy swine ! A *Cursed* Gold Ring of Protection (-3) !");
  EXPECT_EQ(Caption(kShopConfirmHelpLabel), "");
  EXPECT_FALSE(TradePending);
  EXPECT_EQ(Player.GoldPieces, 1000);
  EXPECT_EQ(Stocks.MagikShoppeStock.size(), 1u);
  const InvItem& ring = Inventory[1];
  // The refused ring is identified in place: " *Cursed*" is added to its full name and its value
  // is 0. Both the pack list and the shop list show the new name.
  EXPECT_EQ(ring.Name, "Gold Ring of Protection (-3) *Cursed*");
  EXPECT_EQ(ring.FullName, ring.Name);
  EXPECT_TRUE(ring.Identified);
  EXPECT_EQ(ring.Value, 0);
  EXPECT_EQ(CurInv.Row(1)->Text, ring.Name);
  EXPECT_EQ(Shown(), (std::vector<std::string>{ring.Name}));
  // Offered again, it is known for what it is.
  Press("DIK_SPACE");
  EXPECT_EQ(Caption(kShopConfirmLabel), "Take that filth somewhere else !");
  EXPECT_FALSE(TradePending);
}

TEST_F(TradingTest, WorthlessGoodsAreNotBought) {
  struct Case {
    int16_t value;
  };
  for (const Case c : {Case{0}, Case{-40}}) {
    SCOPED_TRACE(c.value);
    Pack = PackState{};
    Screens.ShopOpen = false;
    Carry(1, "Wand of Light (x0)", "Wand", c.value);
    OpenToSell("Magik Shoppe");
    Press("DIK_SPACE");
    Press("DIK_SPACE");
    // The refusal comes only after the confirmation. A value of -40 is left at 0 in the pack.
    EXPECT_EQ(Caption(kShopConfirmLabel), "How dare you try to sell me this Wand of Light (x0) !");
    EXPECT_EQ(Player.GoldPieces, 1000);
    EXPECT_EQ(Stocks.MagikShoppeStock.size(), 1u);
    EXPECT_EQ(Inventory[1].Value, 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wand of Light (x0)"}));
    Press("DIK_ESC");
  }
}

TEST_F(TradingTest, EachShopBuysItsOwnGoodsAndRetortsToOthers) {
  struct Case {
    const char* shop;
    const char* type;
    // The scripted draw picks the retort. The same draw gives different words in different shops.
    long long draw;  // the retort's draw; 0: none is made
    const char* answer;
  };
  const Case cases[] = {
      {"Armory", "Potion", 2, "What would I do with that rubbish ?!?"},
      {"Armory", "Potion", 1, "I do not buy such items !"},
      {"Alchemist's", "Ring", 2, "Take that kind of wretched item somewhere else !"},
      {"General Store", "Gem", 1, "I do not buy such items !"},
      {"Magik Shoppe", "Boots", 1, "Do not test my patience, oaf !"},
      {"Magik Shoppe", "Helm", 3, "I do not buy such items !"},
      {"Alchemist's", "Hafted", 1, "What do you take me for ?"},
      {"Armor Shoppe", "Bow", 2, "I do not buy such items !"},
      {"Armory", "Spike", 1, "There's one born every minute."},
      {"Armory", "Dagger", 0, "Get out of here !"},
      {"Alchemist's", "Food", 0, "Get out of here !"},
      {"General Store", "Ale", 0, "Get out of here !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shop) + " " + c.type);
    Pack = PackState{};
    Screens.ShopOpen = false;
    Carry(1, "Thing", c.type, 40);
    OpenToSell(c.shop);
    {
      // Cases that make no draw get an empty script. The block ends the script before the checks.
      const std::vector<long long> draws = c.draw ? std::vector<long long>{c.draw} : std::vector<long long>{};
      ScriptedRandom r(draws);
      Press("DIK_SPACE");
    }
    EXPECT_EQ(Caption(kShopConfirmLabel), c.answer);
    EXPECT_EQ(Caption(kShopConfirmHelpLabel), "");
    EXPECT_FALSE(TradePending);
    EXPECT_NE(CarriedNamed("Thing"), nullptr);
    Press("DIK_ESC");
  }
  // What the shops buy.
  const std::pair<const char*, std::vector<const char*>> buys[] = {
      {"Magik Shoppe", {"Ring", "Amulet", "Staff", "Wand", "Book", "Gem"}},
      {"Alchemist's", {"Scroll", "Potion"}},
      {"Armor Shoppe", {"Armor", "Helm", "Shield", "Cloak", "Gloves", "Boots"}},
      {"Armory", {"Sword", "Pole", "Hafted", "Bow"}},
      {"General Store", {"Digging", "Spike"}},
  };
  // The inn buys none of the types the other shops buy.
  for (const auto& [shop, types] : buys)
    for (const char* type : types) {
      EXPECT_TRUE(ShopBuysType(shop, type)) << shop << " " << type;
      EXPECT_FALSE(ShopBuysType(kInnName, type)) << type;
    }
}

TEST_F(TradingTest, AnIdentifiedCursedItemIsRefusedEverywhere) {
  for (const char* shop : {"Armory", "Magik Shoppe", "General Store"}) {
    SCOPED_TRACE(shop);
    Pack = PackState{};
    Screens.ShopOpen = false;
    Carry(1, "Longsword (-2,-2) *Cursed*", "Sword", 0).Cursed = true;
    OpenToSell(shop);
    // An item already known to be cursed is refused at the first Space, before any question is
    // asked.
    Press("DIK_SPACE");
    EXPECT_EQ(Caption(kShopConfirmLabel), "Take that filth somewhere else !");
    EXPECT_FALSE(TradePending);
    Press("DIK_ESC");
  }
}

TEST_F(TradingTest, AGemSoldToTheMagikShoppeIsPaidForAndGone) {
  Carry(1, "Opal", "Gem", 40);
  OpenToSell("Magik Shoppe");
  Press("DIK_SPACE");
  Press("DIK_SPACE");
  // Half of 40 is 20. Unlike the Armory's sword, the gem does not join the shop's stock.
  EXPECT_EQ(Caption(kShopConfirmLabel), "You have sold : Opal for 20 GP");
  EXPECT_EQ(Player.GoldPieces, 1020);
  EXPECT_EQ(CarriedNamed("Opal"), nullptr);
  EXPECT_EQ(Stocks.MagikShoppeStock.size(), 1u);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(TradingTest, ARowWhoseItemIsGoneSellsNothing) {
  Carry(1, "Longsword", "Sword", 300);
  Carry(2, "Rapier", "Sword", 42);
  OpenToSell("Armory");
  // The item leaves its slot behind the list's back.
  Inventory[1] = InvItem{};
  // The selected row's key no longer finds a slot. The lookup logs its error in red, and the sale
  // stops with no question asked and nothing changed.
  Press("DIK_SPACE");
  EXPECT_TRUE(WasShown(">GetInvRefNum ERROR : Could not find item in inventory !!!", "Red"));
  EXPECT_FALSE(TradePending);
  EXPECT_EQ(Caption(kShopConfirmLabel), "");
  EXPECT_EQ(Player.GoldPieces, 1000);
  EXPECT_EQ(Stocks.ArmoryStock.size(), 1u);
  EXPECT_NE(CarriedNamed("Rapier"), nullptr);
}

TEST_F(TradingTest, HalfAValueRoundsAnExactHalfToEven) {
  struct Case {
    long long value;
    int32_t half;
  };
  // 27 gives 14 (13.5) and 32767 gives 16384 (16383.5), both rounded to even. The argument is a
  // long long, so 100000, which is beyond a shop row's range, still halves to 50000.
  for (const Case c : {Case{25, 12}, Case{35, 18}, Case{27, 14}, Case{0, 0}, Case{1, 0}, Case{3, 2},
                       Case{32767, 16384}, Case{100000, 50000}})
    EXPECT_EQ(HalfValue(c.value), c.half) << c.value;
}

}  // namespace
}  // namespace vx
