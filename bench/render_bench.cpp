// One redraw of the play field as every action ends: MakePlayfield (window,
// light rays, mini-map, 500 cells with their overlays) and the copy to the
// screen, on a busy dungeon level. BM_FrameMemcpy, a plain copy of the 800x640 view, is the
// anchor: a frame should cost no more than about six of them.
#include <benchmark/benchmark.h>

#include "bench_level.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/gamedata_reader.h"
#include "core/random.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/scripted_platform.h"
#include "player/player.h"
#include "render/light.h"
#include "render/playfield.h"
#include "startup/resets.h"

namespace vx {
namespace {

// A generated level at depth 10, explored whole, with the player on its
// arrival staircase and the view around it crowded with monsters and items.
bool SetUpBusyLevel(std::string& error) {
  if (!SetUpDepthTenLevel(error)) return false;
  MarkSeenRect(1, 1, kMapWidth, kMapHeight);

  // Every third floor square in view gets a monster or an item.
  const int16_t kinds[] = {NamedTiles.Orc, NamedTiles.Kobold, NamedTiles.SkeletonWarrior, NamedTiles.FloatingEye};
  const int16_t items[] = {NamedTiles.DaggerBodkin, NamedTiles.RedPotion, NamedTiles.IronHelm, NamedTiles.GoldCoins};
  int n = 0;
  for (int y = Player.PlayerY - 9; y <= Player.PlayerY + 10; ++y)
    for (int x = Player.PlayerX - 12; x <= Player.PlayerX + 12; ++x) {
      const MapCell& cell = Level.LevelMap(x, y);
      if (!LevelMapGrid::IsOnMap(x, y) || !cell.Passable || (x == Player.PlayerX && y == Player.PlayerY)) continue;
      if (++n % 3 != 0) continue;
      if (n % 2 == 0) {
        Monster m;
        m.TileID = kinds[n % 4];
        m.LevelX = static_cast<int16_t>(x);
        m.LevelY = static_cast<int16_t>(y);
        m.TileUnder = cell.TileID;
        m.State = "Idle";
        Level.MonsterList.push_back(m);
      } else {
        LevelObject o;
        o.TileID = items[n % 4];
        o.LevelX = static_cast<int16_t>(x);
        o.LevelY = static_cast<int16_t>(y);
        o.TileUnder = cell.TileID;
        Level.LevelObjectList.push_back(o);
      }
    }
  MakePlayfield();
  return true;
}

void BM_MakePlayfieldAndBlit(benchmark::State& state) {
  std::string error;
  if (!SetUpBusyLevel(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    MakePlayfield();
    BlitPrimSurf();
    benchmark::DoNotOptimize(Display.PrimarySurface.px.data());
    benchmark::ClobberMemory();
  }
  state.counters["monsters"] = static_cast<double>(Level.MonsterList.size());
  state.counters["objects"] = static_cast<double>(Level.LevelObjectList.size());
  ResetAll();
}
BENCHMARK(BM_MakePlayfieldAndBlit);

}  // namespace
}  // namespace vx
