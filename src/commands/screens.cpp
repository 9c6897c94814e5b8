/*
 * Helpers that let the key handlers reach a screen's controls by window and control name, and read
 * and change list rows and captions. Every lookup tolerates a missing window or control: getters
 * give 0 or "", and setters do nothing. Rows are numbered from 1 for callers and map to Rows[row -
 * 1]. Each change that lands calls MarkScreenDirty.
 */
#include "commands/screens.h"

#include "core/state.h"
#include "platform/display.h"
#include "platform/events.h"
#include "render/playfield.h"

namespace vx {

Control* ScreenControl(const char* window, const char* control) {
  Window* w = FindWindow(window);
  return w ? w->Find(control) : nullptr;
}

int ListRowCount(const Control* list) { return list ? static_cast<int>(list->Rows.size()) : 0; }

int ListSelection(const Control* list) {
  // A Selected value outside 1..row count reads as no selection, for example 0, or 5 in a four-row
  // list.
  if (!list || list->Selected < 1 || list->Selected > ListRowCount(list)) return 0;
  return list->Selected;
}

std::string ListRowText(const Control* list, int row) {
  if (!list || row < 1 || row > ListRowCount(list)) return "";
  return list->Rows[static_cast<size_t>(row - 1)].Text;
}

void SelectRow(Control* list, int row) {
  if (!list || row < 1 || row > ListRowCount(list)) return;
  list->Selected = row;
  MarkScreenDirty();
}

std::string ScreenCaption(const char* window, const char* control) {
  const Control* c = ScreenControl(window, control);
  return c ? c->Caption : "";
}

void SetScreenCaption(const char* window, const char* control, const std::string& text) {
  if (Control* c = ScreenControl(window, control)) {
    c->Caption = text;
    MarkScreenDirty();
  }
}

void OpenScreenAt(const Rect& clip, void (*show)()) {
  Sys().MovePointer(512, 384);
  Sys().ConfinePointer(clip);
  if (show) show();
}

void CloseScreenWindow(const char* window) {
  if (Window* w = FindWindow(window)) HideWindow(*w);
  MakePlayfield();
  DoEvents();
  BlitPrimSurf();
  // Kept in seconds from ClockSeconds, the same unit Esc compares against.
  Screens.LastScreenClose = ClockSeconds();
}

// Ticks are divided by 1000, so 2500 ticks give 2.5.
double ClockSeconds() { return static_cast<double>(Sys().Ticks()) / 1000.0; }

}  // namespace vx
