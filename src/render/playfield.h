// The play field: the 25x20-square view of the level around the player,
// composed into the back buffer. View cell (c, r) is the 32x32 block at
// back-buffer pixel ((c - 1) * 32, (r - 1) * 32).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/level.h"

namespace vx {

constexpr int kViewColumns = 25;
constexpr int kViewRows = 20;
constexpr int kTileSize = 32;

// The view window. Wiped only at start-up; re-centred before every new level.
struct ViewState {
  // Map column and row of view cell (1, 1) and of the last cell; the window
  // never leaves the map.
  int32_t ViewLeft = 1, ViewTop = 1, ViewRight = 25, ViewBottom = 20;
  // The player's view cell; the step code moves it with the player.
  int16_t PFPlayerX = 13, PFPlayerY = 10;
  // Map tile of every view cell as of the last redraw [column 1..25][row 1..20];
  // projectiles restore the picture under them from it.
  std::array<std::array<int16_t, kViewRows + 1>, kViewColumns + 1> ViewTiles{};
  // Asks the next redraw to centre on the player; a fresh run has no window yet.
  bool RecentreLevel = true;
  // Every square of the level shows on the mini-map, seen or not.
  bool WholeMapKnown = false;
  // Numbers that reached the drawing without being a tile, each reported once.
  std::vector<int16_t> BadTilesReported;
};

extern ViewState View;

// A window position with the player's cell in it: the rules below work on it
// so they can be tried without a level.
struct ViewWindow {
  int32_t Left = 1, Top = 1, Right = 25, Bottom = 20;
  int16_t PFPlayerX = 13, PFPlayerY = 10;
};
// The window centred on square (x, y), pushed back inside the map near its edges.
ViewWindow RecentreOn(int x, int y);
// Moves the window when a step in `Direction` brought the player to 4 cells
// from its edge. True when either axis moved.
bool ScrollForStep(const std::string& Direction, int PlayerX, int PlayerY, ViewWindow& w);

// Composes the view into the back buffer: moves the window, lights the
// squares around the player, redraws the mini-map and draws all 500 cells.
// Does nothing at the start menu.
void MakePlayfield();
// Esc's close of a screen whose flag is already down: the window hidden,
// the view redrawn, pending events let run, the view shown, the time noted.
void CloseScreenWindow(const char* window);
// The "Bash" picture over the view cell of monster CurMonstPoint.
void DrawBashEffect();

// Whether a monster in view is drawn: not invisible (or detected, or the
// player sees invisible), and in sight or sensed.
bool MonsterShown(const Monster& m);

// Draws tile `Tile` with its top-left at back-buffer pixel (X, Y), keyed or
// opaque. A number that is no tile draws no picture (an opaque one leaves
// the cell black) and is reported once.
void BlitTile(int16_t Tile, int32_t X, int32_t Y, bool Keyed);

}  // namespace vx
