#include "platform/platform.h"

namespace vx {

static std::unique_ptr<Platform>& Slot() {
  static std::unique_ptr<Platform> p;
  return p;
}

Platform& Sys() { return *Slot(); }
void SetPlatform(std::unique_ptr<Platform> p) { Slot() = std::move(p); }

}  // namespace vx
