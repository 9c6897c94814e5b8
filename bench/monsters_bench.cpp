// The monsters' half of a turn with 300 monsters on a generated level: all
// within 20 squares of the player (near300) or spread over the level
// (scattered300). Every monster is awake and hunting the player.
//
// What is timed is the loop that lets every monster act (the speed rule,
// sleep, the fuzzy choice, moves with path-finding, doors, breeding, the
// blows); the view redraw after each move is replaced by keeping the moved
// monster's view cell, the blows draw nothing, and the one redraw that ends
// every turn is BM_MakePlayfieldAndBlit's business. Each level's turn starts from the same
// saved level, and the reported counter "median_ms" is the median over the
// fixed set of levels of each level's median turn.
//
// Anchors in the same binary: BM_FrameMemcpy, and BM_PlainAStarTurn, a plain
// turn in which every monster in range takes one step of a binary-heap A*
// to the player (no states, no rules). "x_plain" is this turn's median over
// the plain turn's median on the same levels, measured side by side.
#include <benchmark/benchmark.h>

#include "bench_level.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "core/gamedata.h"
#include "core/gamedata_reader.h"
#include "core/random.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "dungeon/monster_place.h"
#include "monsters/actions.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/scripted_platform.h"
#include "player/player.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "render/status_panel.h"
#include "startup/resets.h"

namespace vx {
namespace {

constexpr int kMonsters = 300;
constexpr size_t kLevels = 8;
constexpr int16_t kDepth = 10;

// A made level as its turns start, and the seed that made it.
struct SavedLevel {
  TurnStart start;
  uint64_t seed = 0;
};

bool StartGame(std::string& error) {
  if (!SetUpBenchGame(error)) return false;
  // The monsters strike: the player must outlast every turn of the run.
  Player.HitPoints = Player.MaxHitPoints = 30000;
  return true;
}

bool Floor(int x, int y) { return LevelMapGrid::IsOnMap(x, y) && Level.LevelMap(x, y).Passable; }

// The floor square with even x and y that has the most floor within 19
// squares, counted square by square over the 39x39 block round it: slow, but
// set-up only.
std::pair<int, int> BusiestSquare() {
  int best = -1;
  std::pair<int, int> at{0, 0};
  for (int y = 2; y < kMapHeight; ++y)
    for (int x = 2; x < kMapWidth; ++x) {
      if (!Floor(x, y) || (x % 2) || (y % 2)) continue;
      int n = 0;
      for (int yy = y - 19; yy <= y + 19; ++yy)
        for (int xx = x - 19; xx <= x + 19; ++xx) n += Floor(xx, yy);
      if (n > best) {
        best = n;
        at = {x, y};
      }
    }
  return at;
}

// A level at kDepth from `seed` with 300 awake monsters; false when the level
// has too little floor for them.
bool MakeLevel(uint64_t seed, bool near, SavedLevel& out) {
  SeedRandomWith(seed);
  World.CurrentDepth = kDepth;
  ResetDisplayFlags();
  try {
    BuildLevel();
  } catch (const ProgramExit&) {
    return false;
  }
  Level.MonsterList.assign(1, Monster{});
  Level.MonstCount = 0;
  Level.LevelMonsterTotal = 0;
  const auto [px, py] = BusiestSquare();
  Player.PlayerX = Player.PrevPlayerX = static_cast<int16_t>(px);
  Player.PlayerY = Player.PrevPlayerY = static_cast<int16_t>(py);
  std::vector<std::pair<int, int>> squares;
  for (int y = 2; y < kMapHeight; ++y)
    for (int x = 2; x < kMapWidth; ++x) {
      if (!Floor(x, y) || (x == px && y == py)) continue;
      if (near && (std::abs(x - px) >= 20 || std::abs(y - py) >= 20)) continue;
      squares.push_back({x, y});
    }
  if (squares.size() < kMonsters + 20) return false;
  // The dungeon's kinds up to a little below the depth.
  std::vector<int16_t> kinds;
  for (int16_t k = 15; k <= MonsterTypeCount(); ++k)
    if (MonsterTypes[k].Level <= kDepth + 2) kinds.push_back(k);
  for (int n = 0; n < kMonsters; ++n) {
    const size_t pick = static_cast<size_t>(RandomInt(static_cast<long long>(squares.size())) - 1);
    Gen.PlaceX = static_cast<int16_t>(squares[pick].first);
    Gen.PlaceY = static_cast<int16_t>(squares[pick].second);
    squares.erase(squares.begin() + static_cast<long>(pick));
    Gen.NewMonsterKind = kinds[static_cast<size_t>(RandomInt(static_cast<long long>(kinds.size())) - 1)];
    SpawnMonster();
    Monster& m = Level.MonsterList[static_cast<size_t>(Level.MonstCount - 1)];
    m.SleepCount = 0;
    m.State = "Attack";
  }
  Level.LevelMonsterTotal = kMonsters;
  View.RecentreLevel = true;
  MakePlayfield();
  out.start = TurnStart{};
  out.seed = seed;
  return true;
}

const std::vector<SavedLevel>& Levels(bool near) {
  static std::vector<SavedLevel> nearLevels, scatteredLevels;
  std::vector<SavedLevel>& levels = near ? nearLevels : scatteredLevels;
  if (!levels.empty()) return levels;
  for (uint64_t seed = 100; levels.size() < kLevels && seed < 400; seed += 7) {
    SavedLevel saved;
    if (MakeLevel(seed, near, saved)) levels.push_back(std::move(saved));
  }
  return levels;
}

void Restore(const SavedLevel& s) {
  s.start.Restore();
  Messages = MessageState{};
  SeedRandomWith(s.seed * 31 + 1);
}

// The redraw after a move, reduced to what the monsters' rules read back:
// the moved monster's view cell.
void KeepViewCellOf(Monster& m) {
  const bool in = m.LevelX >= View.ViewLeft && m.LevelX <= View.ViewRight && m.LevelY >= View.ViewTop &&
                  m.LevelY <= View.ViewBottom;
  m.PlayfieldX = in ? static_cast<int16_t>(m.LevelX - View.ViewLeft + 1) : 0;
  m.PlayfieldY = in ? static_cast<int16_t>(m.LevelY - View.ViewTop + 1) : 0;
}
void KeepViewCell() {
  auto& list = Level.MonsterList;
  for (size_t i = 1; i < list.size(); ++i) KeepViewCellOf(list[i]);
}
void KeepMovedViewCell() { KeepViewCellOf(Level.MonsterList[static_cast<size_t>(World.CurMonstPoint)]); }

// The plain turn: every monster less than 20 squares from the player takes
// one step of an A* path to the player over the map's floor (binary heap,
// Chebyshev estimate, better paths re-opened, the arrays cleared for every
// search) when no other monster stands on that step.
void PlainAStarTurn() {
  constexpr int W = kMapWidth + 2, H = kMapHeight + 2;
  static std::vector<int> g(W * H), parent(W * H);
  static std::vector<char> closed(W * H), occupied(W * H);
  std::fill(occupied.begin(), occupied.end(), 0);
  auto& list = Level.MonsterList;
  const auto sq = [](int x, int y) { return y * W + x; };
  for (const Monster& m : list)
    if (m.LevelX > 0) occupied[static_cast<size_t>(sq(m.LevelX, m.LevelY))] = 1;
  const int px = Player.PlayerX, py = Player.PlayerY, goal = sq(px, py);
  for (size_t i = 1; i < list.size(); ++i) {
    Monster& m = list[i];
    if (std::max(std::abs(m.LevelX - px), std::abs(m.LevelY - py)) >= 20) continue;
    std::fill(g.begin(), g.end(), 1 << 30);
    std::fill(closed.begin(), closed.end(), 0);
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const int start = sq(m.LevelX, m.LevelY);
    g[static_cast<size_t>(start)] = 0;
    open.push({std::max(std::abs(m.LevelX - px), std::abs(m.LevelY - py)), start});
    bool found = false;
    while (!open.empty()) {
      const int c = open.top().second;
      open.pop();
      if (closed[static_cast<size_t>(c)]) continue;
      closed[static_cast<size_t>(c)] = 1;
      if (c == goal) {
        found = true;
        break;
      }
      const int cx = c % W, cy = c / W;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const int x = cx + dx, y = cy + dy, s = sq(x, y);
          if (dx == 0 && dy == 0) continue;
          if (s != goal && !Floor(x, y)) continue;
          const int ng = g[static_cast<size_t>(c)] + 1;
          if (ng >= g[static_cast<size_t>(s)]) continue;
          g[static_cast<size_t>(s)] = ng;
          parent[static_cast<size_t>(s)] = c;
          open.push({ng + std::max(std::abs(x - px), std::abs(y - py)), s});
        }
    }
    if (!found) continue;
    int step = goal;
    while (parent[static_cast<size_t>(step)] != start) step = parent[static_cast<size_t>(step)];
    if (step == goal || occupied[static_cast<size_t>(step)]) continue;
    occupied[static_cast<size_t>(start)] = 0;
    occupied[static_cast<size_t>(step)] = 1;
    m.LevelX = static_cast<int16_t>(step % W);
    m.LevelY = static_cast<int16_t>(step / W);
  }
}

void MonstersAct() { LetMonstersAct(ProcessCurState); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A blow is shown as in play (its lines of text, its damage number drawn and
// shown, the view rebuilt and shown again): drawing, not the monsters' work,
// and in play each blow waits a tenth of a second anyway. While this lives
// nothing is drawn: the view is not rebuilt (as at the start menu), there is
// no screen to write text on, no hit-point bar to paint and nothing is shown
// (as without a display); the moved monsters' view cells are kept as above.
struct NoDrawing {
  Surface screen, bar;
  NoDrawing() {
    Screens.AtStartMenu = true;
    Display.Created = false;
    std::swap(screen, Display.PrimarySurface);
    std::swap(bar, ZandrekWin()["HPBar"].Picture);
  }
  ~NoDrawing() {
    Screens.AtStartMenu = false;
    Display.Created = true;
    std::swap(screen, Display.PrimarySurface);
    std::swap(bar, ZandrekWin()["HPBar"].Picture);
  }
};

// Times `turn` on level `s` once, restoring the level first.
double TimeTurn(const SavedLevel& s, void (*turn)()) {
  Restore(s);
  KeepViewCell();
  NoDrawing quiet;
  const auto t0 = std::chrono::steady_clock::now();
  turn();
  const auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(Level.MonsterList.data());
  return std::chrono::duration<double>(t1 - t0).count();
}

// Medians over the levels of each level's median of `rounds` turns of `a`
// and of `b`, timed in turn (a, b, a, b, ...) so that a change of load on
// the machine falls on both alike. Timed one after the other, a busy spell
// during either half moved the ratio between 0.3 and 0.56.
std::pair<double, double> LevelMedians(const std::vector<SavedLevel>& levels, void (*a)(), void (*b)(), int rounds) {
  std::vector<double> perLevelA, perLevelB;
  for (const SavedLevel& s : levels) {
    std::vector<double> ta, tb;
    for (int n = 0; n < rounds; ++n) {
      ta.push_back(TimeTurn(s, a));
      tb.push_back(TimeTurn(s, b));
    }
    perLevelA.push_back(Median(ta));
    perLevelB.push_back(Median(tb));
  }
  return {Median(perLevelA), Median(perLevelB)};
}

void RunTurn(benchmark::State& state, bool near, void (*turn)(), bool compare) {
  std::string error;
  if (!StartGame(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::vector<SavedLevel>& levels = Levels(near);
  if (levels.size() < kLevels) {
    state.SkipWithError("too few levels with room for 300 monsters");
    return;
  }
  void (*const redraw)() = RedrawAfterMonsterMove;
  RedrawAfterMonsterMove = KeepMovedViewCell;
  std::vector<std::vector<double>> times(levels.size());
  size_t n = 0;
  int acting = 0;
  for (auto _ : state) {
    const size_t k = n++ % levels.size();
    const double t = TimeTurn(levels[k], turn);
    times[k].push_back(t);
    state.SetIterationTime(t);
  }
  std::vector<double> perLevel;
  for (const auto& t : times) perLevel.push_back(Median(t));
  const double median = Median(perLevel);
  state.counters["median_ms"] = median * 1e3;
  const TurnStart& first = levels[0].start;
  for (const Monster& m : first.level.MonsterList)
    acting += !m.IsHead && std::max(std::abs(m.LevelX - first.player.PlayerX),
                                    std::abs(m.LevelY - first.player.PlayerY)) < 20;
  state.counters["in_range"] = acting;
  // The kinds that cast spells among the 300 (their spells are part of the
  // timed turn).
  int casters = 0;
  for (const Monster& m : first.level.MonsterList) casters += !m.IsHead && m.Spells != "0";
  state.counters["casters"] = casters;
  if (compare) {
    // Side by side on the same levels, so that load on the machine hits both.
    const auto [mine, plain] = LevelMedians(levels, turn, PlainAStarTurn, 15);
    state.counters["x_plain"] = plain > 0 ? mine / plain : 0;
  }
  RedrawAfterMonsterMove = redraw;
  ResetAll();
}

void BM_MonstersTurn_near300(benchmark::State& state) { RunTurn(state, true, MonstersAct, true); }
void BM_MonstersTurn_scattered300(benchmark::State& state) { RunTurn(state, false, MonstersAct, true); }
void BM_PlainAStarTurn_near300(benchmark::State& state) { RunTurn(state, true, PlainAStarTurn, false); }
void BM_PlainAStarTurn_scattered300(benchmark::State& state) { RunTurn(state, false, PlainAStarTurn, false); }

BENCHMARK(BM_MonstersTurn_near300)->Name("MonstersTurn/near300")->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonstersTurn_scattered300)->Name("MonstersTurn/scattered300")->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainAStarTurn_near300)->Name("PlainAStarTurn/near300")->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainAStarTurn_scattered300)->Name("PlainAStarTurn/scattered300")->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx
