// Hit points and mana coming back between fights, and the confused
// player's random key.
#pragma once

#include <string>

namespace vx {

// Once per monsters' turn: the intervals from the level, drained CON and INT
// and a worn regeneration item; a tenth of the maximum (at least one mana)
// back whenever a count reaches its interval.
void RegeneratePlayer();
// A key name by RandomInt(9) in the keypad's layout: 1 "DIK_NUMPAD1",
// 2 "DIK_DOWN", 3 "DIK_NUMPAD3", 4 "DIK_LEFT", 5 "DIK_NUMPAD5", 6 "DIK_RIGHT",
// 7 "DIK_NUMPAD7", 8 "DIK_UP", 9 "DIK_NUMPAD9".
std::string RandomMoveKey();

}  // namespace vx
