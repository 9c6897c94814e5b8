// What the direction keys hand to the magic: a spell, or an aimed scroll
// fired in Cmd.Direction (a wand or staff: magic/devices.h). And the
// spells' effects: the 16 rows that tie each spell to its row of the effect
// catalogue.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/gamedata.h"
#include "magic/effects.h"

namespace vx {

// The spell chosen on the spell book (SpellFx.ChosenSpellIndex, named
// SpellFx.CurrentEffect), in Cmd.Direction when it needs one: the failure
// roll, the mana, the effect, then the monsters' turn. Every path ends the
// cast (CastMode false, Timer1 at the play rate).
void CastSpell();
// Drops a cast that waits for its direction: no mana, no turn.
void CancelCast();
// The chance in 100 that spell `s` fails: its base, the levels between, a
// mana deficit and intelligence, held within 5..95.
int16_t SpellFailure(const SpellInfo& s, int16_t ExpLevel, int16_t ManaPoints, int16_t MaxINT);
// The Remove Curse spell: the spell book closes and the pack screen asks for
// the item to uncurse.
void PromptRemoveCurse(const EffectArgs& args);
// Ends its own command (ScrollAimMode).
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
