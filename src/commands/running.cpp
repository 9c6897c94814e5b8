#include "commands/running.h"

#include "core/state.h"
#include "core/timers.h"
#include "platform/keyboard.h"
#include "render/walk.h"

namespace vx {

void StartRun() {
  NextWalkFrame();
  Cmd.RunStopped = false;
  auto& t = MainTimers();
  t.Timer1.SetEnabled(false);
  t.Timer3.SetInterval(kTimer3Run);
  t.Timer3.SetEnabled(true);
}

// Runs are not built yet: a run that starts ends at its first step, so
// Timer3 never ticks on for nothing, and Timer1 takes keys again (the start
// of the run switched it off).
void RunStep() {
  Cmd.RunStopped = true;
  Cmd.Running = false;
  auto& t = MainTimers();
  t.Timer3.SetEnabled(false);
  t.Timer1.SetEnabled(true);
}

}  // namespace vx
