// The pack screen (frmInventory) as a screen that takes keys: its controls'
// names, its list row and its answers to the keys. Opening it in a mode and
// what Space does with the chosen row are the pack commands
// (pack_commands.h); its window is built in inventory_window.cpp.
#pragma once

#include <cstdint>

#include "core/screens.h"

namespace vx {

// The controls of the window.
inline constexpr const char* kPackList = "CurInv";
inline constexpr const char* kPackPrompt = "SpecOp";
inline constexpr const char* kPackSilhouette = "Silhouette";
inline constexpr const char* kPackWeight = "CurWeight";

// The pack list's selected row, kept while the screen is closed, and where
// the pointer last was over the list, for a click. Wiped with the game.
struct PackScreenState {
  int16_t InvRow = 1;
  int PointerY = 0;
};
extern PackScreenState PackScreen;

// Open while Screens.InventoryOpen. Up and down move the pack list, Space
// hands its row to the mode, Esc ends every mode and closes it.
extern const Screen kPackScreen;

}  // namespace vx
