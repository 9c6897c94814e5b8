// Requests to end the program from outside: SIGTERM and SIGINT. They are
// caught from the first line of main to the very end, so no moment of the
// run leaves them to their default action; the handler only records the
// request and wakes whatever wait is sleeping. No SDL here: this starts
// before any library does.
#pragma once

#include <string>

namespace vx {

// Installs the handlers; later calls only count another user. Safe as the
// first thing a program does.
void CatchQuitSignals();
// The last user gone, the handlers from before come back (tests that make
// one platform after another).
void ReleaseQuitSignals();
// Puts the handlers back where a library replaced them.
void KeepQuitSignalsCaught();

// True while a request has come that was not yet taken.
bool QuitRequested();
// The signal of the requests that came since the last take (the last of
// them), now taken; 0 when none came. Each request is taken once.
int TakeQuitSignal();

// Readable once a request has come: a wait sleeps on it beside its other
// files. -1 before CatchQuitSignals.
int QuitWakeFd();
// Empties it after a wake-up; a request not yet taken stays.
void ClearQuitWake();

// "SIGTERM", "SIGINT", or "signal N".
std::string QuitSignalName(int signal);

}  // namespace vx
