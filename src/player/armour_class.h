// The armour class from the worn items.
#pragma once

namespace vx {

// Recomputes ArmourClass from the eleven worn slots and shows it. Until the
// worn items' rules come, the armour class stays as it is.
void UpdateAC();

}  // namespace vx
