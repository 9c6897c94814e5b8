// The player's two cures: a few hit points back, and the end of poisoning.
#pragma once

#include <cstdint>

#include "magic/effects.h"

namespace vx {

// The dice a cure rolls when its caller gives none (a staff).
constexpr int16_t kCureLightRoll = 4, kCureLightSides = 4;

// The spell's dice (4d4 without) in hit points back, never past the
// maximum; at full hit points nothing happens and nothing is said. The line
// follows the amount rolled, not the amount restored.
void CureLightWounds(const EffectArgs& args);
// The line a cure of `rolled` hit points says: by the heal in fives,
// rounded to the nearest.
const char* CureLine(long long rolled);
// Poisoning ends; said and heard even when the player was not poisoned.
void CurePoison(const EffectArgs& args);

}  // namespace vx
