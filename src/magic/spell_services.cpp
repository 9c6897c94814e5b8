/*
 * Draws the level-up sparkle by handing the named Stardust tile to DrawTileAt.
 */
#include "magic/spell_services.h"

#include "core/gamedata.h"
#include "magic/tile_drawing.h"

namespace vx {

void DrawStardust(int16_t Column, int16_t Row) {
  DrawTileAt(NamedTiles.Stardust, Column, Row);
}

}  // namespace vx
