// What the X Window System needs beyond SDL: the end of the program when the
// X server goes away, full screen on a server without a window manager, and
// a quiet end when SDL's last wake-up finds the window gone. All do nothing
// under any other video driver.
#pragma once

struct SDL_Window;

namespace vx {

// From now on, losing the connection to the X server for good ends the
// program at once with a message on standard error and status 1. (Xlib's own
// handler calls exit(), whose clean-up would talk to the dead server.)
void EndProgramWhenXServerGoes();

// From now on, an event sent to a window that is no longer there is not an
// error; any other X error still ends the program as Xlib does. Called before
// SDL starts its video, so SDL hands errors on to it. (Input that arrives
// while SDL waits makes it post a wake-up to the game's window from a second
// connection; the server may take that post after the window was destroyed
// on the first, e.g. right after the click on Exit, and the error then comes
// when SDL closes that connection at the very end: status 1 for a clean exit.)
void TolerateEventsToGoneWindows();

// True when a window manager runs on the X display (it is what makes a
// full-screen window cover the screen), or when the driver is not X11.
bool HasWindowManager();

// Who has the keyboard on the window's X display: a window, or the X
// server's own None or PointerRoot. `known` is false under any other driver.
struct KeyboardHolder {
  unsigned long window = 0;
  int revertTo = 0;
  bool known = false;
};
KeyboardHolder WhoHasTheKeyboard(SDL_Window* window);
// Gives the keyboard back to whom `focus` names, where that can still take
// it; nothing under any other driver. `window` is any window on the display.
void GiveTheKeyboardBack(SDL_Window* window, const KeyboardHolder& focus);

// The window's connection to its X server, on which its input arrives, to
// sleep on; -1 under any other driver.
int XConnectionFd(SDL_Window* window);

// False when the window's X server lets no program draw on a graphics card
// itself (it offers neither DRI3 nor DRI2, as a virtual framebuffer does):
// OpenGL there would draw with the processor. True under any other driver.
bool XOffersGraphicsCard(SDL_Window* window);

}  // namespace vx
