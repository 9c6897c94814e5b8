/*
 * Tests start-up loading and event playback of the game's sounds against the scripted platform
 * `sys` from GameTest, which records loaded files, plays, stops, sleeps and message boxes and
 * keeps a clock in `now`. InitSound reads each buffer's file from the "sound" folder under the
 * program folder. Any failure shows one message box and ends start-up by throwing ProgramExit.
 * PlaySound maps an event name to a buffer, skips a buffer still playing and cuts the magic
 * missile short. WavesBySdl routes only the audio calls to the real SDL platform, so real
 * wave-parsing errors reach the box text.
 */
#include "platform/sound.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "game_test.h"
#include "odd_files.h"

namespace fs = std::filesystem;

namespace vx {
namespace {

class SoundTest : public GameTest {
 protected:
  // The error_code overload keeps a failed removal from throwing in teardown. A test that never
  // built a folder leaves `scratch_` empty, so nothing is removed.
  void TearDown() override {
    std::error_code ec;
    if (!scratch_.empty()) fs::remove_all(scratch_, ec);
  }
  // A program folder whose "sound" folder holds the table's files (empty
  // ones: the scripted platform only opens them), named by `rename`.
  std::string ProgramFolderWith(std::string (*rename)(const std::string&), const std::string& missing = "") {
    // The process id and test name keep parallel runs and separate tests out of each other's
    // folders.
    scratch_ = fs::temp_directory_path() / ("vexholm_sound_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::error_code ec;
    // Clears what an earlier run left behind; with the error_code overload a missing folder is not
    // an error.
    fs::remove_all(scratch_, ec);
    fs::create_directories(scratch_ / "sound");
    // Buffers are numbered from 1 to kSoundBuffers inclusive. Buffers 14 and 45 share "thud.wav",
    // so that file is simply written twice. The `missing` name is skipped, so only that file is
    // absent.
    for (int n = 1; n <= kSoundBuffers; ++n) {
      std::string file = SoundFileName(n);
      if (file != missing) std::ofstream(scratch_ / "sound" / rename(file)).put('x');
    }
    return scratch_.string();
  }
  // Without the clock step, two names on the same buffer in a row (Treasure then Sword, both 2)
  // would be taken as one sound still playing, and the second would not be recorded.
  void Play(const std::string& name) {
    sys->now += 1000;  // whatever played before has ended
    PlaySound(name);
  }

 private:
  fs::path scratch_;
};

TEST_F(SoundTest, LoadsAllBuffersFromTheShippedSoundFolder) {
  // VEXHOLM_SOURCE_DIR is a string literal, so this pastes the two literals into one path.
  sys->programFolder = VEXHOLM_SOURCE_DIR "/media";
  InitSound();
  EXPECT_TRUE(sys->messageBoxes.empty());
  // `loadedSounds` is looked up by buffer number, 1 to kSoundBuffers, so its size equals the
  // buffer count.
  ASSERT_EQ(sys->loadedSounds.size(), static_cast<size_t>(kSoundBuffers));
  for (int n = 1; n <= kSoundBuffers; ++n) {
    fs::path p = sys->loadedSounds[n];
    EXPECT_EQ(p.filename().string(), SoundFileName(n)) << n;
    EXPECT_EQ(p.parent_path().filename().string(), "sound") << n;
  }
  EXPECT_EQ(SoundFileName(14), "thud.wav");
  EXPECT_EQ(SoundFileName(45), "thud.wav");
  // Zero means nothing has been played yet: loading alone sets no last buffer.
  EXPECT_EQ(Sound.LastSoundBuffer, 0);
}

// Every shipped file must be what the buffers are described with.
TEST_F(SoundTest, ShippedFilesAreSixteenBitStereoAt22050) {
  for (int n = 1; n <= kSoundBuffers; ++n) {
    fs::path p = fs::path(VEXHOLM_SOURCE_DIR "/media/sound") / SoundFileName(n);
    std::ifstream in(p, std::ios::binary);
    ASSERT_TRUE(in) << p;
    char h[44];
    ASSERT_TRUE(in.read(h, sizeof h)) << p;
    // Reads a little-endian 16-bit field. Casting through unsigned char keeps bytes above 127 from
    // being sign-extended.
    auto u16 = [&](int at) { return static_cast<unsigned>(static_cast<unsigned char>(h[at]) | static_cast<unsigned char>(h[at + 1]) << 8); };
    auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
    EXPECT_EQ(std::memcmp(h, "RIFF", 4), 0) << p;
    EXPECT_EQ(std::memcmp(h + 8, "WAVEfmt ", 8), 0) << p;
    // Offsets of a canonical 44-byte header: 20 is the coding (1 is PCM), 22 channels, 24 rate, 28
    // bytes a second (22050 × 2 channels × 2 bytes = 88200), 32 block size (4), 34 bits.
    EXPECT_EQ(u16(20), 1u) << p << " PCM";
    EXPECT_EQ(u16(22), 2u) << p << " channels";
    EXPECT_EQ(u32(24), 22050u) << p;
    EXPECT_EQ(u32(28), 88200u) << p;
    EXPECT_EQ(u16(32), 4u) << p;
    EXPECT_EQ(u16(34), 16u) << p;
    EXPECT_EQ(std::memcmp(h + 36, "data", 4), 0) << p;
    EXPECT_GT(u32(40), 0u) << p;
    // The RIFF size is the file length less 8. It equals data size + 36 only when "data" directly
    // follows a 16-byte "fmt " chunk, so this also rules out extra chunks.
    EXPECT_EQ(u32(40) + 36, u32(4)) << p << " sizes agree";
  }
}

TEST_F(SoundTest, FileNamesAreFoundWhateverTheirLetterCase) {
  sys->programFolder = ProgramFolderWith([](const std::string& f) {
    std::string up = f;
    for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return up;
  });
  InitSound();
  EXPECT_TRUE(sys->messageBoxes.empty());
  // Buffer 2 is the treasure sound; the upper-cased file on disk must be the one found.
  EXPECT_EQ(fs::path(sys->loadedSounds[2]).filename().string(), "TREASURE.WAV");
  EXPECT_EQ(sys->loadedSounds.size(), static_cast<size_t>(kSoundBuffers));
}

TEST_F(SoundTest, AMissingFileOrNoDeviceStopsStartUp) {
  struct Case {
    const char* what;
    bool audioFails;
    const char* missing;
    const char* expected;  // the box's start
  };
  // The never-played buffer 3 is needed as much as any other. Only the device
  // is a matter of the sound card.
  const Case cases[] = {
      {"no device", true, "",
       "Error starting Direct Sound. You MUST have a sound card !\nError number : -2005401480: "},
      {"missing file", false, "monster_nazgul_snarl.wav",
       "A sound file could not be loaded.\nError number : 53: File not found or unreadable\nFile: "},
  };
  for (const Case& c : cases) {
    sys->messageBoxes.clear();
    // With `audioFails` set, the scripted OpenAudio fails, which must stop start-up before any
    // file matters.
    sys->audioFails = c.audioFails;
    sys->programFolder = ProgramFolderWith([](const std::string& f) { return f; }, c.missing);
    // InitSound must leave by ProgramExit; reaching the next line means start-up carried on.
    try {
      InitSound();
      ADD_FAILURE() << c.what << ": start-up went on";
    } catch (const ProgramExit& e) {
      EXPECT_NE(e.status, 0) << c.what;
    }
    ASSERT_EQ(sys->messageBoxes.size(), 1u) << c.what;
    // rfind from position 0 returns 0 only when the box text begins with `expected`, so this is a
    // prefix test.
    EXPECT_EQ(sys->messageBoxes[0].rfind(c.expected, 0), 0u) << sys->messageBoxes[0];
    // The device case has an empty `missing`, so it has no file name to look for.
    if (*c.missing) {
      EXPECT_NE(sys->messageBoxes[0].find(c.missing), std::string::npos);
    }
  }
}

// The sound device and the wave loader are SDL's; the program folder is the test's.
class WavesBySdl : public ScriptedPlatform {
 public:
  // Only these three calls go to SDL. Message boxes, the program folder and everything else stay
  // scripted, so the boxes can still be read from the test.
  bool OpenAudio(std::string& error) override { return sdl_->OpenAudio(error); }
  bool LoadSound(int id, const std::string& path, std::string& error) override {
    return sdl_->LoadSound(id, path, error);
  }
  void CloseAudio() override { sdl_->CloseAudio(); }

 private:
  // Each WavesBySdl owns its own SDL platform, so its device and loaded sounds go with it.
  std::unique_ptr<Platform> sdl_ = MakeSdlPlatform();
};

// A WAVE file from its chunks: "RIFF", "WAVE", then each chunk's name,
// length and body as given.
struct Chunk {
  std::string name;
  uint32_t length;
  std::string body;
};
// Writes `v` low byte first, in `bytes` bytes: Le(36, 4) gives the bytes 0x24, 0, 0, 0.
std::string Le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 255);
  return s;
}
// The 16-byte body of a "fmt " chunk. For stereo 16-bit at 22050, block = 2 × 16 / 8 = 4, and
// bytes a second = 22050 × 4 = 88200.
std::string Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  const uint32_t block = channels * bits / 8;
  return Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * block, 4) + Le(block, 2) + Le(bits, 2);
}
// Each chunk's length field is written as given, not measured from its body, which is how the
// cases build files cut short. The RIFF size counts "WAVE" and every chunk.
std::string WaveBytes(const std::vector<Chunk>& chunks) {
  std::string body = "WAVE";
  for (const Chunk& c : chunks) body += c.name + Le(c.length, 4) + c.body;
  return "RIFF" + Le(static_cast<uint32_t>(body.size()), 4) + body;
}

TEST_F(SoundTest, ABadWaveNamesItsPathAndWhatIsWrongWithIt) {
  // Starts from placeholder files, then swaps each buffer but 3 for a link to its shipped file, so
  // only buffer 3 can fail.
  const fs::path folder = ProgramFolderWith([](const std::string& f) { return f; });
  // The shipped sounds, but for the never-played buffer 3.
  const std::string spoilt = SoundFileName(3);
  for (int n = 1; n <= kSoundBuffers; ++n) {
    const fs::path to = folder / "sound" / SoundFileName(n);
    fs::remove(to);
    if (n != 3) fs::create_symlink(fs::path(VEXHOLM_SOURCE_DIR) / "media" / "sound" / SoundFileName(n), to);
  }
  const std::string stereo = Format(1, 2, 22050, 16);
  // One second of 16-bit stereo at 22050 Hz: 22050 × 4 bytes = 88200.
  const std::string second(88200, '\0');
  struct Case {
    const char* what;
    std::string content;
    std::string reason;  // the loader's words; empty: the file loads
  };
  const fs::path path = folder / "sound" / spoilt;
  const Case cases[] = {
      {"not a wave", std::string(64, 'x'), "not a WAVE file: it does not begin with \"RIFF\" and \"WAVE\" (64 bytes)"},
      {"an empty file", "", "not a WAVE file: it does not begin with \"RIFF\" and \"WAVE\" (0 bytes)"},
      {"cut inside a chunk header", std::string("RIFF\x24\0\0\0WAVEfmt ", 16),
       "it is cut short: the file ends inside the header of a chunk at byte 12"},
      {"no chunks at all", WaveBytes({}), "it has neither a \"fmt \" nor a \"data\" chunk: it holds no sound"},
      {"no data chunk", WaveBytes({{"fmt ", 16, stereo}}), "it has no \"data\" chunk: it holds no sound"},
      {"data before the format", WaveBytes({{"data", 4, "abcd"}, {"fmt ", 16, stereo}}),
       "its \"data\" chunk comes before any \"fmt \" chunk: the sound's format is not known"},
      {"a format chunk too short", WaveBytes({{"fmt ", 8, stereo.substr(0, 8)}, {"data", 4, "abcd"}}),
       "its \"fmt \" chunk is 8 bytes long, too short for a sound's format (16)"},
      {"no channels", WaveBytes({{"fmt ", 16, Format(1, 0, 22050, 16)}, {"data", 4, "abcd"}}),
       "its format gives the sound no channels"},
      {"no rate", WaveBytes({{"fmt ", 16, Format(1, 2, 0, 16)}, {"data", 4, "abcd"}}),
       "its format gives the sound a rate of 0 samples a second"},
      {"an empty data chunk", WaveBytes({{"fmt ", 16, stereo}, {"data", 0, ""}}),
       "its \"data\" chunk is empty: it holds no sound"},
      {"less than one sample", WaveBytes({{"fmt ", 16, stereo}, {"data", 2, "ab"}}),
       "its sound data is 2 bytes long, less than one sample of both channels (4 bytes)"},
      // An interrupted copy: most of the sound is missing.
      {"cut in its sound", WaveBytes({{"fmt ", 16, stereo}, {"data", 88200, second.substr(0, 1000)}}),
       "it is cut short: its sound data should be 88200 bytes long, but the file ends after 1000 of them"},
      {"cut in another chunk", WaveBytes({{"fmt ", 16, stereo}, {"LIST", 500, "INFO"}}),
       "it is cut short: its \"LIST\" chunk at byte 36 should be 500 bytes long, but the file ends after 4 of them"},
      {"a coding no reader knows", WaveBytes({{"fmt ", 16, Format(0x1234, 2, 22050, 16)}, {"data", 4, "abcd"}}),
       "SDL's wave reader: "},
      // What is a sound loads, in the device's format or converted to it,
      // other chunks and an odd-length chunk's pad byte included.
      {"the device's format",
       WaveBytes({{"fmt ", 16, stereo}, {"LIST", 3, std::string("abc\0", 4)}, {"data", 88200, second}}), ""},
      {"8-bit mono at 11025",
       WaveBytes({{"fmt ", 16, Format(1, 1, 11025, 8)}, {"data", 1000, std::string(1000, '\x80')}}), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh platform for each case starts with no message boxes and no loaded sounds. The
    // reference is taken before the move, since `p` is empty afterwards.
    auto p = std::make_unique<WavesBySdl>();
    WavesBySdl& waves = *p;
    SetPlatform(std::move(p));
    waves.programFolder = folder.string();
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << c.content;
    // An empty reason means the file must load: start-up must finish with no box.
    if (c.reason.empty()) {
      try {
        InitSound();
      } catch (const ProgramExit&) {
        ADD_FAILURE() << "start-up stopped";
      }
      EXPECT_EQ(waves.messageBoxes, std::vector<std::string>{});
      continue;
    }
    EXPECT_THROW(InitSound(), ProgramExit);
    ASSERT_EQ(waves.messageBoxes.size(), 1u);
    std::vector<std::string> lines;
    std::istringstream in(waves.messageBoxes[0]);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The box has four lines: the heading, the error number, the file's full path, and the wave
    // loader's reason.
    ASSERT_EQ(lines.size(), 4u) << waves.messageBoxes[0];
    EXPECT_EQ(lines[0], "A sound file could not be loaded.");
    // Every fault in a file's contents reports 321; a file that cannot be opened reports 53
    // instead, as the end of this test shows.
    EXPECT_EQ(lines[1], "Error number : 321: Invalid file format");
    EXPECT_EQ(lines[2], "File: " + path.string());
    // For a coding SDL does not know, only the prefix is fixed; SDL's own words follow, so the
    // line must be longer than the prefix.
    if (c.reason == "SDL's wave reader: ") {
      EXPECT_EQ(lines[3].rfind("Wave loader: " + c.reason, 0), 0u) << lines[3];
      EXPECT_GT(lines[3].size(), std::string("Wave loader: ").size() + c.reason.size()) << "SDL says what was wrong";
    } else {
      EXPECT_EQ(lines[3], "Wave loader: " + c.reason);
    }
  }
  // No file at all is not a matter of its format.
  auto p = std::make_unique<WavesBySdl>();
  WavesBySdl& waves = *p;
  SetPlatform(std::move(p));
  waves.programFolder = folder.string();
  // With buffer 3's file gone, its open fails and the loader's reason carries the system's "No
  // such file or directory".
  fs::remove(path);
  EXPECT_THROW(InitSound(), ProgramExit);
  ASSERT_EQ(waves.messageBoxes.size(), 1u);
  EXPECT_EQ(waves.messageBoxes[0],
            "A sound file could not be loaded.\nError number : 53: File not found or unreadable\nFile: " +
                path.string() + "\nWave loader: cannot open " + path.string() + ": No such file or directory");
}

TEST_F(SoundTest, ASoundThatIsNoRegularFileOfASaneSizeStopsStartUp) {
  // Each odd kind from kOddFiles in turn takes the place of gulp.wav in a fresh folder.
  for (const OddFileCase& c : kOddFiles) {
    SCOPED_TRACE(c.what);
    sys->messageBoxes.clear();
    sys->programFolder = ProgramFolderWith([](const std::string& f) { return f; });
    const fs::path odd = fs::path(sys->programFolder) / "sound" / "gulp.wav";
    MakeOddFile(odd, c.kind);
    FinishesWithoutWaiting(odd, [] { EXPECT_THROW(InitSound(), ProgramExit); });
    ASSERT_EQ(sys->messageBoxes.size(), 1u);
    // An odd file is reported with number 53, the same as a missing one, not 321.
    EXPECT_EQ(sys->messageBoxes[0].rfind("A sound file could not be loaded.\nError number : 53: ", 0), 0u)
        << sys->messageBoxes[0];
    EXPECT_NE(sys->messageBoxes[0].find("gulp.wav"), std::string::npos);
  }
}

// Names match only exactly; the last six cases show that case, a trailing blank or a newline lose
// the match.
TEST_F(SoundTest, EventNamesSelectTheirBuffers) {
  struct Case {
    const char* name;
    int buffer;
  };
  const Case cases[] = {
      {"EvilHumanoid", 1}, {"Treasure", 2}, {"Sword", 2}, {"Kill", 2}, {"OpenDoor", 4}, {"CloseDoor", 5},
      {"DownStairs", 6}, {"Digging", 7}, {"PlayerDies", 8}, {"MagicMissile", 9}, {"MagicMissileHit", 10},
      {"PickUp", 11}, {"Slash", 12}, {"Rubble", 13}, {"Thud", 14}, {"OpenChest", 15}, {"FallingDownLevel", 16},
      {"Disarming", 17}, {"Search", 18}, {"SecretDoor", 19}, {"Arrow", 20}, {"Dart", 21}, {"TrapBlows", 22},
      {"Quaffing", 23}, {"Teleport", 24}, {"Detected", 25}, {"PlayerGainsLevel", 25}, {"Explosion", 26},
      {"Confusion", 27}, {"Shriek", 28}, {"CastWoosh", 29}, {"Ping", 30}, {"BreakDoor", 31}, {"EventHigh", 31},
      {"BashDoor", 32}, {"EventLow", 32}, {"Knock", 33}, {"MonsterDies", 33}, {"SpellFails", 34},
      {"HeavyStep", 35}, {"AaarghLong", 36}, {"Title", 37}, {"EvilLaugh", 38}, {"WaterDrip", 39}, {"Smoke", 40},
      {"ElectricShock", 41}, {"Fire", 42}, {"Gas", 43}, {"Eat", 44}, {"Cold", 46}, {"Poison", 47},
      {"Shatter", 48}, {"Denied", 49}, {"Critical", 50}, {"Blind", 51}, {"Light", 52}, {"Impact", 53},
      {"Polymorph", 54}, {"LightningBolt", 55}, {"FrostBolt", 56}, {"Pouet", 57}, {"StatAttack", 58},
      {"ZapStaff", 59}, {"ZapStaffHeavy", 60}, {"ZapStaffMedium", 61}, {"Arrival", 62}, {"Gold", 63},
      {"Static", 64}, {"Button", 65}, {"RollDie", 66}, {"DoorBreaks", 67}, {"Pounding", 68}, {"Vomit", 69},
      {"Acid", 70}, {"UpStairs", 71}, {"FlatOnFace", 72},
      // Anything else plays the treasure sound: no name, unknown names, and
      // names that differ only in letter case or by a blank.
      {"", 2}, {"Unknown", 2}, {"thud", 2}, {"MAGICMISSILE", 2}, {"OpenDoor ", 2}, {"Thud\n", 2},
  };
  std::set<int> reached;
  for (const Case& c : cases) {
    // Cleared for each name, so each must give exactly one play of its own buffer.
    sys->played.clear();
    Play(c.name);
    EXPECT_EQ(sys->played, std::vector<int>{c.buffer}) << '"' << c.name << '"';
    EXPECT_EQ(Sound.LastSoundBuffer, c.buffer) << c.name;
    reached.insert(c.buffer);
  }
  // Only the two buffers without a name are never played.
  for (int n = 1; n <= kSoundBuffers; ++n) EXPECT_EQ(reached.count(n) == 0, n == 3 || n == 45) << n;
}

TEST_F(SoundTest, TheMagicMissileIsCutFiftyMillisecondsAfterTheNextRequest) {
  struct Case {
    const char* next;
    std::vector<int> played;
  };
  // Its own repeat plays the stopped buffer on.
  for (const Case& c : {Case{"MagicMissileHit", {9, 10}}, Case{"MagicMissile", {9, 9}}, Case{"Gold", {9, 63}}}) {
    // Resetting the state drops the previous case's last buffer, so every case starts with the
    // missile as the first sound.
    Sound = SoundState{};
    sys->played.clear();
    sys->stopped.clear();
    sys->sleeps.clear();
    PlaySound("MagicMissile");
    uint64_t asked = sys->now;
    PlaySound(c.next);
    // The scripted sleep moves `now` on by its length, so the 50 ms wait shows both here and on
    // the clock.
    EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{50}) << c.next;
    EXPECT_EQ(sys->now, asked + 50) << c.next;
    EXPECT_EQ(sys->stopped, std::vector<int>{9}) << c.next;
    EXPECT_EQ(sys->played, c.played) << c.next;
    // Lets this case's sounds end, so the next case's missile is not taken as one still playing.
    sys->now += 1000;
  }
  // Any other sound before: no wait, nothing stopped.
  sys->sleeps.clear();
  sys->stopped.clear();
  // Gold comes before the hit, so the last buffer is not the missile's and no cut happens.
  Play("Gold");
  Play("MagicMissileHit");
  EXPECT_TRUE(sys->sleeps.empty());
  EXPECT_TRUE(sys->stopped.empty());
}

TEST_F(SoundTest, ASoundStillPlayingIsNotRestarted) {
  // Trace: Thud starts at t and lasts until t + 300. At t + 100 it is still playing, so nothing is
  // recorded. At t + 300 its length has passed, and it plays again.
  sys->soundLengthMs = 300;
  PlaySound("Thud");
  sys->now += 100;
  PlaySound("Thud");
  EXPECT_EQ(sys->played, std::vector<int>{14});
  EXPECT_EQ(Sound.LastSoundBuffer, 14);
  sys->now += 200;
  PlaySound("Thud");
  EXPECT_EQ(sys->played, (std::vector<int>{14, 14}));
}

}  // namespace
}  // namespace vx
