/*
 * Carves the non-room parts of a level into the shared map: quartz veins scattered along random
 * keypad walks, and corridors dug square by square out of a room wall. The routines work through
 * the Gen builder state. FindCorridorStart checks the head square at Gen.SiteX/SiteY and sets
 * Gen.CorridorDir. DigCorridor then advances that head, calling JogWith to turn it and PlaceDoor
 * where the corridor leaves or enters a room, and it may open a room off the corridor through the
 * room builder. Side walls go through WallBeside, so earlier corridors and rooms stay open.
 */
#include "dungeon/corridors.h"

#include <cstdlib>
#include <ostream>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/cells.h"
#include "dungeon/level.h"
#include "dungeon/monster_place.h"
#include "dungeon/rooms.h"

namespace vx {

namespace {

// Bounds-checked: an off-map square reads and writes a spare cell, so a neighbour of the edge
// needs no test here.
MapCell& At(int x, int y) { return Level.LevelMap(x, y); }
int16_t TileAt(int x, int y) { return Level.LevelMap(x, y).TileID; }
// Earth and quartz are the two tiles a corridor or a jog may dig through.
bool IsRock(int16_t t) { return t == NamedTiles.Earth || t == NamedTiles.Quartz; }

// Corridor floor is of kind Floor, so later WallBeside calls leave it alone.
void Pave(MapCell& c) {
  c.TileID = NamedTiles.SlabFloor;
  c.Passable = true;
  SetKind(c, CellKindCode::Floor);
}
// Side walls keep whatever cell kind the square had.
void WallUp(MapCell& c) {
  c.TileID = NamedTiles.Wall;
  c.Passable = false;
}
// A corridor's side walls close rock and walls only: walling an earlier
// corridor's floor, a door or a room's floor would cut the level apart and
// bury what stands there in a wall that cannot even be dug.
void WallBeside(MapCell& c) {
  if (IsWallCell(c)) WallUp(c);
}

// Quarter turns counter-clockwise with north up; None reaches the last line and comes out as South
// (North in TurnRight).
Heading TurnLeft(Heading d) {
  if (d == Heading::North) return Heading::West;
  if (d == Heading::East) return Heading::North;
  if (d == Heading::South) return Heading::East;
  return Heading::South;
}
Heading TurnRight(Heading d) {
  if (d == Heading::North) return Heading::East;
  if (d == Heading::East) return Heading::South;
  if (d == Heading::South) return Heading::West;
  return Heading::North;
}

// Moves the corridor head that DigCorridor and JogWith read at every step.
void SetHead(int x, int y) {
  Gen.SiteX = Clamp16(x);
  Gen.SiteY = Clamp16(y);
}

}  // namespace

std::string_view HeadingText(Heading h) {
  switch (h) {
    case Heading::North: return "North";
    case Heading::East: return "East";
    case Heading::South: return "South";
    case Heading::West: return "West";
    case Heading::None: break;
  }
  return "";
}

// Matches the four names exactly, case for case; any other word gives None.
Heading HeadingOf(std::string_view word) {
  for (Heading h : {Heading::North, Heading::East, Heading::South, Heading::West})
    if (HeadingText(h) == word) return h;
  return Heading::None;
}

std::ostream& operator<<(std::ostream& out, Heading h) { return out << HeadingText(h); }

// Y grows southward, so North is (0, -1) and South is (0, 1).
StepXY DirStep(Heading dir) {
  switch (dir) {
    case Heading::North: return {0, -1};
    case Heading::East: return {1, 0};
    case Heading::South: return {0, 1};
    case Heading::West: return {-1, 0};
    case Heading::None: break;
  }
  return {};
}

// Keypad layout with 8 as north: 7 steps to (-1, -1) and 3 to (1, 1). An invalid d leaves
// Gen.StepX/StepY as they were, and the answer then tests that old square.
bool StepInDirection(int d, int x, int y) {
  static constexpr int kDx[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
  static constexpr int kDy[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
  if (d >= 1 && d <= 9 && d != 5) {
    Gen.StepX = Clamp16(x + kDx[d]);
    Gen.StepY = Clamp16(y + kDy[d]);
  }
  return Gen.StepX >= 2 && Gen.StepX <= 127 && Gen.StepY >= 2 && Gen.StepY <= 79;
}

// Makes two veins, each a straight walk in one fixed keypad direction from a random start. Every
// step scatters six quartz squares in a small block around it, and the walk stops once
// StepInDirection leaves 2..127 x 2..79. Only the tile changes, so Passable and the cell kind stay
// as they were.
void SeedQuartzVeins() {
  const int16_t quartz = NamedTiles.Quartz;
  for (int vein = 0; vein < 2; ++vein) {
    int x = 80 - RandomInt(33);
    int y = 51 - RandomInt(23);
    int d = RandomInt(8);
    // Draws above 4 move up by one, so 5, the keypad's centre, is skipped: a draw of 5 becomes
    // direction 6.
    if (d > 4) ++d;
    Gen.StepX = Clamp16(x);
    Gen.StepY = Clamp16(y);
    do {
      x = Gen.StepX;
      y = Gen.StepY;
      // When twelve values are waiting, the step uses them as six x, y pairs and then consumes
      // them with TakeRandomLongs; otherwise it draws six pairs one at a time.
      const ReadyLongs ready = ReadyRandomLongs();
      if (ready.Count >= 12) {
        // The step's twelve draws straight from the values made ahead.
        for (uint32_t k = 0; k < 12; k += 2) {
          const int qx = RandomIntOf(5, ready.Values[k]) + x - 3;
          const int qy = RandomIntOf(5, ready.Values[k + 1]) + y - 3;
          if (LevelMapGrid::IsOnMap(qx, qy)) Level.LevelMap.Inner(qx, qy).TileID = quartz;
        }
        TakeRandomLongs(12);
        // In a do-while, continue still runs the loop condition, so the vein advances one step
        // just as in the slow path.
        continue;
      }
      for (int k = 0; k < 6; ++k) {
        const int qx = RandomInt(5) + x - 3;
        const int qy = RandomInt(5) + y - 3;
        if (LevelMapGrid::IsOnMap(qx, qy)) At(qx, qy).TileID = quartz;
      }
    } while (StepInDirection(d, x, y));
  }
}

// The head must be a wall tile with a Floor-kind square on one side, wall tiles on the two sides
// across from it, and earth opposite the floor; the corridor then heads from the floor into the
// earth. For example, floor at (x - 1, y), walls above and below, and earth at (x + 1, y) give
// East. Floor is looked for to the west, east, north and south, in that order, and the first fit
// wins.
bool FindCorridorStart() {
  const int x = Gen.SiteX, y = Gen.SiteY;
  const int16_t wall = NamedTiles.Wall, earth = NamedTiles.Earth;
  if (TileAt(x, y) != wall) return false;
  auto floor = [](int fx, int fy) { return IsFloorCell(Level.LevelMap(fx, fy)); };
  if (floor(x - 1, y) && TileAt(x, y + 1) == wall && TileAt(x, y - 1) == wall && TileAt(x + 1, y) == earth) {
    Gen.CorridorDir = Heading::East;
    return true;
  }
  if (floor(x + 1, y) && TileAt(x, y + 1) == wall && TileAt(x, y - 1) == wall && TileAt(x - 1, y) == earth) {
    Gen.CorridorDir = Heading::West;
    return true;
  }
  if (floor(x, y - 1) && TileAt(x + 1, y) == wall && TileAt(x - 1, y) == wall && TileAt(x, y + 1) == earth) {
    Gen.CorridorDir = Heading::South;
    return true;
  }
  if (floor(x, y + 1) && TileAt(x + 1, y) == wall && TileAt(x - 1, y) == wall && TileAt(x, y - 1) == earth) {
    Gen.CorridorDir = Heading::North;
    return true;
  }
  return false;
}

// The head becomes DoorX/DoorY. Its square changes only when a door is wanted or a room ends the
// corridor.
void PlaceDoor() {
  Gen.DoorX = Gen.SiteX;
  Gen.DoorY = Gen.SiteY;
  MapCell& c = At(Gen.DoorX, Gen.DoorY);
  if (Gen.DoorWanted || Gen.RoomAtEnd) {
    // One draw picks the kind: up to 5 gives a closed door (locked if a second RandomInt(10) is
    // 1), 6-7 a broken door, 8 an open door, 9-16 plain slab floor, and anything higher a secret
    // door.
    const int16_t k = RandomInt(20);
    if (k <= 5) {
      c.TileID = NamedTiles.Door;
      c.Passable = false;
      SetKind(c, CellKindCode::Door);
      if (RandomInt(10) == 1) c.Locked = true;
    } else if (k <= 7) {
      c.TileID = NamedTiles.BrokenDoor;
      c.Passable = true;
      SetKind(c, CellKindCode::Door);
    } else if (k == 8) {
      c.TileID = NamedTiles.OpenDoor;
      c.Passable = true;
      SetKind(c, CellKindCode::Door);
    } else if (k <= 16) {
      c.TileID = NamedTiles.SlabFloor;
      c.Passable = true;
      SetKind(c, CellKindCode::Floor);
    } else {
      c.TileID = NamedTiles.SecretDoor;
      c.Passable = false;
      SetKind(c, CellKindCode::Door);
    }
  }
  if (Gen.FirstStep) {
    // The room wall on both sides of a corridor's start door.
    if (Gen.CorridorDir == Heading::North || Gen.CorridorDir == Heading::South) {
      // Across a north-south corridor the sides are east and west. WallUp sets the wall tile
      // whatever the square held.
      WallUp(At(Gen.DoorX - 1, Gen.DoorY));
      WallUp(At(Gen.DoorX + 1, Gen.DoorY));
    } else if (Gen.CorridorDir == Heading::East || Gen.CorridorDir == Heading::West) {
      WallUp(At(Gen.DoorX, Gen.DoorY - 1));
      WallUp(At(Gen.DoorX, Gen.DoorY + 1));
    }
  }
  // Cleared every time, so the next call draws a door only if asked again or if a room ends the
  // corridor.
  Gen.DoorWanted = false;
}

namespace {

// JogCorridor once its draw is made; j above 8 makes no jog.
void JogWith(int16_t j) {
  const Heading old = Gen.CorridorDir;
  Heading turned;
  if (j <= 4) {
    turned = TurnLeft(old);
  } else if (j <= 8) {
    turned = TurnRight(old);
  } else {
    return;
  }
  // f steps ahead and s points toward the new heading; the diagonal square one ahead and one to
  // the side decides the jog. For example, heading North at (10, 20) and turning left to West
  // gives f (0, -1), s (-1, 0) and diagonal (9, 19).
  const StepXY f = DirStep(old), s = DirStep(turned);
  const int cx = Gen.SiteX, cy = Gen.SiteY;
  const int dx = cx + f.dx + s.dx, dy = cy + f.dy + s.dy;
  const int16_t diag = TileAt(dx, dy);
  // Rock at the diagonal lets the jog go on digging. A wall there ends the corridor with a door.
  // Anything else ends it without touching the map.
  if (IsRock(diag)) {
    Gen.CorridorDone = false;
  } else {
    Gen.CorridorDone = true;
    if (diag == NamedTiles.Wall) {
      Gen.DoorWanted = true;
    } else {
      Gen.DoorWanted = false;
      return;
    }
  }
  // The square ahead becomes the corner. In the example this paves (10, 19), closes (11, 19), (11,
  // 18), (10, 18) and (9, 18) around it, and leaves (9, 19) to the side.
  Pave(At(cx + f.dx, cy + f.dy));
  WallBeside(At(cx + f.dx - s.dx, cy + f.dy - s.dy));
  WallBeside(At(cx + 2 * f.dx - s.dx, cy + 2 * f.dy - s.dy));
  WallBeside(At(cx + 2 * f.dx, cy + 2 * f.dy));
  WallBeside(At(cx + 2 * f.dx + s.dx, cy + 2 * f.dy + s.dy));
  if (!Gen.DoorWanted) {
    // Paves the diagonal and moves the head onto it facing the new way. JogFactorX/Y follow the
    // old heading alone: North gives (-1, 1), East (-1, -1), and South or West (1, 1).
    Pave(At(dx, dy));
    SetHead(dx, dy);
    Gen.CorridorDir = turned;
    if (old == Heading::North) {
      Gen.JogFactorX = -1;
      Gen.JogFactorY = 1;
    } else if (old == Heading::East) {
      Gen.JogFactorX = -1;
      Gen.JogFactorY = -1;
    } else {
      Gen.JogFactorX = 1;
      Gen.JogFactorY = 1;
    }
  } else {
    // The head moves onto the wall square, and PlaceDoor draws its door there because DoorWanted
    // was set above.
    SetHead(dx, dy);
    PlaceDoor();
    Gen.CorridorDone = true;
  }
}

}  // namespace

void JogCorridor() { JogWith(RandomInt(20)); }

// Digs from the head in Gen.CorridorDir until CorridorDone. Each pass either advances one square
// through rock, ends at a wall (with a door where one fits), or ends at anything else. Between
// advances, random events may drop a rock heap, jog the corridor, or open a side room.
// BuildCells.CorridorCount grows only when the loop ends normally.
void DigCorridor() {
  Gen.CorridorSteps = 0;
  Gen.DoorX = Gen.SiteX;
  Gen.DoorY = Gen.SiteY;
  Gen.FirstStep = true;
  Gen.DoorWanted = false;
  Gen.CorridorDone = false;
  Gen.WallAhead = false;
  Gen.RoomAtEnd = false;
  const int16_t wall = NamedTiles.Wall, earth = NamedTiles.Earth, quartz = NamedTiles.Quartz;

  while (!Gen.CorridorDone) {
    const int x = Gen.SiteX, y = Gen.SiteY;
    StepXY f = DirStep(Gen.CorridorDir);
    // Keeps every neighbour read through Inner on the map: the head must lie within 5..123 x
    // 5..75.
    if (x - 1 < 4 || x + 1 > 124 || y - 1 < 4 || y + 1 > 76) {
      // Closed off at the margin and left out of the count.
      WallUp(At(x, y));
      Gen.AreaOK = false;
      return;
    }
    Gen.AreaOK = true;
    // The start square gets its door draw once, with the room walls beside it.
    if (Gen.FirstStep) {
      Gen.DoorWanted = true;
      PlaceDoor();
      Gen.FirstStep = false;
      Gen.DoorWanted = false;
    }

    const int nx = x + f.dx, ny = y + f.dy;
    // The squares beside N, across the direction of travel.
    const int sx = f.dy != 0 ? 1 : 0, sy = f.dx != 0 ? 1 : 0;
    // Within the margin every square looked at below lies on the map.
    auto in = [](int cx, int cy) -> MapCell& { return Level.LevelMap.Inner(cx, cy); };
    const int16_t ahead = in(nx, ny).TileID;
    // Rock ahead: the head steps in, paves it and closes rock on both sides of it.
    if (ahead == earth || ahead == quartz) {
      SetHead(nx, ny);
      Pave(in(nx, ny));
      WallBeside(in(nx - sx, ny - sy));
      WallBeside(in(nx + sx, ny + sy));
    } else if (ahead == wall) {
      SetHead(nx, ny);
      Gen.DoorWanted = true;
      if (in(nx - sx, ny - sy).TileID == wall && in(nx + sx, ny + sy).TileID == wall &&
          in(nx + f.dx, ny + f.dy).TileID != wall)
        PlaceDoor();
      WallBeside(in(nx - sx, ny - sy));
      WallBeside(in(nx + sx, ny + sy));
      Gen.CorridorDone = true;
      Gen.AreaOK = false;
    } else {
      Gen.CorridorDone = true;
      Gen.AreaOK = false;
    }

    // Once a wall shows up straight ahead, the random events below stop for this corridor, since
    // only the start of DigCorridor clears WallAhead here.
    if (in(Gen.SiteX + f.dx, Gen.SiteY + f.dy).TileID == wall) Gen.WallAhead = true;

    if (!Gen.WallAhead) {
      // A draw of 1 gives a rock heap, 10-36 a jog try, and 37-44 a side room once more than two
      // steps are dug; other values do nothing.
      const int16_t e = RandomInt(100);
      if (e == 1) {
        // The heap blocks the corridor and is of kind Wall, so a later WallBeside call may wall it
        // over.
        MapCell& c = At(Gen.SiteX, Gen.SiteY);
        c.TileID = NamedTiles.RockHeap;
        c.Passable = false;
        SetKind(c, CellKindCode::Wall);
      } else if (e >= 10 && e <= 36) {
        // JogCorridor, with its draw here: most draws make no jog.
        const int16_t j = RandomInt(20);
        if (j <= 8) JogWith(j);
      } else if (e >= 37 && e <= 44 && Gen.CorridorSteps > 2) {
        const int16_t hx = Gen.SiteX, hy = Gen.SiteY;
        Gen.DoorX = hx;
        Gen.DoorY = hy;
        // Each side is |RandNormal(0, 5)| + RandomRange(5, 9). For example, spreads of -3 and 2
        // with bases 6 and 8 give a 9 by 10 plan.
        const int16_t wSpread = RandNormal(0, 5);
        const int16_t wBase = RandomRange(5, 9);
        Gen.PlanWidth = Clamp16(std::abs(static_cast<int>(wSpread)) + wBase);
        const int16_t hSpread = RandNormal(0, 5);
        const int16_t hBase = RandomRange(5, 9);
        Gen.PlanHeight = Clamp16(std::abs(static_cast<int>(hSpread)) + hBase);
        OffsetRoomFromCorridor();
        CheckRoomArea();
        // A room that fits ends the corridor. The head goes back to the corridor square, and
        // PlaceDoor, seeing RoomAtEnd, draws a door there. The return skips the corridor count and
        // leaves DoorX/DoorY set.
        if (Gen.AreaOK) {
          AddRoom();
          if (!Gen.IsSpecialRoom) FloorRoom();
          PopulateRoom();
          Gen.RoomAtEnd = true;
          SetHead(hx, hy);
          PlaceDoor();
          return;
        }
        // No room fits: the head goes back to the square stored in DoorX/DoorY before the room
        // calls, and digging goes on.
        SetHead(Gen.DoorX, Gen.DoorY);
      }
    }
    ++Gen.CorridorSteps;
  }
  Gen.DoorX = 0;
  Gen.DoorY = 0;
  ++BuildCells.CorridorCount;
}

// True when the 3x3 block round the head, the head included, holds exactly 7 wall tiles and 2 slab
// floors. For example, a slab head with one slab neighbour and walls on the other seven squares
// counts; any door or other tile spoils the count.
bool IsCorridorDeadEnd() {
  const int16_t wall = NamedTiles.Wall, slab = NamedTiles.SlabFloor;
  int walls = 0, floors = 0;
  for (int y = Gen.SiteY - 1; y <= Gen.SiteY + 1; ++y)
    for (int x = Gen.SiteX - 1; x <= Gen.SiteX + 1; ++x) {
      const int16_t t = TileAt(x, y);
      if (t == wall) ++walls;
      else if (t == slab) ++floors;
    }
  return walls == 7 && floors == 2;
}

}  // namespace vx
