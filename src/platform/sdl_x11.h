// What the X Window System needs beyond SDL: the end of the program when the
// X server goes away, full screen on a server without a window manager, and
// a quiet end when SDL's last wake-up finds the window gone. All do nothing
// under any other video driver.
#pragma once

namespace vx {

// From now on, losing the connection to the X server for good ends the
// program at once with a message on standard error and status 1. (Xlib's own
// handler calls exit(), whose clean-up would talk to the dead server.)
void EndProgramWhenXServerGoes();

// From now on, an event sent to a window that is no longer there is not an
// error; every other X error still ends the program as Xlib does. Called
// before SDL starts its video, so SDL hands errors on to it.
//
// Why: while SDL waits for input it has another connection post an event to
// the game's window whenever input arrives, to end the wait. The server may
// take that post from the second connection after the window was destroyed
// on the first one (the click on Exit itself arrives that way); the error it
// then reports comes only when SDL closes that connection at the very end,
// and Xlib's own handler would turn a clean exit into status 1.
void TolerateEventsToGoneWindows();

// True when a window manager runs on the X display (it is what makes a
// full-screen window cover the screen), or when the driver is not X11.
bool HasWindowManager();

}  // namespace vx
