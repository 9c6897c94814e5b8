// The effects of the magic that traps and tunnelling set off: summoning.
// Least bodies until the magic is built: each does what it does when it
// finds nothing to act on (a summons in the village is prevented).
#pragma once

namespace vx {

void SummonMonsters();
void SummonUndead();

}  // namespace vx
