/*
 * Checks how a monster's blows land on the player. MonsterBlowLands and MonsterHitRoll decide a
 * hit from a d20, a roll value and the armour, with luck and traps adding their own paths.
 * MonsterAttack then pairs each verb in AttackDesc with a code in AttackTypes and applies that
 * code's effect. DamagePlayer, PoisonAttack, SavingThrow and CorrodeArmor are also checked on
 * their own. Every random number comes from ScriptedRandom in the order drawn, so each list spells
 * out the code's draws. MeleeTest places a known orc beside the player with fixed dice and stats,
 * and CorrosionTest adds worn cloak, helm and armour that match their pack rows.
 */
#include "monsters/melee.h"

#include <functional>
#include <vector>

#include "combat_test.h"
#include "core/state.h"
#include "dungeon/traps.h"
#include "kit/call_log.h"
#include "magic/effects.h"
#include "magic/flags.h"
#include "monsters/cells.h"
#include "monsters/turn.h"
#include "platform/events.h"
#include "player/cells.h"

namespace vx {
namespace {

TEST(MonsterHitRule, ANaturalTwentyAlwaysLandsOtherwiseTheValueAndArmourDecide) {
  struct Case {
    const char* what;
    int d20, roll, value, armour;
    bool lands;
  } cases[] = {
      {"20 with a value of 0", 20, 1, 0, 9, true},
      {"20 with a negative value", 20, 1, -7, 9, true},
      {"value 0", 19, 50, 0, -5, false},
      {"roll equal to the armour", 5, 9, 30, 9, false},
      {"roll above the armour", 5, 10, 30, 9, true},
      {"a 1 is no automatic miss", 1, 10, 30, 9, true},
  };
  // A d20 of 20 lands whatever the value. A value of 0 misses even with a high second roll.
  // Otherwise the second roll must be above the armour, and a d20 of 1 is not an automatic miss.
  for (const Case& c : cases) EXPECT_EQ(MonsterBlowLands(c.d20, c.roll, c.value, c.armour), c.lands) << c.what;
}

class MeleeTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    orc = AddMonster("Orc");
    // Marks orcs as known, matching the message lines in these tests, which name it Orc.
    Learn("Orc");
    Monster& m = Current(orc);
    // Level 4 and AC 0 against a level-1 player of DEX 12: the roll value is
    // the power + 1.
    m.Level = 4;
    m.AC = 0;
    // A single attack, using verb 1, hits you.
    m.AttackDesc = "1";
    // Each attack slot has its own dice (1d6, 1d8, 1d10), so a draw log shows which slot rolled.
    m.DamRoll = 1, m.DamSides = 6;
    m.Dam2Roll = 1, m.Dam2Sides = 8;
    m.Dam3Roll = 1, m.Dam3Sides = 10;
    m.Spells = "0";
    // With luck at 0, no luck coin is drawn unless a test sets some luck.
    Player.Luck = 0;
    Player.HitPoints = Player.MaxHitPoints = 20;
    // These 250 points feed the LE drain: 250 / 100 = 2.5, rounded to the even 2.
    Player.ExpPoints = 250;
    Player.ExpLevel = 1;
    // This gold feeds the SM theft: 20 / 10 + 5 = 7.
    Player.GoldPieces = 20;
  }

 public:
  Monster& Orc() { return Level.MonsterList[static_cast<size_t>(orc)]; }
  // The draws of a roll that lands (or misses) with power p.
  std::vector<long long> Roll(long long p, bool hit) const {
    // A d20 of 20 always lands, and a 1 followed by a second draw of 1 is how these tests script a
    // miss.
    std::vector<long long> d{hit ? 20 : 1};
    // The second draw is added only for a roll value above 1, which is when MonsterHitRoll asks
    // for it.
    if (MonsterRollValue(p) > 1) d.push_back(1);
    return d;
  }
  int orc = 0;
};

TEST_F(MeleeTest, TheRollValueAndArmour) {
  MonsterKnown();
  // The orc's roll value is its power + 1, as SetUp arranged.
  EXPECT_EQ(MonsterRollValue(60), 61);
  Player.ArmourClass = 9;
  {
    ScriptedRandom r{5, 9};  // the second draw must exceed the armour
    MonsterHitRoll(60);
  }
  EXPECT_FALSE(Combat.HitFlag);
  // A miss still records that the monster rolled to hit.
  EXPECT_TRUE(MonsterTurn.MonsterRolledToHit);
  EXPECT_TRUE(Shown(">Orc misses.", "Red"));
  {
    ScriptedRandom r{5, 10};
    MonsterHitRoll(60);
  }
  EXPECT_TRUE(Combat.HitFlag);
  // Invulnerability doubles the armour for the roll, not the armour class.
  Player.Invulnerable = 3;
  {
    // With Invulnerable set, the roll is measured against 18, twice the armour class of 9: 18
    // misses and 19 lands.
    ScriptedRandom r{5, 18};
    MonsterHitRoll(60);
  }
  EXPECT_FALSE(Combat.HitFlag);
  EXPECT_EQ(Player.ArmourClass, 9);
  {
    ScriptedRandom r{5, 19};
    MonsterHitRoll(60);
  }
  EXPECT_TRUE(Combat.HitFlag);
  // A value of 0 or less misses without a second draw, unless the d20 is 20.
  {
    ScriptedRandom r{19};
    MonsterHitRoll(-5);
  }
  EXPECT_FALSE(Combat.HitFlag);
  {
    ScriptedRandom r{20};
    MonsterHitRoll(-5);
  }
  EXPECT_TRUE(Combat.HitFlag);
}

TEST_F(MeleeTest, MissesOfWeaponlessStillMonstersAndOfTrapsSpeakTheirOwnLines) {
  MonsterKnown();
  // With no weapon and a move type of none, the orc's miss prints no line.
  Orc().Weapon = "none";
  Orc().MoveType = "none";
  {
    ScriptedRandom r{1, 1};
    MonsterHitRoll(60);
  }
  EXPECT_FALSE(Shown(">Orc misses."));
  // No monster is current, so the trap is the attacker.
  World.CurMonstPoint = 0;
  TrapCells.TrapAttacking = true;
  Player.Luck = 1;
  {
    ScriptedRandom r{2, 1};  // a trap's value is its power alone
    MonsterHitRoll(5);
  }
  // A trap's miss prints its own line and leaves luck alone.
  EXPECT_TRUE(Shown(">You quickly jump to one side and avoid the trap!", "Red"));
  EXPECT_EQ(Player.Luck, 1);
  {
    // The 20 lands, then the third draw is the luck coin: a 1 turns the hit into the trap's
    // failure line, with no hit and one point of luck spent.
    ScriptedRandom r{20, 1, 1};
    MonsterHitRoll(5);
  }
  EXPECT_TRUE(Shown(">The trap fails completely ! You are unscathed.", "Red"));
  EXPECT_FALSE(Combat.HitFlag);
  EXPECT_EQ(Player.Luck, 0);
}

TEST_F(MeleeTest, LuckTurnsHalfTheHitsIntoMissesAndIsSpentOnlyOnAHit) {
  MonsterKnown();
  Player.Luck = 2;
  {
    ScriptedRandom r{1, 1};
    MonsterHitRoll(60);
  }
  // A miss draws no coin, so the luck is kept.
  EXPECT_EQ(Player.Luck, 2);
  {
    ScriptedRandom r{20, 1, 2};  // the coin says no: a hit
    MonsterHitRoll(60);
  }
  EXPECT_TRUE(Combat.HitFlag);
  EXPECT_EQ(Player.Luck, 2);
  {
    ScriptedRandom r{20, 1, 1};
    MonsterHitRoll(60);
  }
  // A coin of 1 turns the hit into a miss and spends one point of luck.
  EXPECT_FALSE(Combat.HitFlag);
  EXPECT_EQ(Player.Luck, 1);
  EXPECT_TRUE(Shown(">Orc misses.", "Red"));
}

TEST_F(MeleeTest, TheSavingThrowAtItsBoundary) {
  // 2 x (12 - 10) + 36 + 2 x (12 - 10) + 1 = 45.
  Player.WIS = Player.CON = 12;
  {
    ScriptedRandom r{45};
    // 45 is the highest draw that still saves at these stats.
    EXPECT_TRUE(SavingThrow());
  }
  {
    ScriptedRandom r{46};
    EXPECT_FALSE(SavingThrow());
  }
}

TEST_F(MeleeTest, EveryEffectCode) {
  struct Case {
    const char* code;
    std::function<void(MeleeTest&)> setup;
    std::vector<long long> draws;
    std::function<void(MeleeTest&)> check;
  };
  auto none = [](MeleeTest&) {};
  auto hit = [this](long long p) { return Roll(p, true); };
  auto miss = [this](long long p) { return Roll(p, false); };
  auto join = [](std::vector<long long> a, std::vector<long long> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Twenty-two draws of 100 for the pack rows, so no pack item is hit.
  const std::vector<long long> packMisses(22, 100);
  const std::vector<Case> cases = {
      {"N", none, join(hit(60), {5}),
       [](MeleeTest& t) {
         // The 1d6 rolled 5: 20 HP down to 15, with the amount shown in the hit line.
         EXPECT_EQ(Player.HitPoints, 15);
         EXPECT_TRUE(t.Shown(">Orc hits you. (for 5 HP)", "Red"));
       }},
      {"N", none, miss(60),
       [](MeleeTest& t) {
         // A miss costs nothing, yet the verb line is shown beside the miss line.
         EXPECT_EQ(Player.HitPoints, 20);
         EXPECT_TRUE(t.Shown(">Orc misses.", "Red"));
         EXPECT_TRUE(t.Shown(">Orc hits you.", "Red"));
       }},
      {"C", none, join(hit(12), {3}),
       [](MeleeTest& t) {
         // The draw after the hit sets confusion: 3 turns.
         EXPECT_EQ(Player.ConfusedTurns, 3);
         EXPECT_TRUE(t.Shown(">You feel confused.", "Yellow"));
       }},
      {"C", [](MeleeTest&) { Player.ConfusedTurns = 4; }, hit(12),
       [](MeleeTest& t) {
         // An already confused player gains 3 more turns with no draw and no new message.
         EXPECT_EQ(Player.ConfusedTurns, 7);
         EXPECT_FALSE(t.Shown(">You feel confused."));
       }},
      {"PS", none, join(hit(-3), {4}),
       [](MeleeTest& t) {
         // Power -3 still lands on a 20: 4 damage and one point of STR lost, with its own sound.
         EXPECT_EQ(Player.HitPoints, 16);
         EXPECT_EQ(Player.STR, 11);
         EXPECT_TRUE(t.Shown(">You feel weaker.", "Yellow"));
         EXPECT_EQ(t.TimesPlayed("StatAttack"), 1);
       }},
      {"PS", [](MeleeTest&) { Player.SustainSTR = true; }, join(hit(-3), {4}),
       [](MeleeTest& t) {
         // Sustained STR keeps its value, but the 4 damage still lands.
         EXPECT_EQ(Player.HitPoints, 16);
         EXPECT_EQ(Player.STR, 12);
         EXPECT_TRUE(t.Shown(">You feel weaker for a moment, but it passes.", "Red"));
       }},
      {"F", none, join(hit(12), {100, 2, 3}),
       [](MeleeTest& t) {
         // Fear for 5 turns and 3 damage, but the hit line carries no HP amount.
         EXPECT_EQ(Player.AfraidTurns, 5);
         EXPECT_EQ(Player.HitPoints, 17);
         EXPECT_TRUE(t.Shown(">You feel afraid.", "Yellow"));
         EXPECT_FALSE(t.Shown(">Orc hits you. (for 3 HP)"));
       }},
      {"F", none, join(miss(12), {1}),
       [](MeleeTest& t) {
         // Even after a miss the F code draws again, and a 1 resists the fear.
         EXPECT_TRUE(t.Shown(">You resist the effects!", "Brown"));
         EXPECT_EQ(Player.AfraidTurns, 0);
       }},
      {"FI", [](MeleeTest&) { Player.ResistFire = true; }, join(hit(10), {5, 100}),
       [](MeleeTest& t) {
         EXPECT_EQ(Player.HitPoints, 18);  // 5 / 3 = 1.67
         EXPECT_TRUE(t.Shown(">Orc hits you. (for 2 HP)", "Red"));
         EXPECT_EQ(t.TimesPlayed("Fire"), 1);
       }},
      {"FI", [](MeleeTest&) { Player.ImmuneFire = true; }, join(hit(10), {6, 100}),
       [](MeleeTest&) { EXPECT_EQ(Player.HitPoints, 20); }},
      {"AC", [](MeleeTest&) { Player.ResistAcid = true; }, {6, 100},
       [](MeleeTest& t) {
         // Acid and cold draw no to-hit roll: the 6 is the damage, and resistance takes a third of
         // it, which is 2.
         EXPECT_EQ(Player.HitPoints, 18);
         EXPECT_EQ(t.TimesPlayed("Acid"), 1);
       }},
      {"CO", [](MeleeTest&) { Player.ResistCold = true; }, {6, 100},
       [](MeleeTest& t) {
         EXPECT_EQ(Player.HitPoints, 18);
         EXPECT_EQ(t.TimesPlayed("Cold"), 1);
       }},
      {"LI", none, join(hit(60), {6, 100}),
       [](MeleeTest& t) {
         // Lightning without resistance takes the full 6.
         EXPECT_EQ(Player.HitPoints, 14);
         EXPECT_EQ(t.TimesPlayed("ElectricShock"), 1);
       }},
      // Hit or miss, lightning may reach the pack: the chance is drawn.
      {"LI", none, join(miss(60), {100}), [](MeleeTest&) { EXPECT_EQ(Player.HitPoints, 20); }},
      {"CR", none, join(join(hit(0), {5}), packMisses),
       [](MeleeTest& t) {
         // Power 0 gives a value of 1, so there is no second draw. The blow does 5 damage, and
         // then every pack row escapes the gas.
         EXPECT_EQ(Player.HitPoints, 15);
         EXPECT_TRUE(t.Shown(">A stinging orange gas swirls about you.", "Red"));
       }},
      {"BL", none, join(hit(2), {2}),
       [](MeleeTest& t) {
         // Blindness starts at 10 plus the draw, so 2 gives 12.
         EXPECT_EQ(Player.BlindTurns, 12);
         EXPECT_TRUE(t.Shown(">Your eyes are stinging.", "Yellow"));
         EXPECT_EQ(t.TimesPlayed("Blind"), 1);
       }},
      {"PA", none, join(hit(2), {100, 3}),
       [](MeleeTest& t) {
         // Paralysis lasts 6 turns after a draw of 100 that does not resist it.
         EXPECT_EQ(Player.ParalysedTurns, 6);
         EXPECT_TRUE(t.Shown(">You are paralysed.", "Yellow"));
       }},
      {"PA", [](MeleeTest&) { Player.FreeAction = true; }, join(hit(2), {100}),
       [](MeleeTest& t) {
         // Free action resists, even with the same draw of 100.
         EXPECT_EQ(Player.ParalysedTurns, 0);
         EXPECT_TRUE(t.Shown(">You resist the effects!", "Brown"));
       }},
      // 20 / 10 + 5 = 7 taken; the thief stays.
      {"SM", none, join(hit(10), {124, 5, 2}),
       [](MeleeTest& t) {
         // 7 taken from 20 leaves 13, the orc holds the 7 and the Gold label is refreshed.
         EXPECT_EQ(Player.GoldPieces, 13);
         EXPECT_EQ(t.Orc().StolenGold, 7);
         EXPECT_TRUE(t.Shown(">Your pouch feels lighter.", "Brown"));
         ASSERT_NE(t.Label("Gold"), nullptr);
         EXPECT_EQ(t.Label("Gold")->Caption, "13");
       }},
      {"SM", none, join(hit(10), {1, 2}),
       [](MeleeTest& t) {
         // A first draw of 1 lets the player guard the pouch.
         EXPECT_EQ(Player.GoldPieces, 20);
         EXPECT_TRUE(t.Shown(">You quickly protect your money pouch!", "Brown"));
       }},
      {"SO", none, join(hit(5), {1, 2}),
       [](MeleeTest& t) { EXPECT_TRUE(t.Shown(">You grab hold of your backpack!", "Brown")); }},
      {"P", none, join(hit(5), {4, 2}),
       [](MeleeTest& t) {
         // 4 damage, 7 turns of poison and the orc named as the source.
         EXPECT_EQ(Player.HitPoints, 16);
         EXPECT_EQ(Player.PoisonedTurns, 7);
         EXPECT_EQ(Combat.HarmSource, "Orc");
         EXPECT_TRUE(t.Shown(">You feel very sick.", "Green"));
         EXPECT_EQ(t.TimesPlayed("Poison"), 1);
       }},
      {"P", [](MeleeTest&) { Player.PoisonedTurns = 80; }, join(hit(5), {4}),
       [](MeleeTest&) { EXPECT_EQ(Player.PoisonedTurns, 80); }},
      {"LD", none, join(hit(0), {3}),
       [](MeleeTest& t) {
         // 3 damage and one point of DEX lost.
         EXPECT_EQ(Player.HitPoints, 17);
         EXPECT_EQ(Player.DEX, 11);
         EXPECT_TRUE(t.Shown(">You feel more clumsy.", "Red"));
       }},
      {"LD", [](MeleeTest&) { Player.SustainDEX = true; }, join(hit(0), {3}),
       [](MeleeTest& t) {
         EXPECT_EQ(Player.HitPoints, 17);
         EXPECT_EQ(Player.DEX, 12);
         EXPECT_TRUE(t.Shown(">You feel clumsy for a moment, but it passes.", "Red"));
       }},
      {"LC", none, join(hit(0), {3}),
       [](MeleeTest& t) {
         EXPECT_EQ(Player.CON, 11);
         EXPECT_TRUE(t.Shown(">You feel less robust.", "Red"));
       }},
      {"LIN", [](MeleeTest&) { Player.SustainAll = true; }, join(hit(2), {3}),
       [](MeleeTest& t) {
         // SustainAll guards INT as well.
         EXPECT_EQ(Player.INT, 14);
         EXPECT_TRUE(t.Shown(">You feel nauseous for a moment, but it passes.", "Red"));
       }},
      {"LW", none, join(hit(2), {3}),
       [](MeleeTest& t) {
         EXPECT_EQ(Player.WIS, 11);
         EXPECT_TRUE(t.Shown(">You feel less wise.", "Red"));
       }},
      // 4 + 2 x (250 / 100 = 2.5, to even 2) = 8 points.
      {"LE", none, join(hit(5), {4}),
       [](MeleeTest& t) {
         // 8 points drained from 250 leaves 242, and hit points are not touched.
         EXPECT_EQ(Player.ExpPoints, 242);
         EXPECT_EQ(Player.HitPoints, 20);
         EXPECT_TRUE(t.Shown(">You feel your life draining away !", "Brown"));
       }},
      {"DI",
       [](MeleeTest&) {
         // The wielded weapon and its pack row both start at 3 to-damage.
         EquipWeapon.PTD = 3;
         Inventory[1].PTD = 3;
       },
       join(hit(20), {1, 2}),
       [](MeleeTest& t) {
         // The discharge takes 2 from each, so slot and pack row stay alike.
         EXPECT_EQ(EquipWeapon.PTD, 1);
         EXPECT_EQ(Inventory[1].PTD, 1);
         EXPECT_TRUE(t.Shown(">A static discharge runs over your body !", "Yellow"));
         EXPECT_EQ(t.TimesPlayed("Static"), 1);
       }},
      // The helm slot is empty: whatever it still holds is not touched.
      {"DI", [](MeleeTest&) { EquipHelm.PTH = 2; }, join(hit(20), {2}),
       [](MeleeTest& t) {
         EXPECT_EQ(EquipHelm.PTH, 2);
         EXPECT_FALSE(t.Shown(">A static discharge runs over your body !"));
       }},
      {"EC", none, hit(15), [](MeleeTest&) { EXPECT_EQ(Player.HitPoints, 20); }},
      {"EF", none, {100}, [](MeleeTest& t) { EXPECT_EQ(t.TimesPlayed("Eat"), 0); }},
      // The only pack row is the book: thirteen draws find no food.
      {"EF", none, join({3}, std::vector<long long>(13, 2)),
       [](MeleeTest& t) {
         // Eating sounds once and the pack keeps its single row.
         EXPECT_EQ(t.TimesPlayed("Eat"), 1);
         EXPECT_EQ(CurInv.Count(), 1);
       }},
      {"XX", none, {}, [](MeleeTest&) { EXPECT_EQ(Player.HitPoints, 20); }},
  };
  // Snapshots taken once, so every case starts from the same player, equipment and pack.
  const PlayerState player = Player;
  const EquipState equip = Equip;
  const PackState pack = Pack;
  for (const Case& c : cases) {
    Player = player;
    Equip = equip;
    Pack = pack;
    // Combat, messages and the recorded text and sounds start empty as well, so Shown and
    // TimesPlayed see only this case.
    Combat = CombatState{};
    Messages = MessageState{};
    sys->texts.clear();
    sys->played.clear();
    Orc().AttackTypes = c.code;
    // StolenGold belongs to the orc, which the snapshots do not restore.
    Orc().StolenGold = 0;
    c.setup(*this);
    {
      // Failures carry the code, since several codes appear more than once.
      SCOPED_TRACE(c.code);
      ScriptedRandom r(c.draws);
      MonsterAttack();
      c.check(*this);
    }
  }
}

TEST_F(MeleeTest, BlindnessGrowsUpToForty) {
  struct Case {
    int before;
    std::vector<long long> draws;
    int after;
  } cases[] = {{0, {20, 1, 1}, 11}, {0, {20, 1, 3}, 13}, {36, {20, 1}, 40}, {39, {20, 1}, 43}, {40, {20, 1}, 40}};
  Orc().AttackTypes = "BL";
  // From 0, blindness is 10 plus the draw. Already blind, it gains 4 with no draw, so 36 reaches
  // 40 and 39 reaches 43. At 40 it stays put.
  for (const Case& c : cases) {
    Player.BlindTurns = static_cast<int16_t>(c.before);
    ScriptedRandom r(c.draws);
    MonsterAttack();
    EXPECT_EQ(Player.BlindTurns, c.after) << c.before;
  }
}

TEST_F(MeleeTest, AThiefTakesWhatLittleGoldThereIsAndKeepsNothingWhenItVanishes) {
  Orc().AttackTypes = "SM";
  // Only 5 gold, but the amount is worked out as 10.
  Player.GoldPieces = 5;
  {
    // 5 / 10 + 10 = 10.5, to even 10.
    ScriptedRandom r{20, 1, 124, 10, 2};
    MonsterAttack();
  }
  // The purse empties to 0, while StolenGold records the full 10.
  EXPECT_EQ(Player.GoldPieces, 0);
  EXPECT_EQ(Orc().StolenGold, 10);
  EXPECT_TRUE(Shown(">Your pouch feels lighter.", "Brown"));
  // Nothing left to take: no message, and the thief vanishes empty-handed.
  sys->texts.clear();
  Recorded().clear();
  // TeleportMonster is swapped for a recorder so that the thief's vanishing shows up as a call.
  Effects[Effect::TeleportMonster] = [](const EffectArgs& a) {
    Record("TeleportMonster " + std::to_string(a.Caster) + " " + std::to_string(a.Distance) + " " + a.Code);
  };
  {
    // A last draw of 1 sends the thief away.
    ScriptedRandom r{20, 1, 124, 10, 1};
    MonsterAttack();
  }
  EXPECT_EQ(Player.GoldPieces, 0);
  EXPECT_FALSE(Shown(">Your pouch feels lighter."));
  EXPECT_EQ(Orc().StolenGold, 0);
  // The orc teleports itself 20 squares away under code SM, and its StolenGold has gone back to 0.
  EXPECT_EQ(Recorded(), std::vector<std::string>{"TeleportMonster " + std::to_string(orc) + " 20 SM"});
  Recorded().clear();
  // A huge purse does not overflow the thief's 16 bits.
  Player.GoldPieces = 2000000;
  {
    // 2000000 / 10 + 10 = 200010 is taken, far beyond 16 bits.
    ScriptedRandom r{20, 1, 124, 10, 2};
    MonsterAttack();
  }
  EXPECT_EQ(Player.GoldPieces, 2000000 - 200010);
  // The thief's share stops at INT16_MAX.
  EXPECT_EQ(Orc().StolenGold, INT16_MAX);
}

TEST_F(MeleeTest, AttacksPairVerbsWithCodesAndReuseTheLastCodeAndDice) {
  // Four verbs and one code: the fourth attack rolls the third pair again.
  Orc().AttackTypes = "N";
  Orc().AttackDesc = "1,2,3,6";
  {
    // Each attack draws a d20, a second roll and its damage. The damage is the third of each
    // triple, so log entries 2, 5, 8 and 11 show which dice rolled.
    ScriptedRandom r{20, 1, 1, 20, 1, 1, 20, 1, 1, 20, 1, 1};
    MonsterAttack();
    EXPECT_EQ(r.Log()[2], "RandomInt 1..6");
    EXPECT_EQ(r.Log()[5], "RandomInt 1..8");
    EXPECT_EQ(r.Log()[8], "RandomInt 1..10");
    EXPECT_EQ(r.Log()[11], "RandomInt 1..10");
  }
  // Four 1-point blows take 20 to 16, and verb 6 reads kicks.
  EXPECT_EQ(Player.HitPoints, 16);
  EXPECT_TRUE(Shown(">Orc kicks you. (for 1 HP)", "Red"));
  // More verbs than codes: the last code goes on.
  Orc().AttackTypes = "N+LW";
  Orc().AttackDesc = "1,5,5";
  {
    ScriptedRandom r{20, 1, 2, 20, 1, 1, 20, 1, 1};
    // Codes N, then LW for both later attacks: 2 damage and two 1-point drains.
    MonsterAttack();
  }
  // Two WIS points lost, from 12 to 10.
  EXPECT_EQ(Player.WIS, 10);
  // A "+" text for a single attack is no code at all.
  Orc().AttackTypes = "N+P";
  Orc().AttackDesc = "1";
  {
    // No draws at all: the single attack with a + code is never made.
    ScriptedRandom r(std::vector<long long>{});
    MonsterAttack();
  }
  // Still the 12 left by the attacks above.
  EXPECT_EQ(Player.HitPoints, 12);
  // "none" attacks not at all, and tries no spell either.
  Orc().AttackTypes = "none";
  Orc().Spells = "3,BL";
  MagicFx.MonsterCasting = true;
  MonsterAttack();
  // MonsterCasting is left as it was.
  EXPECT_TRUE(MagicFx.MonsterCasting);
}

TEST_F(MeleeTest, VerbTexts) {
  EXPECT_EQ(AttackDescription(1), " hits you.");
  EXPECT_EQ(AttackDescription(13), " releases a cloud of spores.");
  EXPECT_EQ(AttackDescription(20), " is repelled.");
  // Verbs outside 1 to 20 give empty text.
  EXPECT_EQ(AttackDescription(0), "");
  EXPECT_EQ(AttackDescription(21), "");
  {
    // Verb 19 picks its text with a draw, and a 6 gives this one.
    ScriptedRandom r{6};
    EXPECT_EQ(AttackDescription(19), " farts in your general direction!");
  }
  // A verb that is not a number is no verb.
  Orc().AttackTypes = "N";
  Orc().AttackDesc = "x7";
  {
    ScriptedRandom r{20, 1, 2};
    MonsterAttack();
  }
  // With no verb, the line holds just the name and the damage.
  EXPECT_TRUE(Shown(">Orc (for 2 HP)", "Red"));
}

TEST_F(MeleeTest, TheDischargeOfOneAttackSoundsForTheLaterOnesOfTheSameTurn) {
  Orc().AttackTypes = "DI";
  Orc().AttackDesc = "5,5";
  EquipWeapon.PTH = 2;
  Inventory[1].PTH = 2;
  {
    ScriptedRandom r{20, 1, 1, 1, 20, 1, 6};
    MonsterAttack();
  }
  // The weapon loses one to-hit point, and Static plays for both attacks.
  EXPECT_EQ(EquipWeapon.PTH, 1);
  EXPECT_EQ(TimesPlayed("Static"), 2);
  // A new turn starts without it.
  sys->played.clear();
  {
    ScriptedRandom r{20, 1, 7};
    Orc().AttackDesc = "5";
    MonsterAttack();
  }
  // The earlier discharge does not carry into this turn, which plays no Static.
  EXPECT_EQ(TimesPlayed("Static"), 0);
}

TEST_F(MeleeTest, AKillInTheMiddleStopsTheAttacksAndTheDeathRunsOnceUnwound) {
  Orc().AttackTypes = "N+P+N";
  Orc().AttackDesc = "1,4,1";
  Orc().Spells = "2,BL";
  Player.HitPoints = 3;
  {
    // The first blow kills; the poison and the third blow never roll.
    ActionScope action;
    ScriptedRandom r{20, 1, 5};
    MonsterAttack();
    EXPECT_TRUE(World.PlayerDeadFlag);
    EXPECT_EQ(World.KillerName, "Orc");
    EXPECT_TRUE(Shown(">You were killed !", "Brown"));
    // Nothing of the death has run inside the action.
    EXPECT_EQ(TimesPlayed("AaarghLong"), 0);
    // The player has not been moved yet.
    EXPECT_EQ(Player.PlayerX, 60);
    // Another blow in the same action hurts no more and queues nothing more.
    DamagePlayer(4, "Kobold");
    // HP stays at the -2 left by the killing blow, 3 - 5.
    EXPECT_EQ(Player.HitPoints, -2);
    EXPECT_EQ(World.KillerName, "Orc");
  }
  // Running the queued death plays its sounds and moves the player.
  RunUnwound();
  EXPECT_EQ(TimesPlayed("AaarghLong"), 1);
  EXPECT_EQ(TimesPlayed("PlayerDies"), 1);
  EXPECT_EQ(Player.PlayerX, 99);
  // A second unwinding finds nothing left to run.
  RunUnwound();
  EXPECT_EQ(TimesPlayed("AaarghLong"), 1);
}

TEST_F(MeleeTest, DamageAndPoisonClampAndPoisonNamesThePoisoner) {
  // 100000 damage stops at INT16_MIN.
  DamagePlayer(100000, "Orc");
  EXPECT_EQ(Player.HitPoints, INT16_MIN);
  // Runs the queued death so the poison case starts clear.
  RunUnwound();
  World.PlayerDeadFlag = false;
  Player.HitPoints = 1;
  Combat.HarmSource = "Giant White Centipede";
  // Poison with 1 HP left kills, and the killer is taken from HarmSource.
  PoisonAttack();
  EXPECT_EQ(Player.HitPoints, 0);
  EXPECT_TRUE(World.PlayerDeadFlag);
  EXPECT_EQ(World.KillerName, "Giant White Centipede");
  ASSERT_NE(Label("CurHP"), nullptr);
  // The HP label shows the new 0.
  EXPECT_EQ(Label("CurHP")->Caption, "0");
}

TEST_F(MeleeTest, OnlyTheFirstTwoShrieksOfALevelWakeTheMonsters) {
  const int shrieker = AddMonster("Shrieker Mushroom", 62, 40);
  const int sleeper = AddMonster("Kobold", 63, 42);
  const int fleeing = AddMonster("Kobold", 59, 42);
  Level.MonsterList[static_cast<size_t>(sleeper)].State = "Asleep";
  Level.MonsterList[static_cast<size_t>(sleeper)].SleepCount = 20;
  Level.MonsterList[static_cast<size_t>(fleeing)].State = "Retreat";
  const int16_t speed = Level.MonsterList[static_cast<size_t>(sleeper)].Speed;
  // The shrieker is current and idle, so each MonsterAttack is one shriek.
  Current(shrieker).State = "Idle";
  for (int shriek = 1; shriek <= 3; ++shriek) {
    // Put back to sleep every round so the third shriek's effect can be seen.
    Level.MonsterList[static_cast<size_t>(sleeper)].State = "Asleep";
    sys->played.clear();
    MonsterAttack();
    EXPECT_EQ(TimesPlayed("Shriek"), 1) << shriek;
    EXPECT_EQ(Level.ShriekCount, shriek);
    // Shrieks 1 and 2 wake the sleeper with an EvilHumanoid sound. From the third on it sleeps
    // through.
    EXPECT_EQ(Level.MonsterList[static_cast<size_t>(sleeper)].State, shriek <= 2 ? "Attack" : "Asleep") << shriek;
    EXPECT_EQ(TimesPlayed("EvilHumanoid"), shriek <= 2 ? 1 : 0) << shriek;
  }
  // The two wakings leave the kobold 2 faster, with a sleep count of 0.
  EXPECT_EQ(Level.MonsterList[static_cast<size_t>(sleeper)].Speed, speed + 2);
  EXPECT_EQ(Level.MonsterList[static_cast<size_t>(sleeper)].SleepCount, 0);
  // A retreating monster keeps its state.
  EXPECT_EQ(Level.MonsterList[static_cast<size_t>(fleeing)].State, "Retreat");
  EXPECT_EQ(Level.MonsterList[static_cast<size_t>(shrieker)].State, "Idle") << "the shrieker itself is left alone";
}

class CorrosionTest : public MeleeTest {
 protected:
  void SetUp() override {
    MeleeTest::SetUp();
    // Cloak +3 sits in pack row 3, helm +2 in row 4 and armour +2 in row 5.
    Wear(EquipCloak, 3, "Cloak (+3)", "Cloak", 3);
    Wear(EquipHelm, 4, "Iron Helm (+2)", "Helm", 2);
    Wear(EquipArmor, 5, "Soft Leather Armor (+2)", "Armor", 2);
  }
  // Gives a pack row and an equipment slot the same name, type, bonus and key, so corrosion can be
  // checked on both.
  static void Wear(EquipSlot& slot, int packSlot, const std::string& name, const std::string& type, int16_t pac) {
    InvItem& it = Inventory[packSlot];
    it.Name = it.FullName = name;
    it.Type = type;
    it.PAC = pac;
    it.Used = true;
    it.ItemKey = "k" + std::to_string(packSlot);
    slot.Name = name;
    slot.Type = type;
    slot.PAC = pac;
    slot.ItemKey = it.ItemKey;
  }
  // Twenty-two pack draws, and the default of 100 hits no row.
  std::vector<long long> PackDraws(long long each = 100) const { return std::vector<long long>(22, each); }
};

TEST_F(CorrosionTest, TheCloakTakesTheAcidUntilItsBonusIsGone) {
  {
    // The cloak takes a draw of 2: +3 becomes +1, and the bonus drops out of its name.
    std::vector<long long> d{2};
    const auto pack = PackDraws();
    d.insert(d.end(), pack.begin(), pack.end());
    ScriptedRandom r(d);
    CorrodeArmor();
  }
  EXPECT_EQ(EquipCloak.PAC, 1);
  EXPECT_EQ(EquipCloak.Name, "Cloak");
  EXPECT_EQ(Inventory[3].Name, "Cloak");
  EXPECT_EQ(Inventory[3].PAC, 1);
  EXPECT_EQ(EquipHelm.PAC, 2);
  EXPECT_EQ(EquipArmor.PAC, 2);
  EXPECT_EQ(EquipArmor.Name, "Soft Leather Armor (+2)");
  {
    std::vector<long long> d{3, 1, 3};
    const auto pack = PackDraws();
    d.insert(d.end(), pack.begin(), pack.end());
    ScriptedRandom r(d);
    CorrodeArmor();
  }
  // The cloak's last point goes, and now the helm and armour corrode as well, the armour down to
  // 0.
  EXPECT_EQ(EquipCloak.PAC, 0);
  EXPECT_EQ(EquipHelm.PAC, 1);
  EXPECT_EQ(Inventory[4].Name, "Iron Helm");
  EXPECT_EQ(EquipArmor.PAC, 0);
  EXPECT_EQ(Inventory[5].PAC, 0);
  // No pack row was hit, so there is no smell.
  EXPECT_FALSE(Shown(">There is an acrid smell coming from your pack.", "Red"));
}

TEST_F(CorrosionTest, WithoutACloakTheHelmAndArmourCorrodeAndThePackArmourSmells) {
  // An emptied cloak slot shields nothing, whatever bonus it still holds.
  EquipCloak.Name = "";
  EquipCloak.ItemKey = "";
  std::vector<long long> d{1, 1};
  auto pack = PackDraws();
  pack[4] = 4;  // slot 5, the body armour, is hit (4 is below 5)
  d.insert(d.end(), pack.begin(), pack.end());
  {
    ScriptedRandom r(d);
    CorrodeArmor();
  }
  // The emptied cloak slot keeps its 3 untouched, and the helm loses 1.
  EXPECT_EQ(EquipCloak.PAC, 3);
  EXPECT_EQ(EquipHelm.PAC, 1);
  EXPECT_EQ(Inventory[5].PAC, 0) << "corroded once as worn and once in the pack";
  EXPECT_TRUE(Shown(">There is an acrid smell coming from your pack.", "Red"));
}

}  // namespace
}  // namespace vx
