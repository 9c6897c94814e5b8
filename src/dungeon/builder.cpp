#include "dungeon/builder.h"

#include <algorithm>
#include <cstddef>
#include <string>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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
BuildCellState BuildCells;
ArrivalState Arrival;


namespace {

// The corridor-start search's sites: x from values[2k] as RandomRange(5,
// 120), y from values[2k + 1] as RandomRange(5, 70). Answers the first k of
// `pairs` whose square has the tile `wall`, or `pairs` when none has.
uint32_t FirstWallSiteFrom(uint32_t k, const uint32_t* values, uint32_t pairs, int16_t wall) {
  for (; k < pairs; ++k) {
    const int16_t x = RandomRangeOf(5, 120, values[2 * k]);
    const int16_t y = RandomRangeOf(5, 70, values[2 * k + 1]);
    if (Level.LevelMap.Inner(x, y).TileID == wall) return k;
  }
  return pairs;
}

#if defined(__x86_64__)
#define VX_WIDE __attribute__((target("avx512f,avx512dq,avx512vl")))
#if defined(__GNUC__) && !defined(__clang__)
// GCC 12's own AVX-512 headers start values from an undefined register.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// v % d for eight values below 2^31: v - d floor((v + 0.5) / d) in doubles.
// (v + 0.5) / d lies at least 0.5 / d from a whole number, far beyond the
// rounding of one product, so the floor is exact.
VX_WIDE inline __m256i Remainder8(__m256i v, int d) {
  const __m512d q = _mm512_mul_pd(_mm512_add_pd(_mm512_cvtepu32_pd(v), _mm512_set1_pd(0.5)), _mm512_set1_pd(1.0 / d));
  return _mm256_sub_epi32(v, _mm256_mullo_epi32(_mm512_cvttpd_epu32(q), _mm256_set1_epi32(d)));
}

// Eight sites at a time.
VX_WIDE uint32_t FirstWallSite512(const uint32_t* values, uint32_t pairs, int16_t wall) {
  const int* tiles = reinterpret_cast<const int*>(&Level.LevelMap.Inner(1, 1));
  static_assert(sizeof(MapCell) == 12 && offsetof(MapCell, TileID) == 0);
  const __m256i wanted = _mm256_set1_epi32(static_cast<uint16_t>(wall));
  const __m256i low16 = _mm256_set1_epi32(0xFFFF);
  uint32_t k = 0;
  for (; k + 8 <= pairs; k += 8) {
    const __m512i pair = _mm512_loadu_si512(values + 2 * k);
    const __m256i xs = _mm512_cvtepi64_epi32(_mm512_and_si512(pair, _mm512_set1_epi64(0xFFFFFFFF)));
    const __m256i ys = _mm512_cvtepi64_epi32(_mm512_srli_epi64(pair, 32));
    // Cell (x, y) is number (y - 1) * 128 + x - 1, with x = 5 + xs % 116 and
    // y = 5 + ys % 66; a cell is three 4-byte words and TileID its first half.
    const __m256i cell = _mm256_add_epi32(_mm256_slli_epi32(Remainder8(ys, 66), 7),
                                          _mm256_add_epi32(Remainder8(xs, 116), _mm256_set1_epi32(4 * kMapWidth + 4)));
    const __m256i words = _mm256_add_epi32(cell, _mm256_add_epi32(cell, cell));
    const __m256i tile = _mm256_and_si256(_mm256_i32gather_epi32(tiles, words, 4), low16);
    const __mmask8 hit = _mm256_cmpeq_epi32_mask(tile, wanted);
    if (hit) return k + static_cast<uint32_t>(__builtin_ctz(hit));
  }
  return FirstWallSiteFrom(k, values, pairs, wall);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#undef VX_WIDE
#endif

uint32_t FirstWallSite(const uint32_t* values, uint32_t pairs, int16_t wall) {
#if defined(__x86_64__)
  static const bool wide = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
                           __builtin_cpu_supports("avx512vl");
  if (wide) return FirstWallSite512(values, pairs, wall);
#endif
  return FirstWallSiteFrom(0, values, pairs, wall);
}

}  // namespace

void StartBuild() {
  // Every build starts from an empty level and fresh build cells
  // (ResetLevel, which keeps the lists' memory).
  if (Resets.Level) Resets.Level();
  Gen.LevelBuilding = true;
  if (!Gen.KeepLookups) Gen.Lookups = GenState::KindLookups{};

  if (World.CurrentDepth > Player.DeepestDepth) Player.DeepestDepth = World.CurrentDepth;
}

void FillWithRock() {
  MapCell rock;
  rock.TileID = NamedTiles.Earth;
  Level.LevelMap.Fill(rock);
}

bool AcceptLayout() {
  // MonstCount counts the list head: 14 means 13 monsters.
  return !(BuildCells.CorridorCount > 12 || Level.RoomCount < 6 || Level.MonstCount < 14);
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
  while (BuildCells.BuildAttempts < 5000 && Level.RoomCount != target) {
    if (BuildCells.CorridorCount > 12) break;
    // Most sites are not wall, which FindCorridorStart asks first: such an
    // attempt changes nothing but the site and the count, so the misses run
    // in a tight loop of their own.
    int32_t attempts = BuildCells.BuildAttempts;
    int16_t x = 0, y = 0;
    bool onWall = false;
    for (;;) {
      // Whole pairs of draws straight from the values made ahead ...
      const ReadyLongs ready = ReadyRandomLongs();
      const uint32_t pairs = std::min<uint32_t>(ready.Count / 2, static_cast<uint32_t>(5000 - attempts));
      if (pairs > 0) {
        const uint32_t first = FirstWallSite(ready.Values, pairs, wall);
        // The site of the hit, or of the last miss when there is none.
        const uint32_t last = std::min(first, pairs - 1);
        x = RandomRangeOf(5, 120, ready.Values[2 * last]);
        y = RandomRangeOf(5, 70, ready.Values[2 * last + 1]);
        TakeRandomLongs(2 * (last + 1));
        onWall = first < pairs;
        attempts += static_cast<int32_t>(onWall ? first : pairs);
        if (onWall || attempts >= 5000) break;
      }
      // ... and the pair that straddles a block (or every pair while scripted).
      x = RandomRange(5, 120);
      y = RandomRange(5, 70);
      onWall = Level.LevelMap(x, y).TileID == wall;
      if (onWall || ++attempts >= 5000) break;
    }
    Gen.SiteX = x;
    Gen.SiteY = y;
    BuildCells.BuildAttempts = attempts;
    if (!onWall) break;
    if (FindCorridorStart()) DigCorridor();
    ++BuildCells.BuildAttempts;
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

  BuildCells.LevelBuilt = true;
  Gen.LevelBuilding = false;
  Gen.KeepLookups = false;
  SupplyShop();
}

}  // namespace vx
