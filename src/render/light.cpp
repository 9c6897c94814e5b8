#include "render/light.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/gamedata.h"
#include "core/numbers_text.h"
#include "platform/display.h"
#include "platform/events.h"
#include "player/player.h"
#include "render/playfield.h"

namespace vx {

namespace {

// The rays' pi: short of the real one, so ray 18 leans a hair off the
// vertical; the light pattern depends on it.
constexpr double kRayPi = 3.1415926535;

LightTables MakeTrigTables() {
  LightTables t;
  for (int i = 0; i < kLightRays; ++i) {
    const double angle = i * 5 * kRayPi / 180;
    t.LightCos[static_cast<size_t>(i)] = std::cos(angle);
    t.LightSin[static_cast<size_t>(i)] = std::sin(angle);
  }
  return t;
}

// Transparency by tile number for one round of rays, so each square a ray
// enters costs a table read instead of a scan of the tile names.
struct TransparencyTable {
  std::array<bool, kMaxTiles + 1> clear{};
  void Build() {
    clear.fill(false);
    std::array<bool, kMaxTiles + 1> decided{};
    for (int row = 1; row <= kMaxTiles; ++row) {
      const TileNameEntry& e = TileNameIndex[row];
      if (e.Number < 0 || e.Number > kMaxTiles || decided[static_cast<size_t>(e.Number)]) continue;
      decided[static_cast<size_t>(e.Number)] = true;
      clear[static_cast<size_t>(e.Number)] = e.Passable != "No";
    }
  }
  bool operator()(int16_t tile) const { return tile >= 0 && tile <= kMaxTiles && clear[static_cast<size_t>(tile)]; }
};

// One ray, stepping like a line drawer along its longer axis. It stops at
// the first opaque square (which is itself marked) and before any step that
// would leave the map.
template <typename Clear>
void CastRay(int X, int Y, int Radius, int AngleIndex, const Clear& clear) {
  if (AngleIndex < 0 || AngleIndex >= kLightRays || !LevelMapGrid::IsOnMap(X, Y)) return;
  const int EX = static_cast<int>(RoundHalfEven(X + Radius * Light.LightCos[static_cast<size_t>(AngleIndex)]));
  const int EY = static_cast<int>(RoundHalfEven(Y + Radius * Light.LightSin[static_cast<size_t>(AngleIndex)]));
  const int DX = EX - X, DY = EY - Y;
  const int ADX = std::abs(DX), ADY = std::abs(DY);
  const int SX = (DX > 0) - (DX < 0), SY = (DY > 0) - (DY < 0);
  // Along the major axis (a) the ray always steps; the minor axis (b) steps
  // when the error term says so.
  const bool horizontal = ADX > ADY;
  const int major = horizontal ? ADX : ADY, minor = horizontal ? ADY : ADX;
  double E = major / 2.0;
  int x = X, y = Y;
  for (int k = 0; k <= major; ++k) {
    Level.LevelMap(x, y).Seen = 1;
    int nx = x, ny = y;
    E += minor;
    if (E >= major) {
      E -= major;
      if (horizontal) ny += SY; else nx += SX;
    }
    if (horizontal) nx += SX; else ny += SY;
    if (!LevelMapGrid::IsOnMap(nx, ny)) return;
    x = nx;
    y = ny;
    MapCell& cell = Level.LevelMap(x, y);
    cell.Seen = 1;
    if (!clear(cell.TileID)) return;
  }
}

}  // namespace

LightTables Light = MakeTrigTables();
SightState Sight;


void InitTrigTables() { Light = MakeTrigTables(); }

bool TileIsTransparent(int16_t tile) {
  for (int row = 1; row <= kMaxTiles; ++row) {
    const TileNameEntry& e = TileNameIndex[row];
    if (e.Number == tile) return e.Passable != "No";
  }
  return false;
}

bool IsTransparent(int16_t X, int16_t Y) { return TileIsTransparent(Level.LevelMap(X, Y).TileID); }

void CastLightRay(int16_t X, int16_t Y, int16_t Radius, int16_t AngleIndex) {
  CastRay(X, Y, Radius, AngleIndex, [](int16_t tile) { return TileIsTransparent(tile); });
}

void LightAroundPlayer() {
  if (Player.BlindTurns != 0) return;
  TransparencyTable table;
  table.Build();
  for (int i = 0; i < kLightRays; ++i) CastRay(Player.PlayerX, Player.PlayerY, kLightRadius, i, table);
}

bool LineOfSight(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2) {
  return LineOfSightOn(X1, Y1, X2, Y2, [](int x, int y) { return Level.LevelMap(x, y).Passable; });
}

bool FindRoomAtPlayer() {
  bool lit = false;
  const int px = Player.PlayerX, py = Player.PlayerY;
  for (size_t i = 0; i < Level.Rooms.size(); ++i) {
    const Room& r = Level.Rooms[i];
    if (r.X1 < px && px < r.X2 && r.Y1 < py && py < r.Y2) {
      Sight.PlayerRoom = static_cast<int16_t>(i);
      lit = r.Lit;
    }
  }
  return lit;
}

namespace {
void SetSeenRect(int X1, int Y1, int X2, int Y2, int16_t value) {
  const int x0 = std::max(X1, 1), x1 = std::min(X2, kMapWidth);
  const int y0 = std::max(Y1, 1), y1 = std::min(Y2, kMapHeight);
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) Level.LevelMap(x, y).Seen = value;
}
}  // namespace

void MarkSeenRect(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2) { SetSeenRect(X1, Y1, X2, Y2, 1); }
void ClearSeenRect(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2) { SetSeenRect(X1, Y1, X2, Y2, 0); }

void SaveSeenMap() {
  if (Sight.SeenMapHeld) return;
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x)
      Sight.SeenMapCopy[static_cast<size_t>((y - 1) * kMapWidth + (x - 1))] = Level.LevelMap(x, y).Seen;
  Sight.SeenMapHeld = true;
}

void RestoreSeenMap() {
  // Without a copy of this level (sight returns on a level reached while
  // blind) the squares known since arriving stay as they are.
  if (Sight.SeenMapHeld) {
    for (int y = 1; y <= kMapHeight; ++y)
      for (int x = 1; x <= kMapWidth; ++x)
        Level.LevelMap(x, y).Seen = Sight.SeenMapCopy[static_cast<size_t>((y - 1) * kMapWidth + (x - 1))];
    Sight.SeenMapHeld = false;
  }
  Wait(1000);
}

void DropSavedSeenMap() { Sight.SeenMapHeld = false; }

void BlindPlayfield() {
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) Level.LevelMap(x, y).Seen = 0;
  Level.LevelMap(Player.PlayerX, Player.PlayerY).Seen = 1;
  MakePlayfield();
  BlitPrimSurf();
}

}  // namespace vx
