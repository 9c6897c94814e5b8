/*
 * Holds one Xlib connection to a named display behind an opaque pointer, so callers never see Xlib
 * types. The constructor opens the display and the destructor closes it. Cover maps a one-colour
 * window that no window manager places, Remove destroys it, and FocusName reads the title of the
 * window holding the input focus. With no connection, or without VEXHOLM_X11, every call does
 * nothing and returns 0 or "".
 */
#include "kit/x_client.h"

#if defined(VEXHOLM_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace vx::proc {

#if defined(VEXHOLM_X11)
namespace {
// Turns the stored void pointer back into the Display it was opened as.
Display* Of(void* d) { return static_cast<Display*>(d); }
}  // namespace

XClient::XClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}

XClient::~XClient() {
  if (display_) XCloseDisplay(Of(display_));
}

unsigned long XClient::Cover(Rect r, Pixel colour) {
  if (!display_) return 0;
  Display* d = Of(display_);
  const int screen = DefaultScreen(d);
  XSetWindowAttributes a{};
  a.override_redirect = True;  // placed where asked, above the rest
  a.background_pixel = colour; // on a 24-bit screen the pixel is the colour
  const ::Window w = XCreateWindow(d, RootWindow(d, screen), r.Left, r.Top, static_cast<unsigned>(r.Width()),
                                   static_cast<unsigned>(r.Height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                                   CWOverrideRedirect | CWBackPixel, &a);
  XMapRaised(d, w);
  // Waits until the server has handled the create and map requests, so the cover is in place
  // before Cover returns.
  XSync(d, False);
  return w;
}

void XClient::Remove(unsigned long window) {
  if (!display_ || !window) return;
  XDestroyWindow(Of(display_), static_cast<::Window>(window));
  XSync(Of(display_), False);
}

std::string XClient::FocusName() {
  if (!display_) return "";
  Display* d = Of(display_);
  ::Window w = 0;
  int revert = 0;
  XGetInputFocus(d, &w, &revert);
  // PointerRoot means focus follows the pointer and names no window, so it is treated like None.
  if (w == None || w == PointerRoot) return "";
  char* name = nullptr;
  std::string found;
  if (XFetchName(d, w, &name) && name) found = name;
  if (name) XFree(name);
  return found;
}
#else
XClient::XClient(const std::string&) {}
XClient::~XClient() = default;
unsigned long XClient::Cover(Rect, Pixel) { return 0; }
void XClient::Remove(unsigned long) {}
std::string XClient::FocusName() { return ""; }
#endif

}  // namespace vx::proc
