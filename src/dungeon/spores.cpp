/*
 * Draws the spore cloud over a monster's view cell and its neighbours, presents the frame and
 * holds it for a second. It then rebuilds and presents the play field, which removes the cloud.
 */
#include "dungeon/spores.h"

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/level.h"
#include "platform/display.h"
#include "platform/events.h"
#include "render/playfield.h"

namespace vx {

void ShowSporeCloud() {
  const long long i = World.CurMonstPoint;
  if (i < 0 || i >= static_cast<long long>(Level.MonsterList.size())) return;
  const Monster& m = Level.MonsterList[static_cast<size_t>(i)];
  const int16_t tile = GetTileIndex("SporeCloud");
  for (int r = m.PlayfieldY - 1; r <= m.PlayfieldY + 1; ++r) {
    for (int c = m.PlayfieldX - 1; c <= m.PlayfieldX + 1; ++c) {
      // Beyond the view lies the rest of the back buffer, not the play field.
      if (c < 1 || c > kViewColumns || r < 1 || r > kViewRows) continue;
      // View cells count from 1, so cell (1, 1) is drawn at pixel (0, 0).
      BlitTile(tile, (c - 1) * kTileSize, (r - 1) * kTileSize, true);
    }
  }
  BlitPrimSurf();
  Wait(1000);
  MakePlayfield();
  BlitPrimSurf();
}

}  // namespace vx
