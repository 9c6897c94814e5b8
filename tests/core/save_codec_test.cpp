// The save image's field encodings: what each writes, what it refuses, and
// that the reader gives back what was written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save_codec.h"

namespace vx {
namespace {

// Every test starts from a zero-filled buffer of the full save size. Any byte a test does not
// write therefore reads as 0, and positions can be checked against kSaveDataStart.
std::vector<uint8_t> Image() { return std::vector<uint8_t>(kSaveFileSize, 0); }

// ByteWord always takes two bytes, low byte first, and the value is stored as a 16-bit pattern.
// For example, 256 gives lo 0, hi 1, and -3 gives 65536 - 3 = 0xFFFD, stored as 0xFD then 0xFF.
// The reader turns that pattern back into the signed value.
TEST(SaveCodec, ByteWordKeepsTheOneByteAndAZeroForSmallValuesAndTwosComplementOtherwise) {
  struct Case {
    long long value;
    uint8_t lo, hi;
  };
  // At 255 the high byte is still zero, while 256 carries into it. 32767 and -32768 are the widest
  // values that still fit.
  const Case cases[] = {{0, 0, 0},         {1, 1, 0},        {255, 255, 0},       {256, 0, 1},
                        {-1, 0xFF, 0xFF},  {-3, 0xFD, 0xFF}, {32767, 0xFF, 0x7F}, {-32768, 0x00, 0x80}};
  for (const Case& c : cases) {
    auto image = Image();
    SaveWriter out(image);
    out.ByteWord(c.value);
    // A writer given no position starts at kSaveDataStart, so after one field it has moved exactly
    // two bytes.
    EXPECT_EQ(out.Pos(), kSaveDataStart + 2);
    EXPECT_EQ(image[kSaveDataStart], c.lo) << c.value;
    EXPECT_EQ(image[kSaveDataStart + 1], c.hi) << c.value;
    // A reader given no position also starts at kSaveDataStart, so it reads back the field just
    // written.
    SaveReader in(image);
    EXPECT_EQ(in.ByteWord(), c.value);
  }
}

// Each case writes one step past its field's range, or text the field cannot hold. Every case must
// throw SaveError with kSaveOverflow instead of writing a cut-down value. The text limit of 255
// comes from its single length byte.
TEST(SaveCodec, ValuesOutsideTheirFieldAreOverflows) {
  struct Case {
    const char* what;
    void (*write)(SaveWriter&);
  };
  const Case cases[] = {
      {"OneByte -1", [](SaveWriter& w) { w.OneByte(-1); }},
      {"OneByte 256", [](SaveWriter& w) { w.OneByte(256); }},
      {"ByteWord 32768", [](SaveWriter& w) { w.ByteWord(32768); }},
      {"ByteWord -32769", [](SaveWriter& w) { w.ByteWord(-32769); }},
      {"Int16 40000", [](SaveWriter& w) { w.Int16(40000); }},
      {"Int32 2^31", [](SaveWriter& w) { w.Int32(2147483648LL); }},
      {"Text of 256", [](SaveWriter& w) { w.Text(std::string(256, 'a')); }},
      {"Text with a character the code page lacks", [](SaveWriter& w) { w.Text("Ay\xE2\x82\xB9la"); }},  // U+20B9
  };
  for (const Case& c : cases) {
    auto image = Image();
    SaveWriter out(image);
    // ADD_FAILURE runs only when the write returned normally, so a write that was accepted is
    // reported with the case's name.
    try {
      c.write(out);
      ADD_FAILURE() << c.what << " was written";
    } catch (const SaveError& e) {
      EXPECT_EQ(e.Number, kSaveOverflow) << c.what;
    }
  }
}

// The fields are written back to back and read in the same order, so each read must advance by
// exactly the width its write used. The two OneBytes sit at +0 and +1, which puts the first flag
// at +2.
TEST(SaveCodec, EdgeValuesComeBackExactly) {
  auto image = Image();
  SaveWriter out(image);
  out.OneByte(0);
  out.OneByte(255);
  out.Flag(true);
  out.Flag(false);
  out.Int16(-32768);
  out.Int16(32767);
  // Writing -2147483647LL - 1 gives the lowest 32-bit value without needing an out-of-range
  // literal.
  out.Int32(-2147483647LL - 1);
  out.Int32(2147483647);
  out.Int32(0x01020304);
  SaveReader in(image);
  EXPECT_EQ(in.OneByte(), 0);
  EXPECT_EQ(in.OneByte(), 255);
  EXPECT_TRUE(in.Flag());
  EXPECT_FALSE(in.Flag());
  EXPECT_EQ(in.Int16(), -32768);
  EXPECT_EQ(in.Int16(), 32767);
  EXPECT_EQ(in.Int32(), -2147483647 - 1);
  EXPECT_EQ(in.Int32(), 2147483647);
  // Pos is taken before the last read, so the raw bytes of 0x01020304 can be checked afterwards.
  const std::size_t at = in.Pos();
  EXPECT_EQ(in.Int32(), 0x01020304);
  // Low byte first.
  EXPECT_EQ(image[at], 0x04);
  EXPECT_EQ(image[at + 3], 0x01);
  // A flag is 255 when set, and any byte but 0 reads as set.
  EXPECT_EQ(image[kSaveDataStart + 2], 255);
  // The first flag's byte is overwritten with 7 to show that reading does not require the 255 the
  // writer uses.
  image[kSaveDataStart + 2] = 7;
  // The second constructor argument starts the reader at that offset, here the first flag's byte.
  SaveReader again(image, kSaveDataStart + 2);
  EXPECT_TRUE(again.Flag());
}

// The name is eight UTF-8 bytes but five characters. Its length byte of 5 shows that lengths count
// code-page characters after conversion. Layout: name at +0..+5, the empty text at +6, the
// 255-character text's length at +7 and its characters from +8.
TEST(SaveCodec, TextIsItsLengthThenOneCodePageByteACharacter) {
  auto image = Image();
  SaveWriter out(image);
  const std::string name = "Ren\xC3\xA9\xE2\x82\xAC";  // "René€": é is 0xE9, € is 0x80 in the code page
  out.Text(name);
  out.Text("");
  out.Text(std::string(255, 'z'));
  EXPECT_EQ(image[kSaveDataStart], 5);
  EXPECT_EQ(image[kSaveDataStart + 4], 0xE9);
  EXPECT_EQ(image[kSaveDataStart + 5], 0x80);
  EXPECT_EQ(image[kSaveDataStart + 6], 0);  // the empty text: its length alone
  EXPECT_EQ(image[kSaveDataStart + 7], 255);
  // The writer ends at start + 6 (the name) + 1 (the empty text) + 1 + 255 (the long text).
  EXPECT_EQ(out.Pos(), kSaveDataStart + 6 + 1 + 1 + 255);
  SaveReader in(image);
  // Reading converts code-page bytes back to UTF-8, so the result compares equal to the original
  // string.
  EXPECT_EQ(in.Text(), name);
  EXPECT_EQ(in.Text(), "");
  EXPECT_EQ(in.Text(), std::string(255, 'z'));
}

// The image holds a length of 2 followed by 'A' and 0x81. Reading 0x81 must throw kSaveBadData
// rather than overflow, which keeps bad input on load apart from unwritable values on save.
TEST(SaveCodec, AByteTheCodePageLeavesUnusedFailsTheLoad) {
  auto image = Image();
  image[kSaveDataStart] = 2;
  image[kSaveDataStart + 1] = 'A';
  image[kSaveDataStart + 2] = 0x81;
  SaveReader in(image);
  try {
    in.Text();
    ADD_FAILURE() << "read";
  } catch (const SaveError& e) {
    EXPECT_EQ(e.Number, kSaveBadData);
  }
}

// Each case starts one byte short of its field. OneByte and Flag need 1 with 0 left, ByteWord
// needs 2 with 1 left, Int32 needs 4 with 3 left, and Text "abc" needs 1 + 3 with 3 left. Both the
// write and the read must throw kSaveOutOfRange.
TEST(SaveCodec, NothingIsWrittenOrReadPastTheEndOfTheImage) {
  struct Case {
    const char* what;
    std::size_t left;  // bytes before the end
    void (*write)(SaveWriter&);
    void (*read)(SaveReader&);
  };
  const Case cases[] = {
      {"OneByte", 0, [](SaveWriter& w) { w.OneByte(1); }, [](SaveReader& r) { r.OneByte(); }},
      {"Flag", 0, [](SaveWriter& w) { w.Flag(true); }, [](SaveReader& r) { r.Flag(); }},
      {"ByteWord", 1, [](SaveWriter& w) { w.ByteWord(1); }, [](SaveReader& r) { r.ByteWord(); }},
      {"Int32", 3, [](SaveWriter& w) { w.Int32(1); }, [](SaveReader& r) { r.Int32(); }},
      {"Text", 3, [](SaveWriter& w) { w.Text("abc"); }, [](SaveReader& r) { r.Text(); }},
  };
  for (const Case& c : cases) {
    auto image = Image();
    // With left 0, the position equals kSaveFileSize, so even a one-byte field has no room.
    const std::size_t at = kSaveFileSize - c.left;
    SaveWriter out(image, at);
    try {
      c.write(out);
      ADD_FAILURE() << c.what << " written past the end";
    } catch (const SaveError& e) {
      EXPECT_EQ(e.Number, kSaveOutOfRange) << c.what;
    }
    // A zero length byte would read as an empty text that fits. The length byte is set to 200 so
    // the text must run past the end. For Int32, which also has 3 left, the read still cannot fit
    // its 4 bytes.
    if (c.left == 3) image[at] = 200;  // a text's length that runs past the end
    SaveReader in(image, at);
    try {
      c.read(in);
      ADD_FAILURE() << c.what << " read past the end";
    } catch (const SaveError& e) {
      EXPECT_EQ(e.Number, kSaveOutOfRange) << c.what;
    }
  }
}

}  // namespace
}  // namespace vx
