// The save file's field encodings, written into and read from one in-memory
// image. Every section of a saved game goes through these, so a range or
// length problem is found in one place and reported with its error number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

// The error numbers the save and load messages show.
inline constexpr int kSaveOverflow = 6;       // a value outside its field
inline constexpr int kSaveOutOfRange = 9;     // data past the end of the image
inline constexpr int kSaveFileNotFound = 53;
inline constexpr int kSavePathNotFound = 76;
inline constexpr int kSaveBadData = 1001;     // a field that fails a load check
inline constexpr int kSaveIoError = 57;       // the disk refused a read or write
inline constexpr int kSaveBadLength = 1002;   // a file that is not 65,536 bytes
inline constexpr int kSaveBadChecksum = 1003; // data that does not sum to its checksum
inline constexpr int kSaveBadFileName = 52;   // a name that is no bare file name
inline constexpr int kSaveDiskFull = 61;
inline constexpr int kSavePermissionDenied = 70;

// What a failed save or load reports: ">Error " Number " : " Description.
struct SaveError {
  int Number = 0;
  std::string Description;
};

inline constexpr std::size_t kSaveFileSize = 65536;
inline constexpr std::size_t kSaveDataStart = 256;

// Writes fields at Pos, advancing it. Throws SaveError on a value its
// encoding cannot hold or on data that would run past the image.
class SaveWriter {
 public:
  explicit SaveWriter(std::vector<uint8_t>& image, std::size_t pos = kSaveDataStart)
      : image_(image), pos_(pos) {}
  // The small encodings are inline: a village's save is thousands of them.
  void OneByte(long long v) {
    if (v < 0 || v > 255) Overflow();
    Need(1);
    image_[pos_++] = static_cast<uint8_t>(v);
  }
  // One byte and a zero for 0..255; other 16-bit values as two's
  // complement, so a negative worn sum still saves.
  void ByteWord(long long v) { Int16(v); }
  void Flag(bool v) {
    Need(1);
    image_[pos_++] = v ? 255 : 0;
  }
  void Int16(long long v) {
    if (v < INT16_MIN || v > INT16_MAX) Overflow();
    Need(2);
    const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
    image_[pos_] = static_cast<uint8_t>(u & 0xFF);
    image_[pos_ + 1] = static_cast<uint8_t>(u >> 8);
    pos_ += 2;
  }
  void Int32(long long v) {
    if (v < INT32_MIN || v > INT32_MAX) Overflow();
    Need(4);
    const auto u = static_cast<uint32_t>(static_cast<int32_t>(v));
    for (int i = 0; i < 4; ++i) image_[pos_ + static_cast<std::size_t>(i)] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
    pos_ += 4;
  }
  // A UTF-8 text as its length and one Windows-1252 byte a character; more
  // than 255 characters, or one the code page lacks, is an overflow.
  void Text(const std::string& s);
  std::size_t Pos() const { return pos_; }

 private:
  void Need(std::size_t n) {
    if (pos_ + n > image_.size()) OutOfRange();
  }
  [[noreturn]] static void Overflow();
  [[noreturn]] static void OutOfRange();
  std::vector<uint8_t>& image_;
  std::size_t pos_;
};

// Reads fields at Pos, advancing it. Throws SaveError when the data runs
// out; Fail reports a field that a section's checks refuse.
class SaveReader {
 public:
  explicit SaveReader(const std::vector<uint8_t>& image, std::size_t pos = kSaveDataStart)
      : image_(image), pos_(pos) {}
  int OneByte() {
    Need(1);
    return image_[pos_++];
  }
  int16_t ByteWord() { return Int16(); }
  bool Flag() {
    Need(1);
    return image_[pos_++] != 0;
  }
  int16_t Int16() {
    Need(2);
    const auto u = static_cast<uint16_t>(image_[pos_] | (image_[pos_ + 1] << 8));
    pos_ += 2;
    return static_cast<int16_t>(u);
  }
  int32_t Int32() {
    Need(4);
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(image_[pos_ + static_cast<std::size_t>(i)]) << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(u);
  }
  // Back to UTF-8; a byte the code page leaves unused fails the load.
  std::string Text();
  // The same into an existing text, reusing its room.
  void Text(std::string& into);
  std::size_t Pos() const { return pos_; }
  // Bytes left before the end of the image: counts are checked against it.
  std::size_t Left() const { return image_.size() - pos_; }
  [[noreturn]] static void Fail(const std::string& what);

 private:
  void Need(std::size_t n) {
    if (pos_ > image_.size() || image_.size() - pos_ < n) OutOfRange();
  }
  [[noreturn]] static void OutOfRange();
  const std::vector<uint8_t>& image_;
  std::size_t pos_;
};

}  // namespace vx
