// Monster attacks and traps that spoil or destroy what the player carries.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// One RandomInt(100) per pack slot 1..22, free slots too; a slot of type
// `Type` is hit when the draw is below `Chance` (worn items included), and
// hit armour loses a point of armour bonus while it has any. Returns the
// number of slots hit.
int16_t DamageInvItems(const std::string& Type, int16_t Chance);
// Destroys at most one carried item by element, trying up to 13 random
// slots: "Acid" a cloak or armour, "Lightning" a wand or ring (neither
// worn), "Frost" a potion, "Fire" a scroll, "Eat" food, "Steal" anything not
// worn. Nothing with an empty pack list or another element.
void PackAttack(const std::string& Element);

}  // namespace vx
