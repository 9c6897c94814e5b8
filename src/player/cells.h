// Argument cells of the pack and item look-ups: a caller sets one just before
// a call, and the answer some operations leave behind. Wiped at start-up.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// The pack routines' argument and answer cells. Wiped with the game.
struct PackCellState {
  std::string PlayerItemKey;   // the key the by-key look-ups and removals act on
  int16_t SelectedInvRow = 0;  // selected row of CurInv, from 1; 0 when none
  int16_t IDItemRefNum = 0;    // CurInv row of the Identify or Remove Curse scroll being read
  int16_t FoundInvSlot = 0;    // the slot FindInvByName found last
  int16_t NewInvRow = 0;       // the CurInv row added last
  int16_t InvIndexNum = 0;     // the pack slot being worn, taken off or used
  std::string CurInvType;      // item type a wear or kind look-up works on
  std::string LookupItemName;  // the name FindItemType looks up
  int16_t CurObjIndex = 0;     // the floor object being taken (the shop's stock row being bought)
  bool PickUpRefused = false;  // the last pick-up was refused
};

extern PackCellState PackCells;
inline std::string& PlayerItemKey = PackCells.PlayerItemKey;
inline int16_t& SelectedInvRow = PackCells.SelectedInvRow;
inline int16_t& IDItemRefNum = PackCells.IDItemRefNum;
inline int16_t& FoundInvSlot = PackCells.FoundInvSlot;
inline int16_t& NewInvRow = PackCells.NewInvRow;
inline int16_t& InvIndexNum = PackCells.InvIndexNum;
inline std::string& CurInvType = PackCells.CurInvType;
inline std::string& LookupItemName = PackCells.LookupItemName;
inline int16_t& CurObjIndex = PackCells.CurObjIndex;
inline bool& PickUpRefused = PackCells.PickUpRefused;

}  // namespace vx
