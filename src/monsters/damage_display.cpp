#include "monsters/damage_display.h"

#include "player/player.h"
#include "render/status_panel.h"

namespace vx {

void DrawHPBar() {
  if (Player.MaxHitPoints <= 0) return;
  PaintBar(ZandrekWin()["HPBar"], {255, 51, 51}, {255, 168, 168},
           static_cast<double>(Player.HitPoints) / Player.MaxHitPoints);
}

}  // namespace vx
