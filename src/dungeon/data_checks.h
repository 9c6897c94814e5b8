// What the level builder needs of the game data beyond the names it looks up
// (those the game-data check already demands).
#pragma once

#include <string>
#include <vector>

#include "core/gamedata.h"

namespace vx {

// One line per problem, empty when the tables can build every level:
// enough monster kinds, the dungeon kinds from 15 on in order of level with
// kind 15 at level 1 or less, and at every depth 1 to 25 an item kind a room
// may hold among the kinds of that depth.
std::vector<std::string> DungeonDataProblems(const GameDataTables& t);

}  // namespace vx
