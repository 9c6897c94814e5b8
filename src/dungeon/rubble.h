// Rubble left by digging and falling rock: a passable "Rubble" object on the
// square of whoever is under it. Neither looks for objects already lying
// there.
#pragma once

namespace vx {

// On the player's square, over its tile.
void DropRubbleAtPlayer();
// On the square of monster CurMonstPoint, over the tile it stands on.
void DropRubbleAtMonster();

}  // namespace vx
