// The seven special rooms: one room in three of at least 9 x 9 squares.
#pragma once

namespace vx {

// Builds the newest room as a special room of a random kind.
void BuildSpecialRoom();

}  // namespace vx
