// Magic kinds of rings, amulets, scrolls, potions, wands, staffs and books.
#pragma once

namespace vx {

// Builds the table of magic kinds once at start-up.
void LoadTreasureList();

}  // namespace vx
