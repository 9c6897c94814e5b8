#include "core/random.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "kit/scripted_random.h"
#include "game_test.h"

namespace vx {
namespace {

class RandomTest : public GameTest {};

TEST_F(RandomTest, RandomLongFollowsItsFormulaAtBothEnds) {
  struct Case { double u; int32_t expected; };
  for (Case c : {Case{0.0, 16807}, {0.000015, 33614}, {0.5, ParkMillerStep(50001)}, {0.99999999, 1680697780}}) {
    ScriptedUniform u{c.u};
    EXPECT_EQ(RandomLong(), c.expected) << c.u;
  }
  EXPECT_EQ(ParkMillerStep(1), 16807);
  EXPECT_EQ(ParkMillerStep(2), 33614);
  EXPECT_EQ(ParkMillerStep(100000), 1680697780);
}

// The step is 16807 * s - 2836 * s / 127773 rounded half to even; in whole
// numbers that is s * 2147477975 / 127773 rounded to nearest (127773 is odd,
// so there is never a tie). Every seed the source can give must agree, in
// both whole-number forms the module uses and in the rules' real numbers.
TEST_F(RandomTest, ParkMillerStepIsTheExactlyRoundedFormula) {
  for (int64_t s = 1; s < 127773; ++s) {
    const int64_t exact = (s * 2147477975LL * 2 + 127773) / (2 * 127773);
    ASSERT_EQ(ParkMillerStep(static_cast<int32_t>(s)), exact) << "s = " << s;
    const double real = RoundHalfEven(16807.0 * static_cast<double>(s % 127773) - 2836.0 * (s / 127773.0));
    ASSERT_EQ(static_cast<double>(exact), real) << "s = " << s;
    if (s <= 100000) {
      ASSERT_EQ(random_detail::StepOfSeed(static_cast<int32_t>(s)), exact) << "s = " << s;
    }
  }
}

// The inline draw works in whole numbers and one multiply; the checked path
// (taken whenever a script is installed) computes the rules' formula in real
// numbers. Both must give the same numbers from the same seed.
class PassThroughDraws : public DrawScript {
 public:
  PassThroughDraws() { SetDrawScript(this); }
  ~PassThroughDraws() override { SetDrawScript(nullptr); }
  bool ForceDraw(const char*, long long, long long, long long&) override { return false; }
};

TEST_F(RandomTest, InlineDrawsMatchTheCheckedFormula) {
  auto sequence = [](uint64_t seed) {
    SeedRandomWith(seed);
    std::vector<long long> v;
    for (int i = 0; i < 4000; ++i) {
      const int n = i % 300 - 20;  // non-constant ranges, negative and small ones too
      v.push_back(RandomLong());
      v.push_back(RandomInt(n));
      v.push_back(RandomInt(100));  // a constant range: the remainder becomes a multiply
      v.push_back(RandomIntLong(1000003));
      v.push_back(RandomBelow(n));
      v.push_back(RandomRange(n, 2 * n - 40));
      v.push_back(RandomRange(5, 120));
      v.push_back(RollDice(i % 5, n));  // one divisor for several dice
      v.push_back(RollDice(3, 32767 - i));
    }
    v.push_back(static_cast<long long>(RandomDrawCount()));
    return v;
  };
  for (uint64_t seed : {1ULL, 2ULL, 0x5eedULL, ~0ULL}) {
    ResetRandom();
    const auto fast = sequence(seed);
    ResetRandom();
    PassThroughDraws checked;
    EXPECT_EQ(sequence(seed), fast) << "seed " << seed;
  }
}

// Values made ahead go back to the source when a script takes over mid-block,
// so switching between the two paths never skips or repeats a value.
TEST_F(RandomTest, SwitchingPathsMidBlockKeepsTheSequence) {
  auto draws = [](bool checkedInMiddle) {
    SeedRandomWith(42);
    std::vector<int32_t> v;
    for (int i = 0; i < 3; ++i) v.push_back(RandomLong());
    {
      std::unique_ptr<PassThroughDraws> checked;
      if (checkedInMiddle) checked = std::make_unique<PassThroughDraws>();
      for (int i = 0; i < 100; ++i) v.push_back(RandomInt(1000));
    }
    for (int i = 0; i < 200; ++i) v.push_back(RandomLong());
    SeedRandomWith(43);  // a reseed drops what was made ahead
    v.push_back(RandomLong());
    return v;
  };
  const auto fast = draws(false);
  EXPECT_EQ(draws(true), fast);
  PassThroughDraws allChecked;
  EXPECT_EQ(draws(false), fast);
}

// The inline path turns the source's bits into the seed s with one multiply
// by 100000 x 2^-53; the rule takes u = bits x 2^-53 first. Both round the same
// real number, also where it lies a hair below a whole number and rounds up.
TEST_F(RandomTest, SeedOfBitsIsFloorOfHundredThousandU) {
  std::vector<uint64_t> ks = {0, 1, (1ULL << 53) - 1, 1ULL << 52, 90071992547ULL};
  // 3125 k just below a multiple of 2^48: 100000 u lies just below a whole number.
  for (uint64_t t = 1; t < 100000; t += 997)
    for (uint64_t j = 1; j < 4000; j += 433) {
      const unsigned __int128 target = (static_cast<unsigned __int128>(t) << 48) - j;
      ks.push_back(static_cast<uint64_t>(target / 3125));
    }
  for (uint64_t k : ks) {
    const double u = static_cast<double>(k) * 0x1.0p-53;
    const int32_t rule = static_cast<int32_t>(100000.0 * u) + 1;
    ASSERT_EQ(random_detail::SeedOfBits(k << 11), rule) << "k = " << k;
    ASSERT_GE(rule, 1);
    ASSERT_LE(rule, 100000);
  }
}

TEST_F(RandomTest, RandomIntReducesOneRandomLong) {
  // 16807 mod 6 = 1, so the smallest RandomLong gives 2.
  ScriptedUniform u{0.0, 0.0, 0.99999999};
  EXPECT_EQ(RandomInt(6), 2);
  EXPECT_EQ(RandomBelow(6), 1);
  EXPECT_EQ(RandomIntLong(1000000), 1680697780 % 1000000 + 1);
}

TEST_F(RandomTest, OnlyTheFormulasHundredThousandValuesComeOut) {
  // RandomInt(n) is RandomLong mod n + 1 over the 100000 seeds: small n see
  // every result, larger ones miss some.
  auto missing = [](int n) {
    std::vector<bool> seen(n, false);
    for (int s = 1; s <= 100000; ++s) seen[ParkMillerStep(s) % n] = true;
    int m = 0;
    for (bool b : seen) m += b ? 0 : 1;
    return m;
  };
  EXPECT_EQ(missing(246), 0);
  EXPECT_EQ(missing(247), 82);
  EXPECT_EQ(missing(16807), 14586);
}

TEST_F(RandomTest, SmallRandomIntReturnsOneWithoutADraw) {
  ScriptedRandom none{};
  for (long long n : {1, 0, -5, -40000}) {
    EXPECT_EQ(RandomInt(n), 1) << n;
    EXPECT_EQ(RandomIntLong(n), 1) << n;
  }
  EXPECT_EQ(RandomDrawCount(), 0u);
  EXPECT_EQ(none.Served(), 0u);
}

TEST_F(RandomTest, RealDrawsStayInTheirRanges) {
  SeedRandomWith(7);
  std::set<int> two, range8to0, range8to3, range8to6, below0, belowMinus5;
  for (int i = 0; i < 2000; ++i) {
    int32_t l = RandomLong();
    ASSERT_GE(l, 16807);
    ASSERT_LE(l, 1680697780);
    two.insert(RandomInt(2));
    range8to0.insert(RandomRange(8, 0));
    range8to3.insert(RandomRange(8, 3));
    range8to6.insert(RandomRange(8, 6));
    below0.insert(RandomBelow(0));
    belowMinus5.insert(RandomBelow(-5));
    int16_t wide = RandomRange(0, 32767);
    ASSERT_GE(wide, 0);
    ASSERT_LE(wide, 32766);
    int16_t whole = RandomRange(-32768, 32767);
    ASSERT_GE(whole, -32768);
  }
  EXPECT_EQ(two, (std::set<int>{1, 2}));
  // A negative span counts up from Lo: the gold amounts of the first depths.
  EXPECT_EQ(range8to0, (std::set<int>{8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(range8to3, (std::set<int>{8, 9, 10, 11}));
  EXPECT_EQ(range8to6, (std::set<int>{8}));
  EXPECT_EQ(below0, (std::set<int>{0}));
  EXPECT_EQ(belowMinus5, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(RandomTest, EveryRangeCallTakesExactlyOneDraw) {
  struct Case { long long lo, hi, expected; };
  // Hi = Lo and Hi = Lo - 1 still draw once and give Lo.
  for (Case c : {Case{3, 3, 3}, {5, 4, 5}, {-2, -3, -2}}) {
    uint64_t before = RandomDrawCount();
    EXPECT_EQ(RandomRange(c.lo, c.hi), c.expected);
    EXPECT_EQ(RandomDrawCount(), before + 1);
  }
  uint64_t before = RandomDrawCount();
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(RandomDrawCount(), before + 1);
}

TEST_F(RandomTest, ScriptedDrawsSeeTheRangeOfEachCall) {
  ScriptedRandom r{14, 3, 0, 4, 9};
  EXPECT_EQ(RandomRange(8, 0), 14);
  EXPECT_EQ(RandomInt(6), 3);
  EXPECT_EQ(RandomBelow(-5), 0);
  EXPECT_EQ(RandomBelow(5), 4);
  EXPECT_EQ(RandomIntLong(100000), 9);
  EXPECT_EQ(r.Log(), (std::vector<std::string>{"RandomRange 8..14", "RandomInt 1..6", "RandomBelow 0..4",
                                               "RandomBelow 0..4", "RandomIntLong 1..100000"}));
}

TEST_F(RandomTest, RollDiceCountsAndClamps) {
  {
    ScriptedRandom none{};
    EXPECT_EQ(RollDice(0, 6), 0);
    EXPECT_EQ(RollDice(-3, 6), 0);
    EXPECT_EQ(RollDice(3, 1), 1);  // one-sided dice give 1, not 3
    EXPECT_EQ(RollDice(0, 1), 1);
    EXPECT_EQ(RollDice(2, 0), 2);  // RandomInt(0) is 1 without a draw
  }
  {
    ScriptedRandom r{2, 5, 6};
    EXPECT_EQ(RollDice(3, 6), 13);
  }
  SeedRandomWith(3);
  EXPECT_EQ(RollDice(32767, 32767), 32767);  // the 16-bit sum clamps
}

TEST_F(RandomTest, NormalTableFollowsTheErrorFunction) {
  InitNormalTable();
  struct Case { int row, value; };
  for (Case c : {Case{1, 206}, {2, 613}, {3, 1022}, {4, 1430}, {5, 1838}, {64, 22245}, {128, 31249}, {192, 32677},
                 {224, 32752}, {240, 32762}, {251, 32765}}) {
    EXPECT_NEAR(NormalTable[c.row], c.value, 2) << "row " << c.row;
  }
  for (int i = 252; i <= 256; ++i) EXPECT_EQ(NormalTable[i], 32766) << i;
  for (int i = 2; i <= 256; ++i) EXPECT_LE(NormalTable[i - 1], NormalTable[i]) << i;
}

TEST_F(RandomTest, RandNormalWithScriptedDraws) {
  InitNormalTable();
  struct Case { long long mean, sd; std::vector<long long> draws; int16_t expected; };
  std::vector<Case> cases = {
      {100, 64, {1, 2}, 102},                // row 1: (64 + 32) / 64 = 1.5 rounds to 2
      {100, 64, {1, 1}, 98},                 // RandomInt(2) = 1 makes it negative
      {0, 10, {32766, 2}, 40},               // the first saturated row, 252: 2552 / 64 rounds to 40
      {0, 10, {32767, 3, 2}, 43},            // beyond the table: 4 x 10 + RandomInt(10)
      {5, 0, {32767, 2}, 6},                 // StdDev 0 still moves by 1 on the top draw
      {5, 0, {32767, 1}, 4},
      {0, 64, {NormalTable[64], 2}, 64},     // an exact row: (64 x 64 + 32) / 64 = 64.5 rounds to 64
      {-32500, 129, {32767, 129, 1}, -32768},  // clamps instead of overflowing
  };
  for (const auto& c : cases) {
    ScriptedRandom r(c.draws);
    EXPECT_EQ(RandNormal(c.mean, c.sd), c.expected) << c.mean << " " << c.sd << " " << c.draws[0];
  }
}

TEST_F(RandomTest, RandNormalSearchFindsTheFirstRowAtOrAboveTheDraw) {
  InitNormalTable();
  // With StdDev 128 the offset is (128 idx + 32) / 64 = 2 idx + 0.5, which
  // rounds to the even 2 idx: the row found can be read back.
  for (int a = 1; a <= 32766; ++a) {
    ScriptedRandom r{a, 2};
    int idx = RandNormal(0, 128) / 2;
    ASSERT_GE(idx, 1) << a;
    ASSERT_LE(idx, 252) << a;
    ASSERT_GE(NormalTable[idx], a) << a;
    // The first row at or above a, or a later row of a run of equal values.
    if (idx > 1 && NormalTable[idx - 1] >= a) {
      ASSERT_EQ(NormalTable[idx - 1], NormalTable[idx]) << a;
    }
  }
}

TEST_F(RandomTest, RandNormalWithStdDev64GivesEvenValues) {
  SeedRandomWith(11);
  for (int i = 0; i < 3000; ++i) {
    int16_t v = RandNormal(0, 64);
    if (v % 2 != 0) {
      // Only the draw beyond the table can make it odd: 256 + RandomInt(64).
      ASSERT_GE(std::abs(v), 257) << v;
    }
  }
}

TEST_F(RandomTest, RandNorDeviationGrowsWithLevelAndIsCappedByMax) {
  InitNormalTable();
  struct Case { long long base, max, level, sd; };
  for (Case c : {Case{0, 50, 0, 7}, {0, 50, 1, 8}, {0, 50, 2, 10}, {0, 50, 6, 14}, {0, 50, 10, 20},
                 {3, 5, 10, 5}, {0, 12, 6, 12}, {0, 100, 200, 100}}) {
    // Force the top draw so that RandomInt(sd) reveals the deviation in use.
    ScriptedRandom r{32767, c.sd, 1};
    int16_t v = RandNor(c.base, c.max, c.level);
    ASSERT_EQ(r.Log().size(), 3u);
    EXPECT_EQ(r.Log()[1], "RandomInt 1.." + std::to_string(c.sd)) << c.level;
    // |d| = 5 sd; the bonus is |d| / 10 rounded half to even, never negative.
    EXPECT_EQ(v, c.base + static_cast<long long>(RoundHalfEven(5.0 * c.sd / 10.0))) << c.level;
  }
  // Levels beyond the 16-bit product clamp rather than overflow.
  ScriptedRandom r{1, 1};
  EXPECT_GE(RandNor(0, 32767, 32767), 0);
}

TEST_F(RandomTest, DistanceTable) {
  struct Case { int x1, y1, x2, y2, d; };
  for (Case c : {Case{0, 0, 3, 0, 3}, {0, 0, 1, 1, 1}, {0, 0, 2, 2, 3}, {0, 0, 3, 3, 4}, {0, 0, 5, 2, 6},
                 {10, 7, 10, 7, 0}, {128, 80, 1, 1, 166}}) {
    EXPECT_EQ(Distance(c.x1, c.y1, c.x2, c.y2), c.d);
    EXPECT_EQ(Distance(c.x2, c.y2, c.x1, c.y1), c.d);
  }
  EXPECT_EQ(RandomDrawCount(), 0u);
}

TEST_F(RandomTest, SeedingReproducesAndPinningHoldsThroughSeedRandom) {
  auto sequence = [] {
    std::vector<int> v;
    for (int i = 0; i < 20; ++i) v.push_back(RandomInt(1000));
    return v;
  };
  SeedRandomWith(99);
  auto a = sequence();
  SeedRandomWith(99);
  EXPECT_EQ(sequence(), a);
  PinRandomSeed(99);
  SeedRandom();
  EXPECT_EQ(sequence(), a);
  UnpinRandomSeed();
}

// The scripting tool is what every later test leans on: its failures must fire.
TEST_F(RandomTest, ScriptedRandomReportsMisuse) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedRandom r{7};
        RandomInt(6);
      },
      "outside RandomInt 1..6");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedRandom r{};
        RandomInt(6);
      },
      "no forced value left");
  EXPECT_NONFATAL_FAILURE({ ScriptedRandom r((std::vector<long long>{1, 2})); }, "never drawn");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedUniform u{1.0};
        RandomLong();
      },
      "outside 0 <= u < 1");
}

TEST_F(RandomTest, ScriptedRandomAnyLetsARealDrawThrough) {
  SeedRandomWith(5);
  int16_t real = RandomInt(1000);
  SeedRandomWith(5);
  ScriptedRandom r{{ScriptedRandom::Any, 4}};
  EXPECT_EQ(RandomInt(1000), real);
  EXPECT_EQ(RandomInt(6), 4);
}

}  // namespace
}  // namespace vx
