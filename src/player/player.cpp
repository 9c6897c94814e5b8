#include "player/player.h"

namespace vx {

PlayerState Player;

void ResetPlayer() { Player = PlayerState{}; }

}  // namespace vx
