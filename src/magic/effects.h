// What combat asks of the magic: the spell or effect being applied, the view
// cell where impact pictures go, a monster's teleport, and the spell look-up
// by name. The teleport comes with the magic; until then a thief does not
// vanish.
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

// Moves the current monster away (Distance, "SO"/"SM" for a thief's smoke).
// For now it only wakes it, which the real move does too.
void TeleportMonster(int16_t Distance, const std::string& Code);
// Draws the named picture keyed over view cell (PFSpx, PFSpy) of the back
// buffer (DrawTileAt: nothing outside the view).
void DrawImpactSprite(const std::string& PictureName);
// The last spell 1..16 named CurrentEffect; 0 when none.
int16_t FindSpellIndex();

}  // namespace vx
