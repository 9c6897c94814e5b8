// A screen that takes keys while it is open (the pack, the help, the
// keyboard picture, the about box, the quit dialog, the spell book, the
// shop) is one constant of this type in its subsystem's folder. The key
// dispatcher asks the open screens in ScreenOrder, top-most first; a screen
// keeps its ScreenFlags mirror up to date itself.
//
// To write one, read render/info_screens.cpp (the help: a window, a guard,
// Esc) and player/pack_screen.cpp (the pack: a list row, Space, up and down).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/ui.h"

namespace vx {

// The name a paralysed or sleeping player's key becomes; it ends a lost turn
// whatever is open.
inline constexpr const char* kInTrouble = "In Trouble";

// The keys a screen stops while it is open, by their names (every name of a
// key row: DIK_UP with DIK_NUMPAD8). AllBut: every key except these.
struct ScreenGuard {
  std::span<const std::string_view> Keys;
  bool AllBut = false;
  bool Blocks(std::string_view key) const;
};

struct Screen {
  const char* Window;  // the window's name
  bool (*IsOpen)();    // reads the screen's ScreenFlags mirror
  ScreenGuard Guard = {};
  // No key at all is taken while it is open: only its own buttons close it.
  bool HoldsKeys = false;
  // Opens it in its plain view.
  void (*Open)() = nullptr;
  // Closes it as far as the game's state goes, drawing nothing: the display
  // was lost.
  void (*Close)() = nullptr;
  // Esc's close: the window hidden, the view redrawn, the time noted.
  void (*Esc)() = nullptr;
  // Space on the screen; false lets the next open screen have it.
  bool (*Space)() = nullptr;
  // The up and down keys, and left and right; the first open screen that
  // has the answer takes the key.
  void (*UpDown)(bool up) = nullptr;
  void (*LeftRight)(bool right) = nullptr;
};

// The screens that take keys, top-most first: the order Esc closes them, a
// lost display closes the first open one, and Space and the arrows look for
// their taker. Per run: start-up installs the game's own, tests their own.
struct ScreenOrderState {
  std::vector<const Screen*> TopFirst;
};
extern ScreenOrderState ScreenOrder;

// True when an open screen holds every key.
bool ScreenHoldsKeys();
// True when an open screen stops `key`.
bool ScreenBlocks(std::string_view key);
// The top-most open screen; nullptr when none is.
const Screen* TopOpenScreen();
// The top-most open screen that answers up and down (left and right).
const Screen* UpDownScreen();
const Screen* LeftRightScreen();
// Esc: every open screen closes, top-most first. True when one did.
bool EscClosesScreens();
// Space: the open screens are offered it, top-most first, until one takes it.
void SpaceToScreens();

// What every screen does with its window and lists. A control of a screen's
// window is nullptr while that window or control does not exist.
Control* ScreenControl(const char* window, const char* control);
int ListRowCount(const Control* list);
// The selected row from 1; 0 when nothing is selected or there is no list.
int ListSelection(const Control* list);
std::string ListRowText(const Control* list, int row);
// Selects `row` when the list holds it, scrolled into view.
void SelectRow(Control* list, int row);
// Moves a list's selection and its remembered row one up or down; up from
// the first row goes to the last, down from the last to the first. The
// selected row is scrolled into view. An empty list ignores it.
void MoveListSelection(Control* list, int16_t& row, bool up);
// Captions of a screen's labels; "" for one that does not exist.
std::string ScreenCaption(const char* window, const char* control);
void SetScreenCaption(const char* window, const char* control, const std::string& text);

// Opening a screen once its flag, mode and Timer1 interval are set: the
// pointer to the middle of the display, confined to `clip`, then `show`
// puts the window top-most at its place.
void OpenScreenAt(const Rect& clip, void (*show)());
// Hides a screen's window if it exists.
void HideScreenWindow(const char* window);

// Seconds on the monotonic clock, as Screens.LastScreenClose keeps them.
double ClockSeconds();

}  // namespace vx
