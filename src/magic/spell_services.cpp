#include "magic/spell_services.h"

#include "player/player.h"
#include "render/status_panel.h"

namespace vx {

void DrawManaBar() {
  if (Player.MaxManaPoints <= 0) return;
  PaintBar(ZandrekWin()["ManaBar"], {51, 51, 255}, {168, 168, 255},
           static_cast<double>(Player.ManaPoints) / Player.MaxManaPoints);
}

}  // namespace vx
