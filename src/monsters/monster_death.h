// A monster's death, whoever killed it: the victory, its remains, its drops,
// the death message, experience, the kind learned and the level gained.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// The current monster dies. Killing the one whose death wins the game queues
// the victory screen (it runs once every action has unwound) and takes the
// monster off the map; nothing else follows it. The next monsters' turn
// takes the dead out of the links (RemoveDeadMonsters).
void KillCurrentMonster();
// The current monster's drops, by its MaxGoldObj and Carries: the first drop
// is gold (or nothing), every later one an object (or nothing).
void MonsterDropsTreasure();

// A drop count as MaxGoldObj writes it: N dice of M sides ("1d2"), and
// optionally "," and a percentage for one more drop ("2d3,50").
struct DropDice {
  int N = 0, M = 0;
  int Percent = 0;
  bool HasPercent = false;
};
// The dice of a MaxGoldObj text other than "0"; nothing for text that is not
// in that form (blanks around the parts and either case of "d" are fine).
std::optional<DropDice> ParseDropDice(std::string_view text);
// The loot class of each of `drops` drops in turn: the first "Gold" when
// Carries holds G, every later one "Object" when it holds O (letter case
// ignored); "" where that drop is nothing.
std::vector<std::string> DropClasses(int drops, std::string_view carries);

}  // namespace vx
