/*
 * Tests the keyboard layer. KeyName gives the game's own text for each scan code, letter for
 * letter. DoEvents turns the pressed keys into Input.DIKey, Input.NoKeyPending and
 * Input.ShiftHeld, with the lowest pressed code picking the key. While the keyboard is not
 * acquired, key state still changes but the callback does not run. The KeyboardTest fixture
 * provides sys, Press and Release.
 */
#include "platform/keyboard.h"

#include <set>

#include "kit/keyboard_fixture.h"

namespace vx {
namespace {

// Codes 84, 85 and 86 map to F14, F15 and F13. Codes 100, 101, 102, 179 and 197 have no name, and
// neither does 0, a negative code or any code above 255.
TEST_F(KeyboardTest, KeyNamesAreTheGamesOwnTextsExactly) {
  struct Case {
    int code;
    const char* name;
  };
  const Case cases[] = {
      {1, "DIK_ESC"},
      {2, "DIK_1  On main keyboard"},
      {11, "DIK_0  On main keyboard"},
      {14, "DIK_BACK BACKSPACE"},
      {26, "DIK_LBRACKET  ["},
      {29, "DIK_LCTRL"},
      {41, "DIK_GRAVE"},
      {42, "DIK_LSHIFT"},
      {53, "DIK_SLASH  Forward slash (/)on main keyboard"},
      {56, "DIK_LMENU  Left ALT"},
      {68, "DIK_F10"},
      {69, "vDIK_NUMLOCK"},
      {74, "DIK_SUBTRACT  Hyphen (minus sign) on numeric keypad"},
      {77, "DIK_NUMPAD6"},
      {83, "DIK_DECIMAL  Period (decimal point) on numeric keypad"},
      {84, "DIK_F14"},
      {85, "DIK_F15"},
      {86, "DIK_F13"},
      {87, "DIK_F11"},
      {88, "DIK_F12"},
      {91, "DIK_NUMPADCOMMA Comma on NEC PC98 numeric keypad"},
      {116, "DIK_PAUSE"},
      {157, "DIK_RCTRL"},
      {181, "DIK_DIVIDE  Forward slash (/)on numeric keypad"},
      {184, "DIK_RMENU  Right ALT"},
      {200, "DIK_UP"},
      {209, "DIK_NEXT  PAGE DOWN"},
      {221, "DIK_APPS  Application key"},
      // Set-1 codes of keys that have other codes here, and codes out of range.
      {100, ""}, {101, ""}, {102, ""}, {179, ""}, {197, ""},
      {0, ""}, {-1, ""}, {256, ""}, {32767, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyName(c.code), c.name) << c.code;
}

// 88 codes from 1 to 88, plus 20 more, make 108 named codes. Every code from 0 to 256 must have a
// name exactly when it is in this set.
TEST_F(KeyboardTest, ExactlyTheListedCodesHaveNames) {
  std::set<int> named;
  for (int c = 1; c <= 88; ++c) named.insert(c);
  for (int c : {91, 116, 156, 157, 181, 183, 184, 199, 200, 201, 203, 205, 207, 208, 209, 210, 211, 219, 220, 221})
    named.insert(c);
  for (int c = 0; c <= 256; ++c) EXPECT_EQ(!KeyName(c).empty(), named.count(c) == 1) << c;
}

// The lowest pressed code decides: 31 and 30 give 30, DIK_A, and Esc (1) beats 200 and 77. With
// Shift held, D (32) and T (20) keep their names, while A (30), keypad 8 and Shift alone give an
// empty key. Releasing every key sets NoKeyPending but keeps the name.
TEST_F(KeyboardTest, TheLowestPressedCodeAndTheShiftRuleMakeThePendingKey) {
  struct Case {
    const char* what;
    std::vector<int> down;
    std::vector<int> up;  // released afterwards
    std::string key;
    bool noKeyPending;
    bool shift;
  };
  const Case cases[] = {
      {"A and S", {31, 30}, {}, "DIK_A", false, false},
      {"Shift+D", {42, 32}, {}, "DIK_D", false, true},
      {"right Shift+T", {54, 20}, {}, "DIK_T", false, true},
      {"Shift+keypad 8", {42, 72}, {}, "", false, true},
      {"Shift+A", {42, 30}, {}, "", false, true},
      {"Shift alone", {54}, {}, "", false, true},
      {"all up keeps the name", {30}, {30}, "DIK_A", true, false},
      {"code 84", {84}, {}, "DIK_F14", false, false},
      {"code 100", {100}, {}, "", false, false},
      {"extended key", {200}, {}, "DIK_UP", false, false},
      {"Esc beats everything", {200, 1, 77}, {}, "DIK_ESC", false, false},
      {"Shift released, D stays", {42, 32}, {42}, "DIK_D", false, false},
  };
  for (const Case& c : cases) {
    // Input is reset and the keyboard acquired again in every case, so that no state carries from
    // one case to the next.
    Input = InputState{};
    AcquireKeyboard();
    for (int k : c.down) sys->Key(k, true);
    for (int k : c.up) sys->Key(k, false);
    DoEvents();
    EXPECT_EQ(Input.DIKey, c.key) << c.what;
    EXPECT_EQ(Input.NoKeyPending, c.noKeyPending) << c.what;
    EXPECT_EQ(Input.ShiftHeld, c.shift) << c.what;
  }
}

// An unacquired press sets KeyState[77] to 0x80 but leaves DIKey and NoKeyPending alone. Acquiring
// reads the keys as they are. A release made while unacquired shows up only at the next acquire,
// as NoKeyPending with the name kept.
TEST_F(KeyboardTest, UnacquiredKeyboardKeepsItsStateButRunsNoCallback) {
  Input.DIKey = "DIK_Q";
  Input.NoKeyPending = true;
  Press({77});
  EXPECT_EQ(Input.KeyState[77], 0x80);
  EXPECT_EQ(Input.DIKey, "DIK_Q");
  EXPECT_TRUE(Input.NoKeyPending);
  // Acquiring reads the keys as they are.
  AcquireKeyboard();
  EXPECT_EQ(Input.DIKey, "DIK_NUMPAD6");
  EXPECT_FALSE(Input.NoKeyPending);
  UnacquireKeyboard();
  Release({77});
  EXPECT_EQ(Input.KeyState[77], 0);
  EXPECT_FALSE(Input.NoKeyPending) << "no callback while unacquired";
  // Released while the game was away: it must not go on repeating.
  AcquireKeyboard();
  EXPECT_TRUE(Input.NoKeyPending);
  EXPECT_EQ(Input.DIKey, "DIK_NUMPAD6");
}

// With no main window, InitKeyboard must raise exactly one box starting with the given error text
// and then throw ProgramExit.
TEST_F(KeyboardTest, InitWithoutAMainWindowShowsTheErrorBox) {
  DestroyAllWindows();
  EXPECT_THROW(InitKeyboard(), ProgramExit);
  ASSERT_EQ(sys->messageBoxes.size(), 1u);
  EXPECT_EQ(sys->messageBoxes[0].rfind("Error in Direct Input init. Error number : -2147024809: ", 0), 0u)
      << sys->messageBoxes[0];
}

}  // namespace
}  // namespace vx
