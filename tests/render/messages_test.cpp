/*
 * Tests the five-line message window. It covers how ShowMessage fills lines from the top and then
 * scrolls, which lines it redraws, how empty text is treated, what a staircase arrival does, how
 * colour names map, and what happens when the text comes from the window itself. The scripted
 * platform records every text call, and the fixture gives the screen two clip rectangles that
 * Drawn folds into one call per line. A second fixture switches to the SDL platform to draw with
 * real fonts and compares pixels, so that no line's glyphs are overdrawn by the line below.
 */
#include "render/messages.h"

#include <map>
#include <utility>

#include "core/state.h"
#include "dungeon/builder.h"
#include "game_test.h"
#include "platform/display.h"

namespace vx {
namespace {

class MessagesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Display.PrimarySurface = Surface(1024, 768, 0);
    Display.ScreenClipper = {PlayFieldRect, MessageAreaRect};
    Display.Created = true;
  }
  // The text calls, once per line drawn (the screen's clipper hands each
  // line to the platform once per clip rectangle).
  std::vector<ScriptedPlatform::TextCall> Drawn() const {
    std::vector<ScriptedPlatform::TextCall> out;
    for (const auto& t : sys->texts) {
      // Only back-to-back repeats at the same spot with the same text are dropped, so a line drawn
      // again later, as in a scroll, still counts.
      if (!out.empty() && out.back().x == t.x && out.back().y == t.y && out.back().text == t.text) continue;
      out.push_back(t);
    }
    return out;
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> t;
    // MessageLines is read from index 1 to 5, and index 0 is not part of the window.
    for (int n = 1; n <= 5; ++n) t.push_back(MessageLines[n].Text);
    return t;
  }
};

TEST_F(MessagesTest, SixMessagesFillTheWindowThenScrollIt) {
  for (int i = 1; i <= 5; ++i) ShowMessage(">m" + std::to_string(i), i == 3 ? "Red" : "Brown");
  EXPECT_EQ(Texts(), (std::vector<std::string>{">m1", ">m2", ">m3", ">m4", ">m5"}));
  auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 5u) << "filling draws only the new line";
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(drawn[static_cast<size_t>(n - 1)].x, 257);
    EXPECT_EQ(drawn[static_cast<size_t>(n - 1)].y, 15 + 12 * (n - 1));
  }
  EXPECT_EQ(drawn[2].fg, (Color{255, 0, 0}));
  EXPECT_EQ(drawn[0].font.name, "System");
  EXPECT_EQ(drawn[0].font.size, 10);
  EXPECT_TRUE(drawn[0].font.bold);
  EXPECT_EQ(drawn[0].bg, Beige);

  sys->texts.clear();
  ShowMessage(">m6", "Yellow");
  EXPECT_EQ(Texts(), (std::vector<std::string>{">m2", ">m3", ">m4", ">m5", ">m6"}));
  EXPECT_EQ(MessageLines[2].Colour, "Red") << "colours move with their lines";
  drawn = Drawn();
  ASSERT_EQ(drawn.size(), 5u) << "a scroll redraws every line";
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(drawn[static_cast<size_t>(n - 1)].text, MessageLines[n].Text);
    EXPECT_EQ(drawn[static_cast<size_t>(n - 1)].y, 15 + 12 * (n - 1));
  }
  EXPECT_EQ(drawn[1].fg, (Color{255, 0, 0}));
  EXPECT_EQ(drawn[4].fg, (Color{255, 255, 0}));
}

TEST_F(MessagesTest, AnEmptyTextFillsNoLine) {
  ShowMessage(">first", "Brown");
  ShowMessage("", "Red");
  EXPECT_EQ(MessageLines[2].Colour, "Red");
  ShowMessage(">second", "Brown");
  EXPECT_EQ(Texts(), (std::vector<std::string>{">first", ">second", "", "", ""}));
  // A gap in the middle: the new line goes below the lowest line in use.
  MessageLines[4] = {">low", "Brown"};
  ShowMessage(">next", "Brown");
  EXPECT_EQ(Texts(), (std::vector<std::string>{">first", ">second", "", ">low", ">next"}));
}

TEST_F(MessagesTest, AStaircaseClearsTheWindowUntilTheNextKey) {
  for (const char* m : {">a", ">b", ">c"}) ShowMessage(m, "Brown");
  // The area is first painted a stray colour, so beige at (900,80) proves a wipe rather than
  // leftover background.
  Fill(Display.PrimarySurface, MessageAreaRect, RGBPixel(5, 5, 5));
  Arrival.WentDown = true;
  ShowMessage(">You enter a maze of down staircases.", "Brown");
  EXPECT_EQ(Texts(), (std::vector<std::string>{">You enter a maze of down staircases.", "", "", "", ""}));
  EXPECT_EQ(Display.PrimarySurface.At(900, 80), Beige.ToPixel()) << "the message area was wiped";
  ShowMessage(">second", "Red");
  EXPECT_EQ(Texts(), (std::vector<std::string>{">second", "", "", "", ""}));
  Arrival.WentDown = false;  // the next accepted key
  ShowMessage(">third", "Brown");
  // Once the flag is cleared, the window fills downward again beneath the line that was kept.
  EXPECT_EQ(Texts(), (std::vector<std::string>{">second", ">third", "", "", ""}));
  Arrival.WentUp = true;
  ShowMessage(">up", "Brown");
  EXPECT_EQ(Texts(), (std::vector<std::string>{">up", "", "", "", ""}));
}

TEST_F(MessagesTest, ColourNamesAreExact) {
  struct Case { const char* name; int32_t value; Color colour; };
  // A colour value packs red in the low byte, then green, then blue, as red + 256*green +
  // 65536*blue. Names match with case, and unknown or empty names give 0, which is drawn as black.
  const Case cases[] = {
      {"Beige", 218 + 256 * 210 + 65536 * 195, {218, 210, 195}},
      {"Brown", 109 + 256 * 91 + 65536 * 57, {109, 91, 57}},
      {"Red", 255, {255, 0, 0}},
      {"Green", 256 * 200, {0, 200, 0}},
      {"Yellow", 255 + 256 * 255, {255, 255, 0}},
      {"White", 255 + 256 * 255 + 65536 * 255, {255, 255, 255}},
      {"blue", 0, {0, 0, 0}},
      {"red", 0, {0, 0, 0}},
      {"", 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorByName(c.name), c.value) << c.name;
    sys->texts.clear();
    ShowMessage(">x", c.name);
    ASSERT_FALSE(sys->texts.empty());
    EXPECT_EQ(sys->texts.back().fg, c.colour) << c.name;
  }
}

TEST_F(MessagesTest, TheCallersLineMayBeOneOfTheWindowsOwn) {
  for (const char* m : {">1", ">2", ">3", ">4", ">5"}) ShowMessage(m, "Brown");
  ShowMessage(MessageLines[1].Text, MessageLines[1].Colour);
  EXPECT_EQ(Texts(), (std::vector<std::string>{">2", ">3", ">4", ">5", ">1"}));
}

// The window drawn with the real fonts: each line's glyphs must stay whole
// when the line below is drawn with its background 12 px further down.
class MessageFontTest : public MessagesTest {
 protected:
  void SetUp() override {
    MessagesTest::SetUp();
    sys = nullptr;  // replaced by the SDL platform, which draws text without a window
    SetPlatform(MakeSdlPlatform());
  }

  using Ink = std::map<std::pair<int, int>, Pixel>;

  // The pixels of the message area that are not background.
  static Ink InkOf(Rect band) {
    Ink ink;
    for (int y = band.Top; y < band.Bottom; ++y)
      for (int x = band.Left; x < band.Right; ++x)
        if (Display.PrimarySurface.At(x, y) != Beige.ToPixel()) ink[{x, y}] = Display.PrimarySurface.At(x, y);
    return ink;
  }

  // Line n drawn on its own in a wiped window.
  static Ink LineAlone(int n, const std::string& text) {
    Messages = MessageState{};
    for (int above = 1; above < n; ++above) MessageLines[above] = {"-", "Brown"};  // in use, not drawn
    WipeBMText();
    ShowMessage(text, "Brown");
    return InkOf(MessageAreaRect);
  }
};

TEST_F(MessageFontTest, EveryLineKeepsItsDescendersUnderTheNextLine) {
  for (const char* text : {"gjpqy", ">gjpqy Qy_,;|[]{}()@ Help day"}) {
    SCOPED_TRACE(text);
    Ink alone[6];
    for (int n = 1; n <= 5; ++n) {
      alone[n] = LineAlone(n, text);
      ASSERT_FALSE(alone[n].empty()) << "line " << n << " drew nothing";
      // Each line's ink must stay inside its own 12-pixel band starting at MessageLineTop(n). It
      // must also reach at least 9 pixels down, so that there are descenders for the later overlap
      // check to test.
      const int top = MessageLineTop(n);
      int lowest = 0;
      for (const auto& [at, pixel] : alone[n]) {
        ASSERT_GE(at.second, top) << "line " << n << " draws above its place";
        ASSERT_LT(at.second, top + 12) << "line " << n << " reaches into the next line at x " << at.first;
        lowest = std::max(lowest, at.second);
      }
      EXPECT_GE(lowest, top + 9) << "line " << n << ": the descenders sit at the bottom of the line";
    }
    // Filling line by line, then a scroll that redraws every line top to bottom.
    Messages = MessageState{};
    WipeBMText();
    for (int i = 0; i < 5; ++i) ShowMessage(text, "Brown");
    // Round 1 checks the window after five fills. The ShowMessage at the end of round 1 scrolls
    // the window, so round 2 checks a fully redrawn window.
    for (int round = 1; round <= 2; ++round) {
      for (int n = 1; n <= 5; ++n) {
        const Ink now = InkOf({MessageAreaRect.Left, MessageLineTop(n), MessageAreaRect.Right, MessageLineTop(n) + 12});
        int lost = 0;
        // A pixel counts as lost when it is missing or differs from the same pixel of the line
        // drawn alone.
        for (const auto& [at, pixel] : alone[n]) lost += now.count(at) == 0 || now.at(at) != pixel;
        EXPECT_EQ(lost, 0) << "line " << n << (round == 1 ? " after filling" : " after scrolling");
      }
      ShowMessage(text, "Brown");
    }
  }
}

}  // namespace
}  // namespace vx
