/*
 * Runs the shop dialog. ShopWindow builds the window once and later calls reuse it. LocateShop
 * picks the shop from the player's position and shows its picture. ShowShopStock copies that
 * shop's stock into the working list CurShopStock and the on-screen ShopList, whose row i is then
 * CurShopStock[i], and StoreShopList writes the working list back into the stock. In sell mode
 * CopyPlayerInvToShopForm fills the list from the pack instead. The buy or sell mode is kept only
 * in the captions of the two mode labels.
 */
#include "shops/shop_screen.h"

#include <algorithm>

#include "core/gamedata.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/numbers_text.h"
#include "core/windows.h"
#include "platform/display.h"
#include "platform/events.h"
#include "player/cells.h"
#include "player/item_body.h"
#include "player/item_names.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "shops/shops.h"
#include "shops/trading.h"

namespace vx {

namespace {

// The shops' pictures, hidden on the window until a shop shows its own.
struct HiddenPicture {
  const char* Name;
  const char* File;
};
// Each Name becomes a hidden PictureBox on the shop window; LocateShop copies the picture of the
// control a ShopPlace names into the visible kShopPicture.
constexpr HiddenPicture kPictures[] = {{"Armor", "shop_armor.bmp"},     {"Alchemist", "shop_alchemist.bmp"},
                                       {"Magic", "shop_magic.bmp"},     {"GenStore", "shop_genstore.bmp"},
                                       {"Armory", "shop_armory.bmp"},   {"Inn", "shop_inn.bmp"}};

// What the shop stops while it is open: besides moving and the other
// screens, every key that would change the pack or act on the level behind
// the dialog (aim, close, drop or descend, get, the pack, jam, swap), so the
// list it shows is always the pack's.
constexpr std::string_view kBlocks[] = {
    "DIK_A", "DIK_C", "DIK_D", "DIK_G", "DIK_I", "DIK_J", "DIK_X",
    "DIK_LEFT", "DIK_NUMPAD4", "DIK_RIGHT", "DIK_NUMPAD6", "DIK_NUMPAD5", "DIK_NUMPAD7", "DIK_NUMPAD9",
    "DIK_NUMPAD1", "DIK_NUMPAD3", "DIK_E",  "DIK_K",       "DIK_L",       "DIK_M",       "DIK_O",
    "DIK_P",    "DIK_Q",       "DIK_R",     "DIK_T",       "DIK_U",       "DIK_W",       "DIK_GRAVE",
    "DIK_1  On main keyboard", "DIK_F1",    "DIK_F2",      "DIK_F5",      "DIK_F8",      "DIK_LCTRL",
    "DIK_RCTRL",
};

// Adds a label with a black background and returns it, so a caller can set more on it.
Control& Label(Window& w, const char* name, int x, int y, int width, int height, const char* caption, Color fg,
               FontSpec font) {
  Control& c = w.Add(name, ControlKind::Label, x, y, width, height);
  c.Caption = caption;
  c.ForeColor = fg;
  c.BackColor = {0, 0, 0};
  c.Font = std::move(font);
  return c;
}

// The fields a copy between a stock and the working list carries. The row
// written is identified and not cursed.
void CopyCarried(const LevelObject& f, LevelObject& t) {
  t.Name = f.Name;
  t.FullName = f.FullName;
  t.ItemKey = f.ItemKey;
  t.SpareFlag = f.SpareFlag;
  CopyItemBody(f, t);
  t.Identified = true;
  t.Cursed = false;
}

// The Alchemist's and the inn offer their rows by name, type, price and
// weight alone.
void CopyPlain(const LevelObject& f, LevelObject& t) {
  t.Name = f.Name;
  t.FullName = f.FullName;
  t.Type = f.Type;
  t.Value = f.Value;
  t.Weight = f.Weight;
  t.Passable = f.Passable;
}

// Gives 0 when the kind is not an item kind, so ItemKinds is only indexed with a kind IsItemKind
// accepts.
int32_t KindValue(int16_t kind) { return IsItemKind(kind) ? ItemKinds[kind].Value : 0; }

bool IsOpen() { return Screens.ShopOpen; }

// Clears the open and pending-trade flags and restores the play timer, like Esc, but only hides
// the window instead of closing it.
void Close() {
  Screens.ShopOpen = false;
  TradePending = false;
  HideScreenWindow(kShopWindow);
  MainTimers().Timer1.SetInterval(kTimer1Play);
}

void Esc() {
  Screens.ShopOpen = false;
  TradePending = false;
  CloseScreenWindow(kShopWindow);
  MainTimers().Timer1.SetInterval(kTimer1Play);
}

// Always returns true, so the key counts as handled whether or not a trade ran.
bool Space() {
  Control* list = ShopListControl();
  if (ListRowCount(list) > 0) {
    // A trade needs the row it is about.
    if (const int row = ListSelection(list)) {
      Store16(Shops.ShopRow, row);
      Trading();
      Wait(1000);
    }
  } else {
    ShowMessage(">But you have nothing to sell !", "Brown");
  }
  return true;
}

void UpDown(bool up) { MoveListSelection(ShopListControl(), Shops.ShopRow, up); }

}  // namespace

// Bounds are inclusive: with Left 10 and Right 14, x = 14 is inside. The first place in
// kShopPlaces that matches wins; outside every place gives nullptr.
const ShopPlace* ShopAt(int x, int y) {
  for (const ShopPlace& p : kShopPlaces)
    if (x >= p.Left && x <= p.Right && y >= p.Top && y <= p.Bottom) return &p;
  return nullptr;
}

Window& ShopWindow() {
  // The window is built once; later calls find and return it unchanged.
  if (Window* w = FindWindow(kShopWindow)) return *w;
  Window& w = CreateWindow(kShopWindow);
  w.Caption = "Shop";
  w.Place = kShopPlace;
  w.BackColor = {0, 0, 0};
  w.Picture = LoadUiPicture("shop.bmp");
  Control& list = w.Add(kShopListView, ControlKind::ListView, 24, 24, 383, 447);
  list.Columns = ShopList.Columns;
  list.ForeColor = {255, 255, 255};
  list.Font = {"MS Sans Serif", 8.25, false};
  list.RowHeight = 34;
  list.ShowHeaders = true;
  list.Icons = &ItemIcons.Pictures;
  w.Add(kShopPicture, ControlKind::PictureBox, 432, 32, 223, 176);
  const FontSpec big{"Microsoft Sans Serif", 14.25, false}, small{"MS Sans Serif", 9.75, false};
  Label(w, kShopTitleLabel, 440, 232, 217, 33, kInnName, kModeOn, big);
  Label(w, kShopBuyLabel, 64, 488, 57, 33, "Buy ", kModeOff, big);
  Label(w, kShopSellLabel, 152, 488, 57, 33, "Sell", kModeOff, big);
  Label(w, kShopConfirmLabel, 16, 536, 593, 25, "", kModeOff, small);
  Label(w, kShopConfirmHelpLabel, 16, 568, 265, 25, "", kModeOff, small);
  // The six hidden pictures sit at x 0, 8, ..., 40 below the visible area; they only hold the
  // pictures LocateShop copies.
  int x = 0;
  for (const HiddenPicture& p : kPictures) {
    Control& c = w.Add(p.Name, ControlKind::PictureBox, x, 600, 223, 176);
    c.Visible = false;
    c.Picture = LoadUiPicture(p.File);
    x += 8;
  }
  return w;
}

Control* ShopListControl() { return ScreenControl(kShopWindow, kShopListView); }

void ShowShopScreen() {
  ShowShopList(false);
  PlaceTopMost(ShopWindow(), kShopPlace.Left, kShopPlace.Top, kShopPlace.Width(), kShopPlace.Height());
}

// With `refilled` the selection goes back to row 1; otherwise the old one is clamped into range,
// so a selection of 7 over 5 rows becomes 5. An empty list selects 0.
void ShowShopList(bool refilled) {
  Control* list = ShopListControl();
  if (!list) return;
  list->Columns = ShopList.Columns;
  list->Rows = ShopList.Rows;
  const int rows = ListRowCount(list);
  if (rows == 0) {
    list->Selected = 0;
    list->TopRow = 1;
  } else if (refilled || list->Selected < 1) {
    list->Selected = 1;
    list->TopRow = 1;
  } else {
    list->Selected = std::clamp(list->Selected, 1, rows);
    list->TopRow = std::clamp(list->TopRow, 1, rows);
    list->EnsureVisible(list->Selected);
  }
  MarkScreenDirty();
}

// The captions are the mode itself: ShopBuying reads ">Buy" back from the Buy label.
void ShowShopMode(bool buying) {
  Window* w = FindWindow(kShopWindow);
  if (!w) return;
  Control& buy = (*w)[kShopBuyLabel];
  Control& sell = (*w)[kShopSellLabel];
  buy.Caption = buying ? ">Buy" : "Buy";
  buy.ForeColor = buying ? kModeOn : kModeOff;
  sell.Caption = buying ? "Sell" : ">Sell";
  sell.ForeColor = buying ? kModeOff : kModeOn;
  MarkScreenDirty();
}

bool ShopBuying() { return ScreenCaption(kShopWindow, kShopBuyLabel) == ">Buy"; }

void SetShopConfirm(const std::string& text, const std::string& help) {
  SetScreenCaption(kShopWindow, kShopConfirmLabel, text);
  SetScreenCaption(kShopWindow, kShopConfirmHelpLabel, help);
}

void LocateShop() {
  // Cleared first, so a player outside every shop leaves ShopName empty.
  Shops.ShopName.clear();
  const ShopPlace* p = ShopAt(Player.PlayerX, Player.PlayerY);
  if (!p) return;
  Shops.ShopName = p->Name;
  Window& w = ShopWindow();
  w[kShopPicture].Picture = w[p->Picture].Picture;
  MarkScreenDirty();
}

// Rows with an empty Name are skipped, so with rows 1 to 3 and row 2 nameless, CurShopStock holds
// the blank element 0 plus two rows and the list shows two.
void ShowShopStock() {
  ShopList.Clear();
  CurShopStock.assign(1, LevelObject{});
  const std::vector<LevelObject>* stock = StockOf(Shops.ShopName);
  // An empty stock stops before the column is sized: the GP column keeps the
  // width the last list, the stock or the pack, gave it.
  if (stock && stock->size() <= 1) return ShowShopList(true);
  if (stock) {
    // These two shops list their rows through CopyPlain; every other shop goes through
    // CopyCarried.
    const bool plain = Shops.ShopName == "Alchemist's" || Shops.ShopName == kInnName;
    for (size_t i = 1; i < stock->size(); ++i) {
      const LevelObject& s = (*stock)[i];
      if (s.Name.empty()) continue;
      LevelObject& row = CurShopStock.emplace_back();
      if (plain)
        CopyPlain(s, row);
      else
        CopyCarried(s, row);
    }
  }
  for (size_t i = 1; i < CurShopStock.size(); ++i) {
    const LevelObject& s = CurShopStock[i];
    ListRow& row = ShopList.Add();
    row.Text = s.FullName;
    row.SubItem(1) = std::to_string(s.Value);
    const std::string key = BaseName(s.FullName);
    // An icon is set only when one exists for the base name; otherwise the row has none.
    if (HasItemIcon(key)) row.Icon = row.SmallIcon = key;
  }
  SetShopColumnWidth();
  ShowShopList(true);
}

void StoreShopList() {
  // The inn's stock is never written back.
  if (Shops.ShopName == kInnName) return;
  std::vector<LevelObject>* stock = StockOf(Shops.ShopName);
  if (!stock) return;
  // Rebuilds the stock from element 0, dropping every row whose Name was emptied.
  stock->assign(1, LevelObject{});
  for (size_t i = 1; i < CurShopStock.size(); ++i)
    if (!CurShopStock[i].Name.empty()) CopyCarried(CurShopStock[i], stock->emplace_back());
}

// Like StoreShopList but on the working list itself, and it also keeps each row's Level, which
// CopyCarried does not copy.
void CompactShopList() {
  std::vector<LevelObject> kept(1);
  for (size_t i = 1; i < CurShopStock.size(); ++i) {
    if (CurShopStock[i].Name.empty()) continue;
    LevelObject& row = kept.emplace_back();
    CopyCarried(CurShopStock[i], row);
    row.Level = CurShopStock[i].Level;
  }
  CurShopStock = std::move(kept);
}

void CopyPlayerInvToShopForm() {
  ShopList.Clear();
  PlayerItemKey.clear();
  for (const ListRow& inv : CurInv.Rows) {
    const std::string text = inv.Text;
    // Set before GetInvRefNum, which takes no argument, so the slot lookup is for this row.
    PlayerItemKey = inv.SubItem(kKeySubItem);
    const int16_t slot = GetInvRefNum();
    ListRow& row = ShopList.Add();
    row.Text = text;
    // An identified pack item shows its own value; any other shows its kind's base value, or 0 for
    // an unknown kind.
    if (IsPackSlot(slot) && Inventory[slot].Identified)
      row.SubItem(1) = std::to_string(Inventory[slot].Value);
    else
      row.SubItem(1) = std::to_string(KindValue(FindItemType(text)));
    row.Icon = row.SmallIcon = ItemIconFor(BaseName(StripBonus(text)));
    // The row carries the pack row's key, so the row can be tied back to its item.
    row.SubItem(kKeySubItem) = PlayerItemKey;
  }
  SetShopColumnWidth();
  PlayerItemKey.clear();
  ShowShopList(true);
}

void PlayerSell() {
  // The inn buys nothing; in sell mode the list stays on the stock.
  if (Shops.ShopName == kInnName) return;
  if (CurInv.Count() == 0) {
    ShowMessage(">But you have nothing to sell !", "Brown");
    return;
  }
  ShowShopMode(false);
  CopyPlayerInvToShopForm();
}

// Hands the shop's keys, closing and guard to the screen framework; Guard stops every key listed
// in kBlocks while the shop is open.
const Screen kShopScreen{
    .Window = kShopWindow,
    .IsOpen = IsOpen,
    .Guard = {kBlocks},
    .Close = Close,
    .Esc = Esc,
    .Space = Space,
    .UpDown = UpDown,
};

}  // namespace vx
