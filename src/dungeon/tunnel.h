// Tunnelling: the tunnel command's blows against rock, rubble, quartz, and
// the altars and tombstones of the special rooms.
#pragma once

#include <cstdint>

#include "player/pack.h"

namespace vx {

// The current blow. Wiped with the game.
struct TunnelState {
  int16_t DigPower = 0;  // the wielded item's digging power
  int16_t DigRoll = 0;   // the resistance drawn against it
};
extern TunnelState Tunnel;

// One blow at (x, y), the square a blocked step aimed at. Refuses in the
// village (the command keeps waiting), on the map's outer ring, on a square
// that is neither rock nor an altar or tombstone, and with nothing wielded;
// otherwise it ends the tunnel command.
void DigTunnel(int16_t x, int16_t y);

// The digging power of `item` for a player of strength `STR`: a "Digging"
// tool weight / 100 x 5 + STR + 25, then its to-hit bonus when above 0, and
// once more (whatever its sign) when cursed; any other item half that weight
// term plus its dice and STR. Rounded half to even, kept within 16 bits.
int16_t DigPowerOf(const EquipSlot& item, long long STR);

// Resistance ranges of the materials (DigRoll = RandomInt(N) + 80).
constexpr int kStoneWallResist = 1200, kDamagedWallResist = 800, kEarthResist = 600, kRockHeapResist = 400,
              kQuartzResist = 700, kAltarResist = 500, kTombResist = 400;

}  // namespace vx
