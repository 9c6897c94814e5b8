// The hit-point bar of the main window. A stand-in until the combat display
// brings its own.
#pragma once

namespace vx {

// Repaints HPBar for HitPoints out of MaxHitPoints.
void DrawHPBar();

}  // namespace vx
