// A developer's start: the environment variable VEXHOLM_TEST_START prepares
// the character the Start button makes (its level, spells, pack, hit points,
// mana and the depth play begins at), so that screens a fresh character
// never sees can be looked at. main.cpp reads the variable; players never
// meet it.
//
// The text is a list of key=value items separated by ';':
//   level=N            1..40, risen through the game's own level gain
//   spells=all         every spell of the game data learned
//   spells=A,B,...     those spells learned
//   item=Name          an item of that kind picked up (repeatable); a
//                      scroll, potion, wand or staff as "Scroll of Light"
//   hp=N, mana=N       current points, the maximum raised to them if lower
//   depth=N            0..25, the level play begins on
//   loot=Name          an item as the dungeon makes it (its magic drawn as at
//                      depth 10 or the start depth if deeper), unidentified
//   gold=N             0..32767 gold pieces
//   monster=Name       a monster of that kind awake in a straight line a few
//                      squares off (repeatable), to watch what it does
// An unknown key or a bad value is named on standard error and left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

constexpr const char* kTestStartVariable = "VEXHOLM_TEST_START";

struct TestStartPlan {
  std::optional<int16_t> Level, HP, Mana, Depth, Gold;
  bool AllSpells = false;
  std::vector<std::string> Spells;  // in the order given
  std::vector<std::string> Items;   // in the order given
  std::vector<std::string> Loot;    // unidentified, after the items
  std::vector<std::string> Monsters;

  bool Empty() const {
    return !Level && !HP && !Mana && !Depth && !Gold && !AllSpells && Spells.empty() && Items.empty() && Loot.empty() &&
           Monsters.empty();
  }
  friend bool operator==(const TestStartPlan&, const TestStartPlan&) = default;
};

struct TestStartParse {
  TestStartPlan Plan;
  // One line per item left out, each naming it.
  std::vector<std::string> Problems;
};

// Reads the variable's text. Blank items and blanks around keys and values
// are ignored; names are kept as written.
TestStartParse ParseTestStart(std::string_view text);

// Per run: the plan the program started with (empty in play), and every
// problem reported so far, parse and application alike.
struct TestStartState {
  TestStartPlan Plan;
  std::vector<std::string> Problems;
};
extern TestStartState TestStart;

// Parses `text`, reports its problems and keeps the plan for every
// character the Start button makes in this run.
void SetTestStart(std::string_view text);

// The Start button's two steps, both nothing without a plan. Before the
// first level is built: the level, the spells, hit points and mana, and the
// depth to build. After it: the items, picked up on the arrival square, the
// monsters placed, and the depth shown.
void ApplyTestStartCharacter();
void FinishTestStart();

}  // namespace vx
