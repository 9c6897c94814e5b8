// Running: one square per Timer3 tick until something stops the run.
#pragma once

#include <cstdint>

namespace vx {

// The squares the run has gone since it started or last turned a corner.
// Wiped with the game.
struct RunStepState {
  int16_t RunStepCount = 0;
};
extern RunStepState RunSteps;

// A straight direction key while the run command waits: the run starts in
// Cmd.Direction. The keys are not taken until it ends.
void StartRun();
// One tick of a run: it follows a corridor round its corners, stops for
// what comes near, or moves one square and gives the monsters their turn.
void RunStep();
// Looks round the player's square for a reason to stop (a monster's spell,
// a monster next to the player, doors, stairs and rubble once the run is
// under way, something barring the square itself): Running false and
// RunStopped true when there is one.
void CheckRunInterrupt();

}  // namespace vx
