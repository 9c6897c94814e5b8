#include "magic/tile_drawing.h"

#include "core/gamedata.h"
#include "render/playfield.h"

namespace vx {

void DrawTileAt(const std::string& TileName, int16_t Column, int16_t Row) {
  if (Column < 1 || Column > kViewColumns || Row < 1 || Row > kViewRows) return;
  BlitTile(GetTileIndex(TileName), (Column - 1) * kTileSize, (Row - 1) * kTileSize, true);
}

}  // namespace vx
