// The staircases of a dungeon level: the one the player arrives on and the
// ones that lead on.
#pragma once

namespace vx {

// Passes a staircase loop makes before it gives the build up; from pass 402
// on every pass also tries an alcove in a room wall.
constexpr int kMaxStairsTries = 20000;

// Each answers false when no staircase could be placed within the bound.
bool PlaceArrivalStairs();
bool PlaceDepartureStairs();
void DigStairsAlcove();

}  // namespace vx
