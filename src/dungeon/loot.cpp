#include "dungeon/loot.h"

#include "core/gamedata.h"
#include "monsters/services.h"

namespace vx {

LootCells Loot;

void GenerateTreasure() {}

int16_t CountItemsUpToMonsterLevel() {
  const int16_t level = CurMonst().Level;
  const int last = ItemKindCount();
  for (int r = 1; r <= last; ++r)
    if (ItemKinds[r].Level > level) return static_cast<int16_t>(r - 1);
  return 0;
}

}  // namespace vx
