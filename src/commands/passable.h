// The move test of a step, and the square a direction command acts on.
#pragma once

namespace vx {

// The square next to the player in Cmd.Direction. False (and the player's
// own square) for a word that is no direction.
bool TargetSquare(int& x, int& y);

// What entering the square in Cmd.Direction means before the player moves:
// gold there is picked up, a monster there is attacked (unless the player
// is afraid), a floor trap there goes off. True when the player may now
// move in. The border of the map and anything off it are never entered.
bool CheckPassable();

}  // namespace vx
