#include "render/minimap.h"

#include <array>

#include "core/gamedata.h"
#include "dungeon/level.h"
#include "platform/display.h"
#include "render/status_panel.h"
#include "player/player.h"
#include "render/playfield.h"

namespace vx {

namespace {

struct TerrainDot {
  int16_t NamedTileSet::*Tile;
  Color Colour;
  int Width;
};

// Terrain that shows on the mini-map; every other tile leaves background. A
// secret door passes for wall. Earth is listed but only plotted while the
// map is not wholly known (it is the background colour anyway).
const std::array<TerrainDot, 15> kTerrainDots{{
    {&NamedTileSet::Wall, {200, 200, 200}, 1},
    {&NamedTileSet::SecretDoor, {200, 200, 200}, 1},
    {&NamedTileSet::LimeStoneWall, {204, 153, 102}, 1},
    {&NamedTileSet::Floor, {126, 115, 96}, 1},
    {&NamedTileSet::SlabFloor, {112, 112, 122}, 1},
    {&NamedTileSet::FloorBoards, {120, 77, 27}, 1},
    {&NamedTileSet::Black, {0, 0, 0}, 1},
    {&NamedTileSet::Earth, {96, 96, 107}, 1},
    {&NamedTileSet::StairsDown, {0, 238, 0}, 2},
    {&NamedTileSet::StairsUp, {0, 0, 238}, 2},
    {&NamedTileSet::Door, {255, 255, 0}, 2},
    {&NamedTileSet::Grass, {0, 134, 0}, 1},
    {&NamedTileSet::Water, {34, 34, 166}, 1},
    {&NamedTileSet::GreyFloor, {153, 153, 153}, 1},
    {&NamedTileSet::RockHeap, {0, 0, 0}, 1},
}};

}  // namespace

Surface& MiniMapPicture() {
  Control& map = ZandrekWin()["Map"];
  if (map.Picture.w != map.Width || map.Picture.h != map.Height) map.Picture = Surface(map.Width, map.Height, 0);
  return map.Picture;
}

void PlotMiniMapPoint(int x, int y, Color colour, int width) {
  Surface& pic = MiniMapPicture();
  const Pixel p = colour.ToPixel();
  for (int dy = 0; dy < width; ++dy)
    for (int dx = 0; dx < width; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px >= 0 && py >= 0 && px < pic.w && py < pic.h) pic.At(px, py) = p;
    }
}

void DrawMiniMap() {
  Surface& pic = MiniMapPicture();
  Fill(pic, {}, kMiniMapBackground.ToPixel());

  // Which dot each tile number gets, the first listed terrain winning when
  // two names share a picture.
  std::array<const TerrainDot*, kMaxTiles + 1> dotOf{};
  for (auto it = kTerrainDots.rbegin(); it != kTerrainDots.rend(); ++it) {
    const int16_t tile = NamedTiles.*(it->Tile);
    if (tile < 1 || tile > kMaxTiles) continue;  // a name the data lacks plots nothing
    if (View.WholeMapKnown && it->Tile == &NamedTileSet::Earth) {
      dotOf[static_cast<size_t>(tile)] = nullptr;
      continue;
    }
    dotOf[static_cast<size_t>(tile)] = &*it;
  }

  const bool all = View.WholeMapKnown;
  for (int x = 1; x <= kMapWidth; ++x)
    for (int y = 1; y <= kMapHeight; ++y) {
      const MapCell& cell = Level.LevelMap(x, y);
      if (cell.Seen != 1 && !all) continue;
      if (cell.TileID < 1 || cell.TileID > kMaxTiles) continue;
      const TerrainDot* dot = dotOf[static_cast<size_t>(cell.TileID)];
      if (!dot) continue;
      if (dot->Width == 1) {
        if (x < pic.w && y < pic.h) pic.At(x, y) = dot->Colour.ToPixel();
      } else {
        PlotMiniMapPoint(x, y, dot->Colour, dot->Width);
      }
    }

  if (all && NamedTiles.PillarTop != 0) {
    for (const LevelObject& o : Level.LevelObjectList)
      if (o.TileID == NamedTiles.PillarTop) PlotMiniMapPoint(o.LevelX, o.LevelY, {200, 200, 200}, 1);
  }

  PlotMiniMapPoint(Player.PrevPlayerX, Player.PrevPlayerY, {0, 0, 0}, 2);
  PlotMiniMapPoint(Player.PlayerX, Player.PlayerY, {200, 0, 0}, 2);
}

}  // namespace vx
