#include "magic/tile_drawing.h"

#include "core/gamedata.h"
#include "render/playfield.h"

namespace vx {

void DrawTileAt(int16_t Tile, int16_t Column, int16_t Row) {
  if (Column < 1 || Column > kViewColumns || Row < 1 || Row > kViewRows) return;
  BlitTile(Tile, (Column - 1) * kTileSize, (Row - 1) * kTileSize, true);
}

void DrawTileAt(const std::string& TileName, int16_t Column, int16_t Row) {
  DrawTileAt(GetTileIndex(TileName), Column, Row);
}

}  // namespace vx
