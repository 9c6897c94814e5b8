// The effects that reach every monster near the player at once: the
// confusion of the monsters the player can see, and the slow, haste and
// sleep of every monster standing in the view. Each shows its own pictures
// and redraws; the caller ends the player's turn, so the monsters act on
// their new state at once.
#pragma once

#include <cstdint>

#include "dungeon/level.h"
#include "magic/effects.h"

namespace vx {

// A slow never takes a monster below this speed; a haste raises only
// monsters slower than kMassHasteLimit.
constexpr int16_t kMassSlowFloor = 8;
constexpr int16_t kMassHasteLimit = 14;
// Squares from the player (the larger of the two differences) below which a
// monster in line of sight is confused.
constexpr int16_t kConfusionReach = 7;

// Whether monster element `m` stands in the view: the last redraw gave it a
// view cell, and it lies on the map (the head and the dead lie on (0, 0)).
bool StandsInView(const Monster& m);

// Every monster in line of sight and fewer than kConfusionReach squares
// away is confused for 10 turns and wakes; the aura's line and sound come
// whether or not one was.
void ConfuseMonsters(const EffectArgs& args);
// Every monster in view: a running haste ends, one slower (never below
// kMassSlowFloor) for 16..45 turns, and awake.
void SlowMonsters(const EffectArgs& args);
// Every monster in view below kMassHasteLimit: a running slow ends, one
// faster for 16..45 turns. Every monster in view wakes.
void HasteMonsters(const EffectArgs& args);
// Every monster in view falls asleep for 100..200 turns unless its Def
// holds "CCS" or it resists by depth (RandomInt(40) < CurrentDepth, drawn
// for every monster in view); a resisting monster is named.
void SleepMonsters(const EffectArgs& args);

}  // namespace vx
