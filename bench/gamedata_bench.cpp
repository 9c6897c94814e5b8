// Start-up cost of reading the shipped game data (without the one-second
// pause that follows it).
#include <benchmark/benchmark.h>

#include "core/gamedata.h"
#include "core/gamedata_reader.h"
#include "platform/display.h"
#include "platform/scripted_platform.h"
#include "startup/load_data.h"

namespace {

void BM_LoadGameData(benchmark::State& state) {
  vx::InstallScriptedPlatform();
  vx::Display.MediaFolder = std::string(VEXHOLM_SOURCE_DIR) + "/media";
  vx::LoadMediaPicture("essentials.bmp", vx::Display.SpriteSheet);  // the pictures are checked against it
  for (auto _ : state) {
    vx::LoadGameData(/*pause=*/false);
    benchmark::DoNotOptimize(vx::TileTable[1].Name.data());
  }
  state.counters["tiles"] = vx::TileCount();
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
