// A monster's spell turn: the 1-in-N draw of its Spells text and the code
// performed against the player. Its line of fire, bolts and breath are in
// magic/monster_fire.h.
#pragma once

#include <cstdint>

namespace vx {

// The current monster's spell turn. MagicFx.MonsterCasting is set for the
// whole call and cleared on every way out; MonsterSpellRolled tells whether
// the draw succeeded, MonsterSpellCast whether a spell took effect or was
// resisted. A death or a victory ends the spell where it stands.
void MonsterCastSpell();

// A turn counter under a curse: above 0 it stays at `cap` or more and
// otherwise rises by `rise`; at 0 or below it becomes RandomInt(sides) + least.
int16_t CursedCounter(int16_t counter, int16_t sides, int16_t least, int16_t cap, int16_t rise);

// Whole hit points / divisor, a half rounded to the even number.
int16_t BreathDamage(long long hitPoints, long long divisor);

}  // namespace vx
