// One action of a monster: noticing the player or dozing off, the choice of
// state by its intelligence, and what its state makes it do.
#pragma once

namespace vx {

// One action of monster CurMonstPoint.
void ProcessCurState();

}  // namespace vx
