// The main window: the status panel down the left, the health and mana
// bars, the mini-map, and the play field and message area over it.
#pragma once

#include "platform/ui.h"

namespace vx {

// The main window, built with its status panel the first time it is asked for.
Window& ZandrekWin();

// The player's sprite drawn in, one random column at a time (arrival by
// the stairs).
void BeamMeDown();

}  // namespace vx
