/*
 * Puts staircases on a new level. PlaceArrivalStairs first finds one for the player to stand on,
 * then PlaceDepartureStairs adds two more; both draw random sites and use corridor dead ends. Once
 * more than 400 tries have passed, each pass also digs an alcove with DigStairsAlcove, which
 * places whichever kind is still due. Both give up with false at kMaxStairsTries.
 */
#include "dungeon/stairs.h"

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/cells.h"
#include "dungeon/corridors.h"
#include "dungeon/level.h"
#include "player/player.h"

namespace vx {

namespace {

// The deepest level: nothing may lead further down from it.
constexpr int kDeepest = 25;

void MakeStairs(int x, int y, int16_t tile) {
  MapCell& c = Level.LevelMap(x, y);
  c.TileID = tile;
  c.Passable = true;
  SetKind(c, CellKindCode::Stairs);
}

// When Arrival.RecentreFall is set, the stairs do not move the player.
void PutPlayerOnSite() {
  if (Arrival.RecentreFall) return;
  Player.PrevPlayerX = Gen.SiteX;
  Player.PrevPlayerY = Gen.SiteY;
  PlacePlayer(Gen.SiteX, Gen.SiteY);
}

// Coming up arrives on a down staircase, every other way on an up one; the
// deepest level has no down staircase whatever flag a caller left set.
int16_t ArrivalTile() {
  return Arrival.WentUp && World.CurrentDepth < kDeepest ? NamedTiles.StairsDown : NamedTiles.StairsUp;
}
// After coming up, the first departure staircase leads up again and later ones lead down;
// otherwise they all lead down.
int16_t DepartureTile() {
  return Arrival.WentUp && BuildCells.StairsBuilt == 0 ? NamedTiles.StairsUp : NamedTiles.StairsDown;
}

}  // namespace

void DigStairsAlcove() {
  Gen.SiteX = static_cast<int16_t>(RandomInt(120) + 2);
  Gen.SiteY = static_cast<int16_t>(RandomInt(75) + 2);
  if (!FindCorridorStart()) return;
  // At the deepest level, an alcove is dug only for the arrival staircase.
  if (BuildCells.ArrivalStairsPlaced && World.CurrentDepth >= kDeepest) return;

  const int x = Gen.SiteX, y = Gen.SiteY;
  const StepXY out = DirStep(Gen.CorridorDir);
  // The three squares beyond the site, and its two neighbours along the wall.
  const int ax = out.dy != 0 ? 1 : 0, ay = out.dx != 0 ? 1 : 0;
  const int bx = x + out.dx, by = y + out.dy;
  const int squares[5][2] = {{bx - ax, by - ay}, {bx, by}, {bx + ax, by + ay}, {x - ax, y - ay}, {x + ax, y + ay}};
  for (const auto& s : squares) {
    MapCell& c = Level.LevelMap(s[0], s[1]);
    c.TileID = NamedTiles.Wall;
    c.Passable = false;
    SetKind(c, CellKindCode::Wall);
  }

  if (!BuildCells.ArrivalStairsPlaced) {
    PutPlayerOnSite();
    MakeStairs(x, y, ArrivalTile());
    BuildCells.ArrivalStairsPlaced = true;
  } else {
    MakeStairs(x, y, DepartureTile());
    ++BuildCells.StairsBuilt;
  }
}

bool PlaceArrivalStairs() {
  Gen.StairsTries = 0;
  while (!BuildCells.ArrivalStairsPlaced) {
    if (Gen.StairsTries >= kMaxStairsTries) return false;
    Gen.SiteX = static_cast<int16_t>(RandomInt(123) + 1);
    Gen.SiteY = static_cast<int16_t>(RandomInt(78) + 1);
    if (IsCorridorDeadEnd()) {
      PutPlayerOnSite();
      MakeStairs(Gen.SiteX, Gen.SiteY, ArrivalTile());
      BuildCells.ArrivalStairsPlaced = true;
    }
    if (Gen.StairsTries > 400) DigStairsAlcove();
    ++Gen.StairsTries;
  }
  return true;
}

bool PlaceDepartureStairs() {
  Gen.StairsTries = 0;
  while (BuildCells.StairsBuilt < 2) {
    if (Gen.StairsTries >= kMaxStairsTries) return false;
    Gen.SiteX = static_cast<int16_t>(RandomInt(123) + 1);
    Gen.SiteY = static_cast<int16_t>(RandomInt(78) + 1);
    if (IsCorridorDeadEnd()) {
      MakeStairs(Gen.SiteX, Gen.SiteY, DepartureTile());
      ++BuildCells.StairsBuilt;
    }
    if (Gen.StairsTries > 400) DigStairsAlcove();
    ++Gen.StairsTries;
  }
  return true;
}

}  // namespace vx
