#include "monsters/cells.h"

namespace vx {

CombatState Combat;

}  // namespace vx
