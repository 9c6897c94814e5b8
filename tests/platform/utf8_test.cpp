#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(Utf8Test, TextIsCountedCutAndShortenedByWholeCodePoints) {
  struct Case {
    const char* text;
    size_t codePoints;
    size_t keep;          // code points asked of PrefixBytes
    size_t prefixBytes;   // what it answers
    const char* dropped;  // the text less its last code point
  };
  const Case cases[] = {
      {"", 0, 3, 0, ""},
      {"abc", 3, 2, 2, "ab"},
      {"abc", 3, 9, 3, "ab"},
      {"a\xC3\xA9", 2, 1, 1, "a"},                         // two-byte e acute
      {"\xC3\xA9\xE2\x82\xAC", 2, 1, 2, "\xC3\xA9"},       // then a three-byte euro sign
      {"\xF0\x9F\x99\x82x", 2, 1, 4, "\xF0\x9F\x99\x82"},  // four bytes, then x
      {"x\xF0\x9F\x99\x82", 2, 0, 0, "x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodePoints(c.text), c.codePoints) << c.text;
    EXPECT_EQ(PrefixBytes(c.text, c.keep), c.prefixBytes) << c.text;
    std::string t = c.text;
    DropLastCodePoint(t);
    EXPECT_EQ(t, c.dropped) << c.text;
  }
}

TEST(Utf8Test, CodePointsAreReadOneAtATimeAndBrokenBytesReadAsReplacements) {
  struct Case {
    const char* text;
    std::u32string read;
  } cases[] = {
      {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x99\x82", U"a\u00E9\u20AC\U0001F642"},
      {"\xA9x", U"\uFFFDx"},                  // a lone continuation byte
      {"\xC3x", U"\uFFFDx"},                  // a lead byte without its continuation
      {"\xE2\x82", U"\uFFFD\uFFFD"},          // cut short at the end
      {"\xC0\xAF", U"\uFFFD\uFFFD"},          // an overlong "/"
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    const std::string_view text = c.text;
    std::u32string read;
    for (size_t i = 0; i < text.size();) read += NextCodePoint(text, i);
    EXPECT_EQ(read, c.read) << c.text;
  }
}

}  // namespace
}  // namespace vx
