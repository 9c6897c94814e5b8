// What the monsters' turn asks of the player's side that is not built yet.
// Stand-ins, each replaced whole by the real routine.
#pragma once

namespace vx {

// Hit points and mana coming back once per monsters' turn. Nothing yet.
void RegeneratePlayer();
// The player has died (PlayerDeadFlag is already set). The game-over
// sequence runs once the current actions have unwound; nothing yet.
void PlayerDead();

}  // namespace vx
