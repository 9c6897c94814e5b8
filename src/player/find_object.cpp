/*
 * Finds the object lying on the command's target square.
 */
#include "player/find_object.h"

#include "core/state.h"
#include "dungeon/level.h"

namespace vx {

void FindObjectAt() {
  const auto& list = Level.LevelObjectList;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].LevelX == Cmd.TargetX && list[i].LevelY == Cmd.TargetY) {
      Cmd.TargetObject = static_cast<int16_t>(i);
      Cmd.TargetObjectTile = list[i].TileID;
      return;
    }
  }
  // TargetObject keeps its old value, so callers must test the tile.
  Cmd.TargetObjectTile = 0;
}

}  // namespace vx
