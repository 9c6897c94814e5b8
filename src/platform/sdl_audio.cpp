#include "platform/sdl_audio.h"

#include "platform/input_file.h"
#include "platform/wave_file.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace vx {

namespace {

// The sounds' own format. The device is asked for exactly this, whatever the
// card does: SDL converts what is mixed, so no sound needs a converted copy.
constexpr int kRate = 22050, kChannels = 2;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
// About 46 ms a round, as the game always had.
constexpr Uint16 kDeviceSamples = 1024;
// Silence for this long lets the device go.
constexpr uint64_t kRestAfterMs = 3000;

}  // namespace

bool AudioDevice::Open(std::string& error) {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // Opened once now, so a machine without sound is told at start-up.
  if (!Start(error)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  return true;
}

bool AudioDevice::Start(std::string& error) {
  if (device_) return true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = kFormat;
  want.channels = kChannels;
  want.samples = kDeviceSamples;
  want.callback = [](void* self, Uint8* stream, int length) { Mix(self, stream, length); };
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!device_) {
    error = SDL_GetError();
    return false;
  }
  quietSince_ = 0;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::Halt() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);  // the mixing thread has ended when this returns
  device_ = 0;
  for (Buffer* b : playing_) b->playing = false;
  playing_.clear();
}

void AudioDevice::Close() {
  if (!open_) return;
  Halt();
  for (auto& [id, b] : buffers_) Release(b);
  buffers_.clear();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

void AudioDevice::Rest(uint64_t now) {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  const bool quiet = playing_.empty();
  SDL_UnlockAudioDevice(device_);
  if (!quiet) {
    quietSince_ = 0;
  } else if (quietSince_ == 0) {
    quietSince_ = now;
  } else if (now - quietSince_ >= kRestAfterMs) {
    Halt();
  }
}

void AudioDevice::Mix(void* self, uint8_t* stream, int length) {
  auto& playing = static_cast<AudioDevice*>(self)->playing_;
  std::memset(stream, 0, static_cast<size_t>(length));  // silence, for signed samples
  const size_t room = static_cast<size_t>(length) / sizeof(int16_t);
  for (size_t i = 0; i < playing.size();) {
    Buffer& b = *playing[i];
    const size_t n = std::min(room, b.count - b.position);
    SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(b.samples + b.position), kFormat,
                       static_cast<Uint32>(n * sizeof(int16_t)), SDL_MIX_MAXVOLUME);
    b.position += n;
    if (b.position < b.count) {
      ++i;
      continue;
    }
    b.playing = false;
    playing[i] = playing.back();
    playing.pop_back();
  }
}

void AudioDevice::Silence(Buffer& b) {
  if (!b.playing) return;
  b.playing = false;
  playing_.erase(std::find(playing_.begin(), playing_.end(), &b));
}

bool AudioDevice::Load(int id, const std::string& path, std::string& error) {
  if (!open_) {
    error = "the sound device is not open";
    return false;
  }
  if (id < 0) {
    error = "invalid sound number " + std::to_string(id);
    return false;
  }
  // SDL's loader says nothing of why a file cannot be opened; this does, and
  // refuses what is no regular file of a sane size.
  if (!CheckInputFile(path, error)) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  // The headers say what is wrong with a file that is no sound, in words
  // SDL's reader does not have.
  WaveLayout layout;
  Buffer b;
  bool ok = ReadWaveLayout(fd, layout, error);
  if (ok) ok = MapFile(fd, layout, b, error);
  ::close(fd);
  if (!ok) return false;
  if (!b.samples && !ConvertFile(path, b, error)) return false;
  if (device_) SDL_LockAudioDevice(device_);
  Buffer& slot = buffers_[id];
  Silence(slot);
  std::swap(slot, b);  // `b` now holds the buffer it replaces, if any
  if (device_) SDL_UnlockAudioDevice(device_);
  Release(b);
  return true;
}

void AudioDevice::Play(int id) {
  if (!open_ || buffers_.find(id) == buffers_.end()) return;
  // The device was let go while all was quiet; a device that cannot be had
  // again (unplugged) leaves the game silent rather than stopped.
  std::string error;
  if (!Start(error)) return;
  SDL_LockAudioDevice(device_);
  auto it = buffers_.find(id);
  if (it != buffers_.end() && it->second.count > 0) {
    Buffer& b = it->second;
    b.position = 0;
    if (!b.playing) playing_.push_back(&b);
    b.playing = true;
  }
  SDL_UnlockAudioDevice(device_);
}

void AudioDevice::Stop(int id) {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  auto it = buffers_.find(id);
  if (it != buffers_.end()) Silence(it->second);
  SDL_UnlockAudioDevice(device_);
}

bool AudioDevice::Playing(int id) {
  if (!device_) return false;
  SDL_LockAudioDevice(device_);
  auto it = buffers_.find(id);
  const bool playing = it != buffers_.end() && it->second.playing;
  SDL_UnlockAudioDevice(device_);
  return playing;
}

// A WAVE file of 16-bit PCM in the device's rate and channels is mapped, and
// its samples are read from the mapping. The headers were read, not mapped: a
// touched page of a mapping brings its neighbours in, and the samples should
// cost memory only once they play. Any other format is left to ConvertFile
// (true, with nothing mapped); false only for a sound of no whole sample.
bool AudioDevice::MapFile(int fd, const WaveLayout& layout, Buffer& into, std::string& error) {
  if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return true;  // the file's samples are little-endian
  if (layout.FormatTag != 1 || layout.Channels != kChannels || layout.Rate != kRate || layout.BitsPerSample != 16)
    return true;
  constexpr size_t kFrame = sizeof(int16_t) * kChannels;
  const size_t dataLength = static_cast<size_t>(layout.DataLength - layout.DataLength % kFrame);  // whole frames
  if (dataLength == 0) {
    error = "its sound data is " + std::to_string(layout.DataLength) +
            " bytes long, less than one sample of both channels (4 bytes)";
    return false;
  }
  const size_t size = static_cast<size_t>(layout.FileSize);
  void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (map == MAP_FAILED) return true;  // read and converted instead
  // Into the page cache now, so the first play does not wait for the disk.
  ::posix_fadvise(fd, 0, static_cast<off_t>(size), POSIX_FADV_WILLNEED);
  into.map = map;
  into.mapLength = size;
  into.samples = reinterpret_cast<const int16_t*>(static_cast<const uint8_t*>(map) + layout.DataAt);
  into.count = dataLength / sizeof(int16_t);
  return true;
}

// Any other WAVE file SDL reads, converted once to the device's format.
bool AudioDevice::ConvertFile(const std::string& path, Buffer& into, std::string& error) {
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
    error = std::string("SDL's wave reader: ") + SDL_GetError();
    return false;
  }
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, kFormat, kChannels, kRate) < 0 ||
      static_cast<uint64_t>(length) * static_cast<uint64_t>(std::max(cvt.len_mult, 1)) > INT_MAX) {
    error = SDL_GetError();
    if (error.empty()) error = "the sound is too long";
    SDL_FreeWAV(data);
    return false;
  }
  std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(work.data(), data, length);
  SDL_FreeWAV(data);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    error = SDL_GetError();
    return false;
  }
  const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  into.converted.resize(bytes / (sizeof(int16_t) * kChannels) * kChannels);
  if (into.converted.empty()) {
    error = "its sound data holds less than one whole sample";
    return false;
  }
  std::memcpy(into.converted.data(), work.data(), into.converted.size() * sizeof(int16_t));
  into.samples = into.converted.data();
  into.count = into.converted.size();
  return true;
}

void AudioDevice::Release(Buffer& b) {
  if (b.map) ::munmap(b.map, b.mapLength);
  b = Buffer{};
}

}  // namespace vx
