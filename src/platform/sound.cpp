/*
 * Plays the game's sound effects by event name. A fixed table gives each buffer number 1..72 its
 * file and up to three event names. InitSound opens the audio device through Sys() and loads every
 * buffer in table order, and any failure ends the program with a box. PlaySound turns an event
 * name into a buffer number through a map built from the same table on first use, cuts a magic
 * missile sound short when another request follows it, and records the buffer it asked for in the
 * shared Sound state. ReleaseSound closes the device only when InitSound opened it.
 */
#include "platform/sound.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "platform/display.h"
#include "platform/events.h"
#include "platform/input_file.h"
#include "platform/platform.h"

namespace vx {

// Shared by every function here: LastSoundBuffer drives the magic missile cut in PlaySound,
// SoundPath lets the failure box name the file being loaded, and Opened guards the close.
SoundState Sound;

namespace {

// One row of the table: the file a buffer is loaded from and the event names that select that
// buffer.
struct SoundEntry {
  const char* file;
  std::array<const char*, 3> events;  // unused places are null
};

// Buffer n is row n - 1. "thud.wav" is loaded twice (14 and 45); 3 and 45
// have no event and are never played, but must be there.
constexpr std::array<SoundEntry, kSoundBuffers> kSoundTable{{
    {"monster_orcish_snarl.wav", {"EvilHumanoid"}},
    {"treasure.wav", {"Treasure", "Sword", "Kill"}},
    {"monster_nazgul_snarl.wav", {}},
    {"oldedoor_open.wav", {"OpenDoor"}},
    {"oldedoor_close.wav", {"CloseDoor"}},
    {"down_stairs_fast.wav", {"DownStairs"}},
    {"digging.wav", {"Digging"}},
    {"playerdies.wav", {"PlayerDies"}},
    {"magic_bolt.wav", {"MagicMissile"}},
    {"magic_bolt_hit.wav", {"MagicMissileHit"}},
    {"pickup.wav", {"PickUp"}},
    {"slash.wav", {"Slash"}},
    {"rubble.wav", {"Rubble"}},
    {"thud.wav", {"Thud"}},
    {"open_chest.wav", {"OpenChest"}},
    {"fall_down_level.wav", {"FallingDownLevel"}},
    {"pick_lock.wav", {"Disarming"}},
    {"search.wav", {"Search"}},
    {"secret_door.wav", {"SecretDoor"}},
    {"arrow.wav", {"Arrow"}},
    {"dart.wav", {"Dart"}},
    {"trap_blows.wav", {"TrapBlows"}},
    {"gulp.wav", {"Quaffing"}},
    {"teleport.wav", {"Teleport"}},
    {"detect.wav", {"Detected", "PlayerGainsLevel"}},
    {"explosion.wav", {"Explosion"}},
    {"confusion.wav", {"Confusion"}},
    {"shriek.wav", {"Shriek"}},
    {"magic_spell_casting.wav", {"CastWoosh"}},
    {"ping.wav", {"Ping"}},
    {"event_high.wav", {"BreakDoor", "EventHigh"}},
    {"event_low.wav", {"BashDoor", "EventLow"}},
    {"monster_dies.wav", {"Knock", "MonsterDies"}},
    {"fail_spell.wav", {"SpellFails"}},
    {"heavy_step.wav", {"HeavyStep"}},
    {"aaargh_long.wav", {"AaarghLong"}},
    {"vexholm.wav", {"Title"}},
    {"hahaha.wav", {"EvilLaugh"}},
    {"water_dripping.wav", {"WaterDrip"}},
    {"smoke_puff.wav", {"Smoke"}},
    {"electric_death.wav", {"ElectricShock"}},
    {"fireball.wav", {"Fire"}},
    {"gas.wav", {"Gas"}},
    {"eat.wav", {"Eat"}},
    {"thud.wav", {}},
    {"frost.wav", {"Cold"}},
    {"poison.wav", {"Poison"}},
    {"shatter.wav", {"Shatter"}},
    {"denied.wav", {"Denied"}},
    {"critical.wav", {"Critical"}},
    {"blind.wav", {"Blind"}},
    {"magic_bolt2.wav", {"Light"}},
    {"impact.wav", {"Impact"}},
    {"polymorph.wav", {"Polymorph"}},
    {"lightningbolt.wav", {"LightningBolt"}},
    {"frostbolt.wav", {"FrostBolt"}},
    {"pouet.wav", {"Pouet"}},
    {"statattack.wav", {"StatAttack"}},
    {"zap_heavy.wav", {"ZapStaff"}},
    {"zap_heavy_staff.wav", {"ZapStaffHeavy"}},
    {"zap_medium_staff.wav", {"ZapStaffMedium"}},
    {"arrival3.wav", {"Arrival"}},
    {"gold.wav", {"Gold"}},
    {"static.wav", {"Static"}},
    {"button.wav", {"Button"}},
    {"rolldie.wav", {"RollDie"}},
    {"doorbreaks.wav", {"DoorBreaks"}},
    {"pounding.wav", {"Pounding"}},
    {"vomit.wav", {"Vomit"}},
    {"acid.wav", {"Acid"}},
    {"up_stairs_slow.wav", {"UpStairs"}},
    {"flatonface.wav", {"FlatOnFace"}},
}};

// Built once, on the first call, from every non-null name in every row. Keys are string_views into
// the table's string literals, so they stay valid for the whole run. Because emplace never
// replaces a key, a name listed in two rows would keep the lower buffer number.
const std::unordered_map<std::string_view, int>& EventBuffers() {
  static const auto map = [] {
    std::unordered_map<std::string_view, int> m;
    for (int n = 1; n <= kSoundBuffers; ++n)
      for (const char* name : kSoundTable[static_cast<size_t>(n - 1)].events)
        if (name) m.emplace(name, n);  // the first buffer naming an event wins
    return m;
  }();
  return map;
}

// Used only when the device cannot open, so the box blames the sound card; the program does not
// return from it.
[[noreturn]] void SoundFailure(const std::string& number, const std::string& description) {
  FatalBox("Error starting Direct Sound. You MUST have a sound card !\nError number : " + number + ": " + description);
}

// A file that is missing or no sound is no matter of the sound card: the box
// names the file and what is wrong with it.
[[noreturn]] void SoundFileFailure(const std::string& number, const std::string& description,
                                   const std::string& reason) {
  // Closes the device that InitSound opened before the box ends the program, and clears Opened so
  // ReleaseSound would not close it a second time.
  Sys().CloseAudio();
  Sound.Opened = false;
  FatalBox("A sound file could not be loaded.\nError number : " + number + ": " + description +
           "\nFile: " + Sound.SoundPath + "\nWave loader: " + reason);
}

}  // namespace

// n is 1-based, so row n - 1: for example, 14 gives "thud.wav" and 9 gives "magic_bolt.wav".
std::string SoundFileName(int n) {
  if (n < 1 || n > kSoundBuffers) return "";
  return kSoundTable[static_cast<size_t>(n - 1)].file;
}

// The lookup is exact and case-sensitive. For example, "Sword" gives 2 and "Kill" gives 2, and any
// name not in the table falls back to kDefaultSoundBuffer.
int SoundBufferFor(const std::string& EventName) {
  const auto& m = EventBuffers();
  auto it = m.find(EventName);
  return it == m.end() ? kDefaultSoundBuffer : it->second;
}

void InitSound() {
  Sound.LastSoundBuffer = 0;
  std::string err;
  // DSERR_NODRIVER: no device to play on.
  if (!Sys().OpenAudio(err)) SoundFailure("-2005401480", "No sound driver is available\nSound device: " + err);
  Sound.Opened = true;
  for (int n = 1; n <= kSoundBuffers; ++n) {
    // SoundPath is set before both checks so that SoundFileFailure can show the file that failed.
    Sound.SoundPath = ProgramPath("sound/" + SoundFileName(n));
    if (!CheckInputFile(Sound.SoundPath, err)) SoundFileFailure("53", "File not found or unreadable", err);
    if (!Sys().LoadSound(n, Sound.SoundPath, err)) SoundFileFailure("321", "Invalid file format", err);
  }
}

void PlaySound(const std::string& EventName) {
  // After a magic missile request, any next request, even another magic missile, first waits
  // kMagicMissileCutMs (50 ms) and then stops that buffer.
  if (Sound.LastSoundBuffer == kMagicMissileBuffer) {
    Wait(kMagicMissileCutMs);
    Sys().StopSound(kMagicMissileBuffer);
  }
  int n = SoundBufferFor(EventName);
  // As DirectSound did: a sound still playing is not restarted.
  if (!Sys().SoundPlaying(n)) Sys().PlaySound(n);
  // This is recorded even when nothing new started because the buffer was still playing.
  Sound.LastSoundBuffer = static_cast<int16_t>(n);
}

// Guarded by Opened, so a second call, or a call after a failed InitSound, leaves the device
// alone.
void ReleaseSound() {
  if (Sound.Opened) Sys().CloseAudio();
  Sound.Opened = false;
}


}  // namespace vx
