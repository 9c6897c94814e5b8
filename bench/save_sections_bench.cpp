// The saved game's sections of a full village: a built village (its monsters,
// objects and six restocked stocks) and a pack of 22 items, written into the
// 65,536-byte image (BM_SaveSectionsWrite) and decoded and checked into the
// staging copies without a commit (BM_SaveSectionsRead). Goal, with the
// player record and the frame added: each within 0.25 BM_FrameMemcpy.
#include <benchmark/benchmark.h>

#include "bench_level.h"

#include <string>
#include <vector>

#include "core/save_codec.h"
#include "dungeon/saved_objects.h"
#include "monsters/saved_monsters.h"
#include "player/pack.h"
#include "player/saved_pack.h"
#include "shops/saved_stocks.h"

namespace vx {
namespace {

bool SetUpFullVillage(std::string& error) {
  if (!SetUpBenchGame(error)) return false;
  SeedRandomWith(1);
  World.CurrentDepth = 0;
  try {
    BuildLevel();
  } catch (const ProgramExit&) {
    error = "the village builder gave up";
    return false;
  }
  for (int i = 1; i <= kPackSlots; ++i) {
    InvItem& it = Inventory[i];
    it = InvItem{};
    it.Name = "Potion of Restore Life Levels (+" + std::to_string(i) + ")";
    it.FullName = it.Name;
    it.Type = "Potion";
    it.Passable = "Yes";
    it.Quantity = 1;
    it.Weight = 400;
    it.ItemKey = std::to_string(1000000000 + i);
  }
  return true;
}

void WriteSections(std::vector<uint8_t>& image) {
  SaveWriter out(image);
  WritePackSection(out);
  WriteMonstersSection(out);
  WriteObjectsSection(out);
  WriteStocksSection(out);
}

void BM_SaveSectionsWrite(benchmark::State& state) {
  std::string error;
  if (!SetUpFullVillage(error)) return state.SkipWithError(error.c_str());
  std::vector<uint8_t> image(kSaveFileSize, 0);
  for (auto _ : state) {
    image.assign(kSaveFileSize, 0);
    WriteSections(image);
    benchmark::DoNotOptimize(image.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SaveSectionsWrite);

void BM_SaveSectionsRead(benchmark::State& state) {
  std::string error;
  if (!SetUpFullVillage(error)) return state.SkipWithError(error.c_str());
  std::vector<uint8_t> image(kSaveFileSize, 0);
  WriteSections(image);
  for (auto _ : state) {
    SavedPack pack;
    SavedMonsters monsters;
    SavedObjects objects;
    SavedStocks stocks;
    SaveReader in(image);
    ReadPackSection(in, pack);
    ReadMonstersSection(in, monsters);
    ReadObjectsSection(in, objects);
    ReadStocksSection(in, stocks);
    benchmark::DoNotOptimize(stocks.Stocks.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SaveSectionsRead);

}  // namespace
}  // namespace vx
