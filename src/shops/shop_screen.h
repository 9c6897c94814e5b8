// The shop screen (frmShop): one list of the shop's goods or of the pack,
// the shop's picture and name, the Buy and Sell captions that hold the mode,
// and the shopkeeper's two lines. Its window, its controls' names, the
// working list beside the goods and its answers to the keys; what Space does
// with a row is trading.h's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/screens.h"
#include "dungeon/level.h"
#include "platform/ui.h"

namespace vx {

// The window's controls.
inline constexpr const char* kShopListView = "ShopList";
inline constexpr const char* kShopPicture = "MainPic";
inline constexpr const char* kShopTitleLabel = "ShopTitle";
inline constexpr const char* kShopBuyLabel = "Buy";
inline constexpr const char* kShopSellLabel = "Sell";
inline constexpr const char* kShopConfirmLabel = "Confirm";
inline constexpr const char* kShopConfirmHelpLabel = "ConfirmHlp";

// Where the screen stands; the pointer is held inside it.
inline constexpr Rect kShopPlace{172, 119, 862, 747};

// The inn sells its ale without end and buys nothing.
inline constexpr const char* kInnName = "The Cock and Camel";

// The captions of the two modes and their colours.
inline constexpr Color kModeOn{255, 255, 0};
inline constexpr Color kModeOff{0, 255, 0};

// The shops of the village by the player's square; the first rectangle that
// holds it wins.
struct ShopPlace {
  int16_t Left, Right, Top, Bottom;  // columns and rows, inclusive
  const char* Name;
  const char* Picture;  // the hidden picture box the shop's picture is in
};
inline constexpr ShopPlace kShopPlaces[] = {
    {31, 35, 12, 15, "Armory", "Armory"},          {26, 30, 24, 27, "General Store", "GenStore"},
    {29, 35, 35, 37, "Magik Shoppe", "Magic"},     {56, 60, 9, 12, "Armor Shoppe", "Armor"},
    {54, 65, 18, 29, kInnName, "Inn"},             {53, 60, 39, 41, "Alchemist's", "Alchemist"},
};

// The shop the square (x, y) lies in; nullptr outside them all.
const ShopPlace* ShopAt(int x, int y);

// The window, built once with its controls (hidden until a shop key shows it).
Window& ShopWindow();
// The list view; nullptr until the window exists.
Control* ShopListControl();
// Puts the window top-most at its place.
void ShowShopScreen();
// The list view shows the rows of ShopList. A refilled list selects its
// first row; after a row left it, the selection stays where it was, within
// the list.
void ShowShopList(bool refilled);
// The mode's captions and colours: buying or selling.
void ShowShopMode(bool buying);
// True while the Buy caption says the screen buys.
bool ShopBuying();
// The shopkeeper's question or answer, and the hint under it.
void SetShopConfirm(const std::string& text, const std::string& help);

// Sets ShopName from the player's square ("" outside the shops) and, in a
// shop, shows its picture; outside them the picture stays.
void LocateShop();
// The working list and the list view from the stock of ShopName.
void ShowShopStock();
// The working list's rows still offered become the stock of ShopName (not
// the inn's, which never changes).
void StoreShopList();
// The working list without its bought rows.
void CompactShopList();
// The list view shows the pack, each row with its whole value.
void CopyPlayerInvToShopForm();
// S: the screen sells (not at the inn, and not with nothing to sell).
void PlayerSell();

// Open while Screens.ShopOpen: up and down move the list, Space trades on
// its row, Esc closes it and drops a question.
extern const Screen kShopScreen;

}  // namespace vx
