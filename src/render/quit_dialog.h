// The quit dialog, "Are you sure you want to quit ?": Esc opens it when it
// has no screen to close; NO goes back to the game, YES ends the program.
#pragma once

#include "core/screens.h"

namespace vx {

// Builds the dialog's window once (hidden).
void CreateQuitDialog();
// The dialog top-most over the play field, the pointer shown and held in it,
// NO the answer Enter gives.
void OpenQuitDialog();

// The dialog's buttons.
inline constexpr const char* kQuitNoButton = "CancelButton";
inline constexpr const char* kQuitYesButton = "OKButton";

// Open while Screens.ExitOpen: it holds every key until NO or YES.
extern const Screen kQuitDialog;

}  // namespace vx
