// Monster movement: the one test of whether a monster may enter a square, a
// random step, and a move by the monster's MoveType toward the player or its
// destination, opening, bashing or digging what is in the way.
#pragma once

#include <cstdint>

namespace vx {

struct Monster;

// Tests (MoveTargetX, MoveTargetY) for monster CurMonstPoint; MoveAnswer
// becomes "Yes" or "No".
void CanMoveTo();
// The same answer for monster `m` and any square, touching no cell.
bool MayEnter(const Monster& m, long long x, long long y);
// Adds a random step (-1, 0 or +1 on each axis) to MoveTargetX, MoveTargetY.
void RandomStep();
// A random step from (MoveTargetX, MoveTargetY), taken when CanMoveTo allows.
void RandomMove();
// One move of monster CurMonstPoint by its MoveType.
void MonsterMoves();

// Puts monster `index` on (x, y), keeping the square index up to date.
void PlaceMonsterOn(int16_t index, int16_t x, int16_t y);

}  // namespace vx
