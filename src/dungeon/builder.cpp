#include "dungeon/builder.h"

#include <algorithm>
#include <string>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "dungeon/cells.h"
#include "dungeon/corridors.h"
#include "dungeon/level.h"
#include "dungeon/monster_place.h"
#include "dungeon/objects.h"
#include "dungeon/rooms.h"
#include "dungeon/stairs.h"
#include "dungeon/village.h"
#include "platform/display.h"
#include "player/player.h"
#include "shops/shops.h"

namespace vx {

GenState Gen;

void ResetGen() { Gen = GenState{}; }

namespace {

// Back to the single zeroed element 0, keeping the memory for the next level.
template <typename T>
void EmptyList(std::vector<T>& list) {
  list.resize(1);
  list[0] = T{};
}

}  // namespace

void StartBuild() {
  Gen.FreeSquareAnswer = "No";
  Gen.StairsBuilt = 0;
  Level.MonstCount = 0;
  Level.NextObjectIndex = 0;
  Level.RoomCount = 0;
  Gen.CorridorCount = 0;
  Gen.BuildAttempts = 0;
  Level.LevelMonsterTotal = 0;
  Level.ShriekCount = 0;
  Gen.ArrivalStairsPlaced = false;
  Gen.LevelBuilt = false;
  Gen.FillingGuardRoom = false;
  Gen.LevelBuilding = true;
  if (!Gen.KeepLookups) Gen.Lookups = GenState::KindLookups{};
  Gen.MonsterSquares = GenState::SquareMarks{};
  Gen.ObjectSquares = GenState::SquareMarks{};
  Gen.DeferredMonsterKinds.clear();

  EmptyList(Level.MonsterList);
  EmptyList(Level.LevelObjectList);
  EmptyList(Level.Rooms);

  if (World.CurrentDepth > Player.DeepestDepth) Player.DeepestDepth = World.CurrentDepth;
}

void FillWithRock() {
  MapCell rock;
  rock.TileID = NamedTiles.Earth;
  Level.LevelMap.Fill(rock);
}

bool AcceptLayout() {
  // MonstCount counts the list head: 14 means 13 monsters.
  return !(Gen.CorridorCount > 12 || Level.RoomCount < 6 || Level.MonstCount < 14);
}

bool BuildDungeonLayout() {
  SetMonsterDepthCap();
  CountItemKinds();
  FillWithRock();
  SeedQuartzVeins();

  // The first room, near the middle of the map; it always fits.
  Gen.SiteX = static_cast<int16_t>(RandomInt(20) + 70);
  Gen.SiteY = static_cast<int16_t>(RandomInt(20) + 30);
  Gen.PlanWidth = static_cast<int16_t>(RandomInt(10) + 7);
  Gen.PlanHeight = static_cast<int16_t>(RandomInt(10) + 7);
  CheckRoomArea();
  AddRoom();
  if (!Gen.IsSpecialRoom) FloorRoom();
  PopulateRoom();

  const int16_t target = RandomRange(6, 12);
  const int16_t wall = NamedTiles.Wall;
  while (Gen.BuildAttempts < 5000 && Level.RoomCount != target) {
    if (Gen.CorridorCount > 12) break;
    // Most sites are not wall, which FindCorridorStart asks first: such an
    // attempt changes nothing but the site and the count, so the misses run
    // in a tight loop of their own.
    int32_t attempts = Gen.BuildAttempts;
    int16_t x = 0, y = 0;
    bool onWall = false;
    for (;;) {
      // Whole pairs of draws straight from the values made ahead ...
      const ReadyLongs ready = ReadyRandomLongs();
      uint32_t used = 0;
      while (used + 2 <= ready.Count) {
        x = RandomRangeOf(5, 120, ready.Values[used]);
        y = RandomRangeOf(5, 70, ready.Values[used + 1]);
        used += 2;
        onWall = Level.LevelMap(x, y).TileID == wall;
        if (onWall || ++attempts >= 5000) break;
      }
      TakeRandomLongs(used);
      if (onWall || attempts >= 5000) break;
      // ... and the pair that straddles a block (or every pair while scripted).
      x = RandomRange(5, 120);
      y = RandomRange(5, 70);
      onWall = Level.LevelMap(x, y).TileID == wall;
      if (onWall || ++attempts >= 5000) break;
    }
    Gen.SiteX = x;
    Gen.SiteY = y;
    Gen.BuildAttempts = attempts;
    if (!onWall) break;
    if (FindCorridorStart()) DigCorridor();
    ++Gen.BuildAttempts;
  }
  return AcceptLayout();
}

bool FinishDungeon() {
  if (!PlaceArrivalStairs()) return false;
  // The deepest level leads nowhere further down.
  if (World.CurrentDepth < 25 && !PlaceDepartureStairs()) return false;
  return EnsureChests();
}

void BuildLevel() {
  // No caller may take the player above the village or below the last level.
  World.CurrentDepth = std::clamp<int16_t>(World.CurrentDepth, 0, 25);
  Gen.MonsterTileCache.fill(0);
  Gen.ItemTileCache.fill(0);
  Gen.Lookups = GenState::KindLookups{};
  Gen.KeepLookups = true;

  // A rejected level is built again from scratch, with the draws going on
  // where they stopped; the first build that passes is the level.
  for (int build = 1;; ++build) {
    Gen.BuildCount = build;
    StartBuild();
    if (World.CurrentDepth == 0) {
      MakeVillage();
      break;
    }
    Gen.DeferMonsterTexts = true;
    const bool kept = BuildDungeonLayout() && FinishDungeon();
    Gen.DeferMonsterTexts = false;
    if (kept) {
      CompleteMonsterTexts();
      break;
    }
    if (build >= kMaxLevelBuilds) {
      Gen.LevelBuilding = false;
      Gen.KeepLookups = false;
      FatalBox("The level at depth " + std::to_string(World.CurrentDepth) + " could not be built: " +
               std::to_string(kMaxLevelBuilds) +
               " attempts were all rejected (too few rooms, monsters, staircases or chests). The game data "
               "cannot make this level.");
    }
  }

  Gen.LevelBuilt = true;
  Gen.LevelBuilding = false;
  Gen.KeepLookups = false;
  SupplyShop();
}

}  // namespace vx
