/*
 * Holds the live service table and two helpers shared by features.
 */
#include "dungeon/feature_calls.h"

#include "platform/display.h"
#include "render/playfield.h"

namespace vx {

FeatureServices FeatureCalls;

void Redraw() {
  MakePlayfield();
  BlitPrimSurf();
}

void GenerateLootCount() {
  // With Loot.LootCount at zero or below, no treasure is generated.
  for (int16_t i = 0; i < Loot.LootCount; ++i) FeatureCalls.GenerateTreasure();
}

}  // namespace vx
