#include "monsters/actions.h"

#include "kit/scripted_random.h"
#include "magic/flags.h"
#include "platform/events.h"
#include "monster_test.h"

namespace vx {
namespace {

class ActionTest : public MonsterTest {
 protected:
  static void Act(int i) {
    World.CurMonstPoint = static_cast<int16_t>(i);
    ProcessCurState();
  }
  static std::pair<int, int> Where(int i) { return {Mon(i).LevelX, Mon(i).LevelY}; }
  // The monster rolled to hit the player in its last action.
  static bool Attacked(int) { return MonsterTurn.MonsterRolledToHit; }
};

TEST_F(ActionTest, ABreederThePlayerCannotSeeDoesNothingAtAll) {
  Build({".....",
         "@.#.."});
  const int i = AddMonster(43, 31, "Giant White Mouse");
  Mon(i).Multiply = true;
  Mon(i).State = "Asleep";
  Mon(i).SleepCount = 3;
  Mon(i).Sleep = 10;
  {
    ScriptedRandom none{};
    Act(i);
  }
  EXPECT_EQ(Mon(i).SleepCount, 3);
  EXPECT_EQ(Mon(i).State, "Asleep");
}

TEST_F(ActionTest, ASleeperWakesInItsThirdActionNearThePlayerAndAttacksInThatAction) {
  Build({"@.."});
  const int i = AddMonster(41, 30);
  Mon(i).State = "Asleep";
  Mon(i).SleepCount = 3;
  Mon(i).Sleep = 15;
  Mon(i).ThroughDoor = true;
  Mon(i).AttackTypes = "EC";  // a roll and nothing more
  Mon(i).AttackDesc = "1";
  Act(i);
  Act(i);
  EXPECT_EQ(Mon(i).State, "Asleep");
  EXPECT_EQ(Mon(i).SleepCount, 1);
  EXPECT_FALSE(Attacked(i));
  EXPECT_FALSE(WasPlayed("EvilHumanoid"));
  {
    ScriptedRandom r{20, 1};  // the blow's roll; a monster that rolled does not move
    Act(i);
  }
  EXPECT_EQ(Mon(i).SleepCount, 0);
  EXPECT_EQ(Mon(i).State, "Attack");
  EXPECT_EQ(Mon(i).OldState, "Attack") << "a mode-1 monster's OldState follows its state";
  EXPECT_TRUE(WasPlayed("EvilHumanoid"));
  EXPECT_TRUE(Attacked(i));
}

TEST_F(ActionTest, AKillingBlowEndsTheMonstersActionThere) {
  Build({"@.."});
  const int i = AddMonster(41, 30);
  Mon(i).AttackTypes = "N";
  Mon(i).AttackDesc = "1";
  Mon(i).DamRoll = 1;
  Mon(i).DamSides = 4;
  Mon(i).Multiply = true;  // a breeder would try to breed after its blow
  Player.HitPoints = 2;
  {
    ActionScope action;
    ScriptedRandom r{20, 1, 3};  // the roll and the damage, and nothing after them
    Act(i);
  }
  EXPECT_TRUE(World.PlayerDeadFlag);
}

TEST_F(ActionTest, ThePlayersNoiseDecidesHowFastASleeperWakes) {
  Build({"@...."});
  const int i = AddMonster(43, 30);
  Mon(i).State = "Asleep";
  Mon(i).SleepCount = 5;
  Player.Aggravation = true;
  {
    ScriptedRandom r{2};
    Act(i);
  }
  EXPECT_EQ(Mon(i).SleepCount, 5) << "aggravation: 1 in 2 or nothing";
  {
    ScriptedRandom r{1, 2};  // wakes at once, then its move: no random step
    Act(i);
  }
  EXPECT_EQ(Mon(i).SleepCount, 0);
  EXPECT_EQ(Mon(i).State, "Attack");

  Mon(i).State = "Asleep";
  Mon(i).SleepCount = 5;
  Player.Aggravation = false;
  Player.Stealthy = true;
  Player.Stealth = 4;
  {
    ScriptedRandom r{3};
    Act(i);
    EXPECT_EQ(r.Log(), std::vector<std::string>{"RandomInt 1..4"});
  }
  EXPECT_EQ(Mon(i).SleepCount, 5);
  {
    ScriptedRandom r{1};
    Act(i);
  }
  EXPECT_EQ(Mon(i).SleepCount, 4);
}

TEST_F(ActionTest, BeyondItsRadiusAMonsterMayDozeOffInTheDungeonButNeverInTheVillage) {
  Build({"@............."});
  const int i = AddMonster(53, 30);
  Mon(i).DetectRadius = 5;
  Mon(i).Intel = 0;
  Mon(i).Sleep = 2;
  Mon(i).SleepCount = 2;
  Mon(i).State = "Blind";
  {
    ScriptedRandom r{1};
    Act(i);
  }
  EXPECT_EQ(Mon(i).SleepCount, 2) << "not above Sleep";
  EXPECT_EQ(Mon(i).State, "Asleep");
  EXPECT_EQ(Mon(i).OldState, "Blind");
  World.CurrentDepth = 0;
  {
    ScriptedRandom none{};
    Act(i);
  }
}

TEST_F(ActionTest, AnAttackingMonsterOutsideTheViewDoesNothing) {
  std::vector<std::string> rows(1, std::string(20, '.'));
  rows[0][0] = '@';
  Build(rows);
  const int i = AddMonster(55, 30);  // 15 columns away: outside the 25-wide view
  ASSERT_EQ(Mon(i).PlayfieldX, 0);
  MonsterTurn.MoveAnswer = "No";
  {
    ScriptedRandom none{};
    Act(i);
  }
  EXPECT_EQ(Where(i), std::make_pair(55, 30));
}

TEST_F(ActionTest, ACasterWithoutALineOfFireMovesEvenAfterAnEarlierMonsterCast) {
  Build({"@...",  //
         "...."});
  const int i = AddMonster(43, 31);  // neither the player's row nor a diagonal
  Mon(i).Spells = "3,BL";
  Mon(i).ThroughDoor = true;
  MagicFx.MonsterSpellRolled = true;  // left over from another monster's action
  {
    ScriptedRandom r{2};
    Act(i);
  }
  EXPECT_EQ(Where(i), std::make_pair(42, 30));
  EXPECT_EQ(MonsterTurn.MoveAnswer, "Yes");
  EXPECT_EQ(redraws, 1);
}

TEST_F(ActionTest, IdleNeverRedrawsAndSometimesStartsWandering) {
  Build({"@..."});
  const int i = AddMonster(43, 30);
  Mon(i).State = "Idle";
  MonsterTurn.MoveAnswer = "Yes";
  {
    ScriptedRandom r{2};
    Act(i);
  }
  EXPECT_EQ(Mon(i).State, "Idle");
  EXPECT_EQ(MonsterTurn.MoveAnswer, "No");
  {
    ScriptedRandom r{1};
    Act(i);
  }
  EXPECT_EQ(Mon(i).State, "Random");
  EXPECT_EQ(redraws, 0);
}

TEST_F(ActionTest, AnEvadingCasterStepsInAtDistanceTwoAndWandersFromFarther) {
  Build({"@......"});
  const int i = AddMonster(42, 30);
  Mon(i).State = "Evade";
  Mon(i).Spells = "3,BL";
  Mon(i).ThroughDoor = true;
  // It has a line of fire along the row; each time its 1-in-3 draw fails (3).
  {
    ScriptedRandom r{3, 2};
    Act(i);
  }
  EXPECT_EQ(Where(i), std::make_pair(41, 30));
  Mon(i).LevelX = 44;
  {
    ScriptedRandom r{3, 2, 1, 3};  // no evasion count; a random step to the right
    Act(i);
  }
  EXPECT_EQ(Where(i), std::make_pair(45, 30));
  EXPECT_EQ(Mon(i).EvadeCount, 0);
  {
    ScriptedRandom r{3, 1, 4, 2, 3};  // four evasive steps to come, the first to the left
    Act(i);
  }
  EXPECT_EQ(Mon(i).EvadeCount, 4);
  EXPECT_EQ(Where(i), std::make_pair(44, 30));
}

TEST_F(ActionTest, ARetreatWhoseWayIsBlockedMarksTheMonsterStuckAndShowsNothing) {
  Build({"#########",
         "#.#.....#",
         "#########"}, 40, 30);
  Player.PlayerX = 60;
  Player.PlayerY = 60;
  const int i = AddMonster(41, 31);
  Mon(i).State = "Retreat";
  Mon(i).RetreatX = 46;
  Mon(i).RetreatY = 31;
  Mon(i).RetreatFromX = 10;
  Mon(i).RetreatFromY = 10;
  MonsterTurn.MoveAnswer = "Yes";
  {
    ScriptedRandom r{2};
    Act(i);
  }
  EXPECT_EQ(Mon(i).RetreatFromX, 41);
  EXPECT_EQ(Mon(i).RetreatFromY, 31);
  EXPECT_EQ(redraws, 0);
}

TEST_F(ActionTest, AWanderingMonsterFarFromThePlayerOnlyTakesRandomSteps) {
  Build({"@............................"});
  const int i = AddMonster(65, 30);
  Mon(i).State = "Random";
  {
    ScriptedRandom r{1, 3};
    Act(i);
  }
  EXPECT_EQ(Where(i), std::make_pair(66, 30));
  EXPECT_EQ(Mon(i).RetreatX, 0);
}

TEST_F(ActionTest, ADestinationOnAWallIsNeverTakenAndTwentyOneRefusalsLeaveTheMonsterWhereItIs) {
  Build({"@..",
         "..."});
  const int i = AddMonster(42, 31);
  Mon(i).State = "Random";
  // Every candidate lands on rock; the 22nd is drawn and thrown away.
  std::vector<long long> draws;
  for (int n = 0; n < 22; ++n) draws.insert(draws.end(), {1, 25, 1, 25});
  {
    ScriptedRandom r(draws);
    Act(i);
  }
  EXPECT_EQ(Where(i), std::make_pair(42, 31));
  EXPECT_EQ(Mon(i).RetreatX, 0);
}

TEST_F(ActionTest, AWanderingMonsterChoosesADestinationAndHeadsForIt) {
  std::vector<std::string> rows(30, std::string(30, '.'));
  rows[0][0] = '@';
  Build(rows);
  const int i = AddMonster(45, 35);
  Mon(i).State = "Random";
  {
    // (45 + 10, 35 - 10) lies in the rock above the floor: refused. The next
    // candidate spreads around the monster again: (55, 45) is floor. Then
    // no random step on the way.
    ScriptedRandom r{1, 10, 2, 10, 1, 10, 1, 10, 2};
    Act(i);
  }
  EXPECT_EQ(Mon(i).RetreatX, 55);
  EXPECT_EQ(Mon(i).RetreatY, 45);
  EXPECT_EQ(Mon(i).RetreatFromX, 45);
  EXPECT_EQ(Mon(i).RetreatFromY, 35);
  EXPECT_EQ(Where(i), std::make_pair(46, 36));
}

TEST_F(ActionTest, AVillageIdiotGetsConfusedAndStaggersAbout) {
  World.CurrentDepth = 0;
  Build({"@...."});
  const int i = AddMonster(43, 30, "Blubbering Idiot");
  Mon(i).State = "Random";
  {
    ScriptedRandom r{1, 3, /* random move */ 1, 3, /* not cleared */ 2};
    Act(i);
  }
  EXPECT_EQ(Mon(i).State, "Confused");
  EXPECT_EQ(Mon(i).OldState, "Confused");
  EXPECT_EQ(Mon(i).ConfusedCount, 5);
  EXPECT_EQ(Where(i), std::make_pair(44, 30));
  EXPECT_EQ(redraws, 1) << "an allowed step is shown";
  Mon(i).Name = "Servant";
  {
    ScriptedRandom r{3, 3, /* cleared */ 1};
    Act(i);
  }
  EXPECT_EQ(Mon(i).ConfusedCount, 0);
  EXPECT_EQ(Mon(i).State, "Attack");
}

}  // namespace
}  // namespace vx
