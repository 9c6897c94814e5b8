#include "core/save_codec.h"

#include "platform/cp1252.h"
#include "platform/utf8.h"

namespace vx {

namespace {
[[noreturn]] void Overflow() { throw SaveError{kSaveOverflow, "Overflow"}; }

// The character of a code-page byte; 0 for the five bytes the page leaves
// unused, which no save of ours holds.
char32_t CharOfByte(uint8_t b) {
  if (b < 0x80 || b >= 0xA0) return b;
  for (char32_t c : {0x20ACu, 0x201Au, 0x0192u, 0x201Eu, 0x2026u, 0x2020u, 0x2021u, 0x02C6u, 0x2030u, 0x0160u,
                     0x2039u, 0x0152u, 0x017Du, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2013u, 0x2014u,
                     0x02DCu, 0x2122u, 0x0161u, 0x203Au, 0x0153u, 0x017Eu, 0x0178u})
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

void SaveWriter::Need(std::size_t n) {
  if (pos_ + n > image_.size()) throw SaveError{kSaveOutOfRange, "Subscript out of range"};
}

void SaveWriter::OneByte(long long v) {
  if (v < 0 || v > 255) Overflow();
  Need(1);
  image_[pos_++] = static_cast<uint8_t>(v);
}

void SaveWriter::ByteWord(long long v) {
  if (v < INT16_MIN || v > INT16_MAX) Overflow();
  Need(2);
  const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
  image_[pos_++] = static_cast<uint8_t>(u & 0xFF);
  image_[pos_++] = static_cast<uint8_t>(u >> 8);
}

void SaveWriter::Flag(bool v) {
  Need(1);
  image_[pos_++] = v ? 255 : 0;
}

void SaveWriter::Int16(long long v) {
  if (v < INT16_MIN || v > INT16_MAX) Overflow();
  ByteWord(v);
}

void SaveWriter::Int32(long long v) {
  if (v < INT32_MIN || v > INT32_MAX) Overflow();
  Need(4);
  const auto u = static_cast<uint32_t>(static_cast<int32_t>(v));
  for (int i = 0; i < 4; ++i) image_[pos_++] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}

void SaveWriter::Text(const std::string& s) {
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

void SaveReader::Need(std::size_t n) {
  if (pos_ > image_.size() || image_.size() - pos_ < n)
    throw SaveError{kSaveOutOfRange, "Subscript out of range"};
}

void SaveReader::Fail(const std::string& what) { throw SaveError{kSaveBadData, what}; }

int SaveReader::OneByte() {
  Need(1);
  return image_[pos_++];
}

int16_t SaveReader::ByteWord() { return Int16(); }

bool SaveReader::Flag() {
  Need(1);
  return image_[pos_++] != 0;
}

int16_t SaveReader::Int16() {
  Need(2);
  const uint16_t u = static_cast<uint16_t>(image_[pos_] | (image_[pos_ + 1] << 8));
  pos_ += 2;
  return static_cast<int16_t>(u);
}

int32_t SaveReader::Int32() {
  Need(4);
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(image_[pos_ + i]) << (8 * i);
  pos_ += 4;
  return static_cast<int32_t>(u);
}

std::string SaveReader::Text() {
  const int n = OneByte();
  Need(static_cast<std::size_t>(n));
  std::string s;
  s.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const char32_t c = CharOfByte(image_[pos_ + static_cast<std::size_t>(k)]);
    if (c == 0 && image_[pos_ + static_cast<std::size_t>(k)] != 0) Fail("A text holds a byte no character has");
    AppendUtf8(s, c);
  }
  pos_ += static_cast<std::size_t>(n);
  return s;
}

}  // namespace vx
