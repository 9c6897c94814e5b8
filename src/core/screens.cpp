/*
 * Answers the key dispatcher's questions by walking ScreenOrder.TopFirst top-most first, looking
 * only at screens whose IsOpen reports true. It also gives screens small helpers for the controls
 * and list rows of their windows. Esc visits every open screen that has an Esc, while Space stops
 * at the first that takes it. The list helpers count rows from 1, and a missing list or an
 * out-of-range row reads as nothing selected.
 */
#include "core/screens.h"

#include <algorithm>

#include "core/numbers_text.h"
#include "platform/display.h"
#include "platform/events.h"

namespace vx {

ScreenOrderState ScreenOrder;

bool ScreenGuard::Blocks(std::string_view key) const {
  const bool listed = std::find(Keys.begin(), Keys.end(), key) != Keys.end();
  // With AllBut set, the listed keys are the ones let through: Keys {"Esc"} then blocks every key
  // but Esc.
  return AllBut ? !listed : listed;
}

namespace {

// A screen without an IsOpen counts as closed.
bool Open(const Screen* s) { return s->IsOpen && s->IsOpen(); }

}  // namespace

bool ScreenHoldsKeys() {
  return std::any_of(ScreenOrder.TopFirst.begin(), ScreenOrder.TopFirst.end(),
                     [](const Screen* s) { return s->HoldsKeys && Open(s); });
}

bool ScreenBlocks(std::string_view key) {
  return std::any_of(ScreenOrder.TopFirst.begin(), ScreenOrder.TopFirst.end(),
                     [key](const Screen* s) { return Open(s) && s->Guard.Blocks(key); });
}

const Screen* TopOpenScreen() {
  for (const Screen* s : ScreenOrder.TopFirst)
    if (Open(s)) return s;
  return nullptr;
}

const Screen* UpDownScreen() {
  for (const Screen* s : ScreenOrder.TopFirst)
    if (s->UpDown && Open(s)) return s;
  return nullptr;
}

const Screen* LeftRightScreen() {
  for (const Screen* s : ScreenOrder.TopFirst)
    if (s->LeftRight && Open(s)) return s;
  return nullptr;
}

bool EscClosesScreens() {
  bool closed = false;
  // Esc does not stop at the first open screen: with the help and the pack both open, both close
  // and true is returned.
  for (const Screen* s : ScreenOrder.TopFirst) {
    if (!s->Esc || !Open(s)) continue;
    s->Esc();
    closed = true;
  }
  return closed;
}

void SpaceToScreens() {
  for (const Screen* s : ScreenOrder.TopFirst)
    if (s->Space && Open(s) && s->Space()) return;
}

Control* ScreenControl(const char* window, const char* control) {
  Window* w = FindWindow(window);
  return w ? w->Find(control) : nullptr;
}

int ListRowCount(const Control* list) { return list ? static_cast<int>(list->Rows.size()) : 0; }

int ListSelection(const Control* list) {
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
  list->EnsureVisible(row);
  MarkScreenDirty();
}

void MoveListSelection(Control* list, int16_t& row, bool up) {
  const int rows = ListRowCount(list);
  if (rows == 0) return;
  // Wraps at the ends: with 5 rows, up from row 1 gives 5 and down from row 5 gives 1.
  if (up)
    Store16(row, row <= 1 ? rows : row - 1);
  else
    Store16(row, row >= rows ? 1 : row + 1);
  // The list follows the remembered row, so both always name the same row.
  list->Selected = row;
  list->EnsureVisible(row);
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

void HideScreenWindow(const char* window) {
  if (Window* w = FindWindow(window)) HideWindow(*w);
}

// Ticks are divided by 1000, so 2500 ticks read as 2.5 seconds.
double ClockSeconds() { return static_cast<double>(Sys().Ticks()) / 1000.0; }

}  // namespace vx
