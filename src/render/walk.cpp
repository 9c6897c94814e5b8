#include "render/walk.h"

#include "core/state.h"
#include "platform/keyboard.h"

namespace vx {

// The animation is not built yet: a step ends at its first frame and hands
// the keys back to Timer1, as the end of the monsters' turn would.
void AnimateStep() {
  Cmd.StepAnimating = false;
  MainTimers().Timer4.SetEnabled(false);
  MainTimers().Timer1.SetEnabled(true);
}

}  // namespace vx
