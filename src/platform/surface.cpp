/*
 * Draws into software surfaces and moves them to and from files. Blit and BlitClipped both go
 * through BlitAll, which turns all-zero rectangles into whole surfaces, reads from a copy when
 * source and destination are the same surface, and calls BlitInto once per clip rectangle.
 * BlitInto copies rows directly when the sizes match and otherwise maps each destination column
 * and row to its nearest source one with MapAxis. DecodeBmp and LoadBmp share DecodeBmpFrom, which
 * checks the headers and palette held in memory and then pulls pixel rows through a RowSource: the
 * whole buffer, or blocks read from the open file. SaveBmp and SavePng build the whole file in
 * memory and write it in one go, the PNG as an uncompressed zlib stream.
 */
#include "platform/surface.h"

#include "platform/input_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vx {

namespace {

// Kept apart so the compiler sees two unaliased rows and vectorises the select.
__attribute__((target_clones("avx2", "default"))) void KeyedRow(Pixel* __restrict d, const Pixel* __restrict s, int n, Pixel key) {
  // Where the source pixel equals the key, d[i] is written back unchanged, so every store happens
  // with no branch. For example, key 0 with s = {0, 5} leaves d[0] as it was and sets d[1] to 5.
  for (int i = 0; i < n; ++i) d[i] = s[i] != key ? s[i] : d[i];
}

// For each destination coordinate in [from, to) the nearest source coordinate;
// `first` is where the valid run starts (positions outside the source are dropped,
// and since the mapping only grows they form one run).
struct Axis {
  // The destination coordinate that src[0] belongs to; destination first + i reads source src[i].
  int first = 0;
  std::vector<int> src;
};

// Source coordinate = srcStart + (x - dstStart) * srcLen / dstLen, with the product kept in 128
// bits so two 64-bit spans cannot overflow it. For example, a destination 4 wide from a source 2
// wide maps x = 0,1,2,3 to 0,0,1,1. Because the result never falls as x grows, the first
// coordinate past srcLimit ends the loop, while negative ones are only skipped.
Axis MapAxis(int64_t dstStart, int64_t dstLen, int64_t srcStart, int64_t srcLen, int from, int to, int srcLimit) {
  Axis a;
  for (int x = from; x < to; ++x) {
    __int128 off = static_cast<__int128>(x - dstStart) * srcLen / dstLen;
    __int128 s = srcStart + off;
    if (s < 0) continue;
    if (s >= srcLimit) break;
    if (a.src.empty()) a.first = x;
    a.src.push_back(static_cast<int>(s));
  }
  return a;
}

// The one blit: output limited to `bound`, which lies inside dst.
void BlitInto(Surface& dst, Rect dr, const Surface& src, Rect sr, const Pixel* key, Rect bound) {
  // Spans are taken in 64 bits, so Right - Left of extreme int32 values cannot overflow.
  const int64_t dW = int64_t{dr.Right} - dr.Left, dH = int64_t{dr.Bottom} - dr.Top;
  const int64_t sW = int64_t{sr.Right} - sr.Left, sH = int64_t{sr.Bottom} - sr.Top;
  // Empty or inverted rectangles on either side draw nothing.
  if (dW <= 0 || dH <= 0 || sW <= 0 || sH <= 0 || src.Empty()) return;
  // Output stays inside the destination rectangle as well as inside the clip bound.
  bound = Intersect(bound, dr);
  if (IsEmpty(bound)) return;

  if (dW == sW && dH == sH) {
    // Same size: the source is the destination shifted by (ox, oy).
    const int64_t ox = int64_t{sr.Left} - dr.Left, oy = int64_t{sr.Top} - dr.Top;
    // These are the destination columns whose source column x + ox falls in 0..src.w. For example,
    // dr.Left 10, sr.Left 0 (ox = -10), bound 0..100 and src.w 50 give x0 = 10 and x1 = 60. Rows
    // are limited the same way.
    const int64_t x0 = std::max<int64_t>(bound.Left, -ox), x1 = std::min<int64_t>(bound.Right, src.w - ox);
    const int64_t y0 = std::max<int64_t>(bound.Top, -oy), y1 = std::min<int64_t>(bound.Bottom, src.h - oy);
    if (x0 >= x1 || y0 >= y1) return;
    const int n = static_cast<int>(x1 - x0);
    for (int64_t y = y0; y < y1; ++y) {
      // dst and src rows are addressed with their own widths, since the two surfaces can differ in
      // size.
      Pixel* d = &dst.px[static_cast<size_t>(y) * dst.w + static_cast<size_t>(x0)];
      const Pixel* s = &src.px[static_cast<size_t>(y + oy) * src.w + static_cast<size_t>(x0 + ox)];
      if (key)
        KeyedRow(d, s, n, *key);
      else
        std::memcpy(d, s, static_cast<size_t>(n) * sizeof(Pixel));
    }
    return;
  }

  // Scaled path: each destination pixel inside the bound takes its nearest source pixel, with
  // columns and rows mapped once rather than per pixel.
  const Axis cols = MapAxis(dr.Left, dW, sr.Left, sW, bound.Left, bound.Right, src.w);
  const Axis rows = MapAxis(dr.Top, dH, sr.Top, sH, bound.Top, bound.Bottom, src.h);
  const size_t n = cols.src.size();
  for (size_t j = 0; j < rows.src.size(); ++j) {
    // Destination row rows.first + j, starting at column cols.first, pairs with source row
    // rows.src[j].
    Pixel* d = &dst.px[static_cast<size_t>(rows.first + static_cast<int>(j)) * dst.w + static_cast<size_t>(cols.first)];
    const Pixel* s = &src.px[static_cast<size_t>(rows.src[j]) * src.w];
    if (key) {
      const Pixel k = *key;
      for (size_t i = 0; i < n; ++i) {
        Pixel p = s[cols.src[i]];
        // Keyed pixels are skipped, so the destination shows through them.
        if (p != k) d[i] = p;
      }
    } else {
      for (size_t i = 0; i < n; ++i) d[i] = s[cols.src[i]];
    }
  }
}

void BlitAll(Surface& dst, Rect dr, const Surface& src, Rect sr, const std::vector<Rect>* clip, const Pixel* key) {
  // Either surface being empty means there is nothing to draw.
  if (dst.Empty() || src.Empty()) return;
  // An all-zero rectangle stands for the whole surface, on each side independently.
  if (dr.IsZero()) dr = dst.Bounds();
  if (sr.IsZero()) sr = src.Bounds();
  // A blit within one surface reads a copy, so overlapping rectangles behave.
  Surface copy;
  const Surface* from = &src;
  if (&dst == &src) {
    // This copies the whole surface, w * h pixels, for each blit of a surface onto itself.
    copy = src;
    from = &copy;
  }
  // With no clip list, the whole destination is the bound.
  if (!clip) {
    BlitInto(dst, dr, *from, sr, key, dst.Bounds());
    return;
  }
  // Each clip rectangle is drawn on its own. Overlapping ones write the same pixels twice with the
  // same values, and an empty list draws nothing.
  for (const Rect& c : *clip) {
    Rect b = Intersect(c, dst.Bounds());
    if (!IsEmpty(b)) BlitInto(dst, dr, *from, sr, key, b);
  }
}

}  // namespace

void Blit(Surface& dst, Rect dstRect, const Surface& src, Rect srcRect, const Pixel* key) {
  BlitAll(dst, dstRect, src, srcRect, nullptr, key);
}

void BlitClipped(Surface& dst, Rect dstRect, const Surface& src, Rect srcRect, const std::vector<Rect>& clip,
                 const Pixel* key) {
  BlitAll(dst, dstRect, src, srcRect, &clip, key);
}

// Like the blits, an all-zero rectangle fills the whole surface, and any other rectangle is
// clipped to it first.
void Fill(Surface& dst, Rect r, Pixel value) {
  if (dst.Empty()) return;
  if (r.IsZero()) r = dst.Bounds();
  r = Intersect(r, dst.Bounds());
  if (IsEmpty(r)) return;
  for (int y = r.Top; y < r.Bottom; ++y) {
    Pixel* row = &dst.px[static_cast<size_t>(y) * dst.w];
    std::fill(row + r.Left, row + r.Right, value);
  }
}

// ---- BMP reading -----------------------------------------------------------

namespace {

// The largest width or height accepted when reading and when writing.
constexpr int kMaxSide = 16384;

// Little-endian reads, as BMP stores its fields.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// One channel of a bit-field pixel, scaled to 8 bits.
struct Channel {
  // Channel masks for bit-field pixels; Get scales the masked bits to 0..255. For example, mask
  // 0x7C00 gives shift 10 and bits 5, so a field of 31 becomes 255 and 16 becomes 16 * 255 / 31 =
  // 131. Fields of 8 bits or more keep their top 8, and a zero mask always reads 0.
  uint32_t mask = 0;
  int shift = 0, bits = 0;
  explicit Channel(uint32_t m = 0) : mask(m) {
    if (!m) return;
    shift = std::countr_zero(m);
    bits = std::popcount(m);
  }
  uint32_t Get(uint32_t v) const {
    if (!mask) return 0;
    uint32_t x = (v & mask) >> shift;
    if (bits >= 8) return x >> (bits - 8);
    return x * 255u / ((1u << bits) - 1u);
  }
};

// Used only to name a compression in the refusal message.
const char* CompressionName(uint32_t c) {
  switch (c) {
    case 1: return "RLE8";
    case 2: return "RLE4";
    case 3: return "bit fields";
    case 4: return "JPEG";
    case 5: return "PNG";
    case 6: return "bit fields with alpha";
    default: return "unknown";
  }
}

// Where the pixel rows come from: the file in memory, or the file read a
// block at a time. Null when the bytes cannot be had.
class RowSource {
 public:
  virtual ~RowSource() = default;
  // Returns the `length` bytes starting at file offset `offset`, or null.
  virtual const uint8_t* At(uint64_t offset, uint64_t length) = 0;
};

class RowsInMemory final : public RowSource {
 public:
  explicit RowsInMemory(const uint8_t* data) : data_(data) {}
  // No checks happen here: DecodeBmpFrom has already verified that the last row ends inside
  // `size`, which for DecodeBmp is the buffer's length.
  const uint8_t* At(uint64_t offset, uint64_t) override { return data_ + offset; }

 private:
  const uint8_t* data_;
};

// Reads a few hundred kilobytes at a time, so a big picture never has its
// file and its surface in memory together.
class RowsFromFile final : public RowSource {
 public:
  RowsFromFile(std::ifstream& f, uint64_t size) : f_(f), size_(size) {}
  const uint8_t* At(uint64_t offset, uint64_t length) override {
    // A new block is read when the requested range is not wholly inside the one held; since block_
    // starts empty, the first call always reads. A block is at least kBlock long, cut at the end
    // of the file. For example, 3000-byte rows give about 87 rows per read.
    if (offset < start_ || offset + length > start_ + block_.size()) {
      const uint64_t n = std::min(size_ - offset, std::max<uint64_t>(length, kBlock));
      block_.resize(static_cast<size_t>(n));
      // Clears any end-of-file or failure state from an earlier read, which would otherwise make
      // seekg and read fail.
      f_.clear();
      f_.seekg(static_cast<std::streamoff>(offset));
      if (!f_.read(reinterpret_cast<char*>(block_.data()), static_cast<std::streamsize>(n))) return nullptr;
      start_ = offset;
    }
    return block_.data() + (offset - start_);
  }

 private:
  static constexpr uint64_t kBlock = 256 * 1024;
  std::ifstream& f_;
  uint64_t size_;
  uint64_t start_ = 0;
  std::vector<uint8_t> block_;
};

// Decodes a BMP of `size` bytes whose first `have` bytes are in `data` (at
// least the headers and the palette); the pixel rows come from `rows`.
bool DecodeBmpFrom(const uint8_t* data, size_t have, size_t size, RowSource& rows, Surface& out,
                   std::string& error) {
  // 14 bytes of file header plus 12, the smallest info header.
  if (!data || have < 14 + 12) {
    error = "truncated BMP: the file is too short for its headers";
    return false;
  }
  if (data[0] != 'B' || data[1] != 'M') {
    error = "not a BMP file (no \"BM\" signature)";
    return false;
  }
  const uint32_t offBits = U32(data + 10);
  const uint32_t hs = U32(data + 14);
  // The pixel offset sits at byte 10 and the info header's size at 14.
  const bool core = hs == 12;  // the old OS/2 header: 16-bit sizes, 3-byte palette entries
  if (!core && hs < 40) {
    error = "unsupported BMP header size " + std::to_string(hs);
    return false;
  }
  if (14 + uint64_t{hs} > have) {
    error = "truncated BMP: the info header runs past the end of the file";
    return false;
  }
  const uint8_t* ih = data + 14;
  int64_t w, h;
  uint32_t bpp, compression = 0, clrUsed = 0;
  if (core) {
    w = U16(ih + 4);
    // The core header's height is signed 16 bits, and it has no compression or colours-used
    // fields, so those stay 0.
    h = static_cast<int16_t>(U16(ih + 6));
    bpp = U16(ih + 10);
  } else {
    w = static_cast<int32_t>(U32(ih + 4));
    h = static_cast<int32_t>(U32(ih + 8));
    bpp = U16(ih + 14);
    compression = U32(ih + 16);
    clrUsed = U32(ih + 32);
  }
  // A negative height means the rows are stored top row first.
  const bool topDown = h < 0;
  if (topDown) h = -h;
  if (w <= 0 || h <= 0) {
    error = "invalid BMP size " + std::to_string(w) + "x" + std::to_string(topDown ? -h : h);
    return false;
  }
  if (w > kMaxSide || h > kMaxSide) {
    error = "BMP too large: " + std::to_string(w) + "x" + std::to_string(h) + " (at most " +
            std::to_string(kMaxSide) + " pixels per side)";
    return false;
  }

  const bool paletted = bpp == 1 || bpp == 4 || bpp == 8;
  if (!paletted && bpp != 16 && bpp != 24 && bpp != 32) {
    error = "unsupported BMP bit depth " + std::to_string(bpp);
    return false;
  }
  // Bit fields: 3, or 6 with an alpha mask (ignored: our surfaces are opaque).
  const bool fields = compression == 3 || compression == 6;
  // Only bit fields at 16 or 32 bits get past this check. For example, RLE8 at 8 bits is refused
  // as "unsupported BMP compression 1 (RLE8) at 8 bits".
  if (compression != 0 && !(fields && (bpp == 16 || bpp == 32))) {
    error = "unsupported BMP compression " + std::to_string(compression) + " (" + CompressionName(compression) +
            ") at " + std::to_string(bpp) + " bits";
    return false;
  }

  uint64_t tableEnd = 14 + uint64_t{hs};
  Channel red, green, blue;
  if (fields) {
    // The masks sit right after the first 40 bytes, either inside a larger header or just after a
    // plain one.
    const uint8_t* m = ih + 40;
    if (hs < 52) {
      // Masks follow a plain 40-byte header.
      tableEnd += compression == 6 ? 16 : 12;
      if (tableEnd > have) {
        error = "truncated BMP: the colour masks run past the end of the file";
        return false;
      }
    }
    red = Channel(U32(m));
    green = Channel(U32(m + 4));
    blue = Channel(U32(m + 8));
  } else if (bpp == 16) {
    red = Channel(0x7C00);
    green = Channel(0x03E0);
    blue = Channel(0x001F);
  }

  std::vector<Pixel> palette;
  if (paletted) {
    const uint32_t maxColours = 1u << bpp;
    // A zero or oversized colours-used count means the full 2^bpp. For example, an 8-bit file with
    // 16 colours used reads 16 entries.
    const uint32_t count = (clrUsed == 0 || clrUsed > maxColours) ? maxColours : clrUsed;
    const uint32_t entry = core ? 3 : 4;
    const uint64_t palEnd = tableEnd + uint64_t{count} * entry;
    if (palEnd > have) {
      error = "truncated BMP: the palette runs past the end of the file";
      return false;
    }
    palette.resize(maxColours, 0);  // indices past the stored entries read black
    for (uint32_t i = 0; i < count; ++i) {
      const uint8_t* p = data + tableEnd + uint64_t{i} * entry;
      // Each entry is stored blue, green, red.
      palette[i] = RGBPixel(p[2], p[1], p[0]);
    }
    tableEnd = palEnd;
  }

  const uint64_t rowBits = static_cast<uint64_t>(w) * bpp;
  // rowBytes holds the pixels and stride pads them to 4 bytes. For example, 10 pixels at 24 bits
  // give 240 bits, 30 bytes and a stride of 32.
  const uint64_t rowBytes = (rowBits + 7) / 8;
  const uint64_t stride = (rowBits + 31) / 32 * 4;
  // Pixel data must start after the headers and inside the file.
  if (offBits < 14 + uint64_t{hs} || offBits >= size) {
    error = "bad BMP pixel data offset " + std::to_string(offBits) + " (file of " + std::to_string(size) + " bytes)";
    return false;
  }
  // The last row's padding may be missing; some writers leave it out.
  if (offBits + stride * static_cast<uint64_t>(h - 1) + rowBytes > size) {
    error = "truncated BMP: " + std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(bpp) +
            " bits needs more pixel data than the file holds";
    return false;
  }

  // The surface is allocated only after every check has passed.
  Surface s(static_cast<int>(w), static_cast<int>(h));
  for (int64_t fy = 0; fy < h; ++fy) {
    // Rows are read in file order, each at offBits + fy * stride.
    const uint8_t* row = rows.At(offBits + stride * static_cast<uint64_t>(fy), rowBytes);
    if (!row) {
      error = "cannot read the pixel rows";
      return false;
    }
    // In a bottom-up file, file row 0 is the picture's last row (y = h - 1).
    const int64_t y = topDown ? fy : h - 1 - fy;
    Pixel* d = &s.px[static_cast<size_t>(y) * s.w];
    switch (bpp) {
      case 32:
        if (fields) {
          for (int64_t x = 0; x < w; ++x) {
            uint32_t v = U32(row + 4 * x);
            d[x] = RGBPixel(red.Get(v), green.Get(v), blue.Get(v));
          }
        } else {
          // Little-endian blue, green, red, unused already matches 0x00RRGGBB once the top byte is
          // dropped.
          for (int64_t x = 0; x < w; ++x) d[x] = U32(row + 4 * x) & 0xFFFFFF;
        }
        break;
      case 24:
        for (int64_t x = 0; x < w; ++x) d[x] = RGBPixel(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        break;
      case 16:
        for (int64_t x = 0; x < w; ++x) {
          uint32_t v = U16(row + 2 * x);
          d[x] = RGBPixel(red.Get(v), green.Get(v), blue.Get(v));
        }
        break;
      case 8:
        for (int64_t x = 0; x < w; ++x) d[x] = palette[row[x]];
        break;
      case 4:
        // Even x takes the high nibble and odd x the low one.
        for (int64_t x = 0; x < w; ++x) d[x] = palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 15];
        break;
      case 1:
        // The leftmost pixel is the most significant bit.
        for (int64_t x = 0; x < w; ++x) d[x] = palette[(row[x / 8] >> (7 - x % 8)) & 1];
        break;
    }
  }
  // out is replaced only on success; every failure leaves it unchanged.
  out = std::move(s);
  return true;
}

}  // namespace

// The whole file is in memory, so the held part and the file size are the same.
bool DecodeBmp(const uint8_t* data, size_t size, Surface& out, std::string& error) {
  RowsInMemory rows(data);
  return DecodeBmpFrom(data, size, size, rows, out, error);
}

bool LoadBmp(const std::string& path, Surface& out, std::string& error) {
  // Not a regular file, or too large: refused before it is opened (opening
  // a named pipe would wait for a writer).
  if (!CheckInputFile(path, error)) return false;
  std::ifstream f(path, std::ios::binary);
  std::error_code ec;
  if (!f) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  // The size comes from the file system, not from the BMP's own size field.
  const uint64_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read " + path;
    return false;
  }
  // The headers and the palette first (up to where the pixels start), then
  // the rows a block at a time.
  auto readHead = [&](uint64_t n, std::vector<uint8_t>& head) {
    head.resize(static_cast<size_t>(std::min(n, size)));
    f.clear();
    f.seekg(0);
    return static_cast<bool>(f.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())));
  };
  std::vector<uint8_t> head;
  // For a file under 64 KiB this reads the whole file.
  if (!readHead(64 * 1024, head)) {
    error = "cannot read " + path;
    return false;
  }
  if (head.size() >= 18) {
    // This is an upper bound on the headers: the info header, the file header, room for four masks
    // and a 256-entry palette. The pixel offset is used when it is larger. For example, a 40-byte
    // header needs 1094 bytes, so a second read happens only for an unusually large offset.
    const uint64_t headers = uint64_t{U32(head.data() + 14)} + 14 + 16 + 256 * 4;
    const uint64_t need = std::max<uint64_t>(headers, U32(head.data() + 10));
    if (need > head.size() && head.size() < size && !readHead(need, head)) {
      error = "cannot read " + path;
      return false;
    }
  }
  // Rows are read through the same stream, a block at a time.
  RowsFromFile rows(f, size);
  return DecodeBmpFrom(head.data(), head.size(), static_cast<size_t>(size), rows, out, error);
}

// ---- Writing ---------------------------------------------------------------

namespace {

// Little-endian, as BMP and zlib's stored-block lengths need.
void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(x & 255);
  v.push_back((x >> 8) & 255);
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
// Big-endian, as PNG lengths, sizes and checksums need.
void Put32BE(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(x >> 24);
  v.push_back((x >> 16) & 255);
  v.push_back((x >> 8) & 255);
  v.push_back(x & 255);
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the check means a failure while flushing is reported too.
  f.close();
  return !f.fail();
}

// The standard CRC-32 used by PNG, with a table built once. Because the value is inverted on the
// way in and out, passing an earlier result as `crc` continues over more bytes.
uint32_t Crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
  static const auto table = [] {
    std::vector<uint32_t> t(256);
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 255] ^ (crc >> 8);
  return ~crc;
}

uint32_t Adler32(const std::vector<uint8_t>& v) {
  // Adler-32 as zlib defines it: a starts at 1, and both sums are taken modulo 65521.
  uint32_t a = 1, b = 0;
  size_t i = 0;
  while (i < v.size()) {
    // 5552 bytes keep the sums below 2^32 before the reduction.
    size_t end = std::min(v.size(), i + 5552);
    for (; i < end; ++i) {
      a += v[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return (b << 16) | a;
}

// Writes the body's length, the 4-byte type, the body, then the CRC of the type and body only.
void PngChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
  Put32BE(out, static_cast<uint32_t>(body.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  Put32BE(out, Crc32(out.data() + start, out.size() - start));
}

}  // namespace

bool SaveBmp(const std::string& path, const Surface& s) {
  if (s.Empty() || s.w > kMaxSide || s.h > kMaxSide) return false;
  // The stride is padded to 4 bytes; for example, a width of 5 gives 15 bytes and a stride of 16.
  // The file is a 54-byte header (14 + 40) followed by the rows.
  const uint32_t stride = (static_cast<uint32_t>(s.w) * 3 + 3) / 4 * 4;
  const uint32_t imageSize = stride * static_cast<uint32_t>(s.h);
  std::vector<uint8_t> b;
  b.reserve(54 + imageSize);
  b.push_back('B');
  b.push_back('M');
  Put32(b, 54 + imageSize);
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(s.w));
  Put32(b, static_cast<uint32_t>(s.h));  // positive: bottom-up
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);  // BI_RGB
  Put32(b, imageSize);
  Put32(b, 3780);  // 96 dpi
  Put32(b, 3780);
  Put32(b, 0);
  Put32(b, 0);
  for (int y = s.h - 1; y >= 0; --y) {
    size_t rowStart = b.size();
    for (int x = 0; x < s.w; ++x) {
      Pixel p = s.At(x, y);
      // Each pixel is stored blue, green, red.
      b.push_back(p & 255);
      b.push_back((p >> 8) & 255);
      b.push_back((p >> 16) & 255);
    }
    // Each row is padded with zeros to the stride.
    b.resize(rowStart + stride, 0);
  }
  return WriteFile(path, b);
}

bool SavePng(const std::string& path, const Surface& s) {
  if (s.Empty() || s.w > kMaxSide || s.h > kMaxSide) return false;
  // Raw scan lines: filter type 0, then RGB.
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(s.h) * (1 + 3 * static_cast<size_t>(s.w)));
  for (int y = 0; y < s.h; ++y) {
    // A filter byte of 0 means the row is stored as is.
    raw.push_back(0);
    for (int x = 0; x < s.w; ++x) {
      Pixel p = s.At(x, y);
      raw.push_back((p >> 16) & 255);
      raw.push_back((p >> 8) & 255);
      raw.push_back(p & 255);
    }
  }
  // zlib stream of stored deflate blocks: no compression, no library.
  std::vector<uint8_t> z;
  z.reserve(raw.size() + raw.size() / 65535 * 5 + 16);
  // This zlib header means deflate with a 32 KiB window; 0x7801 is a multiple of 31, as its check
  // bits require.
  z.push_back(0x78);
  z.push_back(0x01);
  size_t pos = 0;
  // Each stored block holds at most 65535 bytes. Its first byte is 1 only for the last block
  // (final flag set, stored type), followed by LEN and its complement NLEN. For example, a 100x100
  // surface gives 100 * 301 = 30100 raw bytes and one block.
  do {
    size_t n = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    Put16(z, static_cast<uint32_t>(n));
    Put16(z, static_cast<uint32_t>(~n & 0xFFFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  // The stream ends with the Adler-32 of the uncompressed scan lines, big-endian.
  Put32BE(z, Adler32(raw));

  // The fixed PNG signature.
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  Put32BE(ihdr, static_cast<uint32_t>(s.w));
  Put32BE(ihdr, static_cast<uint32_t>(s.h));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, truecolour, deflate, adaptive filters, no interlace
  PngChunk(png, "IHDR", ihdr);
  PngChunk(png, "IDAT", z);
  // IEND has an empty body but still carries its CRC.
  PngChunk(png, "IEND", {});
  return WriteFile(path, png);
}

}  // namespace vx
