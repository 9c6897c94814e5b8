// The cost of drawing a frame: the play field is 500 keyed 32x32 tiles, and
// every frame ends in a present. A plain memcpy of the play field is the anchor.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/scale.h"
#include "platform/surface.h"

namespace vx {
namespace {

constexpr Pixel kKey = RGBPixel(0, 0, 255);

// A sheet of sprites with about a third of each tile transparent.
Surface MakeSheet() {
  Surface s(1024, 512);
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      int cx = x % 32 - 16, cy = y % 32 - 16;
      s.At(x, y) = cx * cx + cy * cy > 150 ? kKey : RGBPixel(x * 7, y * 3, x ^ y);
    }
  return s;
}

// The anchor every goal of this binary is measured against: one memcpy of
// an 800x640 frame.
void BM_FrameMemcpy(benchmark::State& state) {
  std::vector<Pixel> from(800 * 640, 0x123456), to(800 * 640);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size() * sizeof(Pixel));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 800 * 640 * 4);
}
BENCHMARK(BM_FrameMemcpy);

void BM_KeyedTiles500(benchmark::State& state) {
  const Surface sheet = MakeSheet();
  Surface back(1024, 768, 0);
  for (auto _ : state) {
    int n = 0;
    for (int row = 0; row < 20; ++row)
      for (int col = 0; col < 25; ++col, ++n) {
        const int sx = (n * 7 % 32) * 32, sy = (n * 3 % 16) * 32;
        Blit(back, {col * 32, row * 32, col * 32 + 32, row * 32 + 32}, sheet, {sx, sy, sx + 32, sy + 32}, &kKey);
      }
    benchmark::DoNotOptimize(back.px.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 500);
}
BENCHMARK(BM_KeyedTiles500);

void BM_SdlPresent(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::unique_ptr<Platform> p = MakeSdlPlatform();
  std::string error;
  if (!p->OpenDisplay(error)) {
    state.SkipWithError(("no display: " + error).c_str());
    return;
  }
  Surface screen(1024, 768);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) screen.At(x, y) = RGBPixel(x, y, x + y);
  for (auto _ : state) p->Present(screen);
  p->CloseDisplay();
}
BENCHMARK(BM_SdlPresent);

// The picture scaled by the processor onto a screen of another size (no
// graphics card): the whole picture, as at a change of screens, and the play
// field alone, as at every frame of a step. Goal: a step's frame (the play
// field on 1920x1080) within a tenth of the walk animation's 40 ms tick.
void BM_ScalePicture(benchmark::State& state) {
  const int sw = static_cast<int>(state.range(0)), sh = static_cast<int>(state.range(1));
  const Rect changed = state.range(2) ? Rect{172, 118, 972, 758} : Rect{0, 0, 1024, 768};
  Surface picture(1024, 768);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) picture.At(x, y) = RGBPixel(x * 5, y * 3, x ^ y);
  PictureScaler scaler;
  scaler.SetUp(1024, 768, FitPicture(1024, 768, sw, sh));
  std::vector<Pixel> screen(static_cast<size_t>(sw) * sh);
  for (auto _ : state) {
    benchmark::DoNotOptimize(scaler.Scale(picture, changed, screen.data(), sw));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * changed.Width() * changed.Height());
}
BENCHMARK(BM_ScalePicture)
    ->ArgNames({"w", "h", "play_field"})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({1280, 1024, 0})
    ->Args({3840, 2160, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx
