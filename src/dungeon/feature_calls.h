// The other subsystems' routines that traps, chests and tunnelling call,
// reached through one table so a test can put recorders in their place.
// ResetAll puts the game's own back. The effects they set off (a teleport,
// the summons) are rows of the effect catalogue (magic/effects.h).
#pragma once

#include <cstdint>
#include <string>

#include "dungeon/builder.h"
#include "dungeon/loot.h"
#include "monsters/melee.h"
#include "player/pack_harm.h"
#include "player/stat_changes.h"

namespace vx {

struct FeatureServices {
  // Sets Combat.HitFlag.
  void (*MonsterHitRoll)(long long power) = vx::MonsterHitRoll;
  // Can kill the player.
  void (*DamagePlayer)(long long damage, const std::string& killer) = vx::DamagePlayer;
  void (*LowerStat)(const std::string& stat, long long change, const std::string& mode) = vx::LowerStat;
  void (*CorrodeArmor)() = vx::CorrodeArmor;
  void (*PackAttack)(const std::string& element) = vx::PackAttack;
  void (*BuildLevel)() = vx::BuildLevel;
  void (*GenerateTreasure)() = vx::GenerateTreasure;
};

// Per run; tests replace entries and ResetAll restores them.
extern FeatureServices FeatureCalls;

// Shared by traps, chests and tunnelling: the playfield made again and shown,
// and GenerateTreasure (through the table) Loot.LootCount times.
void Redraw();
void GenerateLootCount();

}  // namespace vx
