// Effects on the level around the player or a monster: the random
// teleport, a monster's pull and vomit left on the floor. Their callers
// reach them through the rows of the effect catalogue (magic/effects.h).
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Candidates a teleport tests before it gives up; the 22nd is drawn and
// tested, but the attempt fails before its answer is looked at.
constexpr int kTeleportTries = 20;
// Moves the player to a random free "SlabFloor" square farther than `range`
// on at least one axis. Cause "Trap" tells of it, success or failure; any
// other cause ("Item" for a worn curse) is silent when it fails.
void RandomTeleport(int16_t range, const std::string& cause);
// The one way a teleport sets the player down: on (x, y), the view
// re-centred there, `message` (none when empty) in red, the "Teleport"
// sound and the arrival drawn in.
void LandPlayerByTeleport(int16_t x, int16_t y, const std::string& message);
// A monster's spell: the player lands on the first free "Floor" square
// diagonally next to monster CurMonstPoint; nothing when none is free.
void PullPlayerToMonster();
// Leaves a "Vomit" object on the first free square next to the player,
// unless that square is a doorway or a staircase.
void DropVomit();

}  // namespace vx
