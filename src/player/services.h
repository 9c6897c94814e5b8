// What the commands ask of the player's side: the confused player's random
// key, gold and objects taken from the floor, and the worn items' properties.
#pragma once

#include <cstdint>
#include <string>

#include "player/floor_objects.h"

namespace vx {

// A key name for a confused player, by RandomInt(9): 1 "DIK_NUMPAD1",
// 2 "DIK_DOWN", 3 "DIK_NUMPAD3", 4 "DIK_LEFT", 5 "DIK_NUMPAD5", 6 "DIK_RIGHT",
// 7 "DIK_NUMPAD7", 8 "DIK_UP", 9 "DIK_NUMPAD9".
std::string RandomMoveKey();

// True when a worn item has the property ("ResistFire", "ResistCold", "SeeInv").
bool CheckWornProperty(const std::string& property);

}  // namespace vx
