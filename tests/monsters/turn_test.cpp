/*
 * Checks one game turn in LevelObjects and the monster loop inside it. Pending commands, open
 * screens and level changes hold the turn without stopping the redraw or the timer. Speed, haste,
 * slowness and timers decide how many times each monster acts. A death stops the loop. Poison
 * ticks and the village briefing run around the monsters' actions. Dead monsters are unlinked at
 * the next turn's start, and MonsterLinksProblem checks the chain. A last fixture counts screen
 * presents to show monster moves drawn once per turn.
 */
#include <functional>

#include "monsters/turn.h"

#include "dungeon/builder.h"
#include "platform/keyboard.h"
#include "render/render_test.h"
#include "core/timers.h"

namespace vx {
namespace {

// The player stands at (60,40) in the centre of the view. The turn starts at 10 so one passing
// turn reads 11.
class TurnTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    FloorEverywhere();
    PlaceAndCentre(60, 40);
    World.Turn = 10;
  }
};

// Each hold is switched on for one LevelObjects call and then off. Under a hold the turn stays at
// 10, but Timer1 must be re-enabled and the view redrawn. With no hold the turn advances.
TEST_F(TurnTest, NoTurnPassesWhileACommandWaitsOrAScreenIsOpenButTheViewIsRedrawn) {
  // Each hold as a switch: the waiting commands are one set, the rest flags.
  using Hold = std::function<void(bool)>;
  // Pending commands share one set, so a hold clears only its own command; flag holds write
  // through a reference to the global bool.
  const auto waits = [](PendingCommand c) { return Hold([c](bool on) { Cmd.Pending.Set(c, on); }); };
  const auto flag = [](bool& f) { return Hold([&f](bool on) { f = on; }); };
  const Hold holds[] = {waits(PendingCommand::Get),   waits(PendingCommand::Close), waits(PendingCommand::Open),
                        waits(PendingCommand::Quaff), waits(PendingCommand::Wield), waits(PendingCommand::Drop),
                        flag(Arrival.WentDown),       flag(Arrival.WentUp),         waits(PendingCommand::Cast),
                        waits(PendingCommand::Tunnel), flag(Screens.InventoryOpen), flag(Screens.ShopOpen),
                        flag(Screens.HelpOpen)};
  for (const Hold& hold : holds) {
    hold(true);
    // The timer is disabled before each call, so a call that skips re-enabling it fails the check.
    MainTimers().Timer1.SetEnabled(false);
    // The view is filled with colour (1,1,1) so the player's cell showing floor proves a fresh
    // draw.
    ClearPF({}, RGBPixel(1, 1, 1));
    LevelObjects();
    hold(false);
    EXPECT_EQ(World.Turn, 10);
    EXPECT_TRUE(MainTimers().Timer1.Enabled());
    EXPECT_TRUE(CellShows(12, 10, NamedTiles.Floor, Player.WalkFrame));
  }
  LevelObjects();
  EXPECT_EQ(World.Turn, 11);
  EXPECT_TRUE(MainTimers().Timer1.Enabled());
}

// ResetDisplayFlags must drop the revealed map and mark the next view for recentring. The
// following MakePlayfield uses that mark once, centring on column 100 with ViewLeft 89, and then
// clears it.
TEST_F(TurnTest, ResetDisplayFlagsCentresTheNextViewAndForgetsTheRevealedMap) {
  View.WholeMapKnown = true;
  Input.NoKeyPending = false;
  ResetDisplayFlags();
  EXPECT_FALSE(View.WholeMapKnown);
  EXPECT_TRUE(View.RecentreLevel);
  EXPECT_TRUE(Input.NoKeyPending);
  Player.PlayerX = 100;
  MakePlayfield();
  EXPECT_EQ(View.ViewLeft, 89);
  EXPECT_FALSE(View.RecentreLevel);
}

}  // namespace
}  // namespace vx

#include "kit/scripted_random.h"
#include "monster_test.h"
#include "monsters/remove_dead.h"
#include "platform/events.h"

namespace vx {
namespace {

// The turn's loop with a stand-in action that records who acted, and kills
// the player when a chosen monster acts.
std::vector<int> acted;
// 0 leaves every monster harmless, since AddMonster gives indices from 1.
int killer = 0;
// The action records CurMonstPoint, so a monster acting twice in a turn appears twice.
void Record() {
  acted.push_back(World.CurMonstPoint);
  if (World.CurMonstPoint == killer) World.PlayerDeadFlag = true;
}

class MonstersTurnTest : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    FloorEverywhere();
    PlaceAndCentre(60, 40);
    acted.clear();
    killer = 0;
  }
  // One call of the monster loop, returning the indices in the order they acted.
  static std::vector<int> Turn() {
    acted.clear();
    LetMonstersAct(Record);
    return acted;
  }
};

// The near monster is 19 columns away and the far one 20 rows away. Only the near one acts, yet
// both timers drop by one. CurMonstPoint is back at 1 after a full turn.
TEST_F(MonstersTurnTest, AMonsterNineteenSquaresAwayActsAndOneTwentyAwayDoesNotThoughBothTimersRun) {
  const int near = AddMonster(79, 40);
  const int far = AddMonster(60, 60);
  for (int i : {near, far}) {
    Mon(i).SlowTimer = 3;
    Mon(i).HasteTimer = 2;
  }
  EXPECT_EQ(Turn(), std::vector<int>{near});
  for (int i : {near, far}) {
    EXPECT_EQ(Mon(i).SlowTimer, 2);
    EXPECT_EQ(Mon(i).HasteTimer, 1);
  }
  EXPECT_EQ(World.CurMonstPoint, 1);
}

// Against the player's speed 11, a speed of 13 gives 3 actions a turn and 12 gives 2. Speed 10
// acts every second turn and 9 every third. The level is rebuilt for each case so one monster is
// counted.
TEST_F(MonstersTurnTest, SpeedDecidesHowOftenAMonsterActsAgainstThePlayersEleven) {
  struct Case { int16_t speed; std::vector<size_t> perTurn; };
  const Case cases[] = {{13, {3, 3, 3, 3, 3, 3, 3}}, {12, {2, 2, 2, 2, 2, 2, 2}}, {11, {1, 1, 1, 1, 1, 1, 1}},
                        {10, {1, 0, 1, 0, 1, 0, 1}}, {9, {1, 0, 0, 1, 0, 0, 1}}};
  for (const Case& c : cases) {
    Level = LevelState{};
    FloorEverywhere();
    const int i = AddMonster(62, 40);
    Mon(i).Speed = c.speed;
    std::vector<size_t> perTurn;
    for (int t = 0; t < 7; ++t) perTurn.push_back(Turn().size());
    EXPECT_EQ(perTurn, c.perTurn) << "speed " << c.speed;
  }
}

TEST_F(MonstersTurnTest, ThePlayersHasteAndSlownessCountAsTheyStand) {
  const int i = AddMonster(62, 40);
  Player.SlowedTurns = 2;  // the player at 9: a speed-11 monster acts three times
  EXPECT_EQ(Turn().size(), 3u);
  Player.SlowedTurns = 0;
  Player.HastedTurns = 1;  // slower only through the haste: SlowWait 0, it acts every turn
  for (int t = 0; t < 3; ++t) EXPECT_EQ(Turn().size(), 1u);
  Player.HastedTurns = 3;
  Mon(i).Speed = 12;  // SlowWait becomes 11 - 12 = -1 and only counts down from there
  EXPECT_EQ(Turn().size(), 1u);
  EXPECT_EQ(Mon(i).SlowWait, -1);
  // Each of the three turns without action lowers SlowWait by one, from -1 to -4.
  for (int t = 0; t < 3; ++t) EXPECT_TRUE(Turn().empty());
  EXPECT_EQ(Mon(i).SlowWait, -4);
  Mon(i).SlowWait = -32768;
  EXPECT_TRUE(Turn().empty());
  EXPECT_EQ(Mon(i).SlowWait, -32768) << "held at the 16-bit floor";
}

// The timer reaches 0 during this turn and speed 12 is restored before counting, so the monster
// acts twice rather than at speed 10. OldSpeed is then cleared to 0.
TEST_F(MonstersTurnTest, ASlowTimerRunningOutRestoresTheSpeedBeforeTheActionsAreCounted) {
  const int i = AddMonster(62, 40);
  Mon(i).Speed = 10;
  Mon(i).OldSpeed = 12;
  Mon(i).SlowTimer = 1;
  EXPECT_EQ(Turn().size(), 2u);
  EXPECT_EQ(Mon(i).Speed, 12);
  EXPECT_EQ(Mon(i).OldSpeed, 0);
  EXPECT_EQ(Mon(i).SlowTimer, 0);
}

// Monsters 4 and 5 never act, and CurMonstPoint stays on the killer rather than being reset to 1.
TEST_F(MonstersTurnTest, AMonsterThatKillsThePlayerEndsTheTurnForEveryoneAfterIt) {
  for (int k = 0; k < 5; ++k) AddMonster(62 + k, 41);
  killer = 3;
  EXPECT_EQ(Turn(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(World.CurMonstPoint, 3);
}

// At speed 13 the fast monster would act three times; it stops after its first action, and the
// third monster does not act.
TEST_F(MonstersTurnTest, AFastMonsterThatKillsThePlayerActsNoMore) {
  AddMonster(62, 41);
  const int fast = AddMonster(63, 41);
  AddMonster(64, 41);
  Mon(fast).Speed = 13;
  killer = fast;
  EXPECT_EQ(Turn(), (std::vector<int>{1, fast}));
}

// The loop follows the links to the tail. The copy added at index 4 is alive but never reached,
// and dead element 2 is skipped.
TEST_F(MonstersTurnTest, DeadMonstersAndOnesBeyondTheTailDoNotAct) {
  AddMonster(62, 41);
  const int dead = AddMonster(63, 41);
  Mon(dead).State = "Dead";
  AddMonster(64, 41);
  // An element past the tail, as a copy made during the turn would be.
  Level.MonsterList.push_back(Level.MonsterList[1]);
  Level.MonsterList.back().IsLast = false;
  EXPECT_EQ(Turn(), (std::vector<int>{1, 3}));
}

TEST_F(MonstersTurnTest, APoisonTickHurtsAndTheLastOneIsReported) {
  Player.PoisonedTurns = 2;
  LevelObjects();
  EXPECT_EQ(Player.HitPoints, 19);
  EXPECT_EQ(Player.PoisonedTurns, 1);
  EXPECT_FALSE(WasShown(">You feel better."));
  LevelObjects();
  EXPECT_EQ(Player.HitPoints, 18);
  EXPECT_EQ(Player.PoisonedTurns, 0);
  EXPECT_TRUE(WasShown(">You feel better."));
  EXPECT_EQ(MessageLines[1].Colour, "Brown");
}

int briefings = 0;
void CountBriefing() { ++briefings; }

// In the village at a briefing square, with a monster beside the player, the poison tick takes the
// last hit point. Neither the monster nor the briefing may act after that. The view is still
// redrawn with the tombstone on the player's cell, and the timer is re-enabled.
TEST_F(MonstersTurnTest, APlayerKilledByPoisonMeetsNoMonsterAndNoBriefingButTheViewIsRedrawn) {
  World.CurrentDepth = 0;
  Player.PlayerX = 84;
  Player.PlayerY = 23;
  View.RecentreLevel = true;
  const int i = AddMonster(85, 23);  // next to the player: it would attack
  Mon(i).Intel = 1;
  Player.PoisonedTurns = 3;
  Player.HitPoints = 1;
  briefings = 0;
  ShowMissionBriefing = CountBriefing;
  MainTimers().Timer1.SetEnabled(false);
  ClearPF({}, RGBPixel(1, 1, 1));
  {
    ActionScope action;  // as the key or step that ran the turn: the death waits for it
    LevelObjects();
  }
  EXPECT_TRUE(World.PlayerDeadFlag);
  EXPECT_TRUE(MessagesShown().empty()) << "no attack, no \"You feel better.\"";
  EXPECT_EQ(briefings, 0);
  EXPECT_TRUE(MainTimers().Timer1.Enabled());
  EXPECT_TRUE(CellShows(View.PFPlayerX, View.PFPlayerY, NamedTiles.Floor, NamedTiles.Tombstone));
}

// The cases put the briefing area from x 84 to 90 and y 23 to 26. One square beyond it on either
// axis shows nothing. BriefingShown blocks a second showing, and depth 1 blocks it outside the
// village.
TEST_F(MonstersTurnTest, TheBriefingStartsNearTheCastleOnceAfterTheMonstersActed) {
  World.CurrentDepth = 0;
  struct Case { int x, y; bool shown; };
  const Case cases[] = {{84, 23, true}, {90, 26, true}, {83, 23, false}, {84, 27, false}, {91, 24, false}};
  for (const Case& c : cases) {
    vx::RunCells.BriefingShown = false;
    briefings = 0;
    ShowMissionBriefing = CountBriefing;
    Player.PlayerX = static_cast<int16_t>(c.x);
    Player.PlayerY = static_cast<int16_t>(c.y);
    LevelObjects();
    EXPECT_EQ(briefings, c.shown ? 1 : 0) << c.x << "," << c.y;
  }
  Player.PlayerX = 84;
  Player.PlayerY = 23;
  vx::RunCells.BriefingShown = true;
  briefings = 0;
  LevelObjects();
  EXPECT_EQ(briefings, 0) << "once a game";
  vx::RunCells.BriefingShown = false;
  World.CurrentDepth = 1;
  LevelObjects();
  EXPECT_EQ(briefings, 0) << "only in the village";
}

// A pending command stops the monsters and the poison tick. CurMonstPoint is still set back from 4
// to 1.
TEST_F(MonstersTurnTest, WhileACommandWaitsNoMonsterActsAndNothingTicks) {
  const int i = AddMonster(62, 40);
  Mon(i).State = "Idle";
  Player.PoisonedTurns = 2;
  Cmd.Pending.Set(PendingCommand::Quaff);
  World.CurMonstPoint = 4;
  {
    ScriptedRandom none{};
    LevelObjects();
  }
  EXPECT_EQ(Mon(i).State, "Idle");
  EXPECT_EQ(Player.PoisonedTurns, 2);
  EXPECT_EQ(World.CurMonstPoint, 1);
}

// With MonsterDied set, the next LevelObjects unlinks the dead monster and clears the flag. The
// dead monster's link is set to 9999, and its neighbours 1 and 3 are joined both ways.
TEST_F(MonstersTurnTest, DeathsAreUnlinkedAtTheStartOfTheNextTurn) {
  AddMonster(62, 40);
  const int dead = AddMonster(63, 40);
  AddMonster(64, 40);
  Mon(dead).State = "Dead";
  MonsterTurn.MonsterDied = true;
  LevelObjects();
  EXPECT_FALSE(MonsterTurn.MonsterDied);
  EXPECT_EQ(Mon(dead).NextIndex, 9999);
  EXPECT_EQ(Mon(1).NextIndex, 3);
  EXPECT_EQ(Mon(3).PrevIndex, 1);
  EXPECT_EQ(MonsterLinksProblem(), "");
}

// Removal must leave exactly one element flagged last, whether the dead one was the only monster
// or the tail.
TEST_F(MonstersTurnTest, RemovingTheDeadKeepsExactlyOneTail) {
  // The only monster dies: the head becomes the tail.
  const int only = AddMonster(62, 40);
  Mon(only).State = "Dead";
  RemoveDeadMonsters();
  EXPECT_TRUE(Mon(0).IsLast);
  EXPECT_FALSE(Mon(only).IsLast);
  EXPECT_EQ(MonsterLinksProblem(), "");
  // A dead tail other than element 1 stays linked.
  Level = LevelState{};
  AddMonster(62, 40);
  const int tail = AddMonster(63, 40);
  Mon(tail).State = "Dead";
  RemoveDeadMonsters();
  EXPECT_TRUE(Mon(tail).IsLast);
  EXPECT_EQ(Mon(tail).NextIndex, 0);
  EXPECT_EQ(MonsterLinksProblem(), "");
}

// The check returns an empty string for a sound list, otherwise a message for the fault it finds.
// Each fault is undone before the next, so each message comes from one fault: two tails, a wrong
// back link, a loop, or a link past the four elements.
TEST_F(MonstersTurnTest, TheLinkCheckFindsBrokenLists) {
  AddMonster(62, 40);
  AddMonster(63, 40);
  AddMonster(64, 40);
  EXPECT_EQ(MonsterLinksProblem(), "");
  Mon(1).IsLast = true;
  EXPECT_EQ(MonsterLinksProblem(), "2 elements carry IsLast");
  Mon(1).IsLast = false;
  Mon(3).PrevIndex = 1;
  EXPECT_EQ(MonsterLinksProblem(), "element 3 links back to 1, not 2");
  Mon(3).PrevIndex = 2;
  Mon(2).NextIndex = 1;
  EXPECT_EQ(MonsterLinksProblem(), "the links loop at element 1");
  Mon(2).NextIndex = 7;
  EXPECT_EQ(MonsterLinksProblem(), "element 2 links to 7");
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// The game's own handling of moves: noted, shown once.
class MonsterMovesShownTest : public MonstersTurnTest {
 protected:
  // Moves are deferred, and each present is counted instead of shown. 1000 hit points keep the
  // blows from killing. TearDown restores the present hook and clears the sleep hook one test
  // sets.
  void SetUp() override {
    MonstersTurnTest::SetUp();
    RedrawAfterMonsterMove = DeferMonsterRedraw;
    Player.HitPoints = Player.MaxHitPoints = 1000;
    present_ = PresentHook;
    PresentHook = [this] { ++presents; };
  }
  void TearDown() override {
    sys->onSleep = nullptr;
    PresentHook = present_;
    MonstersTurnTest::TearDown();
  }
  int presents = 0;
  std::function<void()> present_;
};

// The monsters start three squares east, west and south of the player's view cell (12,10), and
// each steps one square closer. Columns 63 to 62 map to cells 15 to 14, columns 57 to 58 to cells
// 9 to 10, and rows 43 to 42 to cells 13 to 12.
TEST_F(MonsterMovesShownTest, ACrowdsMovesAreShownOnceWhenTheTurnEnds) {
  // Three monsters three squares off: each takes a step toward the player.
  const int ids[] = {AddMonster(63, 40), AddMonster(57, 40), AddMonster(60, 43)};
  LevelObjects();
  EXPECT_EQ(presents, 1) << "one redraw for the whole turn, not one per move";
  EXPECT_EQ(Mon(ids[0]).LevelX, 62);
  EXPECT_EQ(Mon(ids[1]).LevelX, 58);
  EXPECT_EQ(Mon(ids[2]).LevelY, 42);
  // The player is in view cell (12, 10): each monster is drawn where it now
  // stands, the squares it left are bare floor.
  EXPECT_FALSE(CellShows(14, 10, NamedTiles.Floor));
  EXPECT_TRUE(CellShows(15, 10, NamedTiles.Floor));
  EXPECT_FALSE(CellShows(10, 10, NamedTiles.Floor));
  EXPECT_TRUE(CellShows(9, 10, NamedTiles.Floor));
  EXPECT_FALSE(CellShows(12, 12, NamedTiles.Floor));
  EXPECT_TRUE(CellShows(12, 13, NamedTiles.Floor));
}

// Speed 12 gives two actions: a step from 62 to 61, then a blow. Level 50 against armour class
// -1000 makes the blow land. At the first 100 ms wait, cell 13 (column 61) must show the monster
// and cell 14 (column 62) bare floor. That wait is the one the test takes as the blow being shown,
// so the move must be drawn before the blow appears.
TEST_F(MonsterMovesShownTest, AMonsterThatStepsUpAndStrikesIsShownBesideThePlayerWhileTheBlowIsShown) {
  // Two actions a turn: a step from two squares off, then a blow that lands.
  const int i = AddMonster(62, 40);
  Mon(i).Speed = 12;
  Mon(i).Level = 50;
  Mon(i).AttackTypes = std::string("N");
  Mon(i).AttackDesc = std::string("1");
  Mon(i).DamRoll = 1;
  Mon(i).DamSides = 6;
  Player.ArmourClass = -1000;
  int waits = 0;
  bool besidePlayer = false, leftSquareBare = false;
  sys->onSleep = [&](uint32_t ms) {
    if (ms != 100 || waits++ > 0) return;
    besidePlayer = !CellShows(13, 10, NamedTiles.Floor);
    leftSquareBare = CellShows(14, 10, NamedTiles.Floor);
  };
  LevelObjects();
  ASSERT_EQ(Mon(i).LevelX, 61);
  ASSERT_GT(waits, 0) << "no blow was shown";
  EXPECT_TRUE(besidePlayer);
  EXPECT_TRUE(leftSquareBare);
}

}  // namespace
}  // namespace vx
