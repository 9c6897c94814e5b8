/*
 * Accepts a sound whenever its file exists, and makes a fresh scripted platform the one in use.
 */
#include "platform/scripted_platform.h"

#include <filesystem>

namespace vx {

bool ScriptedPlatform::LoadSound(int id, const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "cannot open " + path;
    return false;
  }
  loadedSounds[id] = path;
  return true;
}

ScriptedPlatform& InstallScriptedPlatform() {
  auto p = std::make_unique<ScriptedPlatform>();
  // Taken before the move, which leaves `p` empty.
  auto& ref = *p;
  SetPlatform(std::move(p));
  return ref;
}

}  // namespace vx
