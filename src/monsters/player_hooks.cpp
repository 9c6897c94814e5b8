#include "monsters/player_hooks.h"

namespace vx {

void RegeneratePlayer() {}

}  // namespace vx
