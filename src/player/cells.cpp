#include "player/cells.h"

namespace vx {

PackCellState PackCells;

}  // namespace vx
