/*
 * Checks how ApplyMagic turns a plain ring or amulet into a magic one: which kind it picks at a
 * given depth, which bonuses and flags that kind sets, and how the shown name and price change,
 * including when a curse test fails. Most cases install a ScriptedRandom with exact draws and then
 * check the object, and sometimes the log of draws. The draws come in order: the kind draws, then
 * RandNor bonus draws built by NorDraws, then a curse test where 1 curses and 100 does not. One
 * test instead seeds the real generator and counts kinds over many rings.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "treasure/treasure_test.h"

namespace vx {
namespace {

class RingMagicTest : public TreasureTest {
 protected:
  // Both start Identified, because Made sets it, so tests can see ApplyMagic clear it.
  static LevelObject Ring() { return Made("Gold Ring", "Ring", 150); }
  static LevelObject Amulet() { return Made("Bone Amulet", "Amulet", 220); }
};

TEST_F(RingMagicTest, DeeperLevelsDrawFromMoreKinds) {
  struct Case {
    const char* type;
    int depth;
    const char* firstDraw;  // the kind draw, or the bonus roll of kind 1 when there is none
  };
  // Where no kind is drawn, the first logged draw is the bonus roll over 1..32767 and the kind is
  // 1. Otherwise the top of the range is the number of kinds open at that depth: for example,
  // rings go from 8 at depth 13 to 10 at depth 14, and amulets go from none at depth 13 to 2 at
  // depth 14.
  const Case cases[] = {
      {"Ring", 0, "RandomInt 1..32767"}, {"Ring", 1, "RandomInt 1..8"},    {"Ring", 13, "RandomInt 1..8"},
      {"Ring", 14, "RandomInt 1..10"},   {"Ring", 19, "RandomInt 1..10"},  {"Ring", 20, "RandomInt 1..12"},
      {"Ring", 29, "RandomInt 1..12"},   {"Ring", 30, "RandomInt 1..14"},  {"Ring", 40, "RandomInt 1..16"},
      {"Ring", 44, "RandomInt 1..23"},   {"Ring", 50, "RandomInt 1..29"},  {"Amulet", 13, "RandomInt 1..32767"},
      {"Amulet", 14, "RandomInt 1..2"},  {"Amulet", 15, "RandomInt 1..2"}, {"Amulet", 16, "RandomInt 1..3"},
      {"Amulet", 20, "RandomInt 1..5"},  {"Amulet", 24, "RandomInt 1..6"}, {"Amulet", 49, "RandomInt 1..6"},
      {"Amulet", 50, "RandomInt 1..8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " at depth " + std::to_string(c.depth));
    const bool ring = std::string(c.type) == "Ring";
    // A case with no kind draw is recognised by its expected first draw being the bonus roll.
    const bool kindDrawn = std::string(c.firstDraw) != "RandomInt 1..32767";
    // Kind 1 ("Searching"): the kind draw(s), its bonus roll, its curse test.
    std::vector<long long> draws;
    if (kindDrawn) draws.push_back(1);
    // From depth 14 a ring takes the larger of two kind draws, so both draws must be 1 to get kind
    // 1.
    if (kindDrawn && ring && c.depth >= 14) draws.push_back(1);
    // Bonus draw 1 with sign draw 2, then 100 so the curse test passes.
    for (long long d : {1, 2, 100}) draws.push_back(d);
    ScriptedRandom r(draws);
    LevelObject o = ring ? Ring() : Amulet();
    ApplyMagic(o, c.depth, 0);
    // Log entries have the form "RandomInt lo..hi", so this checks the range of the first draw.
    EXPECT_EQ(r.Log()[0], c.firstDraw);
    if (kindDrawn && ring && c.depth >= 14) {
      EXPECT_EQ(r.Log()[1], c.firstDraw);
    }
    EXPECT_EQ(o.FullName, o.Name + " of Searching");
    // Made leaves the object Identified, so this shows that ApplyMagic clears the flag.
    EXPECT_FALSE(o.Identified);
  }
}

// The ring kind a made ring has, from the name part it shows.
int RingKindOf(const LevelObject& o) {
  static const std::map<std::string, int> kinds = {
      {" of Searching", 1},      {" of Teleportation", 2}, {" of Feather Falling", 3}, {" of Adornment", 4},
      {" of Weakness", 5},       {" of Stupidity", 6},     {" of Protection", 7},      {" of Aggravate Monster", 8},
      {" of Resist Fire", 9},    {" of Resist Cold", 10},  {" of Increase Damage", 11}, {" of Increase To-Hit", 12}};
  // FullName begins with Name, so what follows is the kind part. Cutting at " (" drops shown
  // bonuses such as " (+4)". Any kind missing from the map, such as Gain Strength, comes back as
  // 0.
  std::string part = o.FullName.substr(o.Name.size());
  part = part.substr(0, part.find(" ("));
  auto it = kinds.find(part);
  return it == kinds.end() ? 0 : it->second;
}

TEST_F(RingMagicTest, FromDepthFourteenTheLargerOfTwoDrawsIsTheKind) {
  struct Case {
    int depth;
    int limit;
    bool largerOfTwo;
  };
  constexpr int kRings = 40000;
  // Up to depth 13 a single draw over 1..8 gives each kind 1/8. From depth 14 the kind is the
  // larger of two draws over 1..limit, so P(k) = (k² − (k−1)²)/limit² = (2k−1)/limit². For
  // example, at limit 10 kind 10 has 19/100 and kind 1 has 1/100.
  for (const Case& c : {Case{7, 8, false}, Case{13, 8, false}, Case{14, 10, true}, Case{25, 12, true}}) {
    SCOPED_TRACE(c.depth);
    // Seeding with the depth keeps each case repeatable from run to run.
    SeedRandomWith(static_cast<uint64_t>(c.depth));
    std::array<int, 30> seen{};
    for (int i = 0; i < kRings; ++i) {
      LevelObject o = Ring();
      ApplyMagic(o, c.depth, 0);
      ++seen[static_cast<size_t>(RingKindOf(o))];
    }
    // No limit here exceeds 12, so every ring must map to a known kind and index 0 must stay
    // empty.
    EXPECT_EQ(seen[0], 0) << "rings of no kind up to 12";
    for (int k = 1; k <= 12; ++k) {
      const double expected = k > c.limit ? 0.0
                              : c.largerOfTwo ? (2.0 * k - 1) / (c.limit * c.limit)
                                              : 1.0 / c.limit;
      // A tolerance of 0.012 over 40000 rings absorbs sampling noise. It is still below the
      // 2/limit² gap between neighbouring kinds under the larger-of-two rule, which is at least
      // 0.0139 at limit 12.
      EXPECT_NEAR(seen[static_cast<size_t>(k)] / static_cast<double>(kRings), expected, 0.012) << "kind " << k;
    }
  }
}

TEST_F(RingMagicTest, ProtectionCursedShowsNoNumber) {
  // Built before any script is installed, because NorDraws runs RandNor under scripts of its own.
  const auto pac = NorDraws(1, 20, 10, 4);
  {
    // At depth 10 there is one kind draw, and 7 picks Protection; the bonus draws and then the
    // curse test follow.
    ScriptedRandom r(Draws({{7}, pac, {100}}));
    LevelObject o = Ring();
    ApplyMagic(o, 10, 0);
    EXPECT_EQ(o.FullName, "Gold Ring of Protection (+4)");
    EXPECT_EQ(o.PAC, 4);
    EXPECT_EQ(o.Value, 500);
    EXPECT_FALSE(o.Cursed);
  }
  {
    // Curse draw 1 turns the bonus negative, drops the number from the name and cuts the price to
    // 0.
    ScriptedRandom r(Draws({{7}, pac, {1}}));
    LevelObject o = Ring();
    ApplyMagic(o, 10, 0);
    EXPECT_EQ(o.FullName, "Gold Ring of Protection");
    EXPECT_EQ(o.PAC, -4);
    EXPECT_EQ(o.Value, 0);
    EXPECT_TRUE(o.Cursed);
    EXPECT_FALSE(o.Identified);
  }
}

TEST_F(RingMagicTest, CursedIncreaseAndSlayingShowTheirPenalties) {
  {
    // At depth 20 the kind is the larger of 11 and 2. Unlike Protection, a cursed Increase Damage
    // still shows its penalty.
    ScriptedRandom r(Draws({{11, 2}, NorDraws(1, 20, 20, 3), {1}}));
    LevelObject o = Ring();
    ApplyMagic(o, 20, 0);
    EXPECT_EQ(o.FullName, "Gold Ring of Increase Damage (-3)");
    EXPECT_EQ(o.PTD, -3);
    EXPECT_EQ(o.Value, 0);
    EXPECT_TRUE(o.Cursed);
  }
  const auto four = NorDraws(1, 25, 50, 4), three = NorDraws(1, 25, 50, 3), two = NorDraws(1, 25, 50, 2);
  {
    // Slaying draws the to-hit bonus and then the to-damage bonus, and shows them in that order.
    ScriptedRandom r(Draws({{28, 1}, four, three, {100}}));
    LevelObject o = Ring();
    ApplyMagic(o, 50, 0);
    EXPECT_EQ(o.FullName, "Gold Ring of Slaying (+4) (+3)");
    EXPECT_EQ(o.Value, 1700);
    EXPECT_FALSE(o.Cursed);
  }
  {
    // Cursed, it draws both penalties anew.
    ScriptedRandom r(Draws({{1, 28}, four, three, {1}, two, four}));
    LevelObject o = Ring();
    ApplyMagic(o, 50, 0);
    EXPECT_EQ(o.FullName, "Gold Ring of Slaying (-2) (-4)");
    EXPECT_EQ(o.PTH, -2);
    EXPECT_EQ(o.PTD, -4);
    EXPECT_EQ(o.Value, 0);
    EXPECT_TRUE(o.Cursed);
  }
}

TEST_F(RingMagicTest, GainRingsTestTheirCurseFirstAndHideIt) {
  {
    // Gain kinds take the curse draw right after the kind draws and before the bonus; 13 is Gain
    // Strength.
    ScriptedRandom r(Draws({{13, 2}, {100}, NorDraws(1, 10, 30, 3)}));
    LevelObject o = Ring();
    ApplyMagic(o, 30, 0);
    EXPECT_EQ(o.FullName, "Gold Ring of Gain Strength (+3)");
    EXPECT_EQ(o.ModSTR, 3);
    EXPECT_EQ(o.Value, 700);
  }
  {
    // A cursed Gain ring shows only its base name, hiding both its kind and its penalty.
    ScriptedRandom r(Draws({{16, 16}, {1}, NorDraws(1, 20, 40, 5)}));
    LevelObject o = Ring();
    ApplyMagic(o, 40, 0);
    EXPECT_EQ(o.FullName, "Gold Ring");
    EXPECT_EQ(o.ModINT, -5);
    EXPECT_EQ(o.Value, 0);
    EXPECT_TRUE(o.Cursed);
  }
}

TEST_F(RingMagicTest, SearchingCursedRingKeepsItsNumberAndAmuletDrawsAnew) {
  const auto two = NorDraws(1, 20, 10, 2);
  {
    // The cursed Searching ring reuses its drawn 2 as a SearchBonus of -10. The cursed amulet
    // below instead draws 4 anew, for -20.
    ScriptedRandom r(Draws({{1}, two, {1}}));
    LevelObject o = Ring();
    ApplyMagic(o, 10, 0);
    EXPECT_EQ(o.FullName, "Gold Ring of Searching");
    EXPECT_EQ(o.SearchBonus, -10);
    EXPECT_EQ(o.Value, 0);
    EXPECT_TRUE(o.Cursed);
  }
  {
    // Amulets take a single kind draw at depth 20.
    ScriptedRandom r(Draws({{1}, NorDraws(1, 25, 20, 2), {100}}));
    LevelObject o = Amulet();
    ApplyMagic(o, 20, 0);
    EXPECT_EQ(o.SearchBonus, 10);
    EXPECT_EQ(o.Value, 750);
  }
  {
    ScriptedRandom r(Draws({{1}, NorDraws(1, 25, 20, 2), {1}, NorDraws(1, 25, 20, 4)}));
    LevelObject o = Amulet();
    ApplyMagic(o, 20, 0);
    EXPECT_EQ(o.FullName, "Bone Amulet of Searching");
    EXPECT_EQ(o.SearchBonus, -20);
    EXPECT_EQ(o.Value, 0);
    EXPECT_TRUE(o.Cursed);
  }
}

TEST_F(RingMagicTest, KindsWithoutCurseTestKeepTheirPrice) {
  struct Case {
    int kind;
    const char* part;
    int value;
    // The bool the kind must set, or nullptr when the kind sets none that is checked here.
    bool LevelObject::*flag;
  };
  const Case cases[] = {
      {3, " of Feather Falling", 200, &LevelObject::FeatherFall},
      {4, " of Adornment", 20, nullptr},
      {9, " of Resist Fire", 250, &LevelObject::ResistFire},
      {10, " of Resist Cold", 250, &LevelObject::ResistCold},
      {17, " of See Invisible", 350, &LevelObject::SeeInv},
      {18, " of Sustain Strength", 750, &LevelObject::SustainSTR},
      {19, " of Sustain Intelligence", 600, &LevelObject::SustainINT},
      {20, " of Sustain Wisdom", 600, &LevelObject::SustainWIS},
      {21, " of Sustain Constitution", 750, &LevelObject::SustainCON},
      {22, " of Sustain Dexterity", 750, &LevelObject::SustainDEX},
      {23, " of Sustain Charisma", 500, &LevelObject::SustainCHA},
      {24, " of Dragonscale (FIRE)", 1200, &LevelObject::ImmuneFire},
      {25, " of Dragonscale (ACID)", 1200, &LevelObject::ImmuneAcid},
      {26, " of Dragonscale (COLD)", 1200, &LevelObject::ImmuneCold},
      {29, " of Speed", 3000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // At depth 50 the kind is the larger of the two draws; 1 never wins, so the kind is c.kind.
    ScriptedRandom r{c.kind, 1};  // nothing more is drawn
    LevelObject o = Ring();
    ApplyMagic(o, 50, 0);
    EXPECT_EQ(o.FullName, std::string("Gold Ring") + c.part);
    EXPECT_EQ(o.Value, c.value);
    EXPECT_FALSE(o.Cursed);
    if (c.flag) {
      EXPECT_TRUE(o.*c.flag);
    }
  }
  // Speed gives a bonus of 1 without drawing anything more.
  ScriptedRandom r{29, 29};
  LevelObject o = Ring();
  ApplyMagic(o, 50, 0);
  EXPECT_EQ(o.SpeedBonus, 1);
}

TEST_F(RingMagicTest, AlwaysCursedKindsAreWorthNothing) {
  struct Case {
    const char* type;
    std::vector<long long> draws;
    const char* fullName;
    const char* curseKind;
  };
  // Each list holds the kind draws, then any penalty draws; none of these kinds has a curse test.
  // For example, {1, 6, 2} picks Stupidity as the larger of 1 and 6, and 2 is its penalty.
  const Case cases[] = {
      {"Ring", {2, 1}, "Gold Ring of Teleportation", "Teleportation"},
      {"Ring", {5, 1, 4}, "Gold Ring of Weakness", "Weakness"},
      {"Ring", {1, 6, 2}, "Gold Ring of Stupidity", "Stupidity"},
      {"Ring", {8, 8}, "Gold Ring of Aggravate Monster", "Aggravate"},
      {"Ring", Draws({{27, 27}, NorDraws(1, 25, 50, 2), NorDraws(1, 20, 50, 3)}), "Gold Ring of Despair", ""},
      {"Amulet", {2}, "Bone Amulet of Teleportation", "Teleportation"},
      {"Amulet", Draws({{8}, NorDraws(1, 20, 50, 3), NorDraws(1, 25, 50, 2)}), "Bone Amulet of Misery", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fullName);
    ScriptedRandom r(c.draws);
    LevelObject o = std::string(c.type) == "Ring" ? Ring() : Amulet();
    ApplyMagic(o, 50, 0);
    EXPECT_EQ(o.FullName, c.fullName);
    // Despair and Misery set no CurseKind; the other kinds name theirs.
    EXPECT_EQ(o.CurseKind, c.curseKind);
    EXPECT_TRUE(o.Cursed);
    EXPECT_EQ(o.Value, 0);
  }
  {
    // Weakness takes its penalty straight from the third draw, so 4 gives ModSTR -4.
    ScriptedRandom r{5, 5, 4};
    LevelObject o = Ring();
    ApplyMagic(o, 50, 0);
    EXPECT_EQ(o.ModSTR, -4);
  }
  {
    // Despair sets both flags; its two bonus draws, 2 and 3, become ModWIS -6 and SearchBonus -15.
    ScriptedRandom r(Draws({{27, 27}, NorDraws(1, 25, 50, 2), NorDraws(1, 20, 50, 3)}));
    LevelObject o = Ring();
    ApplyMagic(o, 50, 0);
    EXPECT_TRUE(o.DespairFlag);
    EXPECT_TRUE(o.Aggravation);
    EXPECT_EQ(o.ModWIS, -6);
    EXPECT_EQ(o.SearchBonus, -15);
  }
  {
    ScriptedRandom r(Draws({{8}, NorDraws(1, 20, 50, 3), NorDraws(1, 25, 50, 2)}));
    LevelObject o = Amulet();
    ApplyMagic(o, 50, 0);
    // Misery's bonus of 3 lowers all six attributes by 3, and its second bonus of 2 gives
    // SearchBonus -10.
    for (int16_t mod : {o.ModSTR, o.ModCON, o.ModINT, o.ModCHA, o.ModWIS, o.ModDEX}) EXPECT_EQ(mod, -3);
    EXPECT_EQ(o.SearchBonus, -10);
  }
}

TEST_F(RingMagicTest, AmuletsOfTheAttributesAndTheDragonsEye) {
  {
    ScriptedRandom r(Draws({{4}, NorDraws(1, 10, 20, 2), {100}}));
    LevelObject o = Amulet();
    ApplyMagic(o, 20, 0);
    EXPECT_EQ(o.FullName, "Bone Amulet of Wisdom (+2)");
    EXPECT_EQ(o.Value, 500);
  }
  {
    ScriptedRandom r(Draws({{5}, NorDraws(1, 10, 20, 2), {1}, NorDraws(1, 20, 20, 3)}));
    LevelObject o = Amulet();
    ApplyMagic(o, 20, 0);
    EXPECT_EQ(o.FullName, "Bone Amulet of Charisma (-3)");
    EXPECT_EQ(o.ModCHA, -3);
    EXPECT_EQ(o.Value, 0);
    EXPECT_TRUE(o.Cursed);
  }
  {
    // At depth 24 amulets have six kinds open; Resist Acid draws nothing past its kind.
    ScriptedRandom r{6};
    LevelObject o = Amulet();
    ApplyMagic(o, 24, 0);
    EXPECT_EQ(o.FullName, "Bone Amulet of Resist Acid");
    EXPECT_TRUE(o.ResistAcid);
    EXPECT_EQ(o.Value, 300);
  }
  {
    // Dragon's Eye has no curse test; its bonus of 3 becomes SearchBonus 15.
    ScriptedRandom r(Draws({{7}, NorDraws(1, 25, 50, 3)}));
    LevelObject o = Amulet();
    ApplyMagic(o, 50, 0);
    EXPECT_EQ(o.FullName, "Bone Amulet of the Dragon's Eye");
    EXPECT_TRUE(o.SeeInv);
    EXPECT_TRUE(o.FreeAction);
    EXPECT_EQ(o.SearchBonus, 15);
    EXPECT_EQ(o.Value, 5300);
    EXPECT_FALSE(o.Cursed);
  }
}

}  // namespace
}  // namespace vx
