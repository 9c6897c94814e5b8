// What the level's other code asks of the monsters' list.
#pragma once

#include <cstdint>

namespace vx {

// A monster reached from the head along the links (head and tail included)
// stands on (x, y).
bool MonsterAtXY(long long x, long long y);
// A monster from element 1 to the first tail in array order carries "WTG"
// (the one whose death wins the game), letter case ignored.
bool LevelHasWinMonster();

}  // namespace vx
