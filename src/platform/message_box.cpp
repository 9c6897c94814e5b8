/*
 * Builds the message box window the game draws itself and decides when input answers it.
 * MessageBoxWindow measures every line in the box's font, stacks one label per line below a
 * margin, and centres a default OK button under them. MessageBoxInput then takes events one at a
 * time from the caller, given the OK button's rectangle, and reports true once a listed key, a
 * click completed on OK, or a quit answers the box.
 */
#include "platform/message_box.h"

#include <algorithm>
#include <sstream>

namespace vx {

namespace {

constexpr int kMargin = 16;        // round the text
constexpr int kMinTextWidth = 180;  // a one-word box still has room for its title
constexpr int kButtonWidth = 81, kButtonHeight = 26;
constexpr int kGapAboveButton = 14;

// Scan codes (PC set 1) that answer the box.
constexpr int kEscape = 1, kEnter = 28, kSpace = 57, kKeypadEnter = 156;

}  // namespace

Window MessageBoxWindow(const std::string& title, const std::string& text) {
  Window box;
  box.Name = "MessageBox";
  box.Caption = title;
  box.BackColor = kMessageBoxFace;
  box.Visible = true;
  int lineHeight = 0, width = 0, unused = 0;
  // Measuring empty text yields only the font's line height; it is kept at least 1 so the labels
  // still step down.
  Sys().MeasureText("", kMessageBoxFont, unused, lineHeight);
  lineHeight = std::max(lineHeight, 1);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Empty text still gets one empty label, so the button keeps its place below a line.
  if (lines.empty()) lines.emplace_back();
  for (const std::string& line : lines) {
    int w = 0, h = 0;
    Sys().MeasureText(line, kMessageBoxFont, w, h);
    width = std::max(width, w);
  }
  // Example: a longest line of 100 px still gives a 180 px text area, so the box is 212 px wide.
  width = std::max(width, kMinTextWidth);
  int y = kMargin;
  for (size_t i = 0; i < lines.size(); ++i) {
    Control& label = box.Add("Line" + std::to_string(i + 1), ControlKind::Label, kMargin, y, width, lineHeight);
    label.Caption = lines[i];
    label.Font = kMessageBoxFont;
    label.ForeColor = {0, 0, 0};
    label.BackTransparent = true;
    y += lineHeight;
  }
  const int boxWidth = width + 2 * kMargin;
  y += kGapAboveButton;
  // Centred: with a 212 px box the button's left edge is (212 - 81) / 2 = 65.
  Control& ok = AddButton(box, "OK", (boxWidth - kButtonWidth) / 2, y, kButtonWidth, kButtonHeight, "OK",
                          kMessageBoxFace, true);
  ok.Font = kMessageBoxFont;
  box.Focus = &ok;
  box.Place = {0, 0, boxWidth, y + kButtonHeight + kMargin};
  return box;
}

bool MessageBoxInput::Take(const Event& e) {
  switch (e.type) {
    case EventType::KeyDown:
      return e.code == kEnter || e.code == kKeypadEnter || e.code == kSpace || e.code == kEscape;
    case EventType::MouseDown:
      // Only a left press on OK arms the click; a left press elsewhere disarms it.
      if (e.button == 1) pressed_ = ok_.Contains(e.x, e.y);
      return false;
    case EventType::MouseUp: {
      if (e.button != 1) return false;
      // A release answers only when the press was armed and the release is on OK too; the arm is
      // cleared either way.
      const bool answered = pressed_ && ok_.Contains(e.x, e.y);
      pressed_ = false;
      return answered;
    }
    // Closing the window or a signal ends the box as OK would.
    case EventType::Quit:
      return true;
    default:
      return false;
  }
}

}  // namespace vx
