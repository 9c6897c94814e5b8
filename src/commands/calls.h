// The other subsystems' routines that the commands call, reached through one
// table so a test can put recorders in their place. ResetAll puts the
// game's own back. The effects the commands set off are rows of the effect
// catalogue (magic/effects.h); the monsters' turn is MonstersTurn
// (monsters/turn.h), shared with the pack commands.
#pragma once

#include <cstdint>
#include <string>

#include "player/inventory_window.h"
#include "dungeon/traps.h"
#include "dungeon/tunnel.h"
#include "magic/devices.h"
#include "magic/spell_book.h"
#include "magic/spells.h"
#include "monsters/combat.h"
#include "monsters/turn.h"
#include "player/equipment.h"
#include "player/floor_objects.h"
#include "player/level_gain.h"
#include "player/pack_commands.h"
#include "player/regeneration.h"
#include "player/worn_effects.h"
#include "shops/shop_screen.h"
#include "shops/shops.h"
#include "treasure/identify.h"

namespace vx {

struct CommandCalls {
  void (*PlayerAttack)() = vx::PlayerAttack;
  void (*PickUpObject)(int16_t index) = vx::PickUpObject;
  void (*GetInDirection)(const std::string& Direction) = vx::GetInDirection;
  bool (*CheckWornProperty)(const std::string& property) = vx::CheckWornProperty;
  // Can kill the player.
  void (*TriggerTrap)(int16_t x, int16_t y) = vx::TriggerTrap;
  void (*DisarmTrap)() = vx::DisarmTrap;
  void (*OpenTargetChest)() = vx::OpenTargetChest;
  void (*DigTunnel)(int16_t x, int16_t y) = vx::DigTunnel;
  void (*CastSpell)() = vx::CastSpell;
  void (*ZapWandStaff)() = vx::ZapWandStaff;
  void (*FireAimedScroll)() = vx::FireAimedScroll;

  // The pack and shop screens put top-most at their places, once a key has
  // set their flags and modes and confined the pointer.
  void (*ShowInventoryScreen)() = vx::ShowInventoryScreen;
  void (*ShowShopScreen)() = vx::ShowShopScreen;
  // Space on the selected pack row, by mode.
  void (*ProcessQuaff)() = vx::ProcessQuaff;
  void (*ProcessRead)() = vx::ProcessRead;
  void (*ProcessEat)() = vx::ProcessEat;
  void (*DropObject)() = vx::DropObject;
  // X, and take-off mode's letters: true when that slot's item came off (the
  // boots' take-off ran the monsters' turn itself).
  void (*FastSwap)() = vx::FastSwap;
  bool (*TakeOffItem)(char letter) = vx::TakeOffItem;
  // L: the spell book opened to learn, or the reason why not.
  void (*LearnNewSpell)() = vx::LearnNewSpell;
  // The shops: B and S. LocateShop sets Shops.ShopName.
  void (*LocateShop)() = vx::LocateShop;
  void (*SupplyShop)() = vx::SupplyShop;
  void (*ShowShopStock)() = vx::ShowShopStock;
  void (*PlayerSell)() = vx::PlayerSell;
};

// Per run; tests replace entries and ResetAll restores them.
extern CommandCalls Calls;

}  // namespace vx
