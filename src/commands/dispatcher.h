// The key dispatcher: turns the pending key into one player action.
#pragma once

namespace vx {

void ProcessKey();

}  // namespace vx
