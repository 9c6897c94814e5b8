// What the monsters' turn asks of the player's side that is not built yet.
// Stand-ins, each replaced whole by the real routine.
#pragma once

#include "monsters/combat.h"

namespace vx {

// Hit points and mana coming back once per monsters' turn. Nothing yet.
void RegeneratePlayer();

}  // namespace vx
