// The armour class from the worn items.
#pragma once

namespace vx {

// ArmourClass = 9 + the AC of cloak, shield, body armour, boots, helm and
// gloves + the armour bonus of those, both rings and the wielded item (not
// the amulet's or the ready weapon's); held in the 16-bit range and shown in
// the AC label. Every slot counts, so emptied slots must be blank.
void UpdateAC();

}  // namespace vx
