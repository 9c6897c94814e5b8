// The order the open screens are asked in, with three stand-in screens:
// the top-most open one answers first, closed ones are skipped, and a
// screen without the answer leaves the key to the next.
#include "core/screens.h"

#include <string>
#include <vector>

#include "game_test.h"

namespace vx {
namespace {

// These are per-screen switches read by the lambdas below: whether the screen counts as open, and
// whether its Space handler reports taking the key.
struct Fake {
  bool open = false;
  bool takesSpace = true;
};
Fake g_top, g_middle, g_bottom;
// Every Esc and Space handler appends its screen and key here, so a test sees which screens were
// asked and in what order.
std::vector<std::string> g_log;

constexpr std::string_view kTopBlocks[] = {"DIK_Q", "DIK_R"};
constexpr std::string_view kMiddleLetsThrough[] = {"DIK_ESC"};

// The top screen's guard lists Q and R. It has no UpDown or LeftRight handler, so it is never
// chosen for those keys.
const Screen kTop{
    .Window = "top",
    .IsOpen = [] { return g_top.open; },
    .Guard = {kTopBlocks},
    .Esc = [] { g_log.push_back("top Esc"); },
    .Space = [] { g_log.push_back("top Space"); return g_top.takesSpace; },
};
// The middle screen's guard has its second field set to true. With that flag its list is of keys
// let through: while open it blocks W but not ESC. HoldsKeys is also true.
const Screen kMiddle{
    .Window = "middle",
    .IsOpen = [] { return g_middle.open; },
    .Guard = {kMiddleLetsThrough, true},
    .HoldsKeys = true,
    .Esc = [] { g_log.push_back("middle Esc"); },
    .Space = [] { g_log.push_back("middle Space"); return g_middle.takesSpace; },
    .UpDown = [](bool) {},
};
// The bottom screen has no guard and is the only one handling LeftRight.
const Screen kBottom{
    .Window = "bottom",
    .IsOpen = [] { return g_bottom.open; },
    .Esc = [] { g_log.push_back("bottom Esc"); },
    .Space = [] { g_log.push_back("bottom Space"); return g_bottom.takesSpace; },
    .UpDown = [](bool) {},
    .LeftRight = [](bool) {},
};

class ScreenOrderTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // ScreenOrder lists the screens top-most first, and the functions under test walk it in that
    // order.
    ScreenOrder = {{&kTop, &kMiddle, &kBottom}};
  }
  // `open` names the open screens by their first letters.
  static void OpenOnly(const std::string& open, const std::string& declinesSpace = "") {
    // A letter in `open` opens that screen. A letter in `declinesSpace` makes its Space handler
    // return false. For example, "tmb" with "t" opens all three and only top declines.
    g_top = {open.find('t') != std::string::npos, declinesSpace.find('t') == std::string::npos};
    g_middle = {open.find('m') != std::string::npos, declinesSpace.find('m') == std::string::npos};
    g_bottom = {open.find('b') != std::string::npos, declinesSpace.find('b') == std::string::npos};
    g_log.clear();
  }
  static std::string WindowOf(const Screen* s) { return s ? s->Window : "none"; }
};

// Esc reaches every open screen, top down, and EscClosesScreens reports whether any was open.
// Space goes top down and stops at the first handler returning true. UpDown and LeftRight go to
// the top-most open screen that has that handler, so "tb" gives bottom for UpDown because top has
// none and middle is closed.
TEST_F(ScreenOrderTest, TheTopMostOpenScreenAnswersFirst) {
  struct Case {
    const char* open;
    const char* declinesSpace;
    std::vector<std::string> esc, space;
    const char* top;
    const char* upDown;
    const char* leftRight;
  };
  const Case cases[] = {
      {"tmb", "", {"top Esc", "middle Esc", "bottom Esc"}, {"top Space"}, "top", "middle", "bottom"},
      {"tb", "", {"top Esc", "bottom Esc"}, {"top Space"}, "top", "bottom", "bottom"},
      {"tmb", "t", {"top Esc", "middle Esc", "bottom Esc"}, {"top Space", "middle Space"}, "top", "middle", "bottom"},
      {"tmb", "tm", {"top Esc", "middle Esc", "bottom Esc"}, {"top Space", "middle Space", "bottom Space"}, "top",
       "middle", "bottom"},
      {"mb", "", {"middle Esc", "bottom Esc"}, {"middle Space"}, "middle", "middle", "bottom"},
      {"t", "t", {"top Esc"}, {"top Space"}, "top", "none", "none"},
      {"", "", {}, {}, "none", "none", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("open ") + c.open + ", declining " + c.declinesSpace);
    OpenOnly(c.open, c.declinesSpace);
    EXPECT_EQ(WindowOf(TopOpenScreen()), c.top);
    EXPECT_EQ(WindowOf(UpDownScreen()), c.upDown);
    EXPECT_EQ(WindowOf(LeftRightScreen()), c.leftRight);
    SpaceToScreens();
    EXPECT_EQ(g_log, c.space);
    // The log is cleared between keys so the Esc log holds only Esc calls.
    g_log.clear();
    EXPECT_EQ(EscClosesScreens(), !c.esc.empty());
    EXPECT_EQ(g_log, c.esc);
  }
}

// Top blocks only the keys it lists. Middle blocks all but its listed ESC and holds keys. With
// "tm", Q is blocked by top and keys are held because middle is open. Bottom, having no guard,
// blocks nothing.
TEST_F(ScreenOrderTest, AnOpenScreenStopsTheKeysOfItsGuardAndMayHoldThemAll) {
  struct Case {
    const char* open;
    const char* key;
    bool blocked;
    bool held;
  };
  const Case cases[] = {
      {"t", "DIK_Q", true, false},  {"t", "DIK_R", true, false},   {"t", "DIK_W", false, false},
      {"m", "DIK_W", true, true},   {"m", "DIK_ESC", false, true}, {"tm", "DIK_Q", true, true},
      {"b", "DIK_Q", false, false}, {"", "DIK_Q", false, false},
  };
  for (const Case& c : cases) {
    OpenOnly(c.open);
    EXPECT_EQ(ScreenBlocks(c.key), c.blocked) << c.open << " " << c.key;
    EXPECT_EQ(ScreenHoldsKeys(), c.held) << c.open;
  }
}

}  // namespace
}  // namespace vx
