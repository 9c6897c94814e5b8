// Things put around the player: summoned monsters and undead on the squares
// two steps around, hidden traps and food on the eight neighbours.
#pragma once

#include <cstdint>

#include "magic/effects.h"

namespace vx {

// Summons draw kinds from here up: the kinds below are village people.
constexpr int16_t kFirstSummonKind = 15;
// Draws spent looking for an undead kind before the summons gives up.
constexpr int kUndeadKindDraws = 201;

// 4..15 monsters (one while a monster casts), each of its own kind, up to
// five kinds deeper than the level draws; refused in the village.
void SummonMonsters(const EffectArgs& args);
// 2..6 undead (one while a monster casts), all of one kind; refused in the
// village, and nobody comes when no undead kind turns up.
void SummonUndead(const EffectArgs& args);
// A hidden trap of a random kind on each neighbour of the player, whatever
// the square holds.
void CreateTraps(const EffectArgs& args);
// Meat or an apple on about half the neighbours that hold no object.
void CreateFood(const EffectArgs& args);

}  // namespace vx
