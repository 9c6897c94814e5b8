/*
 * Tests the numeric and text helpers: half-to-even rounding, clamping into 16 bits, one-based
 * string functions, the exact "Yes" flag, and a one-based fixed array that turns bad indexes
 * aside.
 */
#include "core/numbers_text.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(RoundHalfEven, HalvesGoToEven) {
  struct Case { double in, out; };
  // 0.49999999999999994 must give 0, which adding 0.5 and flooring would not, and
  // 9007199254740993.0 comes back unchanged.
  for (Case c : {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {12.5, 12}, {13.5, 14}, {2.4999, 2},
                 {2.5001, 3}, {-2.5, -2}, {-3.5, -4}, {0.49999999999999994, 0}, {4503599627370495.5, 4503599627370496.0},
                 {9007199254740993.0, 9007199254740993.0}, {-1e300, -1e300}, {32767.5, 32768}})
    EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Clamp16, StoresClampInsteadOfOverflowing) {
  struct Case { long long in; int16_t out; };
  for (Case c : {Case{0, 0}, {32767, 32767}, {32768, 32767}, {-32768, -32768}, {-32769, -32768}, {40000, 32767},
                 {-1000000000000LL, -32768}})
    EXPECT_EQ(Clamp16(c.in), c.out) << c.in;
  int16_t cell = 32000;
  // 32000 + 1000 is computed in long long and then stored clamped, so the cell ends at 32767
  // instead of wrapping negative.
  Store16(cell, static_cast<long long>(cell) + 1000);
  EXPECT_EQ(cell, 32767);
}

TEST(TextHelpers, OneBasedAndSafeOutOfRange) {
  EXPECT_EQ(Left("Vexholm", 3), "Vex");
  EXPECT_EQ(Left("Vex", 10), "Vex");
  EXPECT_EQ(Left("Vex", -1), "");
  EXPECT_EQ(Right("Vexholm", 4), "holm");
  EXPECT_EQ(Mid("Vexholm", 4), "holm");
  EXPECT_EQ(Mid("Vexholm", 4, 2), "ho");
  EXPECT_EQ(Mid("Vexholm", 0, 3), "Vex");
  EXPECT_EQ(Mid("Vexholm", 99, 3), "");
  // Positions count from 1 and 0 means not found, so "of" is at 6 and a search starting at 7 finds
  // nothing.
  EXPECT_EQ(InStr("Ring of Speed", "of"), 6);
  EXPECT_EQ(InStr("Ring of Speed", "of", 7), 0);
  EXPECT_EQ(InStr("Ring of Speed", "OF"), 0);
  EXPECT_EQ(InStrNoCase("Ring of Speed", "OF"), 6);
  EXPECT_EQ(InStr("abc", ""), 1);
  EXPECT_EQ(InStr("", "a"), 0);
  EXPECT_EQ(InStr("abc", "c", 100), 0);
  EXPECT_EQ(Trim("  Chair "), "Chair");
  EXPECT_TRUE(EqualsNoCase("WTG", "wtg"));
  EXPECT_FALSE(EqualsNoCase("Chair", "Chair "));
}

TEST(YesFlag, OnlyExactYesIsTrue) {
  EXPECT_TRUE(YesFlag("Yes"));
  for (const char* s : {"yes", "YES", "Yes ", "", "No", "1", "True"}) EXPECT_FALSE(YesFlag(s)) << s;
}

TEST(Array1, BadIndexNeverTouchesTheTable) {
  Array1<int, 3> a;
  a[1] = 10;
  a[3] = 30;
  a[4] = 99;    // outside: lands in the spare
  a[-1] = 77;
  EXPECT_EQ(a[1], 10);
  EXPECT_EQ(a[3], 30);
  EXPECT_EQ(a[0], 0);
  EXPECT_EQ(a.BadIndexCount(), 2);
  const auto& ca = a;
  // A const read outside gives 0 even though 99 was written at index 4.
  EXPECT_EQ(ca[4], 0);
  int sum = 0;
  // Iteration covers only cells 1 to 3: 10 + 0 + 30.
  for (int v : a) sum += v;
  EXPECT_EQ(sum, 40);
}

}  // namespace
}  // namespace vx
