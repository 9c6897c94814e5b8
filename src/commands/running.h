// Running: one square per Timer3 tick until something stops the run.
#pragma once

namespace vx {

// One square of a run.
void RunStep();

}  // namespace vx
