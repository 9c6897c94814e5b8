#include "commands/running.h"

#include "core/state.h"
#include "core/timers.h"
#include "platform/keyboard.h"

namespace vx {

// Runs are not built yet: a run that somehow starts ends at its first step,
// so Timer3 never ticks on for nothing.
void RunStep() {
  Cmd.RunStopped = true;
  Cmd.Running = false;
  MainTimers().Timer3.SetEnabled(false);
}

}  // namespace vx
