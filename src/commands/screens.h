// What the keys need of the screens they open, read and close: a control of
// a screen's window (nullptr while that window or control does not exist),
// the rows of its lists, the steps every key takes to open a screen and Esc
// to close one, and the clock Esc compares.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/ui.h"

namespace vx {

Control* ScreenControl(const char* window, const char* control);
int ListRowCount(const Control* list);
// The selected row from 1; 0 when nothing is selected or there is no list.
int ListSelection(const Control* list);
std::string ListRowText(const Control* list, int row);
// Selects `row` when the list holds it.
void SelectRow(Control* list, int row);
// Captions of a screen's labels; "" for one that does not exist.
std::string ScreenCaption(const char* window, const char* control);
void SetScreenCaption(const char* window, const char* control, const std::string& text);

// Opening a screen once its flag, mode and Timer1 interval are set: the
// pointer to the middle of the display, confined to `clip`, then `show`
// puts the window top-most at its place.
void OpenScreenAt(const Rect& clip, void (*show)());
// Esc's close of a screen whose flag is already down: the window hidden,
// the view redrawn, pending events let run, the view shown, the time noted.
void CloseScreenWindow(const char* window);

// Seconds on the monotonic clock, as Screens.LastScreenClose keeps them.
double ClockSeconds();

}  // namespace vx
