/*
 * Checks ApplyMagic and its per-type branches for weapons, bows, digging tools, body armour,
 * shields, helms and cloaks. Each test scripts the exact sequence of random draws, built with
 * Draws and NorDraws, in the order ApplyMagic makes them: magic test, bonus rolls, then ego or
 * curse test and any ego row with its own rolls. One draw out of place changes the result. The
 * expected names, bonuses, prices and identified flags pin how each branch names the item, prices
 * it (adding, replacing, clamping at 32767 or zeroing when cursed), and whether it stays
 * identified.
 */
#include <gtest/gtest.h>

#include "treasure/treasure_test.h"

namespace vx {
namespace {

using ObjectMagicTest = TreasureTest;

// The magic chance is 15 plus the depth, stopping at 70 once depth reaches 55, so 55 and 200
// agree. Special and curse chances rise with depth and hold at 12 and 54 at those same depths.
TEST_F(ObjectMagicTest, ChancesGrowWithDepthUpToSeventy) {
  struct Case {
    int depth, magic, special, curse;
  };
  const Case cases[] = {{0, 15, 2, 12},  {6, 21, 4, 16},  {12, 27, 4, 21},
                        {25, 40, 7, 31}, {55, 70, 12, 54}, {200, 70, 12, 54}};
  for (const Case& c : cases) {
    const MagicChances m = ChancesForDepth(c.depth);
    EXPECT_EQ(m.Magic, c.magic) << c.depth;
    EXPECT_EQ(m.Special, c.special) << c.depth;
    EXPECT_EQ(m.Curse, c.curse) << c.depth;
  }
}

// At depth 0 the magic chance is 15. A draw of 14 passes and 15 fails, leaving the rapier plain
// and identified. In the passing case, the closing 100, 100 fail the ego and curse tests, and the
// +1 +1 rolls stay on the name.
TEST_F(ObjectMagicTest, VillageMagicTestPassesOnFourteenDraws) {
  {
    ScriptedRandom r{15};
    LevelObject o = Made("Rapier", "Sword", 42);
    ApplyMagic(o, 0, 0);
    EXPECT_TRUE(o.Identified);
    EXPECT_EQ(o.FullName, "Rapier");
  }
  ScriptedRandom r(Draws({{14}, NorDraws(1, 40, 0, 1), NorDraws(1, 4, 0, 1), {100, 100}}));
  LevelObject o = Made("Rapier", "Sword", 42);
  o.DamRoll = 1;
  o.DamSides = 1;
  ApplyMagic(o, 0, 0);
  EXPECT_FALSE(o.Identified);
  EXPECT_EQ(o.FullName, "Rapier (+1) (+1)");
}

TEST_F(ObjectMagicTest, TypesOfNoBranchAreLeftAsTheyAre) {
  // Types are matched exactly, so "sword", "RING" and "Wand " with its trailing space reach no
  // branch, and neither do gold, potion, scroll, chest or empty. The empty script means no draw is
  // made, and value and identified state are kept.
  for (const char* type : {"armor", "sword", "RING", "Wand ", "Gold", "Potion", "Scroll", "Chest", ""}) {
    SCOPED_TRACE(type);
    ScriptedRandom none{};
    LevelObject o = Made("Thing", type, 33);
    ApplyMagic(o, 25, 142);
    EXPECT_EQ(o.FullName, "Thing");
    EXPECT_EQ(o.Value, 33);
    EXPECT_TRUE(o.Identified);
    EXPECT_EQ(o.Charges, 0);
  }
}

TEST_F(ObjectMagicTest, ObjectOutsideTheListIsLeftAlone) {
  ScriptedRandom none{};
  // Indexes below zero or equal to the list size are ignored without a draw.
  ApplyObjectMagic(-1);
  ApplyObjectMagic(static_cast<int16_t>(Level.LevelObjectList.size()));
}

class WeaponMagicTest : public TreasureTest {
 protected:
  // A dagger of one four-sided die.
  static LevelObject Dagger(int value = 10) {
    LevelObject o = Made("Dagger (Bodkin)", "Sword", value);
    o.DamRoll = 1;
    o.DamSides = 4;
    return o;
  }
  // The draws of a magic weapon's bonuses: magic test, to-hit, to-damage.
  static std::vector<long long> Magic(int depth, int pth, int ptd, int t = 4) {
    // The tests pass t as the dice product: 4 for the 1d4 dagger, 5 for 1d5 and 24 for 4d6. The
    // to-hit roll has bound 40 at level depth. The to-damage roll has bound 4t at level depth x t
    // / 10, rounded half to even; for example, 10 x 24 / 10 = 24.
    const long long level = static_cast<long long>(RoundHalfEven(depth * t / 10.0));
    return Draws({{1}, NorDraws(1, 40, depth, pth), NorDraws(1, 4 * t, level, ptd)});
  }
};

// The ego test passes below half again the special chance. At depth 0, 2 x 1.5 = 3, so 2 passes
// and 3 fails. At depth 25, 7 x 1.5 = 10.5, so 9 passes and 10 fails. The ego raises the rolled +2
// +2 to +3 +3 and sets the price to 1200, while the plain dagger goes from 10 to 210.
TEST_F(WeaponMagicTest, EgoTestUsesHalfAgainTheSpecialChance) {
  struct Case {
    int depth;
    long long draw;
    bool ego;
  };
  for (const Case& c : {Case{0, 2, true}, Case{0, 3, false}, Case{25, 9, true}, Case{25, 10, false}}) {
    SCOPED_TRACE(c.depth);
    // An ego draws its row (14: Frost Brand); no ego goes on to the curse test.
    std::vector<long long> rest = c.ego ? std::vector<long long>{c.draw, 14} : std::vector<long long>{c.draw, 100};
    ScriptedRandom r(Draws({Magic(c.depth, 2, 2), rest}));
    LevelObject o = Dagger();
    ApplyMagic(o, c.depth, 0);
    EXPECT_EQ(o.FullName, c.ego ? "Dagger (Bodkin) of Frost Brand (+3) (+3)" : "Dagger (Bodkin) (+2) (+2)");
    EXPECT_EQ(o.Value, c.ego ? 1200 : 210);
    EXPECT_EQ(o.FrostBrand, c.ego);
    EXPECT_FALSE(o.Cursed);
  }
}

TEST_F(WeaponMagicTest, EgosRaiseTheRolledBonusesAndFixThePrice) {
  struct Case {
    std::vector<long long> row;  // RI(16) and the row's own draws
    const char* name;
    int pth, ptd, value;
  };
  const Case cases[] = {
      {{1, 2, 3}, "Kingsbane Edge of Sacred Avenger (+7) (+8)", 7, 8, 11500},
      {{2, 4, 3}, "Kingsbane Edge of Defender (+5) (+6)", 5, 6, 9000},
      {{4}, "Kingsbane Edge of Slay Animal (+5) (+6)", 5, 6, 5000},
      {{5}, "Kingsbane Edge of Slay Dragon (+5) (+6)", 5, 6, 4000},
      {{8}, "Kingsbane Edge of Slay Evil (+5) (+6)", 5, 6, 4000},
      {{9}, "Kingsbane Edge of Slay Undead (+4) (+5)", 4, 5, 3000},
      {{13}, "Kingsbane Edge of Flame Tongue (+3) (+6)", 3, 6, 2000},
      {{16}, "Kingsbane Edge of Frost Brand (+3) (+4)", 3, 4, 1200},
  };
  // The {1} before each row is the passing ego test. Each ego adds its own amounts to the rolled
  // +2 +3; Sacred Avenger gives +7 +8. The price becomes the ego's fixed figure rather than 2400
  // plus a bonus, and the item stays unidentified.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom r(Draws({Magic(10, 2, 3, 24), {1}, c.row}));
    LevelObject o = Made("Kingsbane Edge", "Sword", 2400);
    o.DamRoll = 4;
    o.DamSides = 6;
    ApplyMagic(o, 10, 0);
    EXPECT_EQ(o.FullName, c.name);
    EXPECT_EQ(o.PTH, c.pth);
    EXPECT_EQ(o.PTD, c.ptd);
    EXPECT_EQ(o.Value, c.value);
    EXPECT_FALSE(o.Identified);
  }
  // Sacred Avenger on a Hafted weapon sets its flags. The row's further draws 2 and 3 show up as
  // PAC 2 and ModSTR 3.
  ScriptedRandom r(Draws({Magic(10, 2, 3, 24), {1}, {1, 2, 3}}));
  LevelObject o = Made("Kingsbane Edge", "Hafted", 2400);
  o.DamRoll = 4;
  o.DamSides = 6;
  ApplyMagic(o, 10, 0);
  EXPECT_TRUE(o.SeeInv && o.SustainAll && o.SlayEvil && o.SlayUndead);
  EXPECT_EQ(o.PAC, 2);
  EXPECT_EQ(o.ModSTR, 3);
}

TEST_F(WeaponMagicTest, CursedWeaponShowsPenaltiesAndIsWorthNothing) {
  // t = 5: the damage penalty's bound is 27.5, rounded to 28.
  const long long level = 5;  // 10 x 5 / 10
  // Magic passes (1), ego fails (100) and curse passes (1). The rolled +3 +2 are replaced by
  // penalties rolled with bounds 55 and 28 instead of 40 and 20, giving -4 -2. A Pole takes the
  // same branch as a Sword.
  ScriptedRandom r(Draws({Magic(10, 3, 2, 5), {100, 1}, NorDraws(1, 55, 10, 4), NorDraws(1, 28, level, 2)}));
  LevelObject o = Made("Dagger (Main Gauche)", "Pole", 25);
  o.DamRoll = 1;
  o.DamSides = 5;
  ApplyMagic(o, 10, 0);
  EXPECT_EQ(o.FullName, "Dagger (Main Gauche) (-4) (-2)");
  EXPECT_EQ(o.PTH, -4);
  EXPECT_EQ(o.PTD, -2);
  EXPECT_TRUE(o.Cursed);
  EXPECT_EQ(o.Value, 0);
  EXPECT_FALSE(o.Identified);
}

TEST_F(WeaponMagicTest, PriceNearTheLimitStaysAtTheLimit) {
  // 32700 plus the bonus price would pass 32767, the largest 16-bit signed value, so the value
  // stops there.
  ScriptedRandom r(Draws({Magic(10, 5, 5, 24), {100, 100}}));
  LevelObject o = Made("Kingsbane Edge", "Sword", 32700);
  o.DamRoll = 4;
  o.DamSides = 6;
  ApplyMagic(o, 10, 0);
  EXPECT_EQ(o.Value, 32767);
}

TEST_F(WeaponMagicTest, BowsKeepTheirPriceOrAreCursed) {
  {
    // A magic bow rolls to-hit with bound 30 and to-damage with bound 20 at the depth, and keeps
    // its price of 80.
    ScriptedRandom r(Draws({{1}, NorDraws(1, 30, 12, 3), NorDraws(1, 20, 12, 2)}));
    LevelObject o = Made("Long Bow", "Bow", 80);
    ApplyMagic(o, 12, 0);
    EXPECT_EQ(o.FullName, "Long Bow (+3) (+2)");
    EXPECT_EQ(o.Value, 80);
    EXPECT_FALSE(o.Identified);
  }
  {
    // A failed magic test (100) followed by a passing curse test (1) rolls penalties with bounds
    // 50 and 30, and sets the price to 0.
    ScriptedRandom r(Draws({{100, 1}, NorDraws(1, 50, 12, 3), NorDraws(1, 30, 12, 2)}));
    LevelObject o = Made("Long Bow", "Bow", 80);
    ApplyMagic(o, 12, 0);
    EXPECT_EQ(o.FullName, "Long Bow (-3) (-2)");
    EXPECT_TRUE(o.Cursed);
    EXPECT_EQ(o.Value, 0);
  }
  // Magic and curse tests both fail, so the bow stays plain and identified.
  ScriptedRandom r{100, 100};
  LevelObject o = Made("Long Bow", "Bow", 80);
  ApplyMagic(o, 12, 0);
  EXPECT_TRUE(o.Identified);
  EXPECT_EQ(o.FullName, "Long Bow");
}

TEST_F(WeaponMagicTest, DiggingToolsCanShowNothingOrANegativeBonusUncursed) {
  {
    // After magic passes, a second draw of 2 rolls a bonus from 0 up. Here it rolls 0, which is
    // still shown as (+0), and the item is left unidentified.
    ScriptedRandom r(Draws({{1, 2}, NorDraws(0, 25, 3, 0)}));
    LevelObject o = Made("Gnomish Shovel", "Digging", 8);
    ApplyMagic(o, 3, 0);
    EXPECT_EQ(o.FullName, "Gnomish Shovel (+0)");
    EXPECT_EQ(o.PTH, 0);
    EXPECT_FALSE(o.Identified);
  }
  {
    // Draws 1, 1, 1 lead to a penalty rolled in 1..30. It shows as -3 without a curse, and the
    // price of 8 is kept.
    ScriptedRandom r(Draws({{1, 1, 1}, NorDraws(1, 30, 3, 3)}));
    LevelObject o = Made("Gnomish Shovel", "Digging", 8);
    ApplyMagic(o, 3, 0);
    EXPECT_EQ(o.FullName, "Gnomish Shovel (-3)");
    EXPECT_EQ(o.PTH, -3);
    EXPECT_FALSE(o.Cursed);
    EXPECT_EQ(o.Value, 8);
  }
  // Draws 1, 1, 100 leave the name plain, yet the shovel stays unidentified.
  ScriptedRandom r{1, 1, 100};
  LevelObject o = Made("Gnomish Shovel", "Digging", 8);
  ApplyMagic(o, 3, 0);
  EXPECT_EQ(o.FullName, "Gnomish Shovel");
  EXPECT_FALSE(o.Identified);
}

class ArmourMagicTest : public TreasureTest {};

TEST_F(ArmourMagicTest, ArmourAndShieldsAddFiftyAPointOrTakeTheEgosPrice) {
  {
    // The closing 100 fails the ego test. Each point of PAC adds 50 to the price: 40 + 3 x 50 =
    // 190.
    ScriptedRandom r(Draws({{1}, NorDraws(1, 30, 5, 3), {100}}));
    LevelObject o = Made("Hard Leather Armor", "Armor", 40);
    ApplyMagic(o, 5, 0);
    EXPECT_EQ(o.FullName, "Hard Leather Armor (+3)");
    EXPECT_EQ(o.PAC, 3);
    EXPECT_EQ(o.Value, 190);
    EXPECT_FALSE(o.Identified);
  }
  struct Case {
    long long row;
    const char* name;
    int value, pac;
  };
  // Draws: magic 1, a +3 roll, ego 1, then the row. Each row replaces the price with its own
  // figure, and Resistance also adds 5 to PAC (3 to 8).
  for (const Case& c : {Case{1, "Runed Aegis of Resistance (+8)", 2500, 8}, Case{2, "Runed Aegis of Resist Acid (+3)", 1000, 3},
                        Case{3, "Runed Aegis of Resist Fire (+3)", 600, 3}, Case{6, "Runed Aegis of Resist Cold (+3)", 600, 3},
                        Case{9, "Runed Aegis of Resist Lightning (+3)", 500, 3}}) {
    SCOPED_TRACE(c.name);
    ScriptedRandom r(Draws({{1}, NorDraws(1, 30, 0, 3), {1, c.row}}));
    LevelObject o = Made("Runed Aegis", "Shield", 1300);
    ApplyMagic(o, 0, 0);
    EXPECT_EQ(o.FullName, c.name);
    EXPECT_EQ(o.Value, c.value);
    EXPECT_EQ(o.PAC, c.pac);
    EXPECT_FALSE(o.Cursed);
  }
}

TEST_F(ArmourMagicTest, BodyArmourAndShieldsAreNeverCursed) {
  for (const char* type : {"Armor", "Shield"}) {
    SCOPED_TRACE(type);
    // Armour and shields draw no curse test after a failed magic test.
    ScriptedRandom r{100};  // the magic test fails and nothing else is drawn
    LevelObject o = Made("Mirrorplate", type, 1500);
    ApplyMagic(o, 25, 0);
    EXPECT_FALSE(o.Cursed);
    EXPECT_TRUE(o.Identified);
    EXPECT_EQ(o.Value, 1500);
  }
  // A fixed seed repeats the 5000 runs, which alternate armour and shields and check that none
  // ends cursed or with negative PAC.
  SeedRandomWith(7);
  for (int i = 0; i < 5000; ++i) {
    LevelObject o = Made("Mirrorplate", i % 2 ? "Armor" : "Shield", 1500);
    ApplyMagic(o, 25, 0);
    ASSERT_FALSE(o.Cursed);
    ASSERT_GE(o.PAC, 0);
  }
}

TEST_F(ArmourMagicTest, ArmourPriceNearTheLimitStaysAtTheLimit) {
  // 32760 + 3 x 50 passes 32767, so the value is clamped there.
  ScriptedRandom r(Draws({{1}, NorDraws(1, 30, 5, 3), {100}}));
  LevelObject o = Made("Vexsteel Plate", "Armor", 32760);
  ApplyMagic(o, 5, 0);
  EXPECT_EQ(o.Value, 32767);
}

TEST_F(ArmourMagicTest, MagicHelmsAndCloaksAreWorthFiftyAPoint) {
  {
    // A magic helm's price becomes 50 per point rather than being added to its base: +3 gives 150
    // although the base is 160.
    ScriptedRandom r(Draws({{1}, NorDraws(1, 20, 8, 3), {100}}));
    LevelObject o = Made("Horned Casque", "Helm", 160);
    ApplyMagic(o, 8, 0);
    EXPECT_EQ(o.FullName, "Horned Casque (+3)");
    EXPECT_EQ(o.Value, 150);
  }
  // A cloak makes its ego test (100) before the bonus roll, unlike the helm. Its price is likewise
  // set to 50 per point: 4 x 50 = 200.
  ScriptedRandom r(Draws({{1, 100}, NorDraws(1, 20, 8, 4)}));
  LevelObject o = Made("Shadowweave Cloak", "Cloak", 500);
  ApplyMagic(o, 8, 0);
  EXPECT_EQ(o.FullName, "Shadowweave Cloak (+4)");
  EXPECT_EQ(o.Value, 200);
  EXPECT_FALSE(o.Identified);
}

TEST_F(ArmourMagicTest, CrownsTestMagicAndEgoMoreOften) {
  struct Case {
    const char* name;
    long long magicDraw;
    bool magic;
  };
  // A crown priced 500 at depth 0: magic chance 15 + 5, special chance 4.
  for (const Case& c : {Case{"Silver Crown", 19, true}, Case{"Silver Crown", 20, false},
                        Case{"silver crown", 19, true}, Case{"Iron Helm", 15, false}, Case{"Iron Helm", 14, true}}) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.magicDraw));
    // Magic cases end with 4, which fails the special chance of 4. Non-magic cases end with 100
    // for the curse test. "silver crown" passing with 19 shows the crown bonus ignores letter
    // case.
    ScriptedRandom r(c.magic ? Draws({{c.magicDraw}, NorDraws(1, 20, 0, 2), {4}})
                             : std::vector<long long>{c.magicDraw, 100});
    LevelObject o = Made(c.name, "Helm", 500);
    ApplyMagic(o, 0, 0);
    EXPECT_EQ(o.FullName, c.magic ? std::string(c.name) + " (+2)" : std::string(c.name));
  }
  struct Ego {
    std::vector<long long> draws;  // the row and its draws
    const char* name;
    int value;
  };
  const Ego egos[] = {
      {{1, 2}, "Silver Crown of Might (+2)", 2000},       {{2, 3}, "Silver Crown of Judgment (+3)", 2500},
      {{3, 1}, "Silver Crown of the Overseer (+1)", 3500}, {{4, 2}, "Silver Crown of Grace (+2)", 850},
      {{5, 2}, "Silver Crown of Intuition (+15)", 1750},  {{6}, "Silver Crown of Vitality", 1500},
  };
  for (const Ego& e : egos) {
    SCOPED_TRACE(e.name);
    // The 3 after the roll passes the ego test, then each row draws its own amounts. Each crown
    // ego sets a fixed price, and Vitality shows no number in its name.
    ScriptedRandom r(Draws({{19}, NorDraws(1, 20, 0, 2), {3}, e.draws}));
    LevelObject o = Made("Silver Crown", "Helm", 500);
    ApplyMagic(o, 0, 0);
    EXPECT_EQ(o.FullName, e.name);
    EXPECT_EQ(o.Value, e.value);
  }
  // Might with an amount of 2 sets free action and +2 to STR, CON and DEX, and leaves the rolled
  // PAC of 2 as it is.
  ScriptedRandom r(Draws({{19}, NorDraws(1, 20, 0, 2), {3, 1, 2}}));
  LevelObject o = Made("Silver Crown", "Helm", 500);
  ApplyMagic(o, 0, 0);
  EXPECT_TRUE(o.FreeAction);
  EXPECT_EQ(o.ModSTR, 2);
  EXPECT_EQ(o.ModCON, 2);
  EXPECT_EQ(o.ModDEX, 2);
  EXPECT_EQ(o.PAC, 2);
}

TEST_F(ArmourMagicTest, HelmEgosHideTheirNumbers) {
  // On a plain helm, the ego draws 1, 2, 2 give Wisdom. Its +2 goes to ModWIS without appearing in
  // the name, PAC keeps the rolled 3, and the price is set to 1000.
  ScriptedRandom r(Draws({{1}, NorDraws(1, 20, 8, 3), {1, 2, 2}}));
  LevelObject o = Made("Iron Helm", "Helm", 75);
  ApplyMagic(o, 8, 0);
  EXPECT_EQ(o.FullName, "Iron Helm of Wisdom");
  EXPECT_EQ(o.ModWIS, 2);
  EXPECT_EQ(o.PAC, 3);
  EXPECT_EQ(o.Value, 1000);
}

TEST_F(ArmourMagicTest, CursedHelmsCarryTheirCurse) {
  struct Case {
    std::vector<long long> row;
    const char* name;
    const char* curseKind;
  };
  const Case cases[] = {
      {{1, 3}, "Iron Helm of Stupidity (-3)", ""},   {{2, 1}, "Iron Helm of Dullness (-1)", ""},
      {{3}, "Iron Helm of Blindness", "Blindness"},   {{4}, "Iron Helm of Shyness", "Shyness"},
      {{5, 5}, "Iron Helm of Weakness (-5)", "Weakness"}, {{6}, "Iron Helm of Teleportation", "Teleportation"},
      {{7, 2}, "Iron Helm of Ugliness (-2)", "Ugliness"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Magic fails (100) and the curse passes (1). PAC becomes -4 from a roll with bound 45, then
    // the curse row is drawn. Rows 1, 2, 5 and 7 draw an amount shown in the name; Stupidity and
    // Dullness leave CurseKind empty.
    ScriptedRandom r(Draws({{100, 1}, NorDraws(1, 45, 8, 4), c.row}));
    LevelObject o = Made("Iron Helm", "Helm", 75);
    ApplyMagic(o, 8, 0);
    EXPECT_EQ(o.FullName, c.name);
    EXPECT_EQ(o.CurseKind, c.curseKind);
    EXPECT_EQ(o.PAC, -4);
    EXPECT_TRUE(o.Cursed);
    EXPECT_EQ(o.Value, 0);
    EXPECT_FALSE(o.Identified);
  }
}

TEST_F(ArmourMagicTest, CloakEgosAndCurses) {
  {
    // Magic and ego pass (1, 1) and row 2 gives Stealth. A further draw of 2 is shown as (+2) and
    // sets the stealth flag, while PAC keeps the rolled 3.
    ScriptedRandom r(Draws({{1, 1, 2}, NorDraws(1, 20, 8, 3), {2}}));
    LevelObject o = Made("Oilskin Cloak", "Cloak", 60);
    ApplyMagic(o, 8, 0);
    EXPECT_EQ(o.FullName, "Oilskin Cloak of Stealth (+2)");
    EXPECT_EQ(o.PAC, 3);
    EXPECT_TRUE(o.Stealthy);
    EXPECT_EQ(o.Value, 560);
  }
  {
    // Row 1 gives Protection, whose roll has lower bound 2 and upper bound 40 and here gives +4.
    ScriptedRandom r(Draws({{1, 1, 1}, NorDraws(2, 40, 8, 4)}));
    LevelObject o = Made("Oilskin Cloak", "Cloak", 60);
    ApplyMagic(o, 8, 0);
    EXPECT_EQ(o.FullName, "Oilskin Cloak of Protection (+4)");
    EXPECT_EQ(o.Value, 310);
  }
  struct Curse {
    std::vector<long long> draws;
    const char* name;
    int pac, pth, ptd;
  };
  // Each curse row rolls its own penalties. Irritation sets PAC -2, to-hit -3 and to-damage -4
  // from three rolls. Vulnerability takes PAC -12 from a 10..100 roll. Enveloping rolls its to-hit
  // and to-damage penalties with bound 40.
  const Curse curses[] = {
      {Draws({{1}, NorDraws(1, 10, 8, 2), NorDraws(1, 10, 8, 3), NorDraws(1, 10, 8, 4)}),
       "Oilskin Cloak of Irritation (-3) (-4)", -2, -3, -4},
      {Draws({{2}, NorDraws(10, 100, 58, 12)}), "Oilskin Cloak of Vulnerability (-12)", -12, 0, 0},
      {Draws({{3}, NorDraws(1, 10, 8, 2), NorDraws(2, 40, 18, 3), NorDraws(2, 40, 18, 5)}),
       "Oilskin Cloak of Enveloping (-3) (-5)", -2, -3, -5},
  };
  for (const Curse& c : curses) {
    SCOPED_TRACE(c.name);
    // Magic fails and the curse passes. Every cursed cloak is worth 0, whatever its row.
    ScriptedRandom r(Draws({{100, 1}, c.draws}));
    LevelObject o = Made("Oilskin Cloak", "Cloak", 60);
    ApplyMagic(o, 8, 0);
    EXPECT_EQ(o.FullName, c.name);
    EXPECT_EQ(o.PAC, c.pac);
    EXPECT_EQ(o.PTH, c.pth);
    EXPECT_EQ(o.PTD, c.ptd);
    EXPECT_TRUE(o.Cursed);
    EXPECT_EQ(o.Value, 0);
  }
}

}  // namespace
}  // namespace vx
