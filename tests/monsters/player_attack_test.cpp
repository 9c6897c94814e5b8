/*
 * Checks the player's melee arithmetic and the blow built on it. The first three tests call the
 * pure helpers HitValue, PlayerBlowLands and SlayedDamage with tables of inputs. The fixture tests
 * script every random draw through ScriptedRandom, so the listed numbers are consumed in draw
 * order: the d20, the roll against the skill, the damage die, the critical roll and the severity.
 * Each blow is then judged by the monster's hit points and state, the player's luck, the messages
 * and their colours, and in places the sounds played and the time slept.
 */
#include "monsters/combat.h"

#include "combat_test.h"
#include "core/state.h"
#include "monsters/cells.h"
#include "player/cells.h"

namespace vx {
namespace {

// Heroism adds 12 and awesomeness 24 after the halvings, as the rows from 50 and 35 show; the
// cursed row runs 0 + 10 + 0 - 40 = -30, then -30 + 5 + 2 x 1 = -23.
TEST(PlayerHitValue, WeaponPartHalvingsAndBonuses) {
  struct Case {
    const char* what;
    HitTerms t;
    int want;
  } cases[] = {
      // 10000/1000 + 14 + 25/10 + 3 = 29.5 -> 30 (halves to even); + DEX 12 + 2 x 4.
      {"plain", {10000, 3, 14, 12, 4, 25}, 50},
      {"invisible", {10000, 3, 14, 12, 4, 25, true}, 35},            // 30 / 2 = 15
      {"unknown", {10000, 3, 14, 12, 4, 25, false, true}, 35},       // 15
      {"weakened", {10000, 3, 14, 12, 4, 25, false, false, true}, 35},
      // 30 -> 15 -> 7.5 -> 8 -> 4: halved three times before the bonuses.
      {"invisible, unknown and weakened", {10000, 3, 14, 12, 4, 25, true, true, true}, 24},
      {"heroism", {10000, 3, 14, 12, 4, 25, false, false, false, true}, 62},
      {"awesomeness", {10000, 3, 14, 12, 4, 25, false, false, false, false, true}, 74},
      {"both", {10000, 3, 14, 12, 4, 25, false, false, false, true, true}, 86},
      {"halved, then heroism", {10000, 3, 14, 12, 4, 25, false, false, true, true}, 47},
      {"cursed weapon", {0, -40, 10, 5, 1, 0}, -23},
  };
  for (const Case& c : cases) EXPECT_EQ(HitValue(c.t), c.want) << c.what;
}

// A natural 1 misses and a natural 20 lands whatever the skill; otherwise a skill of 0 misses even
// against armour -10, and the roll must exceed the armour, not just equal it.
TEST(PlayerHitValue, BlowLandsOnNaturalTwentyNeverOnOneAndMustBeatTheArmour) {
  struct Case {
    const char* what;
    int d20, roll, skill, ac;
    bool lands;
  } cases[] = {
      {"natural 1 against a huge skill", 1, 900, 1000, 0, false},
      {"natural 20 with no skill", 20, 1, 0, 50, true},
      {"natural 20 with a negative skill", 20, 1, -5, 50, true},
      {"skill 0", 19, 1, 0, -10, false},
      {"roll equal to the armour", 10, 12, 30, 12, false},
      {"roll one above the armour", 10, 13, 30, 12, true},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerBlowLands(c.d20, c.roll, c.skill, c.ac), c.lands) << c.what;
}

// Each slay or brand that both the item has and the monster's codes name doubles the damage,
// matched without regard to case and with commas or spaces between codes: six doublings of 3 give
// 192, while 2000 x 64 = 128000 is held at INT16_MAX.
TEST(PlayerHitValue, SlaysAndBrandsDoubleInOrderIgnoringCase) {
  InvItem both;
  both.SlayEvil = true;
  both.FlameTongue = true;
  EXPECT_EQ(SlayedDamage(5, both, "HSE,HFI"), 20);
  EXPECT_EQ(SlayedDamage(5, both, "hse"), 10);
  EXPECT_EQ(SlayedDamage(5, both, "HSU,HSA"), 5);
  InvItem all;
  all.SlayAnimal = all.SlayEvil = all.SlayUndead = all.SlayDragon = all.FlameTongue = all.FrostBrand = true;
  EXPECT_EQ(SlayedDamage(3, all, "HSA HSE HSU HSD HFI HFR"), 192);
  // A long chain clamps instead of overflowing.
  EXPECT_EQ(SlayedDamage(2000, all, "HSA HSE HSU HSD HFI HFR"), INT16_MAX);
  EXPECT_EQ(SlayedDamage(7, InvItem{}, "HSA HSE HSU HSD HFI HFR"), 7);
}

class PlayerAttackTest : public CombatTest {
 protected:
  // Known kind, no weight or luck, STR and DEX 12 at level 1, so a bare PlayerToHit is 12 + 12 + 2
  // = 26 as the first fixture test asserts.
  void SetUp() override {
    CombatTest::SetUp();
    orc = AddMonster("Orc");
    Current(orc);
    Learn("Orc");
    Orc().AC = 5;
    Player.CarriedWeight = 0;
    Player.Luck = 0;
    Player.STR = 12;
    Player.DEX = 12;
    Player.ExpLevel = 1;
  }
  Monster& Orc() { return Level.MonsterList[static_cast<size_t>(orc)]; }
  // The wielded weapon is the dagger with these bonuses, a key that its pack
  // slot (1) holds.
  void Wield(int16_t pth, int16_t ptd, int32_t weight = 800) {
    EquipWeapon.PTH = pth;
    EquipWeapon.PTD = ptd;
    EquipWeapon.Weight = weight;
    Inventory[1].PTH = pth;
    Inventory[1].PTD = ptd;
  }
  int orc = 0;
};

TEST_F(PlayerAttackTest, TheHitRollDrawsTheD20FirstAndAHitWakesTheMonster) {
  Wield(0, 0, 0);
  Orc().SleepCount = 30;
  Orc().State = "Asleep";
  Orc().AC = 10;
  const int16_t skill = PlayerToHit();  // 12 + 12 + 2
  ASSERT_EQ(skill, 26);
  {
    // The d20 of 15 is neither 1 nor 20, and the roll of 10 from 1..26 only equals AC 10, so it
    // misses and the sleeping orc is left alone; 11 on the next try beats it.
    ScriptedRandom r{15, 10};
    EXPECT_FALSE(PlayerHitRoll());
    EXPECT_EQ(r.Log()[0], "RandomInt 1..20");
    EXPECT_EQ(r.Log()[1], "RandomInt 1..26");
  }
  EXPECT_EQ(Orc().State, "Asleep");
  {
    ScriptedRandom r{15, 11};
    EXPECT_TRUE(PlayerHitRoll());
  }
  EXPECT_EQ(Orc().SleepCount, 0);
  EXPECT_EQ(Orc().State, "Attack");
}

TEST_F(PlayerAttackTest, AnUnknownInvisibleMonsterHalvesTheSkillEachTime) {
  Wield(0, 0, 0);
  Player.STR = 20;
  // Weakness, invisibility and the unknown kind each halve the part before the DEX and level
  // bonuses; FightingSkill below applies the weakness alone.
  Player.WeakenedTurns = 3;
  Orc().Invisible = true;
  MonsterTypes[MonsterIndexByName("Orc")].Known = false;
  // 20 -> 10 -> 5 -> 2 (2.5 to even), then + 12 + 2.
  EXPECT_EQ(PlayerToHit(), 16);
  EXPECT_EQ(Combat.MonsterDisplayName, "It");
  // The character screen's skill has only the weakness in it.
  EXPECT_EQ(FightingSkill(), 10 + 12 + 2);
}

TEST_F(PlayerAttackTest, ABlowOfTheWieldedWeaponDoublesForSlaysBeforeTheCritical) {
  Wield(0, 2);
  Inventory[1].SlayEvil = true;
  Inventory[1].FlameTongue = true;
  Orc().Def = "HSE,HFI";
  Orc().HP = 100;
  // Hit (d20 12, roll 20 of 27), dagger 1d4 gives 3, + 2 = 5, x4 = 20; the
  // critical roll 1 against 0.8 + 2 succeeds, severity 100: good hit,
  // 2 x 20 + 5 x 2 + 5 = 55.
  ScriptedRandom r{12, 20, 3, 1, 100};
  PlayerAttack();
  EXPECT_EQ(Combat.MonsterDamage, 55);
  EXPECT_EQ(Orc().HP, 45);
  EXPECT_TRUE(Shown(">It was a good hit! (x2 damage)", "Brown"));
  EXPECT_TRUE(Shown(">You hit Orc with a Dagger (Bodkin) for 55 HP.", "Red"));
  EXPECT_EQ(TimesPlayed("Slash"), 1);
  EXPECT_EQ(TimesPlayed("Critical"), 1);
  // The bash picture's 80 ms, then 200 and 100 around the number.
  EXPECT_EQ(SleptMs(), 380u);
}

TEST_F(PlayerAttackTest, CriticalGradesBySeverity) {
  struct Case {
    int severity;
    int16_t damage;
    const char* message;
  } cases[] = {
      {124, 2 * 4 + 5 + 5, ">It was a good hit! (x2 damage)"},
      {125, 3 * 4 + 5 + 10, ">It was an excellent hit ! (x3 damage)"},
      {219, 3 * 4 + 5 + 10, ">It was an excellent hit ! (x3 damage)"},
      {220, 4 * 4 + 5 + 15, ">It was a superb hit ! (x4 damage)"},
      {259, 4 * 4 + 5 + 15, ">It was a superb hit ! (x4 damage)"},
      {260, 5 * 4 + 5 + 20, ">It was a *GREAT* hit ! (x5 damage)"},
  };
  // A weapon of weight 5.4 (rounds to 5): the severity is the draw + 5.
  Wield(0, 1, 5400);
  // Each grade raises the multiplier by one and the added amount by 5 (5, 10, 15, 20); the pairs
  // 124/125, 219/220 and 259/260 pin where each grade begins.
  for (const Case& c : cases) {
    Combat.MonsterDamage = 4;
    // Reset for every case so that one case's damage or message cannot satisfy the next.
    sys->texts.clear();
    // The first draw of 1 makes the critical happen; the second is the severity draw, 5 below the
    // severity because the weight adds 5.
    ScriptedRandom r{1, c.severity - 5};
    EXPECT_EQ(CriticalHit(), c.damage) << c.severity;
    EXPECT_TRUE(Shown(c.message, "Brown")) << c.severity;
  }
}

TEST_F(PlayerAttackTest, LuckMakesEveryHitCriticalAndIsSpentOnlyOnHits) {
  Wield(0, 0, 0);
  Player.Luck = 2;
  Orc().HP = 1000;
  {
    // A miss draws no damage and no critical: the charge stays.
    ScriptedRandom r{1, 5};
    PlayerAttack();
  }
  EXPECT_EQ(Player.Luck, 2);
  {
    // The critical roll 266 would fail on the weapon alone.
    ScriptedRandom r{12, 20, 2, 266, 10};
    PlayerAttack();
  }
  // One charge spent on the hit; severity 10 with a weightless weapon grades x2, so 2 x 2 + 5 = 9.
  EXPECT_EQ(Player.Luck, 1);
  EXPECT_EQ(Combat.MonsterDamage, 2 * 2 + 5);
  {
    ScriptedRandom r{12, 20, 2, 266, 10};
    PlayerAttack();
  }
  EXPECT_EQ(Player.Luck, 0);
  {
    // Without luck the same roll is an ordinary blow.
    ScriptedRandom r{12, 20, 2, 266};
    PlayerAttack();
  }
  // Only four draws are scripted and no critical happens, so the damage stays the bare 2.
  EXPECT_EQ(Combat.MonsterDamage, 2);
}

TEST_F(PlayerAttackTest, BareHandsRollByStrengthWithNoCriticalAndIgnoreTheEmptiedSlot) {
  // What an emptied weapon slot still holds counts for nothing.
  EquipWeapon.Name = "";
  EquipWeapon.ItemKey = "";
  EquipWeapon.DamRoll = 5;
  EquipWeapon.DamSides = 9;
  EquipWeapon.PTH = 40;
  EquipWeapon.PTD = 7;
  EquipWeapon.Weight = 90000;
  Player.Luck = 3;
  Orc().AC = 0;
  struct Case {
    int str;
    const char* die;
  } cases[] = {{12, "RandomInt 1..2"}, {13, "RandomInt 1..3"}, {20, "RandomInt 1..4"}};
  for (const Case& c : cases) {
    Player.STR = static_cast<int16_t>(c.str);
    Orc().HP = 100;
    EXPECT_EQ(PlayerToHit(), c.str + 12 + 2) << c.str;
    // The d20 of 10 and a roll of 1 against AC 0 land; the third draw is the damage die, whose
    // size grows with STR: 1..2 at 12, 1..3 at 13 and 1..4 at 20.
    ScriptedRandom r{10, 1, 2};
    PlayerAttack();
    // Three draws only: bare hands make no critical roll, which is also why luck stays 3 at the
    // end.
    ASSERT_EQ(r.Log().size(), 3u) << c.str;
    EXPECT_EQ(r.Log()[2], c.die) << c.str;
    EXPECT_EQ(Combat.MonsterDamage, 2) << c.str;
    EXPECT_EQ(Orc().HP, 98) << c.str;
  }
  EXPECT_EQ(Player.Luck, 3);
  EXPECT_TRUE(Shown(">You hit Orc with your hands for 2 HP.", "Red"));
  EXPECT_EQ(TimesPlayed("Critical"), 0);
}

TEST_F(PlayerAttackTest, AMissNamesTheMonsterOrItWhenItsKindIsUnknown) {
  {
    ScriptedRandom r{1, 5};
    PlayerAttack();
  }
  EXPECT_TRUE(Shown(">You missed Orc.", "Red"));
  MonsterTypes[MonsterIndexByName("Orc")].Known = false;
  {
    ScriptedRandom r{1, 5};
    PlayerAttack();
  }
  EXPECT_TRUE(Shown(">You missed It.", "Red"));
}

TEST_F(PlayerAttackTest, LordNargothTakesNoMeleeDamageAndAWoundedMonsterDiesEvenOnAMiss) {
  World.CurrentDepth = 0;
  const int lord = AddMonster("Lord Nargoth", 60, 40);
  Current(lord).HP = 5;
  Wield(0, 10);
  {
    // The natural 20 lands whatever the second draw; a damage draw of 4 plus the PTD of 10 gives
    // the 14 reported, yet the lord's 5 HP stay.
    ScriptedRandom r{20, ScriptedRandom::Any, 4, 266};
    PlayerAttack();
  }
  EXPECT_EQ(Level.MonsterList[static_cast<size_t>(lord)].HP, 5);
  EXPECT_TRUE(Shown(">You hit Lord Nargoth with a Dagger (Bodkin) for 14 HP.", "Red"));

  Current(orc);
  // At zero HP the natural 1 below misses, and the orc still ends Dead.
  Orc().HP = 0;
  Orc().MaxGoldObj = "0";
  {
    ScriptedRandom r{1, 5};
    PlayerAttack();
  }
  EXPECT_EQ(Orc().State, "Dead");
}

TEST_F(PlayerAttackTest, ABlowAtATowerGuardTurnsEveryLivingGuardInTheVillageOnly) {
  const int guard = AddMonster("Tower Guard", 60, 40);
  const int other = AddMonster("Tower Guard", 62, 42);
  const int dead = AddMonster("Tower Guard", 63, 42);
  // All three start idle and standing; the third is then marked Dead to show a dead guard is
  // passed over.
  for (int i : {guard, other, dead}) {
    Level.MonsterList[static_cast<size_t>(i)].State = "Idle";
    Level.MonsterList[static_cast<size_t>(i)].MoveType = "none";
  }
  Level.MonsterList[static_cast<size_t>(dead)].State = "Dead";
  Current(guard).HP = 500;
  Wield(0, 0);
  {
    ScriptedRandom r{20, ScriptedRandom::Any, 1, 266};
    PlayerAttack();
  }
  EXPECT_EQ(Level.MonsterList[static_cast<size_t>(other)].State, "Idle") << "not in the dungeon";

  // At depth 0 the alarm works: the other living guard turns to Attack with Normal movement.
  World.CurrentDepth = 0;
  {
    ScriptedRandom r{20, ScriptedRandom::Any, 1, 266};
    PlayerAttack();
  }
  EXPECT_EQ(Level.MonsterList[static_cast<size_t>(other)].State, "Attack");
  EXPECT_EQ(Level.MonsterList[static_cast<size_t>(other)].MoveType, "Normal");
  EXPECT_EQ(Level.MonsterList[static_cast<size_t>(dead)].State, "Dead");
  // A blow at anyone else alarms nobody.
  Level.MonsterList[static_cast<size_t>(other)].State = "Idle";
  Current(orc).HP = 500;
  {
    ScriptedRandom r{20, ScriptedRandom::Any, 1, 266};
    PlayerAttack();
  }
  EXPECT_EQ(Level.MonsterList[static_cast<size_t>(other)].State, "Idle");
}

}  // namespace
}  // namespace vx
