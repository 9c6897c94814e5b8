#include "player/player.h"

namespace vx {

PlayerState Player;

}  // namespace vx
