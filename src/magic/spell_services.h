// What the player's level gain asks of the spell code: the level-up sparkle.
// The spell book and learning are the spell-book screen's (spell_book.h).
#pragma once

#include <cstdint>

namespace vx {

// The "Stardust" picture, keyed, on view cell (column, row) of the back buffer
// (DrawTileAt: nothing outside the view).
void DrawStardust(int16_t Column, int16_t Row);

}  // namespace vx
