#include "player/level_gain.h"

#include <string>

#include "core/vb.h"
#include "player/player.h"
#include "player/screens.h"

namespace vx {

void GainLevel() {
  if (Player.ExpLevel >= kMaxExpLevel) return;
  Store16(Player.ExpLevel, Player.ExpLevel + 1);
  ShowLabels({{"PlayerLevel", std::to_string(Player.ExpLevel), {}}, {"PlayerTitle", TitleOf(Player.ExpLevel), {}}});
}

}  // namespace vx
