// Everything of a dungeon level that is not a room: quartz veins, corridors
// with their jogs and doors, and the dead ends staircases go on.
#pragma once

#include <cstdint>
#include <string_view>

#include "dungeon/builder.h"

namespace vx {

struct StepXY {
  int dx = 0, dy = 0;
};
// The step of a corridor direction; (0, 0) for None or any other text.
StepXY DirStep(Heading dir);
inline StepXY DirStep(std::string_view dir) { return DirStep(HeadingOf(dir)); }

void SeedQuartzVeins();
// d is a keypad direction (1-4, 6-9). Sets Gen.StepX/StepY to the neighbour of
// (x, y) and answers whether it lies within 2..127 x 2..79.
bool StepInDirection(int d, int x, int y);
bool FindCorridorStart();
void DigCorridor();
void JogCorridor();
void PlaceDoor();
bool IsCorridorDeadEnd();

}  // namespace vx
