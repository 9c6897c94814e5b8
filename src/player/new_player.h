// The character-creation screen.
#pragma once

#include "platform/ui.h"

namespace vx {

// Creates the screen's window once and returns it.
Window& CreateNewPlayerWindow();

}  // namespace vx
