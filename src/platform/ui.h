// Windows and controls, standing for the original's forms: top-most windows
// at fixed places over the screen, drawn in z-order, with labels, picture
// boxes and buttons. Tests read this model directly.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace vx {

enum class ControlKind { Label, PictureBox, Button, TextBox, ListView, FileList };
enum class Align { Left, Right, Center };

// The blink of a text box's caret.
constexpr uint32_t kTextCursorBlink = 500;

// Small pictures by key, for the rows of list views (the item icons).
struct ImageList {
  Surface Sheet;
  std::map<std::string, Rect> Keys;  // where each key's picture lies on the sheet
  int IconWidth = 16, IconHeight = 16;
  bool Has(const std::string& key) const { return Keys.count(key) != 0; }
};

struct ListColumn {
  std::string Header;
  int Width = 0;  // pixels; 0 hides the column
  Align Alignment = Align::Left;
};

// A row of a list view: the first column's text, the other columns'
// sub-items and the keys of its pictures in the image list.
struct ListRow {
  std::string Text;                   // column 1
  std::vector<std::string> SubItems;  // SubItems[k - 1] is sub-item k, shown in column k + 1
  std::string Icon;                   // key into the image list
  std::string SmallIcon;
  bool Ghosted = false;               // drawn greyed (an item that cannot be used now)

  // Sub-item k from 1; reading one the row lacks gives "", writing one grows the row.
  const std::string& SubItem(int k) const;
  std::string& SubItem(int k);
};

struct Control {
  std::string Name;
  ControlKind Kind = ControlKind::Label;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Enabled = true;
  std::string Caption;
  Color ForeColor{255, 255, 255};
  Color BackColor{0, 0, 0};
  bool BackTransparent = false;
  FontSpec Font{"Courier New", 12, false};
  Align Alignment = Align::Left;
  bool WordWrap = false;   // labels: long lines break at blanks within the width
  bool IsDefault = false;  // a button that Enter and Space press
  // Picture boxes: what they show. Drawing (points, lines, text) goes here too.
  Surface Picture;
  std::function<void()> OnClick;
  std::function<void(int x, int y)> OnMouseMove;  // control-relative pixels
  // Picture buttons: the looks at rest, under the pointer and pressed. The
  // routing swaps Picture between them.
  Surface PictureUp, PictureOver, PictureDown;
  bool PictureButton = false;

  // Text boxes. The caret blinks on the screen's own timer.
  std::string Text;
  int MaxLength = 0;  // 0: no limit, else the most characters (not bytes)
  // The typed characters the box takes; others are dropped (null: all).
  bool (*Accepts)(char32_t) = nullptr;
  bool CaretShown = false;
  std::function<void()> OnChange;

  // List views. Rows and the selection are 1-based as the screens count
  // them; 0 selects nothing. Only rows that fit whole are shown; when some
  // do not fit, the file list's scroll bar stands at the right.
  std::vector<ListColumn> Columns;
  std::vector<ListRow> Rows;
  int Selected = 0;
  int TopRow = 1;  // the first row shown
  int RowHeight = 17;
  bool ShowHeaders = false;
  const ImageList* Icons = nullptr;

  // File lists: the names of the regular files in Folder that end in Ending
  // (any case), one a row in Rows, sorted without regard to case. A click on
  // a row selects it and then runs OnClick; a click on the scroll bar, shown
  // when the rows do not fit, scrolls.
  std::string Folder;
  std::string Ending;

  // Rows that fit in the control.
  int VisibleRows() const;
  // Scrolls so that row `row` (1-based) is shown whole, and no further
  // than the last rows filling the control.
  void EnsureVisible(int row);
  // The first row whose sub-item k is `text`, 1-based; 0 when none.
  int FindRowBySubItem(int k, const std::string& text) const;

  Rect Bounds() const { return {Left, Top, Left + Width, Top + Height}; }
};

struct Window {
  std::string Name;
  std::string Caption;
  Rect Place{};            // screen pixels
  bool Visible = false;
  bool TopMost = false;
  Color BackColor{0, 0, 0};
  Surface Picture;         // background picture, drawn at the window's top-left
  std::vector<std::unique_ptr<Control>> Controls;
  std::function<void()> OnLoad;
  bool Loaded = false;
  std::function<void(int x, int y)> OnMouseMove;  // over the background
  std::function<void()> OnEnter;                  // Enter with no default button
  // The control with the keyboard focus: a text box takes the typing, a
  // button shows the focus mark.
  Control* Focus = nullptr;

  Control& Add(std::string name, ControlKind kind, int left, int top, int width, int height);
  Control* Find(const std::string& name);
  // The control must exist: a misspelt name is a programming error, which
  // throws std::out_of_range naming the window and the control.
  Control& operator[](const std::string& name);
};

// A caption button with the screens' usual look (black text on grey).
Control& AddButton(Window& w, std::string name, int left, int top, int width, int height, std::string caption,
                   Color back = {192, 192, 192}, bool isDefault = false);
// A picture button with its three looks; Picture starts as the one at rest.
Control& AddPictureButton(Window& w, std::string name, int left, int top, int width, int height, Surface up,
                          Surface over, Surface down);
// Gives the keyboard's typing to a text box (null: to nothing).
void SetFocus(Window& w, Control* box);

// Registry of the windows, in z-order (last drawn on top).
Window& CreateWindow(const std::string& name);
Window* FindWindow(const std::string& name);
std::vector<Window*> WindowsInZOrder();
// A visible top-most window is up.
bool AnyTopMostShown();
// Makes `w` top-most over all others, moves it and shows it.
void PlaceTopMost(Window& w, int x, int y, int width, int height);
void ShowWindow(Window& w);
void HideWindow(Window& w);
void UnloadWindow(Window& w);
void DestroyAllWindows();

// Sends a mouse event to the top-most visible window under the pointer.
void RouteMouse(const Event& e);
// Presses the default button of the top-most visible window (Enter).
bool PressDefaultButton();
// Keys as the windows see them: Enter presses the default button, Backspace
// edits the focused text box.
void RouteWindowKey(const Event& e);
// Typed text goes to the focused text box of the top-most visible window,
// less the characters the box does not take.
void RouteTextInput(const Event& e);
// Sets a text box's text within its limit and tells its change handler.
void SetText(Control& box, const std::string& text);
// Reads a file list's folder again: its rows, no selection, the first row
// on top. A folder that is missing or cannot be read lists nothing.
void RefreshFileList(Control& list);
// The width of a list's scroll bar.
constexpr int kScrollBarWidth = 17;
// A click at (x, y) inside a list with a scroll bar, in its own pixels: on
// the bar it scrolls by a row (the arrows) or a page (the track) and gives
// true.
bool ScrollBarClick(Control& list, int x, int y);
// A click at (x, y) inside a file list, in its own pixels: a row selects it
// (true, and OnClick runs), the scroll bar scrolls (false).
bool FileListClick(Control& list, int x, int y);

// Draws the windows and the display regions into the 1024x768 screen.
// `under` is the main window's content and `regions` are the primary
// surface's clip rectangles copied from `primary` over it.
void ComposeScreen(Surface& screen, const Surface& primary, const std::vector<Rect>& regions);
void DrawWindow(Surface& screen, const Window& w);

}  // namespace vx
