/*
 * Tests the message box. MessageBoxWindow splits the text at newlines into labels Line1, Line2 and
 * so on, stacked down the box, with a focused default OK button centred below them. DrawWindow
 * paints the labels and the button onto a surface. MessageBoxInput decides, event by event,
 * whether the box has been answered. Label sizes are checked against sys->charWidth and
 * sys->charHeight.
 */
#include "platform/message_box.h"

#include <string>
#include <vector>

#include "game_test.h"

namespace vx {
namespace {

class MessageBoxTest : public GameTest {};

TEST_F(MessageBoxTest, EachLineStandsAboveTheCentredDefaultOK) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  };
  // An empty line between others stays as an empty label, and an empty text still gives one empty
  // label.
  const Case cases[] = {
      {"a start-up fault",
       "The XML file was not loaded !\nFile: /home/player/vexholm/media/Liste.xml\n\nXML parser: no end tag",
       {"The XML file was not loaded !", "File: /home/player/vexholm/media/Liste.xml", "",
        "XML parser: no end tag"}},
      {"one short word", "Oops", {"Oops"}},
      {"nothing", "", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window box = MessageBoxWindow("Vexholm", c.text);
    EXPECT_EQ(box.Caption, "Vexholm");
    EXPECT_EQ(box.Place.Left, 0);
    EXPECT_EQ(box.Place.Top, 0);
    int lastBottom = 0;
    // Each label must sit below the one before, be wide enough for its text at charWidth per
    // character, and keep a margin inside the box on both sides.
    for (size_t i = 0; i < c.lines.size(); ++i) {
      const Control* line = box.Find("Line" + std::to_string(i + 1));
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->Caption, c.lines[i]);
      EXPECT_GE(line->Top, lastBottom) << "below the line before";
      // The whole text fits, with a margin on either side.
      EXPECT_GE(line->Width, sys->charWidth * static_cast<int>(c.lines[i].size()));
      EXPECT_GT(line->Left, 0);
      EXPECT_LT(line->Left + line->Width, box.Place.Right);
      EXPECT_GE(line->Height, sys->charHeight);
      lastBottom = line->Top + line->Height;
    }
    // There must be no label past the last line.
    EXPECT_EQ(box.Find("Line" + std::to_string(c.lines.size() + 1)), nullptr);
    const Control* ok = box.Find("OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Caption, "OK");
    EXPECT_TRUE(ok->IsDefault);
    EXPECT_EQ(box.Focus, ok);
    EXPECT_GT(ok->Top, lastBottom);
    EXPECT_LT(ok->Top + ok->Height, box.Place.Bottom);
    EXPECT_GT(ok->Left, 0);
    // The left gap and the right gap may differ by at most one pixel, which allows for an odd
    // spare width.
    EXPECT_LE(std::abs(ok->Left - (box.Place.Right - (ok->Left + ok->Width))), 1) << "centred";
  }
}

TEST_F(MessageBoxTest, ItsPictureShowsTheLinesAndTheButtonOnTheDialogGrey) {
  Window box = MessageBoxWindow("Vexholm", "First line\nSecond line");
  // Filled with RGB(1, 2, 3) first, so the corner checks show that the dialog face was painted
  // over it.
  Surface picture(box.Place.Width(), box.Place.Height(), RGBPixel(1, 2, 3));
  sys->texts.clear();
  DrawWindow(picture, box);
  EXPECT_EQ(picture.At(1, 1), kMessageBoxFace.ToPixel());
  EXPECT_EQ(picture.At(picture.w - 2, picture.h - 2), kMessageBoxFace.ToPixel());
  // The default button's black frame.
  const Rect ok = box.Find("OK")->Bounds();
  // Both corners of the OK button's bounds must be black.
  EXPECT_EQ(picture.At(ok.Left, ok.Top), RGBPixel(0, 0, 0));
  EXPECT_EQ(picture.At(ok.Right - 1, ok.Bottom - 1), RGBPixel(0, 0, 0));
  std::vector<std::string> drawn;
  for (const auto& t : sys->texts) {
    drawn.push_back(t.text);
    EXPECT_TRUE(picture.Bounds().Contains(t.x, t.y)) << t.text;
    EXPECT_EQ(t.fg, (Color{0, 0, 0})) << t.text;
  }
  // Texts are recorded in drawing order: the lines first, then the button caption, all in black
  // and inside the picture.
  EXPECT_EQ(drawn, (std::vector<std::string>{"First line", "Second line", "OK"}));
}

TEST_F(MessageBoxTest, EnterSpaceEscAClickOnOKOrClosingAnswerIt) {
  // Left 100, top 80, right 181, bottom 106. In the cases, x = 181 and y = 106 count as beside the
  // button, and so does x = 99.
  const Rect ok{100, 80, 181, 106};
  auto key = [](int code) {
    Event e;
    e.type = EventType::KeyDown;
    e.code = code;
    return e;
  };
  auto mouse = [](EventType type, int x, int y, int button = 1) {
    Event e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    return e;
  };
  Event quit;
  quit.type = EventType::Quit;
  struct Case {
    const char* what;
    std::vector<Event> events;
    bool answered;
  };
  // Codes 28, 156, 57 and 1 answer the box, as does Quit; other keys, key releases and the second
  // mouse button do not. A click answers only when both the press and the release fall on OK, and
  // a press let go elsewhere does not count for a later release.
  const Case cases[] = {
      {"Enter", {key(28)}, true},
      {"the keypad's Enter", {key(156)}, true},
      {"Space", {key(57)}, true},
      {"Esc", {key(1)}, true},
      {"another key", {key(30), key(15), key(0)}, false},
      {"the window closed", {quit}, true},
      {"a click on OK", {mouse(EventType::MouseDown, 140, 90), mouse(EventType::MouseUp, 141, 91)}, true},
      {"a right click on OK",
       {mouse(EventType::MouseDown, 140, 90, 2), mouse(EventType::MouseUp, 140, 90, 2)}, false},
      {"a click beside OK", {mouse(EventType::MouseDown, 99, 90), mouse(EventType::MouseUp, 99, 90)}, false},
      {"pressed on OK, let go beside it",
       {mouse(EventType::MouseDown, 140, 90), mouse(EventType::MouseUp, 181, 90)}, false},
      {"pressed beside OK, let go on it",
       {mouse(EventType::MouseDown, 140, 106), mouse(EventType::MouseUp, 140, 90)}, false},
      // A press that was let go beside it does not count for the next release.
      {"let go beside it, then a release alone on it",
       {mouse(EventType::MouseDown, 140, 90), mouse(EventType::MouseUp, 10, 10), mouse(EventType::MouseUp, 140, 90)},
       false},
      {"a key going up", {[] { Event e; e.type = EventType::KeyUp; e.code = 28; return e; }()}, false},
  };
  for (const Case& c : cases) {
    MessageBoxInput input(ok);
    bool answered = false;
    // Take is called before the OR, so that every event is fed in, even after an earlier one has
    // answered the box.
    for (const Event& e : c.events) answered = input.Take(e) || answered;
    EXPECT_EQ(answered, c.answered) << c.what;
  }
}

}  // namespace
}  // namespace vx
