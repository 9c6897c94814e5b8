/*
 * Checks MonsterMultiply, which acts on the monster at World.CurMonstPoint. A breeder first needs
 * a 1 on its breeding draw. It then draws a column and a row, each taken as draw minus 2, for up
 * to nine tries at a free square, and a found square gets a linked copy with new 2d4 hit points.
 * ScriptedRandom hands out every draw in the order asked, so each list below is the exact sequence
 * the code uses. The later tests cover the level-wide limit, the end after a third success,
 * blocked and edge squares, and picking up objects.
 */
#include "monsters/breeding.h"

#include "kit/scripted_random.h"
#include "monster_test.h"

namespace vx {
namespace {

class BreedingTest : public MonsterTest {
 protected:
  // A breeder with 2d4 hit points in plain sight of the player.
  int Breeder(int x, int y) {
    const int i = AddMonster(x, y, "Giant White Mouse");
    Monster& m = Mon(i);
    // Each dice pair gets its own numbers, so the copy test can tell that every one was carried
    // over and not left at some default.
    m.Multiply = true;
    m.HPRoll = 2;
    m.HPSides = 4;
    m.DamRoll = 1;
    m.DamSides = 2;
    m.Dam2Roll = 1;
    m.Dam2Sides = 3;
    m.Dam3Roll = 2;
    m.Dam3Sides = 5;
    m.Sleep = 10;
    m.Intel = 2;
    m.DetectRadius = 6;
    return i;
  }
  static void Multiply(int i) {
    // MonsterMultiply reads the monster to act on from World.CurMonstPoint, so it has to be set
    // before the call.
    World.CurMonstPoint = static_cast<int16_t>(i);
    MonsterMultiply();
  }
};

TEST_F(BreedingTest, ACopyTakesEveryFieldItsKindNeedsAndIsLinkedAsTheNewTail) {
  Build({"@....",
         "....."});
  const int b = Breeder(42, 30);
  // One monster made so far on this level, so a successful copy should bring the total to 2.
  Level.LevelMonsterTotal = 1;
  {
    // 1 in 3, then column +1 and row +1 from the breeder, then 2d4 = 3 + 2.
    ScriptedRandom r{1, 3, 3, 3, 2};
    // Read in order: 1 wins the breeding draw, and the two 3s give offsets of +1, since 1 gives -1
    // and 2 keeps the breeder's own column or row. The last two draws, 3 and 2, are the d4 rolls.
    Multiply(b);
  }
  ASSERT_EQ(Level.MonstCount, 3);
  // The copy is appended to the list as entry 2, after the breeder.
  const Monster& c = Mon(2);
  EXPECT_EQ(c.LevelX, 43);
  EXPECT_EQ(c.LevelY, 31);
  EXPECT_EQ(c.HP, 5);
  EXPECT_EQ(c.FullHP, 5);
  EXPECT_EQ(c.Name, "Giant White Mouse");
  EXPECT_EQ(std::vector<int>({c.HPRoll, c.HPSides, c.DamRoll, c.DamSides, c.Dam2Roll, c.Dam2Sides, c.Dam3Roll,
                              c.Dam3Sides, c.Sleep, c.Intel, c.DetectRadius}),
            std::vector<int>({2, 4, 1, 2, 1, 3, 2, 5, 10, 2, 6}));
  EXPECT_TRUE(c.Multiply);
  // A copy starts awake and attacking, with no sleep count and a breeding count of its own at 0.
  EXPECT_EQ(c.State, "Attack");
  EXPECT_EQ(c.SleepCount, 0);
  EXPECT_EQ(c.MultCount, 0);
  // Only the breeder's count goes up with a success.
  EXPECT_EQ(Mon(b).MultCount, 1);
  EXPECT_EQ(Level.LevelMonsterTotal, 2);
  // The copy is linked in as the new tail right after the breeder, and the whole chain must still
  // check out.
  EXPECT_TRUE(c.IsLast);
  EXPECT_EQ(c.PrevIndex, b);
  EXPECT_FALSE(Mon(b).IsLast);
  EXPECT_EQ(Mon(b).NextIndex, 2);
  EXPECT_EQ(MonsterLinksProblem(), "");
  EXPECT_EQ(MonsterTurn.MoveAnswer, "No");
  // Breeding asks for exactly one redraw.
  EXPECT_EQ(redraws, 1);
}

TEST_F(BreedingTest, AHastedBreedersCopyKeepsThePresentSpeedForGood) {
  Build({"@....",
         "....."});
  const int b = Breeder(42, 30);
  // The breeder is hasted: Speed holds the present value and a HasteTimer is running.
  Mon(b).Speed = 14;
  Mon(b).OldSpeed = 11;
  Mon(b).HasteTimer = 20;
  {
    ScriptedRandom r{1, 3, 3, 1, 1};
    Multiply(b);
  }
  // The copy takes the present speed but no timer and no old speed, so nothing will ever bring it
  // back down.
  EXPECT_EQ(Mon(2).Speed, 14);
  EXPECT_EQ(Mon(2).OldSpeed, 0);
  EXPECT_EQ(Mon(2).HasteTimer, 0);
}

TEST_F(BreedingTest, BreedingStopsOnceMoreThanThreeHundredMonstersWereMadeOnTheLevel) {
  Build({"@....",
         "....."});
  const int b = Breeder(42, 30);
  // 300 made so far is still allowed: this copy goes ahead and lifts the total to 301.
  Level.LevelMonsterTotal = 300;
  {
    ScriptedRandom r{1, 3, 3, 1, 1};
    Multiply(b);
  }
  EXPECT_EQ(Level.LevelMonsterTotal, 301);
  EXPECT_EQ(Level.MonstCount, 3);
  {
    ScriptedRandom r{1};  // the 1 in 3 only: no square is looked for
    // At 301 the breeding stops right after the breeding draw, so no copy is made.
    Multiply(b);
  }
  EXPECT_EQ(Level.MonstCount, 3);
}

TEST_F(BreedingTest, TheThirdSuccessMakesNoCopyAndEndsBreedingForGood) {
  Build({"@....",
         "....."});
  const int b = Breeder(42, 30);
  // Two successes already, so the next one is the third.
  Mon(b).MultCount = 2;
  {
    ScriptedRandom r{1, 3, 3};
    Multiply(b);
  }
  // The third success marks the breeder with 99 instead of making a copy, and the one-draw script
  // below shows that a marked breeder goes no further than its breeding draw.
  EXPECT_EQ(Mon(b).MultCount, 99);
  EXPECT_EQ(Level.MonstCount, 2);
  {
    ScriptedRandom r{1};
    Multiply(b);
  }
  EXPECT_EQ(Level.MonstCount, 2);
}

TEST_F(BreedingTest, ABoxedInBreederTriesNineSquaresAndGivesUp) {
  Build({"#####",
         "#...#",
         "#...#",
         "#...#",
         "@####"});
  const int b = Breeder(42, 32);
  // Seven monsters fill seven of the breeder's eight neighbours.
  for (auto [x, y] : {std::pair{41, 31}, {42, 31}, {43, 31}, {41, 32}, {43, 32}, {41, 33}, {42, 33}})
    AddMonster(x, y);
  AddFixtureObject("Bones", 43, 33);
  // An impassable object blocks the eighth neighbour, so every square around the breeder is taken.
  Level.LevelObjectList.back().Passable = "No";
  std::vector<long long> draws{1};
  // After the breeding draw, nine column and row pairs walk every offset from -1,-1 to +1,+1, the
  // breeder's own square included: t = 0 gives 1,1 and t = 8 gives 3,3.
  for (int t = 0; t < 9; ++t) draws.insert(draws.end(), {1 + t % 3, 1 + t / 3});
  {
    ScriptedRandom r(draws);
    Multiply(b);
  }
  // No copy is made: the count stays 0 and the list keeps its nine entries.
  EXPECT_EQ(Mon(b).MultCount, 0);
  EXPECT_EQ(Level.MonstCount, 9);
}

TEST_F(BreedingTest, ABreederNeverPutsACopyOnTheMapsOuterRing) {
  // The whole map is floor, so only the outer-ring rule can refuse a square.
  Level.LevelMap.Fill(FixtureCell(NamedTiles.Floor, "Floor", true));
  Player.PlayerX = 5;
  Player.PlayerY = 5;
  View.RecentreLevel = true;
  MakePlayfield();
  // At 2,2 any offset of -1 lands on column or row 1, which is the outer ring.
  const int b = Breeder(2, 2);
  std::vector<long long> draws{1};
  // Column and row -1 first (the corner), then the other ring squares.
  for (auto [c, r] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}, {2, 2}, {1, 1}, {1, 1}, {1, 1}})
    draws.insert(draws.end(), {c, r});
  {
    ScriptedRandom r(draws);
    Multiply(b);
  }
  // Nine tries, each on the ring or on the breeder's own square, add no monster.
  EXPECT_EQ(Level.MonstCount, 2);
}

TEST_F(BreedingTest, AMonsterThatPicksThingsUpTakesOnlyPotionsGoldAndScrolls) {
  struct Case { const char* type; bool taken; };
  const Case cases[] = {{"Potion", true}, {"Gold", true}, {"Scroll", true}, {"Wand", false}, {"Sword", false}};
  for (const Case& c : cases) {
    Build({"@...."});
    const int i = AddMonster(42, 30);
    // A monster that does not breed but picks things up, standing on the object's square.
    Mon(i).PicksUp = true;
    const int o = AddFixtureObject("Bones", 42, 30);
    LevelObject& obj = Level.LevelObjectList[static_cast<size_t>(o)];
    obj.Type = c.type;
    // A nonzero view column lets the test see whether a taken object is cleared from the view as
    // well.
    obj.PlayfieldX = 3;
    {
      ScriptedRandom r{1};
      Multiply(i);
    }
    // A taken object is moved off the level to column 0, while a refused one stays at 42.
    EXPECT_EQ(obj.LevelX, c.taken ? 0 : 42) << c.type;
    EXPECT_EQ(obj.PlayfieldX, c.taken ? 0 : 3) << c.type;
  }
}

TEST_F(BreedingTest, OnlyTheFirstObjectOnTheSquareIsLookedAt) {
  Build({"@...."});
  const int i = AddMonster(42, 30);
  Mon(i).PicksUp = true;
  AddFixtureObject("Bones", 42, 30);
  // The wand comes first on the square and is refused, so the potion behind it is never reached.
  Level.LevelObjectList.back().Type = "Wand";
  const int potion = AddFixtureObject("Bones", 42, 30);
  Level.LevelObjectList[static_cast<size_t>(potion)].Type = "Potion";
  {
    ScriptedRandom r{1};
    Multiply(i);
  }
  EXPECT_EQ(Level.LevelObjectList[static_cast<size_t>(potion)].LevelX, 42);
}

}  // namespace
}  // namespace vx
