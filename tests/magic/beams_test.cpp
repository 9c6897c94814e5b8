// The wands' invisible beams fired across a long room: how far they reach,
// what each does to the monster it meets, the light's lit line and redraws,
// and the clone and polymorph with their refusals.
#include "magic/beams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/level_checks.h"
#include "dungeon/monster_place.h"
#include "kit/call_log.h"
#include "kit/scripted_random.h"
#include "magic/effects.h"
#include "magic/projectile.h"
#include "monsters/cells.h"
#include "monsters/combat_test.h"
#include "platform/events.h"
#include "platform/sound.h"

namespace vx {
namespace {

// The room's floor runs from column 31 to 55 and row 39 to 43; the player
// stands at its west end, (31, 41), beside the wall at 30.
class BeamTest : public CombatTest {
 protected:
  // Builds a walled level 27 squares wide and 7 high with its corner at (30, 38), so the walls
  // fall on columns 30 and 56 and on rows 38 and 44. Shots fly east by default. The present hook
  // is swapped for a counter, and TearDown puts the real hook back.
  void SetUp() override {
    CombatTest::SetUp();
    // Each floor row is one wall, 25 floor squares and one wall. That is the same 27 characters as
    // a wall row, so the grid stays rectangular.
    const std::string wall(27, '#'), floor = "#" + std::string(25, '.') + "#";
    BuildFixtureLevel({wall, floor, floor, floor, floor, floor, wall}, 30, 38);
    PlaceAndCentre(31, 41);
    Cmd.Direction = "right";
    SpellFx.CurrentEffect.clear();
    Recorded().clear();
    Quiet();
    // The saved hook goes back in TearDown; otherwise the counting lambda, which captures this
    // fixture, would be left behind it.
    present_ = PresentHook;
    PresentHook = [this] { ++presents_; };
  }
  void TearDown() override {
    // Restored before the base TearDown, so the next fixture starts with the original hook.
    PresentHook = present_;
    Recorded().clear();
    CombatTest::TearDown();
  }

  // Drops the messages, played sounds and pauses left by setup or an earlier shot, so each check
  // sees only the shot that follows.
  void Quiet() {
    Messages = MessageState{};
    sys->played.clear();
    sys->sleeps.clear();
  }
  // An orc the player knows, asleep, with 30 of 30 hit points, that leaves
  // nothing when it dies.
  int AddTarget(int x, int y = 41, const std::string& kind = "Orc") {
    const int i = AddMonster(kind, x, y);
    Monster& m = Mon(i);
    m.Carries = "0";
    m.ExpForKill = 0;
    // A nonzero sleep count lets a case tell whether the beam woke the monster: the beams that
    // wake it set the count to 0.
    m.SleepCount = 25;
    m.State = "Asleep";
    // Learning the kind makes messages use its name; an unknown kind is called It.
    Learn(kind);
    // The playfield is rebuilt after each placement, as the tests also do after moving a monster
    // by hand.
    MakePlayfield();
    return i;
  }
  static Monster& Mon(int i) { return Level.MonsterList[static_cast<size_t>(i)]; }
  // Every shot is a wand effect with distance 20 and code TL; the recorded teleport shows both
  // reaching the teleport unchanged.
  static void Fire(Effect e, const std::string& direction = "right") {
    EffectArgs a = PlayerEffect(EffectSource::Wand);
    a.Direction = direction;
    a.Distance = 20;
    a.Code = "TL";
    RunEffect(e, a);
  }
  // Turns event names, in order, into the sound buffer ids that sys->played holds.
  std::vector<int> Sounds(std::initializer_list<const char*> events) const {
    std::vector<int> ids;
    for (const char* e : events) ids.push_back(SoundBufferFor(e));
    return ids;
  }
  // The first kind a polymorph can draw whose level is (or is not) above `depth`.
  static int16_t PolymorphKind(bool deeper, int16_t depth) {
    // With deeper set, the two tests together leave only kinds of exactly depth + 1; otherwise any
    // kind at or below depth qualifies. For depth 12 and deeper, the scan from kFirstPolymorphKind
    // returns the first kind of level 13.
    for (int16_t k = kFirstPolymorphKind; k <= MonsterTypeCount(); ++k)
      if ((MonsterTypes[k].Level > depth) == deeper && MonsterTypes[k].Level <= depth + 1) return k;
    // Fails the test but still returns a usable kind, so the caller can run to its end.
    ADD_FAILURE() << "no kind for depth " << depth;
    return kFirstPolymorphKind;
  }
  int presents_ = 0;  // the view shown on the screen
  // The hook SetUp replaced, kept so TearDown can restore it.
  std::function<void()> present_;

  // Replaces the teleport effect with one that only logs the caster, distance and code. This lets
  // the teleport-away beam be checked without any monster moving.
  static void RecordTeleports() {
    Effects[Effect::TeleportMonster] = [](const EffectArgs& a) {
      Record("TeleportMonster " + std::to_string(a.Caster) + " " + std::to_string(a.Distance) + " " + a.Code);
    };
  }
};

// The fields the beams may change; the defaulted comparison shows that a monster was left wholly
// untouched.
struct Fields {
  int16_t HP, Speed, SleepCount, LevelX;
  std::string State, Name;
  bool operator==(const Fields&) const = default;
};
Fields Of(const Monster& m) { return {m.HP, m.Speed, m.SleepCount, m.LevelX, m.State, m.Name}; }

// The orc at 49 is eighteen squares east of the player at 31, and the one at 50 is nineteen. Each
// effect is fired three times: into the west wall, along the row with the near orc moved aside,
// and into the near orc.
TEST_F(BeamTest, EveryBeamStopsAtTheFirstWallAndReachesEighteenSquaresButNotNineteen) {
  struct Case {
    Effect effect;
    std::vector<long long> drawsOnHit;  // what it draws on a monster 18 squares away
  };
  // A kind no deeper than depth 5, so the polymorph's draw leaves the struck orc as it is.
  const int16_t unaffected = PolymorphKind(false, 5);
  const Case cases[] = {
      {Effect::LightBeam, {}},
      {Effect::HealMonsterBeam, {}},
      {Effect::HasteMonsterBeam, {}},
      {Effect::SlowMonsterBeam, {}},
      {Effect::SleepMonsterBolt, {5}},
      {Effect::TeleportAwayBeam, {}},
      {Effect::CloneMonster, {3, 3}},  // beside it, off the player's row
      {Effect::PolymorphMonster, {unaffected}},
  };
  // Installed once for all cases. The single record expected at the end comes from the
  // teleport-away case's hit; the wall and miss shots log nothing.
  RecordTeleports();
  for (const Case& c : cases) {
    SCOPED_TRACE(EffectName(c.effect));
    // Shrinking the list to slot 0 and zeroing the count starts every case from the same list, so
    // the two orcs get the same indices each time.
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    const int near = AddTarget(49), far = AddTarget(50);
    const Fields before = Of(Mon(far));
    Quiet();

    // Straight into the wall beside the player: nothing is heard or drawn.
    {
      // No numbers are scripted, since a shot into the wall draws nothing.
      ScriptedRandom none{};
      Fire(c.effect, "left");
    }
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_TRUE(sys->played.empty());
    // The bolt stops on the first wall square, column 30, without taking a step.
    EXPECT_EQ(Projectile.BoltX, 30);

    // The nineteenth square is never reached: with the first monster gone
    // from the line, the beam flies out its range.
    Mon(near).LevelY = 43;
    {
      ScriptedRandom none{};
      Fire(c.effect);
    }
    EXPECT_TRUE(sys->played.empty());
    EXPECT_EQ(Of(Mon(far)), before);
    // The last square reached is column 49, the eighteenth, so the orc on column 50 is never
    // touched.
    EXPECT_EQ(Projectile.BoltX, 49);

    // Eighteen squares away it is met.
    Mon(near).LevelY = 41;
    // Rebuilt after the near orc moves back onto the player's row.
    MakePlayfield();
    {
      // Only the sleep, clone and polymorph cases draw on a hit: the sleep length, the clone's
      // square and the new kind.
      ScriptedRandom r(c.drawsOnHit);
      Fire(c.effect);
    }
    ASSERT_FALSE(sys->played.empty());
    // Every hit starts with the impact sound, whatever the effect.
    EXPECT_EQ(sys->played.front(), SoundBufferFor("Impact"));
    // The beam ends at the first monster, so the one behind it is untouched.
    EXPECT_EQ(Of(Mon(far)), before);
  }
  // One line across all eight effects, because only the teleport-away beam calls the teleport.
  EXPECT_EQ(Recorded(), std::vector<std::string>{"TeleportMonster 1 20 TL"});
}

// Each case fires at an orc three squares east, at (34, 41).
TEST_F(BeamTest, TheSimpleBeamsChangeTheMonsterTheyMeetAndSayIt) {
  const int16_t fastest = FastestMonsterSpeed();
  struct Case {
    const char* what;
    Effect effect;
    int16_t hp, speed;
    const char* def;
    std::vector<long long> draws;
    std::vector<std::string> messages;
    int16_t hpAfter, speedAfter, sleepAfter;
    const char* stateAfter;
  };
  // Heal adds the sum of four draws and stops at the 30 full points: 5 + 1 + 2 + 3 + 4 = 15, while
  // 20 + 14 is held at 30. At full points nothing is drawn, said or woken. Haste adds 1 up to the
  // fastest speed, slow takes 1 down to a floor of 1, and sleep sets the count to its one draw.
  const Case cases[] = {
      {"heal at full hit points", Effect::HealMonsterBeam, 30, 10, "", {}, {}, 30, 10, 25, "Asleep"},
      {"heal up to the full hit points", Effect::HealMonsterBeam, 20, 10, "", {6, 6, 1, 1},
       {">Orc looks healthier."}, 30, 10, 0, "Asleep"},
      {"heal a little", Effect::HealMonsterBeam, 5, 10, "", {1, 2, 3, 4}, {">Orc looks healthier."}, 15, 10, 0,
       "Asleep"},
      {"haste", Effect::HasteMonsterBeam, 30, 10, "", {}, {">Orc looks agitated."}, 30, 11, 0, "Asleep"},
      {"haste at the fastest speed", Effect::HasteMonsterBeam, 30, fastest, "", {}, {">Orc looks agitated."}, 30,
       fastest, 0, "Asleep"},
      {"slow", Effect::SlowMonsterBeam, 30, 3, "", {}, {">Orc looks less limber."}, 30, 2, 0, "Asleep"},
      {"slow at speed 1", Effect::SlowMonsterBeam, 30, 1, "", {}, {">Orc looks less limber."}, 30, 1, 0, "Asleep"},
      {"sleep", Effect::SleepMonsterBolt, 30, 10, "HSE", {7}, {">Orc falls asleep."}, 30, 10, 7, "Asleep"},
      {"sleep against ccs", Effect::SleepMonsterBolt, 30, 10, "hse ccs", {}, {">Orc looks unaffected."}, 30, 10, 0,
       "Attack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    const int orc = AddTarget(34);
    Monster& m = Mon(orc);
    m.HP = c.hp;
    m.Speed = c.speed;
    m.Def = c.def;
    // This case starts awake, so the refused sleep shows as Attack kept and a count still at 0.
    if (std::string(c.what) == "sleep against ccs") {
      m.SleepCount = 0;
      m.State = "Attack";
    }
    Quiet();
    {
      ScriptedRandom r(c.draws);
      Fire(c.effect);
    }
    std::vector<std::string> shown;
    // Coloured lines end in |colour. The text before the last bar is compared here, and the colour
    // on the next line.
    for (const std::string& line : MessagesShownInColour()) shown.push_back(line.substr(0, line.rfind('|')));
    EXPECT_EQ(shown, c.messages);
    for (const std::string& line : MessagesShownInColour()) EXPECT_EQ(line.substr(line.rfind('|')), "|Red");
    EXPECT_EQ(sys->played, Sounds({"Impact"}));
    EXPECT_EQ(Mon(orc).HP, c.hpAfter);
    EXPECT_EQ(Mon(orc).Speed, c.speedAfter);
    EXPECT_EQ(Mon(orc).SleepCount, c.sleepAfter);
    // Waking clears the sleep count but leaves the state at Asleep; only the refused sleep, which
    // never slept, stays at Attack.
    EXPECT_EQ(Mon(orc).State, c.stateAfter);
    // A zero OldSpeed means there is no earlier speed to go back to.
    EXPECT_EQ(Mon(orc).OldSpeed, 0) << "the change lasts";
    EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{100}) << "the impact flash";
  }
}

TEST_F(BeamTest, AMonsterNotYetMetIsIt) {
  const int orc = AddTarget(34);
  // The kind is forgotten after AddTarget learned it, so the message says It.
  MonsterTypes[MonsterIndexByName("Orc")].Known = false;
  Fire(Effect::HasteMonsterBeam);
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">It looks agitated."});
  // The orc keeps its kind's speed from placement, so haste shows as one above it.
  EXPECT_EQ(Mon(orc).Speed, MonsterTypes[MonsterIndexByName("Orc")].Speed + 1);
}

TEST_F(BeamTest, TheTeleportAwayBeamSendsTheMonsterItMeetsWithTheWandsDistanceAndCode) {
  RecordTeleports();
  AddTarget(33);
  const int second = AddTarget(34);
  // The second orc moves to (34, 40).
  Mon(second).LevelY = 40;
  Fire(Effect::TeleportAwayBeam, "upright");  // (32, 40), (33, 39): misses both
  // The east shot meets the first orc at (33, 41).
  Fire(Effect::TeleportAwayBeam);
  EXPECT_EQ(Recorded(), std::vector<std::string>{"TeleportMonster 1 20 TL"});
  // One impact only, because the diagonal shot played nothing.
  EXPECT_EQ(sys->played, Sounds({"Impact"}));
  EXPECT_EQ(World.CurMonstPoint, 0) << "the caller's current monster is kept";
}

// Each case clears row 41 and fires along it at an orc, at Lord Nargoth on column 41, or at
// nothing. Damage is the sum of two draws: 3 + 4 = 7 takes 30 to 23, 1 + 1 kills at 2, and 8 + 8 =
// 16 from -32760 reaches the floor. Both hlw and HLW suffer, while HSE does not.
TEST_F(BeamTest, TheLightMarksItsLineAndHurtsOnlyWhatHatesLight) {
  struct Case {
    const char* what;
    bool starlight;
    const char* target;  // "" for none
    const char* def;
    int16_t hp;
    std::vector<long long> draws;
    std::vector<std::string> messages;
    int16_t hpAfter;
    const char* stateAfter;
  };
  const Case cases[] = {
      {"nothing in the way", false, "", "", 0, {}, {}, 0, ""},
      {"nothing in the way, starlight", true, "", "", 0, {}, {}, 0, ""},
      {"a monster that bears light", false, "Orc", "HSE", 30, {}, {}, 30, "Asleep"},
      {"one that hates it", false, "Orc", "hlw", 30, {3, 4}, {">Orc cringes under the intense light."}, 23,
       "Asleep"},
      {"one that hates it, starlight", true, "Orc", "HLW", 30, {3, 4},
       {">You hear something hissing under the bright light."}, 23, "Asleep"},
      {"2 hit points left", false, "Orc", "HLW", 2, {1, 1},
       {">Orc cringes under the intense light.", ">Orc dies in a fit of agony."}, 0, "Dead"},
      // Far below zero the hit points stop at the 16-bit floor instead of
      // wrapping round to a healthy monster.
      {"at the 16-bit floor", false, "Lord Nargoth", "HLW", -32760, {8, 8},
       {">Lord Nargoth cringes under the intense light.", ">Lord Nargoth dies in a fit of agony."}, -32768,
       "Dead"},
  };
  const int targetX = 41;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    // Clears the Seen marks on the row so that each case's lit line is its own.
    for (int x = 31; x <= 55; ++x) Level.LevelMap(x, 41).Seen = 0;
    int target = 0;
    if (*c.target) {
      target = AddTarget(targetX, 41, c.target);
      Mon(target).Def = c.def;
      Mon(target).HP = c.hp;
      Mon(target).FullHP = 30;
    }
    // Starlight as the current effect turns the message into a hissing that is heard, and removes
    // the redraws.
    SpellFx.CurrentEffect = c.starlight ? "Starlight" : "";
    Quiet();
    const int presentsBefore = presents_;
    {
      ScriptedRandom r(c.draws);
      Fire(Effect::LightBeam);
    }
    const int presents = presents_ - presentsBefore;
    EXPECT_EQ(MessagesShown(), c.messages);
    // The lit line stops on the square before the monster, 40 here. With nothing in the way, it
    // runs the beam's full range from 31.
    const int lastLit = *c.target ? targetX - 1 : 31 + kBeamRange;
    for (int x = 32; x <= 55; ++x) EXPECT_EQ(Level.LevelMap(x, 41).Seen, x <= lastLit ? 1 : 0) << x;
    // The squares crossed before the hit or the end: 40 - 31 = 9 with a target.
    const int freeSteps = lastLit - 31;
    if (!*c.target) {
      EXPECT_TRUE(sys->played.empty());
      // The plain light shows every step and the end; under the starlight
      // nothing is shown: Starlight redraws once for all eight beams.
      EXPECT_EQ(presents, c.starlight ? 0 : freeSteps + 1);
      continue;
    }
    EXPECT_EQ(sys->played, Sounds({"Impact"}));
    EXPECT_EQ(Mon(target).HP, c.hpAfter);
    EXPECT_EQ(Mon(target).State, c.stateAfter);
    // No draws means the monster is unhurt: it stays asleep, and the flight redraws as if nothing
    // were in the way.
    if (c.draws.empty()) {
      EXPECT_EQ(Mon(target).SleepCount, 25);
      EXPECT_EQ(presents, c.starlight ? 0 : freeSteps + 1);
    } else if (std::string(c.stateAfter) != "Dead") {
      EXPECT_EQ(Mon(target).SleepCount, 0);
      // The shown damage is the loss from 30, such as -7.
      EXPECT_EQ(Combat.DamageText, "-" + std::to_string(30 - c.hpAfter));
      // Two 100 ms pauses for a hurt survivor.
      EXPECT_EQ(sys->sleeps, (std::vector<uint32_t>{100, 100}));
    }
  }
}

TEST_F(BeamTest, CloneAndPolymorphRefuseInTheVillageBeforeAnythingElse) {
  // Depth 0 is the village, where both effects refuse.
  World.CurrentDepth = 0;
  const int orc = AddTarget(33);
  for (Effect e : {Effect::CloneMonster, Effect::PolymorphMonster}) {
    SCOPED_TRACE(EffectName(e));
    Quiet();
    const int presentsBefore = presents_;
    {
      ScriptedRandom none{};
      Fire(e);
    }
    EXPECT_EQ(MessagesShownInColour(),
              std::vector<std::string>{">The wand refuses to work. Powerful magic is blocking its effect.|Red"});
    EXPECT_EQ(sys->played, Sounds({"SpellFails"}));
    EXPECT_EQ(presents_, presentsBefore) << "no flight, no redraw";
    // Two is the count after the one AddTarget, so no clone was made.
    EXPECT_EQ(Level.MonstCount, 2);
    // The polymorph changed nothing.
    EXPECT_EQ(Mon(orc).Name, "Orc");
  }
}

TEST_F(BeamTest, ACloneNeedsAFreeSquareBesideItOutsideThePlayersRowAndColumn) {
  // The orc at (32, 40), up and right of the player: of its neighbours
  // only (32, 39), (33, 39) and (33, 40) lie off the player's row and column.
  const int orc = AddTarget(32, 40);
  // The chest fills (33, 39).
  AddFixtureObject("Chest", 33, 39);
  // The kobold fills (33, 40), so no allowed square beside the orc is free.
  AddTarget(33, 40, "Kobold");
  Quiet();
  {
    // (31, 39), (32, 40) itself, (33, 41), (31, 40), (31, 41), (32, 41),
    // (33, 39) under a chest, (33, 40) under a kobold, (30, 39) the wall.
    ScriptedRandom r{1, 1, 2, 2, 3, 3, 1, 2, 1, 3, 2, 3, 3, 1, 3, 2, 1, 1};
    Fire(Effect::CloneMonster, "upright");
  }
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(sys->played, Sounds({"Impact"}));
  // Three is what the orc and kobold make, so no clone was made.
  EXPECT_EQ(Level.MonstCount, 3);
  EXPECT_EQ(Level.MonsterList.size(), 3u);
  // The failed clone leaves the struck orc asleep.
  EXPECT_EQ(Mon(orc).State, "Asleep");
}

TEST_F(BeamTest, ACloneIsAFreshMonsterOfTheKindAtTheEndOfTheListAndSoIsItsClone) {
  const int orc = AddTarget(32, 40);
  // Hit dice of 2d6 but only 3 hit points. The clone's 9 differs from the orc's 3, so a copied
  // value would show.
  Mon(orc).HPRoll = 2;
  Mon(orc).HPSides = 6;
  Mon(orc).HP = 3;
  Mon(orc).Speed = 12;
  Mon(orc).Def = "HSE";
  {
    // (33, 39), then 2d6.
    ScriptedRandom r{3, 1, 4, 5};
    // Going up and right from the player, the beam meets the orc at (32, 40) first. The draws 3, 1
    // put the clone at (33, 39).
    Fire(Effect::CloneMonster, "upright");
  }
  ASSERT_EQ(Level.MonstCount, 3);
  const Monster& clone = Mon(2);
  EXPECT_EQ(clone.Name, "Orc");
  EXPECT_EQ(clone.TileID, Mon(orc).TileID);
  EXPECT_EQ(clone.LevelX, 33);
  EXPECT_EQ(clone.LevelY, 39);
  EXPECT_EQ(clone.TileUnder, NamedTiles.Floor);
  // 4 + 5 from the script.
  EXPECT_EQ(clone.HP, 9) << "rolled afresh, not the original's 3";
  EXPECT_EQ(clone.FullHP, 9);
  EXPECT_EQ(clone.Speed, 12);
  EXPECT_EQ(clone.Def, "HSE");
  // The clone starts awake and attacking.
  EXPECT_EQ(clone.State, "Attack");
  EXPECT_EQ(clone.SleepCount, 0);
  EXPECT_EQ(sys->played, Sounds({"Impact", "Polymorph"}));
  EXPECT_EQ(MonsterLinkProblems(), std::vector<std::string>{});
  // The clone is added after the orc as index 2, the new tail.
  EXPECT_TRUE(Mon(2).IsLast);
  EXPECT_EQ(Mon(2).PrevIndex, 1);
  EXPECT_EQ(Mon(1).NextIndex, 2);
  EXPECT_FALSE(Mon(1).IsLast);

  // The clone of the clone (the original moved out of the line) rolls its
  // hit points from the kind's dice too: it is no monster of 0 hit points.
  Mon(orc).LevelX = 45;
  Mon(orc).LevelY = 43;
  MakePlayfield();
  Quiet();
  {
    // (32, 40), then 2d6.
    ScriptedRandom r{1, 3, 6, 6};
    Fire(Effect::CloneMonster, "upright");
  }
  ASSERT_EQ(Level.MonstCount, 4);
  EXPECT_EQ(Mon(3).LevelX, 32);
  EXPECT_EQ(Mon(3).LevelY, 40);
  // 6 + 6 from the script.
  EXPECT_EQ(Mon(3).HP, 12);
  EXPECT_EQ(Mon(3).FullHP, 12);
  EXPECT_EQ(Mon(3).HPRoll, 2);
  EXPECT_EQ(Mon(3).HPSides, 6);
  EXPECT_EQ(MonsterLinkProblems(), std::vector<std::string>{});

  // With the newest taken out of the links when it died, the next clone
  // follows the tail that is left.
  Monster& dead = Mon(3);
  dead.State = "Dead";
  dead.LevelX = dead.LevelY = 0;
  dead.IsLast = false;
  dead.PrevIndex = dead.NextIndex = 9999;
  Mon(2).IsLast = true;
  Mon(2).NextIndex = 0;
  MakePlayfield();
  {
    // The first clone at (33, 39) is met; (34, 40), then 2d6.
    ScriptedRandom r{3, 3, 2, 2};
    Fire(Effect::CloneMonster, "upright");
  }
  ASSERT_EQ(Level.MonstCount, 5);
  EXPECT_EQ(Mon(4).LevelX, 34);
  // The new clone links after index 2, the tail, not after the dead index 3.
  EXPECT_EQ(Mon(4).PrevIndex, 2);
  EXPECT_EQ(Mon(2).NextIndex, 4);
  EXPECT_FALSE(Mon(2).IsLast);
  EXPECT_EQ(MonsterLinkProblems(), std::vector<std::string>{});
}

TEST_F(BeamTest, ACloneTakesTheStruckMonstersPresentSpeedForGood) {
  struct Case {
    const char* name;
    int16_t speed, oldSpeed, hasteTimer, slowTimer;
  };
  // Hasted for a time, slowed for a time, and hasted with no earlier speed to return to. In each
  // case the clone takes 12 or 9 with no timer or old speed, so it never changes back.
  const Case cases[] = {
      {"hasted", 12, 11, 20, 0},
      {"slowed", 9, 11, 0, 15},
      {"hasted for good by the wand", 12, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    const int orc = AddTarget(32, 40);
    Mon(orc).Speed = c.speed;
    Mon(orc).OldSpeed = c.oldSpeed;
    Mon(orc).HasteTimer = c.hasteTimer;
    Mon(orc).SlowTimer = c.slowTimer;
    {
      // (33, 39); no hit dice to roll.
      ScriptedRandom r{3, 1};
      Fire(Effect::CloneMonster, "upright");
    }
    ASSERT_EQ(Level.MonstCount, 3);
    const Monster& clone = Mon(2);
    EXPECT_EQ(clone.Speed, c.speed);
    EXPECT_EQ(clone.OldSpeed, 0);
    EXPECT_EQ(clone.HasteTimer, 0);
    EXPECT_EQ(clone.SlowTimer, 0);
    EXPECT_EQ(Mon(orc).Speed, c.speed) << "the struck monster keeps its own";
  }
}

TEST_F(BeamTest, APolymorphTakesAKindFromBelowTheCurrentDepthOnly) {
  World.CurrentDepth = 12;
  // The first kind one level deeper than depth 12.
  const int16_t deeper = PolymorphKind(true, 12);
  int16_t level = kFirstPolymorphKind;
  while (MonsterTypes[level].Level < 12) ++level;
  // The first kind at or above level 12 must be exactly 12 for the refused case.
  ASSERT_EQ(MonsterTypes[level].Level, 12) << "a kind of exactly the depth";
  const MonsterType& t = MonsterTypes[deeper];

  const int orc = AddTarget(33);
  Mon(orc).FullHP = 30;
  {
    // The draw picks the kind; a kind no deeper than the current depth leaves the orc an orc.
    ScriptedRandom r{level};
    Fire(Effect::PolymorphMonster);
  }
  EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">Orc appears unaffected.|Red"});
  EXPECT_EQ(Mon(orc).Name, "Orc");
  EXPECT_EQ(sys->played, Sounds({"Impact"}));

  Quiet();
  std::vector<long long> draws{deeper};
  // Each hit die is scripted to show 1, and none is scripted when the kind's dice have one side or
  // fewer.
  for (int i = 0; i < t.HPRoll && t.HPSides > 1; ++i) draws.push_back(1);
  {
    ScriptedRandom r(draws);
    Fire(Effect::PolymorphMonster);
  }
  const Monster& m = Mon(orc);
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(sys->played, Sounds({"Impact", "Polymorph"}));
  EXPECT_EQ(m.Name, t.Name);
  EXPECT_EQ(m.TileID, MonsterTileNumber(deeper));
  EXPECT_NE(m.TileID, 0);
  // So the hit points equal the number of dice, or come to at most 1 when no die is drawn.
  EXPECT_EQ(m.HP, t.HPSides > 1 ? t.HPRoll : std::min<int16_t>(t.HPRoll, 1));
  EXPECT_EQ(m.FullHP, m.HP);
  EXPECT_EQ(m.Level, t.Level);
  EXPECT_EQ(m.Speed, t.Speed);
  EXPECT_EQ(m.Def, t.Def);
  EXPECT_EQ(m.AttackTypes, t.AttackTypes);
  EXPECT_EQ(m.Dam2Roll, t.Dam2Roll);
  EXPECT_EQ(m.Dam3Sides, t.Dam3Sides);
  // The new kind starts awake and attacking.
  EXPECT_EQ(m.State, "Attack");
  EXPECT_EQ(m.SleepCount, 0);
  EXPECT_EQ(m.LevelX, 33);
  EXPECT_EQ(sys->sleeps, (std::vector<uint32_t>{100, 200}));
}

TEST_F(BeamTest, APreacherTrollNeverChanges) {
  // The troll is refused before any draw, with only the impact played.
  const int troll = AddTarget(33, 41, "Preacher Troll");
  const Fields before = Of(Mon(troll));
  {
    ScriptedRandom none{};
    Fire(Effect::PolymorphMonster);
  }
  EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">Nothing happens.|Red"});
  EXPECT_EQ(sys->played, Sounds({"Impact"}));
  EXPECT_EQ(Of(Mon(troll)), before);
}

}  // namespace
}  // namespace vx
