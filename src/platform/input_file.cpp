#include "platform/input_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx {

namespace {

// What a file of this kind and size is refused for; empty when it is fine.
std::string Refusal(const std::string& path, const struct stat& st, uint64_t maxBytes) {
  if (S_ISDIR(st.st_mode)) return path + " is a folder, not a file";
  if (!S_ISREG(st.st_mode)) return path + " is not a regular file (a pipe, a device or a socket)";
  if (static_cast<uint64_t>(st.st_size) > maxBytes)
    return path + " is too large: " + std::to_string(st.st_size) + " bytes, at most " + std::to_string(maxBytes);
  return {};
}

std::string SystemError(const std::string& what, const std::string& path) {
  return "cannot " + what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

bool CheckInputFile(const std::string& path, std::string& error, uint64_t maxBytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    error = SystemError("open", path);
    return false;
  }
  error = Refusal(path, st, maxBytes);
  return error.empty();
}

bool ReadInputFile(const std::string& path, std::string& bytes, std::string& error, uint64_t maxBytes) {
  bytes.clear();
  // Without O_NONBLOCK, opening a named pipe waits for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = SystemError("open", path);
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) error = SystemError("read", path);
  if (ok) {
    error = Refusal(path, st, maxBytes);
    ok = error.empty();
  }
  if (ok) {
    // A regular file: blocking reads from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = SystemError("read", path);
        ok = false;
        break;
      }
      if (n == 0) break;  // shorter than it was a moment ago
      got += static_cast<size_t>(n);
    }
    bytes.resize(got);
  }
  ::close(fd);
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace vx
