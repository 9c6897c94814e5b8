// The walk animation: a successful step slides the player's sprite one cell
// in four Timer4 ticks of 8 pixels, cycling the walking pictures, and then
// the monsters take their turn.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// The walking picture's direction and the moving sprite's corner. Wiped
// only at start-up: the staircases set the direction before the new level
// is built.
struct WalkState {
  // The direction word of the previous tick: a change of word restarts the
  // walking pictures. Running and the staircase keys set it too.
  std::string LastDirection;
  // Back-buffer pixel of the moving sprite's top-left corner.
  int16_t SpriteX = 0, SpriteY = 0;
};
extern WalkState Walk;

// The step under way and the run's redraws: the step's Timer4 ticks, a view
// that scrolled under the step, and whether a run is still going. Wiped
// with the game.
struct StepState {
  bool StepAnimating = false, ViewScrolled = false, DeferredStep = false;
  int16_t StepTick = 0;
  bool RunStopped = true;
};
extern StepState Steps;

// The unit move (dx, dy) of a direction word, x to the right and y down;
// false for a word that is no direction.
bool DirectionDelta(const std::string& Direction, int& dx, int& dy);

// Whether `tile` is one of the player's walking pictures.
bool IsWalkFrame(int16_t tile);
// Advances the player's walking picture in the family of Direction.
void NextWalkFrame();
// One tick of the walk animation.
void AnimateStep();

}  // namespace vx
