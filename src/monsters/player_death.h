// The player's death: the game-over screen and the way back to the start menu.
#pragma once

namespace vx {

// The player has died (the killer is in KillerName). Marks the death and
// queues the death sequence, which runs once, when every action under way
// has unwound: whatever loop the killing blow came from stops first (callers
// return as soon as PlayerDeadFlag is set), so nothing of it reaches the
// next game. A second call before the sequence has run adds nothing.
void PlayerDead();

// The death sequence itself: the sounds and pauses, the game-over screen,
// the wiping of the dead character's position, messages, pack, spells and
// known monster kinds, turn and depth, and the start menu.
void PlayerDeathSequence();

}  // namespace vx
