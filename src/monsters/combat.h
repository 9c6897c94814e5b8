// The player's fighting skill, which the inventory screen rates. A stand-in
// with the rule it will have, until the combat code brings the blow itself.
#pragma once

#include <cstdint>

namespace vx {

// The player's hit value without the terms that depend on a monster: the
// wielded weapon's weight and to-hit bonus, STR and the load (halved while
// weakened), heroism +12, awesomeness +24, then DEX and twice the level.
int16_t FightingSkill();

}  // namespace vx
