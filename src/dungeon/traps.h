// Traps in the floor (a square's TrapKind, 1..16) and in chests (a chest's
// TrapName and TrapState): setting them off, opening chests, disarming.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Which trap goes off and while it strikes: the floor trap of the square
// (else the chest's), and the blows of a trap under way (the melee then
// names the trap, not a monster). Wiped with the game.
struct TrapCellState {
  bool FloorTrap = false;
  bool TrapAttacking = false;
};
extern TrapCellState TrapCells;

// The name of floor trap kind 1..16 ("Arrow Trap" .. "Falling Rock"), also
// the cause of death it names; "" for any other kind.
std::string FloorTrapName(long long kind);

// Sets off the trap of (x, y): the floor trap there while TrapCells.FloorTrap is
// set, else the trap of chest Cmd.TargetObject. The square and the chest are
// the ones it started with, whatever the effects do to the command cells.
// It can kill the player, and then stops at once.
void TriggerTrap(int16_t x, int16_t y);
// Opens chest Cmd.TargetObject, unless its trap is sensed or goes off; it
// ends the open command.
void OpenTargetChest();
// The disarm command on (Cmd.TargetX, Cmd.TargetY); it ends the command.
void DisarmTrap();
// A primed chest trap of Cmd.TargetObject becomes "Disarmed" and loses its name.
void MarkChestTrapDisarmed();

// Landing squares a trapdoor draws on the new level before it takes the
// first free floor square instead.
constexpr int kMaxLandingDraws = 10000;

}  // namespace vx
