// Fixture for traps, chests, tunnelling, level effects and loot: the shipped
// game data and sprite sheet, an open floor round the player, and the other
// subsystems' routines and the effects replaced by recorders.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/feature_calls.h"
#include "dungeon/level.h"
#include "dungeon/traps.h"
#include "kit/call_log.h"
#include "magic/effects.h"
#include "kit/scripted_random.h"
#include "monsters/cells.h"
#include "platform/sound.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"
#include "render/render_test.h"

namespace vx {

// The answers the to-hit recorder gives, first to last; a miss once empty.
inline std::deque<bool>& HitAnswers() {
  static std::deque<bool> answers;
  return answers;
}
// What the level-build recorder lays; by default open floor.
inline void (*&LayNewLevel())() {
  static void (*lay)() = nullptr;
  return lay;
}

inline void RecordFeatureCalls() {
  Recorded().clear();
  HitAnswers().clear();
  LayNewLevel() = nullptr;
  auto& f = FeatureCalls;
  f.MonsterHitRoll = [](long long p) {
    // A trap rolls as no monster, and says so.
    const bool asTrap = World.CurMonstPoint == 0 && TrapCells.TrapAttacking;
    Record("MonsterHitRoll " + std::to_string(p) + (asTrap ? " trap" : ""));
    Combat.HitFlag = !HitAnswers().empty() && HitAnswers().front();
    if (!HitAnswers().empty()) HitAnswers().pop_front();
  };
  f.DamagePlayer = [](long long d, const std::string& killer) {
    Record("DamagePlayer " + std::to_string(d) + " " + killer);
    Player.HitPoints = static_cast<int16_t>(Player.HitPoints - d);
    if (Player.HitPoints <= 0) {
      World.PlayerDeadFlag = true;
      World.KillerName = killer;
    }
  };
  f.LowerStat = [](const std::string& stat, long long change, const std::string& mode) {
    Record("LowerStat " + stat + " " + std::to_string(change) + " " + mode);
  };
  f.CorrodeArmor = [] { Record("CorrodeArmor"); };
  f.PackAttack = [](const std::string& e) { Record("PackAttack " + e); };
  Effects[Effect::SummonMonsters] = [](const EffectArgs&) {
    Record("SummonMonsters");
    // Summoning tests squares of its own through the shared cells.
    Cmd.TargetX = 3;
    Cmd.TargetY = 3;
    Cmd.TargetObject = 0;
  };
  Effects[Effect::SummonUndead] = [](const EffectArgs&) { Record("SummonUndead"); };
  Effects[Effect::RandomTeleport] = [](const EffectArgs& a) {
    Record("RandomTeleport " + std::to_string(a.Distance) + " " + std::string(SourceName(a.Source)) +
           (TrapCells.TrapAttacking ? " attacking" : ""));
  };
  f.BuildLevel = [] {
    Record("BuildLevel " + std::to_string(World.CurrentDepth) + (Arrival.RecentreFall ? " fall" : ""));
    Level = LevelState{};
    if (LayNewLevel()) {
      LayNewLevel()();
    } else {
      Level.LevelMap.Fill(FixtureCell(NamedTiles.Floor, "Floor", true));
    }
  };
  f.GenerateTreasure = [] {
    Record("GenerateTreasure " + Loot.TreasureSource + " " + std::to_string(Loot.LootX) + "," +
         std::to_string(Loot.LootY));
  };
}

class FeatureTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    FloorEverywhere();
    PlaceAndCentre(60, 40);
    World.CurrentDepth = 5;
    Player.HitPoints = Player.MaxHitPoints = 30;
    Player.STR = Player.DEX = Player.INT = 10;
    Player.ExpLevel = 1;
    Player.Perception = 20;
    RecordFeatureCalls();
    Messages = MessageState{};
    sys->played.clear();
    sys->sleeps.clear();
    PlayerScreens.ShowLabels = [](const std::vector<LabelText>& labels) {
      for (const auto& l : labels) Record("Label " + l.Label + " " + l.Caption);
    };
  }
  void TearDown() override {
    Recorded().clear();
    HitAnswers().clear();
    LayNewLevel() = nullptr;
  }

  static MapCell& Cell(int x, int y) { return Level.LevelMap(x, y); }
  static void Put(int x, int y, int16_t tile, const char* kind, bool passable) {
    Cell(x, y) = FixtureCell(tile, kind, passable);
  }
  static LevelObject& Obj(int i) { return Level.LevelObjectList[static_cast<size_t>(i)]; }

  // The sounds played, as their event names' buffers.
  std::vector<int> Played() const { return sys->played; }
  static std::vector<int> Sounds(const std::vector<std::string>& events) {
    std::vector<int> ids;
    for (const auto& e : events) ids.push_back(SoundBufferFor(e));
    return ids;
  }
  // The calls recorded, without the labels.
  static std::vector<std::string> Calls() {
    std::vector<std::string> c;
    for (const auto& s : Recorded())
      if (s.rfind("Label ", 0) != 0) c.push_back(s);
    return c;
  }
};

}  // namespace vx
