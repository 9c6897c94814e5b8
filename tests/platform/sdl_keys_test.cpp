/*
 * Tests `DikFromSdlScancode`, which turns an SDL scan code (a USB HID usage) into the PC set 1 key
 * code, or 0 when the key has none. It checks a table of named keys, the letters row by row, codes
 * out of range, and a sweep over 0 to 511 showing that no two keys share a code except the listed
 * twins.
 */
#include "platform/sdl_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace vx {
namespace {

// SDL scan codes are USB HID usages; the numbers below are those usages.
TEST(SdlKeysTest, NamedKeysGetTheirPcCodes) {
  struct Case {
    const char* key;
    int usb;
    int dik;
  };
  // Keys without a set 1 code of their own get the code of a main key plus 128. Right Ctrl 157 is
  // Left Ctrl 29 plus 128, and Keypad Enter 156 is Return 28 plus 128. F11 and F12 do not follow
  // F10 but jump to 87 and 88.
  const Case cases[] = {
      {"A", 4, 30},          {"Z", 29, 44},          {"1", 30, 2},           {"0", 39, 11},
      {"Return", 40, 28},    {"Escape", 41, 1},      {"Backspace", 42, 14},  {"Tab", 43, 15},
      {"Space", 44, 57},     {"Caps Lock", 57, 58},  {"F1", 58, 59},         {"F10", 67, 68},
      {"F11", 68, 87},       {"F12", 69, 88},        {"F13", 104, 100},      {"F14", 105, 101},
      {"F15", 106, 102},     {"Print Screen", 70, 183}, {"Scroll Lock", 71, 70}, {"Pause", 72, 197},
      {"Insert", 73, 210},   {"Home", 74, 199},      {"Page Up", 75, 201},   {"Delete", 76, 211},
      {"End", 77, 207},      {"Page Down", 78, 209}, {"Right", 79, 205},     {"Left", 80, 203},
      {"Down", 81, 208},     {"Up", 82, 200},        {"Num Lock", 83, 69},   {"Keypad /", 84, 181},
      {"Keypad *", 85, 55},  {"Keypad -", 86, 74},   {"Keypad +", 87, 78},   {"Keypad Enter", 88, 156},
      {"Keypad 1", 89, 79},  {"Keypad 2", 90, 80},   {"Keypad 3", 91, 81},   {"Keypad 4", 92, 75},
      {"Keypad 5", 93, 76},  {"Keypad 6", 94, 77},   {"Keypad 7", 95, 71},   {"Keypad 8", 96, 72},
      {"Keypad 9", 97, 73},  {"Keypad 0", 98, 82},   {"Keypad .", 99, 83},   {"Application", 101, 221},
      {"Left Ctrl", 224, 29}, {"Left Shift", 225, 42}, {"Left Alt", 226, 56}, {"Left Windows", 227, 219},
      {"Right Ctrl", 228, 157}, {"Right Shift", 229, 54}, {"Right Alt", 230, 184}, {"Right Windows", 231, 220},
      {"Minus", 45, 12},     {"Equals", 46, 13},     {"[", 47, 26},          {"]", 48, 27},
      {"Backslash", 49, 43}, {";", 51, 39},          {"'", 52, 40},          {"`", 53, 41},
      {",", 54, 51},         {".", 55, 52},          {"/", 56, 53},
  };
  for (const Case& c : cases) EXPECT_EQ(DikFromSdlScancode(c.usb), c.dik) << c.key;
}

TEST(SdlKeysTest, LettersFollowTheQwertyRows) {
  // Set 1 numbers the letter keys along the rows; USB numbers them A to Z.
  const std::pair<const char*, int> rows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};
  // USB usage 4 is A, so W is 4 + 22 = 26, and it must map to 16 + 1 = 17, the second key of its
  // row.
  for (auto [letters, first] : rows)
    for (int i = 0; letters[i]; ++i) EXPECT_EQ(DikFromSdlScancode(4 + (letters[i] - 'A')), first + i) << letters[i];
}

TEST(SdlKeysTest, KeysWithoutAPcCodeGiveZero) {
  // Usages 0 to 3 are not keys in USB HID. The negative value and 100000 check that input far
  // outside any table also gives 0.
  for (int usb : {0, 1, 2, 3, 107 /* F16 */, 116 /* Execute */, 257 /* Mode */, 511, -1, 100000})
    EXPECT_EQ(DikFromSdlScancode(usb), 0) << usb;
}

TEST(SdlKeysTest, OnlyTwinKeysShareACode) {
  // Keys that are the same key to a PC: ISO hash and backslash, two mute
  // keys, Print Screen and SysRq.
  const std::set<std::set<int>> twins = {{49, 50}, {127, 262}, {70, 154}};
  std::map<int, std::set<int>> byCode;
  for (int usb = 0; usb < 512; ++usb)
    if (int dik = DikFromSdlScancode(usb)) byCode[dik].insert(usb);
  for (const auto& [dik, keys] : byCode)
    if (keys.size() > 1) {
      // The whole set of keys sharing a code must equal one listed pair, so a third key joining a
      // pair fails as well.
      EXPECT_TRUE(twins.count(keys)) << "code " << dik << " shared by " << keys.size() << " keys";
    }
}

}  // namespace
}  // namespace vx
