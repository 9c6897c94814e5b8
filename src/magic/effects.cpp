#include "magic/effects.h"

#include "core/gamedata.h"

namespace vx {

SpellEffectState SpellFx;

int16_t FindSpellIndex() {
  int16_t found = 0;
  if (SpellFx.CurrentEffect.empty()) return 0;  // unfilled rows have no name either
  for (int i = 1; i <= kMaxSpells; ++i)
    if (SpellTable[i].Name == SpellFx.CurrentEffect) found = static_cast<int16_t>(i);
  return found;
}

}  // namespace vx
