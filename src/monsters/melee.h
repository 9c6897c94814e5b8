// The to-hit roll against the player, damage to the player and acid on the
// worn armour, as traps meet them. Least bodies until the monsters' melee
// brings its own.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// The roll against the player with power p; sets Combat.HitFlag. With
// CurMonstPoint 0 a trap rolls with p alone.
void MonsterHitRoll(long long p);
// The player loses d hit points; at 0 or less the player dies, killed by
// `killer`. Nothing hurts a player who is dead.
void DamagePlayer(long long d, const std::string& killer);
// Acid on the worn armour. Does nothing yet.
void CorrodeArmor();

}  // namespace vx
