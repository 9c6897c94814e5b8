// The spell or effect being applied, and the spell look-up by name. Least
// bodies until the magic is built.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Per game: the effect being applied and where its pictures are drawn.
struct SpellEffectState {
  std::string CurrentEffect;  // "Stinking Cloud" while that spell runs; a spell name for FindSpellIndex
  int16_t PFSpx = 0, PFSpy = 0;
};
extern SpellEffectState SpellFx;

// The last spell 1..16 named CurrentEffect; 0 when none.
int16_t FindSpellIndex();

}  // namespace vx
