#include "render/messages.h"

#include "core/state.h"
#include "dungeon/builder.h"
#include "platform/display.h"

namespace vx {

MessageState Messages;


int32_t ColorByName(const std::string& ColourName) {
  // Packs the channels as red + 256 * green + 65536 * blue; Beige is 218 + 53760 + 12779520 =
  // 12833498.
  const auto value = [](int r, int g, int b) { return static_cast<int32_t>(r + 256 * g + 65536 * b); };
  if (ColourName == "Beige") return value(218, 210, 195);
  if (ColourName == "Brown") return value(109, 91, 57);
  if (ColourName == "Red") return value(255, 0, 0);
  if (ColourName == "Green") return value(0, 200, 0);
  if (ColourName == "Yellow") return value(255, 255, 0);
  if (ColourName == "White") return value(255, 255, 255);
  return 0;
}

Color ColourOf(const std::string& ColourName) {
  const int32_t v = ColorByName(ColourName);
  // Reverses the packing one byte at a time: 12833498 gives red 218, green 210 and blue 195.
  return {static_cast<uint8_t>(v & 255), static_cast<uint8_t>((v >> 8) & 255), static_cast<uint8_t>((v >> 16) & 255)};
}

namespace {

void DrawLine(int n) {
  const MessageLine& line = MessageLines[n];
  DText(line.Text, "System", 10, true, kMessageLeft, MessageLineTop(n), ColourOf(line.Colour));
}

}  // namespace

void ShowMessage(const std::string& Text, const std::string& ColourName) {
  // Copies first: a caller may pass one of the window's own lines.
  const std::string text = Text, colour = ColourName;
  if (Arrival.WentDown || Arrival.WentUp) {
    WipeBMText();
    MessageLines[1] = {text, colour};
    for (int n = 2; n <= 5; ++n) MessageLines[n] = {};
    DrawLine(1);
    return;
  }
  if (!MessageLines[5].Text.empty()) {
    WipeBMText();
    for (int n = 1; n <= 4; ++n) {
      MessageLines[n] = MessageLines[n + 1];
      DrawLine(n);
    }
    MessageLines[5] = {text, colour};
    DrawLine(5);
    return;
  }
  int n = 1;
  for (int above = 4; above >= 1; --above)
    if (!MessageLines[above].Text.empty()) {
      n = above + 1;
      break;
    }
  MessageLines[n] = {text, colour};
  DrawLine(n);
}

}  // namespace vx
