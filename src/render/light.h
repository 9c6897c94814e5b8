// Light around the player, line of sight and the seen map: what the player
// knows of the level is the Seen value of each square.
#pragma once

#include <array>
#include <cstdint>

#include "dungeon/level.h"

namespace vx {

constexpr int kLightRays = 72;
constexpr int kLightRadius = 5;

// The 72 ray directions, 5 degrees apart. Constant for the run: filled when
// the program loads and again by InitTrigTables.
struct LightTables {
  std::array<double, kLightRays> LightCos{};
  std::array<double, kLightRays> LightSin{};
};
extern LightTables Light;

// The seen map as blindness found it, and the room the player stands in.
// Wiped only at start-up; the held copy is dropped when a new level is shown.
struct SightState {
  std::array<int16_t, kMapWidth * kMapHeight> SeenMapCopy{};
  // True from SaveSeenMap until RestoreSeenMap gives the copy back: a second
  // blinding must not save the already darkened map over it.
  bool SeenMapHeld = false;
  int16_t PlayerRoom = 0;
};
extern SightState Sight;

void InitTrigTables();

// Marks the squares the 72 rays from the player reach; nothing while blind.
void LightAroundPlayer();
void CastLightRay(int16_t X, int16_t Y, int16_t Radius, int16_t AngleIndex);
// Whether light passes the square's tile.
bool IsTransparent(int16_t X, int16_t Y);
// Whether light passes tile `tile`: the first tile-name row carrying that
// number decides; an unknown number is opaque.
bool TileIsTransparent(int16_t tile);

// True when nothing blocks the straight line between the two squares; a
// square blocks when open(x, y) is false. Neighbours always see each other;
// a straight column or row tests both ends, a slanted line neither.
template <typename Open>
bool LineOfSightOn(int X1, int Y1, int X2, int Y2, Open open) {
  const int DX = X2 - X1, DY = Y2 - Y1;
  const int ADX = DX < 0 ? -DX : DX, ADY = DY < 0 ? -DY : DY;
  if (ADX <= 1 && ADY <= 1) return true;
  if (DX == 0) {
    for (int y = Y1 < Y2 ? Y1 : Y2, end = Y1 < Y2 ? Y2 : Y1; y <= end; ++y)
      if (!open(X1, y)) return false;
    return true;
  }
  if (DY == 0) {
    for (int x = X1 < X2 ? X1 : X2, end = X1 < X2 ? X2 : X1; x <= end; ++x)
      if (!open(x, Y1)) return false;
    return true;
  }
  const int M = ADX * ADY;
  const int SX = DX >= 0 ? 1 : -1, SY = DY >= 0 ? 1 : -1;
  // One walk serves both slopes: along the longer axis `a`, stepping the
  // shorter axis `b` as the error term crosses M.
  auto walk = [M](int a1, int b1, int a2, int sa, int sb, int F, bool diagonalStart, auto openAB) {
    int a = a1 + sa, b = b1, A = F;
    if (diagonalStart && F == M) {
      b = b1 + sb;
      A = F - 2 * M;
    }
    while (a != a2) {
      if (!openAB(a, b)) return false;
      A += 2 * F;
      if (A < M) {
        a += sa;
      } else if (A > M) {
        b += sb;
        if (!openAB(a, b)) return false;
        a += sa;
        A -= 2 * M;
      } else {
        a += sa;
        b += sb;
        A -= 2 * M;
      }
    }
    return true;
  };
  if (ADX >= ADY) return walk(X1, Y1, X2, SX, SY, DY * DY, true, [&](int a, int b) { return open(a, b); });
  // The steep line has no diagonal first step.
  return walk(Y1, X1, Y2, SY, SX, DX * DX, false, [&](int a, int b) { return open(b, a); });
}
// The same on the level: a square blocks when it is not passable.
bool LineOfSight(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2);

// True when the player is inside a lit room; that room's index is left in
// Sight.PlayerRoom (unchanged when no room holds the player).
bool FindRoomAtPlayer();
void MarkSeenRect(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2);
void ClearSeenRect(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2);

// Blindness: the seen map is put aside, everything but the player's own
// square is forgotten, and the map comes back when sight returns.
void SaveSeenMap();
void RestoreSeenMap();
void BlindPlayfield();
// The level changed: a held copy belongs to the old one and is let go.
void DropSavedSeenMap();

}  // namespace vx
