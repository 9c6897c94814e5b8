/*
 * Tests of whole-level building. Build seeds the random stream, sets the depth and arrival flags,
 * and calls BuildLevel; the tests then inspect the globals Level, Player, Gen, BuildCells and
 * World that the builder fills. One test repeats a build through the plain steps StartBuild,
 * BuildDungeonLayout, FinishDungeon and SupplyShop under a draw script that forces nothing, and
 * requires a text dump equal to the normal build's. Others check the level rules at every depth,
 * map and room invariants, depth bookkeeping, buffer reuse, cleared flags, a clean program exit
 * when no level can pass, and that every name the builder looks up is required of the game data.
 */
#include "dungeon/builder.h"

#include <gtest/gtest.h>

#include "core/gamedata.h"
#include "dungeon/dungeon_test.h"
#include "dungeon/level_checks.h"
#include "dungeon/monster_place.h"
#include "dungeon/level_dump.h"
#include "player/player.h"
#include "shops/shops.h"

namespace vx {
namespace {

class BuilderTest : public DungeonTest {};

enum class ArrivalWay { Down, Up, Fall };

// The seed is set first so that every draw of the build comes from a known stream. For Down, both
// WentUp and RecentreFall end up false.
void Build(int depth, uint64_t seed, ArrivalWay how) {
  SeedRandomWith(seed);
  World.CurrentDepth = static_cast<int16_t>(depth);
  Arrival.WentUp = how == ArrivalWay::Up;
  Arrival.RecentreFall = how == ArrivalWay::Fall;
  BuildLevel();
}

// Depths 1 to 25 are each built with six seeds. The arrival rotates by (seed + depth) % 3; for
// example, depth 1 with seed 1 gives 2, which is Fall. The seed passed is seed * 101 + depth, so
// no two pairs share a seed.
TEST_F(BuilderTest, EveryDepthKeepsTheLevelRules) {
  const ArrivalWay ways[] = {ArrivalWay::Down, ArrivalWay::Up, ArrivalWay::Fall};
  for (int depth = 1; depth <= 25; ++depth) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      const ArrivalWay how = ways[(seed + static_cast<uint64_t>(depth)) % 3];
      SCOPED_TRACE(testing::Message() << "depth " << depth << " seed " << seed << " arrival " << static_cast<int>(how));
      // The player is placed at (3, 3) before each build. After a fall, the builder must leave
      // that position as it was.
      Player.PlayerX = Player.PlayerY = 3;
      // SupplyShop must run exactly once per BuildLevel, however many layouts were thrown away
      // before one passed.
      const int32_t checks = SupplyShopCalls();
      Build(depth, seed * 101 + static_cast<uint64_t>(depth), how);
      const auto problems = DungeonLevelProblems();
      for (const auto& p : problems) ADD_FAILURE() << p;
      // The map, monsters and objects are dumped only once, after the problems themselves.
      if (!problems.empty()) ADD_FAILURE() << "\n" << MapAscii() << MonsterLines() << ObjectLines();
      EXPECT_EQ(SupplyShopCalls(), checks + 1);
      if (how == ArrivalWay::Fall) {
        EXPECT_EQ(Player.PlayerX, 3);
        EXPECT_EQ(Player.PlayerY, 3);
      }
    }
  }
}

// BuildLevel takes short cuts: draws straight from the values made ahead,
// kind look-ups kept across its builds, squares known to be empty without a
// walk, no texts for the monsters of a thrown-away layout. The plain steps
// with a script that forces nothing (every draw on the checked path) must
// build the very same level.
TEST_F(BuilderTest, ShortCutsBuildWhatThePlainStepsBuild) {
  // ForceDraw returns false for every draw, so nothing is forced. Having a script set still sends
  // each draw down the checked path.
  class PassThrough : public DrawScript {
   public:
    bool ForceDraw(const char*, long long, long long, long long&) override { return false; }
  };
  // The string holds everything the two builds could differ in: map picture, every cell's fields,
  // monsters from index 1, objects, the number of draws used, and the player's position. Equal
  // strings therefore mean the same level from the same number of draws.
  auto level = [] {
    std::string s = MapAscii() + MonsterLines() + ObjectLines();
    for (int y = 1; y <= kMapHeight; ++y)
      for (int x = 1; x <= kMapWidth; ++x) {
        const MapCell& c = Level.LevelMap(x, y);
        s += std::to_string(c.TileID) + (c.Passable ? "p" : "") + (c.Locked ? "l" : "") + std::to_string(c.TrapKind) +
             std::string(CellKindText(c.CellKind)) + ",";
      }
    for (size_t i = 1; i < Level.MonsterList.size(); ++i) {
      const Monster& m = Level.MonsterList[i];
      s += m.Name + m.AttackTypes + m.AttackDesc + m.Carries + m.MaxGoldObj + m.Spells + m.Weapon + m.MoveType + m.Def +
           m.State + std::to_string(m.HP) + std::to_string(m.TileID) + ";";
    }
    for (const LevelObject& o : Level.LevelObjectList)
      s += o.FullName + o.Passable + o.TrapState + std::to_string(o.Value) + std::to_string(o.TileUnder) + ";";
    return s + " draws " + std::to_string(RandomDrawCount()) + " player " + std::to_string(Player.PlayerX) + "," +
           std::to_string(Player.PlayerY);
  };
  for (int depth : {1, 2, 9, 10, 20, 25}) {
    for (uint64_t seed : {3ULL, 14ULL}) {
      SCOPED_TRACE(testing::Message() << "depth " << depth << " seed " << seed);
      // Both builds start from ResetAll, the shipped data and the same seed, so only the path
      // taken differs.
      ResetAll();
      UseShippedGameData();
      Build(depth, seed, ArrivalWay::Down);
      const std::string fast = level();

      ResetAll();
      UseShippedGameData();
      SeedRandomWith(seed);
      World.CurrentDepth = static_cast<int16_t>(depth);
      {
        PassThrough checked;
        SetDrawScript(&checked);
        // These steps repeat the retry loop: up to kMaxLevelBuilds attempts, stopping at the first
        // layout that both builds and finishes. LevelBuilding is cleared before SupplyShop. The
        // script is removed only after SupplyShop, so the shop's draws are checked too.
        for (int build = 1; build <= kMaxLevelBuilds; ++build) {
          StartBuild();
          if (BuildDungeonLayout() && FinishDungeon()) break;
        }
        Gen.LevelBuilding = false;
        SupplyShop();
        SetDrawScript(nullptr);
      }
      EXPECT_EQ(level(), fast);
    }
  }
}

// After a build no square is seen or spiked. Earth and quartz squares, which are rock never
// carved, must be impassable walls with no trap and no lock.
TEST_F(BuilderTest, UncarvedSquaresAreUnseenRock) {
  Build(7, 77, ArrivalWay::Down);
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) {
      const MapCell& c = Level.LevelMap(x, y);
      EXPECT_EQ(c.Seen, 0);
      EXPECT_EQ(c.Spikes, 0);
      if (c.TileID != NamedTiles.Earth && c.TileID != NamedTiles.Quartz) continue;
      EXPECT_FALSE(c.Passable);
      EXPECT_EQ(c.CellKind, "Wall");
      EXPECT_EQ(c.TrapKind, 0);
      EXPECT_FALSE(c.Locked);
    }
}

// Across ten seeds at depth 4, room 1 stays inside x 71 to 107 and y 31 to 67.
TEST_F(BuilderTest, FirstRoomLiesNearTheMiddle) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Build(4, seed, ArrivalWay::Down);
    const Room& first = Level.Rooms[1];
    EXPECT_GE(first.X1, 71);
    EXPECT_LE(first.X2, 107);
    EXPECT_GE(first.Y1, 31);
    EXPECT_LE(first.Y2, 67);
  }
}

// DeepestDepth keeps the maximum: 6 after depth 6, still 6 after going up to 4, then 9.
TEST_F(BuilderTest, DeepestDepthNeverDecreases) {
  Build(6, 1, ArrivalWay::Down);
  EXPECT_EQ(Player.DeepestDepth, 6);
  Build(4, 2, ArrivalWay::Up);
  EXPECT_EQ(Player.DeepestDepth, 6);
  Build(9, 3, ArrivalWay::Down);
  EXPECT_EQ(Player.DeepestDepth, 9);
}

// A request for depth 31 is lowered to 25. That level still keeps the rules and has no '>'
// anywhere in its picture.
TEST_F(BuilderTest, NoCallerTakesThePlayerBelowTheDeepestLevel) {
  Build(31, 5, ArrivalWay::Down);
  EXPECT_EQ(World.CurrentDepth, 25);
  for (const auto& p : DungeonLevelProblems()) ADD_FAILURE() << p;
  EXPECT_EQ(MapAscii().find('>'), std::string::npos);
}

// The same depth and seed are built twice. Unchanged data pointers show the containers were
// refilled in place, not reallocated.
TEST_F(BuilderTest, LevelsReuseTheirBuffers) {
  Build(8, 9, ArrivalWay::Down);
  const void* rooms = Level.Rooms.data();
  const void* monsters = Level.MonsterList.data();
  const void* objects = Level.LevelObjectList.data();
  Build(8, 9, ArrivalWay::Down);
  EXPECT_EQ(Level.Rooms.data(), rooms);
  EXPECT_EQ(Level.MonsterList.data(), monsters);
  EXPECT_EQ(Level.LevelObjectList.data(), objects);
}

// FillingGuardRoom is set beforehand to show the build clears a flag left over from earlier.
// FreeSquareAnswer ends as "No".
TEST_F(BuilderTest, FinishedBuildClearsItsFlags) {
  BuildCells.FillingGuardRoom = true;
  Build(3, 4, ArrivalWay::Down);
  EXPECT_TRUE(BuildCells.LevelBuilt);
  EXPECT_FALSE(Gen.LevelBuilding);
  EXPECT_FALSE(BuildCells.FillingGuardRoom);
  EXPECT_EQ(BuildCells.FreeSquareAnswer, "No");
}

TEST_F(BuilderTest, ALevelThatCanNeverPassEndsTheProgramClearly) {
  // Every population roll asks for an object: no level ever has monsters.
  ForcedDraws f;
  // Always(1, 5, 4) answers every 1-to-5 draw with 4. BuildLevel must then throw ProgramExit after
  // a message box naming depth 3, with LevelBuilding reset.
  f.Always(1, 5, 4);
  World.CurrentDepth = 3;
  EXPECT_THROW(BuildLevel(), ProgramExit);
  ASSERT_FALSE(sys->messageBoxes.empty());
  EXPECT_NE(sys->messageBoxes.back().find("depth 3 could not be built"), std::string::npos);
  EXPECT_FALSE(Gen.LevelBuilding);
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// A name the builder looks up that the data lacked would come back as 999
// and be used as a kind: the game-data check must refuse such data.
TEST(BuilderNames, EveryNameTheBuilderLooksUpIsRequiredOfTheGameData) {
  // This helper looks for an entry of the same kind whose name matches exactly. "Chair " with its
  // trailing space is therefore a separate name from "Chair", and both must be listed.
  auto required = [](NameKind kind, const std::string& name) {
    for (const auto& r : RequiredGameDataNames())
      if (r.Kind == kind && name == r.Name) return true;
    return false;
  };
  // Every depth's guard kind name is checked, because each depth may name a different guard.
  for (int depth = 1; depth <= 25; ++depth)
    EXPECT_TRUE(required(NameKind::Monster, std::string(GuardKindName(depth)))) << depth;
  for (const char* m : {"Lord Nargoth", "Tower Guard", "Underling", "Shopkeeper", "Servant", "Alchemist"})
    EXPECT_TRUE(required(NameKind::Monster, m)) << m;
  for (const char* i : {"Chest", "Barrel", "Empty Barrel", "Tapped Barrel", "Chair", "Chair ", "Table"})
    EXPECT_TRUE(required(NameKind::Item, i)) << i;
}

}  // namespace
}  // namespace vx
