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

  // What the commands and the end of the turn read and count down; the full
  // record brings the rest of the fields.
  int16_t Searching = 0;
  int16_t PerceptionBase = 0;
  int16_t Drunkenness = 0;
  int16_t AsleepTurns = 0;
  int16_t ParalysedTurns = 0;
  int16_t ConfusedTurns = 0;
  int16_t WeakenedTurns = 0;
  int16_t HastedTurns = 0, SlowedTurns = 0;
  int16_t AfraidTurns = 0;
  int16_t Invulnerable = 0;
  int16_t HeroismTurns = 0, AwesomenessTurns = 0;
  int16_t SeeInvisibleTurns = 0, ResistFireTurns = 0, ResistColdTurns = 0;
  bool ResistFire = false, ResistCold = false;
  int16_t WornSearch = 0;
  bool TeleportCurse = false;
};

extern PlayerState Player;

}  // namespace vx
