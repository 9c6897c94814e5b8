// The stinking cloud and the burst it shares with the monsters' breath: where
// a ball bursts, whom the burst reaches and in what order, what it says and
// what the player sees or only hears.
#include "magic/balls.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "kit/scripted_random.h"
#include "level_fixture.h"
#include "magic/effects.h"
#include "magic/projectile.h"
#include "magic/scroll_effects.h"
#include "magic/spells.h"
#include "monsters/cells.h"
#include "monsters/combat_test.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "render/playfield.h"

namespace vx {
namespace {

// A lit room at depth 5, its floor from (51, 31) to (61, 36); the player
// stands at (56, 34).
class BallTest : public CombatTest {
 protected:
  // The rows start at (50, 30), so the wall ring spans 50 to 62 by 30 to 37 and the floor spans 51
  // to 61 by 31 to 36, all marked seen.
  void SetUp() override {
    CombatTest::SetUp();
    BuildFixtureLevel({"#############",  //
                       "#...........#",  //
                       "#...........#",  //
                       "#...........#",  //
                       "#...........#",  //
                       "#...........#",  //
                       "#...........#",  //
                       "#############"},
                      50, 30, true);
    PlaceAndCentre(56, 34);
    // The ball flies east along row 34, so from (56, 34) it meets the wall at (62, 34) unless a
    // monster stops it first.
    Cmd.Direction = "right";
    SpellFx.CurrentEffect = "Stinking Cloud";
    // These checks pin down the index and the 2d6 dice that every case relies on. Scripted rolls
    // therefore come in pairs, one pair per damaged monster.
    ASSERT_EQ(SpellTable[kCloud].Name, "Stinking Cloud");
    ASSERT_EQ(SpellTable[kCloud].DamRoll, 2);
    ASSERT_EQ(SpellTable[kCloud].DamSides, 6);
    Quiet();
  }
  // Clears messages, recorded sounds and recorded sleeps, so a case checks only what its own cast
  // produced.
  void Quiet() {
    Messages = MessageState{};
    sys->played.clear();
    sys->sleeps.clear();
  }
  // An asleep monster that leaves nothing behind and is worth one point.
  int AddTarget(const std::string& kind, int x, int y, int hp) {
    const int i = AddFixtureMonster(kind, x, y);
    Monster& m = Mon(i);
    m.Carries = "0";
    m.ExpForKill = 1;
    m.Level = 1;
    m.HP = hp;
    m.SleepCount = 25;
    m.State = "Asleep";
    MakePlayfield();
    return i;
  }
  static Monster& Mon(int i) { return Level.MonsterList[static_cast<size_t>(i)]; }
  // The spell as the spell book casts it: its range and dice.
  static void CastCloud(std::vector<long long> rolls) {
    // The scripted rolls last only for this call and feed the cast's random draws in order.
    ScriptedRandom r(rolls);
    ASSERT_TRUE(RunSpellEffect(kCloud));
  }
  // The records of the last burst as (monster, damage), the monster found
  // by the view cell it stood on.
  static std::vector<std::pair<int, int>> Hits(const std::vector<int>& monsters) {
    // Maps each burst record back to a monster: a monster's view cell is the player's view cell
    // plus its map offset from the player. For example, with the player at (56, 34), a monster at
    // (59, 35) gives PFPlayerX + 3 and PFPlayerY + 1. A record where no listed monster stands gets
    // -1.
    std::vector<std::pair<int, int>> out;
    for (const BlastHit& h : Blast.BlastHits) {
      int who = -1;
      for (int i : monsters)
        if (View.PFPlayerX + Mon(i).LevelX - Player.PlayerX == h.PFx &&
            View.PFPlayerY + Mon(i).LevelY - Player.PlayerY == h.PFy)
          who = i;
      out.emplace_back(who, h.Damage);
    }
    return out;
  }
  // Turns event names into the sound buffer ids that sys->played records, so the expectations
  // compare like with like.
  std::vector<int> Sounds(std::initializer_list<const char*> events) const {
    std::vector<int> ids;
    for (const char* e : events) ids.push_back(SoundBufferFor(e));
    return ids;
  }
  // The spell's index in SpellTable, as checked in SetUp.
  static constexpr int16_t kCloud = 7;
};

// The back buffer's cell (c, r) as it is now, with `tile` keyed over it.
Surface CellWith(int c, int r, int16_t tile) {
  // Copies the 32-pixel back-buffer cell at 1-based column c and row r, then keys the tile's
  // sprite over it with the colour key. The result is the picture the cell should show once the
  // burst draws there. For example, c = 2 and r = 1 read the source rectangle (32, 0) to (64, 32).
  Surface s(32, 32, 0);
  Blit(s, {0, 0, 32, 32}, Display.BackBuffer, {(c - 1) * 32, (r - 1) * 32, c * 32, r * 32});
  const TileEntry& t = TileTable[tile];
  Blit(s, {0, 0, 32, 32}, Display.SpriteSheet, {t.XCoord, t.YCoord, t.XCoord + 32, t.YCoord + 32},
       &Display.ColorKey);
  return s;
}
Surface CellNow(int c, int r) {
  // Takes the same cell with no overlay. It serves both to snapshot cells a burst must leave alone
  // and to read the result afterwards.
  Surface s(32, 32, 0);
  Blit(s, {0, 0, 32, 32}, Display.BackBuffer, {(c - 1) * 32, (r - 1) * 32, c * 32, r * 32});
  return s;
}

// The ball is stopped either by the first monster in its path or by the wall beside the player. In
// both cases the burst is centred one square short of that stop.
TEST_F(BallTest, TheBallBurstsOnTheLastFreeSquareBeforeItsStop) {
  struct Case {
    const char* what;
    int playerX;
    std::vector<std::pair<int, int>> monsters;  // squares, in list order
    std::vector<std::pair<int, int>> hits;      // (list position, damage) in record order
  } cases[] = {
      // Stopped on step 3 by the first monster: the burst is centred on step
      // 2, so the square two beyond the monster is out of reach.
      {"a monster three squares ahead", 56, {{59, 34}, {60, 35}, {61, 34}}, {{0, 2}, {1, 3}}},
      // The wall next to the player: the burst is centred on the player, who
      // takes nothing; the corner square two up and two across is outside.
      {"a wall next to the player", 61, {{59, 34}, {59, 32}, {60, 33}}, {{0, 2}, {2, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Shrinking the list to the head and zeroing the count makes AddFixtureMonster rebuild the
    // head, so each case's monsters get indices 1, 2 and 3 again.
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    PlaceAndCentre(c.playerX, 34);
    std::vector<int> ids;
    for (auto [x, y] : c.monsters) ids.push_back(AddTarget("Orc", x, y, 30));
    const int16_t playerHP = Player.HitPoints;
    Quiet();
    // Two 2d6 rolls: 1 + 1 gives 2 for the first record and 1 + 2 gives 3 for the second.
    CastCloud({1, 1, 1, 2});

    std::vector<std::pair<int, int>> want;
    for (auto [pos, damage] : c.hits) want.emplace_back(ids[static_cast<size_t>(pos)], damage);
    EXPECT_EQ(Hits(ids), want);
    EXPECT_EQ(Blast.BlastCount, 2);
    EXPECT_EQ(Blast.BlastKills, 0);
    for (size_t k = 0; k < ids.size(); ++k) {
      const Monster& m = Mon(ids[k]);
      bool hit = false;
      for (auto [pos, damage] : c.hits)
        if (static_cast<size_t>(pos) == k) hit = true;
      // Hit monsters are woken into Attack with SleepCount 0. Monsters the burst missed keep the
      // 25 turns of sleep AddTarget gave them.
      EXPECT_EQ(m.State, hit ? "Attack" : "Asleep") << "monster " << k;
      EXPECT_EQ(m.SleepCount, hit ? 0 : 25) << "monster " << k;
    }
    // In the second case the player stands at the burst's centre and still loses nothing.
    EXPECT_EQ(Player.HitPoints, playerHP);
    EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">The Stinking Cloud envelops several creatures.|Red"});
    EXPECT_EQ(sys->played, Sounds({"Light", "Explosion"}));
    // The burst is seen for 200 ms, then the numbers for 100 ms; the ball
    // itself flies without a pause.
    EXPECT_EQ(sys->sleeps, (std::vector<uint32_t>{200, 100}));
    EXPECT_EQ(Combat.DamageText, "-3") << "the last record's number is the last drawn";
    EXPECT_EQ(SpellFx.ChosenSpellIndex, kCloud);
  }
  // After the loop, indices 1 to 3 belong to the second case. The orc at (59, 34) fell from 30 to
  // 28, and the orc at (60, 33) fell to 27.
  EXPECT_EQ(Mon(1).HP, 28);
  EXPECT_EQ(Mon(3).HP, 27);
}

TEST_F(BallTest, TheBurstReachesTheSquaresWithinTwoThatItsCentreSees) {
  // A corner of wall at (56, 33) and (56, 34), west of the centre (57, 34).
  Level.LevelMap(56, 33) = FixtureCell(NamedTiles.Wall, "Wall", false);
  Level.LevelMap(56, 34) = FixtureCell(NamedTiles.Wall, "Wall", false);
  // The player at (52, 31) puts the centre (57, 34) five columns right of and three rows below the
  // player's view cell, which is how Column and Row are derived below.
  PlaceAndCentre(52, 31);
  const int behindCorner = AddTarget("Orc", 55, 33, 30);
  const int behindWall = AddTarget("Orc", 55, 34, 30);
  const int cornerSquare = AddTarget("Orc", 59, 32, 30);
  const int edge = AddTarget("Orc", 59, 33, 30);
  const int below = AddTarget("Orc", 57, 36, 30);
  const int neighbour = AddTarget("Orc", 56, 35, 30);
  const std::vector<int> all = {behindCorner, behindWall, cornerSquare, edge, below, neighbour};

  BallBurst b;
  b.X = 57;
  b.Y = 34;
  b.Column = static_cast<int16_t>(View.PFPlayerX + 5);
  b.Row = static_cast<int16_t>(View.PFPlayerY + 3);
  // A 1d8 burst, so the three scripted rolls 4, 5 and 6 go to the three records in the order the
  // burst visits them.
  b.DamRoll = 1;
  b.DamSides = 8;
  const int16_t cloud = GetTileIndex("StinkingCloud");
  // These snapshots are taken before the burst. The centre and the edge square (59, 33) should
  // gain the cloud. The corner square (59, 32) and the cell at (55, 33) behind the corner of wall
  // should stay as they are.
  const Surface centre = CellWith(b.Column, b.Row, cloud);
  const Surface edgeCell = CellWith(b.Column + 2, b.Row - 1, cloud);
  const Surface cornerCell = CellNow(b.Column + 2, b.Row - 2);
  const Surface cornerOfWallCell = CellNow(b.Column - 2, b.Row - 1);
  {
    ScriptedRandom r{4, 5, 6};
    BallExplosion(b);
  }
  // Column by column from the west, each from its top row.
  EXPECT_EQ(Hits(all), (std::vector<std::pair<int, int>>{{neighbour, 4}, {below, 5}, {edge, 6}}));
  EXPECT_EQ(Mon(behindCorner).HP, 30);
  EXPECT_EQ(Mon(behindWall).HP, 30);
  EXPECT_EQ(Mon(cornerSquare).HP, 30);
  // 30 - 6 = 24.
  EXPECT_EQ(Mon(edge).HP, 24);
  // The picture lies only where the burst reaches.
  EXPECT_TRUE(CellNow(b.Column, b.Row).px == centre.px);
  EXPECT_TRUE(CellNow(b.Column + 2, b.Row - 1).px == edgeCell.px);
  EXPECT_TRUE(CellNow(b.Column + 2, b.Row - 2).px == cornerCell.px);
  EXPECT_TRUE(CellNow(b.Column - 2, b.Row - 1).px == cornerOfWallCell.px);
}

TEST_F(BallTest, ABurstAtTheMapsCornerLeavesTheDeadOffTheMapAlone) {
  // A three-by-three room in the map's top-left corner, with the player at (1, 1).
  BuildFixtureLevel({"@..", "...", "..."}, 1, 1, true);
  PlaceAndCentre(1, 1);
  // The dead lie on (0, 0), diagonally next to the centre but off the map.
  const int dead = AddTarget("Orc", 2, 1, 5);
  Mon(dead).State = "Dead";
  // Moving the corpse to (0, 0) puts it off the map yet diagonally next to the centre at (1, 1).
  Mon(dead).LevelX = Mon(dead).LevelY = 0;
  const int kobold = AddTarget("Kobold", 2, 2, 30);
  // The previous bolt square is set to the player's square and view cell, which the comment above
  // gives as the burst's centre.
  Projectile.PrevBoltX = 1;
  Projectile.PrevBoltY = 1;
  Projectile.PrevPFSpx = View.PFPlayerX;
  Projectile.PrevPFSpy = View.PFPlayerY;
  {
    // A single roll, because only the kobold can be hurt: 1d6 comes out as 3.
    ScriptedRandom r{3};
    BallExplosion(PlayerBallBurst(1, 6));
  }
  EXPECT_EQ(Hits({kobold}), (std::vector<std::pair<int, int>>{{kobold, 3}}));
  EXPECT_EQ(Mon(dead).HP, 5);
  EXPECT_EQ(Mon(dead).State, "Dead");
  EXPECT_EQ(Blast.BlastKills, 0);
}

// The burst visits squares column by column from the west and each column from the top, whatever
// order the monsters have in the list.
TEST_F(BallTest, MonstersAreHurtInTheOrderOfTheirSquaresAndTheMessageCountsThem) {
  struct Case {
    std::vector<std::pair<int, int>> monsters;  // in list order
    std::vector<long long> rolls;
    std::vector<std::pair<int, int>> hits;  // (list position, damage)
    const char* message;
  } cases[] = {
      {{{60, 35}}, {2, 3}, {{0, 5}}, ">The Stinking Cloud envelops a creature.|Red"},
      // The ball flies along row 34 to the wall and bursts at (61, 34): the
      // column 59 first, then column 60 from the top.
      {{{60, 35}, {59, 35}, {60, 33}},
       {1, 1, 1, 2, 2, 2},
       {{1, 2}, {2, 3}, {0, 4}},
       ">The Stinking Cloud envelops several creatures.|Red"},
  };
  for (const Case& c : cases) {
    // Each case is traced by how many monsters it places.
    SCOPED_TRACE(c.monsters.size());
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    std::vector<int> ids;
    for (auto [x, y] : c.monsters) ids.push_back(AddTarget("Orc", x, y, 30));
    Quiet();
    // Case 1 rolls 2 + 3 = 5 for its one orc. Case 2 rolls 1 + 1 = 2 at (59, 35), 1 + 2 = 3 at
    // (60, 33) and 2 + 2 = 4 at (60, 35).
    CastCloud(c.rolls);
    std::vector<std::pair<int, int>> want;
    for (auto [pos, damage] : c.hits) {
      want.emplace_back(ids[static_cast<size_t>(pos)], damage);
      EXPECT_EQ(Mon(ids[static_cast<size_t>(pos)]).HP, 30 - damage);
    }
    EXPECT_EQ(Hits(ids), want);
    EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{c.message});
  }
}

// The first kobold has 2 HP and takes 1 + 1 = 2, so it always dies. The second takes 2 + 2 = 4, so
// it survives with 10 HP and dies with 4. The closing line counts the screams.
TEST_F(BallTest, KillsAreHeardAsScreamsAndPaidForWithoutDeathLinesOfTheirOwn) {
  struct Case {
    int16_t secondHP;
    std::vector<std::string> messages;
    int kills;
  } cases[] = {
      {10,
       {">The Stinking Cloud envelops several creatures.|Red", ">There is a scream of agony !|Red"},
       1},
      {4,
       {">The Stinking Cloud envelops several creatures.|Red", ">There are several screams of agony !|Red"},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kills);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    const int first = AddTarget("Kobold", 59, 35, 2);
    const int second = AddTarget("Kobold", 60, 35, c.secondHP);
    Learn("Kobold");
    const int32_t exp = Player.ExpPoints;
    Quiet();
    CastCloud({1, 1, 2, 2});
    EXPECT_EQ(MessagesShownInColour(), c.messages);
    EXPECT_EQ(Blast.BlastKills, c.kills);
    EXPECT_EQ(Blast.BlastCount, 2) << "the dead are recorded too";
    EXPECT_EQ(Mon(first).State, "Dead");
    EXPECT_EQ(Mon(second).State, c.kills == 2 ? "Dead" : "Attack");
    // AddTarget sets ExpForKill to 1, so experience rises by exactly the number of kills.
    EXPECT_EQ(Player.ExpPoints, exp + c.kills);
    // One MonsterDies sound plays even when two die.
    EXPECT_EQ(sys->played, Sounds({"Light", "Explosion", "MonsterDies"}));
    // A number for each, the dead included, over the squares they died on.
    EXPECT_EQ(Blast.BlastHits[0].PFx, View.PFPlayerX + 3);
    EXPECT_EQ(Combat.DamageText, "-4");
    // The second kobold stands one row below the player. Its 1-based view row therefore gives the
    // pixel row (PFPlayerY + 1 - 1) * 32 for the last number drawn, "-4".
    EXPECT_EQ(Combat.MonsterNumberY, (View.PFPlayerY + 1 - 1) * 32);
  }
}

TEST_F(BallTest, AWinningKillEndsTheBurstWhereItIs) {
  // The troll has 2 HP, so the first 1 + 1 roll kills it. Only one pair of rolls is scripted.
  const int troll = AddTarget("Preacher Troll", 59, 35, 2);
  const int orc = AddTarget("Orc", 60, 35, 30);
  {
    ActionScope action;
    CastCloud({1, 1});
    // Checked inside the action scope, while the queued victory is still visible.
    EXPECT_TRUE(Combat.VictoryQueued);
  }
  EXPECT_EQ(Mon(troll).State, "Dead");
  // The orc beside the troll, which the burst would otherwise reach, keeps its HP and stays
  // asleep.
  EXPECT_EQ(Mon(orc).HP, 30) << "the burst went no further";
  EXPECT_EQ(Mon(orc).State, "Asleep");
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_TRUE(sys->sleeps.empty());
  EXPECT_EQ(sys->played, Sounds({"Light", "Explosion"}));
}

TEST_F(BallTest, ADevicesCloudTakesTheSpellsDiceAndNameAndAShortOneFadesUnburst) {
  struct Case {
    const char* what;
    // With range 16 the cloud reaches the wall and bursts there. With range 3 it stops short and
    // fades without a burst, so no roll is drawn.
    int16_t range;
    std::vector<long long> rolls;
    std::vector<std::string> messages;
    std::vector<int> sounds;
  } cases[] = {
      {"bursting at the wall", 16, {3, 4},
       {">The Stinking Cloud envelops a creature.|Red", ">There is a scream of agony !|Red"},
       Sounds({"Light", "Explosion", "MonsterDies"})},
      {"flying its whole range", 3, {}, {}, Sounds({"Light"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    // 7 HP, so the 3 + 4 burst of the first case kills it exactly.
    const int kobold = AddTarget("Kobold", 60, 35, 7);
    Learn("Kobold");
    // The effect name is cleared and the spell index is set to 1 beforehand. The checks below can
    // then show that a device cast sets the index to kCloud but leaves the name alone.
    SpellFx.CurrentEffect.clear();
    SpellFx.ChosenSpellIndex = 1;
    ScrollFx.SpellRange = c.range;
    Quiet();
    {
      ScriptedRandom r(c.rolls);
      RunEffect(Effect::CastStinkingCloud, PlayerEffect(EffectSource::Wand));
    }
    EXPECT_EQ(MessagesShownInColour(), c.messages);
    EXPECT_EQ(sys->played, c.sounds);
    EXPECT_EQ(Mon(kobold).State, c.rolls.empty() ? "Asleep" : "Dead");
    EXPECT_EQ(SpellFx.CurrentEffect, "") << "the device's own name is left as it was";
    EXPECT_EQ(SpellFx.ChosenSpellIndex, kCloud);
  }
}

TEST_F(BallTest, ABlindPlayerOnlyHearsTheExplosion) {
  const int orc = AddTarget("Orc", 59, 34, 30);
  const int beside = AddTarget("Orc", 58, 35, 30);
  Player.BlindTurns = 4;
  // No rolls are scripted, and none are needed: the blind cast hurts no one and records no burst.
  CastCloud({});
  EXPECT_EQ(sys->played, Sounds({"Light", "Explosion"}));
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_TRUE(sys->sleeps.empty());
  EXPECT_EQ(Mon(orc).HP, 30);
  EXPECT_EQ(Mon(beside).HP, 30);
  EXPECT_EQ(Mon(orc).State, "Asleep");
  EXPECT_EQ(Blast.BlastCount, 0);
}

TEST_F(BallTest, LordNargothIsRecordedAndWokenButLosesNothingAndHisGuardsAttack) {
  // Depth 0 is the level these guard checks are made on.
  World.CurrentDepth = 0;
  // The guard stands in the far corner, out of the burst's reach, and starts idle and unable to
  // move.
  const int guard = AddTarget("Tower Guard", 51, 31, 300);
  Mon(guard).State = "Idle";
  Mon(guard).MoveType = "none";
  const int kobold = AddTarget("Kobold", 59, 35, 30);
  const int lord = AddTarget("Lord Nargoth", 60, 35, 600);
  // 3 + 3 = 6 for the kobold and 6 + 5 = 11 for the lord. Only the kobold's HP drops.
  CastCloud({3, 3, 6, 5});
  EXPECT_EQ(Hits({kobold, lord}), (std::vector<std::pair<int, int>>{{kobold, 6}, {lord, 11}}));
  EXPECT_EQ(Mon(kobold).HP, 24);
  EXPECT_EQ(Mon(lord).HP, 600);
  EXPECT_EQ(Mon(lord).State, "Attack");
  EXPECT_EQ(Mon(lord).SleepCount, 0);
  EXPECT_EQ(Combat.DamageText, "-11") << "his number is shown all the same";
  // The number is placed on the lord's own view row, even though he took no damage.
  EXPECT_EQ(Combat.MonsterNumberY, (Mon(lord).PlayfieldY - 1) * 32);
  EXPECT_EQ(Mon(guard).State, "Attack");
  // Waking the guard also changes its MoveType from "none" to "Normal".
  EXPECT_EQ(Mon(guard).MoveType, "Normal");
  EXPECT_EQ(Mon(guard).HP, 300) << "out of reach";
}

TEST_F(BallTest, ABreathBurstsOnItsStopAndHurtsMonstersWithItsOwnDamage) {
  const int breather = AddTarget("Orc", 51, 31, 30);
  const int kobold = AddTarget("Kobold", 57, 35, 3);
  const int orc = AddTarget("Orc", 58, 34, 30);
  Learn("Kobold");
  SpellFx.CurrentEffect.clear();
  // The bolt stands on the player's square, so the breath bursts there.
  Projectile.BoltX = Player.PlayerX;
  Projectile.BoltY = Player.PlayerY;
  Projectile.PFSpx = View.PFPlayerX;
  Projectile.PFSpy = View.PFPlayerY;
  // The breather is set as the current monster, and the last check shows the burst leaves this
  // pointer unchanged.
  World.CurMonstPoint = static_cast<int16_t>(breather);
  {
    ScriptedRandom none{};
    // Breath damage is fixed at 5, so the empty script confirms no roll is drawn.
    BallExplosion(BreathBurst("Fire", 5));
  }
  EXPECT_EQ(Projectile.PrevBoltX, Player.PlayerX);
  EXPECT_EQ(Projectile.PrevBoltY, Player.PlayerY);
  // The kobold died on its square; the records keep where it stood.
  ASSERT_EQ(Blast.BlastCount, 2);
  // The kobold at (57, 35) was one column right of and one row below the player. Its record keeps
  // that cell even though the kobold died.
  EXPECT_EQ(Blast.BlastHits[0].PFx, View.PFPlayerX + 1);
  EXPECT_EQ(Blast.BlastHits[0].PFy, View.PFPlayerY + 1);
  EXPECT_EQ(Blast.BlastHits[0].Damage, 5);
  EXPECT_EQ(Hits({orc}).back(), (std::pair<int, int>{orc, 5}));
  // 30 - 5 = 25 for the orc at (58, 34).
  EXPECT_EQ(Mon(orc).HP, 25);
  EXPECT_EQ(Mon(kobold).State, "Dead");
  // No cloud to name: a death speaks for itself, and the scream follows.
  EXPECT_EQ(MessagesShownInColour(), (std::vector<std::string>{">Kobold dies in a fit of agony.|Red",
                                                               ">There is a scream of agony !|Red"}));
  EXPECT_EQ(World.CurMonstPoint, breather);
}

TEST_F(BallTest, EachBurstDrawsItsOwnPictureOverTheArea) {
  struct Case {
    const char* element;
    const char* tile;
  } cases[] = {
      {"Lightning", "Magic Missile"}, {"Gas", "StinkingCloud"}, {"Acid", "Acid"},
      {"Frost", "Frost"},             {"Fire", "Fire"},         {"", "StinkingCloud"},
  };
  Projectile.BoltX = Player.PlayerX;
  Projectile.BoltY = Player.PlayerY;
  Projectile.PFSpx = View.PFPlayerX;
  Projectile.PFSpy = View.PFPlayerY;
  const int c = View.PFPlayerX, r = View.PFPlayerY;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.element);
    MakePlayfield();
    const int16_t tile = GetTileIndex(k.tile);
    ASSERT_NE(tile, 0);
    // The square one left and two down should show the element's tile. The square two left and two
    // up should stay as it was.
    const Surface centre = CellWith(c, r, tile), edge = CellWith(c - 1, r + 2, tile), corner = CellNow(c - 2, r - 2);
    BallExplosion(BreathBurst(k.element, 0));
    EXPECT_TRUE(CellNow(c, r).px == centre.px);
    EXPECT_TRUE(CellNow(c - 1, r + 2).px == edge.px);
    EXPECT_TRUE(CellNow(c - 2, r - 2).px == corner.px);
  }
}

}  // namespace
}  // namespace vx
