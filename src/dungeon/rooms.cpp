#include "dungeon/rooms.h"

#include "core/gamedata.h"
#include "core/random.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/cells.h"
#include "dungeon/corridors.h"
#include "dungeon/level.h"
#include "dungeon/themed_rooms.h"

namespace vx {

namespace {

int16_t HalfEven(int v) { return static_cast<int16_t>(RoundHalfEven(v / 2.0)); }

void MakeWall(MapCell& c, int16_t tile) {
  c.TileID = tile;
  c.Passable = false;
  SetKind(c, CellKindCode::Wall);
}

}  // namespace

void CheckRoomArea() {
  if (Level.RoomCount == 0) {
    Gen.AreaOK = true;
    return;
  }
  // The block tested is the room shifted one square right and down: it
  // misses the left and top walls but reaches one square past the others.
  // Every square of it must lie in columns 4..125 and rows 4..76 and be rock;
  // which square fails first does not matter, so the bounds come first and
  // the squares row by row.
  const int x1 = Gen.SiteX + 1, x2 = Gen.SiteX + 1 + Gen.PlanWidth;
  const int y1 = Gen.SiteY + 1, y2 = Gen.SiteY + 1 + Gen.PlanHeight;
  if (x1 > x2 || y1 > y2) {
    Gen.AreaOK = true;
    return;
  }
  if (x1 < 4 || x2 > 125 || y1 < 4 || y2 > 76) {
    Gen.AreaOK = false;
    return;
  }
  const int16_t earth = NamedTiles.Earth, quartz = NamedTiles.Quartz;
  // First the square the corridor ended on (DigCorridor leaves it in DoorX,
  // DoorY): a room planned north or west of a corridor covers it, and it is
  // never rock.
  if (Gen.DoorX >= x1 && Gen.DoorX <= x2 && Gen.DoorY >= y1 && Gen.DoorY <= y2) {
    const int16_t t = Level.LevelMap(Gen.DoorX, Gen.DoorY).TileID;
    if (t != earth && t != quartz) {
      Gen.AreaOK = false;
      return;
    }
  }
  for (int j = y1; j <= y2; ++j) {
    const MapCell* row = &Level.LevelMap(x1, j);
    for (int i = 0; i <= x2 - x1; ++i) {
      const int16_t t = row[i].TileID;
      if (t != earth && t != quartz) {
        Gen.AreaOK = false;
        return;
      }
    }
  }
  Gen.AreaOK = true;
}

void OffsetRoomFromCorridor() {
  const int w = Gen.PlanWidth, h = Gen.PlanHeight;
  if (Gen.CorridorDir == Heading::North) {
    const int16_t r = RandomInt(HalfEven(w));
    Gen.SiteX = Clamp16(Gen.SiteX - (r + 1));
    Gen.SiteY = Clamp16(Gen.SiteY - h);
  } else if (Gen.CorridorDir == Heading::East) {
    const int16_t r = RandomInt(HalfEven(h));
    Gen.SiteY = Clamp16(Gen.SiteY - (r + 1));
  } else if (Gen.CorridorDir == Heading::South) {
    const int16_t r = RandomInt(HalfEven(w));
    Gen.SiteX = Clamp16(Gen.SiteX - (r + 1));
  } else if (Gen.CorridorDir == Heading::West) {
    Gen.SiteX = Clamp16(Gen.SiteX - w);
    const int16_t r = RandomInt(HalfEven(h));
    Gen.SiteY = Clamp16(Gen.SiteY - (r + 1));
  }
}

void AddRoom() {
  Gen.IsSpecialRoom = false;
  Gen.SpecialRoomName.clear();
  Gen.SpecialKind = 0;

  const int w = Gen.PlanWidth, h = Gen.PlanHeight;
  if (Gen.SiteX + Gen.JogFactorX * w < 4 || Gen.SiteX + w > 124 || Gen.SiteY + h > 75 ||
      Gen.SiteY + Gen.JogFactorY * h < 4) {
    Gen.AreaOK = false;
    return;
  }
  if (!Gen.AreaOK) return;

  ++Level.RoomCount;
  Level.Rooms.resize(static_cast<size_t>(Level.RoomCount) + 1);
  Room& room = Level.Rooms[static_cast<size_t>(Level.RoomCount)];
  room = Room{};
  room.X1 = Gen.SiteX;
  room.Y1 = Gen.SiteY;
  room.X2 = Clamp16(Gen.SiteX + w);
  room.Y2 = Clamp16(Gen.SiteY + h);
  room.Lit = RandomInt(4) == 1;

  const int16_t s = RandomInt(3);
  if (s == 1 && h > 8 && w > 8) {
    Gen.RoomWidth = Clamp16(w + 1);
    Gen.RoomHeight = Clamp16(h + 1);
    room.Lit = false;
    BuildSpecialRoom();
    room.Revealed = false;
    return;
  }
  room.Revealed = false;
  DrawRoomWalls();
  Gen.RoomWidth = Clamp16(w);
  Gen.RoomHeight = Clamp16(h);
}

void DrawRoomWalls() {
  const int w = Gen.PlanWidth, h = Gen.PlanHeight;
  const int x0 = Gen.SiteX, y0 = Gen.SiteY;
  const bool lit = Level.Rooms[static_cast<size_t>(Level.RoomCount)].Lit;
  const int16_t wall = NamedTiles.Wall;
  for (int i = 0; i <= w; ++i) {
    int16_t top = wall;
    if (i % 3 == 0 && lit) {
      top = NamedTiles.TorchWall;
      if (BuildCells.FillingGuardRoom && RandomInt(3) == 1) top = NamedTiles.Fountain;
    }
    MakeWall(Level.LevelMap(x0 + i, y0), top);
    MakeWall(Level.LevelMap(x0 + i, y0 + h), wall);
  }
  // The side walls come last, so the top corners are always plain wall.
  for (int i = 0; i <= h; ++i) {
    MakeWall(Level.LevelMap(x0, y0 + i), wall);
    MakeWall(Level.LevelMap(x0 + w, y0 + i), wall);
  }
}

void FloorRoom() {
  const std::string& name = Gen.SpecialRoomName;
  int16_t floor;
  if (name == "Hall" || name == "Guard Room" || name == "Four Chambers") {
    floor = NamedTiles.SlabFloor;
  } else if (name == "Secret Temple" || name == "Catacomb") {
    floor = NamedTiles.Floor;
  } else {
    const int16_t pick = RandomInt(3);
    floor = pick == 1 ? NamedTiles.SlabFloor : pick == 2 ? NamedTiles.Floor : NamedTiles.StoneFloor;
  }
  if (!Gen.AreaOK) return;

  const int w = Gen.PlanWidth, h = Gen.PlanHeight;
  const int x0 = Gen.SiteX, y0 = Gen.SiteY;
  // The tiles in locals: the map's stores could otherwise alias them.
  const NamedTileSet t = NamedTiles;
  // A room inside the map (every room the builder makes) is read row by row
  // without map-bound tests.
  const bool inside = w < 2 || h < 2 ||
                      (LevelMapGrid::IsOnMap(x0 + 1, y0 + 1) && LevelMapGrid::IsOnMap(x0 + w - 1, y0 + h - 1));
  for (int j = 1; j <= h - 1; ++j) {
    for (int i = 1; i <= w - 1; ++i) {
      MapCell& c = inside ? Level.LevelMap.Inner(x0 + i, y0 + j) : Level.LevelMap(x0 + i, y0 + j);
      // The inner walls of a special room stay.
      if (c.TileID == t.Wall || c.TileID == t.SecretDoor) continue;
      int16_t tile = floor;
      if (RandomInt(30) == 1) {
        if (floor == t.StoneFloor) {
          tile = RandomInt(2) == 1 ? t.StoneFloorVariant1 : t.StoneFloorVariant2;
        } else if (floor == t.Floor) {
          const int16_t v = RandomInt(3);
          tile = v == 1 ? t.FloorVariant1 : v == 2 ? t.FloorVariant2 : t.FloorVariant3;
        } else if (floor == t.SlabFloor) {
          tile = RandomInt(2) == 1 ? t.SlabFloorVariant1 : t.SlabFloorVariant2;
        }
      }
      c.TileID = tile;
      c.Passable = true;
      SetKind(c, CellKindCode::Floor);
    }
  }
}

}  // namespace vx
