// The game standing still, measured from outside as the system sees it: CPU
// time from /proc/PID/stat (and, finer, /proc/PID/task/*/schedstat), wake-ups
// from the voluntary context switches in /proc/PID/task/*/status, and the
// peak resident memory (VmHWM) of the real program at its start menu.
//
// Goals, standing still: at most 0.05% of one core and 2 wake-ups a second
// (nothing ticks without work: Timer1 only while a key is held or pending,
// the sound device only while sounds play or just played); at the start
// menu at most 48 MB at peak and 4 threads, whatever the screen's size (a
// screen other than 1024x768 without a graphics card is scaled without
// OpenGL).
//
//   IdleProgram/start_menu            the real program, dummy video and audio
//   IdleProgram/start_menu_x11_WxH    the same on an X server of its own (Xvfb)
//                                     with a screen of W x H, if installed
//   IdleLoop/in_play                  a child process set up in play on the SDL
//                                     platform, standing still in the main loop
//
// Counters: cpu_percent (schedstat), cpu_percent_ticks (stat), wakeups_per_s
// (all threads), game_wakeups_per_s (the main thread), threads, peak_rss_mb.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/state.h"
#include "core/timers.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "render/status_panel.h"
#include "startup/resets.h"
#include "test_x_server.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using proc::ReadFile;

constexpr auto kMeasure = std::chrono::seconds(5);

struct Usage {
  double cpuTicks = 0;  // utime + stime of all threads, from stat
  double gameWakeups = 0;
  // Per thread: CPU time (schedstat) and voluntary switches.
  std::map<std::string, std::pair<double, double>> threads;
};

double Field(const std::string& status, const std::string& name) {
  const size_t at = status.find(name + ":");
  return at == std::string::npos ? 0 : std::atof(status.c_str() + at + name.size() + 1);
}

Usage Read(pid_t pid) {
  Usage u;
  const std::string proc = "/proc/" + std::to_string(pid);
  // The fields after the command name, which is in parentheses.
  const std::string stat = ReadFile(proc + "/stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string f;
  for (int i = 3; i <= 15 && fields >> f; ++i)
    if (i >= 14) u.cpuTicks += std::atof(f.c_str());
  u.gameWakeups = Field(ReadFile(proc + "/status"), "voluntary_ctxt_switches");
  if (DIR* d = opendir((proc + "/task").c_str())) {
    while (dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      const std::string task = proc + "/task/" + e->d_name;
      u.threads[e->d_name] = {std::atof(ReadFile(task + "/schedstat").c_str()),
                              Field(ReadFile(task + "/status"), "voluntary_ctxt_switches")};
    }
    closedir(d);
  }
  return u;
}

// Measures `pid` for a while and sets the counters.
void Measure(benchmark::State& state, pid_t pid) {
  const Usage a = Read(pid);
  const auto t0 = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(kMeasure);
  const Usage b = Read(pid);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  state.SetIterationTime(wall);
  // Threads that lived through the whole measure.
  double cpuNs = 0, wakeups = 0;
  for (const auto& [tid, after] : b.threads) {
    auto before = a.threads.find(tid);
    if (before == a.threads.end()) continue;
    cpuNs += after.first - before->second.first;
    wakeups += after.second - before->second.second;
  }
  state.counters["cpu_percent"] = 100.0 * cpuNs * 1e-9 / wall;
  state.counters["cpu_percent_ticks"] = 100.0 * (b.cpuTicks - a.cpuTicks) / sysconf(_SC_CLK_TCK) / wall;
  state.counters["wakeups_per_s"] = wakeups / wall;
  state.counters["threads"] = static_cast<double>(b.threads.size());
  state.counters["game_wakeups_per_s"] = (b.gameWakeups - a.gameWakeups) / wall;
}

// What the program said on standard error, for a message.
std::string Said(const fs::path& err) {
  std::string text = ReadFile(err);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text.empty() ? "(nothing on standard error)" : text;
}

// How a child ended, for a message.
std::string Ending(int status) {
  if (WIFEXITED(status)) return "status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "wait status " + std::to_string(status);
}

// The program from its start to its start menu (splash, then loading: about
// seven seconds), then standing still; the sound device rests after three
// quiet seconds. A program that ended early (no media found) or that was not
// at its start menu (a start-up box waiting for OK, which a request to end
// answers with status 1) is a failure, not figures.
void IdleProgram(benchmark::State& state, const char* screen) {
  const bool onX = screen != nullptr;
  // The X server's folder, for its log, and the program's standard error.
  const fs::path dir = fs::temp_directory_path() / ("vexholm_idle_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::unique_ptr<proc::TestXServer> server;
  std::vector<std::string> env{"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=dummy"};
  if (onX) {
    server = std::make_unique<proc::TestXServer>(dir, std::string(screen) + "x24");
    if (!server->Up()) {
      state.SkipWithError("no Xvfb here");
      server.reset();
      fs::remove_all(dir);
      return;
    }
    env = {"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11", "DISPLAY=" + server->Display()};
  }
  const fs::path err = dir / "game.err";
  for (auto _ : state) {
    proc::Child game({VEXHOLM_EXE}, proc::Environment(env), fs::current_path(), err);
    std::this_thread::sleep_for(std::chrono::seconds(11));
    if (!game.Running()) {
      const std::optional<int> status = game.End(0);
      state.SkipWithError(("the program ended before its start menu, with " + Ending(status.value_or(-1)) +
                           ": " + Said(err))
                              .c_str());
      break;
    }
    Measure(state, game.Pid());
    state.counters["peak_rss_mb"] =
        Field(ReadFile("/proc/" + std::to_string(game.Pid()) + "/status"), "VmHWM") / 1024.0;
    game.Signal(SIGTERM);
    const std::optional<int> status = game.End(5000);  // killed by its destructor if still running
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
      state.SkipWithError(("the program was not standing at its start menu: asked to end, it " +
                           (status ? "ended with " + Ending(*status) : std::string("went on")) + ": " + Said(err))
                              .c_str());
      break;
    }
  }
  server.reset();
  fs::remove_all(dir);
}
BENCHMARK_CAPTURE(IdleProgram, start_menu, nullptr)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleProgram, start_menu_x11_1024x768, "1024x768")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleProgram, start_menu_x11_1280x1024, "1280x1024")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleProgram, start_menu_x11_1920x1080, "1920x1080")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// In play there is no way in from outside yet with the dummy drivers: a child
// sets the state up as the game has it and runs the main loop.
[[noreturn]] void StandStillInPlay() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SetPlatform(MakeSdlPlatform());
  ResetAll();
  std::string err;
  if (!Sys().OpenDisplay(err) || !Sys().OpenAudio(err)) _exit(2);
  ZandrekWin();
  InitKeyboard();
  Screens.GameRunning = true;
  AcquireKeyboard();  // no key down: nothing pending
  Timer& t1 = MainTimers().Timer1;
  t1.SetInterval(kTimer1Play);
  t1.SetEnabled(true);
  for (;;) PumpOnce();
}

void IdleLoop(benchmark::State& state) {
  for (auto _ : state) {
    const pid_t child = fork();
    if (child == 0) StandStillInPlay();
    std::this_thread::sleep_for(std::chrono::seconds(4));  // its first events; the sound device rests
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      state.SkipWithError("the child could not set up the game");
      return;
    }
    Measure(state, child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
}
BENCHMARK(IdleLoop)->Name("IdleLoop/in_play")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx
