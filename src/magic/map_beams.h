// The beams that change the level itself along a line from the caster:
// doors broken, traps removed, walls turned into doors or mud, locks and
// chest traps undone. They fly unseen and show a short impact where they
// act; each has its own rule for what stops it. FireAimedScroll (declared
// with the other direction commands in magic/spells.h) lives here too: the
// second half of an aimed scroll, fired once its direction is known.
//
// A beam never leaves the map: where its next step would, it ends on the
// last square on the map as if it had flown its range.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "magic/effects.h"

namespace vx {

// How far the door, trap and disarming beams reach.
constexpr int16_t kMapBeamRange = 18;
// How far an aimed scroll's effect reaches (ScrollFx.SpellRange).
constexpr int16_t kAimedScrollRange = 18;

// Breaks the first closed door, or removes the first trap on a square, or
// disarms the first object met; a monster stops it unharmed. Walls and other
// closed squares let it through.
void TrapDoorDestruction(const EffectArgs& args);
// Turns the first wall, damaged wall or secret door into a closed door; a
// monster stops it. Nothing at all in the village.
void DoorCreation(const EffectArgs& args);
// The square next to the caster only: a wall (a damaged one below the
// village) or a secret door dissolves into mud; a stone monster there loses
// 100 hit points and turns to mud when none are left.
void StoneToMud(const EffectArgs& args);
// Unlocks the first locked door, or disarms the first object with a trap;
// floor traps on the way are removed silently. Any other closed square or a
// monster ends it without effect.
void DisarmingBeam(const EffectArgs& args);

// Appends a "Mud" object on (x, y) over `TileUnder` through the object
// list's append (element 0 is never an object).
void AppendMud(int16_t x, int16_t y, int16_t TileUnder);

// The catalogue row an aimed scroll of magic name `Name` fires
// ("Trap/Door Destruction", "Door Creation"); none for any other name.
std::optional<Effect> AimedScrollEffect(std::string_view Name);

}  // namespace vx
