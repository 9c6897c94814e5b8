// Idle cost of the main loop: the SDL platform under the dummy video driver,
// Timer1 ticking at 59 ms, no input, for about three seconds. The loop must
// sleep between ticks; the goal is at most 0.2% of one core.
//
// Counters: cpu_percent (process CPU time over wall time, all threads) and
// wakeups_per_s (rounds of the loop; ~17 means one per tick, no polling).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "core/state.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "startup/resets.h"
#include "render/status_panel.h"
#include "core/timers.h"

namespace vx {
namespace {

double Seconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void IdleLoop(benchmark::State& state, bool inPlay) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SetPlatform(MakeSdlPlatform());
  ResetAll();
  std::string err;
  if (!Sys().OpenDisplay(err)) {
    state.SkipWithError(("no display: " + err).c_str());
    return;
  }
  if (!Sys().HasDisplay()) {
    state.SkipWithError("the dummy display does not count as held");
    Sys().CloseDisplay();
    return;
  }
  ZandrekWin();
  InitDirectInput();
  if (inPlay) {
    Screens.GameRunning = true;
    AcquireKeyboard();  // no key down: nothing pending
  } else {
    Screens.AtStartMenu = true;
  }
  Timer& t1 = MainTimers().Timer1;
  t1.SetInterval(kTimer1Play);
  t1.SetEnabled(true);
  // Settle: the window's first events.
  for (int i = 0; i < 5; ++i) PumpOnce();

  for (auto _ : state) {
    long rounds = 0;
    double cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    double wall0 = Seconds(CLOCK_MONOTONIC);
    uint64_t end = Sys().Ticks() + 3000;
    while (Sys().Ticks() < end) {
      PumpOnce();
      ++rounds;
    }
    double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    double wall = Seconds(CLOCK_MONOTONIC) - wall0;
    state.SetIterationTime(wall);
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    state.counters["wakeups_per_s"] = static_cast<double>(rounds) / wall;
  }
  t1.SetEnabled(false);
  Sys().CloseDisplay();
}

BENCHMARK_CAPTURE(IdleLoop, start_menu, false)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleLoop, in_play, true)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx
