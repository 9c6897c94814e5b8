/*
 * Checks the three information windows: the help screen's text and placement, the keyboard
 * picture's placement, and how the about box closes. Each test opens a window through its open
 * call and then reads the window back by name with FindWindow. It checks the window's Place
 * against the pointer clip that the scripted platform records. The fixture routes mouse and
 * window-key events so that the about-box test can close the box with simulated input, which
 * DoEvents drains.
 */
#include "render/info_screens.h"

#include "core/state.h"
#include "core/windows.h"
#include "game_test.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"

namespace vx {
namespace {

class InfoScreensTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Display.MediaFolder = VEXHOLM_SOURCE_DIR "/media";
    // The about-box test relies on these two routes to carry its simulated clicks and keys to the
    // open window.
    Handlers().OnMouse = RouteMouse;
    Handlers().OnWindowKey = RouteWindowKey;
  }
};

TEST_F(InfoScreensTest, TheHelpTextIsExactAndFilledOnce) {
  const std::string& text = HelpText();
  // rfind with position 0 can only match at the very start, so this checks that the text begins
  // with the title line.
  EXPECT_EQ(text.rfind("F1 - HELP - Esc to exit\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\n D - Drop Item / Down Stairs \r\n"), std::string::npos) << "line 7 ends with a blank";
  EXPECT_NE(text.find("\r\n ~ or 1 - Run  (+ Direction)\r\n"), std::string::npos);
  // The text must end with two empty lines before the exit line, compared as the final characters
  // of the string.
  const std::string tail = "SHIFT + D - Disarm a Trap\r\n\r\n\r\n ESC - Exit Game\r\n";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  OpenHelpScreen();
  Window& help = *FindWindow(kHelpWindow);
  EXPECT_TRUE(Screens.HelpOpen);
  EXPECT_EQ(help.Place, (Rect{172, 119, 972, 758}));
  EXPECT_EQ(sys->pointerClip, (Rect{172, 119, 972, 758}));
  // Hiding and reopening must not append the help text a second time, so the box must hold exactly
  // one copy of HelpText().
  HideWindow(help);
  OpenHelpScreen();
  EXPECT_EQ(help[kHelpTextBox].Text, text) << "a second opening shows the same text, not a doubled one";
}

TEST_F(InfoScreensTest, TheKeyboardPictureOpensOverThePlayField) {
  OpenKeyboardScreen();
  EXPECT_TRUE(Screens.KeyboardOpen);
  EXPECT_EQ(FindWindow(kKeyboardWindow)->Place, (Rect{100, 100, 889, 504}));
  EXPECT_EQ(sys->pointerClip, (Rect{100, 100, 889, 504}));
}

TEST_F(InfoScreensTest, AhaClosesTheAboutBoxByClickEnterOrSpace) {
  Display.Created = true;
  Display.PrimarySurface = Surface(1024, 768, 0);
  Display.BackBuffer = Surface(1024, 768, 0);
  // The key values are the codes the test labels Enter and Space, and a key of zero selects the
  // click path instead.
  struct Way { const char* what; int key; } ways[] = {{"click", 0}, {"Enter", 28}, {"Space", 57}};
  for (const Way& way : ways) {
    OpenAboutBox();
    Window& about = *FindWindow(kAboutWindow);
    EXPECT_EQ(about["Title"].Caption, "Vexholm v1.0");
    EXPECT_FALSE(about["Credits"].Caption.empty());
    EXPECT_TRUE(sys->pointerShown);
    // The flag is cleared before closing so that the check after DoEvents shows that closing sets
    // it again and the key still held is ignored.
    Input.NoKeyPending = false;
    if (way.key == 0) {
      Control& ok = about["cmdOK"];
      int x = about.Place.Left + ok.Left + 5, y = about.Place.Top + ok.Top + 5;
      sys->Mouse(EventType::MouseDown, x, y);
      sys->Mouse(EventType::MouseUp, x, y);
    } else {
      sys->Key(way.key, true);
      sys->Key(way.key, false);
    }
    DoEvents();
    EXPECT_FALSE(Screens.AboutOpen) << way.what;
    EXPECT_FALSE(about.Visible) << way.what;
    EXPECT_TRUE(Input.NoKeyPending) << way.what << ": the key held meanwhile does not act";
    EXPECT_FALSE(sys->pointerShown) << way.what;
    EXPECT_EQ(sys->pointerClip, Rect{}) << way.what << ": the pointer is let go";
  }
}

}  // namespace
}  // namespace vx
