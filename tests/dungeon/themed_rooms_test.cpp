/*
 * Drives the room builder into each themed room kind by scripting its random draws, then reads
 * back the map cells, level objects, rooms and monsters it left. Each test calls Plan to fix a
 * site, queues draws built by Kind in a ForcedDraws, calls AddRoom, and asserts Remaining() is
 * zero so that every scripted draw was consumed. Only then does it check the room name the
 * generator chose and what was laid. Guard rooms and four-chamber rooms also check what populating
 * and stair digging do afterwards.
 */
#include "dungeon/themed_rooms.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/gamedata.h"
#include "dungeon/dungeon_test.h"
#include "dungeon/level_checks.h"
#include "dungeon/level_dump.h"
#include "dungeon/monster_place.h"
#include "dungeon/rooms.h"
#include "dungeon/stairs.h"
#include "kit/scripted_random.h"
#include "monsters/services.h"
#include "player/player.h"

namespace vx {
namespace {

// Fixture over DungeonTest that plans rooms at one fixed site and reads back what AddRoom built
// through the shared Level and Gen state.
class SpecialRoomsTest : public DungeonTest {
 protected:
  // Top-left corner of every planned room; expected coordinates in the tests are given as offsets
  // from it.
  static constexpr int x0 = 30, y0 = 20;
  // Plans a w x h room at (x0, y0) that AddRoom makes special.
  void Plan(int depth, int w, int h) {
    StartLevel(depth);
    Gen.SiteX = x0;
    Gen.SiteY = y0;
    Gen.PlanWidth = static_cast<int16_t>(w);
    Gen.PlanHeight = static_cast<int16_t>(h);
    Gen.MonsterDepthCap = 30;
    Gen.AreaOK = true;
  }
  // Not lit, special, then the kind; floors without variants.
  static std::vector<long long> Kind(int kind, std::vector<long long> more = {}) {
    std::vector<long long> q = {2, 1, kind};
    // Draws in `more` follow the kind, so they are the ones the chosen kind's builder consumes, in
    // the order it asks for them.
    q.insert(q.end(), more.begin(), more.end());
    return q;
  }
  // Slot 0 of LevelObjectList is skipped. Matches come back in list order, which the tests use as
  // placement order. The pointers stay valid only until the list is resized.
  static std::vector<const LevelObject*> ObjectsWithTile(int16_t tile) {
    std::vector<const LevelObject*> found;
    for (size_t i = 1; i < Level.LevelObjectList.size(); ++i)
      if (Level.LevelObjectList[i].TileID == tile) found.push_back(&Level.LevelObjectList[i]);
    return found;
  }
  // Reads the entry at index RoomCount, which the tests treat as the room AddRoom has just added.
  static const Room& NewRoom() { return Level.Rooms[static_cast<size_t>(Level.RoomCount)]; }
};

// g, r and side are the three draws queued after the kind; doorX and doorY give where the secret
// door is expected for them.
struct SanctumCase {
  long long g, r, side;
  int doorX, doorY;
};

// The last case puts the door on (39, 22), a corner of the inner ring rather than the middle of a
// side.
TEST_F(SpecialRoomsTest, InnerSanctumHasOneSecretDoorInItsInnerRing) {
  // An 11 x 9 room: the inner ring runs from (32, 22) to (39, 27).
  const SanctumCase cases[] = {
      {3, 2, 1, 35, 22}, {3, 2, 2, 35, 27}, {3, 2, 3, 32, 24}, {3, 2, 4, 39, 24}, {7, 5, 1, 39, 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " g " << c.g);
    // Each case plans again, so it starts from a fresh level rather than building on the previous
    // case's room.
    Plan(8, 11, 9);
    ForcedDraws f(Kind(1, {c.g, c.r, c.side}));
    f.Always(1, 30, 2);
    AddRoom();
    ASSERT_EQ(f.Remaining(), 0u);
    EXPECT_EQ(Gen.SpecialRoomName, "Inner Sanctum");
    EXPECT_FALSE(NewRoom().Lit);
    const MapCell& door = Level.LevelMap(c.doorX, c.doorY);
    EXPECT_EQ(door.TileID, NamedTiles.SecretDoor);
    EXPECT_FALSE(door.Passable);
    EXPECT_EQ(door.CellKind, "Wall");
    int ringWalls = 0, secret = 0;
    // Scans the inner ring's bounding box. Border cells are counted as wall or secret door, and
    // every cell strictly inside must be passable.
    for (int y = 22; y <= 27; ++y)
      for (int x = 32; x <= 39; ++x) {
        const MapCell& s = Level.LevelMap(x, y);
        const bool ring = x == 32 || x == 39 || y == 22 || y == 27;
        if (ring) {
          ringWalls += s.TileID == NamedTiles.Wall;
          secret += s.TileID == NamedTiles.SecretDoor;
        } else {
          EXPECT_TRUE(s.Passable) << x << "," << y;
        }
      }
    // An 8 x 6 ring has 8 + 8 + 6 + 6 cells, less 4 corners counted twice, giving 24. One of them
    // is the secret door, which leaves 23 walls.
    EXPECT_EQ(ringWalls, 2 * 8 + 2 * 6 - 4 - 1);
    EXPECT_EQ(secret, 1);
    // The gap between the rings is floor all round.
    EXPECT_EQ(MapPicture(x0, y0, 12, 2), "############\n#..........#");
  }
}

TEST_F(SpecialRoomsTest, HallHasTwoRowsOfPillars) {
  // Pairs of room width and expected pillar columns. All three fit columns = (w - 1) / 2: 9 gives
  // 4, 16 gives 7 and 17 gives 8.
  const std::pair<int, int> cases[] = {{9, 4}, {16, 7}, {17, 8}};
  for (const auto& [w, columns] : cases) {
    SCOPED_TRACE(w);
    Plan(8, w, 10);
    ForcedDraws f(Kind(2));
    f.Always(1, 30, 2);
    AddRoom();
    ASSERT_EQ(f.Remaining(), 0u);
    EXPECT_EQ(Gen.SpecialRoomName, "Hall");
    EXPECT_FALSE(NewRoom().Lit);
    const auto tops = ObjectsWithTile(NamedTiles.PillarTop);
    const auto bases = ObjectsWithTile(NamedTiles.PillarBase);
    ASSERT_EQ(tops.size(), static_cast<size_t>(2 * columns));
    ASSERT_EQ(bases.size(), tops.size());
    for (size_t i = 0; i < tops.size(); ++i) {
      // Pillars are listed in pairs per column: i / 2 picks the column two squares apart from x0 +
      // 2, and even i is the top row. For example, i = 3 is at x0 + 4 on row y0 + 8.
      const int column = x0 + 2 * (1 + static_cast<int>(i) / 2);
      EXPECT_EQ(tops[i]->LevelX, column);
      EXPECT_EQ(tops[i]->LevelY, i % 2 == 0 ? y0 + 2 : y0 + 10 - 2);
      EXPECT_EQ(bases[i]->LevelX, column);
      EXPECT_EQ(bases[i]->LevelY, tops[i]->LevelY + 1);
      EXPECT_EQ(tops[i]->TileUnder, NamedTiles.SlabFloor);
      EXPECT_EQ(tops[i]->Weight, 200000);
      EXPECT_EQ(tops[i]->Passable, "No");
      EXPECT_EQ(tops[i]->Name, "");
    }
    // The slab floor is checked on a square away from the pillars, so it covers the room floor and
    // not only the squares under pillar tops.
    EXPECT_EQ(Level.LevelMap(x0 + 1, y0 + 1).TileID, NamedTiles.SlabFloor);
  }
}

TEST_F(SpecialRoomsTest, GuardRoomIsLitWithTablesChairsAndGuards) {
  Plan(12, 9, 9);
  // Four plain torches; four tables: the first in the far corner, whose
  // chair finds no floor in six tries and is left out.
  ForcedDraws f(Kind(3, {2, 2, 2, 2, 4,
                         7, 7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                         1, 1, 1, 1, 1, 2,
                         3, 3, 1, 2, 2, 1,
                         4, 4, 2, 1, 2, 1, 2, 1, 2}));
  f.Always(1, 30, 2);
  AddRoom();
  ASSERT_EQ(f.Remaining(), 0u);
  EXPECT_EQ(Gen.SpecialRoomName, "Guard Room");
  EXPECT_TRUE(NewRoom().Lit);
  // AddRoom leaves this flag up until the room is populated.
  EXPECT_TRUE(BuildCells.FillingGuardRoom);
  EXPECT_EQ(MapPicture(x0, y0, 10, 1), "###*##*###");
  const auto tables = ObjectsWithTile(NamedTiles.Table);
  ASSERT_EQ(tables.size(), 4u);
  const std::pair<int, int> at[] = {{38, 28}, {32, 22}, {34, 24}, {35, 25}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(tables[i]->LevelX, at[i].first);
    EXPECT_EQ(tables[i]->LevelY, at[i].second);
    EXPECT_EQ(tables[i]->Weight, 20000);
  }
  auto chairs = ObjectsWithTile(NamedTiles.Chair);
  const auto blank = ObjectsWithTile(NamedTiles.ChairBlank);
  // Both chair tiles are counted together, so the four expected chairs may be of either kind.
  chairs.insert(chairs.end(), blank.begin(), blank.end());
  ASSERT_EQ(chairs.size(), 4u);
  for (const LevelObject* c : chairs) {
    EXPECT_EQ(c->Weight, 12000);
    EXPECT_EQ(Level.LevelMap(c->LevelX, c->LevelY).CellKind, "Floor") << At(c->LevelX, c->LevelY);
  }
  // (39, 29) is diagonally beside the far-corner table at (38, 28); nothing stands there because
  // that table's chair was left out.
  EXPECT_FALSE(ObjectAtXY(39, 29));

  // PopulateRoom must lower the flag, and every monster it places, read from slot 1 on, must be an
  // Orc Warrior.
  PopulateRoom();
  EXPECT_FALSE(BuildCells.FillingGuardRoom);
  for (size_t i = 1; i < Level.MonsterList.size(); ++i) EXPECT_EQ(Level.MonsterList[i].Name, "Orc Warrior");
}

// A guard room's wall where a chair found no floor can later become the
// alcove of the arrival staircase: the player arrives on a square nothing
// blocks.
TEST_F(SpecialRoomsTest, TheArrivalAlcoveInAGuardRoomWallHoldsNoChair) {
  // The room is built in an inner scope so its ForcedDraws ends before the stair digging below
  // draws from ScriptedRandom.
  Plan(12, 9, 9);
  {
    // The first table at (38, 24) beside the east wall; its chair tries
    // only the wall in six tries, last (39, 25). Then the three tables of
    // the test above.
    ForcedDraws f(Kind(3, {2, 2, 2, 2, 4,
                           7, 3, 1, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 1,
                           1, 1, 1, 1, 1, 2,
                           3, 3, 1, 2, 2, 1,
                           4, 4, 2, 1, 2, 1, 2, 1, 2}));
    f.Always(1, 30, 2);
    AddRoom();
    ASSERT_EQ(f.Remaining(), 0u);
    ASSERT_EQ(Gen.SpecialRoomName, "Guard Room");
    ASSERT_EQ(ObjectsWithTile(NamedTiles.Table).size(), 4u);
  }
  // The alcove at (39, 25), facing east.
  ScriptedRandom r{37, 23};
  DigStairsAlcove();
  ASSERT_TRUE(BuildCells.ArrivalStairsPlaced);
  ASSERT_EQ(Player.PlayerX, 39);
  ASSERT_EQ(Player.PlayerY, 25);
  EXPECT_EQ(Level.LevelMap(39, 25).TileID, NamedTiles.StairsUp);
  // Both checks are made because an object that does not block would still leave the arrival
  // square occupied.
  EXPECT_FALSE(BlockingObjectAtXY(39, 25));
  EXPECT_FALSE(ObjectAtXY(39, 25));
}

// Only Kind(4) is queued here. The room ends up three squares wider than planned, growing from 9
// to 12, and is checked cell by cell.
TEST_F(SpecialRoomsTest, FourChambersGrowToTwelveAndSealAMonsterAndAChestInEach) {
  Plan(12, 9, 9);
  ForcedDraws f(Kind(4));
  f.Always(1, 30, 2);
  AddRoom();
  EXPECT_EQ(Gen.SpecialRoomName, "Four Chambers");
  const Room& room = NewRoom();
  EXPECT_EQ(room.X2, x0 + 12);
  EXPECT_EQ(room.Y2, y0 + 12);
  EXPECT_FALSE(room.Lit);
  EXPECT_EQ(Gen.PlanWidth, 12);
  // RoomWidth counts cells from x0 to x0 + 12 inclusive, one more than PlanWidth.
  EXPECT_EQ(Gen.RoomWidth, 13);
  EXPECT_EQ(MapPicture(x0, y0 + 12, 13, 1), "#############");
  int traps = 0, coreWalls = 0;
  for (int y = y0; y <= y0 + 12; ++y)
    for (int x = x0; x <= x0 + 12; ++x) {
      const MapCell& c = Level.LevelMap(x, y);
      if (c.TrapKind > 0) {
        ++traps;
        EXPECT_LE(c.TrapKind, 16);
      }
      // Position inside each 6-cell chamber block that starts at x0 + 1. Offsets 1..3 on both axes
      // form the 3 x 3 core, whose middle (2, 2) is the sealed cell.
      const int cx = (x - x0 - 1) % 6, cy = (y - y0 - 1) % 6;
      const bool inCore = x > x0 && y > y0 && x < x0 + 12 && y < y0 + 12 && cx >= 1 && cx <= 3 && cy >= 1 && cy <= 3;
      if (inCore && !(cx == 2 && cy == 2)) {
        coreWalls += c.TileID == NamedTiles.Wall && c.CellKind == "Wall" && !c.Passable;
      }
    }
  // The count fits 16 traps a chamber: a 5 x 5 quadrant between the outer wall and the free cross
  // holds 25 cells, and the 3 x 3 core takes 9 of them. Four quadrants of 16 give 64.
  EXPECT_EQ(traps, 64);
  // Eight wall cells round each of the four sealed centres give 32.
  EXPECT_EQ(coreWalls, 32);
  // The free cross between the chambers.
  for (int k = 1; k < 12; ++k) {
    EXPECT_EQ(Level.LevelMap(x0 + 6, y0 + k).TrapKind, 0);
    EXPECT_EQ(Level.LevelMap(x0 + k, y0 + 6).TrapKind, 0);
  }
  ASSERT_EQ(Level.MonstCount, 5);
  for (const auto& [cx, cy] : {std::pair{x0 + 3, y0 + 3}, {x0 + 9, y0 + 3}, {x0 + 3, y0 + 9}, {x0 + 9, y0 + 9}}) {
    SCOPED_TRACE(testing::Message() << cx << "," << cy);
    bool monster = false, chest = false;
    for (size_t i = 1; i < Level.MonsterList.size(); ++i)
      monster |= Level.MonsterList[i].LevelX == cx && Level.MonsterList[i].LevelY == cy;
    for (size_t i = 1; i < Level.LevelObjectList.size(); ++i)
      chest |= Level.LevelObjectList[i].LevelX == cx && Level.LevelObjectList[i].LevelY == cy &&
               Level.LevelObjectList[i].Type == "Chest";
    EXPECT_TRUE(monster);
    EXPECT_TRUE(chest);
    EXPECT_TRUE(Level.LevelMap(cx, cy).Passable);
    // All eight neighbours of each centre must be impassable, so the monster and the chest are
    // sealed in.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx || dy) {
          EXPECT_FALSE(Level.LevelMap(cx + dx, cy + dy).Passable);
        }
  }
}

TEST_F(SpecialRoomsTest, FourChambersThatCannotGrowOverRockBecomeAHall) {
  Plan(12, 9, 9);
  // A floor square inside the area the room would grow into (up to x0 + 12) stops the growth.
  Lay(x0 + 11, y0 + 4, {"."});
  ForcedDraws f(Kind(4));
  f.Always(1, 30, 2);
  AddRoom();
  ASSERT_EQ(f.Remaining(), 0u);
  EXPECT_EQ(Gen.SpecialRoomName, "Hall");
  EXPECT_EQ(Gen.SpecialKind, 2);
  // The fallback hall keeps the planned width of 9. Its 8 pillar tops match the 4 columns of the
  // width-9 hall case above.
  EXPECT_EQ(NewRoom().X2, x0 + 9);
  EXPECT_EQ(ObjectsWithTile(NamedTiles.PillarTop).size(), 8u);
  EXPECT_EQ(SquareChar(Level.LevelMap(x0 + 11, y0 + 4)), '.');
  EXPECT_EQ(Level.MonstCount, 0);
}

TEST_F(SpecialRoomsTest, SecretTempleHasAnAltarNearItsMiddle) {
  // The roll after the kind picks the altar: 1 gives the broken pair, 2 the whole pair.
  for (long long roll : {1, 2}) {
    SCOPED_TRACE(roll);
    Plan(8, 9, 11);
    ForcedDraws f(Kind(5, {roll}));
    f.Always(1, 30, 2);
    AddRoom();
    ASSERT_EQ(f.Remaining(), 0u);
    EXPECT_EQ(Gen.SpecialRoomName, "Secret Temple");
    const int16_t left = roll == 1 ? NamedTiles.BrokenAltarLeft : NamedTiles.AltarLeft;
    const int16_t right = roll == 1 ? NamedTiles.BrokenAltarRight : NamedTiles.AltarRight;
    // Slot 0 plus the altar's left and right halves, and nothing else.
    ASSERT_EQ(Level.LevelObjectList.size(), 3u);
    EXPECT_EQ(Level.LevelObjectList[1].TileID, left);
    EXPECT_EQ(Level.LevelObjectList[1].LevelX, x0 + 4);
    EXPECT_EQ(Level.LevelObjectList[1].LevelY, y0 + 5);
    EXPECT_EQ(Level.LevelObjectList[2].TileID, right);
    EXPECT_EQ(Level.LevelObjectList[2].LevelX, x0 + 5);
    EXPECT_EQ(Level.LevelObjectList[2].TileUnder, NamedTiles.Floor);
    EXPECT_EQ(Level.LevelObjectList[2].Weight, 200000);
    EXPECT_EQ(Level.LevelMap(x0 + 1, y0 + 1).TileID, NamedTiles.Floor);
  }
}

TEST_F(SpecialRoomsTest, StorageRoomIsFullOfBarrels) {
  Plan(8, 9, 9);
  std::vector<long long> q = {3, 8};  // "StoneFloor", eight barrels
  // Each barrel takes three draws. The first alternates 1, 2, 1, 2, which fits the even split of
  // full and empty barrels checked below.
  for (int n = 0; n < 8; ++n) q.insert(q.end(), {1 + n % 2, 1 + n % 7, 7 - n % 7});
  ForcedDraws f(Kind(6, q));
  f.Always(1, 30, 2);
  AddRoom();
  ASSERT_EQ(f.Remaining(), 0u);
  EXPECT_EQ(Gen.SpecialRoomName, "Storage Room");
  EXPECT_FALSE(NewRoom().Lit);
  const auto full = ObjectsWithTile(NamedTiles.Barrel), empty = ObjectsWithTile(NamedTiles.EmptyBarrel);
  EXPECT_EQ(full.size(), 4u);
  EXPECT_EQ(empty.size(), 4u);
  EXPECT_EQ(full[0]->LevelX, x0 + 2);
  EXPECT_EQ(full[0]->LevelY, y0 + 8);
  EXPECT_EQ(full[0]->TileUnder, NamedTiles.StoneFloor);
  EXPECT_EQ(full[0]->Weight, 25000);
}

TEST_F(SpecialRoomsTest, CatacombHasGravesAndNowAndThenAStatue) {
  Plan(8, 9, 9);
  std::vector<long long> q = {8};
  // One grave in eight gets a second draw of 1. That is n = 5, whose first draw is 2, and this
  // fits Tombstone2 counting 3 while Tombstone counts 4, with one statue.
  for (int n = 0; n < 8; ++n) q.insert(q.end(), {1 + n % 2, n == 5 ? 1 : 2, 4, 4});
  ForcedDraws f(Kind(7, q));
  f.Always(1, 30, 2);
  AddRoom();
  ASSERT_EQ(f.Remaining(), 0u);
  EXPECT_EQ(Gen.SpecialRoomName, "Catacomb");
  EXPECT_EQ(ObjectsWithTile(NamedTiles.Tombstone).size(), 4u);
  EXPECT_EQ(ObjectsWithTile(NamedTiles.Tombstone2).size(), 3u);
  EXPECT_EQ(ObjectsWithTile(NamedTiles.StatueHead).size(), 1u);
  EXPECT_EQ(ObjectsWithTile(NamedTiles.StatueHead)[0]->TileUnder, NamedTiles.Floor);
}

}  // namespace
}  // namespace vx
