// The help screen as the player sees it, drawn with the real fonts: the help
// text and the keyboard label whole, and nothing drawn over them.
#include <set>
#include <sstream>

#include "render/info_screens.h"
#include "core/windows.h"
#include "game_test.h"
#include "kit/sdl_text.h"
#include "platform/display.h"

namespace vx {
namespace {

class HelpScreenLookTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    sys = &InstallTextBySdl();
    Display.MediaFolder = VEXHOLM_SOURCE_DIR "/media";
    OpenHelpScreen();
    help = FindWindow(kHelpWindow);
  }

  // The window as shown, on a screen with room to spare below and right.
  Surface DrawAll() const {
    Surface s(2048, 2048, 0);
    DrawWindow(s, *help);
    return s;
  }
  // Control `name` drawn alone on the black window, with `grow` more pixels
  // of height (and of width, when `wider`) for it and the window.
  Surface DrawAlone(const std::string& name, int grow, bool wider) {
    const Surface picture = help->Picture;
    const Rect place = help->Place;
    std::vector<bool> shown;
    for (auto& c : help->Controls) {
      shown.push_back(c->Visible);
      c->Visible = c->Name == name;
    }
    Control& c = (*help)[name];
    const int width = c.Width, height = c.Height;
    help->Picture = Surface{};
    c.Height += grow;
    help->Place.Bottom += grow;
    if (wider) {
      c.Width += grow;
      help->Place.Right += grow;
    }
    Surface s = DrawAll();
    help->Picture = picture;
    help->Place = place;
    c.Width = width;
    c.Height = height;
    for (size_t i = 0; i < shown.size(); ++i) help->Controls[i]->Visible = shown[i];
    return s;
  }
  Window* help = nullptr;
};

TEST_F(HelpScreenLookTest, TheTextAndTheLabelShowWholeAndNothingCoversThem) {
  const Surface all = DrawAll();
  struct Case { const char* control; bool wider; } cases[] = {{kHelpTextBox, true}, {kHelpLayoutLabel, false}};
  for (const Case& c : cases) {
    const Surface alone = DrawAlone(c.control, 1000, false);
    // Room to grow shows no more: no line is cut at the bottom or the right.
    const Surface roomy = DrawAlone(c.control, 1000, c.wider);
    const Surface fitted = DrawAlone(c.control, 0, false);
    EXPECT_TRUE(fitted.px == alone.px && alone.px == roomy.px) << c.control << " is cut off";
    // Each lit pixel of the control shows the same on the whole window.
    int lit = 0, covered = 0;
    std::set<int> coveredRows;
    for (int y = 0; y < fitted.h; ++y)
      for (int x = 0; x < fitted.w; ++x) {
        if (fitted.At(x, y) == 0) continue;
        ++lit;
        if (all.At(x, y) != fitted.At(x, y)) {
          ++covered;
          coveredRows.insert(y);
        }
      }
    EXPECT_GT(lit, 500) << c.control;
    std::ostringstream rows;
    if (!coveredRows.empty()) rows << " in rows " << *coveredRows.begin() << " to " << *coveredRows.rbegin();
    EXPECT_EQ(covered, 0) << c.control << " lies under a picture" << rows.str();
  }
  // Every word of the label fits its width, so wrapping never cuts one.
  Control& label = (*help)[kHelpLayoutLabel];
  std::istringstream words(label.Caption);
  for (std::string word; words >> word;) {
    int w = 0, h = 0;
    sys->MeasureText(word, label.Font, w, h);
    EXPECT_LE(w, label.Width) << word;
  }
}

}  // namespace
}  // namespace vx
