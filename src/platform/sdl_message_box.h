// The game's own message box on SDL: a window of this process, so a signal
// or the game's end takes it down with the game.
#pragma once

#include <functional>
#include <string>

namespace vx {

// Shows `text` (already wrapped) in a box window titled `title`, on the
// video driver `driver` (the game's; empty: SDL's choice), and waits until it
// is answered or `stop` turns true (checked at least every tenth of a
// second: a request to end from outside). False, with the reason in `error`,
// when no window could be shown on a screen.
bool ShowOwnMessageBox(const std::string& title, const std::string& text, const std::string& driver,
                       const std::function<bool()>& stop, std::string& error);

}  // namespace vx
