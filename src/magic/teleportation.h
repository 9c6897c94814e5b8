// Magical teleports of the player and of a monster: random squares are drawn
// until one lies far enough away on open floor and is free, and the search
// gives up after a bounded number of draws. (Traps and cursed items move the
// player by dungeon/level_effects.h's RandomTeleport.)
#pragma once

#include "magic/effects.h"

namespace vx {

// Player-drawn tries before the portal collapses.
constexpr int kPlayerTeleportTries = 102;
// The farthest a phase door cast as a spell may carry the player, per axis.
constexpr int16_t kPhaseDoorReach = 20;
// A monster's search widens by this much after ten failed draws, and gives up
// beyond kMonsterTeleportReach.
constexpr int16_t kMonsterTeleportWidening = 5;
constexpr int16_t kMonsterTeleportReach = 35;

// Puts the player on a free "Floor" square farther than args.Distance on at
// least one axis (columns 5..104, rows 5..74). The spell "Phase Door" keeps
// within kPhaseDoorReach. Distance above 20 is told as a blur, else as a portal.
void TeleportPlayer(const EffectArgs& args);
// Moves monster args.Caster to a free "Floor" square 1..Distance away on each
// axis and more than 3 (20 for the "Teleport Away" wand) on one, waking it.
// Code "SO"/"SM" (a thief) leaves smoke behind; "TS" gives up silently after
// ten draws, the others widen the search and fail with a message.
void TeleportMonster(const EffectArgs& args);

}  // namespace vx
