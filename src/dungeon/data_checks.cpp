/*
 * Checks the monster and item tables for what level building needs and returns one message per
 * problem found.
 */
#include "dungeon/data_checks.h"

#include <algorithm>

#include "dungeon/objects.h"
#include "treasure/magic_depth.h"

namespace vx {

std::vector<std::string> DungeonDataProblems(const GameDataTables& t) {
  std::vector<std::string> problems;
  // Counts are clamped to the tables' limits, so the loops below stay inside them.
  const int kinds = std::clamp<int>(t.MonsterCount, 0, kMaxMonsterTypes);
  if (kinds < 16) {
    problems.push_back("only " + std::to_string(kinds) + " monster kinds: the dungeon draws from kind 15 on");
  } else {
    if (t.MonsterTypes[15].Level > 1)
      problems.push_back("monster kind 15 \"" + t.MonsterTypes[15].Name + "\" has level " +
                         std::to_string(t.MonsterTypes[15].Level) + ": the first depth could draw no kind");
    // Levels must not fall anywhere from kind 15 to the last kind; equal levels pass.
    for (int k = 16; k <= kinds; ++k)
      if (t.MonsterTypes[k].Level < t.MonsterTypes[k - 1].Level)
        problems.push_back("monster kind " + std::to_string(k) + " \"" + t.MonsterTypes[k].Name +
                           "\" is shallower than the kind before it");
  }

  const long long items = std::clamp<long long>(t.ItemKinds.Last(), 0, kMaxItemKinds);
  for (int depth = 1; depth <= 25; ++depth) {
    long long pool = items;
    // The pool is the run of item kinds from 1 whose level is within depth, cut at the first
    // deeper kind. For example, levels 1, 1, 3 give a pool of 2 at depth 2. An empty run still
    // tries kind 1.
    for (long long r = 1; r <= items; ++r)
      if (t.ItemKinds[r].Level > depth) {
        pool = r - 1;
        break;
      }
    pool = std::max<long long>(pool, 1);
    bool any = false;
    for (long long r = 1; r <= std::min(pool, items) && !any; ++r) {
      const std::string& type = t.ItemKinds[r].Type;
      // The first kind that may lie in a room at this depth ends the search.
      any = !IsNeverPlacedType(type) && !TooMagicForDepth(type, depth);
    }
    if (!any)
      problems.push_back("no item kind up to depth " + std::to_string(depth) +
                         " can lie in a room (all gold, gems, remains, furniture or too magic)");
  }
  return problems;
}

}  // namespace vx
