/*
 * Walks the RIFF chunk list of an open WAVE file with positioned reads, stopping at the first
 * "data" chunk, and fills a WaveLayout from the first 16 bytes of each "fmt " chunk met before it.
 * Every read goes through one 16-byte buffer, and every refusal leaves a sentence in `error`
 * naming the byte counts involved.
 */
#include "platform/wave_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vx {

namespace {

// Little-endian reads, as RIFF stores its numbers: bytes 01 02 read as 0x0201.
uint32_t U16(const uint8_t* p) { return static_cast<uint32_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) { return U16(p) | U16(p + 2) << 16; }

// A chunk's four-letter name as a box can quote it.
std::string ChunkName(const uint8_t* p) {
  // Unprintable bytes become '?', so a name made of a zero byte and "abc" is quoted as "?abc".
  std::string name = "\"";
  for (int i = 0; i < 4; ++i) name += (p[i] >= 32 && p[i] < 127) ? static_cast<char>(p[i]) : '?';
  return name + "\"";
}

std::string Bytes(uint64_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

}  // namespace

// `out` is reset first, so a refused file leaves zeros in every field except FileSize, once fstat
// has succeeded.
bool ReadWaveLayout(int fd, WaveLayout& out, std::string& error) {
  out = WaveLayout{};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = std::string("cannot read it: ") + std::strerror(errno);
    return false;
  }
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  out.FileSize = size;
  uint8_t head[16];
  // A read is refused when it would run past the size from fstat, so a file cut short is reported
  // as such rather than as a short pread.
  auto readAt = [&](uint64_t at, size_t n) {
    return at + n <= size && ::pread(fd, head, n, static_cast<off_t>(at)) == static_cast<ssize_t>(n);
  };
  if (!readAt(0, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) {
    error = "not a WAVE file: it does not begin with \"RIFF\" and \"WAVE\" (" + Bytes(size) + ")";
    return false;
  }
  bool format = false;
  uint64_t at = 12;
  for (;;) {
    // The walk only ends here or at a "data" chunk, so a file with only other chunks fails once
    // `at` reaches the end.
    if (at >= size) {
      error = format ? "it has no \"data\" chunk: it holds no sound"
                     : "it has neither a \"fmt \" nor a \"data\" chunk: it holds no sound";
      return false;
    }
    if (!readAt(at, 8)) {
      error = "it is cut short: the file ends inside the header of a chunk at byte " + std::to_string(at);
      return false;
    }
    const std::string name = ChunkName(head);
    const uint64_t length = U32(head + 4);
    const uint64_t body = at + 8;
    // The data chunk ends the walk before the general fit check below, so it gets its own messages
    // and any chunks after it are never read.
    if (std::memcmp(head, "data", 4) == 0) {
      if (!format) {
        error = "its \"data\" chunk comes before any \"fmt \" chunk: the sound's format is not known";
        return false;
      }
      if (length == 0) {
        error = "its \"data\" chunk is empty: it holds no sound";
        return false;
      }
      if (body + length > size) {
        error = "it is cut short: its sound data should be " + Bytes(length) + " long, but the file ends after " +
                std::to_string(size - body) + " of them";
        return false;
      }
      out.DataAt = body;
      out.DataLength = length;
      return true;
    }
    // A chunk other than "data" must lie wholly inside the file, even one whose contents are
    // skipped.
    if (body + length > size) {
      error = "it is cut short: its " + name + " chunk at byte " + std::to_string(at) + " should be " +
              Bytes(length) + " long, but the file ends after " + std::to_string(size - body) + " of them";
      return false;
    }
    if (std::memcmp(head, "fmt ", 4) == 0) {
      // Only the first 16 bytes are read; any longer extension in the chunk is skipped with the
      // rest of its length.
      if (length < 16 || !readAt(body, 16)) {
        error = "its \"fmt \" chunk is " + Bytes(length) + " long, too short for a sound's format (16)";
        return false;
      }
      // Offsets in the chunk body: tag at 0, channels at 2, rate at 4, bits per sample at 14;
      // bytes 8 to 13 are not kept.
      out.FormatTag = static_cast<uint16_t>(U16(head));
      out.Channels = static_cast<uint16_t>(U16(head + 2));
      out.Rate = U32(head + 4);
      out.BitsPerSample = static_cast<uint16_t>(U16(head + 14));
      if (out.Channels == 0) {
        error = "its format gives the sound no channels";
        return false;
      }
      if (out.Rate == 0) {
        error = "its format gives the sound a rate of 0 samples a second";
        return false;
      }
      // A later "fmt " chunk overwrites these fields, so the last one before "data" wins.
      format = true;
    }
    // A chunk of length 5 at byte 12 has its body at 20 and the next header at 26, one pad byte
    // past it.
    at = body + length + (length & 1);  // chunks are padded to even lengths
  }
}

}  // namespace vx
