// The message window: five lines of text at the top of the screen, drawn
// straight onto the screen so a message shows at once.
#pragma once

#include <cstdint>
#include <string>

#include "core/numbers_text.h"
#include "platform/surface.h"

namespace vx {

struct MessageLine {
  std::string Text;    // "" is an empty line
  std::string Colour;  // a colour name for ColorByName
};

// Line 1 is the top. Wiped with the game (the death sequence wipes it too);
// a staircase clears the window.
struct MessageState {
  Array1<MessageLine, 5> MessageLines;
};
extern MessageState Messages;
inline Array1<MessageLine, 5>& MessageLines = Messages.MessageLines;

// Where line n (1..5) is drawn on the screen.
constexpr int16_t kMessageLeft = 257;
constexpr int16_t MessageLineTop(int n) { return static_cast<int16_t>(15 + 12 * (n - 1)); }

// Writes a line into the window: below the lowest line in use, scrolling
// when all five are full; after a staircase the window starts afresh.
void ShowMessage(const std::string& Text, const std::string& ColourName);
// The colour value red + 256 * green + 65536 * blue of a colour name
// (exact names only; any other word is black).
int32_t ColorByName(const std::string& ColourName);
// The same as a colour to draw with.
Color ColourOf(const std::string& ColourName);

}  // namespace vx
