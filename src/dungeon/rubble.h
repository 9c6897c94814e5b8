// Rubble left by digging: a passable "Rubble" object on the digger's square.
#pragma once

namespace vx {

// Appends a rubble object on the square of monster CurMonstPoint, over the
// tile it stands on. It does not look for objects already lying there.
void DropRubbleAtMonster();

}  // namespace vx
