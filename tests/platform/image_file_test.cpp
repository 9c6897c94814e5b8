// Reading and writing picture files: BMP in the forms paint programs write,
// BMP and PNG out for the tools and screenshots.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/surface.h"

namespace fs = std::filesystem;

namespace vx {
namespace {

// Checks the BMP reader against files built by its own encoder, EncodeBmp, which covers each
// depth, row order, header size and bit-field layout the reader takes. It then checks that
// malformed, truncated or byte-corrupted files fail with a reason and leave the target surface as
// it was. SaveBmp and LoadBmp are checked as a round trip. The PNG writer is checked by walking
// the written bytes: each chunk CRC against a bit-at-a-time CRC, then the zlib stored blocks and
// their Adler-32. Written files go to a folder per process made by TempPath.
constexpr Pixel kRed = RGBPixel(255, 0, 0), kGreen = RGBPixel(0, 255, 0), kBlue = RGBPixel(0, 0, 255),
                kWhite = RGBPixel(255, 255, 255), kBlack = 0, kYellow = RGBPixel(255, 255, 0);

std::string TempPath(const std::string& name) {
  // The folder is named by process id so that test runs going at once do not share files;
  // create_directories does nothing when the folder already exists.
  fs::path dir = fs::temp_directory_path() / ("vexholm_image_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return (dir / name).string();
}

std::vector<uint8_t> ReadAll(const std::string& path) {
  // A file that cannot be opened gives an empty vector, because the two iterators then compare
  // equal at once.
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Le16(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  // Writes only the low 16 bits, low byte first: 0x1234 becomes 0x34, 0x12.
  v[at] = x & 255;
  v[at + 1] = (x >> 8) & 255;
}
void Le32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  // Low half first, so the four bytes come out in little-endian order as BMP stores them.
  Le16(v, at, x & 0xFFFF);
  Le16(v, at + 2, x >> 16);
}
uint32_t Be32(const std::vector<uint8_t>& v, size_t at) {
  // The first byte is widened to uint32_t before the shift by 24, so that a byte of 0x80 or more
  // is not shifted into the sign bit of an int; the other bytes fit in an int after their shifts.
  return (uint32_t{v[at]} << 24) | (v[at + 1] << 16) | (v[at + 2] << 8) | v[at + 3];
}

// A BMP written the way a paint program would, encoding `pic` independently
// of the reader under test.
struct BmpSpec {
  // Only 32, 24, 16, 8, 4 and 1 are written by EncodeBmp's switch; for any other depth the pixel
  // bytes stay zero.
  int bpp = 24;
  // 0 is plain data; 3 means bit fields, and only then are the three masks written and used for
  // 32-bit pixels.
  uint32_t compression = 0;
  bool topDown = false;
  // 40 is the basic info header; 108 and 124 are used for the version-4 and version-5 cases. Only
  // the fields at the basic header's offsets are filled, and the rest of a longer header stays
  // zero.
  uint32_t headerSize = 40;
  std::vector<Pixel> palette;                 // paletted depths
  uint32_t rMask = 0, gMask = 0, bMask = 0;  // bit fields
};

// Lays out a 14-byte file header, the info header, an optional 12-byte mask table, the palette,
// and then the rows, each padded to a multiple of 4 bytes.
std::vector<uint8_t> EncodeBmp(const Surface& pic, const BmpSpec& s) {
  // With a 40-byte header the three masks follow it as a separate table. The longer headers hold
  // them inside, at header offset 40, which is file offset 54.
  const bool fieldsAfterHeader = s.compression == 3 && s.headerSize == 40;
  const size_t tables = (fieldsAfterHeader ? 12 : 0) + s.palette.size() * 4;
  // Pixel data offset: 54 for a plain 24-bit file, and 54 + 6 * 4 = 78 for the 8-bit file with the
  // six-colour palette.
  const size_t off = 14 + s.headerSize + tables;
  // Bits per row rounded up to whole 32-bit words. With 3 pixels at 24 bits, (72 + 31) / 32 * 4 =
  // 12 bytes, so 9 bytes of data and 3 of padding. With 11 pixels at 1 bit, (11 + 31) / 32 * 4 = 4
  // bytes.
  const size_t stride = (static_cast<size_t>(pic.w) * s.bpp + 31) / 32 * 4;
  // Starts at zero, so the padding and the unfilled header fields are zero, and the 4-bit and
  // 1-bit cases can OR their indices into empty bytes.
  std::vector<uint8_t> b(off + stride * pic.h, 0);
  b[0] = 'B';
  b[1] = 'M';
  Le32(b, 2, static_cast<uint32_t>(b.size()));
  Le32(b, 10, static_cast<uint32_t>(off));
  Le32(b, 14, s.headerSize);
  Le32(b, 18, static_cast<uint32_t>(pic.w));
  // A negative height marks a top-down file. The int is converted to uint32_t modulo 2^32, so -2
  // is stored as 0xFFFFFFFE.
  Le32(b, 22, static_cast<uint32_t>(s.topDown ? -pic.h : pic.h));
  // Planes is always 1; then the depth, the compression and the number of palette colours follow
  // (0 when there is no palette).
  Le16(b, 26, 1);
  Le16(b, 28, static_cast<uint32_t>(s.bpp));
  Le32(b, 30, s.compression);
  Le32(b, 46, static_cast<uint32_t>(s.palette.size()));
  // Start of the tables: just past the 40 bytes when the masks follow the header, otherwise past
  // the whole header.
  size_t t = 14 + (fieldsAfterHeader ? 40 : s.headerSize);
  if (s.compression == 3) {
    Le32(b, fieldsAfterHeader ? t : 54, s.rMask);
    Le32(b, (fieldsAfterHeader ? t : 54) + 4, s.gMask);
    Le32(b, (fieldsAfterHeader ? t : 54) + 8, s.bMask);
    if (fieldsAfterHeader) t += 12;
  }
  for (Pixel p : s.palette) {
    Le32(b, t, p);  // blue, green, red, zero: the little-endian bytes of 0x00RRGGBB
    t += 4;
  }
  // Scales an 8-bit channel to the width of the mask and shifts it into place. For mask 0x7C00 the
  // shift is 10 and the maximum is 31, so 255 gives 31 << 10 = 0x7C00 and 0 gives 0. A zero mask
  // returns early, because __builtin_ctz is undefined for zero.
  auto field = [](uint32_t mask, uint32_t c8) {
    if (!mask) return 0u;
    int shift = __builtin_ctz(mask);
    uint32_t max = mask >> shift;
    return (c8 * max / 255) << shift;
  };
  for (int y = 0; y < pic.h; ++y) {
    // Rows are stored bottom-up unless top-down is set: with a height of 2, picture row 0 goes to
    // file row 1.
    uint8_t* row = &b[off + stride * static_cast<size_t>(s.topDown ? y : pic.h - 1 - y)];
    for (int x = 0; x < pic.w; ++x) {
      Pixel p = pic.At(x, y);
      uint32_t r = p >> 16, g = (p >> 8) & 255, bl = p & 255;
      // The index is the last palette entry equal to the pixel, or 0 when no entry matches.
      uint32_t index = 0;
      for (size_t i = 0; i < s.palette.size(); ++i)
        if (s.palette[i] == p) index = static_cast<uint32_t>(i);
      switch (s.bpp) {
        case 32: {
          // Without masks the pixel is stored with a nonzero top byte, so a reader must ignore
          // that byte. memcpy stores host byte order, which gives blue, green, red, 0xAB on a
          // little-endian machine.
          uint32_t v = s.compression == 3 ? field(s.rMask, r) | field(s.gMask, g) | field(s.bMask, bl) : p | 0xAB000000u;
          std::memcpy(row + 4 * x, &v, 4);
          break;
        }
        case 24: row[3 * x] = bl; row[3 * x + 1] = g; row[3 * x + 2] = r; break;
        case 16: {
          // 5-5-5 with the top bit left clear. Only channel values of 0 and 255 come back exactly,
          // and the six test colours use only those.
          uint32_t v = field(0x7C00, r) | field(0x03E0, g) | field(0x001F, bl);
          row[2 * x] = v & 255;
          row[2 * x + 1] = v >> 8;
          break;
        }
        case 8: row[x] = static_cast<uint8_t>(index); break;
        // An even x goes into the high nibble: x = 0 is shifted by 4, and x = 1 is not shifted.
        case 4: row[x / 2] |= static_cast<uint8_t>(index << (x % 2 ? 0 : 4)); break;
        // The leftmost pixel of each byte is its top bit: x = 0 is shifted by 7, and x = 7 is not
        // shifted.
        case 1: row[x / 8] |= static_cast<uint8_t>(index << (7 - x % 8)); break;
      }
    }
  }
  return b;
}

// A plain layout with no palette and no masks; WithPalette and WithFields return changed copies of
// it.
BmpSpec Spec(int bpp, bool topDown = false, uint32_t headerSize = 40) {
  BmpSpec s;
  s.bpp = bpp;
  s.topDown = topDown;
  s.headerSize = headerSize;
  return s;
}
BmpSpec WithPalette(BmpSpec s, std::vector<Pixel> palette) {
  s.palette = std::move(palette);
  return s;
}
BmpSpec WithFields(BmpSpec s, uint32_t r, uint32_t g, uint32_t b) {
  s.compression = 3;
  s.rMask = r;
  s.gMask = g;
  s.bMask = b;
  return s;
}

// Three wide so every depth needs row padding.
Surface SixColours() {
  Surface s(3, 2);
  // Every channel is 0 or 255, so each colour survives the 16-bit scaling unchanged.
  s.px = {kRed, kGreen, kBlue, kWhite, kBlack, kYellow};
  return s;
}

// Each case is encoded, then decoded, and must give the same size and the same pixels. The first
// mask case puts red in the low byte, the reverse of the usual order, so the reader has to follow
// the masks and not assume the usual order.
TEST(BmpTest, ReadsEveryUncompressedLayout) {
  const std::vector<Pixel> six = {kRed, kGreen, kBlue, kWhite, kBlack, kYellow};
  Surface twoColour(11, 3);
  // 11 pixels at 1 bit fill 11 bits of a 4-byte row; every third pixel (i = 0, 3, 6, ...) is
  // black.
  for (size_t i = 0; i < twoColour.px.size(); ++i) twoColour.px[i] = i % 3 ? kWhite : kBlack;
  struct Case {
    const char* name;
    Surface pic;
    BmpSpec spec;
  };
  const Case cases[] = {
      {"24 bits bottom-up", SixColours(), Spec(24)},
      {"24 bits top-down", SixColours(), Spec(24, true)},
      {"32 bits, padding byte ignored", SixColours(), Spec(32)},
      {"32 bits, bit fields after the header", SixColours(), WithFields(Spec(32), 0x000000FF, 0x0000FF00, 0x00FF0000)},
      {"32 bits, bit fields in a version-5 header", SixColours(),
       WithFields(Spec(32, false, 124), 0xFF000000, 0x00FF0000, 0x0000FF00)},
      {"16 bits, 5-5-5", SixColours(), Spec(16)},
      {"8 bits with a palette", SixColours(), WithPalette(Spec(8), six)},
      {"8 bits top-down", SixColours(), WithPalette(Spec(8, true), six)},
      {"4 bits", SixColours(), WithPalette(Spec(4), six)},
      {"1 bit", twoColour, WithPalette(Spec(1), {kBlack, kWhite})},
      {"version-4 header, 24 bits", SixColours(), Spec(24, false, 108)},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = EncodeBmp(c.pic, c.spec);
    Surface out;
    std::string error;
    // ASSERT ends the test at the first layout that fails, and the message names that case.
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), out, error)) << c.name << ": " << error;
    EXPECT_EQ(out.w, c.pic.w) << c.name;
    EXPECT_EQ(out.h, c.pic.h) << c.name;
    EXPECT_EQ(out.px, c.pic.px) << c.name;
  }
}

TEST(BmpTest, SavedBmpReadsBackTheSamePixels) {
  // 5 pixels * 3 bytes = 15, so each row is stored as 16 bytes.
  Surface pic(5, 3);  // 15 bytes a row: one byte of padding
  // Masking to 24 bits keeps only what a 24-bit file can hold, while the pixels still vary in all
  // three channels.
  for (size_t i = 0; i < pic.px.size(); ++i) pic.px[i] = static_cast<Pixel>(i * 0x0A1B2Cu) & 0xFFFFFF;
  const std::string path = TempPath("round.bmp");
  ASSERT_TRUE(SaveBmp(path, pic));
  std::vector<uint8_t> bytes = ReadAll(path);
  // 54 bytes of headers, no palette, and 3 rows of 16 bytes; byte 28 is the low byte of the depth
  // field.
  EXPECT_EQ(bytes.size(), 54u + 16 * 3);
  EXPECT_EQ(bytes[28], 24);
  Surface back;
  std::string error;
  ASSERT_TRUE(LoadBmp(path, back, error)) << error;
  EXPECT_EQ(back.w, 5);
  EXPECT_EQ(back.h, 3);
  EXPECT_EQ(back.px, pic.px);
}

// Each case is a damaged copy of a good 24-bit file, or a cut of one. The decode must fail with
// the named word in its error and must leave the 2x2 surface filled with 7 as it was.
TEST(BmpTest, MalformedFilesFailWithAReasonAndLeaveTheSurfaceAlone) {
  const std::vector<uint8_t> good = EncodeBmp(SixColours(), Spec(24));
  auto with = [&](auto change) {
    std::vector<uint8_t> b = good;
    change(b);
    return b;
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  // Fields changed: 10 data offset, 14 header size, 18 width, 22 height, 28 depth, 30 compression,
  // 46 palette count. The good file is 78 bytes, so offset 60 asks for 60 + 24 = 84 bytes. Cutting
  // 6 bytes leaves 72, below the 75 that EveryShorterPrefixOfAFileFails accepts. 0x80000000 is the
  // most negative height, which has no positive int32 counterpart. 200 palette entries need 800
  // bytes.
  const Case cases[] = {
      {"empty", {}, "truncated"},
      {"truncated file header", std::vector<uint8_t>(good.begin(), good.begin() + 10), "truncated"},
      {"truncated info header", std::vector<uint8_t>(good.begin(), good.begin() + 40), "truncated"},
      {"not a bitmap", with([](auto& b) { b[0] = 'P'; }), "signature"},
      {"zero width", with([](auto& b) { Le32(b, 18, 0); }), "size"},
      {"zero height", with([](auto& b) { Le32(b, 22, 0); }), "size"},
      {"negative width", with([](auto& b) { Le32(b, 18, static_cast<uint32_t>(-3)); }), "size"},
      {"huge width", with([](auto& b) { Le32(b, 18, 20000); }), "large"},
      {"huge top-down height", with([](auto& b) { Le32(b, 22, static_cast<uint32_t>(-70000)); }), "large"},
      {"most negative height", with([](auto& b) { Le32(b, 22, 0x80000000u); }), "large"},
      {"offset past the end", with([](auto& b) { Le32(b, 10, 5000); }), "offset"},
      {"offset inside the header", with([](auto& b) { Le32(b, 10, 20); }), "offset"},
      {"offset leaves too little data", with([](auto& b) { Le32(b, 10, 60); }), "truncated"},
      {"pixel data cut short", std::vector<uint8_t>(good.begin(), good.end() - 6), "truncated"},
      {"run-length compressed", with([](auto& b) { Le32(b, 30, 1); }), "compression"},
      {"bit fields on 24 bits", with([](auto& b) { Le32(b, 30, 3); }), "compression"},
      {"2 bits per pixel", with([](auto& b) { Le16(b, 28, 2); }), "depth"},
      {"header size 20", with([](auto& b) { Le32(b, 14, 20); }), "header"},
      {"header bigger than the file", with([](auto& b) { Le32(b, 14, 0xFFFFFFF0u); }), "truncated"},
      {"palette past the end", with([](auto& b) { Le16(b, 28, 8); Le32(b, 46, 200); }), "palette"},
  };
  for (const Case& c : cases) {
    Surface out(2, 2, 7);
    std::string error;
    EXPECT_FALSE(DecodeBmp(c.bytes.data(), c.bytes.size(), out, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(out.w, 2) << c.name;
    EXPECT_EQ(out.px, std::vector<Pixel>(4, 7)) << c.name;
  }
}

TEST(BmpTest, EveryShorterPrefixOfAFileFails) {
  const std::vector<uint8_t> good = EncodeBmp(SixColours(), Spec(24));  // 54 + 2 rows of 12
  // The last row's padding may be missing (some writers leave it out).
  const size_t shortestGood = good.size() - 3;
  // The good file is 54 + 2 * 12 = 78 bytes, so every prefix of 0 to 74 bytes must fail and
  // prefixes of 75 to 78 bytes must decode.
  for (size_t n = 0; n <= good.size(); ++n) {
    std::vector<uint8_t> prefix(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    Surface out;
    std::string error;
    EXPECT_EQ(DecodeBmp(prefix.data(), prefix.size(), out, error), n >= shortestGood) << n << " bytes: " << error;
  }
}

TEST(BmpTest, CorruptedHeaderBytesNeverCrash) {
  // Each header byte set to values that make sizes, offsets and depths absurd;
  // the sanitizer build reports any read outside the buffer.
  const std::vector<uint8_t> good = EncodeBmp(SixColours(), WithPalette(Spec(8), {kRed, kGreen, kBlue, kWhite, kBlack, kYellow}));
  // 54 header bytes times 5 values gives 270 decodes. A failure must give a reason, and a success
  // must give exactly w * h pixels.
  for (size_t at = 0; at < 54; ++at)
    for (uint8_t v : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
      std::vector<uint8_t> b = good;
      b[at] = v;
      Surface out;
      std::string error;
      if (!DecodeBmp(b.data(), b.size(), out, error)) EXPECT_FALSE(error.empty()) << at;
      else EXPECT_EQ(out.px.size(), static_cast<size_t>(out.w) * out.h) << at;
    }
}

TEST(BmpTest, MissingFileNamesThePath) {
  Surface out;
  std::string error;
  EXPECT_FALSE(LoadBmp("/nonexistent/vexholm/nothing.bmp", out, error));
  // The error must contain the full path given.
  EXPECT_NE(error.find("/nonexistent/vexholm/nothing.bmp"), std::string::npos) << error;
}

// A plain bit-at-a-time CRC, separate from the writer's table.
uint32_t SlowCrc(const uint8_t* p, size_t n) {
  // The reflected CRC-32 that PNG uses: it starts from all ones, uses polynomial 0xEDB88320 and
  // inverts the result at the end.
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // 0u - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // XORed in only then, without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

TEST(PngTest, WritesAValidTruecolourFile) {
  // 300x100 RGB is 90,100 bytes of scan lines: more than one stored block.
  Surface pic(300, 100);
  for (int y = 0; y < pic.h; ++y)
    for (int x = 0; x < pic.w; ++x) pic.At(x, y) = RGBPixel(x, y, x ^ y);
  const std::string path = TempPath("shot.png");
  ASSERT_TRUE(SavePng(path, pic));
  const std::vector<uint8_t> f = ReadAll(path);
  const uint8_t sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The least that can pass: the signature, the IHDR chunk (12 + 13 = 25 bytes) and the IEND chunk
  // (12 bytes).
  ASSERT_GE(f.size(), 8u + 25 + 12);
  EXPECT_EQ(std::memcmp(f.data(), sig, 8), 0);

  // Walk the chunks, checking each CRC.
  std::vector<std::string> types;
  std::vector<uint8_t> ihdr, idat;
  size_t at = 8;
  // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC; the CRC covers the
  // type and the data.
  while (at + 12 <= f.size()) {
    uint32_t len = Be32(f, at);
    // Checks that the length stays inside the file before the type, data or CRC are read.
    ASSERT_LE(at + 12 + len, f.size());
    std::string type(f.begin() + static_cast<std::ptrdiff_t>(at + 4), f.begin() + static_cast<std::ptrdiff_t>(at + 8));
    EXPECT_EQ(Be32(f, at + 8 + len), SlowCrc(&f[at + 4], 4 + len)) << type;
    std::vector<uint8_t> body(f.begin() + static_cast<std::ptrdiff_t>(at + 8),
                              f.begin() + static_cast<std::ptrdiff_t>(at + 8 + len));
    if (type == "IHDR") ihdr = body;
    // The IDAT bodies are joined, because the zlib stream may be split across several chunks.
    if (type == "IDAT") idat.insert(idat.end(), body.begin(), body.end());
    types.push_back(type);
    at += 12 + len;
  }
  // The last chunk must end exactly at the end of the file.
  EXPECT_EQ(at, f.size());
  ASSERT_GE(types.size(), 3u);
  EXPECT_EQ(types.front(), "IHDR");
  EXPECT_EQ(types.back(), "IEND");
  ASSERT_EQ(ihdr.size(), 13u);
  EXPECT_EQ(Be32(ihdr, 0), 300u);
  EXPECT_EQ(Be32(ihdr, 4), 100u);
  // Bit depth 8, colour type 2 (RGB), then compression, filter and interlace all 0.
  EXPECT_EQ(std::vector<uint8_t>(ihdr.begin() + 8, ihdr.end()), (std::vector<uint8_t>{8, 2, 0, 0, 0}));

  // The zlib stream: header, stored blocks, Adler-32 of the scan lines.
  ASSERT_GE(idat.size(), 6u);
  // The low nibble of CMF is 8 for deflate; FCHECK makes CMF * 256 + FLG a multiple of 31.
  EXPECT_EQ(idat[0] & 0x0F, 8);
  EXPECT_EQ((idat[0] * 256 + idat[1]) % 31, 0);
  std::vector<uint8_t> raw;
  size_t p = 2;
  bool last = false;
  int blocks = 0;
  while (!last) {
    ASSERT_LE(p + 5, idat.size());
    // Bit 0 is BFINAL, and bits 1 and 2 must be 00 for a stored block. The writer puts each block
    // header alone in a byte, so the rest of that byte is zero.
    last = idat[p] & 1;
    ASSERT_EQ(idat[p] >> 1, 0) << "stored block";
    uint32_t len = idat[p + 1] | (idat[p + 2] << 8), nlen = idat[p + 3] | (idat[p + 4] << 8);
    // NLEN is the ones' complement of LEN, both stored low byte first.
    ASSERT_EQ(len ^ 0xFFFF, nlen);
    ASSERT_LE(p + 5 + len, idat.size());
    raw.insert(raw.end(), idat.begin() + static_cast<std::ptrdiff_t>(p + 5),
               idat.begin() + static_cast<std::ptrdiff_t>(p + 5 + len));
    p += 5 + len;
    ++blocks;
  }
  // A stored block holds at most 65,535 bytes, and 90,100 bytes need at least two blocks.
  EXPECT_GT(blocks, 1);
  // Exactly the 4-byte Adler-32 must follow the last block.
  ASSERT_EQ(p + 4, idat.size());
  // Adler-32: a starts at 1, b sums each new a, both are taken modulo 65521, and they are stored
  // big-endian as b then a.
  uint32_t a = 1, b = 0;
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ(Be32(idat, p), (b << 16) | a);

  // Each scan line is one filter byte plus 300 * 3 colour bytes, which makes 901.
  ASSERT_EQ(raw.size(), 100u * (1 + 300 * 3));
  for (int y = 0; y < 100; ++y) {
    const uint8_t* line = &raw[static_cast<size_t>(y) * 901];
    // Filter type 0 leaves the line bytes as they are, so they can be compared directly with the
    // pixels.
    ASSERT_EQ(line[0], 0) << "filter of line " << y;
    for (int x = 0; x < 300; ++x)
      ASSERT_EQ(RGBPixel(line[1 + 3 * x], line[2 + 3 * x], line[3 + 3 * x]), pic.At(x, y)) << x << "," << y;
  }
}

TEST(PngTest, EmptySurfaceIsRefused) {
  // Both writers must refuse a default-constructed surface.
  EXPECT_FALSE(SavePng(TempPath("empty.png"), Surface{}));
  EXPECT_FALSE(SaveBmp(TempPath("empty.bmp"), Surface{}));
}

}  // namespace
}  // namespace vx
