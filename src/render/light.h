// Light around the player and line of sight.
#pragma once

namespace vx {

// The sine and cosine tables of the light rays.
void InitTrigTables();

}  // namespace vx
