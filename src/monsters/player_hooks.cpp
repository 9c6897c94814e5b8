#include "monsters/player_hooks.h"

namespace vx {

void RegeneratePlayer() {}

void PlayerDead() {}

}  // namespace vx
