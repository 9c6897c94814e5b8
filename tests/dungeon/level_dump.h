// Test support: the current level as text, for golden catalogs and for
// readable failure messages.
#pragma once

#include <string>

#include "dungeon/level.h"

namespace vx {

// 80 lines of 128 characters: ' ' rock, '%' quartz, '#' wall (';' a paved
// square a later corridor walled over), '*' torch, '{' fountain, '.' floor,
// ',' floor variant, '^' trapped floor, '+' door ('L' locked), '\'' broken
// door, '/' open door, 'S' secret door, '&' rock heap, '<' '>' stairs; in
// the village '"' grass and '~' water; '?' any other tile.
std::string MapAscii();
char SquareChar(const MapCell& c);
// The same for a window of the map, rows joined by '\n'.
std::string MapPicture(int left, int top, int width, int height);
// One line per monster (index, links, name, square, hit points, state) and
// per object (index, name or tile, square, type, trap; for items also value,
// level, "unknown" while unidentified, the full name where it differs, the
// bonuses, charges and curse).
std::string MonsterLines();
std::string ObjectLines();

}  // namespace vx
