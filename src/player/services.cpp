#include "player/services.h"

#include <array>

#include "core/random.h"
#include "core/state.h"
#include "dungeon/level.h"

namespace vx {

std::string RandomMoveKey() {
  static const std::array<const char*, 9> kKeys = {"DIK_NUMPAD1", "DIK_DOWN",    "DIK_NUMPAD3",
                                                   "DIK_LEFT",    "DIK_NUMPAD5", "DIK_RIGHT",
                                                   "DIK_NUMPAD7", "DIK_UP",      "DIK_NUMPAD9"};
  const int16_t n = RandomInt(9);
  return kKeys[static_cast<size_t>(n - 1)];
}

// No worn item gives a property until the worn items come.
bool CheckWornProperty(const std::string&) { return false; }

}  // namespace vx
