// The commands a player and CI start with, on a machine where nothing is
// installed: what they ask apt-get to install.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/test_x_server.h"

namespace fs = std::filesystem;

namespace {

class DepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("vexholm_deps_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "tree");
    fs::copy(VEXHOLM_SOURCE_DIR "/scripts", dir / "tree" / "scripts", fs::copy_options::recursive);
    // Nothing is installed; apt-get notes what it is asked for; the build
    // tools do nothing, so the scripts stop where the game would start.
    Stub("dpkg-query", "exit 1");
    Stub("apt-get", "[ \"$1\" = install ] && printf '%s\\n' \"$@\" >>'" + (dir / "installed").string() + "'; exit 0");
    Stub("sudo", "exec \"$@\"");
    for (const char* tool : {"cmake", "python3", "ctest"}) Stub(tool, "exit 0");
  }
  void TearDown() override { fs::remove_all(dir); }

  void Stub(const std::string& name, const std::string& body) {
    const fs::path p = dir / "bin" / name;
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(p, fs::perms::owner_all);
  }
  // Runs a script of the copied tree; the packages apt-get was asked for.
  std::vector<std::string> Installs(const std::string& command) {
    fs::remove(dir / "installed");
    vx::proc::Output("cd '" + (dir / "tree").string() + "' && PATH='" + (dir / "bin").string() +
                     ":/usr/bin:/bin' timeout 60 " + command + " >/dev/null 2>&1");
    std::vector<std::string> pkgs;
    std::ifstream f(dir / "installed");
    for (std::string line; std::getline(f, line);)
      if (!line.empty() && line[0] != '-' && line != "install") pkgs.push_back(line);
    return pkgs;
  }
  fs::path dir;
};

TEST_F(DepsTest, PlayingInstallsOnlyWhatBuildingAndPlayingNeedAndTestingEverything) {
  const std::vector<std::string> play = {"g++", "cmake", "ninja-build", "pkg-config", "libsdl2-dev",
                                         "libsdl2-ttf-dev", "libpugixml-dev", "fonts-liberation2"};
  const std::vector<std::string> testOnly = {"libgtest-dev", "libgmock-dev", "libbenchmark-dev", "xvfb",
                                             "x11-utils",    "xdotool",      "imagemagick"};
  struct Case {
    const char* command;
    bool withTests;
  };
  const Case cases[] = {{"./scripts/play.sh", false}, {"./scripts/test.sh", true}};
  for (const Case& c : cases) {
    const std::vector<std::string> got = Installs(c.command);
    auto has = [&](const std::string& p) { return std::find(got.begin(), got.end(), p) != got.end(); };
    for (const auto& p : play) EXPECT_TRUE(has(p)) << c.command << " leaves out " << p;
    for (const auto& p : testOnly) EXPECT_EQ(has(p), c.withTests) << c.command << (c.withTests ? " leaves out " : " installs ") << p;
  }
}

}  // namespace
