// Tunnelling through rock and rubble.
#pragma once

#include <cstdint>

namespace vx {

// Digs at (x, y), the square a blocked step aimed at; it ends the tunnel command.
void DigTunnel(int16_t x, int16_t y);

}  // namespace vx
