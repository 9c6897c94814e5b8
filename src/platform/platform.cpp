#include "platform/platform.h"

namespace vx {

// The platform in use is never destroyed by the static destructors: exit()
// can come from a library whose display connection is already dead (Xlib
// ends the program that way when the X server goes), and a teardown then
// would talk to it. The one shutdown path (Form_Terminate, then Exit) closes
// what the platform opened; replacing the platform destroys the old one.
static Platform*& Slot() {
  static Platform* p = nullptr;
  return p;
}

Platform& Sys() { return *Slot(); }

void SetPlatform(std::unique_ptr<Platform> p) {
  Platform* old = Slot();
  Slot() = p.release();
  delete old;
}

}  // namespace vx
