// The lightning and frost bolts: unseen bolts that fly from the caster's
// square in args.Direction, at most 18 squares, and stop at the first
// monster or closed square. A monster takes double damage when it casts no
// spells (frost also when cold hurts it, "HFR"), else a quarter. A plain
// wall cracks (not in the village) and a cracked one breaks into rubble.
// "Lord Nargoth" taunts the caster and, in the village, sets his guards on
// the player. Neither ends the player's action: the caller runs the
// monsters' turn.
#pragma once

#include <cstdint>

#include "magic/effects.h"

namespace vx {

// The bolts fly this far whoever fires them.
constexpr int16_t kElementBoltRange = 18;

// The damage: a spell's dice (DamRoll, DamSides) rolled at the hit, or the
// device's own roll (Damage, with DamRoll 0). Lightning also lowers the
// lord's hit points, frost never.
void FireLightningBolt(const EffectArgs& args);
void FireFrostBolt(const EffectArgs& args);

}  // namespace vx
