/*
 * Recomputes the armour class from the equipment slots, stores it and refreshes its label.
 */
#include "player/armour_class.h"

#include <string>

#include "core/numbers_text.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"

namespace vx {

void UpdateAC() {
  // The sum is kept in a long long so that Store16 limits the result only once, at the end.
  long long ac = 9;
  for (const EquipSlot* s : {&EquipCloak, &EquipShield, &EquipArmor, &EquipBoots, &EquipHelm, &EquipGloves})
    ac += s->AC;
  for (const EquipSlot* s : {&EquipCloak, &EquipShield, &EquipArmor, &EquipBoots, &EquipHelm, &EquipGloves,
                             &EquipRing1, &EquipRing2, &EquipWeapon})
    ac += s->PAC;
  Store16(Player.ArmourClass, ac);
  ShowLabels({{"AC", std::to_string(Player.ArmourClass), {}}});
}

}  // namespace vx
