#include "commands/dispatcher.h"

#include "core/state.h"

namespace vx {

// The commands are not wired yet: a key is consumed without an action.
void ProcessKey() {
  Cmd.ProcessingKey = true;
  Cmd.ProcessingKey = false;
}

}  // namespace vx
