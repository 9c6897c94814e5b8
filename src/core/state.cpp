/*
 * The one instance of each global state record the header declares.
 */
#include "core/state.h"

namespace vx {

ScreenFlags Screens;
ResetCalls Resets;
RunState RunCells;
CommandState Cmd;
WorldState World;

}  // namespace vx
