#include "magic/effects.h"

#include "core/gamedata.h"
#include "magic/tile_drawing.h"
#include "monsters/services.h"

namespace vx {

SpellEffectState SpellFx;

void TeleportMonster(int16_t, const std::string&) { CurMonst().SleepCount = 0; }

void DrawImpactSprite(const std::string& PictureName) {
  DrawTileAt(PictureName, SpellFx.PFSpx, SpellFx.PFSpy);
}

int16_t FindSpellIndex() {
  int16_t found = 0;
  if (SpellFx.CurrentEffect.empty()) return 0;  // unfilled rows have no name either
  for (int i = 1; i <= kMaxSpells; ++i)
    if (SpellTable[i].Name == SpellFx.CurrentEffect) found = static_cast<int16_t>(i);
  return found;
}

}  // namespace vx
