// What the level's other code asks of the monsters' list, and the small
// queries the monsters' turn shares with combat and spells.
#pragma once

#include <cstdint>

#include "core/state.h"
#include "dungeon/level.h"

namespace vx {

// A monster reached from the head along the links (head and tail included)
// stands on (x, y).
bool MonsterAtXY(long long x, long long y);
// A monster from element 1 to the first tail in array order carries "WTG"
// (the one whose death wins the game), letter case ignored.
bool LevelHasWinMonster();

// Monster CurMonstPoint. An index outside the list gives a blank spare, so a
// stale index never reaches outside the list.
Monster& CurMonst();

// Puts CurMonstPoint back as it was when the scope is left: an effect that
// moves it (a flight meeting monsters) leaves the caller's monster current.
class KeepCurMonstPoint {
 public:
  KeepCurMonstPoint() : saved_(World.CurMonstPoint) {}
  ~KeepCurMonstPoint() { World.CurMonstPoint = saved_; }
  KeepCurMonstPoint(const KeepCurMonstPoint&) = delete;
  KeepCurMonstPoint& operator=(const KeepCurMonstPoint&) = delete;

 private:
  int16_t saved_;
};

// Whether the player knows the current monster's kind; sets
// MonsterDisplayName to its name, or to "It". In the village every monster
// counts as known. Of several kinds of that name the last decides; a name no
// kind has is unknown ("It").
bool MonsterKnown();
// Marks every kind of the current monster's name known; nothing in the village.
void MarkMonsterKnown();

// An object 1..last of the level with Passable exactly "No" lies on (x, y).
bool BlockingObjectAtXY(long long x, long long y);
// A square a new monster may be put on: on the map and passable, neither in
// the player's column nor in the player's row, no blocking object there and
// no monster of the chain on it.
bool IsFreeCell(long long x, long long y);

// Distance from monster CurMonstPoint to the player: the larger of the column
// and row differences, and 1 for a neighbour (or the same square).
int16_t MonsterDistance();
// Column and row differences, each at least 1.
int16_t MonsterDistanceX();
int16_t MonsterDistanceY();

}  // namespace vx
