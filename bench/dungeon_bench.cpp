// The cost of building a level: dungeon levels at depths 1, 10 and 25 over a
// fixed set of seeds, and the village, measured against BM_FrameMemcpy (one
// copy of the play field's 800 x 640 pixels). A dungeon level costs one
// build per rejected layout plus the kept one; "builds" counts them. The goal
// is a median of at most 1 ms a dungeon level; one draw of a random number,
// of which a level makes some 200,000, is measured on its own.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/gamedata.h"
#include "core/gamedata_reader.h"
#include "core/random.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "platform/display.h"
#include "platform/scripted_platform.h"
#include "startup/resets.h"

namespace vx {
namespace {

void StartGame() {
  InstallScriptedPlatform();
  ResetAll();
  static const GameDataTables tables = [] {
    GameDataLoad load = ParseGameDataFile(std::string(VEXHOLM_SOURCE_DIR) + "/media/Liste.xml");
    return load.Ok() ? *load.Tables : GameDataTables{};
  }();
  InstallGameData(tables);
  Display.MediaFolder = std::string(VEXHOLM_SOURCE_DIR) + "/media";
}

// 64 seeds: the number of layouts a level needs varies a lot from seed to seed.
constexpr size_t kSeedCount = 64;
uint64_t Seed(size_t n) { return 1000 + 7 * (n % kSeedCount); }

void BM_BuildDungeonLevel(benchmark::State& state) {
  StartGame();
  const auto depth = static_cast<int16_t>(state.range(0));
  size_t n = 0;
  uint64_t draws = 0, builds = 0;
  for (auto _ : state) {
    SeedRandomWith(Seed(n++));
    World.CurrentDepth = depth;
    const uint64_t before = RandomDrawCount();
    BuildLevel();
    draws += RandomDrawCount() - before;
    builds += static_cast<uint64_t>(Gen.BuildCount);
    benchmark::DoNotOptimize(Level.MonstCount);
  }
  state.counters["draws"] = benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
  state.counters["builds"] = benchmark::Counter(static_cast<double>(builds), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BuildDungeonLevel)
    ->Arg(1)
    ->Arg(10)
    ->Arg(25)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(64)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One layout attempt (rock, veins, rooms, corridors, monsters, objects and
// the acceptance check), whether it is kept or not.
void BM_DungeonLayoutAttempt(benchmark::State& state) {
  StartGame();
  World.CurrentDepth = 10;
  SeedRandomWith(5);
  for (auto _ : state) {
    StartBuild();
    benchmark::DoNotOptimize(BuildDungeonLayout());
  }
  Gen.LevelBuilding = false;
}
BENCHMARK(BM_DungeonLayoutAttempt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 1000 draws a pass: RandomInt of a constant range (the remainder becomes a
// multiply) and of a range known only at run time.
void BM_RandomDraws1000(benchmark::State& state) {
  ResetRandom();
  SeedRandomWith(9);
  const bool constant = state.range(0) == 0;
  long long n = 2 + state.range(0);
  for (auto _ : state) {
    int sum = 0;
    if (constant) {
      for (int i = 0; i < 1000; ++i) sum += RandomInt(100);
    } else {
      for (int i = 0; i < 1000; ++i) sum += RandomInt(n + (i & 7));
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_RandomDraws1000)->Arg(0)->Arg(97)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BuildVillage(benchmark::State& state) {
  StartGame();
  World.CurrentDepth = 0;
  size_t n = 0;
  for (auto _ : state) {
    SeedRandomWith(Seed(n++));
    BuildLevel();
    benchmark::DoNotOptimize(Level.MonstCount);
  }
}
BENCHMARK(BM_BuildVillage)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vx
