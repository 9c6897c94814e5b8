#include "dungeon/level.h"

namespace vx {

LevelState Level;

bool ObjectAtXY(long long x, long long y) {
  const auto& list = Level.LevelObjectList;
  for (size_t i = 1; i < list.size(); ++i)
    if (list[i].LevelX == x && list[i].LevelY == y) return true;
  return false;
}

}  // namespace vx
