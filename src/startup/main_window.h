// The main window's set-up, its timers' handlers and what the game does
// when the display is lost and comes back.
#pragma once

namespace vx {

// Sets up the display's surfaces, the sheets and the clipper.
void Init();
// Reloads the sheets and shows again what was on the screen.
void RestoreEverything();

// Tick handlers of the main window's timers.
void Timer1Tick();
void Timer3Tick();
void Timer4Tick();

// Where Timer1 hands the pending key: the key dispatcher. Tests put a
// recorder here.
extern void (*KeyDispatcher)();

// Gives the main window's timers their handlers and the dispatcher back.
void InstallTimerHandlers();

}  // namespace vx
