// Pictures the magic draws over the view: a named tile on one view cell.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// The tile (or the tile named `TileName`), keyed, on view cell (Column, Row) of the back
// buffer (1..25, 1..20); nothing is copied to the screen. A cell outside the
// view draws nothing: beyond it lies the rest of the back buffer.
void DrawTileAt(int16_t Tile, int16_t Column, int16_t Row);
void DrawTileAt(const std::string& TileName, int16_t Column, int16_t Row);

}  // namespace vx
