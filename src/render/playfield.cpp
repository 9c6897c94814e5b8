#include "render/playfield.h"

#include "platform/display.h"

namespace vx {

ViewState View;

void ResetView() { View = ViewState{}; }

// No level is drawn yet: the view shows black.
void MakePlayfield() { ClearPF({0, 0, 800, 640}, 0); }

}  // namespace vx
