// The copy of the composed view to the screen, as the game does it after
// every redraw, with its present. The dummy driver's screen is 1024x768, so
// the view goes from the back buffer straight into the window's pixels. Goal:
// at most 1.3 times BM_FrameMemcpy (blit_bench.cpp), one copy of the frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/platform.h"
#include "startup/resets.h"
#include "render/status_panel.h"

namespace vx {
namespace {

void BM_BlitPrimSurfWithPresent(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SetPlatform(MakeSdlPlatform());
  ResetAll();
  std::string error;
  if (!Sys().OpenDisplay(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Display.PrimarySurface = Surface(1024, 768, 0);
  Display.BackBuffer = Surface(1024, 768, RGBPixel(40, 80, 120));
  Display.ScreenClipper = {PlayFieldRect, MessageAreaRect};
  Display.Created = true;
  PresentHook = PresentScreen;
  ShowWindow(ZandrekWin());
  PresentIfDirty();
  for (auto _ : state) {
    BlitPrimSurf();
    benchmark::ClobberMemory();
  }
  ResetAll();
  Sys().CloseDisplay();
}
BENCHMARK(BM_BlitPrimSurfWithPresent);

}  // namespace
}  // namespace vx
