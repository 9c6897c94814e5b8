// The player's blow: walking into a monster makes one melee attack on
// monster CurMonstPoint. Also the fighting skill the character screen rates,
// and the village guards' alarm. The commands meet the player's death here
// too (PlayerDead).
#pragma once

#include <cstdint>
#include <string_view>

#include "monsters/player_death.h"
#include "player/pack.h"

namespace vx {

// One blow at the current monster: the hit roll, the weapon's damage (or the
// bare hands'), slays and brands, a critical hit, the messages and the
// number, and the monster's death when its hit points run out.
void PlayerAttack();
// The hit roll against the current monster; a hit wakes it.
bool PlayerHitRoll();
// The player's hit value against the current monster.
int16_t PlayerToHit();
// The same without the terms that depend on a monster.
int16_t FightingSkill();
// MonsterDamage after a possible critical hit of the wielded weapon; any
// critical spends a luck charge.
int16_t CriticalHit();
// In the village, a blow at a Tower Guard or Lord Nargoth turns every living
// Tower Guard on the player.
void AlertTowerGuards();

// The wielded weapon, or an empty one (every field 0) when the weapon slot
// is empty, whatever an emptied slot still holds.
const EquipSlot& WieldedWeapon();

// What the hit value is made of.
struct HitTerms {
  int32_t WeaponWeight = 0;  // thousandths of the load unit
  int16_t WeaponPTH = 0;
  int16_t STR = 0, DEX = 0, ExpLevel = 0;
  int32_t CarriedWeight = 0;  // load units
  bool Invisible = false, Unknown = false, Weakened = false;  // each halves the weapon's part
  bool Heroism = false, Awesomeness = false;                  // +12, +24
};
int16_t HitValue(const HitTerms& t);
// A blow lands on a natural 20, never on a natural 1, otherwise when the
// skill is above 0 and the second draw exceeds the monster's armour class.
bool PlayerBlowLands(long long d20, long long roll, long long skill, long long monsterAC);
// The damage after the weapon's slays and brands: each of SlayAnimal,
// SlayEvil, SlayUndead, SlayDragon, FlameTongue, FrostBrand whose code
// ("HSA", "HSE", "HSU", "HSD", "HFI", "HFR") the monster's Def holds doubles
// it, in that order.
int16_t SlayedDamage(long long damage, const InvItem& weapon, std::string_view def);

}  // namespace vx
