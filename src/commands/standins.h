// Least bodies of what the keys call in screens still being built: the
// pack screen's showing. The commands reach them only through Calls
// (calls.h); each entry there is pointed at the real routine when its owner
// has it.
#pragma once

namespace vx::standin {

// The pack screen shown at its place with the pack list as it stands.
void ShowInventoryScreen();

}  // namespace vx::standin
