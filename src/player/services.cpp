#include "player/services.h"

#include <array>

#include "core/random.h"
#include "core/state.h"
#include "dungeon/level.h"

namespace vx {

// The gold's amount, its message and sound come with the player's purse;
// until then the gold only leaves the map, so it is not taken twice.
void PickUpObject(int16_t index) {
  auto& list = Level.LevelObjectList;
  if (index < 1 || static_cast<size_t>(index) >= list.size()) return;
  list[static_cast<size_t>(index)].LevelX = 0;
  list[static_cast<size_t>(index)].LevelY = 0;
}

// Picking up comes with the pack; the command is used up.
void GetInDirection(const std::string&) { Cmd.GetMode = false; }

}  // namespace vx
