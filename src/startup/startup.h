// Start-up, the start menu, the quit dialog and shutdown.
#pragma once

#include "core/screens.h"
#include "platform/surface.h"

namespace vx {

// Pictures of the start menu's buttons; loaded at start-up.
struct StartMenuPictures {
  Surface NewGameUp, NewGameDown, LoadGameUp, LoadGameDown, ExitUp, ExitDown;
};
extern StartMenuPictures MenuPictures;

void Form_Load();
void Main();
// Holds the splash up while letting window events run.
void SplashWait();
void ShowNewPlayer();
// The one shutdown: status 0 once the start menu has been up, otherwise 1
// with a line on standard error saying what ended the program.
void Form_Terminate();
bool Terminated();
// The start menu is up: from now on an end is the clean end of a game.
// Main calls it once the menu is placed.
void MarkStartMenuUp();
// Builds the start menu, splash and quit dialog windows (idempotent).
void CreateStartWindows();
// Installs every handler of the pump and the main window's timers and the
// screens that take keys: the game and the tests that play the whole program
// both start with it.
void InstallHandlers();
// The screens that take keys, top-most first: the order Esc closes them in,
// and the one whose first open screen a lost display closes.
ScreenOrderState GameScreenOrder();
// The whole program: start-up, then the event loop until shutdown.
void RunGame();
void ResetStartup();

// The moments a test driving the real program waits for, said on standard
// error ("Vexholm: stage: splash") only when `SayStages` turned them on:
// "started", "splash", "start menu".
constexpr const char* kSayStagesVariable = "VEXHOLM_SAY_STAGES";
void SayStages(bool on);
void TellStage(const char* stage);

}  // namespace vx
