#include "render/light.h"

namespace vx {

// The rays are not cast yet; there is nothing to prepare.
void InitTrigTables() {}

}  // namespace vx
