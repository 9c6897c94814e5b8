// The monsters' turn after a player action, and the flags that make the
// next redraw centre the view on a new level.
#pragma once

namespace vx {

// The monsters' turn. No monster acts while a command waits for its second
// key, a staircase was just taken or a screen is open; in every case the
// view is redrawn and Timer1 hands keys over again.
void LevelObjects();
// Before a new level is built or a game loaded: forget the revealed map and
// centre the next view on the player.
void ResetDisplayFlags();

}  // namespace vx
