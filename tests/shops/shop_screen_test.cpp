// The shop screen: which shop a square is in, the list of goods or of the
// pack with its values, pictures and column, and the keys B, S, up, down,
// Space and Esc as the dispatcher hands them over.
#include "shops/shop_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/list_look.h"
#include "shops/shop_test.h"

namespace vx {
namespace {

using ShopScreenTest = ShopTest;

// The cases pair a square that finds a shop with a neighbour one step away that finds none. For
// example, (54,18) is in the inn and (53,18) is not, and (65,29) is in the inn and (66,29) is not.
TEST_F(ShopScreenTest, TheShopIsFoundByTheSquareAtTheRectanglesEdges) {
  struct Case {
    int x, y;
    const char* shop;
  };
  const Case cases[] = {
      {54, 18, kInnName},      {53, 18, ""},       {65, 29, kInnName},       {66, 29, ""},
      {60, 41, "Alchemist's"}, {53, 39, "Alchemist's"}, {60, 42, ""},      {36, 13, ""},
      {31, 12, "Armory"},      {35, 15, "Armory"}, {35, 16, ""},             {26, 24, "General Store"},
      {30, 27, "General Store"}, {25, 24, ""},     {29, 35, "Magik Shoppe"}, {35, 37, "Magik Shoppe"},
      {29, 34, ""},            {56, 9, "Armor Shoppe"}, {60, 12, "Armor Shoppe"}, {61, 12, ""},
  };
  for (const Case& c : cases) {
    Player.PlayerX = static_cast<int16_t>(c.x);
    Player.PlayerY = static_cast<int16_t>(c.y);
    // Planting a stale name before each call shows that LocateShop writes ShopShopName every time.
    // On a square outside every shop it writes the empty name rather than leaving the old one.
    Shops.ShopName = "stale";
    LocateShop();
    EXPECT_EQ(Shops.ShopName, c.shop) << c.x << "," << c.y;
  }
}

// Each shop's picture sits hidden in its own control. LocateShop copies that control's pixels into
// kShopPicture, so the check compares pixel data rather than control names.
TEST_F(ShopScreenTest, EachShopShowsItsOwnPictureAndAStreetKeepsTheLastOne) {
  struct Case {
    const char* shop;
    const char* picture;
  };
  const Case cases[] = {{"Armory", "Armory"},        {"General Store", "GenStore"}, {"Magik Shoppe", "Magic"},
                        {"Armor Shoppe", "Armor"},   {kInnName, "Inn"},            {"Alchemist's", "Alchemist"}};
  for (const Case& c : cases) {
    StandIn(c.shop);
    LocateShop();
    Window& w = ShopWindow();
    ASSERT_FALSE(w[c.picture].Picture.Empty()) << c.picture;
    EXPECT_FALSE(w[c.picture].Visible);
    EXPECT_EQ(w[kShopPicture].Picture.px, w[c.picture].Picture.px) << c.shop;
  }
  // The pictures differ, so the check above tells them apart.
  Window& w = ShopWindow();
  // Had two shops shared one picture, the pixel check inside the loop could not tell one shop from
  // another.
  EXPECT_NE(w["Armory"].Picture.px, w["Inn"].Picture.px);
  // The square (40,40) lies in no shop, so the name goes empty. The shown picture stays the one
  // the last case set, which is the Alchemist's.
  Player.PlayerX = 40;
  Player.PlayerY = 40;
  LocateShop();
  EXPECT_EQ(Shops.ShopName, "");
  EXPECT_EQ(w[kShopPicture].Picture.px, w["Alchemist"].Picture.px);
}

// Row i costs i*7, so row 1 shows "7". Row 2 is replaced by a good whose icon is empty. The price
// column is 64 wide for 13 rows and narrows to 48 at 14.
TEST_F(ShopScreenTest, TheStockListsItsRowsWithPricesIconsAndAColumnThatNarrowsAtFourteen) {
  struct Case {
    int rows;
    int width;
  };
  // An empty stock leaves the column as the list before it left it.
  for (const Case c : {Case{13, 64}, Case{14, 48}, Case{0, 48}, Case{13, 64}, Case{0, 64}}) {
    std::vector<Good> goods;
    for (int i = 1; i <= c.rows; ++i) goods.push_back({"Longsword", "Sword", static_cast<int16_t>(i * 7)});
    if (c.rows > 0) goods[1] = {"Broadaxe of Doom", "Axe", 45};
    Offer("Armory", goods);
    Shops.ShopName = "Armory";
    ShopWindow();
    // ShowShopStock reads the stock of the shop named in Shops.ShopName, which is why the name is
    // set just before it.
    ShowShopStock();
    SCOPED_TRACE(c.rows);
    ASSERT_EQ(ShopList.Count(), c.rows);
    EXPECT_EQ(ShopList.Columns[1].Width, c.width);
    EXPECT_EQ(ShopListControl()->Columns[1].Width, c.width) << "the list view shows the width";
    EXPECT_EQ(Shown().size(), static_cast<size_t>(c.rows));
    EXPECT_EQ(Selected(), c.rows > 0 ? 1 : 0);
    if (c.rows == 0) continue;
    EXPECT_EQ(ShopList.Row(1)->SubItem(1), "7");
    EXPECT_EQ(ShopList.Row(1)->Icon, "Longsword");
    EXPECT_EQ(ShopList.Row(2)->Text, "Broadaxe of Doom");
    EXPECT_EQ(ShopList.Row(2)->SubItem(1), "45");
    EXPECT_EQ(ShopList.Row(2)->Icon, "") << "no picture of its own: no icon in the shop";
    // CurShopStock holds one element more than the rows listed, whatever the row count.
    EXPECT_EQ(CurShopStock.size(), static_cast<size_t>(c.rows) + 1);
  }
}

// Fourteen pack slots give a fourteen-row sell list, and that list narrows the column to 48 before
// B shows the empty Armory.
TEST_F(ShopScreenTest, AnEmptyStockKeepsTheColumnOfTheLastListButNoShopOrABoughtOutListSizesIt) {
  for (int slot = 1; slot <= 14; ++slot) Carry(slot, "Longsword", "Sword", 300);
  StandIn("Armory");
  Press("DIK_S");
  ASSERT_EQ(Shown().size(), 14u);
  ASSERT_EQ(ShopList.Columns[1].Width, 48);
  // B shows the empty stock: the pack's narrow column stays.
  Press("DIK_B");
  EXPECT_EQ(Caption(kShopBuyLabel), ">Buy");
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(ShopList.Columns[1].Width, 48);
  EXPECT_EQ(ShopListControl()->Columns[1].Width, 48);
  EXPECT_EQ(CurShopStock.size(), 1u);

  // No shop at all, or a stock whose every row is blank, still goes on to
  // size the column of its empty list.
  struct Case {
    const char* what;
    const char* shop;
  };
  for (const Case& c : {Case{"no shop", ""}, Case{"blank rows", "Armory"}}) {
    SCOPED_TRACE(c.what);
    Offer("Armory", {{""}, {""}});
    // Narrowing the column first means the 64 checked below can only come from ShowShopStock
    // sizing the empty list.
    ShopList.SetColumnWidth(2, 48);
    Shops.ShopName = c.shop;
    ShowShopStock();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(ShopList.Columns[1].Width, 64);
    EXPECT_EQ(ShopListControl()->Columns[1].Width, 64);
  }
}

// The Carry calls pass slot, name, kind, value and, for some, a flag and a full name. The expected
// rows show that Carry's value is not always the price listed. The Gold Ring listed at 500 sells
// for 150 unidentified. The flagged potion shows its full name at 35. The Rock of Ages shows 0 and
// the "What?" icon.
TEST_F(ShopScreenTest, TheSellListShowsWholeValuesByKindUntilIdentified) {
  Carry(1, "Longsword", "Sword", 300);
  Carry(2, "Gold Ring", "Ring", 500, false, "Gold Ring of Protection (+2)");
  Carry(3, "Red Potion", "Potion", 35, true, "Red Potion of Cure Light Wounds");
  Carry(4, "Rock of Ages", "Junk", 12, false);
  ShopWindow();
  Shops.ShopName = "Magik Shoppe";
  PlayerSell();
  struct Row {
    std::string text, gp, icon, key;
  };
  const Row want[] = {{"Longsword", "300", "Longsword", "key1"},
                      {"Gold Ring", "150", "Gold Ring", "key2"},
                      {"Red Potion of Cure Light Wounds", "35", "Red Potion", "key3"},
                      {"Rock of Ages", "0", "What?", "key4"}};
  ASSERT_EQ(ShopList.Count(), 4);
  for (int r = 1; r <= 4; ++r) {
    const ListRow& row = *ShopList.Row(r);
    const Row& w = want[r - 1];
    EXPECT_EQ(row.Text, w.text);
    EXPECT_EQ(row.SubItem(1), w.gp) << w.text;
    EXPECT_EQ(row.Icon, w.icon) << w.text;
    // The key sub-item ties each row back to its pack slot, key1 to slot 1 and so on.
    EXPECT_EQ(row.SubItem(kKeySubItem), w.key);
  }
  EXPECT_EQ(Caption(kShopBuyLabel), "Buy");
  EXPECT_EQ(Caption(kShopSellLabel), ">Sell");
  EXPECT_EQ(CaptionColour(kShopBuyLabel), kModeOff);
  EXPECT_EQ(CaptionColour(kShopSellLabel), kModeOn);
  // Listing the pack leaves PlayerItemKey empty, and no message means every row matched a slot.
  EXPECT_EQ(PlayerItemKey, "");
  EXPECT_TRUE(MessagesShown().empty()) << "every row found its slot";
}

// B in a shop opens the window at its fixed place, clips the pointer to the same rectangle and
// sets Timer1 to the pack pace. It lists the goods with row 1 selected, and Shops.ShopRow follows
// the selection.
TEST_F(ShopScreenTest, BOpensTheShopToBuyAndSAndBSwitchTheMode) {
  Offer("Armory", {{"Longsword", "Sword", 300}, {"Rapier", "Sword", 42}});
  Carry(1, "Red Potion", "Potion", 20);
  StandIn("Armory");
  Press("DIK_B");
  ASSERT_TRUE(Screens.ShopOpen);
  Window& w = ShopWindow();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.Place, (Rect{172, 119, 862, 747}));
  EXPECT_EQ(sys->pointerClip, (Rect{172, 119, 862, 747}));
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Pack);
  EXPECT_EQ(Caption(kShopTitleLabel), "Armory");
  EXPECT_EQ(Caption(kShopBuyLabel), ">Buy");
  EXPECT_EQ(Caption(kShopSellLabel), "Sell");
  EXPECT_EQ(CaptionColour(kShopBuyLabel), kModeOn);
  EXPECT_EQ(CaptionColour(kShopSellLabel), kModeOff);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Longsword", "Rapier"}));
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Shops.ShopRow, 1);
  EXPECT_EQ(LastMessage(), ">Buy/Sell - Spacebar to select - Esc to exit");

  // S sells from the pack; B goes back to the goods.
  Press("DIK_S");
  EXPECT_EQ(Caption(kShopBuyLabel), "Buy");
  EXPECT_EQ(Caption(kShopSellLabel), ">Sell");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Red Potion"}));
  Press("DIK_B");
  EXPECT_EQ(Caption(kShopBuyLabel), ">Buy");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Longsword", "Rapier"}));

  // Esc closes it: the keys' pace in play again.
  Press("DIK_ESC");
  EXPECT_FALSE(Screens.ShopOpen);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play);

  // S opens it to sell straight away.
  Press("DIK_S");
  ASSERT_TRUE(Screens.ShopOpen);
  EXPECT_EQ(Caption(kShopSellLabel), ">Sell");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Red Potion"}));
  // When S opens the shop, the help message drops the Spacebar part that B's opening shows.
  EXPECT_EQ(LastMessage(), ">Buy/Sell - Esc to exit");
}

// Up from row 1 wraps to the last row and down from the last wraps to row 1. The numpad keys move
// the row just as the arrows do.
TEST_F(ShopScreenTest, UpAndDownWrapAndAWaitingQuestionHoldsTheRow) {
  Offer("Armory", {{"Longsword"}, {"Rapier"}, {"Sabre"}});
  StandIn("Armory");
  Press("DIK_B");
  Press("DIK_UP");
  EXPECT_EQ(Selected(), 3) << "up from the first row goes to the last";
  EXPECT_EQ(Shops.ShopRow, 3);
  Press("DIK_NUMPAD2");
  EXPECT_EQ(Selected(), 1) << "down from the last row goes to the first";
  Press("DIK_DOWN");
  EXPECT_EQ(Selected(), 2);

  // Space asks the question and sets TradePending. While it waits, every arrow, numpad or not,
  // leaves both the selection and ShopRow where they were.
  Press("DIK_SPACE");
  ASSERT_TRUE(TradePending);
  EXPECT_EQ(Caption(kShopConfirmLabel), "Do you wish to purchase Rapier ?");
  EXPECT_EQ(Caption(kShopConfirmHelpLabel), "Space to confirm - Esc to cancel");
  for (const char* key : {"DIK_UP", "DIK_DOWN", "DIK_NUMPAD8", "DIK_NUMPAD2"}) {
    Press(key);
    EXPECT_EQ(Selected(), 2) << key;
    EXPECT_EQ(Shops.ShopRow, 2) << key;
  }
  // B drops the question, and the row moves again.
  Press("DIK_B");
  EXPECT_FALSE(TradePending);
  EXPECT_EQ(Caption(kShopConfirmLabel), "");
  EXPECT_EQ(Caption(kShopConfirmHelpLabel), "");
  Press("DIK_DOWN");
  EXPECT_EQ(Selected(), 3);
  // So do S and Esc.
  for (const char* drop : {"DIK_S", "DIK_ESC"}) {
    Press("DIK_B");
    Press("DIK_SPACE");
    ASSERT_TRUE(TradePending) << drop;
    Press(drop);
    EXPECT_FALSE(TradePending) << drop;
  }
}

// Pack and ShopOpen are reset in every case, so one case's pack or open window cannot carry into
// the next.
TEST_F(ShopScreenTest, TheInnNeverSellsAndSWithNothingToSellOpensNothing) {
  Offer(kInnName, {{"Pint of Ale", "Ale", 1, 500}});
  Offer("Alchemist's", {{"Red Potion", "Potion", 20}});
  struct Case {
    const char* what;
    const char* shop;
    bool carries;
    bool opens;
    const char* message;
  };
  // At the inn, S with something in the pack opens in buying mode, while with nothing it opens
  // nothing. A shop with nothing to sell gives the same message.
  const Case cases[] = {
      {"S at the inn with a pack: the inn, buying", kInnName, true, true, ">Buy/Sell - Esc to exit"},
      {"S at the inn with nothing", kInnName, false, false, ">But you have nothing to sell !"},
      {"S in a shop with nothing", "Alchemist's", false, false, ">But you have nothing to sell !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pack = PackState{};
    Screens.ShopOpen = false;
    if (c.carries) Carry(1, "Longsword", "Sword", 300);
    StandIn(c.shop);
    Press("DIK_S");
    EXPECT_EQ(Screens.ShopOpen, c.opens);
    EXPECT_EQ(LastMessage(), c.message);
    if (!c.opens) continue;
    EXPECT_EQ(Caption(kShopBuyLabel), ">Buy");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Pint of Ale"}));
    // S again in the open inn changes nothing.
    Press("DIK_S");
    EXPECT_EQ(Caption(kShopBuyLabel), ">Buy");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Pint of Ale"}));
    Press("DIK_ESC");
  }
}

// The first Space asks and the second confirms the purchase. Reopening shows the Armory without
// the Longsword, but the inn still offers its ale.
TEST_F(ShopScreenTest, BoughtRowsAreGoneAfterReopeningButTheInnsAleStays) {
  Offer("Armory", {{"Longsword", "Sword", 30}, {"Rapier", "Sword", 42}});
  Offer(kInnName, {{"Pint of Ale", "Ale", 1, 500}});
  for (const char* shop : {"Armory", kInnName}) {
    SCOPED_TRACE(shop);
    StandIn(shop);
    Press("DIK_B");
    Press("DIK_SPACE");
    Press("DIK_SPACE");
    Press("DIK_ESC");
    Press("DIK_B");
    if (std::string(shop) == kInnName)
      EXPECT_EQ(Shown(), (std::vector<std::string>{"Pint of Ale"}));
    else
      EXPECT_EQ(Shown(), (std::vector<std::string>{"Rapier"}));
    Press("DIK_ESC");
  }
  // The purse ends 31 below 1000: the Longsword's 30 plus the ale's 1.
  EXPECT_EQ(Player.GoldPieces, 1000 - 30 - 1);
}

// With World.Turn far past ShopTurn, opening the shop restocks it. ShopTurn becomes the current
// turn, and the list shows the Armory's 24 new goods in place of the Old Sword.
TEST_F(ShopScreenTest, ARestockDueAsTheShopOpensShowsTheShopsNewGoods) {
  Offer("Armory", {{"Old Sword"}});
  World.Turn = Stocks.ShopTurn + 1000;
  StandIn("Armory");
  Press("DIK_B");
  ASSERT_TRUE(Screens.ShopOpen);
  EXPECT_EQ(Stocks.ShopTurn, World.Turn);
  EXPECT_EQ(Shops.ShopName, "Armory");
  EXPECT_EQ(Caption(kShopTitleLabel), "Armory");
  EXPECT_EQ(Shown(), Names(Stocks.ArmoryStock)) << "the Armory's new goods, not the inn's";
  EXPECT_EQ(Shown().size(), 24u);
}

// Space on an empty list gives the nothing-to-sell answer without asking a question or taking
// gold, and Down keeps the selection at 0.
TEST_F(ShopScreenTest, AnEmptyShopShowsAnEmptyListAndSpaceThereOnlyAnswers) {
  StandIn("Armor Shoppe");
  Press("DIK_B");
  ASSERT_TRUE(Screens.ShopOpen);
  EXPECT_TRUE(Shown().empty());
  const int32_t gold = Player.GoldPieces;
  Press("DIK_SPACE");
  EXPECT_EQ(LastMessage(), ">But you have nothing to sell !");
  EXPECT_FALSE(TradePending);
  EXPECT_EQ(Player.GoldPieces, gold);
  Press("DIK_DOWN");
  EXPECT_EQ(Selected(), 0);
}

// Below the village, B is refused with its own message. S does not open the shop and answers with
// the search message instead.
TEST_F(ShopScreenTest, TheShopsAreInTheVillageOnly) {
  Offer("Armory", {{"Longsword"}});
  Carry(1, "Longsword", "Sword", 300);
  StandIn("Armory");
  World.CurrentDepth = 4;
  Press("DIK_B");
  EXPECT_FALSE(Screens.ShopOpen);
  EXPECT_EQ(LastMessage(), ">You are not in a Shop !");
  Press("DIK_S");
  EXPECT_FALSE(Screens.ShopOpen);
  EXPECT_EQ(LastMessage(), ">You search the walls for a secret passage.");
}

// Goods or a pack longer than the list's box: each row the arrows reach
// shows whole, the rows scrolled under it, and the scroll bar stands beside
// them while rows lie beyond; goods that fit have no bar.
TEST_F(ShopScreenTest, TheArrowsKeepTheSelectedRowWholeInViewAndABarShowsRowsBeyond) {
  // Each case opens the list with the key that shows its rows, then steps Down through every row
  // and wraps once each way.
  struct Case {
    const char* what;
    int goods, packed;
    const char* key;  // opens the list: B the goods, S the pack
    bool bar;
  };
  const Case cases[] = {
      {"twenty goods", 20, 0, "DIK_B", true},
      {"a pack of twenty for sale", 0, 20, "DIK_S", true},
      {"twelve goods: the box holds them", 12, 0, "DIK_B", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Good> goods;
    for (int i = 1; i <= c.goods; ++i) goods.push_back({"Longsword " + std::to_string(i)});
    Offer("Armory", goods);
    Pack = PackState{};
    for (int i = 1; i <= c.packed; ++i) Carry(i, "Red Potion " + std::to_string(i), "Potion", 20);
    StandIn("Armory");
    Press(c.key);
    ASSERT_TRUE(Screens.ShopOpen);
    const Control& list = *ShopListControl();
    const int rows = c.goods + c.packed, header = list.RowHeight;
    // This counts the whole rows that fit under the header. For example, if the box held 12 rows,
    // selecting row 15 would put row 4 at the top.
    const int shown = (list.Height - header) / list.RowHeight;
    // The band of row `row` shows whole at its place among the shown rows.
    auto expectWhole = [&](int row, int top) {
      const ListLook look = LookAtList(ShopWindow(), list);
      EXPECT_EQ(Selected(), row);
      // The band's top is the header plus one row height for each row between the top shown row
      // and the selected one.
      EXPECT_EQ(look.BandTop, header + (row - top) * list.RowHeight) << "row " << row;
      EXPECT_EQ(look.BandHeight, list.RowHeight) << "row " << row;
      EXPECT_EQ(look.ScrollBar, c.bar) << "row " << row;
    };
    expectWhole(1, 1);
    for (int row = 2; row <= rows; ++row) {
      Press("DIK_DOWN");
      // The top row stays at 1 until the selection passes the last whole row shown, then moves
      // down one row for each Down.
      expectWhole(row, std::max(1, row - shown + 1));
    }
    // Down from the last row wraps to row 1 and scrolls back to the top. Up from row 1 then wraps
    // to the last row with it shown whole at the bottom.
    Press("DIK_DOWN");
    expectWhole(1, 1);
    Press("DIK_UP");
    expectWhole(rows, std::max(1, rows - shown + 1));
    Press("DIK_ESC");
  }
}

}  // namespace
}  // namespace vx
