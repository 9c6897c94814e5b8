#include "magic/scroll_effects.h"

#include "core/state.h"
#include "render/messages.h"

namespace vx {

void SummonMonsters() {
  if (World.CurrentDepth == 0) ShowMessage(">Powerful magic prevents the monsters from appearing.", "Red");
}

void SummonUndead() {
  if (World.CurrentDepth == 0) ShowMessage(">Powerful magic prevents the undead from appearing.", "Red");
}

}  // namespace vx
