// The message box the game draws itself, in a window of its own process: a
// box shown by a helper process (as SDL's is under X) outlives the game when
// the game is killed, and takes no notice of a request to end.
#pragma once

#include <string>

#include "platform/ui.h"

namespace vx {

// The box's font, and the grey of the screens' dialogs.
inline const FontSpec kMessageBoxFont{"MS Sans Serif", 9.75, false};
inline constexpr Color kMessageBoxFace{192, 192, 192};

// The box as a window placed at (0,0): one label per line of `text` (which
// the caller has wrapped) and below them "OK", the default button, with the
// focus. Sized to its longest line, measured with the platform's fonts.
Window MessageBoxWindow(const std::string& title, const std::string& text);

// What the box makes of its input, as a box with an OK button does: Enter,
// Space or Esc, a click on OK (pressed and let go on it) or closing the
// window answers it.
class MessageBoxInput {
 public:
  explicit MessageBoxInput(Rect okButton) : ok_(okButton) {}
  // True once the box is answered.
  bool Take(const Event& e);

 private:
  Rect ok_;
  bool pressed_ = false;  // the left button went down on OK
};

}  // namespace vx
