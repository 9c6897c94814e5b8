/*
 * Lays a passable Rubble object on the square of the player or of monster CurMonstPoint. It takes
 * a slot from AppendObject and advances NextObjectIndex with a 16-bit clamp.
 */
#include "dungeon/rubble.h"

#include "core/gamedata.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "dungeon/objects.h"
#include "player/player.h"

namespace vx {

namespace {

void AppendRubble(int16_t x, int16_t y, int16_t tileUnder) {
  const int16_t index = AppendObject();
  LevelObject& o = Level.LevelObjectList[static_cast<size_t>(index)];
  o.Name = "Rubble";
  o.TileID = GetTileIndex("Rubble");
  o.Passable = "Yes";
  o.TileUnder = tileUnder;
  o.LevelX = x;
  o.LevelY = y;
  Level.NextObjectIndex = Clamp16(Level.NextObjectIndex + 1);
}

}  // namespace

void DropRubbleAtPlayer() {
  AppendRubble(Player.PlayerX, Player.PlayerY, Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID);
}

void DropRubbleAtMonster() {
  const auto& monsters = Level.MonsterList;
  const long long i = World.CurMonstPoint;
  // An index outside the monster list lays nothing. A monster's rubble covers the tile its record
  // holds, not the map's tile.
  if (i < 0 || i >= static_cast<long long>(monsters.size())) return;
  const Monster& m = monsters[static_cast<size_t>(i)];
  AppendRubble(m.LevelX, m.LevelY, m.TileUnder);
}

}  // namespace vx
