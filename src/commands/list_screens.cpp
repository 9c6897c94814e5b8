#include "commands/list_screens.h"

#include "commands/calls.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/vb.h"
#include "core/windows.h"
#include "magic/spell_services.h"
#include "platform/events.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "shops/shops.h"

namespace vx {

namespace {

// What the spell book stops while it is open.
constexpr std::string_view kSpellBookBlocks[] = {
    "DIK_NUMPAD5", "DIK_NUMPAD7", "DIK_NUMPAD9", "DIK_NUMPAD1", "DIK_NUMPAD3", "DIK_E",     "DIK_J",
    "DIK_K",       "DIK_O",       "DIK_P",       "DIK_Q",       "DIK_R",       "DIK_S",     "DIK_T",
    "DIK_U",       "DIK_W",       "DIK_GRAVE",   "DIK_1  On main keyboard",    "DIK_F1",    "DIK_F2",
    "DIK_F5",      "DIK_F8",      "DIK_LCTRL",   "DIK_RCTRL",
};

// What the shop stops while it is open.
constexpr std::string_view kShopBlocks[] = {
    "DIK_LEFT", "DIK_NUMPAD4", "DIK_RIGHT", "DIK_NUMPAD6", "DIK_NUMPAD5", "DIK_NUMPAD7", "DIK_NUMPAD9",
    "DIK_NUMPAD1", "DIK_NUMPAD3", "DIK_E",  "DIK_K",       "DIK_L",       "DIK_M",       "DIK_O",
    "DIK_P",    "DIK_Q",       "DIK_R",     "DIK_T",       "DIK_U",       "DIK_W",       "DIK_GRAVE",
    "DIK_1  On main keyboard", "DIK_F1",    "DIK_F2",      "DIK_F5",      "DIK_F8",      "DIK_LCTRL",
    "DIK_RCTRL",
};

Control* SpellsList() { return ScreenControl(kSpellsWindow, kSpellsListView); }
Control* BooksList() { return ScreenControl(kSpellsWindow, kSpellBooksListView); }

bool SpellsOpen() { return Screens.SpellsOpen; }

void CloseSpells() {
  Screens.SpellsOpen = false;
  Cmd.Pending.Clear(PendingCommand::Cast);
  HideScreenWindow(kSpellsWindow);
  MainTimers().Timer1.SetInterval(kTimer1Play);
}

void EscSpells() {
  Cmd.Pending.Clear(PendingCommand::Cast);
  Screens.SpellsOpen = false;
  KeepSpellRows();
  CloseScreenWindow(kSpellsWindow);
  MainTimers().Timer1.SetInterval(kTimer1Play);
}

// An empty spell list leaves Space to the screen below.
bool SpaceOnSpell() {
  if (ListRowCount(SpellsList()) == 0) return false;
  KeepSpellRows();
  Calls.ChosenSpell();
  Cmd.Pending.Clear(PendingCommand::Learn);
  return true;
}

void ShowSpellsOfSelectedBook(Control* books) {
  if (Control* spells = SpellsList()) spells->Rows.clear();
  Calls.ShowBookSpells(ListRowText(books, books ? books->Selected : 0));
}

void MoveSpellRow(bool up) {
  if (!SpellScreen.BookListFocus) return MoveListSelection(SpellsList(), SpellScreen.SpellRow, up, false);
  Control* books = BooksList();
  if (ListRowCount(books) == 0) return;
  MoveListSelection(books, SpellScreen.BookRow, up, false);
  ShowSpellsOfSelectedBook(books);
}

// Left goes to the spell books, right to the spells; the remembered rows stay.
void MoveSpellsFocus(bool toSpells) {
  Window* w = FindWindow(kSpellsWindow);
  Control* spells = SpellsList();
  Control* books = BooksList();
  if (toSpells) {
    if (spells) spells->Selected = ListRowCount(spells) > 0 ? 1 : 0;
    if (w) SetFocus(*w, spells);
    SpellScreen.BookListFocus = false;
  } else {
    if (books) books->Selected = ListRowCount(books) > 0 ? 1 : 0;
    if (w) SetFocus(*w, books);
    ShowSpellsOfSelectedBook(books);
    SpellScreen.BookListFocus = true;
  }
  MarkScreenDirty();
}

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
      Store16(Shops.ShopRow, row);
      Calls.Trading();
      Wait(1000);
    }
  } else {
    ShowMessage(">But you have nothing to sell !", "Brown");
  }
  return true;
}

void MoveShopRow(bool up) { MoveListSelection(ShopListControl(), Shops.ShopRow, up, true); }

}  // namespace

void KeepSpellRows() {
  if (const int row = ListSelection(SpellsList())) Store16(SpellScreen.SpellRow, row);
  if (const int row = ListSelection(BooksList())) Store16(SpellScreen.BookRow, row);
  SpellScreen.SavedSpellRow = SpellScreen.SpellRow;
  SpellScreen.SavedBookRow = SpellScreen.BookRow;
}

const Screen kSpellBookScreen{
    .Window = kSpellsWindow,
    .IsOpen = SpellsOpen,
    .Guard = {kSpellBookBlocks},
    .Close = CloseSpells,
    .Esc = EscSpells,
    .Space = SpaceOnSpell,
    .UpDown = MoveSpellRow,
    .LeftRight = MoveSpellsFocus,
};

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
