// Running on small hand-made maps: the run key, a straight key, then one
// square per Timer3 tick until the run stops.
#include "commands/running.h"

#include <utility>

#include "command_test.h"
#include "core/windows.h"
#include "level_fixture.h"
#include "magic/flags.h"
#include "render/walk.h"

namespace vx {
namespace {

using Square = std::pair<int, int>;

// Each helper reads and writes the global game state (Player, Steps, Cmd, MainTimers, Level), so
// each test must draw its map with Map before calling Run or ExpectStopped.
class RunningTest : public CommandTest {
 protected:
  // The map drawn with its first character on square (10, 10); the player
  // on (10 + column, 10 + row) of it, the view centred.
  BuiltFixture Map(const LevelFixture& f, int column, int row) {
    // The level is built before the player is placed, so the placement and the centring work on
    // the new level's squares.
    BuiltFixture built = BuildFixtureLevel(f);
    PlaceAndCentre(f.left + column, f.top + row);
    return built;
  }
  BuiltFixture Map(std::vector<std::string> rows, int column, int row) {
    LevelFixture f;
    f.rows = std::move(rows);
    // With both offsets at 10, the map's character at (column, row) lies on square At(column,
    // row), e.g. At(8, 1) is (18, 11).
    f.left = f.top = 10;
    return Map(f, column, row);
  }
  static Square At(int column, int row) { return {10 + column, 10 + row}; }
  static Square Where() { return {Player.PlayerX, Player.PlayerY}; }

  // The run key, then `key`; then Timer3 ticks until the run has stopped.
  // The player's square after each tick.
  std::vector<Square> Run(const char* key) {
    // DIK_GRAVE only arms the run; the direction key that follows starts it.
    Press("DIK_GRAVE");
    EXPECT_TRUE(Cmd.Running());
    Press(key);
    EXPECT_FALSE(Steps.RunStopped) << "the run starts";
    std::vector<Square> ticks;
    // Each pass moves the fake clock on by one Timer3 period, so DoEvents fires one run step. The
    // square is pushed even on the tick that stops the run, so a run ending on a square it cannot
    // pass yields one entry more than its moves. The 400 cap ends a run that never stops.
    for (int i = 0; i < 400 && !Steps.RunStopped; ++i) {
      sys->now += kTimer3Run;
      DoEvents();
      ticks.push_back(Where());
    }
    return ticks;
  }
  // The run is over and the keys are taken again.
  static void ExpectStopped() {
    EXPECT_TRUE(Steps.RunStopped);
    EXPECT_FALSE(Cmd.Running());
    // A stopped run hands control back: Timer3, which drives the steps, is off, and Timer1, which
    // takes keys, is on again.
    EXPECT_FALSE(MainTimers().Timer3.Enabled());
    EXPECT_TRUE(MainTimers().Timer1.Enabled());
    EXPECT_TRUE(Input.NoKeyPending) << "the held key is dropped";
    EXPECT_EQ(RunSteps.RunStepCount, 0);
    EXPECT_FALSE(Steps.ViewScrolled);
    EXPECT_TRUE(Cmd.DirectionReady());
  }
};

// The player starts on column 1 and the dead end is column 8: seven moves, seven monster turns,
// and an eighth tick that stops without moving.
TEST_F(RunningTest, AStraightCorridorRunsToItsDeadEnd) {
  Map({"##########",
       "#::::::::#",
       "##########"},
      1, 1);
  Player.AfraidTurns = 5;
  const auto ticks = Run("DIK_RIGHT");
  EXPECT_EQ(Where(), At(8, 1));
  EXPECT_EQ(ticks.size(), 8u) << "seven moves and the stop";
  EXPECT_EQ(CountOf("LevelObjects"), 7) << "the monsters act after every square";
  EXPECT_EQ(Player.AfraidTurns, 5) << "a run counts no affliction down";
  // PrevPlayerX is column 7, the square before the last one.
  EXPECT_EQ(Player.PrevPlayerX, 10 + 7);
  EXPECT_EQ(View.PFPlayerX, Player.PlayerX - View.ViewLeft + 1);
  EXPECT_EQ(Walk.LastDirection, "right");
  // The only message is the direction prompt.
  EXPECT_TRUE(MessagesShown().size() == 1 && MessagesShown()[0] == ">Run - which dir ?") << "a run stops without a word";
  ExpectStopped();
}

// Three moves reach the bend at column 4. The next tick turns down without moving, and without a
// monster turn. Three moves down reach row 4, then comes the stop tick: 8 ticks, 6 monster turns.
TEST_F(RunningTest, ARunFollowsABendWithATickThatDoesNotMove) {
  Map({"######",
       "#::::#",
       "####:#",
       "   #:#",
       "   #:#",
       "   ###"},
      1, 1);
  const auto ticks = Run("DIK_RIGHT");
  const std::vector<Square> expected = {At(2, 1), At(3, 1), At(4, 1), At(4, 1), At(4, 2), At(4, 3), At(4, 4),
                                        At(4, 4)};
  EXPECT_EQ(ticks, expected);
  EXPECT_EQ(Cmd.Direction, "down");
  EXPECT_EQ(CountOf("LevelObjects"), 6);
  ExpectStopped();
}

// RunStep runs one step directly, with no clock. The turning step leaves the player on (4, 1),
// sets the count back to 0 and keeps Timer3 on, so the run goes on downward. LastDirection keeps
// the last direction actually walked.
TEST_F(RunningTest, TheTurnAtABendRestartsTheCount) {
  Map({"######",
       "#::::#",
       "####:#",
       "   #:#",
       "   ###"},
      1, 1);
  Press("DIK_GRAVE");
  Press("DIK_RIGHT");
  for (int i = 0; i < 3; ++i) RunStep();
  EXPECT_EQ(RunSteps.RunStepCount, 3);
  RunStep();
  EXPECT_EQ(Where(), At(4, 1));
  EXPECT_EQ(RunSteps.RunStepCount, 0);
  EXPECT_EQ(Cmd.Direction, "down");
  EXPECT_EQ(Walk.LastDirection, "right");
  EXPECT_TRUE(MainTimers().Timer3.Enabled());
}

// From (3, 4) the run goes up to the crossbar at row 1. There, floor to both sides means no single
// corner, so the direction stays up and the run ends at the wall above.
TEST_F(RunningTest, AtAJunctionNoCornerIsTakenAndTheRunStopsAtTheWall) {
  Map({"#######",
       "#:::::#",
       "###:###",
       "###:###",
       "###:###",
       "#######"},
      3, 4);
  Run("DIK_UP");
  EXPECT_EQ(Where(), At(3, 1));
  EXPECT_EQ(Cmd.Direction, "up");
  ExpectStopped();
}

// Floor lies beside the player from the first square, yet the run still makes two moves, to column
// 3, before it stops: two monster turns.
TEST_F(RunningTest, RoomFloorBesideThePathStopsTheRunFromItsThirdSquare) {
  Map({"############",
       "#..........#",
       "#..........#",
       "#..........#",
       "############"},
      1, 2);
  Run("DIK_RIGHT");
  EXPECT_EQ(Where(), At(3, 2)) << "two squares past the floor beside, then the stop";
  EXPECT_EQ(CountOf("LevelObjects"), 2);
  ExpectStopped();
}

// The kobold at (1, 2) is diagonal to the player on (2, 1). The single tick records the start
// square and no monster turn.
TEST_F(RunningTest, AMonsterNextToThePlayerStopsTheRunBeforeItsFirstSquare) {
  LevelFixture f;
  f.rows = {"#######",
            "#:::::#",
            "#o#####"};
  f.left = f.top = 10;
  f.legend['o'] = {true, "Kobold"};
  Map(f, 2, 1);
  const auto ticks = Run("DIK_RIGHT");
  EXPECT_EQ(ticks, std::vector<Square>{At(2, 1)});
  EXPECT_EQ(CountOf("LevelObjects"), 0);
  ExpectStopped();
}

// The door above column 1 is beside the start and is passed. The run stops on column 6, the first
// square with the door at column 7 diagonally beside it.
TEST_F(RunningTest, DoorsBesideThePathCountOnlyFromTheThirdSquare) {
  // A door beside the start is left behind; one beside the way ahead stops
  // the run next to it.
  Map({"#+#####+####",
       "#::::::::::#",
       "############"},
      1, 1);
  Run("DIK_RIGHT");
  EXPECT_EQ(Where(), At(6, 1));
  ExpectStopped();
}

TEST_F(RunningTest, StairsAndRubbleBesideThePathStopTheRun) {
  for (int16_t beside : {NamedTiles.StairsUp, NamedTiles.StairsDown, NamedTiles.RockHeap}) {
    SCOPED_TRACE(beside);
    Map({"##########",
         "#::::::::#",
         "##########"},
        1, 1);
    // Square (15, 12) is column 5 of the bottom wall, so the run stops on column 4 with the tile
    // diagonally ahead.
    Level.LevelMap(10 + 5, 12).TileID = beside;
    Run("DIK_RIGHT");
    EXPECT_EQ(Where(), At(4, 1));
    ExpectStopped();
  }
}

TEST_F(RunningTest, GoldAndTrapsOnTheWayAreLeftAlone) {
  LevelFixture f;
  f.rows = {"#########",
            "#:::$:::#",
            "#########"};
  f.left = f.top = 10;
  f.legend['$'] = {false, "Gold Coins"};
  const BuiltFixture built = Map(f, 1, 1);
  const int gold = built.objects.at('$').front();
  // Marked as passable gold, the coins lie on column 4 in the player's way and do not stop the
  // run.
  Level.LevelObjectList[static_cast<size_t>(gold)].Type = "Gold";
  Level.LevelObjectList[static_cast<size_t>(gold)].Passable = "Yes";
  // Column 5 carries a trap.
  Level.LevelMap(10 + 5, 11).TrapKind = 4;
  Run("DIK_RIGHT");
  EXPECT_EQ(Where(), At(7, 1));
  EXPECT_EQ(CountOf("PickUpObject " + std::to_string(gold)), 0);
  // Six moves, from column 1 to column 7, give exactly six monster turns and no other recorded
  // call.
  EXPECT_EQ(Recorded(), std::vector<std::string>(6, "LevelObjects")) << "no trap goes off, no gold is taken";
  EXPECT_EQ(Level.LevelObjectList[static_cast<size_t>(gold)].LevelX, 10 + 4);
  EXPECT_EQ(Level.LevelMap(10 + 5, 11).TrapKind, 4);
  ExpectStopped();
}

TEST_F(RunningTest, ARunStopsBeforeAnythingThePlayerCouldNotStepOnto) {
  // The village's counters and fountains are no walls; quartz is none
  // either; furniture bars its square.
  struct Ahead {
    const char* what;
    void (*put)(int x, int y);
  };
  const Ahead aheads[] = {
      {"counter", [](int x, int y) { Level.LevelMap(x, y) = FixtureCell(NamedTiles.Counter, "Floor", false); }},
      {"fountain", [](int x, int y) { Level.LevelMap(x, y) = FixtureCell(NamedTiles.Fountain, "Floor", false); }},
      {"quartz", [](int x, int y) { Level.LevelMap(x, y) = FixtureCell(NamedTiles.Quartz, "Wall", false); }},
      {"table", [](int x, int y) { AddFixtureObject("Table", x, y); }},
  };
  for (const Ahead& a : aheads) {
    SCOPED_TRACE(a.what);
    // The recorder is cleared on each pass so that CountOf sees only this pass's turns.
    Recorded().clear();
    Map({"#########",
         "#:::::::#",
         "#########"},
        1, 1);
    // The obstacle goes on column 5, so the run makes three moves, to column 4, and stops.
    a.put(10 + 5, 11);
    Run("DIK_RIGHT");
    EXPECT_EQ(Where(), At(4, 1));
    EXPECT_EQ(CountOf("LevelObjects"), 3);
    ExpectStopped();
  }
}

TEST_F(RunningTest, ARunStopsAtTheMapsOuterRing) {
  struct Edge {
    const char* key;
    int fromX, fromY;
    Square stop;
  };
  // Each row gives the key, the start and the square where the run stops: x 2 or 127, y 2 or 79,
  // although the slabs reach the map's edge.
  for (const Edge& e : {Edge{"DIK_LEFT", 8, 40, {2, 40}}, Edge{"DIK_UP", 60, 8, {60, 2}},
                        Edge{"DIK_RIGHT", 120, 30, {127, 30}}, Edge{"DIK_DOWN", 70, 72, {70, 79}}}) {
    SCOPED_TRACE(e.key);
    BuildFixtureLevel(LevelFixture{});
    // A corridor of passable slabs out to the edge of the map itself.
    const bool across = e.fromY == e.stop.second;
    for (int i = 1; i <= (across ? kMapWidth : kMapHeight); ++i) {
      const int x = across ? i : e.fromX, y = across ? e.fromY : i;
      Level.LevelMap(x, y) = FixtureCell(NamedTiles.SlabFloor, "Floor", true);
    }
    PlaceAndCentre(e.fromX, e.fromY);
    Run(e.key);
    EXPECT_EQ(Where(), e.stop);
    ExpectStopped();
  }
}

TEST_F(RunningTest, AMonstersSpellStopsTheRunAtItsNextSquare) {
  Map({"##########",
       "#::::::::#",
       "##########"},
      1, 1);
  // The second monster turn casts a spell. The run then stops at (3, 1) after two moves, and the
  // flag is clear again.
  MonstersTurn = [] {
    Record("LevelObjects");
    if (CountOf("LevelObjects") == 2) MagicFx.MonsterSpellCast = true;
  };
  Run("DIK_RIGHT");
  EXPECT_EQ(Where(), At(3, 1));
  EXPECT_FALSE(MagicFx.MonsterSpellCast);
  ExpectStopped();
}

TEST_F(RunningTest, ADeathDuringTheRunEndsItAndTheNextGameTakesKeys) {
  // The start menu window exists so that the game's end has a screen to return to.
  CreateWindow(kStartMenuWindow);
  Map({"##########",
       "#::::::::#",
       "##########"},
      1, 1);
  MonstersTurn = [] {
    Record("LevelObjects");
    // The player dies on the third monster turn, the move that reaches column 4.
    if (CountOf("LevelObjects") == 3) KillPlayer();
  };
  Press("DIK_GRAVE");
  Press("DIK_RIGHT");
  {
    // Three ticks; the game's end waits for them to unwind.
    ActionScope ticks;
    for (int i = 0; i < 3; ++i) RunStep();
    EXPECT_EQ(Where(), At(4, 1));
    EXPECT_TRUE(Steps.RunStopped);
    EXPECT_FALSE(Cmd.Running());
    EXPECT_FALSE(MainTimers().Timer3.Enabled());
  }
  // Only once the ActionScope has closed does RunUnwound carry the death through to the start
  // menu.
  RunUnwound();
  ASSERT_FALSE(Screens.GameRunning);
  ASSERT_TRUE(Screens.AtStartMenu);

  // The next game, as character creation starts it.
  Screens.AtStartMenu = false;
  Screens.GameRunning = true;
  World.PlayerDeadFlag = false;
  World.GameOverQueued = false;
  Map({"##########",
       "#::::::::#",
       "##########"},
      1, 1);
  MonstersTurn = [] { Record("LevelObjects"); };
  // The count before F11 shows whether exactly one command was dispatched, that is, whether the
  // new game takes keys after the earlier run died.
  const int dispatched = Dispatch.Count;
  Press("DIK_F11");
  EXPECT_EQ(Dispatch.Count, dispatched + 1);
}

}  // namespace
}  // namespace vx
