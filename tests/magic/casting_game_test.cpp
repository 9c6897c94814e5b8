// A spell cast through the real game: M opens the book on the spell last
// chosen, Space takes it, a direction key sends it; the monsters act after.
#include <gtest/gtest.h>

#include <string>

#include "core/gamedata.h"
#include "core/screens.h"
#include "core/state.h"
#include "core/timers.h"
#include "dungeon/level.h"
#include "kit/game_driver.h"
#include "level_fixture.h"
#include "magic/effects.h"
#include "monsters/services.h"
#include "player/player.h"
#include "render/messages.h"

namespace vx {
namespace {

// True when some message line begins with start: rfind from position 0 can only match at the
// front, so a prompt is found by its opening words whatever follows them.
bool Shown(const std::string& start) {
  for (const MessageLine& l : MessageLines)
    if (l.Text.rfind(start, 0) == 0) return true;
  return false;
}

TEST(CastingInPlay, ANewCharactersMagicMissileKillsAKoboldBesideIt) {
  GameDriver game;
  game.StartNewGame(5);
  game.GoToDepth(2);
  struct Neighbour {
    int key, dx, dy;
  };
  // The eight direction keys with the square each one aims at. The first passable square without a
  // monster is taken, so the kobold stands where a missile sent by that key meets it at once.
  const Neighbour around[] = {{ScanCode::Right, 1, 0},  {ScanCode::Left, -1, 0}, {ScanCode::Up, 0, -1},
                              {ScanCode::Down, 0, 1},   {ScanCode::Pad9, 1, -1}, {ScanCode::Pad7, -1, -1},
                              {ScanCode::Pad3, 1, 1},   {ScanCode::Pad1, -1, 1}};
  const Neighbour* way = nullptr;
  for (const Neighbour& n : around) {
    const int nx = Player.PlayerX + n.dx, ny = Player.PlayerY + n.dy;
    if (Level.LevelMap(nx, ny).Passable && !MonsterAtXY(nx, ny)) {
      way = &n;
      break;
    }
  }
  ASSERT_NE(way, nullptr) << "no free square beside the arrival";
  const int16_t px = Player.PlayerX, py = Player.PlayerY;
  const int x = px + way->dx, y = py + way->dy;
  const size_t kobold = static_cast<size_t>(AddFixtureMonster("Kobold", x, y));
  // One hit point, so any strike that lands kills.
  Level.MonsterList[kobold].HP = 1;
  // Mana and its maximum are both 40, so after n tries the mana must read 40 minus n times the
  // missile's cost.
  Player.ManaPoints = Player.MaxManaPoints = 40;

  // A cast may fail (5 in 100 at best); each try costs its mana all the same.
  int casts = 0;
  // Tries stop once the kobold has left its column or lost its hit points, and after eight at
  // most, so a run of failed casts ends the loop instead of hanging it.
  while (casts < 8 && Level.MonsterList[kobold].LevelX == x && Level.MonsterList[kobold].HP > 0) {
    ASSERT_TRUE(game.Press(ScanCode::M));
    ASSERT_TRUE(Screens.SpellsOpen);
    // The book puts the first timer on its casting pace; the direction key puts it back on the
    // play pace.
    EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Cast);
    ASSERT_TRUE(game.Press(ScanCode::Space));
    EXPECT_FALSE(Screens.SpellsOpen);
    EXPECT_TRUE(Cmd.CastMode()) << "the missile waits for its direction";
    EXPECT_TRUE(Shown(">You cast Magic Missile - Dir ?"));
    ASSERT_TRUE(game.Press(way->key));
    ++casts;
    EXPECT_FALSE(Cmd.CastMode());
    EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play);
    EXPECT_EQ(Player.ManaPoints, 40 - casts * SpellTable[1].ManaCost);
    ASSERT_TRUE(game.Problems().empty()) << game.RecentKeysText();
  }
  EXPECT_TRUE(Shown(">The Magic Missile strikes "));
  // A dead kobold shows either as hit points at or below zero or as a monster moved to column 0.
  EXPECT_TRUE(Level.MonsterList[kobold].HP <= 0 || Level.MonsterList[kobold].LevelX == 0) << "the kobold died";
  EXPECT_EQ(Player.PlayerX, px) << "the player did not step";
  EXPECT_EQ(Player.PlayerY, py);
}

}  // namespace
}  // namespace vx
