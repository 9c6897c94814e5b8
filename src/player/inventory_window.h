// The inventory dialog's window: the pack list CurInv, the Silhouette with the
// worn items, the prompt, the load and the six ratings. What the dialog does
// in each mode comes with the pack commands.
#pragma once

#include "platform/ui.h"

namespace vx {

// The window, built once with its controls (hidden until a pack command
// shows it).
Window& InventoryWindow();
// Copies the pack's rows and columns (CurInv) and the load into the window.
void ShowPackList();
// The pack screen shown at its place with the pack list as it stands.
void ShowInventoryScreen();
// ShowPackList while the pack screen is open.
void RefreshPackScreen();

}  // namespace vx
