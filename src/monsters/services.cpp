#include "monsters/services.h"

#include "core/gamedata.h"
#include "core/state.h"
#include "core/vb.h"
#include "dungeon/level.h"
#include "monsters/cells.h"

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

Monster& CurMonst() {
  auto& list = Level.MonsterList;
  const long long i = World.CurMonstPoint;
  if (i >= 0 && i < static_cast<long long>(list.size())) return list[static_cast<size_t>(i)];
  static Monster spare;
  spare = Monster{};
  return spare;
}

bool MonsterKnown() {
  const Monster& m = CurMonst();
  if (World.CurrentDepth == 0) {
    Combat.MonsterDisplayName = m.Name;
    return true;
  }
  // Without a matching kind the name would be the previous monster's: "It".
  bool known = false;
  for (int k = 1; k <= kMaxMonsterTypes; ++k)
    if (MonsterTypes[k].Name == m.Name) known = MonsterTypes[k].Known;
  Combat.MonsterDisplayName = known ? m.Name : "It";
  return known;
}

void MarkMonsterKnown() {
  if (World.CurrentDepth == 0) return;
  const std::string name = CurMonst().Name;
  for (int k = 1; k <= kMaxMonsterTypes; ++k)
    if (MonsterTypes[k].Name == name) MonsterTypes[k].Known = true;
}

}  // namespace vx
