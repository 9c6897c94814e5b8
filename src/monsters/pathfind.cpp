#include "monsters/pathfind.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <functional>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/level.h"
#include "monsters/services.h"
#include "monsters/square_index.h"
#include "monsters/turn.h"
#include "player/player.h"

namespace vx {

namespace {

constexpr uint16_t kOpen = 0xFFFF;
constexpr uint16_t kEnter = 1, kAdd = 2;

// The search's buffers live for the run and are reused: a node belongs to
// the current search only when its stamp is the search's stamp, so nothing
// is cleared between searches.
struct Scratch {
  std::array<uint32_t, kIndexSquares> stamp{};
  std::array<uint16_t, kIndexSquares> g{};
  std::array<uint16_t, kIndexSquares> parent{};
  std::array<uint16_t, kIndexSquares> closedAt{};  // position in the closed list, kOpen while open
  // A square's answers are the same whichever neighbour asks: worked out at
  // the first ask of a search (asked: its stamp), then read back.
  std::array<uint32_t, kIndexSquares> asked{};
  std::array<uint16_t, kIndexSquares> answers{};  // kEnter, kAdd
  // A min-heap of packed keys: every square enters a search once at most.
  std::vector<uint64_t> open = std::vector<uint64_t>(kIndexSquares);
  uint32_t current = 0;
};

Scratch& Buffers() {
  static Scratch s;
  return s;
}

// Open nodes are ordered by F, then H, then the later addition first. The
// key packs F (19 bits), H (17 bits), the inverted addition number (14 bits)
// and the square (14 bits), so the smallest key is the node to expand. A
// search holds at most one node per map square, fewer than 2^14.
constexpr uint64_t kSeqMax = (1u << 14) - 1;
inline uint64_t PackKey(uint32_t f, uint32_t h, uint32_t seq, uint32_t sq) {
  return (static_cast<uint64_t>(f) << 45) | (static_cast<uint64_t>(h) << 28) | ((kSeqMax - seq) << 14) | sq;
}
inline int KeySquare(uint64_t key) { return static_cast<int>(key & 0x3FFF); }

inline int TileOrNone(int16_t tile) { return tile != 0 ? tile : -1; }

// A fast monster that finds no way (its goal beyond its box, or walled off)
// asks again at each of its actions, often ten or more in a turn, and usually
// nothing has changed meanwhile: that search is kept and answers again while
// the question and the square index's version are the same. The version
// moves with every change the search could see (see SquareIndexVersion).
struct LastSearch {
  bool valid = false;
  PathSearch q;
  uint64_t version = 0;
  PathStep answer;
};

bool SameQuestion(const PathSearch& a, const PathSearch& b) {
  return a.StartX == b.StartX && a.StartY == b.StartY && a.BoxX == b.BoxX && a.BoxY == b.BoxY &&
         a.Radius == b.Radius && a.GoalX == b.GoalX && a.GoalY == b.GoalY && a.ThroughDoor == b.ThroughDoor &&
         a.ThroughWall == b.ThroughWall && a.Digs == b.Digs;
}

[[maybe_unused]] bool SameStep(const PathStep& a, const PathStep& b) {
  return a.X == b.X && a.Y == b.Y && a.Asked == b.Asked && a.LastAnswer == b.LastAnswer;
}

// `exhausted` is set when every square the search could reach was tried.
PathStep Search(const PathSearch& q, const SquareIndexView& ix, bool& exhausted);

}  // namespace

PathStep FindFirstStep(const PathSearch& q) {
  SquareIndexScope scope;
  const SquareIndexView ix = FreshSquareIndex();
  static LastSearch last;
  bool exhausted = false;
  const uint64_t version = SquareIndexVersion();
  if (last.valid && last.version == version && SameQuestion(q, last.q)) {
    // Debug builds (and so the soak) search again to prove the kept answer.
    assert(SameStep(Search(q, ix, exhausted), last.answer));
    return last.answer;
  }
  last.valid = false;
  const PathStep answer = Search(q, ix, exhausted);
  // Only a search that tried everything is worth keeping.
  if (exhausted && q.Remember) last = {true, q, version, answer};
  return answer;
}

namespace {

PathStep Search(const PathSearch& q, const SquareIndexView& ix, bool& exhausted) {
  Scratch& s = Buffers();
  if (++s.current == 0) {
    s.stamp.fill(0);
    s.asked.fill(0);
    s.current = 1;
  }
  const uint32_t stamp = s.current;

  PathStep out;
  out.X = q.BoxX;
  out.Y = q.BoxY;
  if (!LevelMapGrid::IsOnMap(q.StartX, q.StartY)) return out;

  const int wall = TileOrNone(NamedTiles.Wall), door = TileOrNone(NamedTiles.Door),
            secret = TileOrNone(NamedTiles.SecretDoor), earth = TileOrNone(NamedTiles.Earth),
            damaged = TileOrNone(NamedTiles.DamagedWall);
  // The box, clipped to the map: no neighbour scan leaves it.
  const int radius = q.Radius < 0 ? -1 : q.Radius;
  const int xlo = std::max(q.BoxX - radius, 1), xhi = std::min(q.BoxX + radius, kMapWidth);
  const int ylo = std::max(q.BoxY - radius, 1), yhi = std::min(q.BoxY + radius, kMapHeight);
  const int gx = q.GoalX, gy = q.GoalY;
  const int goal = OnIndexGrid(gx, gy) ? IndexSquare(gx, gy) : -1;

  // The hot loop works on plain pointers and locals, so that its stores do
  // not make the compiler read everything again.
  uint32_t* const stamps = s.stamp.data();
  uint16_t* const g = s.g.data();
  uint16_t* const parent = s.parent.data();
  uint16_t* const closedAt = s.closedAt.data();
  uint32_t* const asked = s.asked.data();
  uint16_t* const answersOf = s.answers.data();
  uint64_t* const heap = s.open.data();
  const std::greater<uint64_t> later;
  int heapSize = 0;

  uint32_t seq = 0;
  uint16_t closedCount = 0;
  bool found = false;
  int lastAsked = -1;  // the square asked about last: the search's last answer

  const int start = IndexSquare(q.StartX, q.StartY);
  int cur = start;
  bool atStart = true;
  for (;;) {
    const int cx = cur % kIndexWidth, cy = cur / kIndexWidth;
    const uint32_t childG = (atStart ? 0u : g[cur]) + 1u;
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = cx + dx;
      if (x < xlo || x > xhi) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        const int y = cy + dy;
        if (y < ylo || y > yhi) continue;
        const int sq = cur + dx + dy * kIndexWidth;
        uint16_t answers = answersOf[sq];
        if (asked[sq] != stamp) {
          const SquareInfo& info = ix.Stamps[sq] == ix.Stamp ? ix.Info[sq] : SquareInfo{};
          const MapCell& cell = Level.LevelMap.Inner(x, y);
          const bool yes = EnterAnswer(x, y, gx, gy, info, cell, q.ThroughWall, static_cast<int16_t>(wall));
          bool add = yes;
          if (!yes) {
            const int tile = cell.TileID;
            add = !OnOuterRing(x, y) &&
                  (((tile == door || tile == secret) && q.ThroughDoor) || (tile == wall && q.ThroughWall) ||
                   ((tile == wall || tile == earth || tile == damaged) && q.Digs));
          }
          answers = static_cast<uint16_t>((yes ? kEnter : 0) | (add ? kAdd : 0));
          asked[sq] = stamp;
          answersOf[sq] = answers;
        }
        lastAsked = sq;
        if (!(answers & kEnter) && sq == goal) found = true;
        if (!(answers & kAdd) || stamps[sq] == stamp) continue;
        stamps[sq] = stamp;
        g[sq] = static_cast<uint16_t>(childG);
        parent[sq] = static_cast<uint16_t>(cur);
        closedAt[sq] = kOpen;
        const uint32_t h = static_cast<uint32_t>(std::abs(x - gx) + std::abs(y - gy));
        heap[heapSize++] = PackKey(childG + h, h, seq++, static_cast<uint32_t>(sq));
        std::push_heap(heap, heap + heapSize, later);
      }
    }
    if (!atStart) closedAt[cur] = closedCount++;
    if (found) break;
    if (heapSize == 0) {
      exhausted = true;
      break;
    }
    std::pop_heap(heap, heap + heapSize, later);
    cur = KeySquare(heap[--heapSize]);
    atStart = false;
  }
  if (lastAsked >= 0) {
    out.Asked = true;
    out.LastAnswer = answersOf[lastAsked] & kEnter;
  }
  if (exhausted) return out;

  if (atStart) {
    out.X = q.StartX;
    out.Y = q.StartY;
    return out;
  }
  // One pass down the closed list: a parent counts only when it was closed
  // before the node last taken into the path.
  int node = cur;
  uint16_t limit = s.closedAt[static_cast<size_t>(cur)];
  for (;;) {
    const int p = s.parent[static_cast<size_t>(node)];
    if (s.stamp[static_cast<size_t>(p)] != stamp) break;
    const uint16_t at = s.closedAt[static_cast<size_t>(p)];
    if (at == kOpen || at >= limit) break;
    node = p;
    limit = at;
  }
  out.X = static_cast<int16_t>(node % kIndexWidth);
  out.Y = static_cast<int16_t>(node / kIndexWidth);
  return out;
}

}  // namespace

void FindPath(int16_t GoalX, int16_t GoalY) {
  const Monster& m = CurMonst();
  PathSearch q;
  q.StartX = MonsterTurn.MoveTargetX;
  q.StartY = MonsterTurn.MoveTargetY;
  q.BoxX = m.LevelX;
  q.BoxY = m.LevelY;
  q.Radius = MonsterTurn.PathRadius;
  q.GoalX = GoalX;
  q.GoalY = GoalY;
  q.ThroughDoor = m.ThroughDoor;
  q.ThroughWall = m.ThroughWall;
  q.Digs = m.Digs;
  q.Remember = MonsterTurn.ActionCount >= 1;
  const PathStep step = FindFirstStep(q);
  MonsterTurn.MoveTargetX = step.X;
  MonsterTurn.MoveTargetY = step.Y;
  if (step.Asked) MonsterTurn.MoveAnswer = step.LastAnswer ? "Yes" : "No";
}

void FindPath() { FindPath(Player.PlayerX, Player.PlayerY); }

}  // namespace vx
