// The help screen, the keyboard picture and the about box: information
// screens over the play field.
#pragma once

#include <string>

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

}  // namespace vx
