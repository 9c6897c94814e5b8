/*
 * Turns the newest planned room into one of seven special layouts. BuildSpecialRoom draws a kind,
 * reads the site corner and planned size from Gen, and passes them to one builder. Each builder
 * names the room in Gen.SpecialRoomName, draws walls and floor through the shared room routines,
 * then adds furniture, traps, inner walls, monsters or chests on top. Builders read Gen.RoomWidth
 * and Gen.RoomHeight as well as the planned size, and Four Chambers rewrites both, along with the
 * room's far corner, before it draws. Every placement draws from the shared random stream, so the
 * order of the draws fixes the layout.
 */
#include "dungeon/themed_rooms.h"

#include <algorithm>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/cells.h"
#include "dungeon/level.h"
#include "dungeon/monster_place.h"
#include "dungeon/objects.h"
#include "dungeon/rooms.h"

namespace vx {

namespace {

// Weights passed to AppendFurniture with each piece; pillars and altars share the heaviest value.
constexpr int32_t kPillarWeight = 200000;
constexpr int32_t kTableWeight = 20000;
constexpr int32_t kChairWeight = 12000;
constexpr int32_t kAltarWeight = 200000;
constexpr int32_t kBarrelWeight = 25000;
constexpr int32_t kGraveWeight = 25000;

// Indexes Level.Rooms by RoomCount itself; the builders below change this room's lit flag and far
// corner.
Room& NewestRoom() { return Level.Rooms[static_cast<size_t>(Level.RoomCount)]; }

// A pillar is two squares high: its top piece at row top and its base at top + 1, both over slab
// floor.
void Pillar(int x, int top) {
  AppendFurniture(x, top, NamedTiles.PillarTop, NamedTiles.SlabFloor, kPillarWeight);
  AppendFurniture(x, top + 1, NamedTiles.PillarBase, NamedTiles.SlabFloor, kPillarWeight);
}

// Wall squares of a ring with corner (a, b) and size w x h; the cell kind stays.
void WallRing(int a, int b, int w, int h) {
  auto wall = [](int x, int y) {
    MapCell& c = Level.LevelMap(x, y);
    c.TileID = NamedTiles.Wall;
    c.Passable = false;
  };
  // Both loops run to w and h inclusive, so with w = 4 the ring covers columns a..a+4 (five
  // squares), and each corner is written twice.
  for (int k = 0; k <= w; ++k) {
    wall(a + k, b);
    wall(a + k, b + h);
  }
  for (int k = 0; k <= h; ++k) {
    wall(a, b + k);
    wall(a + w, b + k);
  }
}

// A square strictly inside the room, for barrels and graves: column first.
void DrawInteriorSquare(int x0, int y0, int& x, int& y) {
  // The column is drawn before the row, so barrels and graves take their draws in the same order.
  // The offset of 1 keeps the square off the west and north walls.
  const int16_t dx = RandomInt(Gen.RoomWidth - 3);
  x = x0 + 1 + dx;
  const int16_t dy = RandomInt(Gen.RoomHeight - 3);
  y = y0 + 1 + dy;
}

void InnerSanctum(int x0, int y0, int w, int h) {
  Gen.SpecialRoomName = "Inner Sanctum";
  WallRing(x0, y0, w, h);
  // The inner ring is inset by two on every side. With w = 10 it spans columns x0+2..x0+8, which
  // leaves a one-square corridor between the two rings.
  WallRing(x0 + 2, y0 + 2, w - 4, h - 4);
  const int16_t g = RandomInt(w - 4);
  const int16_t r = RandomInt(h - 4);
  const int16_t side = RandomInt(4);
  int x = x0 + 2, y = y0 + 2;
  // The secret door goes on the inner ring: side 1 is its top row, 2 its bottom row, 3 its left
  // column, and any other value of the draw its right column. g and r are both drawn, although
  // each side uses only one of them.
  switch (side) {
    case 1: x = x0 + 2 + g; y = y0 + 2; break;
    case 2: x = x0 + 2 + g; y = y0 + 2 + h - 4; break;
    case 3: x = x0 + 2; y = y0 + 2 + r; break;
    default: x = x0 + 2 + w - 4; y = y0 + 2 + r; break;
  }
  MapCell& door = Level.LevelMap(x, y);
  door.TileID = NamedTiles.SecretDoor;
  door.Passable = false;
  FloorRoom();
}

void Hall(int x0, int y0, int h) {
  Gen.SpecialRoomName = "Hall";
  DrawRoomWalls();
  FloorRoom();
  // One pillar pair goes on every second column from x0+2. RoomWidth 11 gives n = 4 and columns
  // x0+2, x0+4, x0+6 and x0+8. Each pillar fills two rows, so the lower one covers y0+h-2 and
  // y0+h-1.
  const int n = Gen.RoomWidth / 2 - 1;
  for (int i = 1; i <= n; ++i) {
    const int c = x0 + 2 * i;
    Pillar(c, y0 + 2);
    Pillar(c, y0 + h - 2);
  }
}

void GuardRoom(int x0, int y0) {
  Gen.SpecialRoomName = "Guard Room";
  BuildCells.FillingGuardRoom = true;
  NewestRoom().Lit = true;
  DrawRoomWalls();
  FloorRoom();
  // Each table lands strictly inside the walls and may get chairs on its four diagonal neighbours.
  const int16_t tables = RandomRange(4, 8);
  for (int t = 0; t < tables; ++t) {
    const int16_t dx = RandomInt(Gen.RoomWidth - 3);
    const int tx = x0 + 1 + dx;
    const int16_t dy = RandomInt(Gen.RoomHeight - 3);
    const int ty = y0 + 1 + dy;
    AppendFurniture(tx, ty, NamedTiles.Table, NamedTiles.SlabFloor, kTableWeight);
    const int16_t chairs = RandomInt(2);
    for (int c = 0; c < chairs; ++c) {
      int cx = 0, cy = 0;
      bool onFloor = false;
      // Up to six diagonal offsets are tried, and the loop stops at the first one whose square is
      // floor.
      for (int tries = 0; tries < 6 && !onFloor; ++tries) {
        cx = RandomInt(2) == 1 ? 1 : -1;
        cy = RandomInt(2) == 1 ? 1 : -1;
        onFloor = IsFloorCell(Level.LevelMap(tx + cx, ty + cy));
      }
      // A chair that found no floor beside its table is left out: in the
      // wall it would block the corridor or the staircase later made there.
      // Its tile is drawn all the same, so the draws that follow stay as
      // they were.
      const int16_t tile = RandomInt(2) == 1 ? NamedTiles.Chair : NamedTiles.ChairBlank;
      if (onFloor) AppendFurniture(tx + cx, ty + cy, tile, NamedTiles.SlabFloor, kChairWeight);
    }
  }
}

// The Four Chambers grow to 12 x 12 whatever size was planned and tested:
// they may do so only over rock, or their walls would bury what the level
// already holds there and cut its passages.
bool RoomCanGrowTo12(int x0, int y0) {
  // Scans the 13 x 13 block x0..x0+12 and skips the part the planned room covers. With a 9 x 9
  // plan, every square in column x0+10 or beyond, or in row y0+10 or beyond, must be Earth or
  // Quartz.
  for (int y = y0; y <= y0 + 12; ++y)
    for (int x = x0; x <= x0 + 12; ++x) {
      if (x <= x0 + Gen.PlanWidth && y <= y0 + Gen.PlanHeight) continue;
      const int16_t t = Level.LevelMap(x, y).TileID;
      if (t != NamedTiles.Earth && t != NamedTiles.Quartz) return false;
    }
  return true;
}

void FourChambers(int x0, int y0) {
  Gen.SpecialRoomName = "Four Chambers";
  // The size is forced before the walls are drawn, so DrawRoomWalls and FloorRoom work on the
  // 13-square room and its new far corner.
  Gen.PlanWidth = 12;
  Gen.PlanHeight = 12;
  Gen.RoomWidth = 13;
  Gen.RoomHeight = 13;
  NewestRoom().X2 = Clamp16(x0 + 12);
  NewestRoom().Y2 = Clamp16(y0 + 12);
  DrawRoomWalls();
  FloorRoom();
  // Four 5 x 5 blocks sit at offsets 1 and 7 from the corner. With x0 = 20 they span columns
  // 21..25 and 27..31, leaving column 26 between them.
  static constexpr int kCorners[4][2] = {{1, 1}, {7, 1}, {1, 7}, {7, 7}};
  for (const auto& corner : kCorners) {
    const int cx = x0 + corner[0], cy = y0 + corner[1];
    // Every border square of a block gets its own trap kind; corners are drawn twice and the
    // second draw stays.
    for (int k = 0; k <= 4; ++k) {
      Level.LevelMap(cx + k, cy).TrapKind = RandomInt(16);
      Level.LevelMap(cx + k, cy + 4).TrapKind = RandomInt(16);
    }
    for (int k = 0; k <= 4; ++k) {
      Level.LevelMap(cx, cy + k).TrapKind = RandomInt(16);
      Level.LevelMap(cx + 4, cy + k).TrapKind = RandomInt(16);
    }
    for (int j = 1; j <= 3; ++j) {
      for (int d = 1; d <= 3; ++d) {
        MapCell& c = Level.LevelMap(cx + j, cy + d);
        // Of each block's 3 x 3 core, every square except the centre becomes wall, which seals the
        // centre chamber.
        if (j != 2 || d != 2) {
          c.TileID = NamedTiles.Wall;
          c.Passable = false;
          SetKind(c, CellKindCode::Wall);
          continue;
        }
        const int16_t spread = RandomInt(5);
        // The top of the monster range is the depth cap plus a draw, limited by 187 and by the
        // number of monster types. A cap of 30, a spread of 2 and at least 32 types give kinds
        // 15..32. Keeping the larger of two draws leans the result towards the top.
        const int top = std::min<int>(Gen.MonsterDepthCap + spread, std::min<int>(187, MonsterTypeCount()));
        const int16_t a = RandomRange(15, top);
        const int16_t b = RandomRange(15, top);
        Gen.NewMonsterKind = std::max(a, b);
        Gen.PlaceX = Clamp16(cx + 2);
        Gen.PlaceY = Clamp16(cy + 2);
        // The centre becomes floor before the spawn and the chest, and Gen.PlaceX/PlaceY stay set
        // from above for both calls.
        c.TileID = NamedTiles.SlabFloor;
        c.Passable = true;
        SetKind(c, CellKindCode::Floor);
        SpawnMonster();
        Gen.NewItemKind = ItemIndexByName("Chest");
        PlaceObject();
      }
    }
  }
}

void SecretTemple(int x0, int y0) {
  Gen.SpecialRoomName = "Secret Temple";
  DrawRoomWalls();
  FloorRoom();
  // The altar halves sit side by side near the centre: RoomWidth 11 puts them at x0+4 and x0+5. A
  // single draw decides whether they are broken, so both halves match.
  const int cx = Gen.RoomWidth / 2 - 1, cy = Gen.RoomHeight / 2 - 1;
  const bool broken = RandomInt(3) == 1;
  AppendFurniture(x0 + cx, y0 + cy, broken ? NamedTiles.BrokenAltarLeft : NamedTiles.AltarLeft, NamedTiles.Floor,
                  kAltarWeight);
  AppendFurniture(x0 + cx + 1, y0 + cy, broken ? NamedTiles.BrokenAltarRight : NamedTiles.AltarRight,
                  NamedTiles.Floor, kAltarWeight);
}

void StorageRoom(int x0, int y0) {
  Gen.SpecialRoomName = "Storage Room";
  NewestRoom().Lit = false;
  DrawRoomWalls();
  FloorRoom();
  const int16_t count = RandomRange(8, 20);
  for (int n = 0; n < count; ++n) {
    // The tile is drawn before the square. The under-tile passed on is whatever the square shows
    // at that moment.
    const int16_t tile = RandomInt(2) == 1 ? NamedTiles.Barrel : NamedTiles.EmptyBarrel;
    int x = 0, y = 0;
    DrawInteriorSquare(x0, y0, x, y);
    AppendFurniture(x, y, tile, Level.LevelMap(x, y).TileID, kBarrelWeight);
  }
}

void Catacomb(int x0, int y0) {
  Gen.SpecialRoomName = "Catacomb";
  NewestRoom().Lit = false;
  DrawRoomWalls();
  FloorRoom();
  const int16_t count = RandomRange(8, 16);
  for (int n = 0; n < count; ++n) {
    // A k of 1 or 2 picks one of the two tombstones. Any other value gives a statue head,
    // including the 3 forced when the second draw is 1.
    int k = RandomInt(2);
    if (RandomInt(20) == 1) k = 3;
    const int16_t tile = k == 1 ? NamedTiles.Tombstone : k == 2 ? NamedTiles.Tombstone2 : NamedTiles.StatueHead;
    int x = 0, y = 0;
    DrawInteriorSquare(x0, y0, x, y);
    AppendFurniture(x, y, tile, Level.LevelMap(x, y).TileID, kGraveWeight);
  }
}

}  // namespace

void BuildSpecialRoom() {
  Gen.IsSpecialRoom = true;
  Gen.SpecialKind = RandomInt(7);
  const int x0 = Gen.SiteX, y0 = Gen.SiteY;
  const int w = Gen.PlanWidth, h = Gen.PlanHeight;
  switch (Gen.SpecialKind) {
    case 1: InnerSanctum(x0, y0, w, h); break;
    case 2: Hall(x0, y0, h); break;
    case 3: GuardRoom(x0, y0); break;
    case 4:
      // Only kind 4 can change the plan. When the block cannot grow, a Hall is built instead and
      // SpecialKind is set to 2, so it names what was actually built.
      if (RoomCanGrowTo12(x0, y0)) {
        FourChambers(x0, y0);
      } else {
        Gen.SpecialKind = 2;
        Hall(x0, y0, h);
      }
      break;
    case 5: SecretTemple(x0, y0); break;
    case 6: StorageRoom(x0, y0); break;
    // The default covers kind 7 and any other value the draw can give.
    default: Catacomb(x0, y0); break;
  }
}

}  // namespace vx
