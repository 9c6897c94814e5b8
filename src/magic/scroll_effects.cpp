#include "magic/scroll_effects.h"

#include "core/state.h"
#include "platform/sound.h"
#include "render/messages.h"

namespace vx {

ScrollEffectState ScrollFx;

void TeleportPlayer(int16_t) { ShowMessage(">The portal has collapsed !", "Red"); }

void LightArea() {}
void DarkenRoom() {}
void DetectMonsters() {}
void DetectTreasure() {}
void DetectObjects() {}
void LocateTraps() {}
void ShowStairsOnMap() {}

void ConfuseMonsters() {
  PlaySound("EventHigh");
  ShowMessage(">A shining aura appears around you.", "Red");
}

void SleepMonsters() {}
void HasteMonsterBeam() {}

void SummonMonsters() {
  if (World.CurrentDepth == 0) ShowMessage(">Powerful magic prevents the monsters from appearing.", "Red");
}

void SummonUndead() {
  if (World.CurrentDepth == 0) ShowMessage(">Powerful magic prevents the undead from appearing.", "Red");
}

void CreateTraps() {}
void CreateFood() {}

}  // namespace vx
