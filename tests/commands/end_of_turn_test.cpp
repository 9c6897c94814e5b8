/*
 * Checks the upkeep run at the end of each turn: status counters counting down, the message and
 * effect each gives on reaching 0, slowness counted twice, drunken vomiting, the worn teleport
 * curse and whether the monsters act. PassATurn enters FinishWithTurn the way a key's branch does,
 * inside an ActionScope with Cmd.ProcessingKey set. The tests then read the player state, the
 * shown messages and the recorded calls. Each pass draws one RandomInt 1..100 for the curse, so
 * the scripted draws in each case end with that roll.
 */
#include "command_test.h"
#include "render/light.h"
#include "render/walk.h"

namespace vx {
namespace {

class EndOfTurnTest : public CommandTest {
 protected:
  // A turn that does nothing but end (a confused player's key would be
  // replaced, so the upkeep is entered as a key's branch enters it).
  static void PassATurn() {
    ActionScope tick;
    Cmd.ProcessingKey = true;
    FinishWithTurn();
  }
};

TEST_F(EndOfTurnTest, EachCounterGivesItsMessageAndEffectOnlyWhenItRunsOut) {
  struct Countdown {
    // A pointer to the PlayerState counter under test, so one table covers every countdown.
    int16_t PlayerState::*counter;
    const char* message;
    // Sets the scene before the turn and checks the effect after it;
    // `ranOut` tells whether the counter has just reached 0.
    void (*before)();
    void (*after)(bool ranOut);
  };
  auto none = [] {};
  auto noEffect = [](bool) {};
  // Heroism lowers the maximum hit points by 10 (30 to 20) and awesomeness by 20 (30 to 10);
  // neither lowers current hit points. The resist and see-invisible flags go off, and
  // CheckWornProperty is asked once whether a worn item still gives them.
  const Countdown steps[] = {
      {&PlayerState::ConfusedTurns, ">You feel less confused.", [] { Player.Drunkenness = 3; },
       [](bool ranOut) { EXPECT_EQ(Player.Drunkenness, ranOut ? 0 : 3) << "drink"; }},
      {&PlayerState::AfraidTurns, ">You feel bolder.", none, noEffect},
      {&PlayerState::BlindTurns, ">Your sight finally returns.",
       [] {
         // The seen map is saved with (70, 40) seen and then cleared, as blindness would leave it.
         // The player is made to look as if they had just left (59, 40).
         Level.LevelMap(70, 40).Seen = 1;
         SaveSeenMap();
         Level.LevelMap(70, 40).Seen = 0;  // blinded
         Player.PrevPlayerX = 59;
       },
       [](bool ranOut) {
         EXPECT_EQ(Level.LevelMap(70, 40).Seen, ranOut ? 1 : 0) << "the seen map comes back";
         EXPECT_EQ(Level.LevelMap(59, 40).Seen, ranOut ? 1 : 0) << "the blind forget the square left";
         EXPECT_EQ(Level.LevelMap(60, 40).Seen, 1);
       }},
      {&PlayerState::WeakenedTurns, ">You feel stronger.", none, noEffect},
      {&PlayerState::HastedTurns, ">You feel slowed down.", none, noEffect},
      {&PlayerState::Invulnerable, ">Your skin returns to normal.", none, noEffect},
      {&PlayerState::HeroismTurns, ">You feel ordinary again.", [] { Player.MaxHitPoints = Player.HitPoints = 30; },
       [](bool ranOut) {
         EXPECT_EQ(Player.MaxHitPoints, ranOut ? 20 : 30);
         EXPECT_EQ(Player.HitPoints, 30) << "hit points are not lowered";
       }},
      {&PlayerState::AwesomenessTurns, ">You feel ordinary again.", [] { Player.MaxHitPoints = 30; },
       [](bool ranOut) { EXPECT_EQ(Player.MaxHitPoints, ranOut ? 10 : 30); }},
      {&PlayerState::ResistFireTurns, ">You no longer feel safe from flame.", [] { Player.ResistFire = true; },
       [](bool ranOut) {
         EXPECT_EQ(Player.ResistFire, !ranOut);
         EXPECT_EQ(CountOf("CheckWornProperty ResistFire"), ranOut ? 1 : 0);
       }},
      {&PlayerState::ResistColdTurns, ">You no longer feel safe from frost.", [] { Player.ResistCold = true; },
       [](bool ranOut) {
         EXPECT_EQ(Player.ResistCold, !ranOut);
         EXPECT_EQ(CountOf("CheckWornProperty ResistCold"), ranOut ? 1 : 0);
       }},
      {&PlayerState::SeeInvisibleTurns, ">You no longer see invisible creatures.", [] { Player.SeeInvisible = true; },
       [](bool ranOut) {
         EXPECT_EQ(Player.SeeInvisible, !ranOut);
         EXPECT_EQ(CountOf("CheckWornProperty SeeInv"), ranOut ? 1 : 0);
       }},
  };
  for (const Countdown& step : steps) {
    // From 0 the counter stays 0 with no message, from 2 it only falls to 1, and only 1 runs out
    // and gives the message.
    for (int16_t start : {0, 1, 2}) {
      FloorEverywhere();
      PlaceAndCentre(60, 40);
      // A fresh player whose previous square is the current one, so only the blind case's before()
      // makes a square look left behind.
      Player = PlayerState{};
      Player.WalkFrame = NamedTiles.WizardDown1;
      Player.PlayerX = Player.PrevPlayerX = 60;
      Player.PlayerY = Player.PrevPlayerY = 40;
      Messages = MessageState{};
      Recorded().clear();
      // (59, 40) starts seen, so the blindness checks can show whether it is forgotten or
      // restored.
      Level.LevelMap(59, 40).Seen = 1;
      step.before();
      Player.*step.counter = start;
      // 50 for the end-of-turn curse roll; only 1 would teleport.
      ScriptedRandom curse{50};
      PassATurn();
      const bool ranOut = start == 1;
      SCOPED_TRACE(std::string(step.message) + " from " + std::to_string(start));
      EXPECT_EQ(Player.*step.counter, start > 0 ? start - 1 : 0);
      EXPECT_EQ(MessagesShown(), ranOut ? std::vector<std::string>{step.message} : std::vector<std::string>{});
      // A counter that starts at 0 was never running, so its effect is not checked.
      if (start > 0) step.after(ranOut);
      EXPECT_EQ(CountOf("LevelObjects"), 1);
      EXPECT_FALSE(Cmd.ProcessingKey);
    }
  }
}

// Slowness falls by one at each of two counts per turn. An odd value runs out at the first count
// and gives the monsters an extra turn, so LevelObjects is recorded twice. An even value runs out
// at the second count, with the other message and no extra turn.
TEST_F(EndOfTurnTest, SlownessIsCountedTwiceAndEndsOneOfTwoWays) {
  // From 1 it runs out at the first count: the monsters get an extra turn.
  Player.SlowedTurns = 1;
  PassATurn();
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">Things slow down around you."});
  EXPECT_EQ(CountOf("LevelObjects"), 2);

  // From 2 it runs out at the second count, quietly for the monsters.
  Messages = MessageState{};
  Recorded().clear();
  Player.SlowedTurns = 2;
  PassATurn();
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">You move more quickly again."});
  EXPECT_EQ(CountOf("LevelObjects"), 1);

  // 5 lasts three turns, 4 two.
  struct Run {
    int16_t start;
    std::vector<int16_t> left;
    const char* last;
  };
  // Worked: 5 falls to 4 then 3 in the first turn and to 1 in the second, then runs out at the
  // first count of the third turn, as 1 did. 4 falls to 2 and then 0 on a second count, as 2 did.
  for (const Run& run : {Run{5, {3, 1, 0}, ">Things slow down around you."},
                         Run{4, {2, 0}, ">You move more quickly again."}}) {
    Messages = MessageState{};
    Player.SlowedTurns = run.start;
    for (int16_t left : run.left) {
      PassATurn();
      EXPECT_EQ(Player.SlowedTurns, left) << "from " << run.start;
    }
    EXPECT_EQ(MessagesShown(), std::vector<std::string>{run.last}) << "from " << run.start;
  }

  // The extra turn comes whatever screen is open.
  Recorded().clear();
  Screens.ShopOpen = true;
  Player.SlowedTurns = 1;
  PassATurn();
  // With the shop open the monsters' usual turn is held, so the single LevelObjects recorded is
  // the extra one.
  EXPECT_EQ(CountOf("LevelObjects"), 1);
}

TEST_F(EndOfTurnTest, ALongConfusionFromDrinkMayMakeThePlayerVomit) {
  struct Case {
    int16_t confused, drunk;
    std::vector<long long> draws;  // the vomit roll when there is one, then the curse roll
    bool vomits;
  };
  // Drunkenness 5 rolls while 4 does not. Confusion of 8 or 10 rolls, while 7 (leaving 6) does
  // not. Among the draws used, only a roll of 1 vomits; 2 and 4 do not.
  const Case cases[] = {
      {10, 5, {1, 50}, true},  {10, 5, {2, 50}, false}, {8, 5, {4, 50}, false}, {8, 5, {1, 50}, true},
      {7, 5, {50}, false},     // 6 left: no roll
      {10, 4, {50}, false},    // not drunk enough
      {0, 9, {50}, false},
  };
  for (const Case& c : cases) {
    Messages = MessageState{};
    Recorded().clear();
    sys->played.clear();
    sys->now += 1000;  // the last vomit sound is over
    Player.ConfusedTurns = c.confused;
    Player.Drunkenness = c.drunk;
    {
      ScriptedRandom r(c.draws);
      PassATurn();
    }
    SCOPED_TRACE(std::to_string(c.confused) + " confused, " + std::to_string(c.drunk) + " drinks");
    EXPECT_EQ(CountOf("DropVomit"), c.vomits ? 1 : 0);
    EXPECT_EQ(MessagesShown(), c.vomits ? std::vector<std::string>{">You vomit !"} : std::vector<std::string>{});
    EXPECT_EQ(std::count(sys->played.begin(), sys->played.end(), SoundOf("Vomit")), c.vomits ? 1 : 0);
    if (c.vomits) {
      EXPECT_EQ(MessageLines[1].Colour, "Yellow");
    }
  }
}

// Only the pack screen lets the monsters act. Every other screen tried, a step animation, loading
// and saving all hold them. In every gate tried the counters still fall and the key ends up no
// longer flagged as processed.
TEST_F(EndOfTurnTest, TheMonstersActUnlessAScreenOrAStepHoldsThem) {
  struct Gate {
    const char* what;
    void (*open)();
    bool act;
  };
  const Gate gates[] = {
      {"nothing", [] {}, true},
      {"pack", [] { Screens.InventoryOpen = true; }, true},
      {"shop", [] { Screens.ShopOpen = true; }, false},
      {"about", [] { Screens.AboutOpen = true; }, false},
      {"keyboard", [] { Screens.KeyboardOpen = true; }, false},
      {"spells", [] { Screens.SpellsOpen = true; }, false},
      {"quit dialog", [] { Screens.ExitOpen = true; }, false},
      {"step", [] { Steps.StepAnimating = true; }, false},
      {"help", [] { Screens.HelpOpen = true; }, false},
      {"loading", [] { Screens.LoadingGame = true; }, false},
      {"saving", [] { Screens.SavingGame = true; }, false},
  };
  for (const Gate& g : gates) {
    Screens = ScreenFlags{};
    Screens.GameRunning = true;
    ResetCommandCells();
    Recorded().clear();
    g.open();
    Player.AfraidTurns = 1;
    Cmd.ProcessingKey = true;
    FinishWithTurn();
    EXPECT_EQ(CountOf("LevelObjects"), g.act ? 1 : 0) << g.what;
    EXPECT_EQ(Player.AfraidTurns, 0) << g.what << ": the counters fall anyway";
    EXPECT_FALSE(Cmd.ProcessingKey) << g.what;
  }
}

// While a Quaff or TakeOff choice is pending, blindness is not counted down at all, so 1 stays 1
// and no message shows.
TEST_F(EndOfTurnTest, BlindnessWaitsWhileThePackAsksForAPotionOrAnItemToTakeOff) {
  for (PendingCommand mode : {PendingCommand::Quaff, PendingCommand::TakeOff}) {
    ResetCommandCells();
    Cmd.Pending.Set(mode);
    Player.BlindTurns = 1;
    Cmd.ProcessingKey = true;
    FinishWithTurn();
    EXPECT_EQ(Player.BlindTurns, 1);
    EXPECT_TRUE(MessagesShown().empty());
  }
}

TEST_F(EndOfTurnTest, AWornItemKeepsTheProtectionAPotionGaveButTheMessageShows) {
  // The stub answers true only for ResistFire, so fire resistance stays on while cold resistance
  // ends. Both run-out messages still show.
  Calls.CheckWornProperty = [](const std::string& p) { return p == "ResistFire"; };
  Player.ResistFire = Player.ResistCold = true;
  Player.ResistFireTurns = Player.ResistColdTurns = 1;
  PassATurn();
  EXPECT_TRUE(Player.ResistFire);
  EXPECT_FALSE(Player.ResistCold);
  EXPECT_EQ(MessagesShown(), (std::vector<std::string>{">You no longer feel safe from flame.",
                                               ">You no longer feel safe from frost."}));
}

// Ending both together would take 10 + 20 = 30 from a maximum of 5. The maximum is held at 1, and
// current hit points stay 5.
TEST_F(EndOfTurnTest, EndingHeroismNeverLeavesTheMaximumBelowOne) {
  Player.MaxHitPoints = 5;
  Player.HitPoints = 5;
  Player.HeroismTurns = 1;
  Player.AwesomenessTurns = 1;
  PassATurn();
  EXPECT_EQ(Player.MaxHitPoints, 1);
  EXPECT_EQ(Player.HitPoints, 5);
}

// A teleport happens only when the player is cursed and the roll is 1. A roll of 2 or 100, or no
// curse, gives none.
TEST_F(EndOfTurnTest, AWornCurseTeleportsOneTurnInAHundred) {
  struct Case {
    long long roll;
    bool cursed;
    bool teleports;
  };
  for (const Case& c : {Case{1, true, true}, Case{2, true, false}, Case{1, false, false}, Case{100, true, false}}) {
    Recorded().clear();
    Player.TeleportCurse = c.cursed;
    ScriptedRandom r{c.roll};
    PassATurn();
    EXPECT_EQ(CountOf("RandomTeleport 40 Item"), c.teleports ? 1 : 0) << c.roll << " " << c.cursed;
    EXPECT_EQ(r.Log(), std::vector<std::string>{"RandomInt 1..100"}) << "drawn on every pass";
  }
}

}  // namespace
}  // namespace vx
