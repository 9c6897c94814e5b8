/*
 * Walks MonsterList from element 1 and splices each dead monster out of the doubly linked chain,
 * joining its neighbours' links; the element stays in the vector. The square index is marked stale
 * afterwards.
 */
#include "monsters/remove_dead.h"

#include "dungeon/level.h"
#include "monsters/square_index.h"

namespace vx {

namespace {

// A link of 9999 marks an element that is already unlinked, so a later call skips it.
constexpr int16_t kUnlinked = 9999;

bool InList(int16_t i) { return i >= 0 && static_cast<size_t>(i) < Level.MonsterList.size(); }

}  // namespace

void RemoveDeadMonsters() {
  auto& list = Level.MonsterList;
  for (size_t i = 1; i < list.size(); ++i) {
    Monster& m = list[i];
    // Neighbours are relinked only when their index lies inside the list.
    if (m.State == "Dead" && m.NextIndex != kUnlinked) {
      if (m.IsLast) {
        if (InList(m.PrevIndex)) {
          // The new tail links to nothing, as every tail does.
          list[static_cast<size_t>(m.PrevIndex)].IsLast = true;
          list[static_cast<size_t>(m.PrevIndex)].NextIndex = 0;
        }
        m.IsLast = false;
        m.NextIndex = m.PrevIndex = kUnlinked;
        break;
      }
      if (InList(m.PrevIndex)) list[static_cast<size_t>(m.PrevIndex)].NextIndex = m.NextIndex;
      if (InList(m.NextIndex)) list[static_cast<size_t>(m.NextIndex)].PrevIndex = m.PrevIndex;
      m.NextIndex = m.PrevIndex = kUnlinked;
    }
    // The scan stops before the tail: it ends when the next element is flagged last or when the
    // vector ends.
    if (i + 1 >= list.size() || list[i + 1].IsLast) break;
  }
  MarkSquareIndexStale();
}

}  // namespace vx
