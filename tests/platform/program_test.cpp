// The real program, started as a player would start it, headless.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace
