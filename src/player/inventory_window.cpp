/*
 * Builds the inventory dialog's window once and copies the pack list into it. InventoryWindow
 * creates the window and all its controls on first use and returns that same window afterwards, so
 * every caller works on one set of controls. ShowPackList copies CurInv's columns and rows into
 * the list view and keeps the selection on a row that exists. Clicks on the list become a row
 * number computed from the pointer's last y position, which the mouse-move handler stores in
 * PackScreen.
 */
#include "player/inventory_window.h"

#include <algorithm>

#include "core/state.h"
#include "core/windows.h"
#include "platform/display.h"
#include "platform/events.h"
#include "player/pack.h"
#include "player/pack_screen.h"
#include "player/screens.h"

namespace vx {

namespace {

// Adds a label in the dialog's common style: black background, one font, left alignment unless
// another is asked for.
Control& Label(Window& w, const char* name, int x, int y, int width, int height, const char* caption, Color fg,
               Align align = Align::Left) {
  Control& c = w.Add(name, ControlKind::Label, x, y, width, height);
  c.Caption = caption;
  c.ForeColor = fg;
  c.BackColor = {0, 0, 0};
  c.Font = {"MS Sans Serif", 8.25, false};
  c.Alignment = align;
  return c;
}

}  // namespace

Window& InventoryWindow() {
  // Later calls return the window already built; only the first call creates the controls.
  if (Window* w = FindWindow(kInventoryWindow)) return *w;
  Window& w = CreateWindow(kInventoryWindow);
  w.Caption = "Inventory";
  // The same rectangle as the pack screen's constants: left 172, top 119, 753 by 635.
  w.Place = {172, 119, 172 + 753, 119 + 635};
  w.BackColor = {64, 64, 64};
  w.Picture = LoadUiPicture("inventory.bmp");
  const Color green{0, 255, 0}, white{255, 255, 255};
  Label(w, kPackPrompt, 24, 16, 409, 17, "", green, Align::Center);
  Control& list = w.Add(kPackList, ControlKind::ListView, 24, 40, 384, 480);
  list.ForeColor = white;
  list.Font = {"MS Sans Serif", 8.25, false};
  list.RowHeight = 34;
  list.ShowHeaders = true;
  list.Icons = &ItemIcons.Pictures;
  // A click selects the row under the pointer, as the keys would.
  list.OnMouseMove = [](int, int y) { PackScreen.PointerY = y; };
  list.OnClick = [] {
    Control& l = InventoryWindow()[kPackList];
    const int pointerY = PackScreen.PointerY;
    // With headers shown the first RowHeight pixels are the header. With TopRow 1, RowHeight 34
    // and y 100, (100 - 34) / 34 = 1 gives row 2; y 50 gives row 1. std::max keeps a zero
    // RowHeight from dividing by zero.
    const int row = l.TopRow + (pointerY - (l.ShowHeaders ? l.RowHeight : 0)) / std::max(1, l.RowHeight);
    // Below the last whole row no row is shown.
    if (pointerY < (l.ShowHeaders ? l.RowHeight : 0) || row < 1 || row > static_cast<int>(l.Rows.size()) ||
        row >= l.TopRow + l.VisibleRows())
      return;
    l.Selected = row;
    // The list and PackScreen.InvRow get the same row, which SelectPackRow reads.
    PackScreen.InvRow = static_cast<int16_t>(row);
    MarkScreenDirty();
  };
  Control& s = w.Add(kPackSilhouette, ControlKind::PictureBox, 432, 62, 300, 350);
  s.Picture = LoadUiPicture("silhouette.bmp");
  Label(w, "WeightCaption", 440, 464, 105, 17, " Total Weight / Max :", green);
  Label(w, kPackWeight, 544, 464, 89, 17, "", white, Align::Right);
  Label(w, "KgsCaption", 632, 464, 33, 17, " Kgs", green);
  // Each of the six ratings gets a green caption label named after its value label plus "Caption",
  // and an empty white value label 104 pixels to the right.
  struct Rating { const char* caption; const char* name; int x, y, h; };
  const Rating ratings[] = {{"Fighting", "CurFighting", 32, 536, 25},     {"Saving Throw", "CurSaving", 32, 568, 17},
                            {"Stealth", "CurStealth", 264, 536, 25},      {"Disarming", "CurDisarm", 264, 568, 25},
                            {"Perception", "CurPerception", 480, 536, 25}, {"Searching", "CurSearching", 480, 568, 25}};
  for (const Rating& r : ratings) {
    Label(w, (std::string(r.name) + "Caption").c_str(), r.x, r.y, 97, r.h, r.caption, green);
    Label(w, r.name, r.x + 104, r.y, 89, r.h, "", white);
  }
  return w;
}

void ShowPackList() {
  Window& w = InventoryWindow();
  Control& list = w[kPackList];
  list.Columns = CurInv.Columns;
  // The rows are copied, so the list changes only when this runs again.
  list.Rows = CurInv.Rows;
  // The selection stays on a row that exists: the pack may have shrunk
  // since it was made.
  const int rows = static_cast<int>(list.Rows.size());
  if (rows == 0) {
    // An empty pack selects nothing (0) and scrolls to the top.
    list.Selected = 0;
    list.TopRow = 1;
  } else {
    // The selection is clamped to 1..rows: if the pack shrank from five rows to three, selection 5
    // becomes 3, and PackScreen.InvRow follows it.
    list.Selected = std::clamp(list.Selected, 1, rows);
    PackScreen.InvRow = static_cast<int16_t>(list.Selected);
    list.TopRow = std::clamp(list.TopRow, 1, rows);
    list.EnsureVisible(list.Selected);
  }
  w[kPackWeight].Caption = Pack.CurWeight;
  MarkScreenDirty();
}

void RefreshPackScreen() {
  if (Screens.InventoryOpen) ShowPackList();
}

void ShowInventoryScreen() {
  ShowPackList();
  // Shows the window without OpenPackScreen's mode setup: no flag, timer or pointer change.
  PlaceTopMost(InventoryWindow(), 172, 119, 753, 635);
}

}  // namespace vx
