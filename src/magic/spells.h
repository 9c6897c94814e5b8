// What the direction keys hand to the magic: a spell, a wand or staff, or an
// aimed scroll fired in Cmd.Direction. And the spells' effects: the 16 rows
// that tie each spell to its row of the effect catalogue.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "magic/effects.h"

namespace vx {

// Each ends its own command (CastMode, AimMode, ScrollAimMode).
void CastSpell();
void ZapWandStaff();
void FireAimedScroll();

// What a spell that goes off does: its cast line (">You cast <name>." in
// "Red") or none, a sound before the effect or none, and its effect.
struct SpellEffectRow {
  std::string_view Spell;
  bool CastLine = false;
  std::string_view Sound;  // "" for none
  Effect Row = Effect::Count;
  int16_t Distance = 0;  // a teleport's
};
// The row of the spell of that exact name; nullptr for none.
const SpellEffectRow* FindSpellEffect(std::string_view spell);
// The effect of spell `index` (1..16) of SpellTable once it goes off:
// SpellRange from the spell's Range, its cast line and sound, then its row
// with the player as caster, in Cmd.Direction, with the spell's dice. False,
// and nothing happens, when no row has the spell's name.
bool RunSpellEffect(int16_t index);

}  // namespace vx
