// Effects on the level around the player: vomit left on the floor and the
// random teleport.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Leaves a "Vomit" object on a free square next to the player.
void DropVomit();
// Moves the player to a random free square within `range`; `cause` names
// what sent it ("Item" for a worn curse).
void RandomTeleport(int16_t range, const std::string& cause);

}  // namespace vx
