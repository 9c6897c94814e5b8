#include "platform/sdl_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <unistd.h>

#if defined(VEXHOLM_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace vx {

namespace {

bool OnX11() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && SDL_strcmp(driver, "x11") == 0;
}

#if defined(VEXHOLM_X11)
[[noreturn]] int OnXServerGone(Display*) {
  // Nothing may talk to the server any more, SDL included: say why and leave
  // without running any clean-up.
  static const char kText[] = "Vexholm: the connection to the X server was lost; the game ends.\n";
  ssize_t written = write(STDERR_FILENO, kText, sizeof kText - 1);
  (void)written;
  _exit(1);
}

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Runs `requests` on `d` with any X error they cause taken as no error.
template <class Requests>
void IgnoringXErrors(Display* d, Requests requests) {
  XSync(d, False);
  auto previous = XSetErrorHandler(IgnoreXError);
  requests();
  XSync(d, False);
  XSetErrorHandler(previous);
}

XErrorHandler g_handler_before = nullptr;

int OnXError(Display* d, XErrorEvent* e) {
  if (e->error_code == BadWindow && e->request_code == X_SendEvent) return 0;  // nobody left to receive it
  return g_handler_before ? g_handler_before(d, e) : 0;
}

// The window a property names, or 0.
::Window WindowProperty(Display* d, ::Window w, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ::Window found = 0;
  if (XGetWindowProperty(d, w, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data)
    found = *reinterpret_cast<::Window*>(data);
  if (data) XFree(data);
  return found;
}
#endif

}  // namespace

void EndProgramWhenXServerGoes() {
#if defined(VEXHOLM_X11)
  if (OnX11()) XSetIOErrorHandler(OnXServerGone);
#endif
}

void TolerateEventsToGoneWindows() {
#if defined(VEXHOLM_X11)
  // Once per process: a second platform (tests) must not chain to itself.
  static const bool installed = [] {
    g_handler_before = XSetErrorHandler(OnXError);
    return true;
  }();
  (void)installed;
#endif
}

bool HasWindowManager() {
#if defined(VEXHOLM_X11)
  if (!OnX11()) return true;
  Display* d = XOpenDisplay(nullptr);
  if (!d) return true;  // cannot tell: leave full screen to a window manager as usual
  // A window manager of our time names its check window on the root window,
  // and the check window names itself. A manager that died leaves the name
  // of a window that is gone: asking it fails, which is not an error here.
  bool has = false;
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
  if (check != None) {
    IgnoringXErrors(d, [&] {
      const ::Window w = WindowProperty(d, DefaultRootWindow(d), check);
      has = w != 0 && WindowProperty(d, w, check) == w;
    });
  }
  XCloseDisplay(d);
  return has;
#else
  return true;
#endif
}

#if defined(VEXHOLM_X11)
namespace {
Display* XDisplayOf(SDL_Window* window) {
  if (!window || !OnX11()) return nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}
}  // namespace
#endif

KeyboardHolder WhoHasTheKeyboard(SDL_Window* window) {
  KeyboardHolder focus;
#if defined(VEXHOLM_X11)
  if (Display* d = XDisplayOf(window)) {
    ::Window w = 0;
    XGetInputFocus(d, &w, &focus.revertTo);
    focus.window = w;
    focus.known = true;
  }
#else
  (void)window;
#endif
  return focus;
}

void GiveTheKeyboardBack(SDL_Window* window, const KeyboardHolder& focus) {
#if defined(VEXHOLM_X11)
  Display* d = focus.known ? XDisplayOf(window) : nullptr;
  if (!d) return;
  // The window may have gone or been hidden meanwhile: then it simply
  // does not get the keyboard, which is no fault of the game's.
  IgnoringXErrors(d, [&] { XSetInputFocus(d, static_cast<::Window>(focus.window), focus.revertTo, CurrentTime); });
#else
  (void)window, (void)focus;
#endif
}

int XConnectionFd(SDL_Window* window) {
#if defined(VEXHOLM_X11)
  if (Display* d = XDisplayOf(window)) return ConnectionNumber(d);
#else
  (void)window;
#endif
  return -1;
}

bool XOffersGraphicsCard(SDL_Window* window) {
#if defined(VEXHOLM_X11)
  Display* d = XDisplayOf(window);
  if (!d) return true;
  int opcode = 0, event = 0, error = 0;
  return XQueryExtension(d, "DRI3", &opcode, &event, &error) || XQueryExtension(d, "DRI2", &opcode, &event, &error);
#else
  (void)window;
  return true;
#endif
}

}  // namespace vx
