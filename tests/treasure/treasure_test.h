// Test support for the treasure code: a game with the shipped tables and the
// kind table, objects made by hand, and the draws that make RandNor give a
// wanted bonus.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/random.h"
#include "dungeon/dungeon_test.h"
#include "dungeon/level.h"
#include "kit/scripted_random.h"
#include "treasure/object_magic.h"
#include "treasure/treasure.h"

namespace vx {

class TreasureTest : public DungeonTest {
 protected:
  // A new object of that name, type and price, as a creator leaves it.
  static LevelObject Made(const std::string& name, const std::string& type, int value = 0) {
    LevelObject o;
    o.Name = o.FullName = name;
    o.Type = type;
    o.Value = static_cast<int16_t>(value);
    o.Identified = true;
    return o;
  }
};

// The two draws (RandomInt(32767), then the sign) that make
// RandNor(base, max, level) come out as `wanted`; fails the test when no
// draw can. Call it before a script is installed.
inline std::vector<long long> NorDraws(long long base, long long max, long long level, long long wanted) {
  auto result = [&](long long a) {
    ScriptedRandom r{a, 2};
    return static_cast<long long>(RandNor(base, max, level));
  };
  long long lo = 1, hi = 32766;  // RandNor never falls as the first draw grows
  while (lo < hi) {
    const long long mid = (lo + hi) / 2;
    if (result(mid) < wanted) lo = mid + 1; else hi = mid;
  }
  EXPECT_EQ(result(lo), wanted) << "RandNor(" << base << ", " << max << ", " << level << ") never gives " << wanted;
  return {lo, 2};
}

// Joins draw lists: Draws({1}, NorDraws(...), {100}).
inline std::vector<long long> Draws(std::initializer_list<std::vector<long long>> parts) {
  std::vector<long long> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace vx
