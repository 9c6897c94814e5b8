// Loot: every object made during play rather than at the level build, from
// a dying monster, an opened chest, rubble, quartz, an altar or a tomb.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

// Argument and answer cells of GenerateTreasure and the drop-spot search.
// The caller sets the source's cells just before each call; the others are
// left by the last search. Wiped with the game.
struct LootState {
  // "Monster", "Chest", "Rubble", "Altar", "Tomb" or "Quartz".
  std::string TreasureSource;
  // For "Monster": "Gold" for a gold drop, anything else for an item.
  std::string DropKind;
  // The dug square of "Rubble", "Altar", "Tomb" and "Quartz".
  int16_t LootX = 0, LootY = 0;
  int16_t LootCount = 0;
  // The square tested, then the square found, and its provisional view cell.
  int16_t DropX = 0, DropY = 0;
  int16_t DropViewX = 0, DropViewY = 0;
  bool DropSpotFound = false;
};
extern LootState Loot;

// One object for Loot.TreasureSource, laid on a free square next to the
// source, or lost silently when none lies within two squares. An item kind
// the data lacks, or a source with no allowed kind, gives no object.
void GenerateTreasure();
// The amount of a "Gold" object or the kind and worth of a "Gem", on
// element NextObjectIndex.
void ValueGoldOrGem();
// The first free square around (x, y): the eight neighbours, then the 5x5
// block; leaves Loot.DropSpotFound, DropX, DropY, DropViewX, DropViewY.
void FindDropSpot(int16_t x, int16_t y);
// The first free square of the block of `reach` around (x, y), outer loop
// over columns; true when found, with its offset. Leaves the square tested
// last in Loot.DropX, DropY.
bool SearchBlock(int16_t x, int16_t y, int reach, int& foundDx, int& foundDy);
// (Loot.DropX, Loot.DropY) is not the player's square, has a passable tile
// and holds no object. Monsters play no part.
bool IsDropSpotFree();

// Item-kind rows (sorted by level) at or below the current monster's level:
// the first row above it less one, every row when none lies above it.
int16_t CountItemsUpToMonsterLevel();

// The item types a source may give; empty for a source that draws nothing.
// `smallChest` picks the small chest's list for "Chest".
const std::vector<std::string>& LootTypes(const std::string& source, bool smallChest);
// The gem of a rank: 8 or less "Opal", up to 14 "Sapphire", up to 22
// "Ruby", up to 30 "Diamond", above "Emerald".
const char* GemOfRank(long long rank);

// Draws of one loot kind before the draw gives up and takes the first
// acceptable row instead.
constexpr int kMaxLootDraws = 1000;

}  // namespace vx
