// Lighting and darkening the room the player stands in, and the staff's
// starlight: a light beam in each of the eight directions.
#pragma once

#include "magic/effects.h"

namespace vx {

// The first room whose rectangle, walls and doorways included, holds the
// player is seen whole and stays lit; in a corridor nothing happens.
void LightArea(const EffectArgs& args);
// The first room whose floor holds the player loses its light and its seen
// squares, walls included; the view is redrawn in any case.
void DarkenRoom(const EffectArgs& args);
// A light beam from the player in each direction word, "up" first and
// "downright" last, then one redraw. Cmd.Direction is left at "downright".
void Starlight(const EffectArgs& args);

}  // namespace vx
