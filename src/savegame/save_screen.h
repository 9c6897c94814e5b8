// The saved-games screen: the one place a game is saved (F5, in the village)
// or loaded (F8 anywhere, or the start menu's Load Game).
#pragma once

#include <string>

#include "core/screens.h"
#include "platform/events.h"
#include "platform/ui.h"
#include "savegame/savegame.h"

namespace vx {

// The screen's controls.
inline constexpr const char* kSaveTitleLabel = "Title";
inline constexpr const char* kSaveGameList = "SaveGameList";
inline constexpr const char* kSaveFileNameBox = "FileNameBox";
inline constexpr const char* kSaveActionButton = "ActionButton";
inline constexpr const char* kSaveCancelButton = "CancelButton";

// The most characters the name box holds: more could never make a file
// name that fits, and up to it a name too long is refused with its reason
// rather than cut.
inline constexpr int kMaxSaveNameLength = static_cast<int>(kMaxSaveFileNameBytes);

// The screen's own state. Per run: the window keeps its blink between
// openings, as it keeps the name box's text.
struct SaveScreenState {
  bool BlinkOn = false;  // the next blink tick writes the bar
  // The name clicked in the list since the screen last opened; LOAD acts
  // on nothing else.
  std::string Picked;
};
extern SaveScreenState SaveScreen;

// What the screen calls to save and to load. Tests put stand-ins here;
// ResetAll puts the game's own back.
struct SaveScreenCalls {
  void (*Save)();
  void (*Check)();
  void (*Load)();
};
SaveScreenCalls GameSaveCalls();
extern SaveScreenCalls SaveCalls;

// Creates the screen's window once and returns it.
Window& CreateSaveGameWindow();
// The blink of the bar in the name box: on only while saving and no name
// has been typed or clicked.
Timer& SaveCursorTimer();
// Why `text` cannot name a saved game, as the red line that tells the
// player; empty when it can. A name is a file name (UTF-8), so it may hold
// every printable letter, but no slash, no control character, nothing
// that is blank or "." or "..", and no more than kMaxSaveFileNameBytes
// bytes with ".sav".
std::string FileNameRefusal(const std::string& text);
// Opens the screen for saving (F5) or loading (F8): the pointer shown,
// centred and held in the screen, the captions, the list read again; for
// saving the name box focused and blinking, for loading emptied.
void OpenSavedGames(bool saving);
// The start menu's Load Game: the same for loading, the pointer's
// visibility left as it is, character creation given up.
void OpenSavedGamesFromMenu();

// While it is open no key is taken; a lost display closes it in save mode
// only (a load waits for the player).
extern const Screen kSaveGameScreen;

}  // namespace vx
