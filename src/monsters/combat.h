// The player's blows, fighting skill and death, as the commands meet them.
#pragma once

#include <cstdint>

namespace vx {

// One melee blow of the player against monster World.CurMonstPoint.
void PlayerAttack();

// The player's death. It may come deep inside an action (a trap under a
// step, the monsters' turn); it only marks the death and stops the keys, and
// the game-over sequence runs once every action has unwound. Callers check
// World.PlayerDeadFlag after anything that can kill and stop at once.
void PlayerDead();

// The player's hit value without the terms that depend on a monster: the
// wielded weapon's weight and to-hit bonus, STR and the load (halved while
// weakened), heroism +12, awesomeness +24, then DEX and twice the level.
int16_t FightingSkill();

}  // namespace vx
