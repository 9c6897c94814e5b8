// The character-creation screen: a name, the six rolled statistics, Start.
#pragma once

#include "platform/events.h"
#include "platform/ui.h"

namespace vx {

// Per run: the screen's own flags.
struct NewPlayerScreenState {
  bool NameGiven = false;  // the name box holds a name (neither "" nor "*")
  bool BlinkOn = false;    // the next blink shows "*"
};
extern NewPlayerScreenState NewPlayerScreen;

// Creates the screen's window once and returns it.
Window& CreateNewPlayerWindow();
// The blink of the empty name box.
Timer& NewPlayerCursorTimer();
// What the start menu's New Game does once the screen is up: the focus in
// the name box and the blinking star.
void StartNameEntry();
// After a death: the name box and the six values are emptied.
void ClearNewPlayerScreen();

}  // namespace vx
