// The names of the game's windows. A window is created once under its name
// and found by it; a misspelt name would make a second, unseen window.
#pragma once

#include "platform/display.h"

namespace vx {

inline constexpr const char* kMainWindow = kMainWindowName;
inline constexpr const char* kSplashWindow = "frmSplash";
inline constexpr const char* kStartMenuWindow = "frmStartMenu";
inline constexpr const char* kExitWindow = "frmExit";
inline constexpr const char* kNewPlayerWindow = "frmNewPlayer";
inline constexpr const char* kSaveGameWindow = "frmSaveGame";
inline constexpr const char* kInventoryWindow = "frmInventory";
inline constexpr const char* kSpellsWindow = "frmSpells";
inline constexpr const char* kShopWindow = "frmShop";
inline constexpr const char* kHelpWindow = "frmHelp";
inline constexpr const char* kKeyboardWindow = "frmKeyboard";
inline constexpr const char* kAboutWindow = "frmAbout";

}  // namespace vx
