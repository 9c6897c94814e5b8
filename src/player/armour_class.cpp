#include "player/armour_class.h"

namespace vx {

void UpdateAC() {}

}  // namespace vx
