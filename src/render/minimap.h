// The mini-map: the whole level, one point per square, in the status
// panel's "Map" picture. Point (x, y) of the picture is square (x, y).
#pragma once

#include "platform/surface.h"

namespace vx {

// Background of the picture, the same grey-blue as unlit rock.
constexpr Color kMiniMapBackground{96, 96, 107};

// Redraws the picture from the level: known squares by terrain, pillars when
// the whole map is known, the player and the square it came from.
void DrawMiniMap();
// The picture the mini-map is drawn in.
Surface& MiniMapPicture();
// A point of `width` 1 (one pixel) or 2 (two by two from the point) in
// picture coordinates; the map-revealing spells plot with it too.
void PlotMiniMapPoint(int x, int y, Color colour, int width);

}  // namespace vx
