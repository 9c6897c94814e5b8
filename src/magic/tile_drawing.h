// Pictures the magic draws over the view: a named tile on one view cell of
// the back buffer. Nothing is copied to the screen (BlitPrimSurf does), and
// a cell outside the 25 x 20 view draws nothing: beyond it lies the rest of
// the back buffer.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// The tile (or the tile named `TileName`), keyed, on view cell (Column, Row)
// (1..25, 1..20).
void DrawTileAt(int16_t Tile, int16_t Column, int16_t Row);
void DrawTileAt(const std::string& TileName, int16_t Column, int16_t Row);

// On the projectile's view cell (Projectile.PFSpx, PFSpy): the missile
// picture that lies along `Dir` ("MissileVert" up and down, "MissileHoriz"
// left and right, "MissileSlash" upright and downleft, "MissileInvSlash"
// upleft and downright; nothing for another word), the "StinkBall", and
// the named impact picture.
void DrawBoltSprite(const std::string& Dir);
void DrawBallSprite();
void DrawImpactSprite(const std::string& TileName);
// "Smoke" on view cell (Column, Row).
void DrawSmoke(int16_t Column, int16_t Row);

}  // namespace vx
