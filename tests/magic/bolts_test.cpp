// The magic missile and the confusion bolt, fired by the player across a
// small lit room: what they strike, say, play and leave behind.
#include "magic/bolts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "kit/scripted_random.h"
#include "magic/effects.h"
#include "magic/projectile.h"
#include "magic/scroll_effects.h"
#include "magic/spells.h"
#include "monsters/cells.h"
#include "monsters/combat_test.h"
#include "platform/sound.h"

namespace vx {
namespace {

// The player stands at (60, 41) in the room (59..63, 40..42) and fires
// east: the squares 61, 62, 63, then the wall at 64.
class BoltTest : public CombatTest {
 protected:
  // Bolts reach 18 squares unless a case sets otherwise. The messages, sounds and pauses from
  // setup are dropped.
  void SetUp() override {
    CombatTest::SetUp();
    Cmd.Direction = "right";
    ScrollFx.SpellRange = 18;
    Messages = MessageState{};
    sys->played.clear();
    sys->sleeps.clear();
  }
  // A monster that leaves nothing and is worth nothing when it dies, so its
  // death draws no numbers.
  int AddTarget(const std::string& kind, int x, int hp) {
    // Every target stands on row 41, the line the bolts fly along.
    const int i = AddMonster(kind, x, 41);
    Monster& m = Level.MonsterList[static_cast<size_t>(i)];
    m.Carries = "0";
    m.ExpForKill = 0;
    m.HP = hp;
    // A sleep count of 25 shows whether the hit woke the monster.
    m.SleepCount = 25;
    m.State = "Asleep";
    return i;
  }
  static Monster& Mon(int i) { return Level.MonsterList[static_cast<size_t>(i)]; }
  // A spell-sourced effect carrying the damage dice that the bolt rolls.
  static EffectArgs Spell(int16_t rolls, int16_t sides) {
    EffectArgs a = PlayerEffect(EffectSource::Spell);
    a.DamRoll = rolls;
    a.DamSides = sides;
    return a;
  }
  std::vector<int> Sounds(std::initializer_list<const char*> events) const {
    std::vector<int> ids;
    for (const char* e : events) ids.push_back(SoundBufferFor(e));
    return ids;
  }
};

// The missile's 2d3 rolls 3 + 3 = 6. An orc of 6 points dies at 0 and keeps its sleep count; one
// of 7 is left at 1, woken and attacking.
TEST_F(BoltTest, AMissileKillsAtExactlyNoHitPointsLeftAndOtherwiseWakesItsTarget) {
  struct Case {
    int16_t hp;
    std::vector<std::string> messages;
    const char* state;
    int16_t hpAfter, sleepAfter;
  } cases[] = {
      {6,
       {">The Magic Missile strikes Orc (for 6 HP).|Red", ">Orc dies in a fit of agony.|Red"},
       "Dead",
       0,
       25},
      {7, {">The Magic Missile strikes Orc (for 6 HP).|Red", ">Orc screams in pain.|Red"}, "Attack", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    Messages = MessageState{};
    sys->played.clear();
    sys->sleeps.clear();
    // The kobold at (61, 42) is off the line and serves only as the caller's current monster.
    const int bystander = AddMonster("Kobold", 61, 42);
    const int orc = AddTarget("Orc", 62, c.hp);
    Learn("Orc");
    // Makes the bystander current, so its return afterwards can be checked.
    Current(bystander);
    {
      ScriptedRandom r{3, 3};
      CastMagicMissile(Spell(2, 3), "Magic Missile");
    }
    EXPECT_EQ(MessagesShownInColour(), c.messages);
    EXPECT_EQ(Mon(orc).State, c.state);
    EXPECT_EQ(Mon(orc).HP, c.hpAfter);
    EXPECT_EQ(Mon(orc).SleepCount, c.sleepAfter);
    EXPECT_EQ(Projectile.BoltDamage, 6);
    EXPECT_EQ(Combat.MonsterDamage, 6);
    EXPECT_EQ(sys->played, Sounds({"MagicMissile", "MagicMissileHit"}));
    EXPECT_EQ(World.CurMonstPoint, bystander) << "the caller's monster is current again";
  }
  // The surviving orc: the damage number was drawn over its cell, after the
  // impact's pause (the missile's sound cut at the hit, then 50 ms).
  EXPECT_EQ(Combat.DamageText, "-6");
  // MonsterList[2] is the orc of the last case, since the bystander took index 1.
  EXPECT_EQ(Combat.MonsterNumberY, (Level.MonsterList[2].PlayfieldY - 1) * 32);
  // Only the surviving case's pauses remain, because each case clears the list.
  EXPECT_EQ(sys->sleeps, (std::vector<uint32_t>{50, 50, 200, 100}));
}

TEST_F(BoltTest, LordNargothTauntsLosesNothingAndTheVillageGuardsTurnOnThePlayer) {
  World.CurrentDepth = 0;
  // An idle guard that does not move, to show that the hit on the lord rouses it.
  const int guard = AddMonster("Tower Guard", 59, 40);
  Mon(guard).State = "Idle";
  Mon(guard).MoveType = "none";
  const int lord = AddTarget("Lord Nargoth", 63, 600);
  {
    // Spell 1's 3d4, rolled as 2 + 1 + 4 = 7.
    ScriptedRandom r{2, 1, 4};
    RunSpellEffect(1);  // "Magic Missile", 3d4
  }
  EXPECT_EQ(MessagesShownInColour(), (std::vector<std::string>{
                                         ">The Magic Missile strikes Lord Nargoth (for 7 HP).|Red",
                                         ">Your death wish will be granted fool !|Red",
                                         ">Lord Nargoth screams in pain.|Red",
                                     }));
  // The lord's hit points stay at 600 even though the damage is announced.
  EXPECT_EQ(Mon(lord).HP, 600);
  EXPECT_EQ(Mon(lord).State, "Attack");
  EXPECT_EQ(Combat.DamageText, "-7") << "the damage is shown all the same";
  EXPECT_EQ(Mon(guard).State, "Attack");
  // The guard turns hostile and starts moving normally.
  EXPECT_EQ(Mon(guard).MoveType, "Normal");
}

TEST_F(BoltTest, ADeviceMissileBringsItsOwnDamageAndRollsNothing) {
  const int kobold = AddTarget("Kobold", 61, 30);
  // Forgetting the kind makes the messages say It.
  MonsterTypes[MonsterIndexByName("Kobold")].Known = false;
  EffectArgs wand = PlayerEffect(EffectSource::Wand);
  // The wand's fixed damage replaces any dice, so 30 - 9 leaves 21.
  wand.Damage = 9;
  {
    ScriptedRandom none{};
    RunEffect(Effect::CastMagicMissile, wand);
    EXPECT_EQ(none.Served(), 0u);
  }
  EXPECT_EQ(MessagesShown(), (std::vector<std::string>{">The MagicMissile strikes It (for 9 HP).",
                                                       ">It screams in pain."}));
  EXPECT_EQ(Mon(kobold).HP, 21);
}

// From 60, squares 61 to 63 are free. A range of 4 or more reaches the wall at 64 and plays the
// hit sound; a range of 3 ends silently on 63.
TEST_F(BoltTest, AMissileThatMeetsNoMonsterHitsTheWallOrJustVanishes) {
  struct Case {
    int16_t range;
    std::vector<int> sounds;
    int16_t boltX;
  } cases[] = {
      {18, Sounds({"MagicMissile", "MagicMissileHit"}), 64},
      {4, Sounds({"MagicMissile", "MagicMissileHit"}), 64},
      {3, Sounds({"MagicMissile"}), 63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    sys->played.clear();
    ScrollFx.SpellRange = c.range;
    {
      ScriptedRandom none{};
      RunEffect(Effect::CastMagicMissile, Spell(3, 4));
    }
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_EQ(sys->played, c.sounds);
    EXPECT_EQ(Projectile.BoltX, c.boltX);
  }
  // The view is composed again at the end: no missile or impact is left.
  const Surface shown = Display.BackBuffer;
  MakePlayfield();
  EXPECT_TRUE(shown.px == Display.BackBuffer.px);
}

// An orc and Lord Nargoth get the same result: woken, confused for 5, and unhurt at 40.
TEST_F(BoltTest, TheConfusionBoltWakesAndConfusesWhateverItMeetsWithoutHarm) {
  for (const char* kind : {"Orc", "Lord Nargoth"}) {
    SCOPED_TRACE(kind);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    Messages = MessageState{};
    sys->played.clear();
    sys->sleeps.clear();
    // At 63, past the two free squares 61 and 62.
    const int target = AddTarget(kind, 63, 40);
    Learn(kind);
    {
      ScriptedRandom none{};
      RunEffect(Effect::ConfuseMonsterBolt, PlayerEffect(EffectSource::Spell));
    }
    EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">" + std::string(kind) + " appears confused.|Red"});
    EXPECT_EQ(Mon(target).State, "Confused");
    EXPECT_EQ(Mon(target).ConfusedCount, 5);
    EXPECT_EQ(Mon(target).SleepCount, 0);
    EXPECT_EQ(Mon(target).HP, 40);
    EXPECT_EQ(sys->played, Sounds({"Confusion"}));
    // Two free squares, a short pause after each.
    EXPECT_EQ(sys->sleeps, (std::vector<uint32_t>{5, 5}));
  }
}

}  // namespace
}  // namespace vx
