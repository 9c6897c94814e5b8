// Keys pressed as a person presses them, in the whole game on the scripted
// clock: a press shorter than the repeat delay acts once, however long it
// lasts within it; a key held longer repeats, in a list and in play.
#include <gtest/gtest.h>

#include <cstdlib>

#include "commands/dispatcher.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeon/level.h"
#include "kit/game_driver.h"
#include "monsters/services.h"
#include "player/player.h"
#include "shops/shop_screen.h"

namespace vx {
namespace {

// The key held down for `ms` and let go, then the game left to settle.
void HoldFor(GameDriver& game, int code, uint64_t ms) {
  ScriptedPlatform& sys = game.Sys();
  const uint64_t down = sys.now;
  sys.Key(code, true, down);
  sys.Key(code, false, down + ms);
  game.RunFor(ms + 1000);
}

struct PressLength {
  uint64_t ms;
  bool repeats;
};
constexpr PressLength kPresses[] = {{10, false}, {80, false}, {200, false}, {600, true}};

TEST(HeldKeys, APressMovesAShopListOneRowUntilTheKeyIsHeldPastTheDelay) {
  GameDriver game;
  game.StartNewGame(5);
  const auto fine = [&] { return game.Problems().empty(); };
  ASSERT_TRUE(game.WalkIntoShop(kShopPlaces[1], 300, fine)) << game.RecentKeysText();
  for (const PressLength& p : kPresses) {
    SCOPED_TRACE(std::to_string(p.ms) + " ms");
    ASSERT_TRUE(game.Press(ScanCode::B));
    ASSERT_TRUE(Screens.ShopOpen);
    const Control* list = ShopListControl();
    ASSERT_GE(ListRowCount(list), 9);
    const int from = ListSelection(list);
    HoldFor(game, ScanCode::Down, p.ms);
    const int moved = ListSelection(list) - from;
    if (p.repeats)
      EXPECT_GE(moved, 3);
    else
      EXPECT_EQ(moved, 1);
    game.Press(ScanCode::Esc);
    ASSERT_FALSE(Screens.ShopOpen);
  }
  EXPECT_TRUE(game.Problems().empty()) << game.RecentKeysText();
}

// A straight key toward open ground: the step keys and their offsets.
struct Way {
  int key, dx, dy;
};

// A way of `squares` free squares from the player, or nullptr.
const Way* OpenWay(int squares) {
  static constexpr Way kWays[] = {{ScanCode::Right, 1, 0}, {ScanCode::Left, -1, 0}, {ScanCode::Down, 0, 1},
                                  {ScanCode::Up, 0, -1}};
  for (const Way& w : kWays) {
    bool open = true;
    for (int i = 1; i <= squares && open; ++i) {
      const int x = Player.PlayerX + i * w.dx, y = Player.PlayerY + i * w.dy;
      open = LevelMapGrid::IsOnMap(x, y) && Level.LevelMap(x, y).Passable && !MonsterAtXY(x, y) &&
             !BlockingObjectAtXY(x, y);
    }
    if (open) return &w;
  }
  return nullptr;
}

TEST(HeldKeys, InPlayAPressIsOneStepOrOneTurnAndAKeyHeldPastTheDelayWalksOn) {
  GameDriver game;
  game.StartNewGame(5);
  RunCells.BriefingShown = true;  // the village's briefing would hold the keys
  for (const PressLength& p : kPresses) {
    SCOPED_TRACE(std::to_string(p.ms) + " ms");
    const Way* way = OpenWay(8);
    ASSERT_NE(way, nullptr) << "no open ground around " << Player.PlayerX << "," << Player.PlayerY;
    const int16_t x = Player.PlayerX, y = Player.PlayerY;
    HoldFor(game, way->key, p.ms);
    const int steps = std::abs(Player.PlayerX - x) + std::abs(Player.PlayerY - y);
    if (p.repeats)
      EXPECT_GE(steps, 2);
    else
      EXPECT_EQ(steps, 1);

    // The wait key has no walk to wait for: each hand-over is a turn.
    const int dispatched = Dispatch.Count;
    HoldFor(game, ScanCode::Pad5, p.ms);
    if (p.repeats)
      EXPECT_GE(Dispatch.Count - dispatched, 3);
    else
      EXPECT_EQ(Dispatch.Count - dispatched, 1);
  }
  EXPECT_TRUE(game.Problems().empty()) << game.RecentKeysText();
}

}  // namespace
}  // namespace vx
