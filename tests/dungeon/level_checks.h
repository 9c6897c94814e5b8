// Test support: the rules every built dungeon level must keep, as a list of
// what is wrong with the current level (empty when nothing is).
#pragma once

#include <string>
#include <vector>

namespace vx {

// A square as the problems name it: "(x,y)".
std::string At(int x, int y);

std::vector<std::string> DungeonLevelProblems();
// The monster list's links: one head, one tail, Prev and Next agreeing.
std::vector<std::string> MonsterLinkProblems();
// Rooms none of whose interior squares can be reached from (fromX, fromY), walking through floor, doors and secret doors and digging through rock heaps.
std::vector<std::string> UnreachableRooms(int fromX, int fromY);

}  // namespace vx
