// The keyboard as the game reads it: a 256-byte state by scan code, the
// pending key made from it on every change, the key names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/events.h"

namespace vx {

// A key held down acts once at once; it repeats only once held this long,
// then at every Timer1 tick, as a desktop repeats keys. Shorter than that a
// press is one action, however slowly it is let go.
constexpr uint64_t kKeyRepeatDelay = 250;

// The keyboard as the game reads it: the 256-byte state by scan code and the
// pending key. Wiped at start-up.
struct InputState {
  std::array<uint8_t, 256> KeyState{};
  std::string DIKey;
  bool NoKeyPending = false;
  // A key went down since Timer1 last handed one over. A tap shorter than a
  // tick is released before the tick comes; it still counts once.
  bool KeyTapped = false;
  // The pending key and Shift as they were when that tap went down: a
  // combination let go before the tick (the modifier first, as tools send it)
  // acts as it was while held, not as the key left alone for a moment.
  std::string TappedKey;
  bool TappedShift = false;
  // When the pending key last went down (the clock's ms), and whether that
  // press has acted yet: until the repeat delay it acts only once.
  uint64_t HeldSince = 0;
  bool PressActed = false;
  bool ShiftHeld = false;
  bool Acquired = false;
};
extern InputState Input;

// A timer placed on a screen (the text cursor of the saved-games and
// character-creation screens): given its interval when the screen is built,
// ticking only once enabled.
class FormTimer : public Timer {
 public:
  FormTimer(std::string name, uint32_t interval, std::function<void()> onTick = {});
};

// Sets up the keyboard and its change notification. The device is left
// unacquired: the start menu reads no keys.
void InitKeyboard();
// While acquired, every change of the keyboard updates the pending key.
void AcquireKeyboard();
void UnacquireKeyboard();
// Turns the keys that are down into the pending key: the lowest scan code
// down, and with Shift only D, T and the keypad's straight directions.
void UpdatePendingKey();
// True when Timer1 is to hand a key over now (the tap is then taken); leaves
// its name in DIKey and its Shift in ShiftHeld: the keys held now, else the
// key tapped since the last hand-over as it was while down. A key held
// since it acted is handed over again only after the repeat delay.
bool TakePendingKey();
// True while TakePendingKey has a key to give or may have one at a later
// tick: one held (perhaps still inside its repeat delay), or tapped since
// the last hand-over. (The pending flag starts out false; before any key
// went down there is none.)
bool KeyWaiting();
// The key that is down (or was tapped) is not to act: the next command waits
// for a new key.
void SwallowPendingKey();
// The name of scan code `iNum`; "" for an unnamed code or one outside 1..255.
std::string KeyName(int iNum);
// Key up and key down from the event pump.
void KeyboardEvent(const Event& e);

// Blocks until the display is back. Only the display's own events, a quit
// and the key state are taken meanwhile: no game handler runs.
void WaitForDisplay();

void ResetKeyboard();

}  // namespace vx
