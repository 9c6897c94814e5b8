// The player's blows and the player's death, as the commands meet them.
#pragma once

namespace vx {

// One melee blow of the player against monster World.CurMonstPoint.
void PlayerAttack();

// The player's death. It may come deep inside an action (a trap under a
// step, the monsters' turn); it only marks the death and stops the keys, and
// the game-over sequence runs once every action has unwound. Callers check
// World.PlayerDeadFlag after anything that can kill and stop at once.
void PlayerDead();

}  // namespace vx
