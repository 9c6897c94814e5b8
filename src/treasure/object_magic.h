// The magic a newly made object receives by its type and the depth:
// bonuses, ego names and properties, curses, charges, full names and values.
#pragma once

#include <cstdint>
#include <string>

#include "dungeon/level.h"

namespace vx {

// The three percentages of one call, from the depth: magic = depth + 15 but
// at most 70, special = magic / 6 and curse = magic x 10 / 13, both rounded
// half to even.
struct MagicChances {
  int16_t Magic = 0;
  int16_t Special = 0;
  int16_t Curse = 0;
};
MagicChances ChancesForDepth(int depth);

// Element `index` of LevelObjectList gets its magic for World.CurrentDepth;
// a wand or staff uses the kind ChooseMagicKind drew (MagicKindIndex). An
// index outside the list changes nothing.
void ApplyObjectMagic(int16_t index);
// The same for any object. The Type picks the branch, compared exactly: a
// type of no branch ("Gold", "Potion", "armor") leaves the object as it is.
// `kindSlot` is the MagicTres slot of a wand's or staff's kind.
void ApplyMagic(LevelObject& o, int depth, int16_t kindSlot);

// The branches. Each draws in the order of its steps.
void WeaponMagic(LevelObject& o, int depth, const MagicChances& c);   // "Sword", "Hafted", "Pole"
void BowMagic(LevelObject& o, int depth, const MagicChances& c);
void DiggingMagic(LevelObject& o, int depth, const MagicChances& c);
void ArmourMagic(LevelObject& o, int depth, const MagicChances& c);   // "Armor", "Shield"
void HelmMagic(LevelObject& o, int depth, MagicChances c);
void CloakMagic(LevelObject& o, int depth, const MagicChances& c);
void RingMagic(LevelObject& o, int depth, const MagicChances& c);
void AmuletMagic(LevelObject& o, int depth, const MagicChances& c);
void WandMagic(LevelObject& o, int16_t kindSlot);
void StaffMagic(LevelObject& o, int16_t kindSlot);

// Name groups: " (+3)" for a bonus written with its plus, " (-4)" (or
// " (3)") for a number written as it is, and BonusGroup choosing between
// them by the sign (above zero gets the plus).
std::string PlusGroup(long long n);
std::string NumberGroup(long long n);
std::string BonusGroup(long long n);

// The deepest ring and amulet kinds a depth can make (the draw limits of
// their ladders; 0 draws kind 1).
int RingDrawLimit(int depth);
int AmuletDrawLimit(int depth);

}  // namespace vx
