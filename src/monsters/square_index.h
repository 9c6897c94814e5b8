// Who stands and what lies on each square, so that the monsters' turn asks
// "may I enter?" without walking the monster and object lists each time.
//
// The index is rebuilt from the lists (one walk of the links, one pass over
// the objects) whenever it may be out of date: outside a SquareIndexScope
// every query rebuilds first; inside one it lasts until MarkSquareIndexStale.
// The monsters' own moves and new copies keep it up to date as they happen;
// everything else (combat, spells, redraws that let events run) marks it
// stale. The map itself is always read directly.
#pragma once

#include <cstdint>

#include "dungeon/level.h"

namespace vx {

struct SquareInfo {
  uint16_t Monsters = 0;          // linked elements standing here (the dead too)
  uint16_t BlockingObjects = 0;   // objects 1..last with Passable "No"
  int16_t FirstObject = 0;        // the lowest object index 1..last here; 0 none
  bool FirstObjectPassable = false;  // its Passable is "Yes"
};

// Squares are numbered on a grid one square wider than the map on each side,
// so a neighbour of a square on the map is always a valid number.
constexpr int kIndexWidth = kMapWidth + 2;
constexpr int kIndexHeight = kMapHeight + 2;
constexpr int kIndexSquares = kIndexWidth * kIndexHeight;
constexpr int IndexSquare(int x, int y) { return y * kIndexWidth + x; }
constexpr bool OnIndexGrid(long long x, long long y) {
  return x >= 0 && x < kIndexWidth && y >= 0 && y < kIndexHeight;
}

// Keeps the index between queries while it lives (nests).
struct SquareIndexScope {
  SquareIndexScope();
  ~SquareIndexScope();
  SquareIndexScope(const SquareIndexScope&) = delete;
  SquareIndexScope& operator=(const SquareIndexScope&) = delete;
};

void MarkSquareIndexStale();
// What is on (x, y); an empty record off the grid.
SquareInfo SquareContents(long long x, long long y);

// The monsters' own changes, kept without a rebuild.
void NoteMonsterMoved(long long fromX, long long fromY, long long toX, long long toY);
void NoteMonsterAdded(long long x, long long y);
// A monster changed a square of the map (opened a door, dug rock): the map
// is read directly, but what was worked out from it may no longer hold.
void NoteSquareChanged();

// Changes with every rebuild, every note, every stale mark and at the start
// and end of the outermost scope: while it stays the same, nothing a search
// reads (the index and, during the monsters' turn, the map) has changed.
uint64_t SquareIndexVersion();

// Raw access for the path search: the stamp of the current build and the
// per-square stamps and records (valid only where the stamps match).
struct SquareIndexView {
  uint32_t Stamp;
  const uint32_t* Stamps;
  const SquareInfo* Info;
};
SquareIndexView FreshSquareIndex();

// The tests of a monster entering (x, y), given what stands there: the
// "occupied" square is the player's (or the goal that stands in for it).
// No on the outer ring or off the map, on the occupied square, under a
// linked monster; else the first object's Passable; else the square's
// Passable; else a "Wall" tile for a monster that passes walls.
inline bool EnterAnswer(long long x, long long y, long long occupiedX, long long occupiedY, const SquareInfo& s,
                        const MapCell& cell, bool throughWall, int16_t wallTile) {
  if (!LevelMapGrid::IsOnMap(x, y) || OnOuterRing(x, y)) return false;
  if (x == occupiedX && y == occupiedY) return false;
  if (s.Monsters > 0) return false;
  if (s.FirstObject > 0) return s.FirstObjectPassable;
  if (cell.Passable) return true;
  return throughWall && cell.TileID == wallTile;
}

}  // namespace vx
