/*
 * Keeps a cache of monster counts and object facts per square, built from the level's monster
 * links and object list. Queries go through Fresh, which rebuilds outside any SquareIndexScope
 * and, inside one, only after a stale mark. The monsters' own moves and births adjust the counts
 * in place. Every change of any kind bumps a version number that searches compare.
 */
#include "monsters/square_index.h"

#include <array>
#include <vector>

namespace vx {

namespace {

// A cache, not game state: it is rebuilt from the level whenever in doubt.
struct Index {
  // A square's record counts only when its stamp equals the current build's stamp, so a rebuild
  // never clears the whole info array.
  std::array<uint32_t, kIndexSquares> stamps{};
  std::array<SquareInfo, kIndexSquares> info{};
  uint32_t stamp = 0;
  bool fresh = false;
  int scopes = 0;
  uint64_t version = 0;
};

// A function-local static, so the cache exists before its first use.
Index& TheIndex() {
  static Index index;
  return index;
}

// The first touch of a square in this build turns a leftover record into an empty one before it is
// counted.
SquareInfo& Touch(Index& ix, int sq) {
  if (ix.stamps[static_cast<size_t>(sq)] != ix.stamp) {
    ix.stamps[static_cast<size_t>(sq)] = ix.stamp;
    ix.info[static_cast<size_t>(sq)] = SquareInfo{};
  }
  return ix.info[static_cast<size_t>(sq)];
}

void Rebuild(Index& ix) {
  ++ix.version;
  // When the stamp wraps from its maximum to 0, every stamp is zeroed and counting restarts at 1,
  // so no old square matches a new build.
  if (++ix.stamp == 0) {
    ix.stamps.fill(0);
    ix.stamp = 1;
  }
  const auto& monsters = Level.MonsterList;
  // The links from the head to the tail, bounded by the list's size so a
  // damaged link cannot loop.
  size_t i = 0;
  for (size_t steps = 0; steps < monsters.size(); ++steps) {
    const Monster& m = monsters[i];
    // Element 0 (the head) is counted like the others when it stands on the grid.
    if (OnIndexGrid(m.LevelX, m.LevelY)) ++Touch(ix, IndexSquare(m.LevelX, m.LevelY)).Monsters;
    if (m.IsLast) break;
    if (m.NextIndex <= 0 || static_cast<size_t>(m.NextIndex) >= monsters.size()) break;
    i = static_cast<size_t>(m.NextIndex);
  }
  const auto& objects = Level.LevelObjectList;
  for (size_t k = 1; k < objects.size(); ++k) {
    const LevelObject& o = objects[k];
    if (!LevelMapGrid::IsOnMap(o.LevelX, o.LevelY)) continue;
    SquareInfo& s = Touch(ix, IndexSquare(o.LevelX, o.LevelY));
    if (s.FirstObject == 0) {
      // The first object met has the lowest index, since k rises; the index is held at 32767 so it
      // fits in int16_t.
      s.FirstObject = static_cast<int16_t>(k < 32767 ? k : 32767);
      s.FirstObjectPassable = o.Passable == "Yes";
    }
    if (o.Passable == "No") ++s.BlockingObjects;
  }
  ix.fresh = true;
}

Index& Fresh() {
  Index& ix = TheIndex();
  // Outside any scope each query rebuilds, because nothing outside is obliged to report its
  // changes.
  if (!ix.fresh || ix.scopes == 0) Rebuild(ix);
  return ix;
}

}  // namespace

SquareIndexScope::SquareIndexScope() {
  Index& ix = TheIndex();
  // Whatever happened before the scope began is unknown to the index.
  if (ix.scopes++ == 0) {
    ix.fresh = false;
    ++ix.version;
  }
}

SquareIndexScope::~SquareIndexScope() {
  Index& ix = TheIndex();
  if (--ix.scopes == 0) {
    ix.fresh = false;
    ++ix.version;
  }
}

void MarkSquareIndexStale() {
  Index& ix = TheIndex();
  ix.fresh = false;
  ++ix.version;
}

void NoteSquareChanged() { ++TheIndex().version; }

uint64_t SquareIndexVersion() { return TheIndex().version; }

SquareInfo SquareContents(long long x, long long y) {
  if (!OnIndexGrid(x, y)) return {};
  Index& ix = Fresh();
  const int sq = IndexSquare(static_cast<int>(x), static_cast<int>(y));
  // A square no monster or object touched in this build keeps an old stamp and reads as empty.
  return ix.stamps[static_cast<size_t>(sq)] == ix.stamp ? ix.info[static_cast<size_t>(sq)] : SquareInfo{};
}

void NoteMonsterMoved(long long fromX, long long fromY, long long toX, long long toY) {
  Index& ix = TheIndex();
  ++ix.version;
  // A stale or unscoped index is rebuilt by the next query, so adjusting it here would be wasted.
  if (!ix.fresh || ix.scopes == 0) return;  // the next query rebuilds anyway
  if (OnIndexGrid(fromX, fromY)) {
    SquareInfo& s = Touch(ix, IndexSquare(static_cast<int>(fromX), static_cast<int>(fromY)));
    // The count stays at 0 rather than wrapping below it if the source square was not counted.
    if (s.Monsters > 0) --s.Monsters;
  }
  if (OnIndexGrid(toX, toY)) ++Touch(ix, IndexSquare(static_cast<int>(toX), static_cast<int>(toY))).Monsters;
}

void NoteMonsterAdded(long long x, long long y) {
  Index& ix = TheIndex();
  ++ix.version;
  if (!ix.fresh || ix.scopes == 0) return;
  if (OnIndexGrid(x, y)) ++Touch(ix, IndexSquare(static_cast<int>(x), static_cast<int>(y))).Monsters;
}

SquareIndexView FreshSquareIndex() {
  Index& ix = Fresh();
  return {ix.stamp, ix.stamps.data(), ix.info.data()};
}

}  // namespace vx
