// Sound effects: 72 buffers loaded once from the "sound" folder of the
// program's folder, played by event name.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

constexpr int kSoundBuffers = 72;
// The buffer a name not in the table plays ("treasure.wav").
constexpr int kDefaultSoundBuffer = 2;
// The magic missile's buffer: cut short by the next sound request.
constexpr int kMagicMissileBuffer = 9;
constexpr uint32_t kMagicMissileCutMs = 50;

// Per run: set by InitSound, dropped by ReleaseSound.
struct SoundState {
  std::string SoundPath;       // the file being loaded
  int16_t LastSoundBuffer = 0;  // buffer of the last request, 0 before any
  bool Opened = false;
};
extern SoundState Sound;

// Loads all 72 buffers; any failure shows the box and ends the program: the
// sound card's box for a device that cannot start, and for a file that is
// missing or no sound a box naming the file and what is wrong with it.
void InitSound();
// Plays the event's buffer once and returns at once.
void PlaySound(const std::string& EventName);
// Drops the sound device and its buffers. Safe twice.
void ReleaseSound();

// The file buffer `n` (1..72) is loaded from; "" outside the table.
std::string SoundFileName(int n);
// The buffer an event name selects: exact names, anything else the default.
int SoundBufferFor(const std::string& EventName);


}  // namespace vx
