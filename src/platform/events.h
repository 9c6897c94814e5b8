// The event pump: one thread, a keyboard callback, timers and "let pending
// window events run" points inside long actions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace vx {

// A window timer. Enabling it or changing its interval restarts its count;
// missed ticks coalesce into one; a handler never re-enters itself.
//
// A timer may say when its handler would find nothing to do (HasWork): then
// it neither wakes the pump nor runs, and its count goes on as if it had
// ticked, so that once there is work it ticks when it always would have.
class Timer {
 public:
  explicit Timer(std::string name, std::function<void()> onTick = {});
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void SetEnabled(bool on);
  void SetInterval(uint32_t ms);
  bool Enabled() const { return enabled_; }
  // True while its handler runs (it cannot tick again until it returns).
  bool Running() const { return in_handler_; }
  uint32_t Interval() const { return interval_; }
  uint64_t NextDue() const { return next_due_; }
  const std::string& Name() const { return name_; }
  std::function<void()> OnTick;
  // Empty: the handler always has work.
  std::function<bool()> HasWork;

  // Runs the handler when due; returns true when it ran. Due without work,
  // it only starts its next count.
  bool FireIfDue(uint64_t now);
  // True while enabled, timed and without work: the pump does not wake for it.
  bool Idle() const;
  // After a sleep the pump did not end for it: the ticks it slept through
  // came and went on time, each finding nothing to do.
  void SleptTo(uint64_t now);

 private:
  std::string name_;
  uint32_t interval_ = 0;
  bool enabled_ = false;
  bool in_handler_ = false;
  // Set while the handler runs; the destructor raises it so a timer that is
  // destroyed by its own handler is not touched afterwards.
  bool* destroyed_ = nullptr;
  uint64_t next_due_ = 0;
};

// Handlers the pump calls. The subsystems that own them install them.
struct EventHandlers {
  std::function<void(const Event&)> OnKey;        // key down/up (the keyboard state and its callback)
  std::function<void(const Event&)> OnWindowKey;  // the same keys as the windows see them (Enter, Esc)
  std::function<void(const Event&)> OnMouse;      // routed to the windows
  std::function<void(const Event&)> OnTextInput;  // the focused text box
  std::function<void()> OnQuit;                   // the main window's Unload
  // A key that went down or up while the game paused: the key state follows
  // it, but it was not pressed for the game. Then the end of the pause.
  std::function<void(const Event&)> OnKeyInPause;
  std::function<void()> OnPauseEnd;
};
EventHandlers& Handlers();

// Let pending window events run: queued events first, then due timers.
void DoEvents();
// Runs one event's handler exactly as DoEvents would.
void DispatchEvent(const Event& e);
// Blocks for `ms`, showing what was drawn first; runs no handler, except
// that a request to end from outside (a signal) ends the wait and runs the
// quit handler. The keys that went down or up meanwhile only change the key
// state: a key still held acts afterwards, a tap does not.
void Wait(uint32_t ms);
// Sleeps until the next event or the next due tick of a timer with work,
// however long that is, then runs them; returns after one round. The main
// loop calls it until the program ends.
void PumpOnce();
// Earliest due time of the enabled timers that can tick now (a timer inside
// its own handler cannot) and have work, or `fallback` when none.
uint64_t NextTimerDue(uint64_t fallback);
// True once the display has been lost (minimised, unfocused) and not yet
// regained; kept by the pump from the platform's display events.
bool DisplayLost();
// The signal whose request to end was last handed to the quit handler; 0
// when the window was closed instead (or nothing asked yet).
int QuitSignal();

// Actions: every key dispatch, timer tick and click handler runs as one, and
// they can nest (a click handler that lets events run can see a timer tick).
// The depth tells a handler whether another action is under way.
int ActionDepth();
struct ActionScope {
  ActionScope();
  ~ActionScope();
  ActionScope(const ActionScope&) = delete;
  ActionScope& operator=(const ActionScope&) = delete;
};
// Runs `fn` once every action has unwound (the pump calls it at depth 0).
// Used for what must not happen inside a loop: the player's death, the victory.
void RunWhenUnwound(std::function<void()> fn);
// Runs what RunWhenUnwound queued, when no action is under way.
void RunUnwound();
// A modal screen: lets events run until `closed` answers true. Each round
// sleeps until the next event or due tick.
void RunModal(const std::function<bool()>& closed);
// The same, for at most `ms` (story screens' pauses); true when it closed.
bool RunModalFor(uint32_t ms, const std::function<bool()>& closed = {});

// Takes the queued events while no game handler may run: keys go to
// `onKey`, the display's own events and a quit are dispatched, mouse and
// typing are dropped.
void TakeQuietEvents(void (*onKey)(const Event&));
// A story screen's pause: blocks for `ms` running no timer, but keeps the
// key state current and lets a close of the window end the program. As
// with Wait, only a key still held at its end acts.
void PauseFor(uint32_t ms);
// Asks for the program's one orderly end, as closing the window does.
void RequestQuit();

void ResetEvents();

// The screen changed: the next present shows it.
void MarkScreenDirty();
bool ScreenDirty();
// Composes and presents the screen when it changed (set by the display code).
extern std::function<void()> PresentHook;
void PresentIfDirty();

}  // namespace vx
