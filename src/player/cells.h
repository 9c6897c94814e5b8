// Argument cells of the pack look-ups: a caller sets one just before a call,
// and the answer some operations leave behind. Wiped with the game.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

struct PackCellState {
  std::string PlayerItemKey;  // the key the by-key look-ups and removals act on
  int16_t FoundInvSlot = 0;   // the slot FindInvByName found last
};

extern PackCellState PackCells;
inline std::string& PlayerItemKey = PackCells.PlayerItemKey;
inline int16_t& FoundInvSlot = PackCells.FoundInvSlot;

}  // namespace vx
