// Objects lying on a new level: placement with magic and chest traps, the
// chest guarantee, the free-square test and the draw limits.
#pragma once

#include <cstdint>
#include <string>

#include "dungeon/level.h"

namespace vx {

// Appends an empty object by the list's rule (element 0 is never an object)
// and returns its index.
int16_t AppendObject();
// A piece of furniture: only square, picture, the tile under it, "No" and weight.
void AppendFurniture(int x, int y, int16_t tile, int16_t tileUnder, int32_t weight);

// An identified object of item kind `name` (its tile, passability, weight,
// type and value) on square (x, y) at view cell (viewX, viewY). A name the
// game data lacks lays nothing rather than an empty object.
void LayKindObject(const std::string& name, int16_t x, int16_t y, int16_t viewX, int16_t viewY, int16_t tileUnder);
// An open, broken or open secret door, or a staircase: nothing is left there.
bool IsDoorwayOrStairs(int16_t tile);

void PlaceObject();
// Answers false when the level has too few objects that can become chests.
bool EnsureChests();
void CheckSquareFree();
void CountItemKinds();
// Item-kind rows whose level is at most the current depth.
int16_t CountItemsUpToDepth();

// Chest trap names by k: PlaceObject's table (k from 1; k >= 14 draws) and
// EnsureChests' table (k from 1; 14 "Poison Gas", more "Multiple").
std::string PlaceObjectTrapName(int k);
std::string EnsureChestsTrapName(int k);
// Item types PlaceObject never places.
bool IsNeverPlacedType(const std::string& type);
bool IsChestName(const std::string& name);
// The kind (row 0 for anything that is no kind) is named "PillarBase" or "PillarTop".
bool IsPillarKind(int16_t kind);

}  // namespace vx
