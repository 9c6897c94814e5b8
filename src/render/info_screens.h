// The help screen, the keyboard picture and the about box: information
// screens over the play field. The help is the plainest screen that takes
// keys: read it first to write a new one.
#pragma once

#include <string>

#include "core/screens.h"

namespace vx {

// The help text, line by line, each line ended by "\r\n".
const std::string& HelpText();

// Opens a screen the way every key that opens one does: the pointer to the
// middle of the screen, confined to the window's rectangle, the window
// top-most at its place.
void OpenHelpScreen();
void OpenKeyboardScreen();
void OpenAboutBox();
// The about box's "Aha": closes it and swallows the key held meanwhile.
void CloseAboutBox();

// The help's text box and its keyboard-layout label.
inline constexpr const char* kHelpTextBox = "HelpText";
inline constexpr const char* kHelpLayoutLabel = "Label2";
// The about box's button.
inline constexpr const char* kAboutOk = "cmdOK";

// Open while Screens.HelpOpen: Esc closes it; it stops every key but Esc,
// F1 and the keys that only pass the turn (and X).
extern const Screen kHelpScreen;
// Open while Screens.KeyboardOpen: as the help, with K for F1.
extern const Screen kKeyboardScreen;
// Open while Screens.AboutOpen: it holds every key until its button is clicked.
extern const Screen kAboutScreen;

}  // namespace vx
