// Path-finding for monsters: the first step of an A* path on the 8-connected
// map, inside a square box around the monster.
//
// The search expands nodes in a fixed order that decides which of several
// equally good paths is taken, so it follows that order exactly: neighbours
// by column offset -1, 0, +1 and within each by row offset -1, 0, +1; the
// estimate is the column plus the row difference to the goal; the next node
// is the lowest F, then the lowest H, then the one added last; a node once
// known is never improved. The path is traced back through the closed nodes
// from the last closed one downwards, once.
#pragma once

#include <cstdint>

namespace vx {

struct PathSearch {
  int16_t StartX = 0, StartY = 0;  // where the search starts (the monster's square)
  int16_t BoxX = 0, BoxY = 0;      // the box's centre: the monster's square
  int16_t Radius = 0;              // the box's half side
  int16_t GoalX = 0, GoalY = 0;    // the player's square or a destination
  bool ThroughDoor = false, ThroughWall = false, Digs = false;
  // The same question is likely to come again soon (a monster that acts
  // again this turn): a search that finds no way is then kept, and answers
  // again while nothing it could see has changed.
  bool Remember = false;
};

struct PathStep {
  int16_t X = 0, Y = 0;  // the first step; the monster's square when there is no path
  // Whether any square was asked about, and the answer about the last one:
  // the search leaves it in MoveAnswer as the game's last answer.
  bool Asked = false;
  bool LastAnswer = false;
};

// The search on the current level: the squares' contents come from the
// square index, the map from LevelMap. The goal stands in for the player's
// square; the player's real square counts like any other.
PathStep FindFirstStep(const PathSearch& search);

// For monster CurMonstPoint from (MoveTargetX, MoveTargetY) inside PathRadius
// toward the player's square, or toward (GoalX, GoalY); leaves the first step
// in MoveTargetX, MoveTargetY.
void FindPath();
void FindPath(int16_t GoalX, int16_t GoalY);

}  // namespace vx
