// Files from outside the program (the game data, the village map, the
// pictures and the sounds) are read only when they are regular files of a
// sane size: a named pipe would block start-up for ever, and a huge file
// would be read whole before its reader could refuse it. Every loader of
// such a file goes through here.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Far above any file the game ships (the largest picture is 2.4 MB).
constexpr uint64_t kMaxInputFileBytes = 64ull << 20;

// Whether `path` names a regular file (links followed) of at most
// `maxBytes`; false with the reason in `error`. Never blocks.
bool CheckInputFile(const std::string& path, std::string& error, uint64_t maxBytes = kMaxInputFileBytes);

// Reads the whole file into `bytes` after the same checks, made on the
// opened file itself, so a file swapped after the check is caught too.
bool ReadInputFile(const std::string& path, std::string& bytes, std::string& error,
                   uint64_t maxBytes = kMaxInputFileBytes);

}  // namespace vx
