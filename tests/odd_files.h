// Test support: what a loader may find in place of its file (a named pipe,
// a folder, a file far too large), and a guard that turns a loader stuck on
// a pipe into a failure instead of a test that never ends.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/input_file.h"

namespace vx {

enum class OddFile { NamedPipe, Folder, TooLarge };

struct OddFileCase {
  OddFile kind;
  const char* what;
};
inline constexpr OddFileCase kOddFiles[] = {
    {OddFile::NamedPipe, "a named pipe"}, {OddFile::Folder, "a folder"}, {OddFile::TooLarge, "a file too large"}};

// Puts an odd file at `path` (removing what was there). The large one is
// sparse: it takes no disk space.
inline void MakeOddFile(const std::filesystem::path& path, OddFile kind) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  switch (kind) {
    case OddFile::NamedPipe:
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
      break;
    case OddFile::Folder:
      std::filesystem::create_directories(path);
      break;
    case OddFile::TooLarge: {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ASSERT_GE(fd, 0) << path;
      ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxInputFileBytes + 1)), 0);
      ::close(fd);
      break;
    }
  }
}

// Runs `load` on a thread of its own; when it has not returned within two
// seconds it is stuck opening `pipe`: the test fails, and a writer that
// comes and goes on the pipe (as often as the loader opens it again) lets it
// go on to the end of an empty file. Exceptions of `load` (a box ending the
// program) come back to the caller.
inline void FinishesWithoutWaiting(const std::filesystem::path& pipe, const std::function<void()>& load) {
  auto done = std::async(std::launch::async, load);
  if (done.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
    ADD_FAILURE() << "the loader waits on the named pipe " << pipe;
    while (done.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout) {
      const int fd = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
      if (fd < 0) break;
      ::usleep(50000);
      ::close(fd);
    }
  }
  done.get();
}

}  // namespace vx
