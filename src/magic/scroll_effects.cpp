#include "magic/scroll_effects.h"

namespace vx {

ScrollEffectState ScrollFx;

}  // namespace vx
