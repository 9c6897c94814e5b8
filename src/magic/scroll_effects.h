// The cells the scroll reader leaves for the effects and the dispatcher. The
// effects themselves are rows of the catalogue (magic/effects.h).
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Wiped with the game.
struct ScrollEffectState {
  // Reach of the effect being applied: the most steps a bolt, ball or beam
  // flies, and the reach of the detections (a spell's Range, 18 for devices
  // and aimed scrolls, 12 for a detection scroll).
  int16_t SpellRange = 0;
  bool DetectInvisibleOnly = false;  // DetectMonsters marks invisible monsters only
  std::string PendingScrollName;   // the aimed scroll waiting for its direction
};
extern ScrollEffectState ScrollFx;

}  // namespace vx
