/*
 * Checks monster placement: spawning into the level's linked monster list, sleep state, hit
 * points, village behaviour, the guard kind for guard rooms, the depth cap that bounds random
 * kinds, and filling rooms with monsters and objects. The helpers edit the shipped monster tables
 * so that spawns draw nothing unless a test wants them to. Spawn passes the kind and square
 * through Gen before calling SpawnMonster. ScriptedRandom feeds every draw, so the listed numbers
 * decide squares, kinds and states, and its log shows the ranges that were asked for.
 */
#include "dungeon/monster_place.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/gamedata.h"
#include "kit/scripted_random.h"
#include "dungeon/dungeon_test.h"
#include "dungeon/objects.h"
#include "monsters/services.h"

namespace vx {
namespace {

class MonsterPlaceTest : public DungeonTest {
 protected:
  // The shipped tables with some monster kinds changed.
  static void EditMonsters(const std::function<void(GameDataTables&)>& edit) {
    GameDataTables t = ShippedGameData();
    edit(t);
    InstallGameData(std::move(t));
  }
  // Every dungeon kind awake and of one hit point: spawning draws nothing.
  static void QuietDungeonKinds(GameDataTables& t) {
    // Kinds below 15 are left as shipped.
    for (int k = 15; k <= t.MonsterCount; ++k) {
      t.MonsterTypes[k].Sleep = 0;
      t.MonsterTypes[k].HPRoll = 1;
      t.MonsterTypes[k].HPSides = 1;
      t.MonsterTypes[k].Def = "";
    }
  }
  static void Spawn(int kind, int x, int y) {
    Gen.NewMonsterKind = static_cast<int16_t>(kind);
    Gen.PlaceX = static_cast<int16_t>(x);
    Gen.PlaceY = static_cast<int16_t>(y);
    SpawnMonster();
  }
  static int FirstItemOfType(const char* type) {
    for (int k = 1; k <= ItemKindCount(); ++k)
      if (ItemKinds[k].Type == type) return k;
    return 0;
  }
};

TEST_F(MonsterPlaceTest, FirstMonsterOfALevelAlsoMakesTheListHead) {
  EditMonsters(QuietDungeonKinds);
  StartLevel(3);
  Lay(30, 30, {"."});
  ScriptedRandom r{};
  Spawn(20, 30, 30);
  ASSERT_EQ(Level.MonstCount, 2);
  ASSERT_EQ(Level.MonsterList.size(), 2u);
  // Index 0 is a head entry with no square, and the real monster sits at 1, so MonstCount counts
  // both.
  const Monster& head = Level.MonsterList[0];
  EXPECT_TRUE(head.IsHead);
  EXPECT_FALSE(head.IsLast);
  EXPECT_EQ(head.NextIndex, 1);
  EXPECT_EQ(head.LevelX, 0);
  const Monster& m = Level.MonsterList[1];
  EXPECT_FALSE(m.IsHead);
  EXPECT_TRUE(m.IsLast);
  EXPECT_EQ(m.PrevIndex, 0);
  EXPECT_EQ(m.NextIndex, 0);
  EXPECT_EQ(m.Name, MonsterTypes[20].Name);
  // The tile is looked up by name with TileIndexLast and must exist.
  EXPECT_EQ(m.TileID, TileIndexLast(MonsterTypes[20].Name));
  EXPECT_NE(m.TileID, 0);
  EXPECT_EQ(m.LevelX, 30);
  EXPECT_EQ(m.TileUnder, NamedTiles.SlabFloor);
  EXPECT_EQ(m.State, "Attack");
  EXPECT_EQ(m.HP, 1);
  EXPECT_EQ(m.FullHP, 1);
  EXPECT_EQ(m.Speed, MonsterTypes[20].Speed);
  EXPECT_EQ(m.OldState, "");
}

struct SleepCase {
  const char* what;
  int sleep;
  bool breeds;
  std::vector<long long> draws;
  const char* state;
  int count;
};

TEST_F(MonsterPlaceTest, SleepByKind) {
  // With a roll of 1 a kind that sleeps falls asleep, with its Sleep value as the count. A breeder
  // sleeps whatever the roll. Sleep 99 takes a second draw as the count instead.
  const SleepCase cases[] = {
      {"never sleeps", 0, false, {}, "Attack", 0},
      {"dozes off", 10, false, {1}, "Asleep", 10},
      {"stays awake", 10, false, {2}, "Attack", 0},
      {"breeder asleep by its roll", 10, true, {1}, "Asleep", 10},
      {"breeder asleep anyway", 10, true, {3}, "Asleep", 10},
      {"sleep 99 is a short nap", 99, false, {1, 4}, "Asleep", 4},
      {"sleep 99 breeder", 99, true, {2, 7}, "Asleep", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EditMonsters([&c](GameDataTables& t) {
      QuietDungeonKinds(t);
      t.MonsterTypes[20].Sleep = static_cast<int16_t>(c.sleep);
      t.MonsterTypes[20].Multiply = c.breeds;
    });
    StartLevel(3);
    ScriptedRandom r(c.draws);
    Spawn(20, 30, 30);
    EXPECT_EQ(Level.MonsterList[1].State, c.state);
    EXPECT_EQ(Level.MonsterList[1].SleepCount, c.count);
    EXPECT_EQ(Level.MonsterList[1].Sleep, c.sleep);
  }
}

TEST_F(MonsterPlaceTest, HitPointsAreRolledUnlessTheKindHasMaximumHitPoints) {
  EditMonsters([](GameDataTables& t) {
    QuietDungeonKinds(t);
    t.MonsterTypes[20].HPRoll = 3;
    t.MonsterTypes[20].HPSides = 7;
    t.MonsterTypes[21] = t.MonsterTypes[20];
    // mHp in Def gives the maximum, 3 × 7 = 21, without any draw.
    t.MonsterTypes[21].Def = "SlayX,mHp";
  });
  StartLevel(3);
  {
    // 3d7 rolled as 2 + 7 + 5 gives 14.
    ScriptedRandom r{2, 7, 5};
    Spawn(20, 30, 30);
  }
  EXPECT_EQ(Level.MonsterList[1].HP, 14);
  EXPECT_EQ(Level.MonsterList[1].FullHP, 14);
  {
    ScriptedRandom r{};
    Spawn(21, 31, 30);
  }
  EXPECT_EQ(Level.MonsterList[2].HP, 21);
  EXPECT_EQ(Level.MonsterList[2].FullHP, 21);
}

TEST_F(MonsterPlaceTest, GuardRoomsHoldTheGuardKindOfTheDepth) {
  // Depths 1 to 4 give Kobold, 5 to 9 Orc, 10 to 14 Orc Warrior, 15 to 19 Hok-Bar Orc, and 20 and
  // deeper Troll. The kind asked for is replaced, and NewMonsterKind is updated to match.
  const std::pair<int, const char*> cases[] = {{1, "Kobold"},         {4, "Kobold"},      {5, "Orc"},
                                               {9, "Orc"},            {10, "Orc Warrior"}, {12, "Orc Warrior"},
                                               {14, "Orc Warrior"},   {15, "Hok-Bar Orc"}, {19, "Hok-Bar Orc"},
                                               {20, "Troll"},         {25, "Troll"}};
  EditMonsters(QuietDungeonKinds);
  for (const auto& [depth, name] : cases) {
    SCOPED_TRACE(depth);
    StartLevel(depth);
    BuildCells.FillingGuardRoom = true;
    Spawn(20, 30, 30);
    EXPECT_EQ(Level.MonsterList[1].Name, name);
    EXPECT_EQ(Gen.NewMonsterKind, MonsterIndexByName(name));
  }
}

TEST_F(MonsterPlaceTest, VillagersAreAwakeAndStandOrWander) {
  EditMonsters([](GameDataTables& t) {
    for (int k = 1; k <= 14; ++k) {
      t.MonsterTypes[k].HPRoll = 1;
      t.MonsterTypes[k].HPSides = 1;
      t.MonsterTypes[k].Def = "";
    }
    t.MonsterTypes[7].Sleep = 10;
  });
  StartLevel(0);
  // Lord Nargoth and the Tower Guard stand without any draw. Kind 7 takes 1 and 1 and stays Idle
  // without sleeping. The last draw, 2, leaves kind 8 wandering.
  ScriptedRandom r{1, 1, 2};
  Spawn(MonsterIndexByName("Lord Nargoth"), 87, 24);
  Spawn(MonsterIndexByName("Tower Guard"), 85, 23);
  Spawn(7, 30, 30);  // its sleep roll, then the wander roll
  Spawn(8, 31, 30);
  EXPECT_EQ(Level.MonsterList[1].State, "Stand");
  EXPECT_EQ(Level.MonsterList[2].State, "Stand");
  EXPECT_EQ(Level.MonsterList[3].State, "Idle");
  EXPECT_EQ(Level.MonsterList[3].SleepCount, 0);
  EXPECT_EQ(Level.MonsterList[4].State, "Random");
}

TEST_F(MonsterPlaceTest, NewMonsterIsLinkedAfterTheRealTail) {
  EditMonsters(QuietDungeonKinds);
  StartLevel(3);
  Spawn(20, 30, 30);
  Spawn(21, 31, 30);
  Spawn(22, 32, 30);
  // Monster 3, the tail, died and was taken out of the list: monster 2 is
  // the tail again.
  auto& list = Level.MonsterList;
  // Monster 3 is unlinked by hand, and its links of 9999 show that the spawn never touches it.
  list[2].NextIndex = 0;
  list[2].IsLast = true;
  list[3].IsLast = false;
  list[3].PrevIndex = list[3].NextIndex = 9999;
  list[3].LevelX = list[3].LevelY = 0;
  // The newcomer takes index 4 but is linked after monster 2, the tail found by following the
  // links, not after the highest index.
  Spawn(23, 33, 30);
  ASSERT_EQ(Level.MonstCount, 5);
  EXPECT_EQ(list[2].NextIndex, 4);
  EXPECT_FALSE(list[2].IsLast);
  EXPECT_EQ(list[4].PrevIndex, 2);
  EXPECT_TRUE(list[4].IsLast);
  EXPECT_EQ(list[3].PrevIndex, 9999);
  EXPECT_EQ(list[3].NextIndex, 9999);
  EXPECT_TRUE(MonsterAtXY(33, 30));
  EXPECT_FALSE(MonsterAtXY(32, 30));
}

struct CapCase {
  const char* what;
  int depth;
  std::vector<long long> draws;
  int cap;
};

TEST_F(MonsterPlaceTest, DepthCapIsTheKindBeforeTheFirstTooDeepOne) {
  // Kind k (from 15) has level k - 14.
  EditMonsters([](GameDataTables& t) {
    // With kind k at level k − 14, the cap kind is the level reached plus 14.
    for (int k = 15; k <= t.MonsterCount; ++k) t.MonsterTypes[k].Level = static_cast<int16_t>(k - 14);
  });
  // The village gives 14 whatever the roll. A first draw of 1 is the one-in-50 case: at depth 5 it
  // reaches level 7, which is kind 21. At depth 25 the reach is held at level 40, which is kind
  // 54.
  const CapCase cases[] = {
      {"village", 0, {2}, 14},
      {"village, deeper roll", 0, {1, 1, 1}, 14},
      {"depth 1", 1, {2}, 15},
      {"depth 5", 5, {50}, 19},
      {"depth 25", 25, {2}, 39},
      // One time in 50 the level reaches 1 + |normal(0, 4)| deeper.
      {"depth 5 reaching deeper", 5, {1, 1, 1}, 21},
      {"never beyond level 40", 25, {1, 32767, 4, 2}, 54},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World.CurrentDepth = static_cast<int16_t>(c.depth);
    ScriptedRandom r(c.draws);
    SetMonsterDepthCap();
    EXPECT_EQ(Gen.MonsterDepthCap, c.cap);
  }
}

TEST_F(MonsterPlaceTest, LastKindIsNeverDrawnAtRandom) {
  EditMonsters([](GameDataTables& t) {
    // Levels 1 to 10 only.
    for (int k = 15; k <= t.MonsterCount; ++k)
      t.MonsterTypes[k].Level = static_cast<int16_t>(1 + (k - 15) * 10 / (t.MonsterCount - 14));
  });
  World.CurrentDepth = 12;
  ScriptedRandom r{2};
  SetMonsterDepthCap();
  // Every kind fits depth 12, yet the cap stops one short of the last kind.
  EXPECT_EQ(Gen.MonsterDepthCap, MonsterTypeCount() - 1);
}

class PopulateTest : public MonsterPlaceTest {
 protected:
  void SetUp() override {
    MonsterPlaceTest::SetUp();
    EditMonsters(QuietDungeonKinds);
    StartLevel(3);
    // The room spans (10, 10) to (16, 16). Its size, the plain room type and the cap of 30 are
    // what PopulateRoom reads.
    AddTestRoom(10, 10, 16, 16);
    Gen.RoomWidth = 6;
    Gen.RoomHeight = 6;
    Gen.IsSpecialRoom = false;
    Gen.MonsterDepthCap = 30;
    food = FirstItemOfType("Food");
    ASSERT_NE(food, 0);
    ASSERT_LE(ItemKinds[food].Level, 3);
  }
  int food = 0;
};

TEST_F(PopulateTest, FirstMonsterTakesOneKindDrawLaterOnesTheLargerOfTwo) {
  // Three attempts; squares (12, 12), (13, 13), (14, 12).
  ScriptedRandom r{1, 3, 1, 2, 1, 2, 1, 20, 1, 3, 1, 3, 2, 17, 25, 1, 4, 1, 2, 4, food};
  PopulateRoom();
  ASSERT_EQ(Level.MonstCount, 3);
  EXPECT_EQ(Level.MonsterList[1].Name, MonsterTypes[20].Name);
  EXPECT_EQ(Level.MonsterList[1].LevelX, 12);
  EXPECT_EQ(Level.MonsterList[1].LevelY, 12);
  EXPECT_EQ(Level.MonsterList[2].Name, MonsterTypes[25].Name);
  ASSERT_EQ(Level.LevelObjectList.size(), 2u);
  EXPECT_EQ(Level.LevelObjectList[1].Name, ItemKinds[food].Name);
  EXPECT_EQ(Level.LevelObjectList[1].LevelX, 14);
  EXPECT_EQ(Level.LevelObjectList[1].LevelY, 12);
  // The log's second entry is the range the attempt count was drawn from.
  EXPECT_EQ(r.Log()[1], "RandomRange 3..6");
  EXPECT_FALSE(BuildCells.FillingGuardRoom);
}

TEST_F(PopulateTest, MonsterAttemptOnAnObjectIsMadeAgainObjectAttemptIsUsedUp) {
  // A table on (12, 12) occupies that square.
  AppendFurniture(12, 12, NamedTiles.Table, NamedTiles.SlabFloor, 20000);
  // (12, 12) for a monster: again; (12, 12) for an object: used up; a first
  // monster on (13, 13); a monster attempt there: used up.
  ScriptedRandom r{1, 3, 1, 2, 1, 2, 1, 1, 2, 1, 2, 4, 1, 3, 1, 3, 1, 20, 1, 3, 1, 3, 3};
  PopulateRoom();
  EXPECT_EQ(Level.MonstCount, 2);
  EXPECT_EQ(Level.LevelObjectList.size(), 2u);
}

TEST_F(PopulateTest, SpecialRoomsGetMoreAttempts) {
  struct Case {
    const char* name;
    const char* range;
  };
  for (const auto& c : {Case{"Storage Room", "RandomRange 5..10"}, Case{"Catacomb", "RandomRange 10..20"}}) {
    SCOPED_TRACE(c.name);
    StartLevel(3);
    AddTestRoom(10, 10, 16, 16);
    // A special room's population reaches one square past its walls.
    Gen.IsSpecialRoom = true;
    Gen.SpecialRoomName = c.name;
    Gen.RoomWidth = Gen.RoomHeight = 7;
    const int extra = c.name[0] == 'S' ? 5 : 10;
    std::vector<long long> draws = {1, 3, extra};
    // Every attempt on the right wall.
    for (int a = 0; a < 3 + extra; ++a) draws.insert(draws.end(), {1, 6, 1, 5});
    // Pairs 6 and 5 put every attempt on (16, 15), the room's right wall. Each attempt there is
    // used up, so no monster is made.
    ScriptedRandom r(draws);
    PopulateRoom();
    // The third log entry is the range for the extra attempts: 5..10 for a storage room and 10..20
    // for a catacomb.
    EXPECT_EQ(r.Log()[2], c.range);
    EXPECT_EQ(Level.MonstCount, 0);
  }
}

TEST_F(PopulateTest, OnlyOneFinalOpponentPerDeepLevel) {
  const int winner = MonsterIndexByName("Preacher Troll");
  ASSERT_GT(winner, 16);
  for (int depth : {19, 20}) {
    SCOPED_TRACE(depth);
    EditMonsters([winner](GameDataTables& t) {
      QuietDungeonKinds(t);
      // Def "WTG" is what the one-per-level rule is checked on.
      t.MonsterTypes[winner].Def = "WTG";
    });
    StartLevel(depth);
    AddTestRoom(10, 10, 16, 16);
    Gen.MonsterDepthCap = static_cast<int16_t>(winner);
    Spawn(winner, 11, 11);
    std::vector<long long> draws = {1, 3, 1, 2, 1, 2, 1, winner, 15};
    // From depth 20 a second troll is refused and kinds are drawn again, ending with kind 16.
    if (depth >= 20) draws.insert(draws.end(), {winner, 16});
    // Two more attempts on the first troll's square: used up.
    draws.insert(draws.end(), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    ScriptedRandom r(draws);
    PopulateRoom();
    // The list holds the head, the first troll and one newcomer. The ten further draws put the
    // last two attempts on (11, 11), which is already taken.
    ASSERT_EQ(Level.MonstCount, 3);
    EXPECT_EQ(Level.MonsterList[2].Name, MonsterTypes[depth >= 20 ? 16 : winner].Name);
  }
}

}  // namespace
}  // namespace vx
