// Breeding and picking up: at the end of an attack action a breeder the
// player can see may split off a copy onto a free neighbouring square, and a
// monster that picks things up may take a potion, gold or a scroll from its
// own square. The wand's clone joins the list the same way as a bred copy.
#pragma once

#include <cstdint>

namespace vx {

// For monster CurMonstPoint. Sets MoveAnswer to "No".
void MonsterMultiply();

// Appends a copy of monster `index` on (x, y) as the new tail of the list
// and moves MonstCount on; answers the copy's index (0 for no such monster).
// The copy is a fresh monster of the same kind: its hit points are rolled
// from the kind's dice, awake. It takes the original's present speed but not
// its old speed or timers, so a haste or slow the original had is the copy's
// for good.
int16_t AppendMonsterCopy(int16_t index, int16_t x, int16_t y);

}  // namespace vx
