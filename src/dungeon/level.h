// The current level: its map, rooms, monsters and the objects lying on it.
// Wiped at the start of every level build; never saved as such.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vx {

constexpr int kMapWidth = 128;
constexpr int kMapHeight = 80;

// The kind of a square, one of the game's words "Wall", "Floor", "Stairs"
// and "Door", kept as one byte: the level builder rewrites all 10,240
// squares for every layout it tries. It compares equal to its word
// (c.CellKind == "Floor") and prints as it.
enum class CellKindCode : uint8_t { Wall, Floor, Stairs, Door };
std::string_view CellKindText(CellKindCode kind);
// The code of one of the four words; false for any other text.
bool CellKindOf(std::string_view word, CellKindCode& kind);
inline bool operator==(CellKindCode kind, std::string_view word) { return CellKindText(kind) == word; }
std::ostream& operator<<(std::ostream& out, CellKindCode kind);

struct MapCell {
  int16_t TileID = 0;
  int16_t Seen = 0;        // 1 seen or detected, 0 not
  bool Passable = false;
  bool Locked = false;
  int16_t Spikes = 0;      // iron spikes in the door, 0..3
  int16_t TrapKind = 0;    // floor trap: 0 none, 1..16
  CellKindCode CellKind = CellKindCode::Wall;
};

// 128 columns by 80 rows, numbered from 1. A coordinate outside the map
// reaches a spare cell instead of memory that is not the map.
class LevelMapGrid {
 public:
  MapCell& operator()(long long x, long long y) {
    if (!IsOnMap(x, y)) { spare_ = MapCell{}; return spare_; }
    return cells_[static_cast<size_t>((y - 1) * kMapWidth + (x - 1))];
  }
  const MapCell& operator()(long long x, long long y) const {
    if (!IsOnMap(x, y)) return empty_;
    return cells_[static_cast<size_t>((y - 1) * kMapWidth + (x - 1))];
  }
  // A square the caller has already kept within the map (the level
  // builder's inner loops): no test.
  MapCell& Inner(int x, int y) { return cells_[static_cast<size_t>((y - 1) * kMapWidth + (x - 1))]; }
  static constexpr bool IsOnMap(long long x, long long y) {
    return x >= 1 && x <= kMapWidth && y >= 1 && y <= kMapHeight;
  }
  // Eight cells (96 bytes) at a time: wide stores instead of one field after another.
  void Fill(const MapCell& c) {
    std::array<MapCell, 8> block;
    block.fill(c);
    static_assert(std::is_trivially_copyable_v<MapCell> && kMapWidth % 8 == 0);
    for (size_t i = 0; i < cells_.size(); i += block.size()) std::memcpy(&cells_[i], block.data(), sizeof block);
  }

 private:
  std::array<MapCell, kMapWidth * kMapHeight> cells_{};
  MapCell spare_{};
  inline static const MapCell empty_{};
};

// The map's outer ring: nothing moves onto it, opens or digs it.
constexpr bool OnOuterRing(long long x, long long y) {
  return x == 1 || x == kMapWidth || y == 1 || y == kMapHeight;
}

// `tile` is one of `tiles`; tile 0 (no tile) is none of them.
constexpr bool TileIsOneOf(int16_t tile, std::initializer_list<int16_t> tiles) {
  if (tile == 0) return false;
  for (int16_t t : tiles)
    if (t == tile) return true;
  return false;
}

struct Room {
  int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Lit = false;
  bool Revealed = false;
};

struct Monster {
  bool IsHead = false;
  bool IsLast = false;
  int16_t PrevIndex = 0;
  int16_t NextIndex = 0;
  std::string Name;
  int16_t TileID = 0;
  int16_t LevelX = 0, LevelY = 0;
  int16_t PlayfieldX = 0, PlayfieldY = 0;
  int16_t TileUnder = 0;
  int16_t HP = 0;
  int16_t AC = 0;
  int16_t Level = 0;
  std::string AttackTypes;
  std::string AttackDesc;
  int16_t DetectRadius = 0;
  int16_t SleepCount = 0;
  int16_t Speed = 0;
  int16_t OldSpeed = 0;
  int16_t SlowWait = 0;
  int16_t HasteTimer = 0, SlowTimer = 0;
  int16_t SpareNumber = 0;
  bool SpareFlag1 = false;
  int16_t ConfusedCount = 0;
  bool SpareFlag2 = false;
  bool Invisible = false, Multiply = false, ThroughDoor = false, ThroughWall = false, ThroughCreat = false,
       PicksUp = false, Digs = false;
  int16_t DamRoll = 0, DamSides = 0, Dam2Roll = 0, Dam2Sides = 0, Dam3Roll = 0, Dam3Sides = 0;
  std::string State;
  std::string OldState;
  std::string Carries, MaxGoldObj;
  std::string Def;
  int16_t ExpForKill = 0;
  std::string Weapon;
  std::string ExtraText;
  std::string Spells;
  std::string MoveType;
  int16_t HPRoll = 0, HPSides = 0;
  int16_t FullHP = 0;
  int16_t Sleep = 0;
  int16_t MultCount = 0;
  int16_t Intel = 0;
  int16_t RetreatX = 0, RetreatY = 0, RetreatFromX = 0, RetreatFromY = 0;
  int16_t EvadeCount = 0;
  int16_t StolenGold = 0;

  friend bool operator==(const Monster&, const Monster&) = default;
};

struct LevelObject {
  std::string Name;
  std::string FullName;
  std::string ItemKey;
  int16_t TileID = 0;
  int16_t LevelX = 0, LevelY = 0;
  std::string Passable;
  int16_t PlayfieldX = 0, PlayfieldY = 0;
  int16_t TileUnder = 0;
  std::string TrapName;
  int16_t PTH = 0, PTD = 0, PAC = 0;
  std::string SpareText;
  int16_t Charges = 0;
  bool Cursed = false;
  std::string CurseKind;
  int16_t SpareNumber = 0;
  int16_t Value = 0;
  std::string Type;
  int16_t DamRoll = 0, DamSides = 0;
  int32_t Weight = 0;
  int16_t AC = 0;
  int16_t Level = 0;
  std::string TrapState;
  bool Identified = false;
  bool SustainAll = false, SeeInv = false, SlayUndead = false, SlayEvil = false, SlayAnimal = false,
       SlayDragon = false, FrostBrand = false, FlameTongue = false, ResistCold = false, ResistAcid = false,
       ResistFire = false, ResistLightning = false, Stealthy = false, FeatherFall = false, FreeAction = false,
       Regeneration = false;
  int16_t SenseRadius = 0, SpareBonus = 0, ModSTR = 0, ModINT = 0, ModWIS = 0, ModCON = 0, ModDEX = 0, ModCHA = 0,
          StealthBonus = 0, SearchBonus = 0;
  bool SustainSTR = false, SustainCON = false, SustainWIS = false, SustainDEX = false, SustainCHA = false,
       SustainINT = false, ImmuneFire = false, ImmuneAcid = false, ImmuneCold = false, DespairFlag = false,
       Aggravation = false, BlindCurse = false;
  int16_t SpeedBonus = 0;
  bool SpareFlag = false;

  friend bool operator==(const LevelObject&, const LevelObject&) = default;
};

// The level being played. Rooms[0], MonsterList[0] (the head) and
// LevelObjectList[0] are never a room, a monster or an object. Wiped with
// the level (ResetLevel); the builder fills it anew for every level.
struct LevelState {
  LevelMapGrid LevelMap;
  std::vector<Room> Rooms = std::vector<Room>(1);
  int16_t RoomCount = 0;
  std::vector<Monster> MonsterList = std::vector<Monster>(1);
  int16_t MonstCount = 0;
  std::vector<LevelObject> LevelObjectList = std::vector<LevelObject>(1);
  int16_t NextObjectIndex = 0;
  // The monsters' turn and the death sequence keep these per level.
  int16_t ShriekCount = 0;
  int16_t LevelMonsterTotal = 0;
};

extern LevelState Level;

// An object 1..last of the level lies on (x, y).
bool ObjectAtXY(long long x, long long y);
// Index i names an object: 1..last of LevelObjectList.
inline bool IsObjectIndex(long long i) { return i >= 1 && i < static_cast<long long>(Level.LevelObjectList.size()); }
// Element i of LevelObjectList; the caller keeps i within the list.
inline LevelObject& ObjectAt(int16_t i) { return Level.LevelObjectList[static_cast<size_t>(i)]; }

}  // namespace vx
