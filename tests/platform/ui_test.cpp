#include "platform/ui.h"

#include <stdexcept>

#include "game_test.h"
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

}  // namespace
}  // namespace vx
