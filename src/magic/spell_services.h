// What the player's level gain and learning ask of the spell code: the
// level-up sparkle and the spell screen's book list. Least bodies until the
// spell screen and the spells are built.
#pragma once

#include <cstdint>

#include "player/item_list.h"

namespace vx {

struct InvItem;

// Wiped with the game.
struct SpellScreenState {
  ItemList SpellBooksList = NewItemList();  // the spell screen's list of books in the pack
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
