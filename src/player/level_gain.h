// Rising a level after a kill.
#pragma once

namespace vx {

// The next experience level. For now only the level and its labels change:
// the new maxima, the sparkle and the spells to learn come with the rest of
// the character's growth.
void GainLevel();

}  // namespace vx
