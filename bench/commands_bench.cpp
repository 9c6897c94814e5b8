// One turn of walking, as the player plays it: the key dispatched (the move
// test, the step, the redraw of the moved view, the end-of-turn upkeep) and
// the monsters' turn that closes it with its redraw, on a generated depth-10
// level, explored, with its monsters; every timed turn starts from the same
// square and level. Goal: within 8 BM_FrameMemcpy. The walk animation's four
// frames, paced by Timer4, are measured apart.
#include <benchmark/benchmark.h>

#include "bench_level.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "commands/dispatcher.h"
#include "core/gamedata.h"
#include "core/gamedata_reader.h"
#include "core/random.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "monsters/cells.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/scripted_platform.h"
#include "player/player.h"
#include "render/light.h"
#include "render/playfield.h"
#include "render/walk.h"
#include "render/messages.h"
#include "startup/resets.h"

namespace vx {
namespace {

bool Free(int x, int y) {
  const MapCell& c = Level.LevelMap(x, y);
  if (!c.Passable || c.TrapKind != 0) return false;
  for (size_t i = 1; i < Level.MonsterList.size(); ++i)
    if (Level.MonsterList[i].LevelX == x && Level.MonsterList[i].LevelY == y) return false;
  return !ObjectAtXY(x, y);
}

// The nearest monster's distance in moves (Chebyshev).
int NearestMonster(int x, int y) {
  int nearest = 1 << 30;
  for (size_t i = 1; i < Level.MonsterList.size(); ++i)
    nearest = std::min(nearest, std::max(std::abs(Level.MonsterList[i].LevelX - x),
                                         std::abs(Level.MonsterList[i].LevelY - y)));
  return nearest;
}

// A generated depth-10 level, explored whole, with the player on a square
// it can step right from, away from the map's edges so the view
// does not scroll. Monsters are near enough to take their turn (under 20
// squares) but none can strike in the first turn: a blow is not a step, and
// each shows its damage for a tenth of a second anyway.
bool SetUpWalk(std::string& error) {
  if (!SetUpDepthTenLevel(error)) return false;
  // The monsters fight back now: the walker must outlast every repetition.
  Player.HitPoints = Player.MaxHitPoints = 30000;
  Player.PerceptionBase = 20;
  Player.Searching = 20;
  MarkSeenRect(1, 1, kMapWidth, kMapHeight);
  for (int y = 20; y <= 60; ++y)
    for (int x = 30; x <= 100; ++x)
      if (Free(x, y) && Free(x + 1, y) && NearestMonster(x, y) > 5 && NearestMonster(x, y) < 12) {
        Player.PlayerX = Player.PrevPlayerX = static_cast<int16_t>(x);
        Player.PlayerY = Player.PrevPlayerY = static_cast<int16_t>(y);
        View.RecentreLevel = true;
        MakePlayfield();
        Input.NoKeyPending = false;
        return true;
      }
  error = "no square to walk on";
  return false;
}

// A step to the right, the key as Timer1 hands it over.
void StepRight() {
  Input.DIKey = "DIK_RIGHT";
  ActionScope tick;
  ProcessKey();
}

// The walk's start, or nothing when the benchmark is skipped. Each timed turn
// starts from it, so the walk stays a walk among the level's monsters and
// does not become a siege by breeders that multiplied around the walker.
std::optional<TurnStart> StartWalk(benchmark::State& state) {
  std::string error;
  if (!SetUpWalk(error)) {
    state.SkipWithError(error.c_str());
    return std::nullopt;
  }
  return TurnStart{};
}

// Untimed: back to the start with the key pending.
void Rewind(benchmark::State& state, const TurnStart& start) {
  state.PauseTiming();
  start.Restore();
  Input.NoKeyPending = false;
  state.ResumeTiming();
}

void BM_WalkOneTurn(benchmark::State& state) {
  const std::optional<TurnStart> walk = StartWalk(state);
  if (!walk) return;
  const TurnStart& start = *walk;
  long long steps = 0, turns = 0, moved = 0;
  for (auto _ : state) {
    Rewind(state, start);
    StepRight();
    ++turns;
    // A monster that came near can stand in the way: the key is then a blow,
    // which ends its turn by itself.
    if (Steps.StepAnimating) {
      ++steps;
      // The animation's end: the step is over and the monsters take the turn.
      Steps.StepAnimating = false;
      LevelObjects();
    }
    benchmark::DoNotOptimize(Display.PrimarySurface.px.data());
    benchmark::ClobberMemory();
    state.PauseTiming();
    for (size_t i = 1; i < Level.MonsterList.size() && i < start.level.MonsterList.size(); ++i)
      moved += Level.MonsterList[i].LevelX != start.level.MonsterList[i].LevelX ||
               Level.MonsterList[i].LevelY != start.level.MonsterList[i].LevelY;
    state.ResumeTiming();
  }
  int near = 0;
  for (size_t i = 1; i < start.level.MonsterList.size(); ++i) {
    const Monster& m = start.level.MonsterList[i];
    near += std::max(std::abs(m.LevelX - start.player.PlayerX), std::abs(m.LevelY - start.player.PlayerY)) < 20;
  }
  state.counters["monsters"] = static_cast<double>(start.level.MonsterList.size() - 1);
  state.counters["in_range"] = near;
  state.counters["moves_per_turn"] = turns ? static_cast<double>(moved) / static_cast<double>(turns) : 0.0;
  state.counters["steps_share"] = turns ? static_cast<double>(steps) / static_cast<double>(turns) : 0.0;
  ResetAll();
}
BENCHMARK(BM_WalkOneTurn);

// The same with the four animation frames, as the screen shows the step.
void BM_WalkOneTurnAnimated(benchmark::State& state) {
  const std::optional<TurnStart> walk = StartWalk(state);
  if (!walk) return;
  for (auto _ : state) {
    Rewind(state, *walk);
    StepRight();
    for (int tick = 0; tick < 4 && Steps.StepAnimating; ++tick) AnimateStep();
    if (Steps.StepAnimating) {
      state.SkipWithError("the step did not end");
      break;
    }
    benchmark::DoNotOptimize(Display.PrimarySurface.px.data());
    benchmark::ClobberMemory();
  }
  ResetAll();
}
BENCHMARK(BM_WalkOneTurnAnimated);

}  // namespace
}  // namespace vx
