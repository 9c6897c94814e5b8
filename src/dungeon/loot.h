// Treasure made outside a level build: a monster's drops. The generator
// itself comes with the level's features; until then nothing is made.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Argument cells of GenerateTreasure, set just before each call. Wiped with the game.
struct LootCells {
  std::string LootOrigin;  // "Monster": placed near monster CurMonstPoint
  std::string LootClass;   // "Gold" or "Object"
};
extern LootCells Loot;

// One loot object for LootOrigin and LootClass. Makes nothing yet.
void GenerateTreasure();
// Item-kind rows (sorted by level) at or below the current monster's level:
// the position of the first row above it less one; 0 when no row lies above it.
int16_t CountItemsUpToMonsterLevel();

}  // namespace vx
