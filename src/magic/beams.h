// The invisible beams of the wands (and the spell "Sleep I", the starlight
// and one scroll): each flies from the caster in the effect's direction for
// at most kBeamRange squares and acts on the first monster it meets, shows
// its own impact and redraws the view. None ends the player's action: the
// caller runs the monsters' turn.
#pragma once

#include <cstdint>

#include "magic/effects.h"

namespace vx {

// Squares a beam flies, whatever the spell's or the device's range.
constexpr int16_t kBeamRange = 18;
// Village people are never made by a polymorph: kinds from this one on are.
constexpr int16_t kFirstPolymorphKind = 15;

// Lights the squares it crosses; an "HLW" monster takes 2d8. Under the
// staff's "Starlight" it neither redraws nor names the monster.
void LightBeam(const EffectArgs& args);
// 4d6 back, up to the monster's full hit points, and wakes it.
void HealMonsterBeam(const EffectArgs& args);
// One faster, up to the fastest kind of the game data, and awake.
void HasteMonsterBeam(const EffectArgs& args);
// One slower, never below 1, and awake.
void SlowMonsterBeam(const EffectArgs& args);
// Asleep for 4..7 turns unless its Def holds "CCS".
void SleepMonsterBolt(const EffectArgs& args);
// The monster is teleported with args.Distance and args.Code.
void TeleportAwayBeam(const EffectArgs& args);
// A fresh monster of the same kind next to it; refused in the village.
void CloneMonster(const EffectArgs& args);
// The monster becomes a kind from deeper than the current level, or nothing
// happens; refused in the village, and a "Preacher Troll" never changes.
void PolymorphMonster(const EffectArgs& args);

// The fastest Speed of any monster kind of the game data.
int16_t FastestMonsterSpeed();

}  // namespace vx
