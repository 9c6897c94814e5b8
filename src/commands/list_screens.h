// The spell book and the shop as screens that take keys. They stay here
// until their own screens are written in magic/ and shops/: what they do
// with a chosen spell, book or row is still reached through Calls. Their
// rows live in SpellScreen and Shops.
#pragma once

#include "core/screens.h"

namespace vx {

// Open while Screens.SpellsOpen: up and down move the books or the spells,
// left and right between them, Space takes the spell, Esc ends the cast.
extern const Screen kSpellBookScreen;
// Open while Screens.ShopOpen: up and down move the list, Space trades on
// its row, Esc drops a purchase or sale waiting for Space.
extern const Screen kShopScreen;

// Remembers the spells screen's selected rows; with none selected the row
// it had stays.
void KeepSpellRows();

}  // namespace vx
