/*
 * Timers built on first call, then shared until the program ends.
 */
#include "core/timers.h"

namespace vx {

MainWindowTimers& MainTimers() {
  static MainWindowTimers timers;
  return timers;
}

}  // namespace vx
