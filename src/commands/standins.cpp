#include "commands/standins.h"

#include "core/state.h"
#include "core/windows.h"
#include "platform/ui.h"
#include "player/inventory_window.h"
#include "shops/shops.h"

namespace vx::standin {

namespace {

void ShowBareScreen(const char* name, const char* caption, int x, int y, int width, int height) {
  Window* w = FindWindow(name);
  if (!w) {
    w = &CreateWindow(name);
    w->Caption = caption;
    w->BackColor = {64, 64, 64};
  }
  PlaceTopMost(*w, x, y, width, height);
}

}  // namespace

void ShowInventoryScreen() {
  ShowPackList();
  PlaceTopMost(InventoryWindow(), 172, 119, 753, 635);
}

void ShowShopScreen() { ShowBareScreen(kShopWindow, "Shop", 172, 119, 690, 628); }

void LocateShop() { Shops.ShopName.clear(); }
void ShowShopStock() {}
void PlayerSell() {}
void Trading() {}

}  // namespace vx::standin
