// The cells the fighting code shares: the last roll's result, the damage of
// the blow being shown, the names messages and the game-over screen use, and
// where the damage numbers were drawn. Only the latest values mean anything.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Per game: wiped with the game and at the end of the death sequence, so
// nothing of the killing blow reaches the next character.
struct CombatState {
  bool HitFlag = false;             // the last MonsterHitRoll landed
  int16_t PlayerDamage = 0;         // the monster's blow on the player
  int16_t MonsterDamage = 0;        // the player's blow (or spell) on the monster
  std::string MonsterDisplayName;   // the current monster's name, or "It" for a kind not yet learned
  std::string HarmSource;           // the poisoner, named as the killer when poison kills
  // The victory waits for every action to unwind; it is queued once.
  bool VictoryQueued = false;

  // The damage number: its text and where the numbers over the player and
  // over a monster were drawn last (the position moves with each digit).
  std::string DamageText;
  int16_t PlayerNumberX = 0, PlayerNumberY = 0;
  int16_t MonsterNumberX = 0, MonsterNumberY = 0;
};
extern CombatState Combat;

}  // namespace vx
