// Floor traps and chests as the commands meet them.
#pragma once

#include <cstdint>

namespace vx {

// Sets off the floor trap on (x, y); Cmd.FloorTrap is true so the trap is
// taken from the map. It can kill the player.
void TriggerTrap(int16_t x, int16_t y);
// The disarm command on (Cmd.TargetX, Cmd.TargetY); it ends the command.
void DisarmTrap();
// Opens the chest Cmd.TargetObject; it ends the open command.
void OpenTargetChest();

}  // namespace vx
