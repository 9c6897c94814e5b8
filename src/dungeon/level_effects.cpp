#include "dungeon/level_effects.h"

namespace vx {

// Both come with the level's effects; until then the floor stays clean and
// the player stays put.
void DropVomit() {}

void RandomTeleport(int16_t, const std::string&) {}

}  // namespace vx
