// A client of a test's own X server, beside the game's: windows of its own
// to cover the game's, and who has the keyboard. Xlib stays inside
// x_client.cpp, its macros away from the game's names.
#pragma once

#include <string>

#include "platform/surface.h"

namespace vx::proc {

class XClient {
 public:
  explicit XClient(const std::string& display);
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  // False where the server could not be reached or Xlib is not built in.
  bool Connected() const { return display_ != nullptr; }
  // Shows a window of one colour at `r`, above every other, without a
  // window manager's help; its id, or 0.
  unsigned long Cover(Rect r, Pixel colour);
  // Destroys a window Cover made.
  void Remove(unsigned long window);
  // The name of the window that has the keyboard; "" for none, or for the
  // server's own "whatever window is under the pointer".
  std::string FocusName();

 private:
  void* display_ = nullptr;
};

}  // namespace vx::proc
