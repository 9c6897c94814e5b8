#include "core/save_codec.h"

namespace vx {

namespace {
[[noreturn]] void Overflow() { throw SaveError{kSaveOverflow, "Overflow"}; }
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
  if (s.size() > 255) Overflow();
  Need(1 + s.size());
  image_[pos_++] = static_cast<uint8_t>(s.size());
  for (char c : s) image_[pos_++] = static_cast<uint8_t>(c);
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
  std::string s(reinterpret_cast<const char*>(&image_[pos_]), static_cast<std::size_t>(n));
  pos_ += static_cast<std::size_t>(n);
  return s;
}

}  // namespace vx
