// Fixture for the shop screen and trading: the command fixture with the
// shop keys reaching the real shop routines, the village's depth, stocks
// that no restock replaces, and a purse and pack the test fills.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_test.h"
#include "core/screens.h"
#include "core/windows.h"
#include "platform/display.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"
#include "shops/shop_screen.h"
#include "shops/shops.h"
#include "shops/trading.h"

namespace vx {

class ShopTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    Display.MediaFolder = VEXHOLM_SOURCE_DIR "/media";
    Calls.LocateShop = LocateShop;
    Calls.SupplyShop = SupplyShop;
    Calls.ShowShopStock = ShowShopStock;
    Calls.PlayerSell = PlayerSell;
    Calls.ShowShopScreen = ShowShopScreen;
    ItemIcons.Keys = {"What?", "Longsword", "Red Potion", "Gold Ring", "Pint", "Opal"};
    World.CurrentDepth = 0;
    Shops.ShopStartUp = false;
    Stocks.ShopTurn = World.Turn;
    for (int shop = 0; shop < kShopCount; ++shop) StockOf(kShopNames[shop])->assign(1, LevelObject{});
    Player.GoldPieces = 1000;
    Player.MaxWeight = 100;
    Player.CarriedWeight = 0;
    MainTimers().Timer1.SetInterval(kTimer1Play);
  }

  // The player on the first square of the shop of that name.
  static void StandIn(const std::string& shop) {
    for (const ShopPlace& p : kShopPlaces)
      if (shop == p.Name) {
        Player.PlayerX = p.Left;
        Player.PlayerY = p.Top;
        return;
      }
    ADD_FAILURE() << "no shop " << shop;
  }

  struct Good {
    std::string name;
    std::string type = "Sword";
    int16_t value = 10;
    int32_t weight = 1000;
  };
  static void Offer(const std::string& shop, const std::vector<Good>& goods) {
    std::vector<LevelObject>& stock = *StockOf(shop);
    stock.assign(1, LevelObject{});
    for (const Good& g : goods) {
      LevelObject& row = stock.emplace_back();
      row.Name = row.FullName = g.name;
      row.Type = g.type;
      row.Value = g.value;
      row.Weight = g.weight;
      row.Passable = "Yes";
    }
  }

  // An item in pack slot `slot` with its row at the end of the pack list,
  // keyed "key<slot>"; shown by its full name once identified.
  static InvItem& Carry(int slot, const std::string& name, const std::string& type, int16_t value,
                        bool identified = true, const std::string& fullName = {}) {
    InvItem& it = Inventory[slot];
    it = InvItem{};
    it.FullName = fullName.empty() ? name : fullName;
    it.Name = identified ? it.FullName : name;
    it.Type = type;
    it.Value = value;
    it.Quantity = 1;
    it.Weight = 1000;
    it.Identified = identified;
    it.ItemKey = "key" + std::to_string(slot);
    ListRow& row = CurInv.Add();
    row.Text = it.Name;
    row.SubItem(kKeySubItem) = it.ItemKey;
    return it;
  }

  static std::string Caption(const char* control) { return ScreenCaption(kShopWindow, control); }
  static Color CaptionColour(const char* control) { return ShopWindow()[control].ForeColor; }
  // The texts of the rows the list view shows.
  static std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    if (const Control* list = ShopListControl())
      for (const ListRow& r : list->Rows) texts.push_back(r.Text);
    return texts;
  }
  static std::vector<std::string> Names(const std::vector<LevelObject>& stock) {
    std::vector<std::string> names;
    for (size_t i = 1; i < stock.size(); ++i) names.push_back(stock[i].Name);
    return names;
  }
  static int Selected() { return ListSelection(ShopListControl()); }
  // Selects a row of the open list with the down key, as the player would.
  static void DownTo(int row) {
    for (int i = 0; i < 40 && Selected() != row; ++i) Press("DIK_DOWN");
  }
};

}  // namespace vx
