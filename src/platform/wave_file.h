// The layout of a WAVE file as its chunks give it: where the sound's format
// and samples are. Read from the headers alone, so a file that cannot be a
// sound is refused with what is wrong with it before anything else reads it.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

struct WaveLayout {
  uint16_t FormatTag = 0;  // 1: PCM
  uint16_t Channels = 0;
  uint32_t Rate = 0;  // samples a second
  uint16_t BitsPerSample = 0;
  uint64_t DataAt = 0;      // offset of the samples in the file
  uint64_t DataLength = 0;  // bytes of samples
  uint64_t FileSize = 0;
};

// Reads the chunks of the WAVE file open on `fd`: "RIFF" and "WAVE", a
// "fmt " chunk, then a "data" chunk that holds at least one byte and lies
// wholly inside the file. False with what is wrong in `error` (the file is
// not named there: the caller names it).
bool ReadWaveLayout(int fd, WaveLayout& out, std::string& error);

}  // namespace vx
