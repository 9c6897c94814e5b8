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
  void OneByte(long long v);
  // The Part's one-byte-and-a-zero for 0..255; other 16-bit values as two's
  // complement, so a negative worn sum still saves.
  void ByteWord(long long v);
  void Flag(bool v);
  void Int16(long long v);
  void Int32(long long v);
  // A UTF-8 text as its length and one Windows-1252 byte a character; more
  // than 255 characters, or one the code page lacks, is an overflow.
  void Text(const std::string& s);
  std::size_t Pos() const { return pos_; }

 private:
  void Need(std::size_t n);
  std::vector<uint8_t>& image_;
  std::size_t pos_;
};

// Reads fields at Pos, advancing it. Throws SaveError when the data runs
// out; Fail reports a field that a section's checks refuse.
class SaveReader {
 public:
  explicit SaveReader(const std::vector<uint8_t>& image, std::size_t pos = kSaveDataStart)
      : image_(image), pos_(pos) {}
  int OneByte();
  int16_t ByteWord();
  bool Flag();
  int16_t Int16();
  int32_t Int32();
  // Back to UTF-8; a byte the code page leaves unused fails the load.
  std::string Text();
  std::size_t Pos() const { return pos_; }
  // Bytes left before the end of the image: counts are checked against it.
  std::size_t Left() const { return image_.size() - pos_; }
  [[noreturn]] static void Fail(const std::string& what);

 private:
  void Need(std::size_t n);
  const std::vector<uint8_t>& image_;
  std::size_t pos_;
};

}  // namespace vx
