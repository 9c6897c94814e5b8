/*
 * Checks Windows1252Byte and IsPrintableWindows1252 against a table of code points. Some are held
 * at their own value, some are mapped onto the bytes 0x80 to 0x9F, and code points outside the
 * page give -1. Some held bytes, such as the controls, 0xA0 and 0xAD, are not printable.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(Cp1252Test, TheCodePageHoldsLatin1AndItsOwnPunctuationAndNamesTakeItsVisibleCharacters) {
  struct Case {
    char32_t c;
    int byte;  // -1: not in the code page
    bool printable;
  } cases[] = {
      {U'A', 0x41, true},      {U' ', 0x20, true},      {U'~', 0x7E, true},      {U'\t', 0x09, false},
      {0x00, 0x00, false},     {0x7F, 0x7F, false},     {0x80, -1, false},       {0x85, -1, false},
      {0x9F, -1, false},       {0xA0, 0xA0, false},     {0xAD, 0xAD, false},     {0xA1, 0xA1, true},
      {0xE9, 0xE9, true},      {0xDC, 0xDC, true},      {0xFF, 0xFF, true},      {0x20AC, 0x80, true},
      {0x201A, 0x82, true},    {0x2026, 0x85, true},    {0x0152, 0x8C, true},    {0x017D, 0x8E, true},
      {0x2122, 0x99, true},    {0x0178, 0x9F, true},    {0x0100, -1, false},     {0x4E2D, -1, false},
      {0x1F642, -1, false},    {0xFFFD, -1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Windows1252Byte(c.c), c.byte) << std::hex << static_cast<uint32_t>(c.c);
    EXPECT_EQ(IsPrintableWindows1252(c.c), c.printable) << std::hex << static_cast<uint32_t>(c.c);
  }
  // Every byte but the five unused ones stands for exactly one character.
  int held = 0;
  // Counts the code points below 0x2200 that get a byte; any extra or lost mapping moves the count
  // away from 251.
  for (char32_t c = 0; c < 0x2200; ++c) held += Windows1252Byte(c) >= 0;
  EXPECT_EQ(held, 256 - 5);
}

}  // namespace
}  // namespace vx
