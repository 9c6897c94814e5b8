/*
 * Checks that WrapBoxText breaks box text into lines no wider than a column count. It breaks at
 * the last blank or slash that fits, or cuts hard at the width when there is neither, and it
 * counts code points rather than bytes. A table of small cases compares exact lines. A long error
 * message with a deep path then checks, at the default width, that every line fits and that only
 * breaks and blanks change.
 */
#include "platform/box_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace vx {
namespace {

// std::getline yields no final empty line for text ending in a newline, so one is added;
// "a\r\nb\r\n" therefore compares as {"a", "b", ""}.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  if (!text.empty() && text.back() == '\n') out.push_back("");
  return out;
}

size_t CodePoints(const std::string& s) {
  size_t n = 0;
  // Continuation bytes (10xxxxxx) are skipped, so a multi-byte character counts once toward the
  // width.
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

TEST(BoxTextTest, LongLinesBreakWhereAReaderExpects) {
  const std::string path =
      "/home/player/games/vexholm-1.0/build/release/bin/../../../media/a-rather-deep/folder/VillageMap.xml";
  struct Case {
    const char* what;
    std::string text;
    size_t columns;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"short lines stay", "The XML file was not loaded !\nFile: /m/Liste.xml", 72,
       {"The XML file was not loaded !", "File: /m/Liste.xml"}},
      {"words wrap at the last blank that fits", "one two three four five", 13, {"one two three", "four five"}},
      {"a blank just past the width", "abcd efgh", 4, {"abcd", "efgh"}},
      {"a path breaks after a slash", "/usr/share/games/x.bmp", 12, {"/usr/share/", "games/x.bmp"}},
      {"the later of a blank and a slash", "File: /media/ui/menu.bmp", 16, {"File: /media/ui/", "menu.bmp"}},
      {"no break at all: cut at the width", std::string(10, 'x'), 4, {"xxxx", "xxxx", "xx"}},
      {"a slash first on the line is no break", "/abcdef", 3, {"/ab", "cde", "f"}},
      {"carriage returns before breaks go", "a\r\nb\r\n", 72, {"a", "b", ""}},
      {"empty lines stay", "a\n\nb", 72, {"a", "", "b"}},
      {"code points, not bytes", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 2,
       {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(WrapBoxText(c.text, c.columns)), c.lines) << c.what;

  // A full path after the box's words: every line fits, and nothing is lost.
  const std::string box = "What now ?!? Error number 53: File not found or unreadable\nFile: " + path +
                          "\nThe picture could not be read: truncated BMP: the pixel rows run past the end of the file";
  const std::string wrapped = WrapBoxText(box);
  std::string joined;
  for (const std::string& line : Lines(wrapped)) {
    EXPECT_LE(CodePoints(line), kBoxTextColumns) << line;
    joined += line;
  }
  // With newlines gone and every blank dropped from both sides, equality shows that wrapping
  // added, lost or reordered no other character.
  std::string unbroken = box;
  std::erase(unbroken, '\n');
  std::erase(joined, ' ');
  std::erase(unbroken, ' ');
  EXPECT_EQ(joined, unbroken) << "only line breaks and the blanks at them change";
  EXPECT_EQ(Lines(wrapped)[0], "What now ?!? Error number 53: File not found or unreadable");
}

}  // namespace
}  // namespace vx
