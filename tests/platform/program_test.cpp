// The real program, started as a player would start it, headless.
#include <gtest/gtest.h>

#include "kit/test_x_server.h"
#include "platform/surface.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace vx::proc;

namespace {

struct RunResult {
  int status = -1;
  std::string output;
};

// Runs `exe` from the folder `cwd`, headless, and collects what it prints.
RunResult RunProgram(const fs::path& cwd, const fs::path& exe) {
  RunResult r;
  std::string full = "cd '" + cwd.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 '" +
                     exe.string() + "' 2>&1";
  FILE* p = popen(full.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("vexholm_program_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "a" / "b" / "bin");
    exe = dir / "a" / "b" / "bin" / "vexholm";
    fs::copy_file(VEXHOLM_EXE, exe);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir, exe;
};

TEST_F(ProgramTest, MissingMediaGivesTheBoxOnStandardErrorAndFails) {
  // Run from the temp tree so the current folder holds no media either.
  RunResult r = RunProgram(dir, exe);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("What now ?!? Error number "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("splash.bmp"), std::string::npos) << "names the missing file: " << r.output;
}

TEST_F(ProgramTest, CreatesTheSaveFolderBesideTheProgram) {
  RunProgram(dir, exe);
  EXPECT_TRUE(fs::is_directory(exe.parent_path() / "Save"));
}


// ---- The real program under a real X server and under signals ----------

// The game as built, run in place so it finds its media and sounds.
std::vector<std::string> Game() { return {VEXHOLM_EXE}; }

class ProgramEndsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("vexholm_ends_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The game on the test's X server, its standard error in "game.err".
  std::unique_ptr<Child> StartOnX(const TestXServer& x) {
    return std::make_unique<Child>(
        Game(),
        Environment({"DISPLAY=" + x.Display(), "SDL_AUDIODRIVER=dummy"}, {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"}),
        VEXHOLM_BUILD_DIR, dir / "game.err");
  }
  // Waits until the game's window is on the server (where xwininfo can tell).
  bool WindowUp(const TestXServer& x, Child& game) {
    if (FindTool("xwininfo").empty()) {
      std::this_thread::sleep_for(std::chrono::seconds(3));
      return game.Running();
    }
    for (int i = 0; i < 300 && game.Running(); ++i) {  // up to 30 s on a busy machine
      if (!x.WindowGeometry("Vexholm").empty()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  fs::path dir;
};

TEST_F(ProgramEndsTest, LosingTheXServerEndsTheProgramWithAMessageAndAFailure) {
  TestXServer x(dir);
  if (!x.Up()) GTEST_SKIP() << "no Xvfb here";
  auto game = StartOnX(x);
  ASSERT_TRUE(WindowUp(x, *game)) << ReadFile(dir / "game.err");
  x.Stop();
  // Generous: a sanitizer build on a loaded machine ends slowly.
  const std::optional<int> status = game->End(15000);
  ASSERT_TRUE(status) << "still running fifteen seconds after the X server went";
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_NE(WEXITSTATUS(*status), 0);
  const std::string err = ReadFile(dir / "game.err");
  EXPECT_NE(err.find("connection to the X server was lost"), std::string::npos) << err;
}

TEST_F(ProgramEndsTest, FullScreenFillsAnXScreenWithoutWindowManagerKeepingTheAspect) {
  TestXServer x(dir, "1280x1024x24");
  if (!x.Up()) GTEST_SKIP() << "no Xvfb here";
  if (FindTool("xwininfo").empty()) GTEST_SKIP() << "no xwininfo here";
  auto game = StartOnX(x);
  ASSERT_TRUE(WindowUp(x, *game)) << ReadFile(dir / "game.err");
  EXPECT_EQ(x.WindowGeometry("Vexholm"), "1280x1024+0+0");
  if (FindTool("import").empty()) return;
  // What shows, scaled by 1.25 between black bands of 32 rows above and
  // below: the splash (802x602 at 111,83 of the 1024x768 screen) or, on a
  // slow machine, already the start menu (at 1,1).
  struct Box {
    int left = 1280, right = -1, top = 1024, bottom = -1;
    bool Near(const Box& o) const {
      return std::abs(left - o.left) <= 3 && std::abs(right - o.right) <= 3 && std::abs(top - o.top) <= 3 &&
             std::abs(bottom - o.bottom) <= 3;
    }
  };
  const Box splash{139, 1140, 136, 887}, menu{1, 1279, 33, 991};
  // A shot can also catch the screen between two pictures (nothing yet, or
  // the splash's end) on a loaded machine: shots are taken until one shows
  // either picture whole, a few seconds at most.
  Box shown;
  for (int attempt = 0; attempt < 30 && !(shown.Near(splash) || shown.Near(menu)); ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const vx::Surface shot = x.Screenshot(1280, 1024);
    ASSERT_FALSE(shot.Empty()) << "no shot of the whole 1280x1024 screen";
    shown = Box{};
    for (int py = 0; py < 1024; ++py)
      for (int px = 0; px < 1280; ++px) {
        const vx::Pixel p = shot.At(px, py);
        if (((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255) <= 30) continue;
        shown = {std::min(shown.left, px), std::max(shown.right, px), std::min(shown.top, py),
                 std::max(shown.bottom, py)};
      }
  }
  EXPECT_TRUE(shown.Near(splash) || shown.Near(menu))
      << "drawn from " << shown.left << "," << shown.top << " to " << shown.right << "," << shown.bottom;
}

// Start the game on an X server without a window manager, wait for the
// start menu, click Exit, read the status; again and again, as one run in
// ten once ended with an X error and status 1. A few runs in the normal
// test run; `ctest -L xexit` makes it thirty.
TEST_F(ProgramEndsTest, ExitOnTheStartMenuEndsWithStatusZeroEveryTime) {
  if (FindTool("Xvfb").empty() || FindTool("xdotool").empty() || FindTool("import").empty())
    GTEST_SKIP() << "needs Xvfb, xdotool and ImageMagick's import";
  const char* wanted = std::getenv("VEXHOLM_XEXIT_RUNS");
  const int runs = wanted ? std::max(1, std::atoi(wanted)) : 3;
  // The Exit button's two looks where the start menu shows it on a screen of
  // exactly 1024x768: the menu at (1,1), the button at (352,577) in it.
  const vx::Rect button{353, 578, 353 + 290, 578 + 60};
  vx::Surface up, down;
  std::string error;
  ASSERT_TRUE(vx::LoadBmp(VEXHOLM_SOURCE_DIR "/media/ui/exit_up.bmp", up, error)) << error;
  ASSERT_TRUE(vx::LoadBmp(VEXHOLM_SOURCE_DIR "/media/ui/exit_down.bmp", down, error)) << error;
  auto shows = [&](const vx::Surface& shot, const vx::Surface& look) {
    if (shot.Empty() || look.w != button.Width() || look.h != button.Height()) return false;
    for (int y = 0; y < look.h; ++y)
      for (int x = 0; x < look.w; ++x)
        if ((shot.At(button.Left + x, button.Top + y) & 0xFFFFFF) != (look.At(x, y) & 0xFFFFFF)) return false;
    return true;
  };
  std::ofstream(dir / "lsan.supp") << "leak:libdbus-1.so\n";
  // Each lane has an X server of its own and starts the game there again
  // and again; the lanes run side by side.
  const int lanes = std::min(runs, 5);
  std::vector<std::string> results(static_cast<size_t>(runs));
  auto lane = [&](int l) {
    const fs::path laneDir = dir / ("lane" + std::to_string(l));
    fs::create_directories(laneDir);
    TestXServer x(laneDir, "1024x768x24");
    for (int r = l; r < runs; r += lanes) {
      std::string& result = results[static_cast<size_t>(r)];
      if (!x.Up()) {
        result = "no X server";
        continue;
      }
      const fs::path err = dir / ("run" + std::to_string(r) + ".err");
      // In the sanitizer build: the D-Bus library that SDL's X11 driver
      // opens keeps its data to the end by design (as for the test program).
      Child game(Game(),
                 Environment({"DISPLAY=" + x.Display(), "SDL_AUDIODRIVER=dummy",
                              "LSAN_OPTIONS=suppressions=" + (dir / "lsan.supp").string()},
                             {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"}),
                 VEXHOLM_BUILD_DIR, err);
      bool menu = false;
      for (int i = 0; i < 120 && !menu && game.Running(); ++i) {  // up to a minute on a busy machine
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const vx::Surface shot = x.Screenshot(1024, 768);
        menu = shows(shot, up) || shows(shot, down);
      }
      if (!menu) {
        result = "the start menu never showed: " + ReadFile(err);
        continue;
      }
      Output("DISPLAY=" + x.Display() + " timeout 20 xdotool mousemove " +
             std::to_string((button.Left + button.Right) / 2) + " " + std::to_string((button.Top + button.Bottom) / 2) +
             " sleep 0.2 click 1 2>&1");
      const std::optional<int> status = game.End(20000);
      if (!status)
        result = "still running 20 s after the click";
      else if (!WIFEXITED(*status))
        result = "ended by signal " + std::to_string(WTERMSIG(*status));
      else
        result = "status " + std::to_string(WEXITSTATUS(*status)) +
                 (WEXITSTATUS(*status) == 0 ? "" : ": " + ReadFile(err));
    }
  };
  std::vector<std::thread> threads;
  for (int l = 0; l < lanes; ++l) threads.emplace_back(lane, l);
  for (auto& t : threads) t.join();
  for (int r = 0; r < runs; ++r) EXPECT_EQ(results[static_cast<size_t>(r)], "status 0") << "run " << r + 1;
}

// The processes whose parent is `pid`.
std::vector<pid_t> ChildrenOf(pid_t pid) {
  std::vector<pid_t> children;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) continue;
    const std::string stat = ReadFile(entry.path() / "stat");
    const size_t paren = stat.rfind(')');
    if (paren == std::string::npos) continue;
    std::istringstream fields(stat.substr(paren + 2));
    std::string state;
    pid_t parent = 0;
    if (fields >> state >> parent && parent == pid) children.push_back(std::stoi(name));
  }
  return children;
}

// A start-up fault under X shows its box until it is answered; the box is
// the game's own window, so whatever ends the game takes the box with it,
// and a request to end answers it as OK does: the fault's status, at once.
TEST_F(ProgramEndsTest, AStartUpErrorBoxGoesWithTheGameWhateverEndsIt) {
  if (FindTool("Xvfb").empty() || FindTool("xwininfo").empty() || FindTool("xdotool").empty())
    GTEST_SKIP() << "needs Xvfb, xwininfo and xdotool";
  // The game's own copy, its sounds, and a media folder whose game data is
  // broken: the box comes after the splash.
  const fs::path bin = dir / "a" / "b" / "bin", media = dir / "a" / "b" / "media";
  fs::create_directories(bin);
  fs::create_directories(media);
  fs::copy_file(VEXHOLM_EXE, bin / "vexholm");
  fs::create_directory_symlink(fs::path(VEXHOLM_SOURCE_DIR) / "media" / "sound", bin / "sound");
  for (const auto& f : fs::directory_iterator(fs::path(VEXHOLM_SOURCE_DIR) / "media"))
    if (f.path().filename() != "Liste.xml") fs::create_symlink(f.path(), media / f.path().filename());
  std::ofstream(media / "Liste.xml") << "<GameData><Terrain>";
  struct Case {
    const char* what;
    int signal;        // sent to the game, or
    const char* keys;  // typed on its screen
    const char* ending;
  };
  const Case cases[] = {
      {"SIGTERM", SIGTERM, nullptr, "status 1"},
      {"SIGINT", SIGINT, nullptr, "status 1"},
      {"Enter", 0, "Return", "status 1"},
      {"SIGKILL", SIGKILL, nullptr, "signal 9"},
  };
  std::vector<std::string> results(std::size(cases));
  auto run = [&](size_t i) {
    const Case& c = cases[i];
    std::string& result = results[i];
    const fs::path caseDir = dir / c.what;
    fs::create_directories(caseDir);
    TestXServer x(caseDir, "1024x768x24");
    if (!x.Up()) {
      result = "no X server";
      return;
    }
    const fs::path err = caseDir / "game.err";
    Child game({(bin / "vexholm").string()},
               Environment({"DISPLAY=" + x.Display(), "SDL_AUDIODRIVER=dummy"}, {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"}),
               dir, err);
    // The box's text goes to standard error as the box opens; the game's
    // own window is gone by then.
    bool up = false;
    for (int t = 0; t < 600 && !up && game.Running(); ++t) {  // up to a minute for a sanitizer build on a busy machine
      up = ReadFile(err).find("The XML file was not loaded !") != std::string::npos &&
           !x.WindowGeometry("Vexholm").empty();
      if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!up) {
      result = "the box never showed: " + ReadFile(err);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (!ChildrenOf(game.Pid()).empty()) {
      result = "the box is another process";
      return;
    }
    if (c.keys)
      Output("DISPLAY=" + x.Display() + " timeout 20 xdotool key " + c.keys + " 2>&1");
    else
      game.Signal(c.signal);
    // Generous for a sanitizer build, whose exit checks for leaks.
    const std::optional<int> status = game.End(5000);
    if (!status) {
      result = "still running five seconds later";
      return;
    }
    result = WIFEXITED(*status) ? "status " + std::to_string(WEXITSTATUS(*status))
                                : "signal " + std::to_string(WTERMSIG(*status));
    bool gone = false;
    for (int t = 0; t < 30 && !gone; ++t) {
      gone = x.WindowGeometry("Vexholm").empty();
      if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!gone) result += ", but the box is still on the screen";
  };
  std::vector<std::thread> threads;
  for (size_t i = 0; i < std::size(cases); ++i) threads.emplace_back(run, i);
  for (auto& t : threads) t.join();
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(results[i], cases[i].ending) << cases[i].what;
}

TEST_F(ProgramEndsTest, TerminationSignalsEndTheProgramCleanlyAtAnyMoment) {
  struct Case {
    const char* when;
    int signal;
    int afterMs;
  };
  // The splash is a modal screen; from about seven seconds the start menu
  // waits in the main loop. The first signal comes late enough that a
  // sanitizer build on a busy machine has reached main and its handlers.
  const Case cases[] = {{"during the splash", SIGTERM, 2500}, {"at the start menu", SIGINT, 8000}};
  std::vector<std::unique_ptr<Child>> games;
  const auto t0 = std::chrono::steady_clock::now();
  for (const Case& c : cases)
    games.push_back(std::make_unique<Child>(Game(),
                                            Environment({"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}),
                                            VEXHOLM_BUILD_DIR, dir / (std::string(c.when) + ".err")));
  for (size_t i = 0; i < games.size(); ++i) {
    const Case& c = cases[i];
    std::this_thread::sleep_until(t0 + std::chrono::milliseconds(c.afterMs));
    ASSERT_TRUE(games[i]->Running()) << c.when << ": " << ReadFile(dir / (std::string(c.when) + ".err"));
    games[i]->Signal(c.signal);
    const std::optional<int> status = games[i]->End(3000);
    ASSERT_TRUE(status) << c.when << ": still running three seconds after the signal";
    ASSERT_TRUE(WIFEXITED(*status)) << c.when << ": ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0) << c.when << ": " << ReadFile(dir / (std::string(c.when) + ".err"));
  }
}

}  // namespace
