#include "core/state.h"

namespace vx {

ScreenFlags Screens;
RunState RunCells;
CommandState Cmd;
WorldState World;

}  // namespace vx
