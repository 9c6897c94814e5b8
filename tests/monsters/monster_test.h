// Fixture for the monsters' tests: the shipped game data, a display for the
// redraws, a level drawn as text, and monsters made to order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_fixture.h"
#include "monsters/turn.h"
#include "render/render_test.h"

namespace vx {

class MonsterTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    World.CurrentDepth = 5;
    Player.HitPoints = Player.MaxHitPoints = 20;
    Player.PlayerSpeed = 11;  // a new character's speed
    redraws = 0;
    redraw_ = RedrawAfterMonsterMove;
    RedrawAfterMonsterMove = CountRedraw;
    briefing_ = ShowMissionBriefing;
  }
  void TearDown() override {
    RedrawAfterMonsterMove = redraw_;
    ShowMissionBriefing = briefing_;
  }

  static int redraws;
  static void CountRedraw() {
    ++redraws;
    RedrawPlayfield();
  }

  // The level from `rows` at (left, top) with the player on "@", the view
  // centred on the player.
  static BuiltFixture Build(const std::vector<std::string>& rows, int left = 40, int top = 30) {
    LevelFixture f;
    f.rows = rows;
    f.left = left;
    f.top = top;
    f.allSeen = true;
    const BuiltFixture b = BuildFixtureLevel(f);
    View.RecentreLevel = true;
    MakePlayfield();
    return b;
  }

  // An awake monster of plain habits on (x, y): it attacks, moves "Normal",
  // sees the player from 10 squares, never weighs its chances (Intel 1) and
  // has the player's speed.
  static int AddMonster(int x, int y, const std::string& kind = "Kobold") {
    const int i = AddFixtureMonster(kind, x, y);
    Monster& m = Level.MonsterList[static_cast<size_t>(i)];
    // Whole strings moved in: GCC 12 warns falsely about assigning literals here.
    m.State = std::string("Attack");
    m.MoveType = std::string("Normal");
    m.DetectRadius = 10;
    m.Intel = 1;
    m.Speed = 11;
    m.Spells = std::string("0");
    m.SleepCount = 0;
    m.Sleep = 0;
    m.FullHP = m.HP = 10;
    m.Multiply = m.ThroughDoor = m.ThroughWall = m.PicksUp = m.Digs = false;
    MakePlayfield();  // its view cell, as the last redraw would have set it
    return i;
  }
  static Monster& Mon(int i) { return Level.MonsterList[static_cast<size_t>(i)]; }

  void (*briefing_)() = nullptr;
  void (*redraw_)() = nullptr;
};

inline int MonsterTest::redraws = 0;

}  // namespace vx
