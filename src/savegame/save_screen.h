// The saved-games screen.
#pragma once

#include "platform/ui.h"

namespace vx {

// Creates the screen's window once and returns it.
Window& CreateSaveGameWindow();

}  // namespace vx
