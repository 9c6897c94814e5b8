/*
 * Draws indexed or named tiles, keyed, onto view cells of the back buffer. The projectile, ball,
 * impact and smoke helpers all go through DrawTileAt, which turns a 1-based cell into pixel
 * offsets.
 */
#include "magic/tile_drawing.h"

#include "core/gamedata.h"
#include "magic/projectile.h"
#include "render/playfield.h"

namespace vx {

void DrawTileAt(int16_t Tile, int16_t Column, int16_t Row) {
  // Cell (1,1) lands at pixel (0,0) and cell (3,2) at (2*kTileSize, kTileSize). A cell out of
  // range returns here rather than drawing on the back buffer beyond the view.
  if (Column < 1 || Column > kViewColumns || Row < 1 || Row > kViewRows) return;
  BlitTile(Tile, (Column - 1) * kTileSize, (Row - 1) * kTileSize, true);
}

void DrawTileAt(const std::string& TileName, int16_t Column, int16_t Row) {
  DrawTileAt(GetTileIndex(TileName), Column, Row);
}

void DrawBoltSprite(const std::string& Dir) {
  const char* tile = nullptr;
  // Any other direction word leaves tile null, and nothing is drawn.
  if (Dir == "up" || Dir == "down") tile = "MissileVert";
  else if (Dir == "left" || Dir == "right") tile = "MissileHoriz";
  else if (Dir == "upright" || Dir == "downleft") tile = "MissileSlash";
  else if (Dir == "upleft" || Dir == "downright") tile = "MissileInvSlash";
  if (tile) DrawTileAt(tile, Projectile.PFSpx, Projectile.PFSpy);
}

void DrawBallSprite() { DrawTileAt("StinkBall", Projectile.PFSpx, Projectile.PFSpy); }

void DrawImpactSprite(const std::string& TileName) { DrawTileAt(TileName, Projectile.PFSpx, Projectile.PFSpy); }

void DrawSmoke(int16_t Column, int16_t Row) { DrawTileAt("Smoke", Column, Row); }

}  // namespace vx
