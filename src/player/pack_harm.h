// Harm to what the player carries: acid wearing down pack armour, and one
// carried item destroyed by acid, lightning, frost, fire, a hungry monster
// or a thief.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// One draw of RandomInt(100) for every slot 1..22, whatever it holds; a slot
// of that Type is hit when the draw is below Chance, and "Armor" loses one
// point of PAC (not below 0). Returns the number of slots hit.
int16_t DamageInvItems(const std::string& Type, int16_t Chance);

// Destroys at most one carried item fitting Element ("Acid", "Lightning",
// "Frost", "Fire", "Eat", "Steal"), found in up to 13 draws of RandomInt(22).
// Nothing happens with an empty pack list or another Element.
void PackAttack(const std::string& Element);

}  // namespace vx
