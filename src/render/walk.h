// The walk animation: four frames of a step, one per Timer4 tick.
#pragma once

namespace vx {

// One frame of the step being animated.
void AnimateStep();

}  // namespace vx
