#include "magic/spells.h"

#include "core/state.h"

namespace vx {

// Spells, wands and scrolls come with the magic; until then each command is
// used up without an effect.
void CastSpell() { Cmd.Pending.Clear(PendingCommand::Cast); }

void ZapWandStaff() { Cmd.Pending.Clear(PendingCommand::Aim); }

void FireAimedScroll() { Cmd.Pending.Clear(PendingCommand::ScrollAim); }

void ShowBookSpells(const std::string&) {}

}  // namespace vx
