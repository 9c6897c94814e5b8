// The spore cloud of a mushroom patch's attack.
#pragma once

namespace vx {

// The cloud over the 3 x 3 view cells around the current monster, shown for
// a second. Not drawn yet: the attack's own lines still tell of it.
void ShowSporeCloud();

}  // namespace vx
