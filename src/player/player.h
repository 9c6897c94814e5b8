// The player character. Wiped when a new character is made and on death.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

struct PlayerState {
  std::string Name;
  int16_t PlayerX = 0, PlayerY = 0;
  int16_t PrevPlayerX = 0, PrevPlayerY = 0;
  int16_t WalkFrame = 0;  // tile number of the player's sprite
  int16_t DeepestDepth = 0;
  int16_t ExpLevel = 1;
  int32_t ExpCap = 10000000;
  int16_t HitPoints = 0, MaxHitPoints = 0;
  bool SeeInvisible = false;  // worn "SeeInv" items or the potion: invisible monsters show
  int16_t SenseRadius = 0;    // sum of worn sense radii: monsters marked "CSI" show within it
  int16_t BlindTurns = 0;     // turns of blindness left; no light is cast meanwhile
  // Read by the monsters' turn: speed and its haste and slowness counters,
  // poison, and the noise a sleeping monster hears.
  int16_t PlayerSpeed = 11;
  int16_t HastedTurns = 0, SlowedTurns = 0;
  int16_t PoisonedTurns = 0;
  int16_t Stealth = 0;
  bool Stealthy = false, Aggravation = false;
};

extern PlayerState Player;

}  // namespace vx
