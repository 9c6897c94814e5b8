#include "dungeon/traps.h"

#include "core/state.h"

namespace vx {

// The traps' effects come with the chests and traps; until then a trap under
// a step only stops the step.
void TriggerTrap(int16_t, int16_t) {}

void DisarmTrap() { Cmd.DisarmMode = false; }

void OpenTargetChest() { Cmd.OpenMode = false; }

}  // namespace vx
