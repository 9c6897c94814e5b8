// A saved game of the village without the disk: building the 65,536-byte
// file (header, every section, checksum, scramble), and reading it back
// (unscramble, checksum, decoding and checking every section into the
// staging copy, no commit). Goal: each at most 0.25 times BM_FrameMemcpy
// (blit_bench.cpp).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_level.h"
#include "player/new_character.h"
#include "savegame/savegame.h"

namespace vx {
namespace {

// The village as a new game finds it, with its player.
bool SetUpVillage(benchmark::State& state) {
  std::string error;
  if (!SetUpBenchGame(error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  SeedRandomWith(7);
  World.CurrentDepth = 0;
  ResetDisplayFlags();
  try {
    InitNewPlayer("Bench", StatRoll{12, 17, 15, 14, 14, 14});
    BuildLevel();
  } catch (const ProgramExit&) {
    state.SkipWithError("the village could not be made");
    return false;
  }
  return true;
}

void BM_SaveImageOfTheVillage(benchmark::State& state) {
  if (!SetUpVillage(state)) return;
  for (auto _ : state) {
    std::vector<uint8_t> image = BuildSaveImage();
    benchmark::DoNotOptimize(image.data());
    benchmark::ClobberMemory();
  }
  ResetAll();
}
BENCHMARK(BM_SaveImageOfTheVillage);

void BM_LoadImageOfTheVillage(benchmark::State& state) {
  if (!SetUpVillage(state)) return;
  const std::vector<uint8_t> file = BuildSaveImage();
  auto staged = std::make_unique<StagedGame>();
  for (auto _ : state) {
    std::vector<uint8_t> plain = file;
    if (!StoredChecksumIs(plain, UnscrambleImage(plain))) {
      state.SkipWithError("the checksum does not match");
      break;
    }
    DecodeSaveImage(plain, *staged);
    benchmark::DoNotOptimize(staged.get());
    benchmark::ClobberMemory();
  }
  ResetAll();
}
BENCHMARK(BM_LoadImageOfTheVillage);

}  // namespace
}  // namespace vx
