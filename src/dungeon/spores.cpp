#include "dungeon/spores.h"

namespace vx {

void ShowSporeCloud() {}

}  // namespace vx
