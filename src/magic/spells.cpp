#include "magic/spells.h"

#include "core/state.h"

namespace vx {

// Spells, wands and scrolls come with the magic; until then each command is
// used up without an effect.
void CastSpell() { Cmd.CastMode = false; }

void ZapWandStaff() { Cmd.AimMode = false; }

void FireAimedScroll() { Cmd.ScrollAimMode = false; }

void ShowBookSpells(const std::string&) {}

}  // namespace vx
