#include "core/state.h"

namespace vx {

ScreenFlags Screens;
RunState Run;
CommandState Cmd;
WorldState World;

}  // namespace vx
