/*
 * Builds the shop's Screen entry, a table of callbacks that read and change Screens.ShopOpen,
 * Shops.ShopRow and the list control of the shop window. Close and Esc both lower the open flag,
 * drop a pending confirmation and put Timer1 back to its play interval. They differ only in how
 * the window goes: Close just hides it, while Esc goes through CloseScreenWindow, which also
 * redraws and notes the time. Space trades on the selected row, and up and down hand the list and
 * Shops.ShopRow to MoveListSelection.
 */
#include "commands/list_screens.h"

#include "commands/calls.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/vb.h"
#include "core/windows.h"
#include "platform/events.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "shops/shops.h"

namespace vx {

namespace {

// What the shop stops while it is open.
constexpr std::string_view kShopBlocks[] = {
    "DIK_LEFT", "DIK_NUMPAD4", "DIK_RIGHT", "DIK_NUMPAD6", "DIK_NUMPAD5", "DIK_NUMPAD7", "DIK_NUMPAD9",
    "DIK_NUMPAD1", "DIK_NUMPAD3", "DIK_E",  "DIK_K",       "DIK_L",       "DIK_M",       "DIK_O",
    "DIK_P",    "DIK_Q",       "DIK_R",     "DIK_T",       "DIK_U",       "DIK_W",       "DIK_GRAVE",
    "DIK_1  On main keyboard", "DIK_F1",    "DIK_F2",      "DIK_F5",      "DIK_F8",      "DIK_LCTRL",
    "DIK_RCTRL",
};

Control* ShopListControl() { return ScreenControl(kShopWindow, kShopListView); }

bool ShopOpen() { return Screens.ShopOpen; }

void CloseShop() {
  Screens.ShopOpen = false;
  Shops.ShopConfirmPending = false;
  HideScreenWindow(kShopWindow);
  MainTimers().Timer1.SetInterval(kTimer1Play);
}

void EscShop() {
  Screens.ShopOpen = false;
  Shops.ShopConfirmPending = false;
  CloseScreenWindow(kShopWindow);
  MainTimers().Timer1.SetInterval(kTimer1Play);
}

bool SpaceInShop() {
  Control* list = ShopListControl();
  if (ListRowCount(list) > 0) {
    // A trade needs the row it is about.
    if (const int row = ListSelection(list)) {
      // The 1-based row is stored before Calls.Trading runs, so the trade reads the row just
      // chosen. A selection of 0 (none) skips the trade and the wait.
      Store16(Shops.ShopRow, row);
      Calls.Trading();
      Wait(1000);
    }
  } else {
    ShowMessage(">But you have nothing to sell !", "Brown");
  }
  // Space counts as handled on every path, traded or not.
  return true;
}

void MoveShopRow(bool up) { MoveListSelection(ShopListControl(), Shops.ShopRow, up, true); }

}  // namespace

const Screen kShopScreen{
    .Window = kShopWindow,
    .IsOpen = ShopOpen,
    .Guard = {kShopBlocks},
    .Close = CloseShop,
    .Esc = EscShop,
    .Space = SpaceInShop,
    .UpDown = MoveShopRow,
};

}  // namespace vx
