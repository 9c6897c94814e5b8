#include "dungeon/rubble.h"

#include "core/gamedata.h"
#include "core/state.h"
#include "core/vb.h"
#include "dungeon/level.h"
#include "dungeon/objects.h"

namespace vx {

void DropRubbleAtMonster() {
  const auto& monsters = Level.MonsterList;
  const long long i = World.CurMonstPoint;
  if (i < 0 || i >= static_cast<long long>(monsters.size())) return;
  const Monster& m = monsters[static_cast<size_t>(i)];
  const int16_t index = AppendObject();
  LevelObject& o = Level.LevelObjectList[static_cast<size_t>(index)];
  o.Name = "Rubble";
  o.TileID = GetTileIndex("Rubble");
  o.Passable = "Yes";
  o.TileUnder = m.TileUnder;
  o.LevelX = m.LevelX;
  o.LevelY = m.LevelY;
  Level.NextObjectIndex = Clamp16(Level.NextObjectIndex + 1);
}

}  // namespace vx
