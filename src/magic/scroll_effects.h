// The effects scrolls and potions set off that belong to the magic: moving
// the player, lighting and darkening rooms, the detections, effects on the
// monsters around, summoning and creation. Least bodies until the magic is
// built: each does what it does when it finds nothing to act on (a
// teleport's portal collapses, a summons in the village is prevented), so
// the scroll is used up and the game goes on.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Cells the scroll reader leaves for the effects and the dispatcher. Wiped
// with the game.
struct ScrollEffectState {
  int16_t SpellRange = 0;          // reach of the detections; a detection scroll sets 12
  bool DetectInvisibleOnly = false;  // DetectMonsters marks invisible monsters only
  std::string PendingScrollName;   // the aimed scroll waiting for its direction
};
extern ScrollEffectState ScrollFx;

// Moves the player to a free floor square farther than Distance.
void TeleportPlayer(int16_t Distance);
void LightArea();
void DarkenRoom();
void DetectMonsters();
void DetectTreasure();
void DetectObjects();
void LocateTraps();
void ShowStairsOnMap();
void ConfuseMonsters();
void SleepMonsters();
// A beam in Cmd.Direction that makes the first monster hit faster.
void HasteMonsterBeam();
void SummonMonsters();
void SummonUndead();
void CreateTraps();
void CreateFood();

}  // namespace vx
