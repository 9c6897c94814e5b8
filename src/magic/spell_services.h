// What the player's level gain and learning ask of the spell code: the
// level-up sparkle and the spell screen's book list. Least bodies until the
// spell screen and the spells are built.
#pragma once

#include <cstdint>

#include "player/item_list.h"

namespace vx {

struct InvItem;

// The spell screen's controls.
inline constexpr const char* kSpellsListView = "SpellsList";
inline constexpr const char* kSpellBooksListView = "SpellBooksList";

// The spell screen's lists and rows. Wiped with the game.
struct SpellScreenState {
  ItemList SpellBooksList = NewItemList();  // the spell screen's list of books in the pack
  // The selected spell and book, and the ones the next M selects again.
  int16_t SpellRow = 1, BookRow = 1, SavedSpellRow = 1, SavedBookRow = 1;
  // Up and down move the spell-book list, not the spells.
  bool BookListFocus = false;
};
extern SpellScreenState SpellScreen;
inline ItemList& SpellBooksList = SpellScreen.SpellBooksList;

// The "Stardust" picture, keyed, on view cell (column, row) of the back buffer
// (DrawTileAt: nothing outside the view).
void DrawStardust(int16_t Column, int16_t Row);
// A filled pack entry of type "Book".
bool IsSpellBook(const InvItem& item);
// Lists the spell books of the pack in SpellBooksList, one row each.
void DrawBookList();
// Shows the spell screen above all windows at (150, 150), 850 x 490.
void ShowSpellsWindow();

}  // namespace vx
