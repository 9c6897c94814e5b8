// The cells the scroll reader leaves for the effects and the dispatcher. The
// effects themselves are rows of the catalogue (magic/effects.h).
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Wiped with the game.
struct ScrollEffectState {
  int16_t SpellRange = 0;          // reach of the detections; a detection scroll sets 12
  bool DetectInvisibleOnly = false;  // DetectMonsters marks invisible monsters only
  std::string PendingScrollName;   // the aimed scroll waiting for its direction
};
extern ScrollEffectState ScrollFx;

}  // namespace vx
