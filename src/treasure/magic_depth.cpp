#include "treasure/magic_depth.h"

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"

namespace vx {

TreasureMagicState TreasureMagic;


bool TooMagicForDepth(const std::string& type, int depth) {
  return (type == "Amulet" && depth < 14) || (type == "Wand" && depth < 2) || (type == "Staff" && depth < 5) ||
         (type == "Ring" && depth < 7);
}

bool CheckMagicDepth() {
  const int16_t kind = Gen.LevelBuilding ? Gen.NewItemKind : Gen.DrawnItem;
  TreasureMagic.MagicDepthReject = IsItemKind(kind) && TooMagicForDepth(ItemKinds[kind].Type, World.CurrentDepth);
  return TreasureMagic.MagicDepthReject;
}

void ApplyObjectMagic(int16_t) {}

void ChooseMagicKind() {
  if (!Gen.LevelBuilding) Gen.NewItemKind = Gen.DrawnItem;
  const int16_t index = Level.NextObjectIndex;
  if (!IsItemKind(Gen.NewItemKind) || index < 1 || static_cast<size_t>(index) >= Level.LevelObjectList.size()) return;
  // Without magic kinds yet, the object keeps its kind's level and price.
  const ItemKind& kind = ItemKinds[Gen.NewItemKind];
  LevelObject& o = Level.LevelObjectList[static_cast<size_t>(index)];
  o.Level = kind.Level;
  o.Value = Clamp16(kind.Value);
}

}  // namespace vx
