// Child processes and an X server of a test's own (Xvfb, where installed),
// for the tests and benchmarks that run the real program or the SDL platform
// on a screen.
#pragma once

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

#include "platform/surface.h"

namespace vx::proc {

namespace fs = std::filesystem;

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

inline std::string ReadFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The environment of this process with `set` added or replacing, and the
// names in `drop` left out.
inline std::vector<std::string> Environment(const std::vector<std::string>& set,
                                            const std::vector<std::string>& drop = {}) {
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

inline std::string FindTool(const char* name) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    std::string p = std::string(dir) + "/" + name;
    if (::access(p.c_str(), X_OK) == 0) return p;
  }
  return "";
}

// Runs a command and returns what it printed.
inline std::string Output(const std::string& command) {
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
    std::string tree = Output("timeout 20 xwininfo -display " + display_ + " -root -tree 2>/dev/null");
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
  // What the screen shows (ImageMagick's import of the root window); empty
  // unless the screen is `w` by `h`.
  Surface Screenshot(int w, int h) const {
    const std::string rgb =
        Output("timeout 20 import -display " + display_ + " -window root -depth 8 rgb:- 2>/dev/null");
    Surface s;
    if (rgb.size() != static_cast<size_t>(w) * h * 3) return s;
    s = Surface(w, h);
    for (size_t i = 0; i < s.px.size(); ++i)
      s.px[i] = RGBPixel(static_cast<unsigned char>(rgb[3 * i]), static_cast<unsigned char>(rgb[3 * i + 1]),
                         static_cast<unsigned char>(rgb[3 * i + 2]));
    return s;
  }

 private:
  std::unique_ptr<Child> server_;
  std::string display_;
};

}  // namespace vx::proc
