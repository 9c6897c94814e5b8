// Doors as the player meets them: jamming a closed door with iron spikes,
// finding secret doors, and walking into a locked door.
#pragma once

namespace vx {

// Jams the door on (Cmd.TargetX, Cmd.TargetY) with an "Iron Spike" from the
// pack, up to 3 spikes. An open or a broken door is refused and the jam
// command keeps waiting; every other way it ends.
void SpikeDoor();
// Looks for secret doors on the 3x3 block round the player: each one found
// with chance Searching + WornSearch in 100 becomes an open secret door.
// Only the search key ("DIK_S" pending) makes the search sound.
void SearchSecretDoors();
// Walking into a locked door: a closed door stops the step by itself.
void BumpLockedDoor();

}  // namespace vx
