// What the direction keys hand to the magic: a spell, a wand or staff, or an
// aimed scroll fired in Cmd.Direction, and the spell list of a book.
#pragma once

#include <string>

namespace vx {

// Each ends its own command (CastMode, AimMode, ScrollAimMode).
void CastSpell();
void ZapWandStaff();
void FireAimedScroll();
// Fills the spells screen's spell list with the spells of `book`.
void ShowBookSpells(const std::string& book);

}  // namespace vx
