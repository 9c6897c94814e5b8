#include "core/save_codec.h"

#include <algorithm>
#include <cstring>

#include "platform/cp1252.h"
#include "platform/utf8.h"

namespace vx {

namespace {
// Eight bytes at a time: the texts are short, and a vectorised loop would
// spend more on its set-up than on them.
bool AllAscii(const uint8_t* p, std::size_t n) {
  uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, p + i, 8);
    any |= word;
  }
  for (; i < n; ++i) any |= p[i];
  return (any & 0x8080808080808080ULL) == 0;
}

// The character of a code-page byte; 0 for the five bytes the page leaves
// unused, which no save of ours holds.
constexpr char32_t kHighCharacters[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                        0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};

char32_t CharOfByte(uint8_t b) {
  if (b < 0x80 || b >= 0xA0) return b;
  for (char32_t c : kHighCharacters)
    if (Windows1252Byte(c) == b) return c;
  return 0;
}

void AppendUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}
}  // namespace

void SaveWriter::Overflow() { throw SaveError{kSaveOverflow, "Overflow"}; }
void SaveWriter::OutOfRange() { throw SaveError{kSaveOutOfRange, "Subscript out of range"}; }
void SaveReader::OutOfRange() { throw SaveError{kSaveOutOfRange, "Subscript out of range"}; }

void SaveWriter::Text(const std::string& s) {
  // Plain ASCII, nearly every text, is its own code page bytes.
  if (AllAscii(reinterpret_cast<const uint8_t*>(s.data()), s.size())) {
    if (s.size() > 255) Overflow();
    Need(1 + s.size());
    image_[pos_++] = static_cast<uint8_t>(s.size());
    std::copy(s.begin(), s.end(), image_.begin() + static_cast<std::ptrdiff_t>(pos_));
    pos_ += s.size();
    return;
  }
  // The game keeps its texts in UTF-8; the file holds one code-page byte a
  // character, so a character the page lacks cannot be saved.
  std::string bytes;
  for (size_t i = 0; i < s.size();) {
    const int b = Windows1252Byte(NextCodePoint(s, i));
    if (b < 0) Overflow();
    bytes += static_cast<char>(b);
  }
  if (bytes.size() > 255) Overflow();
  Need(1 + bytes.size());
  image_[pos_++] = static_cast<uint8_t>(bytes.size());
  for (char c : bytes) image_[pos_++] = static_cast<uint8_t>(c);
}

void SaveReader::Fail(const std::string& what) { throw SaveError{kSaveBadData, what}; }

std::string SaveReader::Text() {
  std::string s;
  Text(s);
  return s;
}

void SaveReader::Text(std::string& s) {
  const int n = OneByte();
  if (n == 0) {  // most of a record's texts
    s.clear();
    return;
  }
  Need(static_cast<std::size_t>(n));
  const uint8_t* at = image_.data() + pos_;
  if (AllAscii(at, static_cast<std::size_t>(n))) {
    pos_ += static_cast<std::size_t>(n);
    s.assign(reinterpret_cast<const char*>(at), static_cast<std::size_t>(n));
    return;
  }
  s.clear();
  s.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const char32_t c = CharOfByte(image_[pos_ + static_cast<std::size_t>(k)]);
    if (c == 0 && image_[pos_ + static_cast<std::size_t>(k)] != 0) Fail("A text holds a byte no character has");
    AppendUtf8(s, c);
  }
  pos_ += static_cast<std::size_t>(n);
}

}  // namespace vx
