// Sound buffers on SDL's audio device, as DirectSound's were: each buffer
// plays on a voice of its own, and the voices are summed with clipping.
// Buffers in the device's format (16-bit stereo at 22050 Hz) play straight
// from their mapped files, so a sound costs memory only once it has played.
// The device itself runs only while something plays: a device thread wakes
// every round of samples, and an idle game should not wake at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/wave_file.h"

namespace vx {

class AudioDevice {
 public:
  AudioDevice() = default;
  ~AudioDevice() { Close(); }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // False with a reason when no device can be opened. Safe twice.
  bool Open(std::string& error);
  // Stops every voice and drops the buffers with the device. Safe twice.
  void Close();
  bool IsOpen() const { return open_; }
  // Lets the device go once nothing has played for a while; called as time
  // passes (`now` in milliseconds). The next Play takes it again.
  void Rest(uint64_t now);
  // True while the device (and its thread) runs.
  bool Running() const { return device_ != 0; }

  // Loads buffer `id` from a WAVE file, replacing one loaded before.
  bool Load(int id, const std::string& path, std::string& error);
  // Plays the buffer once from its start.
  void Play(int id);
  void Stop(int id);
  bool Playing(int id);

 private:
  struct Buffer {
    std::vector<int16_t> converted;    // samples converted at load time, or
    void* map = nullptr;               // the mapped file they are read from
    size_t mapLength = 0;
    const int16_t* samples = nullptr;  // interleaved left, right
    size_t count = 0;                  // samples, both channels
    size_t position = 0;               // next sample to play
    bool playing = false;
  };

  static void Mix(void* self, uint8_t* stream, int length);
  bool Start(std::string& error);
  void Halt();
  // Takes a playing buffer off the voices (the device is locked).
  void Silence(Buffer& b);
  static bool MapFile(int fd, const WaveLayout& layout, Buffer& into, std::string& error);
  static bool ConvertFile(const std::string& path, Buffer& into, std::string& error);
  static void Release(Buffer& b);

  bool open_ = false;
  uint32_t device_ = 0;
  uint64_t quietSince_ = 0;  // when Rest first saw no voice playing
  // Both changed only with the device locked; the map's nodes stay put, so
  // the voices can point at them.
  std::map<int, Buffer> buffers_;
  std::vector<Buffer*> playing_;
};

}  // namespace vx
