// The story screens drawn over the play field.
#pragma once

namespace vx {

// Brings the view in at the start of a game.
void FadeIn();

}  // namespace vx
