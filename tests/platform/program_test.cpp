// The real program, started as a player would start it, headless.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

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

// A child process with an environment of its own; its standard error goes to
// a file the test reads.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& cwd,
        const fs::path& errFile, int keepFd = -1) {
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_ = ::fork();
    if (pid_ == 0) {
      if (::chdir(cwd.c_str()) != 0) ::_exit(126);
      if (err >= 0) ::dup2(err, 2);
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, 0);
      ::dup2(null, 1);
      if (keepFd >= 0) ::fcntl(keepFd, F_SETFD, 0);
      ::execve(args[0], args.data(), envp.data());
      ::_exit(127);
    }
    if (err >= 0) ::close(err);
  }
  ~Child() {
    if (Running()) {
      ::kill(pid_, SIGKILL);
      End(5000);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Started() const { return pid_ > 0; }
  bool Running() {
    if (pid_ <= 0 || status_) return false;
    End(0);
    return !status_;
  }
  void Signal(int sig) {
    if (Running()) ::kill(pid_, sig);
  }
  // Waits at most `ms` for the end; the wait status once it has ended.
  std::optional<int> End(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (pid_ > 0 && !status_) {
      int st = 0;
      if (::waitpid(pid_, &st, WNOHANG) == pid_) {
        status_ = st;
        break;
      }
      if (std::chrono::steady_clock::now() >= until) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
  }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

std::string ReadFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The environment of this process with `set` added or replacing, and the
// names in `drop` left out.
std::vector<std::string> Environment(const std::vector<std::string>& set, const std::vector<std::string>& drop = {}) {
  std::vector<std::string> env;
  auto name = [](const std::string& kv) { return kv.substr(0, kv.find('=')); };
  auto replaced = [&](const std::string& n) {
    for (const auto& s : set)
      if (name(s) == n) return true;
    for (const auto& d : drop)
      if (d == n) return true;
    return false;
  };
  for (char** e = environ; *e; ++e)
    if (!replaced(name(*e))) env.emplace_back(*e);
  env.insert(env.end(), set.begin(), set.end());
  return env;
}

std::string FindTool(const char* name) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    std::string p = std::string(dir) + "/" + name;
    if (::access(p.c_str(), X_OK) == 0) return p;
  }
  return "";
}

// Runs a command and returns what it printed.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
  }
  return out;
}

// An X server of the test's own, without a window manager, on a free
// display number.
class TestXServer {
 public:
  explicit TestXServer(const fs::path& dir, const std::string& screen = "1280x1024x24") {
    const std::string xvfb = FindTool("Xvfb");
    if (xvfb.empty()) return;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    server_ = std::make_unique<Child>(
        std::vector<std::string>{xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten",
                                 "tcp"},
        Environment({}), dir, dir / "xvfb.log", fds[1]);
    ::close(fds[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd pfd{fds[0], POLLIN, 0};
    char c;
    while (::poll(&pfd, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~TestXServer() { Stop(); }
  TestXServer(const TestXServer&) = delete;
  TestXServer& operator=(const TestXServer&) = delete;

  bool Up() const { return !display_.empty(); }
  const std::string& Display() const { return display_; }
  // Stops the server as its administrator would.
  void Stop() {
    if (server_) {
      server_->Signal(SIGTERM);
      server_->End(5000);
    }
  }
  // The geometry xwininfo gives the window named `name` ("1280x1024+0+0"), or
  // "" while there is none.
  std::string WindowGeometry(const std::string& name) const {
    std::string tree = Output("xwininfo -display " + display_ + " -root -tree 2>/dev/null");
    std::istringstream lines(tree);
    std::string line;
    while (std::getline(lines, line)) {
      if (line.find("\"" + name + "\"") == std::string::npos) continue;
      std::istringstream words(line);
      std::string w;
      while (words >> w)
        if (w.find('x') != std::string::npos && w.find('+') != std::string::npos && std::isdigit(w[0])) return w;
    }
    return "";
  }

 private:
  std::unique_ptr<Child> server_;
  std::string display_;
};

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
        Game(), Environment({"DISPLAY=" + x.Display(), "SDL_AUDIODRIVER=dummy"}, {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"}),
        VEXHOLM_BUILD_DIR, dir / "game.err");
  }
  // Waits until the game's window is on the server (where xwininfo can tell).
  bool WindowUp(const TestXServer& x, Child& game) {
    if (FindTool("xwininfo").empty()) {
      std::this_thread::sleep_for(std::chrono::seconds(3));
      return game.Running();
    }
    for (int i = 0; i < 150 && game.Running(); ++i) {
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
  const std::optional<int> status = game->End(5000);
  ASSERT_TRUE(status) << "still running five seconds after the X server went";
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
  // The splash (802x602 at 111,83 of the 1024x768 screen) scaled by 1.25,
  // between black bands of 32 rows above and below.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const std::string shot = Output("import -display " + x.Display() + " -window root -depth 8 rgb:- 2>/dev/null");
  ASSERT_EQ(shot.size(), 1280u * 1024u * 3u);
  int left = 1280, right = -1, top = 1024, bottom = -1;
  for (int py = 0; py < 1024; ++py)
    for (int px = 0; px < 1280; ++px) {
      const auto* p = reinterpret_cast<const unsigned char*>(shot.data()) + (static_cast<size_t>(py) * 1280 + px) * 3;
      if (p[0] + p[1] + p[2] <= 30) continue;
      left = std::min(left, px);
      right = std::max(right, px);
      top = std::min(top, py);
      bottom = std::max(bottom, py);
    }
  EXPECT_NEAR(left, 139, 3);
  EXPECT_NEAR(right, 1140, 3);
  EXPECT_NEAR(top, 136, 3);
  EXPECT_NEAR(bottom, 887, 3);
}

TEST_F(ProgramEndsTest, TerminationSignalsEndTheProgramCleanlyAtAnyMoment) {
  struct Case {
    const char* when;
    int signal;
    int afterMs;
  };
  // The splash is a modal screen; from about seven seconds the start menu
  // waits in the main loop.
  const Case cases[] = {{"during the splash", SIGTERM, 1000}, {"at the start menu", SIGINT, 8000}};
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
