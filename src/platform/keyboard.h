// The keyboard as DirectInput gave it to the game (a 256-byte state by scan
// code, a callback on every change, the pending key name) and the main
// window's timers that hand the pending key to the dispatcher, run and
// animate.
#pragma once

#include <cstdint>
#include <string>

#include "platform/events.h"

namespace vx {

// Timer1's intervals: in play; with the pack or shop open, or the spells
// screen open to learn; with the spells screen open to cast.
constexpr uint32_t kTimer1Play = 59;
constexpr uint32_t kTimer1Pack = 89;
constexpr uint32_t kTimer1Cast = 101;
// One square of a run per tick.
constexpr uint32_t kTimer3Run = 50;
// One frame of the walk animation per tick.
constexpr uint32_t kTimer4Step = 40;
// The blink of a text box's cursor.
constexpr uint32_t kTextCursorBlink = 500;

// A timer placed on a screen (the text cursor of the saved-games and
// character-creation screens): given its interval when the screen is built,
// ticking only once enabled.
class FormTimer : public Timer {
 public:
  FormTimer(std::string name, uint32_t interval, std::function<void()> onTick = {});
};

// The main window's timers. They live for the whole run; start-up gives
// them their intervals, nothing ticks before.
struct MainWindowTimers {
  MainWindowTimers();
  Timer Timer1;  // display watch and key hand-over
  Timer Timer3;  // running
  Timer Timer4;  // walk animation
};
MainWindowTimers& MainTimers();

// Tick handlers of the main window.
void Timer1Tick();
void Timer3Tick();
void Timer4Tick();

// Where Timer1 hands the pending key: the key dispatcher. Tests put a
// recorder here.
extern void (*KeyDispatcher)();

// Sets up the keyboard and its change notification. The device is left
// unacquired: the start menu reads no keys.
void InitDirectInput();
// While acquired, every change of the keyboard runs the callback.
void AcquireKeyboard();
void UnacquireKeyboard();
// The callback: turns the keys that are down into the pending key.
void DirectXEvent_DXCallback(int32_t eventid);
// The name of scan code `iNum`; "" for an unnamed code or one outside 1..255.
std::string KeyName(int iNum);
// Key up and key down from the event pump.
void KeyboardEvent(const Event& e);

// Stops the timers, gives back their handlers and the dispatcher, and
// forgets whether a display loss is being handled.
void ResetKeyboard();

}  // namespace vx
