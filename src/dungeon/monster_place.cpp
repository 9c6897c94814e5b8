#include "dungeon/monster_place.h"

#include <algorithm>
#include <cstdlib>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/cells.h"
#include "dungeon/level.h"
#include "dungeon/objects.h"
#include "dungeon/village.h"
#include "monsters/services.h"
#include "player/find_object.h"

namespace vx {

namespace {

// Dungeon draws start here: kinds 1 to 14 are the village's people.
constexpr int kFirstDungeonKind = 15;
// A monster attempt that keeps meeting objects gives up after this many
// fresh squares.
constexpr int kMaxObjectRetries = 1000;
// Redraws of the final opponent's kind before the attempt is given up.
constexpr int kMaxWinnerRedraws = 1000;

// The index of the tail: the linked element with IsLast, searched from the
// highest element down (dead monsters taken out keep their places and their
// 9999 links).
size_t TailIndex(size_t below) {
  auto& list = Level.MonsterList;
  for (size_t i = below; i-- > 0;)
    if (list[i].IsLast && list[i].PrevIndex != 9999) return i;
  return 0;
}

bool LevelHoldsObject() { return Level.LevelObjectList.size() > 1; }

// Whether an element of `list` may lie on (x, y). The elements below
// `complete` (placed for good) are marked once; elements beyond, still being
// made, are looked at one by one. False means none lies there; true only
// that the walk along the list must tell.
template <typename T>
bool MayLieOn(BuildCellState::SquareMarks& marks, const std::vector<T>& list, long long complete, int x, int y) {
  const size_t done = std::min(static_cast<size_t>(std::max(complete, 0LL)), list.size());
  // A list emptied or cut since: start again.
  if (marks.Covered > done) marks = BuildCellState::SquareMarks{};
  auto bit = [](int mx, int my) { return static_cast<size_t>((my - 1) * kMapWidth + (mx - 1)); };
  for (; marks.Covered < done; ++marks.Covered) {
    const T& e = list[marks.Covered];
    if (LevelMapGrid::IsOnMap(e.LevelX, e.LevelY)) {
      const size_t b = bit(e.LevelX, e.LevelY);
      marks.Bits[b / 64] |= uint64_t{1} << (b % 64);
    }
  }
  if (!LevelMapGrid::IsOnMap(x, y)) return true;
  const size_t b = bit(x, y);
  if (marks.Bits[b / 64] & (uint64_t{1} << (b % 64))) return true;
  for (size_t i = done; i < list.size(); ++i)
    if (list[i].LevelX == x && list[i].LevelY == y) return true;
  return false;
}

bool ObjectOnPlaceSquare() {
  if (!LevelHoldsObject()) return false;
  Cmd.TargetX = Gen.PlaceX;
  Cmd.TargetY = Gen.PlaceY;
  // Most squares hold nothing: within BuildLevel the marks tell so without
  // the walk, and the answer is what FindObjectAt leaves for an empty square.
  if (Gen.KeepLookups &&
      !MayLieOn(BuildCells.ObjectSquares, Level.LevelObjectList, Level.NextObjectIndex, Gen.PlaceX, Gen.PlaceY)) {
    Cmd.TargetObjectTile = 0;
    return false;
  }
  FindObjectAt();
  return Cmd.TargetObjectTile != 0;
}

bool MonsterOnPlaceSquare() {
  if (Gen.KeepLookups &&
      !MayLieOn(BuildCells.MonsterSquares, Level.MonsterList, Level.MonstCount, Gen.PlaceX, Gen.PlaceY))
    return false;
  return MonsterAtXY(Gen.PlaceX, Gen.PlaceY);
}

int16_t DepthItemCount() {
  if (!Gen.LevelBuilding) return CountItemsUpToDepth();
  int16_t& known = Gen.Lookups.DepthItemCount;
  if (known == 0) known = static_cast<int16_t>(CountItemsUpToDepth() + 1);
  return static_cast<int16_t>(known - 1);
}

// A kind looked up by name once per build: the cache holds it plus one.
int16_t CachedKind(int16_t& cache, std::string_view name) {
  if (!Gen.LevelBuilding) return MonsterIndexByName(name);
  if (cache == 0) cache = static_cast<int16_t>(MonsterIndexByName(name) + 1);
  return static_cast<int16_t>(cache - 1);
}

// Whether the kind's hit points are the maximum of its dice rather than a roll.
bool MaxHitPoints(int16_t row, const std::string& def) {
  if (!Gen.LevelBuilding || row < 0 || row >= static_cast<int>(Gen.Lookups.MonsterMaxHP.size()))
    return InStrNoCase(def, "MHP") > 0;
  int8_t& known = Gen.Lookups.MonsterMaxHP[static_cast<size_t>(row)];
  if (known == 0) known = InStrNoCase(def, "MHP") > 0 ? 1 : 2;
  return known == 1;
}

}  // namespace

int16_t MonsterTileNumber(long long kind) {
  if (!IsMonsterKind(kind)) return 0;
  const bool cached = Gen.LevelBuilding && kind < static_cast<long long>(Gen.MonsterTileCache.size());
  if (cached && Gen.MonsterTileCache[static_cast<size_t>(kind)] > 0)
    return static_cast<int16_t>(Gen.MonsterTileCache[static_cast<size_t>(kind)] - 1);
  const int16_t tile = TileIndexLast(MonsterTypes[kind].Name);
  if (cached) Gen.MonsterTileCache[static_cast<size_t>(kind)] = static_cast<int16_t>(tile + 1);
  return tile;
}

std::string_view GuardKindName(int depth) {
  if (depth < 5) return "Kobold";
  if (depth <= 9) return "Orc";
  if (depth <= 14) return "Orc Warrior";
  if (depth <= 19) return "Hok-Bar Orc";
  if (depth <= 25) return "Troll";
  return {};
}

Monster& LinkNewMonster() {
  auto& list = Level.MonsterList;
  const size_t n = static_cast<size_t>(std::max<int16_t>(Level.MonstCount, 1));
  if (list.size() <= n) {
    list.resize(n + 1);
  } else {
    list[n] = Monster{};
  }
  // Linked after the real tail: the element just below may have died and
  // been taken out of the list.
  const size_t tail = TailIndex(n);
  list[tail].IsLast = false;
  list[tail].NextIndex = static_cast<int16_t>(n);
  Monster& m = list[n];
  m.IsHead = false;
  m.IsLast = true;
  m.PrevIndex = static_cast<int16_t>(tail);
  m.NextIndex = 0;
  return m;
}

void CopyKindTexts(Monster& m, const MonsterType& t) {
  m.Name = t.Name;
  m.AttackTypes = t.AttackTypes;
  m.AttackDesc = t.AttackDesc;
  m.Carries = t.Carries;
  m.MaxGoldObj = t.MaxGoldObj;
  m.Spells = t.Spells;
  m.Weapon = t.Weapon;
  m.MoveType = t.MoveType;
  m.ExtraText = t.ExtraText;
}

void TakeKindTraits(Monster& m, const MonsterType& t) {
  m.AC = t.AC;
  m.DetectRadius = t.DetectRadius;
  m.Speed = t.Speed;
  m.Def = t.Def;
  m.ExpForKill = t.ExpForKill;
  m.Level = t.Level;
  m.Invisible = t.Invisible;
  m.Multiply = t.Multiply;
  m.ThroughDoor = t.ThroughDoor;
  m.ThroughWall = t.ThroughWall;
  m.ThroughCreat = t.ThroughCreat;
  m.PicksUp = t.PicksUp;
  m.Digs = t.Digs;
  m.HPRoll = t.HPRoll;
  m.HPSides = t.HPSides;
  m.Intel = t.Intel;
  m.DamRoll = t.DamRoll;
  m.DamSides = t.DamSides;
  m.Dam2Roll = t.Dam2Roll;
  m.Dam2Sides = t.Dam2Sides;
  m.Dam3Roll = t.Dam3Roll;
  m.Dam3Sides = t.Dam3Sides;
}

void SpawnMonster() {
  auto& list = Level.MonsterList;
  if (BuildCells.FillingGuardRoom) {
    const std::string_view guard = GuardKindName(World.CurrentDepth);
    if (!guard.empty()) {
      const int16_t k = CachedKind(Gen.Lookups.GuardKind, guard);
      if (IsMonsterKind(k)) Gen.NewMonsterKind = k;
    }
  }
  if (Level.MonstCount <= 0) {
    if (list.empty()) list.resize(1);
    Monster& head = list[0];
    head = Monster{};
    head.IsHead = true;
    head.IsLast = false;
    head.PrevIndex = 0;
    head.NextIndex = 0;
    Level.MonstCount = 1;
  }

  const size_t n = static_cast<size_t>(Level.MonstCount);
  Monster& m = LinkNewMonster();

  const int16_t kind = Gen.NewMonsterKind;
  const int16_t row = IsMonsterKind(kind) ? kind : 0;
  const MonsterType& t = MonsterTypes[row];
  m.TileID = MonsterTileNumber(kind);
  if (Gen.DeferMonsterTexts) {
    if (BuildCells.DeferredMonsterKinds.size() <= n) BuildCells.DeferredMonsterKinds.resize(n + 1, -1);
    BuildCells.DeferredMonsterKinds[n] = row;
  } else {
    CopyKindTexts(m, t);
  }
  m.LevelX = Gen.PlaceX;
  m.LevelY = Gen.PlaceY;
  m.TileUnder = Level.LevelMap(Gen.PlaceX, Gen.PlaceY).TileID;
  m.Sleep = t.Sleep;

  const int16_t sleep = t.Sleep;
  if (sleep == 0) {
    m.SleepCount = 0;
    m.State = "Attack";
  } else {
    const int16_t roll = RandomInt(3);
    if (roll == 1 && sleep != 99) {
      m.SleepCount = sleep;
      m.State = "Asleep";
    } else {
      m.SleepCount = 0;
      m.State = "Attack";
      if (t.Multiply) {
        m.SleepCount = sleep;
        m.State = "Asleep";
      }
      if (sleep == 99) {
        m.SleepCount = RandomInt(7);
        m.State = "Asleep";
      }
    }
  }

  TakeKindTraits(m, t);
  m.SlowWait = 0;
  m.HasteTimer = 0;
  m.SlowTimer = 0;

  // m.Def is the kind's own text here.
  if (MaxHitPoints(row, m.Def)) {
    m.HP = Clamp16(static_cast<long long>(m.HPRoll) * m.HPSides);
  } else {
    m.HP = RollDice(m.HPRoll, m.HPSides);
  }
  m.FullHP = m.HP;

  if (World.CurrentDepth == 0) {
    if (m.Name == "Lord Nargoth" || m.Name == "Tower Guard") {
      m.State = "Stand";
    } else {
      m.State = RandomInt(4) == 1 ? "Idle" : "Random";
    }
    m.SleepCount = 0;
  }
  ++Level.MonstCount;
}

void CompleteMonsterTexts() {
  auto& list = Level.MonsterList;
  const auto& kinds = BuildCells.DeferredMonsterKinds;
  for (size_t i = 1; i < list.size() && i < kinds.size(); ++i)
    if (kinds[i] >= 0) CopyKindTexts(list[i], MonsterTypes[kinds[i]]);
  BuildCells.DeferredMonsterKinds.clear();
}

void SetMonsterDepthCap() {
  const int depth = World.CurrentDepth;
  long long b = depth;
  if (RandomInt(50) == 1) {
    const int16_t spread = RandNormal(0, 4);
    b = std::min<long long>(1 + depth + std::abs(static_cast<int>(spread)), 40);
  }
  if (depth == 0) {
    Gen.MonsterDepthCap = 14;
    return;
  }
  const int kinds = MonsterTypeCount();
  // The row before the first kind from 15 up that is deeper than b; the last
  // kind is never drawn at random. Data with too few kinds still gives a
  // range that starts at 15.
  int cap = std::max(kinds - 1, kFirstDungeonKind);
  for (int i = 1; i + 14 <= kinds; ++i) {
    if (i == kinds - 14 || MonsterTypes[i + 14].Level > b) {
      cap = i + 13;
      break;
    }
  }
  Gen.MonsterDepthCap = static_cast<int16_t>(std::max(cap, kFirstDungeonKind));
}

void PopulateRoom() {
  const int depth = World.CurrentDepth;
  int attempts;
  if (depth != 0) {
    const int16_t a = RandomInt(RoundHalfEven(Gen.RoomWidth / 2.0) + RoundHalfEven(Gen.RoomHeight / 2.0));
    attempts = RandomRange(a + 2, a + 5);
    if (Gen.IsSpecialRoom) {
      const int16_t extra = Gen.SpecialRoomName == "Storage Room" ? RandomRange(5, 10) : RandomRange(10, 20);
      attempts += extra;
    }
    Gen.DepthItemCount = DepthItemCount();
  } else {
    attempts = RandomRange(12, 20);
  }

  const Room room = Level.Rooms[std::min<size_t>(static_cast<size_t>(std::max<int16_t>(Level.RoomCount, 0)),
                                                 Level.Rooms.size() - 1)];
  // Only one final opponent per level: from depth 20 on its kind is drawn
  // again while the level already holds one.
  const int16_t winner = depth >= 20 ? CachedKind(Gen.Lookups.WinnerKind, "Preacher Troll") : kNoKind;
  int retries = 0;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    if (depth != 0) {
      const int16_t xCut = RandomInt(2);
      const int16_t dx = RandomInt(Gen.RoomWidth - xCut);
      Gen.PlaceX = Clamp16(room.X1 + dx);
      const int16_t yCut = RandomInt(2);
      const int16_t dy = RandomInt(Gen.RoomHeight - yCut - 1);
      Gen.PlaceY = Clamp16(room.Y1 + dy);
    } else if (!DrawVillagerSquare()) {
      continue;
    }
    const MapCell& c = Level.LevelMap(Gen.PlaceX, Gen.PlaceY);
    if (!IsFloorCell(c) || !c.Passable) continue;

    const int16_t r = depth == 0 ? 1 : RandomInt(5);
    if (r <= 3) {
      if (depth == 0) {
        Gen.NewMonsterKind = RandomRange(6, 14);
        SpawnMonster();
        continue;
      }
      if (ObjectOnPlaceSquare()) {
        // A monster does not stand on an object: the attempt is made again.
        if (++retries < kMaxObjectRetries) --attempt;
        continue;
      }
      if (Level.MonstCount == 0) {
        Gen.NewMonsterKind = RandomRange(kFirstDungeonKind, Gen.MonsterDepthCap);
        SpawnMonster();
        continue;
      }
      if (MonsterOnPlaceSquare()) continue;
      const int16_t first = RandomRange(kFirstDungeonKind, Gen.MonsterDepthCap);
      const int16_t second = RandomRange(kFirstDungeonKind, Gen.MonsterDepthCap);
      int16_t k = std::max(first, second);
      if (k == winner && LevelHasWinMonster()) {
        int redraws = 0;
        while (k == winner && redraws++ < kMaxWinnerRedraws) k = RandomRange(kFirstDungeonKind, Gen.MonsterDepthCap);
        if (k == winner) continue;
      }
      Gen.NewMonsterKind = k;
      SpawnMonster();
    } else {
      if (ObjectOnPlaceSquare()) continue;
      Gen.NewItemKind = RandomInt(Gen.DepthItemCount);
      if (IsPillarKind(Gen.NewItemKind)) continue;
      PlaceObject();
    }
  }

  if (depth == 0) PlaceVillageCast();
  BuildCells.FillingGuardRoom = false;
}

}  // namespace vx
