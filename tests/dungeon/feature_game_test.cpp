// Chests and traps met through the real game: the keys, the dispatcher and
// the monsters' turns between them.
#include <gtest/gtest.h>

#include <optional>

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/level.h"
#include "kit/game_driver.h"
#include "level_fixture.h"
#include "monsters/services.h"
#include "player/player.h"

namespace vx {
namespace {

// A direction key together with the square offset it moves the player by.
struct Neighbour {
  int key;
  int dx, dy;
};
// The neighbours are listed row by row from the top-left, and FreeNeighbours returns them in that
// same order.
const Neighbour kNeighbours[] = {
    {ScanCode::Pad7, -1, -1}, {ScanCode::Up, 0, -1},  {ScanCode::Pad9, 1, -1}, {ScanCode::Left, -1, 0},
    {ScanCode::Right, 1, 0},  {ScanCode::Pad1, -1, 1}, {ScanCode::Down, 0, 1}, {ScanCode::Pad3, 1, 1},
};

// Free floor squares next to the player, in the order above.
std::vector<Neighbour> FreeNeighbours() {
  std::vector<Neighbour> free;
  for (const Neighbour& n : kNeighbours) {
    const int x = Player.PlayerX + n.dx, y = Player.PlayerY + n.dy;
    const MapCell& c = Level.LevelMap(x, y);
    // A square counts only if it is passable floor with no trap, object or monster on it. This way
    // neither the chest nor the trap shares a square with anything else.
    if (c.CellKind == CellKindCode::Floor && c.Passable && c.TrapKind == 0 && !ObjectAtXY(x, y) && !MonsterAtXY(x, y))
      free.push_back(n);
  }
  return free;
}

// Tries each seed in turn and runs the checks on the first seed whose arrival square has two free
// neighbours. The test fails only if no seed gives that.
TEST(FeaturesInPlay, AChestOpensAndAFloorTrapGoesOff) {
  for (uint64_t seed : {3u, 11u, 29u}) {
    SCOPED_TRACE(seed);
    GameDriver game;
    game.StartNewGame(seed);
    game.GoToDepth(2);
    std::vector<Neighbour> free = FreeNeighbours();
    if (free.size() < 2) continue;  // a cramped arrival: another seed shows it

    // The first free square takes the chest and the second takes the trap.
    const Neighbour c = free[0], t = free[1];
    const int chest = AddFixtureObject("Chest", Player.PlayerX + c.dx, Player.PlayerY + c.dy);
    Level.LevelObjectList[static_cast<size_t>(chest)].Type = "Chest";
    // O enters open mode and the direction key picks the chest. Open mode must be over once the
    // chest shows its open tile.
    ASSERT_TRUE(game.Press(ScanCode::O));
    ASSERT_TRUE(game.Press(c.key));
    EXPECT_EQ(Level.LevelObjectList[static_cast<size_t>(chest)].TileID, NamedTiles.OpenChest);
    EXPECT_FALSE(Cmd.OpenMode());

    // The player's square after the chest is opened; stepping onto the trap must leave the player
    // here.
    const int16_t x = Player.PlayerX, y = Player.PlayerY;
    const int tx = x + t.dx, ty = y + t.dy;
    Level.LevelMap(tx, ty).TrapKind = 8;  // confusing smoke
    ASSERT_TRUE(game.Press(t.key));
    // The trap is cleared from its square when it goes off, and its effect leaves the player
    // confused.
    EXPECT_EQ(Level.LevelMap(tx, ty).TrapKind, 0);
    EXPECT_GT(Player.ConfusedTurns, 0);
    EXPECT_EQ(Player.PlayerX, x) << "the trap stops the step";
    EXPECT_EQ(Player.PlayerY, y);
    // Any problem the driver collected fails the test, and the message carries RecentKeysText.
    EXPECT_TRUE(game.Problems().empty()) << game.RecentKeysText();
    // One seed that gets this far is enough, so the remaining seeds are not tried.
    return;
  }
  FAIL() << "no seed gave room for the chest and the trap";
}

}  // namespace
}  // namespace vx
