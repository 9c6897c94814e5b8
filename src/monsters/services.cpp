/*
 * Answers questions about the current level's monsters and objects: whether a square holds a
 * monster or a blocking object, whether a square is free, which monster is acting, whether its
 * kind is known, and how far it stands from the player. The acting monster is the MonsterList
 * element at CurMonstPoint, and the distance helpers read that same element.
 */
#include "monsters/services.h"

#include <cstdlib>

#include "core/gamedata.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "monsters/cells.h"
#include "player/player.h"

namespace vx {

bool MonsterAtXY(long long x, long long y) {
  const auto& list = Level.MonsterList;
  if (list.empty()) return false;
  // The walk is bounded by the list's size, so a damaged link cannot loop.
  size_t i = 0;
  // The head, element 0, is compared too. The walk ends at the element flagged last, or at a link
  // that is zero or lies outside the list.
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
    // A positive result from InStrNoCase means the Def text holds "WTG".
    if (InStrNoCase(list[i].Def, "WTG") > 0) return true;
    if (list[i].IsLast) break;
  }
  return false;
}

Monster& CurMonst() {
  auto& list = Level.MonsterList;
  const long long i = World.CurMonstPoint;
  if (i >= 0 && i < static_cast<long long>(list.size())) return list[static_cast<size_t>(i)];
  // An index outside the list gets a shared blank monster that is reset at each such call, so a
  // write to it lasts only until the next miss.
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
  // When several kinds share the name, the flag of the last one wins.
  for (int k = 1; k <= kMaxMonsterTypes; ++k)
    if (MonsterTypes[k].Name == m.Name) known = MonsterTypes[k].Known;
  Combat.MonsterDisplayName = known ? m.Name : "It";
  return known;
}

void MarkMonsterKnown() {
  // On depth 0 every monster already counts as known, so nothing is recorded.
  if (World.CurrentDepth == 0) return;
  const std::string name = CurMonst().Name;
  for (int k = 1; k <= kMaxMonsterTypes; ++k)
    if (MonsterTypes[k].Name == name) MonsterTypes[k].Known = true;
}

bool BlockingObjectAtXY(long long x, long long y) {
  const auto& list = Level.LevelObjectList;
  for (size_t i = 1; i < list.size(); ++i)
    if (list[i].LevelX == x && list[i].LevelY == y && list[i].Passable == "No") return true;
  return false;
}

bool IsFreeCell(long long x, long long y) {
  if (!LevelMapGrid::IsOnMap(x, y) || !Level.LevelMap(x, y).Passable) return false;
  if (x == Player.PlayerX || y == Player.PlayerY) return false;
  return !BlockingObjectAtXY(x, y) && !MonsterAtXY(x, y);
}

namespace {

const Monster* CurrentMonster() {
  const auto& list = Level.MonsterList;
  const long long i = World.CurMonstPoint;
  if (i < 0 || i >= static_cast<long long>(list.size())) return nullptr;
  return &list[static_cast<size_t>(i)];
}

}  // namespace

int16_t MonsterDistanceX() {
  const Monster* m = CurrentMonster();
  const long long dx = m ? std::llabs(static_cast<long long>(Player.PlayerX) - m->LevelX) : 0;
  // A distance below 1, or the lack of a current monster, reads as 1.
  return Clamp16(dx < 1 ? 1 : dx);
}

int16_t MonsterDistanceY() {
  const Monster* m = CurrentMonster();
  const long long dy = m ? std::llabs(static_cast<long long>(Player.PlayerY) - m->LevelY) : 0;
  return Clamp16(dy < 1 ? 1 : dy);
}

int16_t MonsterDistance() {
  const int16_t dx = MonsterDistanceX(), dy = MonsterDistanceY();
  // The larger axis distance wins: dx 3 and dy 5 give 5, and a neighbouring square gives 1.
  if (dx <= 1 && dy <= 1) return 1;
  return dx > dy ? dx : dy;
}

}  // namespace vx
