// The play field: the 25x20-square view of the level around the player.
#pragma once

#include <array>
#include <cstdint>

namespace vx {

// The view window. Wiped at start-up; re-centred before every new level.
struct ViewState {
  int32_t ViewLeft = 1, ViewTop = 1, ViewRight = 25, ViewBottom = 20;
  int16_t PFPlayerX = 13, PFPlayerY = 10;
  std::array<std::array<int16_t, 21>, 26> ViewTiles{};  // [column 1..25][row 1..20]
};

extern ViewState View;
void ResetView();

// Composes the view into the back buffer.
void MakePlayfield();

}  // namespace vx
