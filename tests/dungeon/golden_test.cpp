// Golden catalogs: what seeds 1 to 3 make at a few depths, and the village,
// compared with tests/golden/. Any change to level generation shows here as
// a reviewable diff; re-bless on purpose with
//   VEXHOLM_BLESS=1 build-<you>/tests/vexholm_tests --gtest_filter='Golden*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "dungeon/dungeon_test.h"
#include "dungeon/level_dump.h"
#include "platform/display.h"
#include "player/player.h"
#include "startup/resets.h"

namespace vx {
namespace {

class GoldenCatalog : public DungeonTest {
 protected:
  // The monster and object counts leave out slot 0 of each list. The header line is followed by
  // the whole map, then the monster lines, then the object lines.
  static std::string LevelText(const std::string& title) {
    std::ostringstream s;
    s << "== " << title << " ==\n"
      << "rooms " << Level.RoomCount << ", monsters " << Level.MonstCount - 1 << ", objects "
      << Level.LevelObjectList.size() - 1 << ", player (" << Player.PlayerX << "," << Player.PlayerY << ")\n"
      << MapAscii() << MonsterLines() << ObjectLines();
    return s.str();
  }
  // A fresh game for every level, so each entry depends on its seed only.
  void Fresh() {
    ResetAll();
    UseShippedGameData();
  }
  // When VEXHOLM_BLESS is exactly "1", the actual text overwrites the golden file and nothing is
  // compared.
  static void Compare(const std::string& file, const std::string& actual) {
    const std::string path = std::string(VEXHOLM_SOURCE_DIR) + "/tests/golden/" + file;
    const char* bless = std::getenv("VEXHOLM_BLESS");
    if (bless && std::string(bless) == "1") {
      std::ofstream(path, std::ios::binary) << actual;
      return;
    }
    std::ifstream in(path, std::ios::binary);
    // A missing golden file stops the calling test here, since ASSERT returns from Compare.
    ASSERT_TRUE(in) << path << " is missing: bless it (see tests/golden/README.md)";
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() == actual) return;
    std::istringstream a(expected.str()), b(actual);
    std::string la, lb;
    // Only the first differing line is reported, and then Compare returns.
    for (int line = 1;; ++line) {
      // Both getline calls run on every pass, so the two texts always stay on the same line
      // number.
      const bool moreA = static_cast<bool>(std::getline(a, la)), moreB = static_cast<bool>(std::getline(b, lb));
      if (!moreA && !moreB) break;
      // Once one text ends, its string keeps the last line it read. The moreA/moreB mismatch is
      // therefore what catches one text being longer, and the ended side prints as (end).
      if (la != lb || moreA != moreB) {
        ADD_FAILURE() << file << " differs from line " << line << ":\n  golden: " << (moreA ? la : "(end)")
                      << "\n  now:    " << (moreB ? lb : "(end)")
                      << "\nIf the change is meant, re-bless (see tests/golden/README.md).";
        return;
      }
    }
  }
  // Each seed gets a fresh game before seeding and building, and the three levels are joined into
  // one file per depth.
  void DungeonCatalog(int depth) {
    std::string all;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      Fresh();
      SeedRandomWith(seed);
      World.CurrentDepth = static_cast<int16_t>(depth);
      BuildLevel();
      all += LevelText("depth " + std::to_string(depth) + " seed " + std::to_string(seed));
    }
    char file[32];
    // The depth is zero-padded, so depth 1 writes dungeon_depth01.txt and depth 25 writes
    // dungeon_depth25.txt.
    std::snprintf(file, sizeof file, "dungeon_depth%02d.txt", depth);
    Compare(file, all);
  }
};

TEST_F(GoldenCatalog, Depth1) { DungeonCatalog(1); }
TEST_F(GoldenCatalog, Depth10) { DungeonCatalog(10); }
TEST_F(GoldenCatalog, Depth25) { DungeonCatalog(25); }

// Depth 0 builds the village, with the media folder pointed at the source tree and seed 1 only.
TEST_F(GoldenCatalog, Village) {
  Fresh();
  Display.MediaFolder = std::string(VEXHOLM_SOURCE_DIR) + "/media";
  SeedRandomWith(1);
  World.CurrentDepth = 0;
  BuildLevel();
  Compare("village.txt", LevelText("village seed 1"));
}

}  // namespace
}  // namespace vx
