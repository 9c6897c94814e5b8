#include "dungeon/level.h"

namespace vx {

LevelState Level;

void ResetLevel() { Level = LevelState{}; }

}  // namespace vx
