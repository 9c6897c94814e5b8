// The status panel's numbers as the player sees them, drawn with the real
// fonts: each label holds its widest value whole, inside the panel's frame.
#include "render/status_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/sdl_text.h"
#include "render/render_test.h"

namespace vx {
namespace {

class StatusPanelTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    InstallTextBySdl();
  }
};

// Lit pixels of a surface within `r`.
int LitIn(const Surface& s, Rect r) {
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += s.At(x, y) != 0;
  return n;
}

// The black inside of the panel's frame on the dashboard picture, in columns.
constexpr int kPanelInsideLeft = 14, kPanelInsideRight = 162;

TEST_F(StatusPanelTest, EveryNumberShowsAllItsDigitsUpTo32767) {
  struct Case {
    const char* label;
    const char* caption;
  };
  const Case cases[] = {
      {"PlayerLevel", "40"}, {"Exp", "10000001"},  // the points of level 40
      {"Str", "32767"},      {"Int", "32767"},        {"Wis", "32767"},     {"Dex", "32767"},
      {"Con", "32767"},      {"Cha", "32767"},        {"AC", "32767"},      {"Gold", "32767"},
      {"CurHP", "32767"},    {"MaxHP", "/32767"},     {"CurMana", "32767"}, {"MaxMana", "/32767"},
      {"Depth", "25"},
  };
  Window& w = ZandrekWin();
  for (const Case& c : cases) w[c.label].Caption = c.caption;
  ShowWindow(w);
  Surface screen(1024, 768, 0);
  DrawWindow(screen, w);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Control& label = w[c.label];
    int tw = 0, th = 0;
    Sys().MeasureText(c.caption, label.Font, tw, th);
    EXPECT_LE(tw, label.Width) << "the label is narrower than its value";
    const int left = label.Alignment == Align::Right ? label.Left + label.Width - tw : label.Left;
    EXPECT_GE(left, kPanelInsideLeft);
    EXPECT_LE(left + tw, kPanelInsideRight) << "the value runs over the panel's frame";
    // Every pixel of the value, and nothing of its neighbours, in the label.
    Surface alone(200, 40, 0);
    Sys().DrawText(alone, 0, 0, c.caption, label.Font, label.ForeColor, nullptr, nullptr);
    EXPECT_EQ(LitIn(screen, label.Bounds()), LitIn(alone, alone.Bounds()));
  }
}

}  // namespace
}  // namespace vx
