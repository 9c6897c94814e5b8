// Running: one square per Timer3 tick until something stops the run.
#pragma once

namespace vx {

// A straight direction key while the run command waits: the run starts in
// Cmd.Direction. The keys are not taken until it ends.
void StartRun();
// One square of a run.
void RunStep();

}  // namespace vx
