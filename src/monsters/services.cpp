#include "monsters/services.h"

#include "core/vb.h"
#include "dungeon/level.h"

namespace vx {

bool MonsterAtXY(long long x, long long y) {
  const auto& list = Level.MonsterList;
  if (list.empty()) return false;
  // The walk is bounded by the list's size, so a damaged link cannot loop.
  size_t i = 0;
  for (size_t steps = 0; steps < list.size(); ++steps) {
    const Monster& m = list[i];
    if (m.LevelX == x && m.LevelY == y) return true;
    if (m.IsLast) return false;
    if (m.NextIndex <= 0 || static_cast<size_t>(m.NextIndex) >= list.size()) return false;
    i = static_cast<size_t>(m.NextIndex);
  }
  return false;
}

bool LevelHasWinMonster() {
  const auto& list = Level.MonsterList;
  for (size_t i = 1; i < list.size(); ++i) {
    if (InStrNoCase(list[i].Def, "WTG") > 0) return true;
    if (list[i].IsLast) break;
  }
  return false;
}

}  // namespace vx
