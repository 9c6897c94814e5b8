// Which object lies on the square a command or the level builder aims at.
#pragma once

namespace vx {

// Looks for the first object of the level on (Cmd.TargetX, Cmd.TargetY):
// found, Cmd.TargetObject is its index and Cmd.TargetObjectTile its picture;
// none, TargetObjectTile is 0 and TargetObject keeps its value.
void FindObjectAt();

}  // namespace vx
