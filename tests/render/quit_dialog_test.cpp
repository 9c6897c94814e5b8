/*
 * Opens the quit dialog twice and checks its label and two 81 by 33 buttons each time. All use
 * bold 9.75-point System, NO is the default and focused button, and YES is light grey (192, 192,
 * 192). The focus is moved to YES before hiding, so the second opening proves OpenQuitDialog puts
 * it back on NO.
 */
#include "render/quit_dialog.h"

#include "core/windows.h"
#include "game_test.h"
#include "platform/display.h"

namespace vx {
namespace {

using QuitDialogTest = GameTest;

TEST_F(QuitDialogTest, NoIsTheFocusedDefaultButtonBesideALightGreyYes) {
  const FontSpec system{"System", 9.75, true};
  struct Want {
    const char* name;
    ControlKind kind;
    const char* caption;
    int left, top, width, height;  // width 0: the label's size is free
    bool isDefault;
  } wants[] = {
      {"Label1", ControlKind::Label, "Are you sure you want to quit ?", 48, 48, 0, 0, false},
      {kQuitNoButton, ControlKind::Button, "NO", 32, 120, 81, 33, true},
      {kQuitYesButton, ControlKind::Button, "YES", 192, 120, 81, 33, false},
  };
  // The focus comes back to NO at every opening, wherever it went meanwhile.
  for (int opening = 1; opening <= 2; ++opening) {
    OpenQuitDialog();
    Window& dialog = *FindWindow(kExitWindow);
    for (const Want& w : wants) {
      const Control& c = dialog[w.name];
      EXPECT_EQ(c.Kind, w.kind) << w.name;
      EXPECT_EQ(c.Caption, w.caption) << w.name;
      EXPECT_EQ(c.Left, w.left) << w.name;
      EXPECT_EQ(c.Top, w.top) << w.name;
      if (w.width) {
        EXPECT_EQ(c.Width, w.width) << w.name;
        EXPECT_EQ(c.Height, w.height) << w.name;
      }
      EXPECT_EQ(c.IsDefault, w.isDefault) << w.name;
      EXPECT_EQ(c.Font.name, system.name) << w.name;
      EXPECT_EQ(c.Font.size, system.size) << w.name;
      EXPECT_TRUE(c.Font.bold) << w.name;
      EXPECT_TRUE(c.Visible && c.Enabled) << w.name;
    }
    EXPECT_EQ(dialog[kQuitYesButton].BackColor, (Color{192, 192, 192})) << "YES is light grey";
    EXPECT_EQ(dialog.Focus, &dialog[kQuitNoButton]) << "opening " << opening;
    // The focus is moved away on purpose, so the second pass tests the reset.
    SetFocus(dialog, &dialog[kQuitYesButton]);
    HideWindow(dialog);
  }
}

}  // namespace
}  // namespace vx
