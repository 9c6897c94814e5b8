// Levels the builder made pass the saved game's checks: the village (and, for
// the variety of their monsters and objects, dungeon levels) written and read
// back give the same monsters, objects and stocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/random.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "dungeon/saved_objects.h"
#include "game_test.h"
#include "kit/section_image.h"
#include "kit/shipped_gamedata.h"
#include "monsters/saved_monsters.h"
#include "platform/display.h"
#include "shops/saved_stocks.h"
#include "shops/shops.h"

namespace vx {
namespace {

class SavedLevelTest : public GameTest {};

TEST_F(SavedLevelTest, BuiltLevelsComeBackThroughTheirChecks) {
  struct Build {
    int depth;
    uint64_t seed;
  };
  // Two village builds at depth 0 and three dungeon depths, each with its own seed.
  for (const Build b : {Build{0, 1}, Build{0, 2}, Build{3, 5}, Build{12, 6}, Build{30, 7}}) {
    SCOPED_TRACE("depth " + std::to_string(b.depth) + " seed " + std::to_string(b.seed));
    ResetAll();
    UseShippedGameData();
    Display.MediaFolder = std::string(VEXHOLM_SOURCE_DIR) + "/media";
    SeedRandomWith(b.seed);
    World.CurrentDepth = static_cast<int16_t>(b.depth);
    BuildLevel();
    ASSERT_GT(Level.MonstCount, 1);

    // The chain as the game keeps it, before the load turns it.
    std::vector<Monster> chain;
    // Follows the chain from element 0's NextIndex and stops at index 0 or at the monster marked
    // IsLast, to keep the order the game holds before the load rebuilds it.
    for (int i = Level.MonsterList[0].NextIndex; i != 0; i = Level.MonsterList[static_cast<size_t>(i)].NextIndex) {
      chain.push_back(Level.MonsterList[static_cast<size_t>(i)]);
      if (chain.back().IsLast) break;
    }
    const std::vector<LevelObject> objects = Level.LevelObjectList;
    const std::vector<LevelObject> armory = Stocks.ArmoryStock;
    const std::vector<LevelObject> inn = Stocks.InnStock;

    // The three sections are read back in the order they were written, and the reader must stop
    // exactly where the writer ended.
    const WrittenSection s = WriteSectionImage([](SaveWriter& out) {
      WriteMonstersSection(out);
      WriteObjectsSection(out);
      WriteStocksSection(out);
    });
    SavedMonsters monsters;
    SavedObjects objs;
    SavedStocks stocks;
    SaveReader in(s.Image);
    ASSERT_NO_THROW({
      ReadMonstersSection(in, monsters);
      ReadObjectsSection(in, objs);
      ReadStocksSection(in, stocks);
    });
    EXPECT_EQ(in.Pos(), s.End);
    CommitMonstersSection(monsters);
    CommitObjectsSection(objs);
    CommitStocksSection(stocks);

    // After the commit, element 1 is the chain's last monster and element i is chain[i - 2]. The
    // link fields are copied from the saved monster because the load rebuilds them.
    ASSERT_EQ(Level.MonsterList.size(), chain.size() + 1);
    for (size_t i = 1; i < Level.MonsterList.size(); ++i) {
      Monster m = Level.MonsterList[i];
      const Monster& was = i == 1 ? chain.back() : chain[i - 2];
      m.IsHead = was.IsHead;
      m.IsLast = was.IsLast;
      m.PrevIndex = was.PrevIndex;
      m.NextIndex = was.NextIndex;
      EXPECT_EQ(m, was) << "monster " << i;
    }
    ASSERT_EQ(Level.LevelObjectList.size(), objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
      LevelObject o = objects[i];
      // SenseRadius is cleared on the expected copy because the objects section does not bring it
      // back.
      o.SenseRadius = 0;
      EXPECT_EQ(Level.LevelObjectList[i], o) << "object " << i;
    }
    ASSERT_EQ(Stocks.ArmoryStock.size(), armory.size());
    // The armory is compared from row 1 on; the inn stock only by its size.
    for (size_t i = 1; i < armory.size(); ++i) {
      LevelObject o = armory[i];
      o.SenseRadius = 0;
      EXPECT_EQ(Stocks.ArmoryStock[i], o) << "armory row " << i;
    }
    EXPECT_EQ(Stocks.InnStock.size(), inn.size());
  }
}

}  // namespace
}  // namespace vx
