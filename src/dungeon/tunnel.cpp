#include "dungeon/tunnel.h"

#include "core/state.h"

namespace vx {

// Digging comes with the rubble; the command is used up.
void DigTunnel(int16_t, int16_t) { Cmd.TunnelMode = false; }

}  // namespace vx
