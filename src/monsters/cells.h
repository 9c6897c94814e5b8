// The cells the fighting code shares with traps: the last roll's result and
// what poisoned the player. Only the latest values mean anything.
#pragma once

#include <string>

namespace vx {

// Per game: wiped with the game.
struct CombatState {
  bool HitFlag = false;    // the last MonsterHitRoll landed
  std::string HarmSource;  // the poisoner, named as the killer when poison kills
};
extern CombatState Combat;

}  // namespace vx
