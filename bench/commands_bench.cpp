// One turn of walking, as the player plays it: the key dispatched (the move
// test, the step, the redraw of the moved view, the end-of-turn upkeep) and
// the monsters' turn that closes it with its redraw, on a generated depth-10
// level, explored, with its monsters. Goal: within 8 BM_FrameMemcpy. The
// walk animation's four frames, paced by Timer4, are measured apart.
#include <benchmark/benchmark.h>

#include "bench_level.h"

#include <string>

#include "commands/dispatcher.h"
#include "core/gamedata.h"
#include "core/gamedata_reader.h"
#include "core/random.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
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
  for (size_t i = 1; i < Level.LevelObjectList.size(); ++i)
    if (Level.LevelObjectList[i].LevelX == x && Level.LevelObjectList[i].LevelY == y) return false;
  return true;
}

// A generated depth-10 level, explored whole, with the player on a square
// it can walk right from and back, away from the map's edges so the view
// does not scroll.
bool SetUpWalk(std::string& error) {
  if (!SetUpDepthTenLevel(error)) return false;
  // The monsters fight back now: the walker must outlast every repetition.
  Player.HitPoints = Player.MaxHitPoints = 30000;
  Player.PerceptionBase = 20;
  Player.Searching = 20;
  MarkSeenRect(1, 1, kMapWidth, kMapHeight);
  for (int y = 20; y <= 60; ++y)
    for (int x = 30; x <= 100; ++x)
      if (Free(x, y) && Free(x + 1, y)) {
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

// Right, then back left.
void Step(bool right) {
  Input.DIKey = right ? "DIK_RIGHT" : "DIK_LEFT";
  ActionScope tick;
  ProcessKey();
}

void BM_WalkOneTurn(benchmark::State& state) {
  std::string error;
  if (!SetUpWalk(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  bool right = true;
  long long steps = 0, turns = 0;
  for (auto _ : state) {
    Step(right);
    right = !right;
    ++turns;
    // A monster that came near can stand in the way: the key is then a blow,
    // which ends its turn by itself.
    if (!Cmd.StepAnimating) continue;
    ++steps;
    // The animation's end: the step is over and the monsters take the turn.
    Cmd.StepAnimating = false;
    LevelObjects();
    benchmark::DoNotOptimize(Display.PrimarySurface.px.data());
    benchmark::ClobberMemory();
  }
  state.counters["monsters"] = static_cast<double>(Level.MonsterList.size() - 1);
  state.counters["steps_share"] = turns ? static_cast<double>(steps) / static_cast<double>(turns) : 0.0;
  ResetAll();
}
BENCHMARK(BM_WalkOneTurn);

// The same with the four animation frames, as the screen shows the step.
void BM_WalkOneTurnAnimated(benchmark::State& state) {
  std::string error;
  if (!SetUpWalk(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  bool right = true;
  for (auto _ : state) {
    Step(right);
    right = !right;
    for (int tick = 0; tick < 4 && Cmd.StepAnimating; ++tick) AnimateStep();
    if (Cmd.StepAnimating) {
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
