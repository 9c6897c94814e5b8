/*
 * Ends wield mode when Space is pressed; no item is put on.
 */
#include "player/wield.h"

#include "core/state.h"

namespace vx {

void ProcessWield() { Cmd.WieldMode = false; }

}  // namespace vx
