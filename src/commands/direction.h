// The eight direction keys: what a direction key does, chosen from the open
// screens and the commands that wait for a direction.
#pragma once

#include <string_view>

namespace vx {

struct DirectionKeyInfo {
  std::string_view Key;
  const char* Direction;  // the word the commands read from Cmd.Direction
  int dx, dy;
};
// The direction key named `key`; nullptr for any other name.
const DirectionKeyInfo* DirectionOfKey(std::string_view key);

enum class DirectionAction {
  ScreenUpDown,     // the top-most open screen that answers up and down
  StartRun,
  ScreenLeftRight,  // the top-most open screen that answers left and right
  CastSpell, ZapWandStaff, FireAimedScroll, GetInDirection, DisarmTrap, SpikeDoor, OpenTarget, CloseTarget,
  Step,
};

// What a key of `Direction` does now: the first that applies of an open
// screen's up and down, a run waiting for its direction (the four straight
// keys), an open screen's left and right, then the waiting
// commands in their fixed order, else a step. After a spike the key goes on
// from the open command (`afterJam`).
DirectionAction ChooseDirectionAction(std::string_view Direction, bool afterJam = false);

}  // namespace vx
