// Depth 0: the village, laid from "VillageMap.xml" with its people and furniture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

void MakeVillage();
// The village's part of PopulateRoom: a square for a random townsperson
// (Gen.PlaceX, PlaceY), anywhere in the streets or on the grass; false when
// the drawn square is none of these or is kept for the player or the cast.
// Then the fixed cast and furniture, placed after the townspeople.
bool DrawVillagerSquare();
void PlaceVillageCast();
// Reads "VillageMap.xml" from the media folder into the map's tiles and cell
// kinds; a file that cannot be read ends the program with a box.
void LoadVillageMap();
// The passable text of the first tile-name row of that tile number; "" when none.
std::string GetTerrainFlag(long long tile);

// The squares text of a village map, parsed into LevelMap. Answers 0, or the
// number of the error that stopped it (6 overflow, 13 not a number, 9 a tile
// that does not exist or a text of more or fewer values than the map's
// 128 x 80 squares), with its description in `description`: the error's
// standard description, then on the next line the square and its value.
int ParseVillageSquares(std::string_view text, std::string& description);
// Loads the map from the text of a map file; the same answer, plus -1 when
// it is not XML (the description then gives the parser's reason) and 91 when
// it has no "map/squares".
int LoadVillageMapText(std::string_view xml, std::string& description);
// The same from a file, -1 too when it is no regular file of a sane size.
// After the description's first line come the file's full path and the reason.
int LoadVillageMapFrom(const std::string& path, std::string& description);

}  // namespace vx
