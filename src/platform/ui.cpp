/*
 * Keeps a process-wide registry of windows, each owning its controls, with a separate z-order list
 * of non-owning pointers that sets both hit testing and drawing order. RouteMouse, RouteWindowKey
 * and RouteTextInput pick the top visible window and then a control in it. From there they swap
 * picture-button looks, move the focus, edit text boxes and run the controls' handlers. List views
 * and file lists share the row, scroll and thumb arithmetic that both their click handling and
 * their drawing use. ComposeScreen paints plain windows, then regions copied from a primary
 * surface, then top-most windows into a 1024x768 screen.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "platform/events.h"
#include "platform/utf8.h"

namespace vx {

namespace {
// Owned windows, and their z-order: the last is drawn on top.
std::vector<std::unique_ptr<Window>>& Owned() {
  // Built on first use. This vector alone owns the windows and ZOrder only points into it, so the
  // two must change together, as CreateWindow and DestroyAllWindows do.
  static std::vector<std::unique_ptr<Window>> w;
  return w;
}
std::vector<Window*>& ZOrder() {
  // Non-owning pointers into Owned(), bottom first; WindowAt, PressDefaultButton and
  // TopVisibleWindow walk it from the end to find the top window.
  static std::vector<Window*> z;
  return z;
}
// The pointer's state over the controls. Wiped with the windows.
struct PointerState {
  Control* Hover = nullptr;    // the control the pointer was last over
  Control* Pressed = nullptr;  // the control the left button went down on
};
// Raw pointers into windows' Controls; HideWindow and DestroyAllWindows clear them so routing does
// not keep a hidden or destroyed control as hovered or pressed.
PointerState g_pointer;
}  // namespace

// Each control lives in its own heap block, so the returned reference, Focus and the pointer state
// stay valid as Controls grows. Names are not checked for duplicates, and Find returns the first
// match.
Control& Window::Add(std::string name, ControlKind kind, int left, int top, int width, int height) {
  auto c = std::make_unique<Control>();
  c->Name = std::move(name);
  c->Kind = kind;
  c->Left = left;
  c->Top = top;
  c->Width = width;
  c->Height = height;
  Controls.push_back(std::move(c));
  return *Controls.back();
}

// Linear search in insertion order; null when absent, where operator[] throws instead.
Control* Window::Find(const std::string& name) {
  for (auto& c : Controls)
    if (c->Name == name) return c.get();
  return nullptr;
}

Control& Window::operator[](const std::string& name) {
  if (auto* c = Find(name)) return *c;
  throw std::out_of_range("window " + Name + " has no control " + name);
}

// Subtracts one header row when headers are shown, then counts whole rows: Height 100, ShowHeaders
// and RowHeight 17 give (100 - 17) / 17 = 4. The result is at least 1, also when RowHeight is 0 or
// the control is shorter than a row.
int Control::VisibleRows() const {
  int h = Height - (ShowHeaders ? RowHeight : 0);
  return RowHeight > 0 ? std::max(1, h / RowHeight) : 1;
}

// Rows below 1 are ignored. With 20 rows and 10 visible, TopRow 1 and row 15 give TopRow 15 - 10 +
// 1 = 6; had the list shrunk to 12 rows, the clamp would give 12 - 10 + 1 = 3. No repaint is
// marked here.
void Control::EnsureVisible(int row) {
  if (row < 1) return;
  if (row < TopRow) TopRow = row;
  if (row >= TopRow + VisibleRows()) TopRow = row - VisibleRows() + 1;
  // Rows removed at the end leave no empty room while rows above are hidden.
  TopRow = std::clamp(TopRow, 1, std::max(1, static_cast<int>(Rows.size()) - VisibleRows() + 1));
}

// Scans in order, so with duplicate texts the lowest row wins; an out-of-range k reads through the
// const SubItem and does not throw.
int Control::FindRowBySubItem(int k, const std::string& text) const {
  for (size_t i = 0; i < Rows.size(); ++i)
    if (Rows[i].SubItem(k) == text) return static_cast<int>(i) + 1;
  return 0;
}

// For k below 1 or past the end it returns a shared static string instead of throwing, and the row
// is not changed.
const std::string& ListRow::SubItem(int k) const {
  static const std::string empty;
  if (k < 1 || k > static_cast<int>(SubItems.size())) return empty;
  return SubItems[static_cast<size_t>(k - 1)];
}

// Unlike the const overload, k below 1 is treated as 1 and a k past the end grows SubItems with
// empty strings: k = 3 on a row with one sub-item makes three. Later growth of the row invalidates
// the returned reference.
std::string& ListRow::SubItem(int k) {
  if (k < 1) k = 1;
  if (k > static_cast<int>(SubItems.size())) SubItems.resize(static_cast<size_t>(k));
  return SubItems[static_cast<size_t>(k - 1)];
}

Control& AddButton(Window& w, std::string name, int left, int top, int width, int height, std::string caption,
                   Color back, bool isDefault) {
  // The text colour is set to black, overriding the control's white default; the grey back colour
  // comes from the declaration's default argument.
  Control& b = w.Add(std::move(name), ControlKind::Button, left, top, width, height);
  b.Caption = std::move(caption);
  b.ForeColor = {0, 0, 0};
  b.BackColor = back;
  b.IsDefault = isDefault;
  return b;
}

Control& AddPictureButton(Window& w, std::string name, int left, int top, int width, int height, Surface up,
                          Surface over, Surface down) {
  Control& b = w.Add(std::move(name), ControlKind::PictureBox, left, top, width, height);
  b.PictureButton = true;
  b.BackTransparent = true;
  // Picture copies the rest look before `up` is moved into PictureUp, so the button starts drawn
  // at rest.
  b.Picture = up;
  b.PictureUp = std::move(up);
  b.PictureOver = std::move(over);
  b.PictureDown = std::move(down);
  return b;
}

void SetFocus(Window& w, Control* box) {
  // Only the old focus's caret is turned off, so it is not left drawn; the new control's
  // CaretShown is left to the blink timer. Null clears the focus.
  if (w.Focus) w.Focus->CaretShown = false;
  w.Focus = box;
  MarkScreenDirty();
}

void SetText(Control& box, const std::string& text) {
  std::string t = text;
  // The limit counts characters, not bytes.
  if (box.MaxLength > 0) t.resize(PrefixBytes(t, static_cast<size_t>(box.MaxLength)));
  // The cut happens before this comparison, so text that equals the current text once trimmed
  // changes nothing and fires no OnChange.
  if (t == box.Text) return;
  box.Text = t;
  MarkScreenDirty();
  if (box.OnChange) {
    // The handler is copied before it runs, so it stays alive even if it reassigns box.OnChange
    // while running.
    auto change = box.OnChange;
    change();
  }
}

namespace {

std::string Lower(std::string s) {
  // Works byte by byte; the cast keeps bytes above 127 out of tolower's undefined negative range.
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

int LastTopRow(const Control& list) {
  // The highest TopRow that still fills the list: 20 rows with 10 visible gives 11, and 5 rows
  // gives 1.
  return std::max(1, static_cast<int>(list.Rows.size()) - list.VisibleRows() + 1);
}

// More rows than fit; an exactly full list has no bar.
bool HasScrollBar(const Control& list) { return static_cast<int>(list.Rows.size()) > list.VisibleRows(); }

// The scroll bar's thumb, top and bottom in the list's own pixels.
std::pair<int, int> Thumb(const Control& list) {
  // The track is the height between the two arrow squares. The thumb's size follows the share of
  // rows shown, at least 8 px, and its top moves linearly with TopRow over 1..LastTopRow. Height
  // 170 with 20 rows of 17 px gives track 136, 10 shown, size 68 and span 10; TopRow 6 gives top
  // 17 + 68 * 5 / 10 = 51, so {51, 119}.
  const int track = std::max(1, list.Height - 2 * kScrollBarWidth);
  const int rows = static_cast<int>(list.Rows.size());
  const int shown = list.VisibleRows();
  const int size = std::clamp(track * shown / std::max(1, rows), 8, track);
  const int span = LastTopRow(list) - 1;
  const int top = kScrollBarWidth + (span > 0 ? (track - size) * (list.TopRow - 1) / span : 0);
  return {top, top + size};
}

}  // namespace

void RefreshFileList(Control& list) {
  // Clearing first means a folder that fails to open leaves an empty list with no selection, not
  // stale rows.
  list.Rows.clear();
  list.Selected = 0;
  list.TopRow = 1;
  MarkScreenDirty();
  namespace fs = std::filesystem;
  std::error_code ec;
  // Error-code overloads are used throughout, so a folder or entry that cannot be read ends the
  // listing instead of throwing; an empty Folder reads the current directory.
  fs::directory_iterator it(list.Folder.empty() ? fs::path(".") : fs::path(list.Folder), ec);
  if (ec) return;
  const std::string ending = Lower(list.Ending);
  std::vector<std::string> names;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    // A failed step ends the walk and keeps the names gathered so far.
    if (ec) break;
    std::error_code kind;
    // Entries whose type cannot be read count as not regular and are skipped.
    if (!it->is_regular_file(kind)) continue;
    std::string name = it->path().filename().string();
    // Only the tail is lowered and compared, so "A.TXT" matches an Ending of ".txt".
    if (name.size() >= ending.size() && Lower(name.substr(name.size() - ending.size())) == ending)
      names.push_back(std::move(name));
  }
  // The folder gives its names in no set order.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    // Case-blind first, then plain byte order as a tie-break, so "B.txt" sorts before "b.txt" and
    // every read gives the same order.
    const std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
  });
  // Rows start with no sub-items, icon keys or ghosting.
  for (std::string& n : names) list.Rows.push_back(ListRow{std::move(n), {}, {}, {}, false});
}

bool ScrollBarClick(Control& list, int x, int y) {
  // Any click in the right-hand bar column returns true, even one on the thumb that scrolls
  // nothing; a list without a bar returns false for every point.
  if (!HasScrollBar(list) || x < list.Width - kScrollBarWidth) return false;
  const int shown = list.VisibleRows();
  int top = list.TopRow;
  const auto [thumbTop, thumbBottom] = Thumb(list);
  // Arrows move one row, the track beside the thumb a page of VisibleRows. With the Thumb example
  // (10 shown, TopRow 6, thumb 51..119), y = 40 gives 6 - 10 = -4, clamped to 1.
  if (y < kScrollBarWidth) top -= 1;
  else if (y >= list.Height - kScrollBarWidth) top += 1;
  else if (y < thumbTop) top -= shown;
  else if (y >= thumbBottom) top += shown;
  top = std::clamp(top, 1, LastTopRow(list));
  if (top != list.TopRow) {
    list.TopRow = top;
    MarkScreenDirty();
  }
  return true;
}

bool FileListClick(Control& list, int x, int y) {
  // A click on the bar scrolls but reports false, so no row is selected and OnClick does not run.
  if (ScrollBarClick(list, x, y)) return false;
  if (list.RowHeight <= 0 || y < 0) return false;
  // Rows count from TopRow with no header row: TopRow 6, y 40 and RowHeight 17 give row 6 + 2 = 8.
  // A click below the last row selects nothing.
  const int row = std::max(1, list.TopRow) + y / list.RowHeight;
  if (row > static_cast<int>(list.Rows.size())) return false;
  list.Selected = row;
  MarkScreenDirty();
  // Selected is set and the repaint marked before OnClick runs, so the handler sees the new row;
  // the copy keeps it alive if it replaces OnClick.
  if (list.OnClick) {
    auto click = list.OnClick;
    click();
  }
  return true;
}

Window& CreateWindow(const std::string& name) {
  // Names are unique: asking again returns the existing window unchanged, at its current z
  // position.
  if (auto* w = FindWindow(name)) return *w;
  auto w = std::make_unique<Window>();
  w->Name = name;
  Owned().push_back(std::move(w));
  // A new window is appended at the end of the z-order, above every window registered so far,
  // top-most ones included.
  ZOrder().push_back(Owned().back().get());
  return *Owned().back();
}

Window* FindWindow(const std::string& name) {
  for (auto& w : Owned())
    if (w->Name == name) return w.get();
  return nullptr;
}

// Returns a copy, so callers may show, raise or hide windows while iterating it.
std::vector<Window*> WindowsInZOrder() { return ZOrder(); }

bool AnyTopMostShown() {
  for (const Window* w : ZOrder())
    if (w->TopMost && w->Visible) return true;
  return false;
}

static void Raise(Window& w) {
  auto& z = ZOrder();
  z.erase(std::remove(z.begin(), z.end(), &w), z.end());
  // Top-most windows stay above the others; a plain window goes below them.
  if (w.TopMost) {
    z.push_back(&w);
  } else {
    // Inserting before the first top-most window puts a plain window on top of the plain ones;
    // with no top-most window it goes to the end.
    auto it = std::find_if(z.begin(), z.end(), [](Window* x) { return x->TopMost; });
    z.insert(it, &w);
  }
}

void ShowWindow(Window& w) {
  // OnLoad runs once per load, before the window becomes visible; UnloadWindow resets Loaded so
  // the next ShowWindow runs it again.
  if (!w.Loaded) {
    w.Loaded = true;
    if (w.OnLoad) w.OnLoad();
  }
  w.Visible = true;
  MarkScreenDirty();
}

void PlaceTopMost(Window& w, int x, int y, int width, int height) {
  w.TopMost = true;
  // Place is built from the size: x 100 and width 200 give Left 100 and Right 300. Raise comes
  // before ShowWindow, so the window is already at the top when shown.
  w.Place = {x, y, x + width, y + height};
  Raise(w);
  ShowWindow(w);
}

void HideWindow(Window& w) {
  // A repaint is marked only if the window was showing, so hiding twice costs nothing.
  if (w.Visible) MarkScreenDirty();
  w.Visible = false;
  // A press begun on this window cannot end in a click after it is gone.
  for (auto& c : w.Controls) {
    if (g_pointer.Pressed == c.get()) g_pointer.Pressed = nullptr;
    if (g_pointer.Hover == c.get()) g_pointer.Hover = nullptr;
  }
}

void UnloadWindow(Window& w) {
  // The window and its controls stay registered, so FindWindow still finds it; only Loaded is
  // reset.
  HideWindow(w);
  w.Loaded = false;
}

void DestroyAllWindows() {
  // Pointer state and the z-order are cleared before the windows are freed, so neither points into
  // a destroyed window; references handed out earlier dangle after this.
  g_pointer = PointerState{};
  ZOrder().clear();
  Owned().clear();
}

static Window* WindowAt(int x, int y) {
  // Walks from the top of the z-order; the first visible window whose Place contains the point
  // wins, so hidden windows catch no events.
  auto& z = ZOrder();
  for (auto it = z.rbegin(); it != z.rend(); ++it)
    if ((*it)->Visible && (*it)->Place.Contains(x, y)) return *it;
  return nullptr;
}

// `look` picks one of the three stored surfaces. If Picture already has that surface's pixel
// buffer address and width, nothing is copied and no repaint is marked. Null controls and controls
// that are not picture buttons are ignored.
static void ShowLook(Control* c, const Surface Control::*look) {
  if (!c || !c->PictureButton) return;
  const Surface& pic = c->*look;
  if (c->Picture.px.data() == pic.px.data() && c->Picture.w == pic.w) return;
  c->Picture = pic;
  MarkScreenDirty();
}

void RouteMouse(const Event& e) {
  // Window coordinates are the screen point less Place's corner. Controls are tested last-added
  // first because DrawWindow paints in Controls order, so the one painted on top is hit. Hidden or
  // disabled controls let the point through to those below.
  Window* w = WindowAt(e.x, e.y);
  Control* hit = nullptr;
  int lx = 0, ly = 0;
  if (w) {
    lx = e.x - w->Place.Left;
    ly = e.y - w->Place.Top;
    for (auto it = w->Controls.rbegin(); it != w->Controls.rend(); ++it) {
      Control& c = **it;
      if (c.Visible && c.Enabled && c.Bounds().Contains(lx, ly)) { hit = &c; break; }
    }
  }
  if (e.type == EventType::MouseMove) {
    // Leaving a control resets it to the rest look. The new one shows its pressed look only while
    // it is still the pressed control, as when dragging back onto it; otherwise it shows the hover
    // look.
    if (g_pointer.Hover != hit) ShowLook(g_pointer.Hover, &Control::PictureUp);
    g_pointer.Hover = hit;
    ShowLook(hit, hit == g_pointer.Pressed ? &Control::PictureDown : &Control::PictureOver);
    // Moves over no window update looks only. Handlers get control-relative points, or
    // window-relative ones over the background.
    if (!w) return;
    if (hit) {
      if (hit->OnMouseMove) hit->OnMouseMove(lx - hit->Left, ly - hit->Top);
    } else if (w->OnMouseMove) {
      w->OnMouseMove(lx, ly);
    }
    return;
  }
  // Only the left button clicks, and only when it goes down and comes up on
  // the same control, as on any desktop.
  if (e.button != 1) return;
  if (e.type == EventType::MouseDown) {
    // Every left press replaces Pressed, with null over empty space, so a release clicks only the
    // control the latest press began on. A press moves the focus only onto a text box; pressing
    // elsewhere keeps it.
    g_pointer.Pressed = hit;
    ShowLook(hit, &Control::PictureDown);
    if (hit && hit->Kind == ControlKind::TextBox && w) SetFocus(*w, hit);
  } else if (e.type == EventType::MouseUp) {
    Control* pressed = g_pointer.Pressed;
    g_pointer.Pressed = nullptr;
    // The pressed control returns to its hover look if released over itself, else to its rest
    // look.
    ShowLook(pressed, pressed == hit ? &Control::PictureOver : &Control::PictureUp);
    // A file list gets the click through FileListClick instead of OnClick. A list view's OnClick
    // runs only when ScrollBarClick returns false, that is, when the click was off its bar.
    if (hit && hit == pressed && hit->Kind == ControlKind::FileList) {
      FileListClick(*hit, lx - hit->Left, ly - hit->Top);
    } else if (hit && hit == pressed && hit->Kind == ControlKind::ListView &&
               ScrollBarClick(*hit, lx - hit->Left, ly - hit->Top)) {
      // The bar scrolled the rows; it chooses none.
    } else if (hit && hit == pressed && hit->OnClick) {
      auto click = hit->OnClick;
      click();
    }
  }
}

bool PressDefaultButton() {
  // Only the top visible window is consulted; windows below it are never tried. Its first visible,
  // enabled default button with a handler wins in Controls order, otherwise OnEnter runs,
  // otherwise the result is false.
  auto& z = ZOrder();
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    Window& w = **it;
    if (!w.Visible) continue;
    for (auto& c : w.Controls)
      if (c->Kind == ControlKind::Button && c->IsDefault && c->Visible && c->Enabled && c->OnClick) {
        c->OnClick();
        return true;
      }
    if (w.OnEnter) { w.OnEnter(); return true; }
    return false;
  }
  return false;
}

static Window* TopVisibleWindow() {
  auto& z = ZOrder();
  for (auto it = z.rbegin(); it != z.rend(); ++it)
    if ((*it)->Visible) return *it;
  return nullptr;
}

static Control* FocusedBox() {
  // Typing goes only to the top visible window's focus, and only when that control is a shown,
  // enabled text box.
  Window* w = TopVisibleWindow();
  if (!w || !w->Focus || !w->Focus->Visible || !w->Focus->Enabled) return nullptr;
  return w->Focus->Kind == ControlKind::TextBox ? w->Focus : nullptr;
}

void RouteWindowKey(const Event& e) {
  if (e.type != EventType::KeyDown) return;
  // Return on the main keyboard and on the keypad; Space presses a dialog's
  // button as well, unless it is being typed into a text box.
  if (e.code == 28 || e.code == 156 || (e.code == 57 && !FocusedBox())) {
    PressDefaultButton();
  } else if (e.code == 14) {
    if (Control* box = FocusedBox(); box && !box->Text.empty()) {
      std::string t = box->Text;
      DropLastCodePoint(t);
      SetText(*box, t);
    }
  }
}

void RouteTextInput(const Event& e) {
  Control* box = FocusedBox();
  if (!box || e.text.empty()) return;
  std::string typed;
  // Each code point is tested with Accepts, but its own bytes are copied, so multi-byte UTF-8
  // characters pass through whole. The loop relies on NextCodePoint moving i forward.
  for (size_t i = 0; i < e.text.size();) {
    const size_t start = i;
    const char32_t c = NextCodePoint(e.text, i);
    if (!box->Accepts || box->Accepts(c)) typed.append(e.text, start, i - start);
  }
  // When every character is filtered out, nothing changes.
  if (typed.empty()) return;
  // MaxLength 5 with text "abcd" and typed "ef" makes 6 code points, so the whole input is dropped
  // and the box keeps "abcd" rather than "abcde".
  std::string t = box->Text + typed;
  // Typing past the limit is refused whole, never cut inside a character.
  if (box->MaxLength > 0 && CodePoints(t) > static_cast<size_t>(box->MaxLength)) return;
  SetText(*box, t);
}

// The lines a text shows in a width: its own line breaks ("\r\n" or "\n"),
// and with `wrap` a break at the last blank that keeps a line in the width.
static std::vector<std::string> TextLines(const std::string& text, const FontSpec& font, int width, bool wrap) {
  // Because the loop runs while start <= size, an empty text gives one empty line and a trailing
  // newline gives a final empty line.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    while (wrap && !line.empty()) {
      int tw = 0, th = 0;
      Sys().MeasureText(line, font, tw, th);
      if (tw <= width) break;
      // The cut walks backward from blank to blank until the prefix fits. A line with no usable
      // blank, or one only at position 0, stays whole even when too wide. The blank at the cut is
      // dropped: if only "ab cd" of "ab cd ef" fits, the lines are "ab cd" and then "ef", which is
      // measured again.
      size_t cut = line.size();
      for (;;) {
        size_t blank = line.rfind(' ', cut - 1);
        if (blank == std::string::npos || blank == 0) { cut = std::string::npos; break; }
        Sys().MeasureText(line.substr(0, blank), font, tw, th);
        cut = blank;
        if (tw <= width) break;
      }
      if (cut == std::string::npos) break;
      lines.push_back(line.substr(0, cut));
      line = line.substr(cut + 1);
    }
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// A list's scroll bar down its right edge: the arrows at both ends and the
// thumb standing for the rows shown.
static void DrawScrollBar(Surface& screen, Rect r, Rect clip, const Control& c) {
  auto fill = [&](Rect part, Color colour) {
    part = Intersect(part, clip);
    if (!IsEmpty(part)) Fill(screen, part, colour.ToPixel());
  };
  const Color face{192, 192, 192}, track{224, 224, 224}, dark{0, 0, 0};
  // The bar column is kScrollBarWidth pixels at the control's right edge; every part is cut to
  // `clip`.
  const int left = r.Right - kScrollBarWidth;
  fill({left, r.Top, r.Right, r.Bottom}, track);
  auto arrow = [&](int top, bool up) {
    fill({left, top, r.Right, top + kScrollBarWidth}, face);
    // A small triangle, pointing the way it scrolls.
    for (int i = 0; i < 4; ++i) {
      // Rows 1, 3, 5 and 7 pixels wide, centred on left + 8. The up arrow widens downward from top
      // + 6; the down arrow widens upward from top + 10.
      const int yy = up ? top + 6 + i : top + 10 - i;
      fill({left + 8 - i, yy, left + 9 + i, yy + 1}, dark);
    }
  };
  arrow(r.Top, true);
  arrow(r.Bottom - kScrollBarWidth, false);
  const auto [thumbTop, thumbBottom] = Thumb(c);
  // Thumb gives control-relative rows, so r.Top is added; the one-pixel inset on each side lets
  // the track show around the thumb.
  fill({left + 1, r.Top + thumbTop, r.Right - 1, r.Top + thumbBottom}, face);
}

// A list view: its headers, then the rows from TopRow that fit whole, and
// the scroll bar beside them when they do not all fit.
static void DrawListView(Surface& screen, Rect r, Rect box, const Control& c) {
  // `box` is the control's window-clipped rect, and `clip` also leaves out the bar column so row
  // text never runs under the bar.
  if (!c.BackTransparent) Fill(screen, box, c.BackColor.ToPixel());
  const bool bar = HasScrollBar(c);
  const Rect clip = Intersect({r.Left, r.Top, bar ? r.Right - kScrollBarWidth : r.Right, r.Bottom}, box);
  if (bar) DrawScrollBar(screen, r, box, c);
  if (IsEmpty(clip)) return;
  int y = r.Top;
  // The first column's text starts after the row's icon.
  auto cells = [&](const std::vector<std::string>& texts, Color fg, int top, int indent) {
    // Cells cover only as many columns as there are texts, and a width-0 column gets an empty cell
    // that draws nothing. The icon indent affects only left-aligned text, since right and centre
    // alignment ignore `lead`.
    int x = r.Left;
    for (size_t i = 0; i < c.Columns.size() && i < texts.size(); ++i) {
      const ListColumn& col = c.Columns[i];
      int lead = i == 0 ? indent : 0;
      const Rect cell = Intersect({x, top, x + col.Width, top + c.RowHeight}, clip);
      if (!IsEmpty(cell)) {
        int tw = 0, th = 0;
        Sys().MeasureText(texts[i], c.Font, tw, th);
        int tx = x + lead + 2;
        if (col.Alignment == Align::Right) tx = x + col.Width - tw - 2;
        if (col.Alignment == Align::Center) tx = x + (col.Width - tw) / 2;
        Sys().DrawText(screen, tx, top, texts[i], c.Font, fg, nullptr, &cell);
      }
      x += col.Width;
    }
  };
  if (c.ShowHeaders) {
    std::vector<std::string> heads;
    for (const ListColumn& col : c.Columns) heads.push_back(col.Header);
    cells(heads, c.ForeColor, y, 0);
    y += c.RowHeight;
  }
  // Only whole rows are drawn: with TopRow 6 and 10 visible, 12 rows draw rows 6 to 12 and 20 rows
  // draw 6 to 15.
  const int last = std::min(static_cast<int>(c.Rows.size()), std::max(1, c.TopRow) + c.VisibleRows() - 1);
  for (int row = std::max(1, c.TopRow); row <= last; ++row) {
    const ListRow& lr = c.Rows[static_cast<size_t>(row - 1)];
    // Selection wins over ghosting: a selected ghosted row is drawn white on the dark blue band.
    Color fg = lr.Ghosted ? Color{128, 128, 128} : c.ForeColor;
    if (row == c.Selected) {
      const Rect sel = Intersect({clip.Left, y, clip.Right, y + c.RowHeight}, clip);
      if (!IsEmpty(sel)) Fill(screen, sel, RGBPixel(0, 0, 128));
      fg = {255, 255, 255};
    }
    std::vector<std::string> texts{lr.Text};
    texts.insert(texts.end(), lr.SubItems.begin(), lr.SubItems.end());
    int iconW = 0;
    // Only SmallIcon is drawn, with blue (0, 0, 255) passed as the key pixel. The first column's
    // text is then indented by the icon width plus 2.
    if (c.Icons && c.Icons->Has(lr.SmallIcon)) {
      Rect src = c.Icons->Keys.at(lr.SmallIcon);
      iconW = c.Icons->IconWidth + 2;
      Pixel key = RGBPixel(0, 0, 255);
      BlitClipped(screen, {r.Left + 1, y, r.Left + 1 + c.Icons->IconWidth, y + c.Icons->IconHeight}, c.Icons->Sheet, src,
                  {clip}, &key);
    }
    cells(texts, fg, y, iconW);
    y += c.RowHeight;
  }
}

// A file list: its rows from TopRow, the selected one in the desktop's
// highlight, and the scroll bar at the right when they do not all fit.
static void DrawFileList(Surface& screen, Rect r, Rect clip, const Control& c) {
  auto fill = [&](Rect part, Color colour) {
    part = Intersect(part, clip);
    if (!IsEmpty(part)) Fill(screen, part, colour.ToPixel());
  };
  // Unlike the list view, the back colour is always filled, and rows are drawn until y passes the
  // bottom, so a partial last row shows cut off.
  fill(r, c.BackColor);
  const bool bar = HasScrollBar(c);
  const Rect text = Intersect({r.Left, r.Top, bar ? r.Right - kScrollBarWidth : r.Right, r.Bottom}, clip);
  int y = r.Top;
  for (int row = std::max(1, c.TopRow); row <= static_cast<int>(c.Rows.size()) && y < r.Bottom; ++row) {
    Color fg = c.ForeColor;
    if (row == c.Selected) {
      const Rect sel = Intersect({text.Left, y, text.Right, y + c.RowHeight}, text);
      if (!IsEmpty(sel)) Fill(screen, sel, RGBPixel(0, 0, 128));
      fg = {255, 255, 255};
    }
    Sys().DrawText(screen, r.Left + 2, y, c.Rows[static_cast<size_t>(row - 1)].Text, c.Font, fg, nullptr, &text);
    y += c.RowHeight;
  }
  // The bar is painted last, over anything drawn in its column.
  if (bar) DrawScrollBar(screen, r, clip, c);
}

// A caption button as the desktop draws one: its face raised by a light edge
// at the top and left and a shadow at the bottom and right; the default
// button framed in black; the focused one with a dotted mark round the caption.
static void DrawButton(Surface& screen, Rect r, Rect clip, const Control& c, bool focused) {
  auto fill = [&](Rect part, Color colour) {
    part = Intersect(part, clip);
    if (!IsEmpty(part)) Fill(screen, part, colour.ToPixel());
  };
  auto frame = [&](Rect e, Color light, Color dark) {
    fill({e.Left, e.Top, e.Right, e.Top + 1}, light);
    fill({e.Left, e.Top, e.Left + 1, e.Bottom}, light);
    fill({e.Left, e.Bottom - 1, e.Right, e.Bottom}, dark);
    fill({e.Right - 1, e.Top, e.Right, e.Bottom}, dark);
  };
  // Rings are drawn inward: for a default button a black one first, then white and black, then the
  // back colour and grey just inside, which gives the raised edge.
  fill(r, c.BackColor);
  const Color black{0, 0, 0}, white{255, 255, 255}, shadow{128, 128, 128};
  Rect e = r;
  if (c.IsDefault) {
    frame(e, black, black);
    e = {e.Left + 1, e.Top + 1, e.Right - 1, e.Bottom - 1};
  }
  frame(e, white, black);
  frame({e.Left + 1, e.Top + 1, e.Right - 1, e.Bottom - 1}, c.BackColor, shadow);
  int tw = 0, th = 0;
  Sys().MeasureText(c.Caption, c.Font, tw, th);
  // The caption is centred on the whole control, not on the inset frame.
  Sys().DrawText(screen, r.Left + (c.Width - tw) / 2, r.Top + (c.Height - th) / 2, c.Caption, c.Font, c.ForeColor,
                 nullptr, &clip);
  if (!focused) return;
  const Rect mark{e.Left + 3, e.Top + 3, e.Right - 3, e.Bottom - 3};
  const Pixel dot = black.ToPixel();
  // These pixels are written straight into the screen without Fill, so each is checked against
  // both the clip and the screen bounds. Keeping only even x + y plots every other pixel, a dotted
  // line.
  const Rect inside = Intersect(clip, screen.Bounds());
  auto plot = [&](int x, int y) {
    if (inside.Contains(x, y) && (x + y) % 2 == 0) screen.At(x, y) = dot;
  };
  for (int x = mark.Left; x < mark.Right; ++x) plot(x, mark.Top), plot(x, mark.Bottom - 1);
  for (int y = mark.Top; y < mark.Bottom; ++y) plot(mark.Left, y), plot(mark.Right - 1, y);
}

static void DrawControl(Surface& screen, const Window& w, const Control& c) {
  if (!c.Visible) return;
  // r is the control's rect on screen, and clip cuts it to the window's Place so its drawing stays
  // inside the window. A control wholly outside returns early.
  Rect r{w.Place.Left + c.Left, w.Place.Top + c.Top, w.Place.Left + c.Left + c.Width, w.Place.Top + c.Top + c.Height};
  Rect clip{std::max(r.Left, w.Place.Left), std::max(r.Top, w.Place.Top), std::min(r.Right, w.Place.Right),
            std::min(r.Bottom, w.Place.Bottom)};
  if (clip.Left >= clip.Right || clip.Top >= clip.Bottom) return;
  switch (c.Kind) {
    case ControlKind::PictureBox:
      if (!c.BackTransparent) Fill(screen, clip, c.BackColor.ToPixel());
      // The picture is drawn at its own size from the control's top-left, not scaled to the
      // control.
      if (!c.Picture.Empty())
        BlitClipped(screen, {r.Left, r.Top, r.Left + c.Picture.w, r.Top + c.Picture.h}, c.Picture, c.Picture.Bounds(),
                    {clip});
      break;
    case ControlKind::Button:
      DrawButton(screen, r, clip, c, w.Focus == &c);
      break;
    case ControlKind::TextBox: {
      Fill(screen, clip, c.BackColor.ToPixel());
      std::string shown = c.Text + (c.CaretShown && w.Focus == &c ? "|" : "");
      // A line too long for the box slides left so that its end, where the
      // caret is, stays in view; the text stays inside the box's margins.
      int scroll = 0;
      if (c.Text.find('\n') == std::string::npos) {
        int tw = 0, th = 0;
        Sys().MeasureText(c.Text + "|", c.Font, tw, th);  // caret or not, the text stands still
        // Width 104 leaves 100 pixels; if text and caret measure 130, scroll is 30 and every line
        // starts 30 pixels left of the margin. Multi-line text does not scroll.
        scroll = std::max(0, tw - (c.Width - 4));
      }
      const Rect inside = Intersect(clip, {r.Left + 2, r.Top, r.Right - 2, r.Bottom});
      int y = r.Top + 1;
      for (const std::string& line : TextLines(shown, c.Font, c.Width - 4, false)) {
        int tw = 0, th = 0;
        // An empty line is measured as a blank so that it still advances y by a line height.
        Sys().MeasureText(line.empty() ? " " : line, c.Font, tw, th);
        Sys().DrawText(screen, r.Left + 2 - scroll, y, line, c.Font, c.ForeColor, nullptr, &inside);
        y += th;
        if (y >= r.Bottom) break;
      }
      break;
    }
    case ControlKind::ListView:
      DrawListView(screen, r, clip, c);
      break;
    case ControlKind::FileList:
      DrawFileList(screen, r, clip, c);
      break;
    default: {
      if (!c.BackTransparent) Fill(screen, clip, c.BackColor.ToPixel());
      int y = r.Top;
      // Labels wrap at their full Width with no margin, and only when WordWrap is set.
      for (const std::string& line : TextLines(c.Caption, c.Font, c.Width, c.WordWrap)) {
        int tw = 0, th = 0;
        Sys().MeasureText(line, c.Font, tw, th);
        int x = r.Left;
        if (c.Alignment == Align::Right) x = r.Right - tw;
        if (c.Alignment == Align::Center) x = r.Left + (c.Width - tw) / 2;
        Sys().DrawText(screen, x, y, line, c.Font, c.ForeColor, nullptr, &clip);
        // A zero-height line would leave y unchanged, so drawing stops there.
        if (th <= 0) break;
        y += th;
        if (y >= r.Bottom) break;
      }
      break;
    }
  }
}

void DrawWindow(Surface& screen, const Window& w) {
  if (!w.Visible) return;
  // The window rect cut to the screen; a window wholly off screen draws nothing.
  Rect place{std::max(w.Place.Left, 0), std::max(w.Place.Top, 0), std::min(w.Place.Right, screen.w),
             std::min(w.Place.Bottom, screen.h)};
  if (place.Left >= place.Right || place.Top >= place.Bottom) return;
  Fill(screen, place, w.BackColor.ToPixel());
  // The background picture is placed at the window's uncut top-left, so it stays aligned when the
  // window is partly off screen.
  if (!w.Picture.Empty())
    BlitClipped(screen, {w.Place.Left, w.Place.Top, w.Place.Left + w.Picture.w, w.Place.Top + w.Picture.h}, w.Picture,
                w.Picture.Bounds(), {place});
  // Controls are drawn in Controls order, later ones over earlier, matching RouteMouse's reverse
  // hit test.
  for (auto& c : w.Controls) DrawControl(screen, w, *c);
}

void ComposeScreen(Surface& screen, const Surface& primary, const std::vector<Rect>& regions) {
  // A screen of any other size is replaced with a fresh 1024x768 surface.
  if (screen.w != 1024 || screen.h != 768) screen = Surface(1024, 768, 0);
  Fill(screen, {}, 0);
  auto& z = ZOrder();
  // Plain windows (the main window) first, then the display regions, then
  // the top-most windows in their order.
  bool mainShown = false;
  // Plain windows keep their z-order among themselves. The regions are copied at the same
  // coordinates only when some plain window is visible, so with none shown the primary content
  // stays hidden.
  for (Window* w : z)
    if (!w->TopMost && w->Visible) { DrawWindow(screen, *w); mainShown = true; }
  if (mainShown)
    for (const Rect& r : regions) Blit(screen, r, primary, r);
  for (Window* w : z)
    if (w->TopMost) DrawWindow(screen, *w);
}

}  // namespace vx
