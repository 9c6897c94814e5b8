#include "monsters/fuzzy.h"

#include "monster_test.h"
#include "monsters/actions.h"

namespace vx {
namespace {

TEST(FuzzySets, MembershipsFollowTheirRampsAndStayWithinZeroAndOne) {
  struct Case { int16_t x; float low, medium, high; };
  const Case cases[] = {
      {-5, 1, 0, 0},     {0, 1, 0, 0},    {9, 1, 0, 0},       {10, 1, 0, 0},   {11, 0.975f, 0.025f, 0},
      {30, 0.5f, 0.5f, 0}, {50, 0, 1, 0}, {70, 0, 0.5f, 0.5f}, {89, 0, 0.025f, 0.975f},
      {90, 0, 0, 1},     {91, 0, 0, 1},   {100, 0, 0, 1},     {150, 0, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_NEAR(FuzzyLow(c.x), c.low, 1e-6) << c.x;
    EXPECT_NEAR(FuzzyMedium(c.x), c.medium, 1e-6) << c.x;
    EXPECT_NEAR(FuzzyHigh(c.x), c.high, 1e-6) << c.x;
  }
}

TEST(FuzzyDecide, TheRulesVoteAsTheTableSays) {
  struct Case { int16_t monster, player; float retreat, evade, attack; const char* decision; };
  const Case cases[] = {
      {100, 100, 0, 0, 1, "Attack"},      // only High/High: score 90
      {5, 100, 1, 0, 0, "Retreat"},       // only Low/High: score 10
      {50, 50, 0, 1, 0, "Evade"},         // only Medium/Medium: score exactly 50
      {30, 80, 0.75f, 0.75f, 0, "Evade"}, // score 30, Retreat not greater than Evade
      {20, 60, 1, 0.5f, 0, "Retreat"},    // score about 23.3
      {100, 8, 0, 0, 1, "Attack"},        // High/Low
      {100, 150, 0, 0, 1, "Attack"},      // above the maximum counts as High
      {70, 30, 0, 0.5f, 1.5f, "Attack"},  // score 80, Attack above Evade
      {60, 80, 0, 1, 0.5f, "Evade"},      // score above 50, Attack not above Evade
  };
  for (const Case& c : cases) {
    const FuzzyOutcome f = FuzzyDecide(c.monster, c.player);
    EXPECT_FLOAT_EQ(f.TotalRetreat, c.retreat) << c.monster << "/" << c.player;
    EXPECT_FLOAT_EQ(f.TotalEvade, c.evade) << c.monster << "/" << c.player;
    EXPECT_FLOAT_EQ(f.TotalAttack, c.attack) << c.monster << "/" << c.player;
    EXPECT_EQ(f.Decision, c.decision) << c.monster << "/" << c.player;
  }
}

TEST(FuzzyDecide, EqualHealthScoresFiftyOrAHairAwayAndEvadesEitherWay) {
  // Monster and player at the same health between 10 and 50 %: Low/Medium
  // retreats and Medium/Low attacks with the same strength. In single
  // precision these score exactly 50, where double precision would not.
  for (int16_t x : {16, 19, 21, 24, 26, 29, 31, 34, 36, 39, 41, 44, 47, 48}) {
    const FuzzyOutcome f = FuzzyDecide(x, x);
    EXPECT_EQ(f.TotalRetreat, f.TotalAttack) << x;
    EXPECT_EQ(f.Score, 50.0f) << x;
    EXPECT_EQ(f.Decision, "Evade") << x;
  }
  // These miss 50 by one step of single precision, on either side.
  for (int16_t x : {13, 33}) {
    const FuzzyOutcome f = FuzzyDecide(x, x);
    EXPECT_NE(f.Score, 50.0f) << x;
    EXPECT_EQ(f.Decision, "Evade") << x;
  }
}

TEST(FuzzyDecide, SinglePrecisionSumsDecideTheCloseCalls) {
  // Where two sums are equal on paper, single-precision rounding decides
  // which is greater; double precision would choose the other way.
  struct Case { int16_t monster, player; const char* decision; };
  const Case cases[] = {{12, 31, "Evade"},  {18, 34, "Retreat"}, {31, 12, "Evade"},  {34, 18, "Attack"},
                        {53, 33, "Attack"}, {54, 34, "Evade"},   {58, 38, "Attack"}, {59, 39, "Evade"}};
  for (const Case& c : cases) EXPECT_EQ(FuzzyDecide(c.monster, c.player).Decision, c.decision) << c.monster << "/" << c.player;
}

TEST(FuzzyPercent, HitPointsBecomeAWholePercentageWithHalvesToEven) {
  EXPECT_EQ(PercentOf(1, 8), 12);   // 12.5
  EXPECT_EQ(PercentOf(3, 8), 38);   // 37.5
  EXPECT_EQ(PercentOf(1, 3), 33);
  EXPECT_EQ(PercentOf(30, 20), 150);
  EXPECT_EQ(PercentOf(-4, 8), -50);
  EXPECT_EQ(PercentOf(32767, 1), 32767) << "clamped";
}

class FuzzyLogicTest : public MonsterTest {};

TEST_F(FuzzyLogicTest, TheMonstersStateTakesTheDecisionAndKeepsTheOldOne) {
  Build({"@.."});
  const int i = AddMonster(42, 30);
  World.CurMonstPoint = static_cast<int16_t>(i);
  Mon(i).HP = 1;
  Mon(i).FullHP = 20;  // 5 %
  Mon(i).State = "Attack";
  FuzzyLogic();
  EXPECT_EQ(Mon(i).State, "Retreat");
  EXPECT_EQ(Mon(i).OldState, "Attack");
  EXPECT_EQ(MonsterTurn.MonsterPercentHP, 5);
  EXPECT_EQ(MonsterTurn.PlayerPercentHP, 100);
  FuzzyLogic();
  EXPECT_EQ(Mon(i).OldState, "Retreat") << "copied also when the decision is the same";
}

TEST_F(FuzzyLogicTest, APlayerWithoutMaximumHitPointsCountsAsAtFullHealth) {
  Build({"@.."});
  const int i = AddMonster(42, 30);
  World.CurMonstPoint = static_cast<int16_t>(i);
  Player.HitPoints = 0;
  Player.MaxHitPoints = 0;
  FuzzyLogic();
  EXPECT_EQ(MonsterTurn.PlayerPercentHP, 100);
  EXPECT_EQ(Mon(i).State, "Attack");
}

TEST_F(FuzzyLogicTest, AMonsterWithoutFullHitPointsSkipsTheChoice) {
  // A clever monster with FullHP 0 would divide by zero: it keeps its state.
  Build({"@.."});
  const int i = AddMonster(42, 30);
  World.CurMonstPoint = static_cast<int16_t>(i);
  Mon(i).Intel = 3;
  Mon(i).FullHP = 0;
  Mon(i).HP = 1;
  Mon(i).State = "Blind";
  ProcessCurState();
  EXPECT_EQ(Mon(i).State, "Blind");
  Mon(i).FullHP = 40;  // 2.5 %: it would run
  ProcessCurState();
  EXPECT_EQ(Mon(i).State, "Retreat");
}

}  // namespace
}  // namespace vx
