// Breeding and picking up: at the end of an attack action a breeder the
// player can see may split off a copy onto a free neighbouring square, and a
// monster that picks things up may take a potion, gold or a scroll from its
// own square.
#pragma once

namespace vx {

// For monster CurMonstPoint. Sets MoveAnswer to "No".
void MonsterMultiply();

}  // namespace vx
