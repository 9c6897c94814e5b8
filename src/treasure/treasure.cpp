#include "treasure/treasure.h"

namespace vx {

// No magic kinds exist yet: the table stays empty.
void LoadTreasureList() {}

}  // namespace vx
