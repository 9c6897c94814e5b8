// Wield mode's Space. A least body until the worn-item slots are built.
#pragma once

namespace vx {

// Puts the item of the selected CurInv row on; for now it only ends wield
// mode. The caller then closes the pack and runs the monsters' turn.
void ProcessWield();

}  // namespace vx
