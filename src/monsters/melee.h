// A monster's melee attacks on the player and their effects, and the
// services other attackers share: the to-hit roll against the player (traps
// use it too), the saving throw, damage with the way to death, a turn of
// poison, the shriek and acid on the worn armour.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// The current monster's attacks, one per verb number of its AttackDesc, each
// with its effect code from AttackTypes; then its spell turn. Stops at once
// when an attack kills the player.
void MonsterAttack();
// The text that follows a monster's name for verb number n (19 draws an
// insult); "" outside 1..20.
std::string AttackDescription(long long n);

// The roll against the player with power p; sets HitFlag (and
// MonsterRolledToHit) and shows the miss. With CurMonstPoint 0 a trap rolls.
void MonsterHitRoll(long long p);
// The roll value of an attack with power p: the monster's level, p and its
// armour class less the player's level and DEX bonus; p alone for a trap.
long long MonsterRollValue(long long p);
// Whether a roll lands: a natural 20 always; otherwise the value must be
// above 0 and the second draw above the armour value.
bool MonsterBlowLands(long long d20, long long roll, long long value, long long armour);

// True when the player resists: RandomInt(100) at most the saving value.
bool SavingThrow();
// The player loses d hit points; at 0 or less the player dies, killed by
// `killer`. Nothing hurts a player who is dead or has won.
void DamagePlayer(long long d, const std::string& killer);
// One turn of poison: one hit point; death names HarmSource the killer.
void PoisonAttack();
// The shriek: wakes and hastens the level's monsters (twice a level at most).
void AggravateMonsters();
// Acid on the worn cloak (and helm and armour once the cloak has no bonus
// left), the first ring and the boots, then on the armour in the pack.
void CorrodeArmor();

}  // namespace vx
