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
// The timeout only stops a program that hangs: a sanitizer build on a busy
// machine may take minutes.
RunResult RunProgram(const fs::path& cwd, const fs::path& exe) {
  RunResult r;
  std::string full = "cd '" + cwd.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 600 '" +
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

// How long anything the program does is waited for: enough for the
// sanitizer build on a machine whose every core is busy. Only a limit:
// each wait ends as soon as what it waits for has happened.
constexpr int kPatienceMs = 180000;

// The line the program prints on standard error as it reaches `stage`
// (asked for with VEXHOLM_SAY_STAGES).
std::string Stage(const std::string& stage) { return "Vexholm: stage: " + stage + "\n"; }

// Waits until the program wrote `text` to its standard error `err`; false
// when it ended without, or the patience ran out.
bool WaitForText(Child& game, const fs::path& err, const std::string& text, int limitMs = kPatienceMs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  for (;;) {
    if (ReadFile(err).find(text) != std::string::npos) return true;
    if (!game.Running() || std::chrono::steady_clock::now() >= until)
      return ReadFile(err).find(text) != std::string::npos;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// How a child ended, for a message.
std::string Ending(const std::optional<int>& status) {
  if (!status) return "still running";
  if (WIFEXITED(*status)) return "status " + std::to_string(WEXITSTATUS(*status));
  if (WIFSIGNALED(*status)) return "signal " + std::to_string(WTERMSIG(*status));
  return "wait status " + std::to_string(*status);
}

// What the program says when something ends it before its start menu.
std::string EndedEarly(int signal) {
  return (signal == SIGINT ? "SIGINT" : "SIGTERM") + std::string(" asked the game to end before the start menu was up.");
}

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
    return std::make_unique<Child>(Game(),
                                   Environment({"DISPLAY=" + x.Display(), "SDL_AUDIODRIVER=dummy", "VEXHOLM_SAY_STAGES=1"},
                                               {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"}),
                                   VEXHOLM_BUILD_DIR, dir / "game.err");
  }
  // Waits until the game's window is open: the splash comes right after it.
  bool WindowUp(Child& game) { return WaitForText(game, dir / "game.err", Stage("splash")); }
  fs::path dir;
};

TEST_F(ProgramEndsTest, LosingTheXServerEndsTheProgramWithAMessageAndAFailure) {
  TestXServer x(dir);
  if (!x.Up()) GTEST_SKIP() << "no Xvfb here";
  auto game = StartOnX(x);
  ASSERT_TRUE(WindowUp(*game)) << ReadFile(dir / "game.err");
  x.Stop();
  const std::optional<int> status = game->End(kPatienceMs);
  ASSERT_TRUE(status) << "still running three minutes after the X server went";
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_NE(WEXITSTATUS(*status), 0);
  const std::string err = ReadFile(dir / "game.err");
  EXPECT_NE(err.find("connection to the X server was lost"), std::string::npos) << err;
}

// An X display nobody answers on: the game asks again for a while, never
// runs on unseen (SDL's "offscreen" driver), and ends saying why with
// status 1; a signal while it asks ends it at once, as anywhere before the
// start menu.
TEST_F(ProgramEndsTest, WhenXRefusesTheWindowTheGameSaysWhyAndFails) {
  int number = 6000 + ::getpid() % 1000;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) || fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
    ++number;
  struct Case {
    const char* what;
    int signal;  // sent once the program has started, or 0
    const char* says;
  };
  const Case cases[] = {{"nothing else", 0, "did not let the game open its window"},
                        {"SIGTERM while it asks again", SIGTERM, nullptr}};
  std::vector<std::string> results(std::size(cases));
  auto run = [&](size_t i) {
    const Case& c = cases[i];
    const fs::path err = dir / ("case" + std::to_string(i) + ".err");
    Child game(Game(),
               Environment({"DISPLAY=:" + std::to_string(number), "SDL_AUDIODRIVER=dummy", "VEXHOLM_SAY_STAGES=1"},
                           {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"}),
               VEXHOLM_BUILD_DIR, err);
    if (c.signal) {
      if (!WaitForText(game, err, Stage("started"))) {
        results[i] = "never started: " + ReadFile(err);
        return;
      }
      game.Signal(c.signal);
    }
    const std::optional<int> status = game.End(kPatienceMs);
    const std::string said = ReadFile(err);
    const std::string says = c.says ? c.says : EndedEarly(c.signal);
    results[i] = Ending(status);
    if (said.find(says) == std::string::npos) results[i] += ", without saying \"" + says + "\": " + said;
    if (said.find(Stage("splash")) != std::string::npos) results[i] += ", after showing its splash";
  };
  std::vector<std::thread> threads;
  for (size_t i = 0; i < std::size(cases); ++i) threads.emplace_back(run, i);
  for (auto& t : threads) t.join();
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(results[i], "status 1") << cases[i].what;
}

TEST_F(ProgramEndsTest, FullScreenFillsAnXScreenWithoutWindowManagerKeepingTheAspect) {
  TestXServer x(dir, "1280x1024x24");
  if (!x.Up()) GTEST_SKIP() << "no Xvfb here";
  if (FindTool("xwininfo").empty()) GTEST_SKIP() << "no xwininfo here";
  auto game = StartOnX(x);
  ASSERT_TRUE(WindowUp(*game)) << ReadFile(dir / "game.err");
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
  // the splash's end): shots are taken until one shows either picture whole.
  Box shown;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
  while (!(shown.Near(splash) || shown.Near(menu)) && game->Running() && std::chrono::steady_clock::now() < until) {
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
// ten once ended with an X error and status 1. Every other run also sends
// SIGTERM right after the click, which comes during the shutdown (or just
// before it): the end stays the clean one. A few runs in the normal test
// run; `ctest -L xexit` makes it thirty.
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
                 Environment({"DISPLAY=" + x.Display(), "SDL_AUDIODRIVER=dummy", "VEXHOLM_SAY_STAGES=1",
                              "LSAN_OPTIONS=suppressions=" + (dir / "lsan.supp").string()},
                             {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"}),
                 VEXHOLM_BUILD_DIR, err);
      if (!WaitForText(game, err, Stage("start menu"))) {
        result = "the start menu never came (" + Ending(game.End(0)) + "): " + ReadFile(err);
        continue;
      }
      // The menu is said as it is placed; it shows with the next present.
      bool menu = false;
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
      while (!menu && game.Running() && std::chrono::steady_clock::now() < until) {
        const vx::Surface shot = x.Screenshot(1024, 768);
        menu = shows(shot, up) || shows(shot, down);
        if (!menu) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      if (!menu) {
        result = "the start menu never showed (" + Ending(game.End(0)) + "): " + ReadFile(err);
        continue;
      }
      Output("DISPLAY=" + x.Display() + " timeout 120 xdotool mousemove " +
             std::to_string((button.Left + button.Right) / 2) + " " + std::to_string((button.Top + button.Bottom) / 2) +
             " sleep 0.2 click 1 2>&1");
      if (r % 2 == 1) game.Signal(SIGTERM);
      const std::optional<int> status = game.End(kPatienceMs);
      result = Ending(status);
      if (status && *status != 0) result += ": " + ReadFile(err);
    }
  };
  std::vector<std::thread> threads;
  for (int l = 0; l < lanes; ++l) threads.emplace_back(lane, l);
  for (auto& t : threads) t.join();
  for (int r = 0; r < runs; ++r)
    EXPECT_EQ(results[static_cast<size_t>(r)], "status 0") << "run " << r + 1 << (r % 2 == 1 ? " (then SIGTERM)" : "");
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
// and a request to end answers it as OK does, whether it comes while the
// box is being made or while it waits: the fault's status, at once.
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
    bool boxUp;        // sent once the box is on the screen, or as soon as its text is said
    int signal;        // sent to the game, or
    const char* keys;  // typed on its screen
    const char* ending;
  };
  const Case cases[] = {
      {"SIGTERM while the box is made", false, SIGTERM, nullptr, "status 1"},
      {"SIGTERM", true, SIGTERM, nullptr, "status 1"},
      {"SIGINT", true, SIGINT, nullptr, "status 1"},
      {"Enter", true, 0, "Return", "status 1"},
      {"SIGKILL", true, SIGKILL, nullptr, "signal 9"},
  };
  std::vector<std::string> results(std::size(cases));
  auto run = [&](size_t i) {
    const Case& c = cases[i];
    std::string& result = results[i];
    const fs::path caseDir = dir / std::to_string(i);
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
    // The box's text goes to standard error as the box is made; the game's
    // own window is gone by then.
    if (!WaitForText(game, err, "The XML file was not loaded !")) {
      result = "the box never came: " + ReadFile(err);
      return;
    }
    if (c.boxUp) {
      bool up = false;
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
      while (!up && game.Running() && std::chrono::steady_clock::now() < until) {
        up = !x.WindowGeometry("Vexholm").empty();
        if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      if (!up) {
        result = "the box never showed: " + ReadFile(err);
        return;
      }
      // The window on the screen is the box: made by the game itself.
      if (!ChildrenOf(game.Pid()).empty()) {
        result = "the box is another process";
        return;
      }
    }
    if (c.keys)
      Output("DISPLAY=" + x.Display() + " timeout 120 xdotool key " + c.keys + " 2>&1");
    else
      game.Signal(c.signal);
    result = Ending(game.End(kPatienceMs));
    // The server takes the window away once it sees the game's connection
    // closed.
    bool gone = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
    while (!gone && std::chrono::steady_clock::now() < until) {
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

// A request to end at each moment the program can be waited for without a
// screen: from its first line, through the splash, to the start menu.
// Before the start menu is up the end says why and fails; from then on it
// is the clean end of a game.
TEST_F(ProgramEndsTest, TerminationSignalsEndTheProgramCleanlyAtAnyMoment) {
  struct Case {
    const char* what;
    const char* stage;  // the line the signal waits for
    int signal;
    int status;
  };
  const Case cases[] = {
      {"as it starts", "started", SIGTERM, 1},         {"during the splash", "splash", SIGTERM, 1},
      {"during the splash", "splash", SIGINT, 1},      {"at the start menu", "start menu", SIGINT, 0},
      {"at the start menu", "start menu", SIGTERM, 0},
  };
  std::vector<std::string> results(std::size(cases));
  auto run = [&](size_t i) {
    const Case& c = cases[i];
    const fs::path err = dir / ("case" + std::to_string(i) + ".err");
    Child game(Game(), Environment({"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "VEXHOLM_SAY_STAGES=1"}),
               VEXHOLM_BUILD_DIR, err);
    if (!WaitForText(game, err, Stage(c.stage))) {
      results[i] = "never reached (" + Ending(game.End(0)) + "): " + ReadFile(err);
      return;
    }
    game.Signal(c.signal);
    results[i] = Ending(game.End(kPatienceMs));
    const bool said = ReadFile(err).find(EndedEarly(c.signal)) != std::string::npos;
    if (said != (c.status != 0)) results[i] += said ? ", saying it ended early" : ", without saying why";
  };
  std::vector<std::thread> threads;
  for (size_t i = 0; i < std::size(cases); ++i) threads.emplace_back(run, i);
  for (auto& t : threads) t.join();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(results[i], "status " + std::to_string(cases[i].status))
        << cases[i].what << " (" << (cases[i].signal == SIGINT ? "SIGINT" : "SIGTERM") << ")";
}

}  // namespace
