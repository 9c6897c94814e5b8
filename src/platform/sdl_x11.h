// What the X Window System needs beyond SDL: the end of the program when the
// X server goes away, and full screen on a server without a window manager.
// Both do nothing under any other video driver.
#pragma once

namespace vx {

// From now on, losing the connection to the X server for good ends the
// program at once with a message on standard error and status 1. (Xlib's own
// handler calls exit(), whose clean-up would talk to the dead server.)
void EndProgramWhenXServerGoes();

// True when a window manager runs on the X display (it is what makes a
// full-screen window cover the screen), or when the driver is not X11.
bool HasWindowManager();

}  // namespace vx
