// Taking dead monsters out of the monster list's links.
#pragma once

namespace vx {

// Unlinks the dead monsters from element 1 up to the one before the tail;
// the tail itself only when it is element 1. An unlinked element keeps its
// index with both links 9999.
void RemoveDeadMonsters();

}  // namespace vx
