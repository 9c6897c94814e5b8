// The other subsystems' routines that the commands call, reached through one
// table so a test can put recorders in their place. ResetAll puts the
// game's own back.
#pragma once

#include <cstdint>
#include <string>

#include "dungeon/level_effects.h"
#include "dungeon/traps.h"
#include "dungeon/tunnel.h"
#include "magic/spells.h"
#include "monsters/combat.h"
#include "monsters/turn.h"
#include "player/floor_objects.h"
#include "player/regeneration.h"
#include "player/worn_effects.h"

namespace vx {

struct CommandCalls {
  // The monsters' turn; it can kill the player.
  void (*LevelObjects)() = vx::LevelObjects;
  void (*PlayerAttack)() = vx::PlayerAttack;
  void (*PickUpObject)(int16_t index) = vx::PickUpObject;
  void (*GetInDirection)(const std::string& Direction) = vx::GetInDirection;
  bool (*CheckWornProperty)(const std::string& property) = vx::CheckWornProperty;
  // Can kill the player.
  void (*TriggerTrap)(int16_t x, int16_t y) = vx::TriggerTrap;
  void (*DisarmTrap)() = vx::DisarmTrap;
  void (*OpenTargetChest)() = vx::OpenTargetChest;
  void (*DigTunnel)(int16_t x, int16_t y) = vx::DigTunnel;
  void (*DropVomit)() = vx::DropVomit;
  void (*RandomTeleport)(int16_t range, const std::string& cause) = vx::RandomTeleport;
  void (*CastSpell)() = vx::CastSpell;
  void (*ZapWandStaff)() = vx::ZapWandStaff;
  void (*FireAimedScroll)() = vx::FireAimedScroll;
  void (*ShowBookSpells)(const std::string& book) = vx::ShowBookSpells;
};

// Per run; tests replace entries and ResetAll restores them.
extern CommandCalls Calls;

}  // namespace vx
