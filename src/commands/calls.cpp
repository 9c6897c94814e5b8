#include "commands/calls.h"

namespace vx {

CommandCalls Calls;

}  // namespace vx
