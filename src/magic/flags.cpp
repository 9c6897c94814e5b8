#include "magic/flags.h"

namespace vx {

MagicFlags MagicFx;

}  // namespace vx
