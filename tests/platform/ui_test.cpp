#include "platform/ui.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "game_test.h"
#include "kit/sdl_text.h"
#include "platform/events.h"

namespace vx {
namespace {

class UiTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Handlers().OnMouse = RouteMouse;
    Handlers().OnWindowKey = RouteWindowKey;
    Handlers().OnTextInput = RouteTextInput;
  }
  Window& Screen(const std::string& name = "frmTest") {
    Window& w = CreateWindow(name);
    PlaceTopMost(w, 100, 100, 400, 300);
    return w;
  }
  void Key(int code) {
    sys->Key(code, true);
    sys->Key(code, false);
    DoEvents();
  }
};

TEST_F(UiTest, OnlyALeftPressAndReleaseOnTheSameControlClicks) {
  Window& w = Screen();
  int clicks = 0;
  AddButton(w, "Exit", 10, 10, 100, 30, "Exit").OnClick = [&] { ++clicks; };
  AddButton(w, "Other", 10, 100, 100, 30, "Other");
  struct Case {
    const char* what;
    int downX, downY, upX, upY, button;
    int clicks;
  } cases[] = {
      {"left press and release on it", 150, 120, 160, 125, 1, 1},
      {"right click", 150, 120, 150, 120, 2, 0},
      {"middle click", 150, 120, 150, 120, 4, 0},
      {"left press elsewhere dragged onto it", 150, 250, 150, 120, 1, 0},
      {"left press on another button dragged onto it", 150, 210, 150, 120, 1, 0},
      {"left press on it dragged off", 150, 120, 150, 250, 1, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    sys->Mouse(EventType::MouseDown, c.downX, c.downY, 0, c.button);
    sys->Mouse(EventType::MouseUp, c.upX, c.upY, 0, c.button);
    DoEvents();
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
  // A release alone (its press went to a window since closed) clicks nothing.
  sys->Mouse(EventType::MouseUp, 150, 120);
  DoEvents();
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, APressOnAWindowThatClosesBeforeTheReleaseClicksNothing) {
  Window& w = Screen();
  int clicks = 0;
  AddButton(w, "Ok", 10, 10, 100, 30, "OK").OnClick = [&] { ++clicks; };
  sys->Mouse(EventType::MouseDown, 150, 120);
  DoEvents();
  HideWindow(w);
  ShowWindow(w);
  sys->Mouse(EventType::MouseUp, 150, 120);
  DoEvents();
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, AMisspeltControlNameFailsLoudly) {
  Window& w = Screen();
  w.Add("Roll", ControlKind::Button, 0, 0, 10, 10);
  EXPECT_NO_THROW(w["Roll"]);
  EXPECT_THROW(w["Rol"], std::out_of_range);
  EXPECT_EQ(w.Find("Rol"), nullptr);  // nothing hidden was made
}

TEST_F(UiTest, PictureButtonsShowTheirLooksAtRestOverAndPressed) {
  Window& w = Screen();
  int clicks = 0;
  Control& b = AddPictureButton(w, "Roll", 10, 10, 50, 20, Surface(50, 20, 1), Surface(50, 20, 2), Surface(50, 20, 3));
  b.OnClick = [&] { ++clicks; };
  auto look = [&] { return b.Picture.At(0, 0); };
  EXPECT_EQ(look(), 1u);
  sys->Mouse(EventType::MouseMove, 120, 115);
  DoEvents();
  EXPECT_EQ(look(), 2u);
  sys->Mouse(EventType::MouseDown, 120, 115);
  DoEvents();
  EXPECT_EQ(look(), 3u);
  sys->Mouse(EventType::MouseUp, 120, 115);
  DoEvents();
  EXPECT_EQ(look(), 2u);
  EXPECT_EQ(clicks, 1);
  sys->Mouse(EventType::MouseMove, 300, 300);
  DoEvents();
  EXPECT_EQ(look(), 1u);
}

TEST_F(UiTest, TextBoxTakesTypingWithinItsLimitAndBackspaceRemovesOneCharacter) {
  Window& w = Screen();
  Control& box = w.Add("Name", ControlKind::TextBox, 10, 10, 200, 20);
  box.MaxLength = 5;
  int changes = 0;
  box.OnChange = [&] { ++changes; };
  sys->Type("ab");
  DoEvents();
  EXPECT_EQ(box.Text, "") << "no focus, no typing";
  SetFocus(w, &box);
  sys->Type("ab");
  sys->Type("cd");
  DoEvents();
  EXPECT_EQ(box.Text, "abcd");
  sys->Type("ef");  // would make six
  DoEvents();
  EXPECT_EQ(box.Text, "abcd");
  sys->Type("\xc3\xa9");  // two bytes, one character: the fifth
  DoEvents();
  EXPECT_EQ(box.Text, "abcd\xc3\xa9");
  Key(14);
  EXPECT_EQ(box.Text, "abcd");
  EXPECT_EQ(changes, 4);
  SetText(box, "toolongname");
  EXPECT_EQ(box.Text, "toolo");
}

TEST_F(UiTest, ClickingATextBoxFocusesIt) {
  Window& w = Screen();
  Control& box = w.Add("Name", ControlKind::TextBox, 10, 10, 200, 20);
  sys->Mouse(EventType::MouseDown, 120, 115);
  sys->Mouse(EventType::MouseUp, 120, 115);
  DoEvents();
  EXPECT_EQ(w.Focus, &box);
}

TEST_F(UiTest, TypingGoesToTheTopMostVisibleWindowOnly) {
  Window& under = Screen("frmUnder");
  Control& a = under.Add("A", ControlKind::TextBox, 0, 0, 100, 20);
  SetFocus(under, &a);
  Window& over = Screen("frmOver");
  Control& b = over.Add("B", ControlKind::TextBox, 0, 0, 100, 20);
  SetFocus(over, &b);
  sys->Type("x");
  DoEvents();
  EXPECT_EQ(a.Text, "");
  EXPECT_EQ(b.Text, "x");
}

TEST_F(UiTest, ListViewScrollsASelectedRowIntoViewAndFindsRowsByKey) {
  Window& w = Screen();
  Control& list = w.Add("CurInv", ControlKind::ListView, 0, 0, 300, 17 * 4);
  list.Columns = {{"Item", 200}, {"GP", 100, Align::Right}};
  for (int i = 1; i <= 10; ++i) list.Rows.push_back({"row" + std::to_string(i), {std::to_string(i), "k" + std::to_string(i)}});
  EXPECT_EQ(list.VisibleRows(), 4);
  struct Case { int row, topBefore, topAfter; } cases[] = {
      {1, 1, 1}, {4, 1, 1}, {5, 1, 2}, {10, 1, 7}, {3, 7, 3}, {8, 7, 7}, {0, 5, 5}};
  for (const Case& c : cases) {
    list.TopRow = c.topBefore;
    list.EnsureVisible(c.row);
    EXPECT_EQ(list.TopRow, c.topAfter) << "row " << c.row << " from top " << c.topBefore;
  }
  list.ShowHeaders = true;
  EXPECT_EQ(list.VisibleRows(), 3);
  EXPECT_EQ(list.FindRowBySubItem(2, "k7"), 7);
  EXPECT_EQ(list.FindRowBySubItem(2, "nope"), 0);
}

TEST_F(UiTest, ListViewDrawsItsRowsIconsSelectionAndGhostedRows) {
  Window& w = Screen();
  w.BackColor = {0, 0, 0};
  ImageList icons;
  icons.Sheet = Surface(32, 16, RGBPixel(0, 200, 0));
  icons.Keys["Dagger"] = {0, 0, 16, 16};
  Control& list = w.Add("CurInv", ControlKind::ListView, 0, 0, 300, 17 * 3);
  list.Columns = {{"Item", 300}};
  list.Icons = &icons;
  list.BackColor = {0, 0, 0};
  list.Rows = {{"Dagger", {}, "Dagger", "Dagger"}, {"Book", {}, "Missing", "Missing"}, {"Rock", {}, "", "", true}};
  list.Selected = 2;
  Surface screen(1024, 768, 0);
  DrawWindow(screen, w);
  EXPECT_EQ(screen.At(100 + 1 + 4, 100 + 4), RGBPixel(0, 200, 0)) << "the first row's icon";
  EXPECT_EQ(screen.At(100 + 1 + 4, 100 + 17 + 4), RGBPixel(0, 0, 128)) << "the selected row without its icon";
  EXPECT_EQ(screen.At(100 + 250, 100 + 34 + 4), RGBPixel(0, 0, 0)) << "an unselected row's background";
}

TEST_F(UiTest, ButtonsShowARaisedFaceTheDefaultAFrameAndTheFocusAMark) {
  Window& w = Screen();
  const Color dialog{212, 208, 200}, grey{192, 192, 192};
  w.BackColor = dialog;
  Control& plain = AddButton(w, "Plain", 10, 10, 81, 33, "YES", grey, false);
  Control& chosen = AddButton(w, "Chosen", 110, 10, 81, 33, "NO", dialog, true);
  SetFocus(w, &chosen);
  Surface screen(1024, 768, 0);
  DrawWindow(screen, w);
  const Pixel black = 0, white = RGBPixel(255, 255, 255), shadow = RGBPixel(128, 128, 128);
  // Edges counted from the button's outside; the default's frame comes first.
  struct Case {
    const Control* button;
    int frame;  // 1 for the default button's black frame
    Pixel face;
    bool marked;
  } cases[] = {{&plain, 0, grey.ToPixel(), false}, {&chosen, 1, dialog.ToPixel(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->Name);
    const int left = 100 + c.button->Left, top = 100 + c.button->Top;
    const int right = left + c.button->Width - 1, bottom = top + c.button->Height - 1, midX = left + 40, midY = top + 16;
    const int f = c.frame;
    if (f) {
      EXPECT_EQ(screen.At(left, midY), black);
      EXPECT_EQ(screen.At(midX, top), black);
    }
    EXPECT_EQ(screen.At(left + f, midY), white) << "lit from the top left";
    EXPECT_EQ(screen.At(midX, top + f), white);
    EXPECT_EQ(screen.At(right - f, midY), black) << "shadowed at the bottom right";
    EXPECT_EQ(screen.At(midX, bottom - f), black);
    EXPECT_EQ(screen.At(right - f - 1, midY), shadow);
    EXPECT_EQ(screen.At(midX, bottom - f - 1), shadow);
    EXPECT_EQ(screen.At(left + f + 2, top + f + 2), c.face);
    // The focus mark: a dotted line round the caption, inside the edges.
    int dots = 0;
    for (int x = left + f + 3; x <= right - f - 3; ++x) dots += screen.At(x, top + f + 3) == black;
    if (c.marked) {
      EXPECT_GT(dots, 25);
      EXPECT_LT(dots, 45) << "dotted, not solid";
    } else {
      EXPECT_EQ(dots, 0);
    }
  }
}

// A file list shows the regular files with its ending, in any case, in
// an order that ignores case; a folder that is not there lists nothing.
TEST_F(UiTest, FileListReadsItsFolderSortedWithoutRegardToCase) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("vexholm_filelist_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "folder.sav");
  for (const char* name : {"b.sav", "A.SAV", "c.Sav", "notes.txt", "save", "x.sav.bak", "Zed.sav", "apple.sav", ".sav"})
    std::ofstream(dir / name) << "x";
  Window& w = Screen();
  Control& list = w.Add("Files", ControlKind::FileList, 0, 0, 200, 100);
  list.Ending = ".sav";
  list.Folder = dir.string();
  list.Rows = {{"stale"}};
  list.Selected = 1;
  list.TopRow = 3;
  RefreshFileList(list);
  std::vector<std::string> names;
  for (const ListRow& r : list.Rows) names.push_back(r.Text);
  EXPECT_EQ(names, (std::vector<std::string>{".sav", "A.SAV", "apple.sav", "b.sav", "c.Sav", "Zed.sav"}));
  EXPECT_EQ(list.Selected, 0);
  EXPECT_EQ(list.TopRow, 1);

  list.Folder = (dir / "missing").string();
  RefreshFileList(list);
  EXPECT_TRUE(list.Rows.empty());
  fs::remove_all(dir);
}

// A click on a row selects it and tells the list's owner; the scroll bar,
// there only when the rows do not fit, moves the rows by one or by a page.
TEST_F(UiTest, FileListSelectsByClickAndScrollsByItsBar) {
  Window& w = Screen();  // at (100, 100)
  Control& list = w.Add("Files", ControlKind::FileList, 10, 20, 200, 80);
  list.RowHeight = 20;
  int clicked = 0;
  list.OnClick = [&] { clicked = list.Selected; };
  for (int i = 1; i <= 10; ++i) list.Rows.push_back({"game" + std::to_string(i) + ".sav"});
  auto click = [&](int x, int y) {
    sys->Mouse(EventType::MouseDown, 100 + 10 + x, 100 + 20 + y);
    sys->Mouse(EventType::MouseUp, 100 + 10 + x, 100 + 20 + y);
    DoEvents();
  };
  const int bar = 200 - kScrollBarWidth / 2, rows = 10;
  struct Case {
    const char* what;
    int topBefore, x, y;
    int topAfter, selected;
  } cases[] = {
      {"the second row shown", 1, 50, 25, 1, 2},
      {"the last row shown, scrolled", 5, 50, 79, 5, 8},
      {"the down arrow", 1, bar, 75, 2, 0},
      {"the down arrow at the end", 7, bar, 75, 7, 0},
      {"the up arrow", 3, bar, 5, 2, 0},
      {"the up arrow at the top", 1, bar, 5, 1, 0},
      {"the track below the thumb: a page", 1, bar, 60, 5, 0},
      {"a page down stops at the end", 6, bar, 60, 7, 0},
      {"the track above the thumb: a page up", 7, bar, 20, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list.TopRow = c.topBefore;
    list.Selected = 0;
    clicked = 0;
    click(c.x, c.y);
    EXPECT_EQ(list.TopRow, c.topAfter);
    EXPECT_EQ(list.Selected, c.selected);
    EXPECT_EQ(clicked, c.selected);
  }
  ASSERT_EQ(static_cast<int>(list.Rows.size()), rows);

  // Rows that fit: no bar, the whole width is rows; below the last row
  // nothing is chosen.
  list.Rows.resize(3);
  list.TopRow = 1;
  list.Selected = 0;
  click(bar, 45);
  EXPECT_EQ(list.Selected, 3);
  clicked = 0;
  list.Selected = 0;
  click(50, 70);
  EXPECT_EQ(list.Selected, 0);
  EXPECT_EQ(clicked, 0);
}

TEST_F(UiTest, FileListDrawsItsSelectionAndABarOnlyWhenTheRowsDoNotFit) {
  Window& w = Screen();
  w.BackColor = {0, 0, 0};
  Control& list = w.Add("Files", ControlKind::FileList, 0, 0, 200, 60);
  list.RowHeight = 20;
  list.BackColor = {85, 85, 187};
  list.Rows = {{"a.sav"}, {"b.sav"}};
  list.Selected = 2;
  const Pixel blue = RGBPixel(85, 85, 187), navy = RGBPixel(0, 0, 128);
  Surface screen(1024, 768, 0);
  DrawWindow(screen, w);
  EXPECT_EQ(screen.At(100 + 150, 100 + 20 + 2), navy) << "the selected row";
  EXPECT_EQ(screen.At(100 + 150, 100 + 2), blue) << "a row not selected";
  EXPECT_EQ(screen.At(100 + 195, 100 + 22), navy) << "no bar: the selection spans the width";
  list.Rows.push_back({"c.sav"});
  list.Rows.push_back({"d.sav"});
  DrawWindow(screen, w);
  EXPECT_EQ(screen.At(100 + 150, 100 + 22), navy);
  EXPECT_NE(screen.At(100 + 195, 100 + 22), navy) << "the bar takes the right edge";
  EXPECT_NE(screen.At(100 + 195, 100 + 22), blue);
}

// A list view longer than its box shows only the rows that fit whole, with
// the saved-games list's scroll bar beside them; a click on the bar scrolls
// and chooses no row.
TEST_F(UiTest, AListViewLongerThanItsBoxShowsWholeRowsAndTheFileListsBar) {
  Window& w = Screen();  // at (100, 100)
  w.BackColor = {0, 0, 0};
  const Color back{85, 85, 187};
  const Pixel navy = RGBPixel(0, 0, 128), blue = back.ToPixel();
  // Four rows of 20 and 7 pixels more: the room of a fifth row cut off.
  Control& list = w.Add("CurInv", ControlKind::ListView, 0, 0, 200, 4 * 20 + 7);
  list.Columns = {{"Item", 200}};
  list.RowHeight = 20;
  list.BackColor = back;
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };
  Control& files = w.Add("Files", ControlKind::FileList, 200, 0, 200, 4 * 20 + 7);
  files.RowHeight = 20;
  files.BackColor = back;
  auto rows = [](Control& c, int n) {
    c.Rows.clear();
    for (int i = 1; i <= n; ++i) c.Rows.push_back({"row" + std::to_string(i)});
  };
  Surface screen(1024, 768, 0);

  // Rows that fit: no bar, the selection spans the width.
  rows(list, 4);
  list.Selected = 4;
  DrawWindow(screen, w);
  EXPECT_EQ(screen.At(100 + 195, 100 + 60 + 10), navy);
  EXPECT_EQ(screen.At(100 + 195, 100 + 2), blue) << "no bar";

  // Ten rows: rows 2 to 5 shown whole, the part row under them left empty.
  rows(list, 10);
  rows(files, 10);
  list.TopRow = files.TopRow = 2;
  list.Selected = 6;
  DrawWindow(screen, w);
  for (int y = 80; y < 87; ++y) EXPECT_EQ(screen.At(100 + 100, 100 + y), blue) << "row 6 is not cut in at " << y;
  list.Selected = 5;
  DrawWindow(screen, w);
  EXPECT_EQ(screen.At(100 + 100, 100 + 60), navy);
  EXPECT_EQ(screen.At(100 + 100, 100 + 79), navy);
  EXPECT_NE(screen.At(100 + 195, 100 + 70), navy) << "the bar takes the right edge";
  // The bar is the file list's, pixel for pixel.
  int same = 0;
  for (int y = 0; y < 87; ++y)
    for (int x = 200 - kScrollBarWidth; x < 200; ++x) same += screen.At(100 + x, 100 + y) == screen.At(300 + x, 100 + y);
  EXPECT_EQ(same, 87 * kScrollBarWidth);
  EXPECT_NE(screen.At(100 + 195, 100 + 2), blue);

  // The down arrow scrolls a row and the track below the thumb a page; the
  // rows keep their selection.
  auto click = [&](int x, int y) {
    sys->Mouse(EventType::MouseDown, 100 + x, 100 + y);
    sys->Mouse(EventType::MouseUp, 100 + x, 100 + y);
    DoEvents();
  };
  click(200 - 8, 87 - 5);
  EXPECT_EQ(list.TopRow, 3);
  click(200 - 8, 60);
  EXPECT_EQ(list.TopRow, 7) << "the last four rows";
  EXPECT_EQ(list.Selected, 5);
  EXPECT_EQ(clicks, 0);
  click(100, 10);
  EXPECT_EQ(clicks, 1) << "the rows still take clicks";

  // Rows removed at the end: the rows left fill the box again.
  list.TopRow = 7;
  rows(list, 8);
  list.EnsureVisible(8);
  EXPECT_EQ(list.TopRow, 5);
}


// Drawn with the real fonts: a line longer than its box slides left so that
// its end and the caret stay in view, the caret's blink does not move it,
// and nothing is drawn outside the box's margins.
TEST_F(UiTest, ALongLineInATextBoxKeepsItsEndAndCaretInViewInsideTheBox) {
  sys = &InstallTextBySdl();
  Window& w = Screen();  // at (100, 100)
  w.BackColor = {0, 0, 80};
  Control& box = w.Add("Name", ControlKind::TextBox, 20, 40, 300, 28);
  box.BackColor = {128, 128, 128};
  box.Font = {"Courier New", 15.75, false};
  SetFocus(w, &box);
  const Rect inside{122, 140, 418, 168};  // the box less its two-pixel margins
  auto look = [&](const std::string& text, bool caret) {
    box.Text = text;
    box.CaretShown = caret;
    Surface screen(1024, 768, RGBPixel(9, 9, 9));
    DrawWindow(screen, w);
    return screen;
  };
  auto differ = [](const Surface& a, const Surface& b, Rect r) {
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (a.At(x, y) != b.At(x, y)) return true;
    return false;
  };
  const Surface empty = look("", false);
  int caretW = 0, h = 0;
  Sys().MeasureText("|", box.Font, caretW, h);
  ASSERT_GT(caretW, 0) << "no font to draw with";

  std::string seventy;
  for (int i = 0; i < 70; ++i) seventy += static_cast<char>('a' + i % 26);
  struct Case {
    const char* what;
    std::string text;
    bool startShown;
  } cases[] = {{"a short name", "Aldric", true}, {"seventy letters", seventy, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Surface plain = look(c.text, false), caret = look(c.text, true);
    // The end and the letter before it are in view, and so is the caret.
    std::string t = c.text;
    t.back() = 'W';
    EXPECT_TRUE(differ(plain, look(t, false), inside)) << "the last letter is out of view";
    t = c.text;
    t[t.size() - 2] = 'W';
    EXPECT_TRUE(differ(plain, look(t, false), inside)) << "the letter before the caret is out of view";
    EXPECT_TRUE(differ(plain, caret, inside)) << "the caret is out of view";
    // The blink shows and hides the caret only: the letters stand still.
    int textW = 0;
    Sys().MeasureText(c.text, box.Font, textW, h);
    const int caretAt = std::min(inside.Left + textW, inside.Right - caretW);
    EXPECT_FALSE(differ(plain, caret, {inside.Left, inside.Top, caretAt, inside.Bottom}));
    // The start is in view only while the whole line fits.
    t = c.text;
    t.front() = 'W';
    EXPECT_EQ(differ(plain, look(t, false), inside), c.startShown);
    // Outside the box's inside, the picture is the empty box's.
    for (const Surface* s : {&plain, &caret})
      for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
          if (!inside.Contains(x, y)) {
            ASSERT_EQ(s->At(x, y), empty.At(x, y)) << x << "," << y;
          }
  }
}

}  // namespace
}  // namespace vx
