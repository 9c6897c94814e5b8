// A monster's melee against the player, and the poison that hurts the player
// each turn. Stand-ins until monster combat is built: the blow is only
// announced, and poison takes one hit point.
#pragma once

namespace vx {

// Monster CurMonstPoint attacks the player.
void MonsterAttack();
// One turn of poison: one hit point; at 0 the player dies.
void PoisonAttack();

}  // namespace vx
