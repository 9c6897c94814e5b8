// The spore cloud of a mushroom patch's attack.
#pragma once

namespace vx {

// The "SporeCloud" picture over the 3 x 3 view cells around monster
// CurMonstPoint for a second, then the view redrawn. Cells outside the
// 25 x 20 view are left out.
void ShowSporeCloud();

}  // namespace vx
