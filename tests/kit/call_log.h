// What the recorders that stand in for other subsystems' routines saw, in
// order ("LevelObjects", "DamagePlayer 3 Arrow Trap" ...). A fixture clears
// it when it puts its recorders in place and after each test.
#pragma once

#include <string>
#include <vector>

namespace vx {

inline std::vector<std::string>& Recorded() {
  static std::vector<std::string> calls;
  return calls;
}
inline void Record(const std::string& call) { Recorded().push_back(call); }
inline int CountOf(const std::string& call) {
  int n = 0;
  for (const auto& c : Recorded()) n += c == call;
  return n;
}

}  // namespace vx
