// The two visible bolts of the spell book and the devices: the magic
// missile and the confusion bolt. Each flies from the caster's square in the
// effect's direction for ScrollFx.SpellRange squares and acts on the first
// monster it meets. Neither ends the player's action: the caller runs the
// monsters' turn.
#pragma once

#include <string>

#include "magic/effects.h"

namespace vx {

// The missile's damage: a spell's dice (DamRoll, DamSides) are rolled at the
// hit; a device rolls before it fires and passes Damage with DamRoll 0.
// `Name` is the missile's name in the hit message.
void CastMagicMissile(const EffectArgs& args, const std::string& Name);
// The catalogue's row: "Magic Missile" for a spell, "MagicMissile" for a
// wand or staff.
void CastMagicMissile(const EffectArgs& args);
// Confuses the first monster met for 5 turns and wakes it; none resists.
void ConfuseMonsterBolt(const EffectArgs& args);

}  // namespace vx
