// The saved-games screen.
#pragma once

#include "platform/ui.h"

namespace vx {

// The screen's controls.
inline constexpr const char* kSaveTitleLabel = "Title";
inline constexpr const char* kSaveActionButton = "ActionButton";
inline constexpr const char* kSaveFileNameBox = "FileNameBox";
inline constexpr const char* kSaveCancelButton = "CancelButton";

// Creates the screen's window once and returns it.
Window& CreateSaveGameWindow();
// Opens the screen for saving (SavingGame, the name box focused) or loading
// (LoadingGame, the name box emptied): the pointer shown and held in it, its
// title and action, the screen top-most at its place. It holds every key
// until its own buttons close it.
void OpenSavedGames(bool saving);

}  // namespace vx
