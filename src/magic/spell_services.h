// What the player's side asks of the spell code. A stand-in until the spell
// screen and the spells are built.
#pragma once

namespace vx {

// Repaints ManaBar for ManaPoints out of MaxManaPoints.
void DrawManaBar();

}  // namespace vx
