// The save file's frame: its size, header, checksum, scramble and name; the
// atomic write; and loads that must refuse a file without touching the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>

#include "dungeon/monster_place.h"
#include "kit/scripted_random.h"
#include "platform/events.h"
#include "platform/platform.h"
#include "savegame/save_fixture.h"
#include "startup/startup.h"

namespace vx {
namespace {

// The last byte of the data: the file holds zeros after it.
std::size_t DataEnd(const std::vector<uint8_t>& file) {
  // Walks back over trailing zero bytes but never below kSaveDataStart, so it returns one past the
  // last non-zero byte: if the last non-zero byte sits at offset 40000, the result is 40001. A
  // file with only zeros after the header gives kSaveDataStart.
  std::size_t end = file.size();
  while (end > kSaveDataStart && file[end - 1] == 0) --end;
  return end;
}

// The bytes on disk must equal Saves.SaveBuffer. The zero check uses the end that BuildSaveImage
// reports for a fresh image of the same game, which takes the saved file's data to end at the same
// offset.
TEST_F(SaveTest, TheFileIsExactly65536BytesWithZerosAfterTheData) {
  ASSERT_TRUE(Save("small"));
  const std::vector<uint8_t> file = ReadBytes(SaveDir() / "small.sav");
  ASSERT_EQ(file.size(), kSaveFileSize);
  EXPECT_EQ(file, Saves.SaveBuffer);
  std::size_t end = 0;
  const std::vector<uint8_t> again = BuildSaveImage(&end);
  EXPECT_EQ(again.size(), kSaveFileSize);
  ASSERT_GT(end, kSaveDataStart);
  for (std::size_t i = end; i < file.size(); ++i) ASSERT_EQ(file[i], 0) << "offset " << i;
  // The player's part: 150 bytes, the name and the three spell names.
  std::vector<uint8_t> image(kSaveFileSize, 0);
  SaveWriter out(image);
  WritePlayerSection(out);
  // Each spell name counts as one byte plus its characters, so a five-letter name adds 6. The loop
  // takes the names of SpellTable entries 1, 3 and 5, the spells the small game has learned.
  std::size_t names = 4;
  for (int i : {1, 3, 5}) names += 1 + SpellTable[i].Name.size();
  // The writer's position starts at kSaveDataStart, so the difference from it is the length of the
  // player section alone.
  EXPECT_EQ(out.Pos(), kSaveDataStart + 150 + names);
}

TEST_F(SaveTest, TheHeaderIsNoiseDrawnByteByByteWithOneInFourZero) {
  std::vector<long long> draws;
  // Two draws go to each header byte: first the noise value, then a value from 1 to 4 where 1
  // replaces the noise with zero. At byte 5 the draws are 6 and 2, giving 6; at byte 8 they are 9
  // and 1, giving 0.
  for (int i = 0; i < 256; ++i) {
    draws.push_back(i % 255 + 1);
    draws.push_back(i % 4 + 1);  // a 1 puts a zero in place of the noise
  }
  std::vector<uint8_t> image;
  {
    // The braces end the script right after the build, so only BuildSaveImage takes these draws.
    ScriptedRandom r(draws);
    image = BuildSaveImage();
  }
  for (std::size_t i = 0; i < kSaveDataStart; ++i) {
    // The four checksum bytes live inside the header but are overwritten after the noise, so they
    // are skipped.
    if (i >= kChecksumOffset && i < kChecksumOffset + 4) continue;
    EXPECT_EQ(image[i], i % 4 == 0 ? 0 : i % 255 + 1) << "offset " << i;
  }
}

TEST_F(SaveTest, TheChecksumIsTheSumOfTheDataBytesLowByteFirst) {
  const std::vector<uint8_t> plain = PlainImage();
  uint32_t sum = 0;
  for (std::size_t i = kSaveDataStart; i < plain.size(); ++i) sum += plain[i];
  // A sum above 255 makes sure the second checksum byte is actually exercised.
  ASSERT_GT(sum, 255u);
  EXPECT_EQ(plain[kChecksumOffset], sum & 0xFF);
  EXPECT_EQ(plain[kChecksumOffset + 1], (sum >> 8) & 0xFF);
  EXPECT_EQ(plain[kChecksumOffset + 2], (sum >> 16) & 0xFF);
  // The top byte stays zero because even 65536 bytes of 255 sum to 16,711,680, which is below
  // 2^24.
  EXPECT_EQ(plain[kChecksumOffset + 3], 0);
}

TEST_F(SaveTest, TheScrambleLeavesZeroAndTheMaskAndChangesEveryOtherByte) {
  std::vector<uint8_t> bytes(kSaveDataStart + 256);
  // Every byte value from 0 to 255 appears once after the header, so one pass checks the scramble
  // on all values.
  for (int b = 0; b < 256; ++b) bytes[kSaveDataStart + b] = static_cast<uint8_t>(b);
  std::vector<uint8_t> scrambled = bytes;
  ScrambleBytes(scrambled, kSaveDataStart, scrambled.size());
  for (int b = 0; b < 256; ++b) {
    const uint8_t s = scrambled[kSaveDataStart + b];
    // Only 0 and kScrambleMask map to themselves; every other value must change.
    if (b == 0 || b == kScrambleMask) EXPECT_EQ(s, b);
    else EXPECT_NE(s, b) << b;
  }
  // Its own inverse, so no two bytes meet.
  ScrambleBytes(scrambled, kSaveDataStart, scrambled.size());
  // Scrambling twice gives back the input, so the scramble is a one-to-one mapping and no two
  // values share a result.
  EXPECT_EQ(scrambled, bytes);
  // And in a real file: the header is never scrambled, the data always.
  const std::vector<uint8_t> file = BuildSaveImage();
  std::vector<uint8_t> plain = file;
  UnscrambleImage(plain);
  EXPECT_TRUE(std::equal(file.begin(), file.begin() + kSaveDataStart, plain.begin()));
  // The comparison stops at the plain data's end, because the zeros after it stay the same either
  // way.
  for (std::size_t i = kSaveDataStart; i < DataEnd(plain); ++i)
    EXPECT_EQ(file[i] != plain[i], plain[i] != 0 && plain[i] != kScrambleMask) << i;
}

TEST_F(SaveTest, TheHeaderNoiseDoesNotMatterToALoad) {
  ASSERT_TRUE(Save("noisy"));
  std::vector<uint8_t> file = ReadBytes(SaveDir() / "noisy.sav");
  // Every header byte is inverted except the four checksum bytes, so only the noise changes.
  for (std::size_t i = 0; i < kSaveDataStart; ++i)
    if (i < kChecksumOffset || i >= kChecksumOffset + 4) file[i] = static_cast<uint8_t>(~file[i]);
  WriteBytes(SaveDir() / "noisy.sav", file);
  // Gold is set to a different value first, so the check that follows shows the load really
  // restored the saved 1234.
  Player.GoldPieces = 1;
  EXPECT_TRUE(Load("noisy.sav")) << testing::PrintToString(MessagesShown());
  EXPECT_EQ(Player.GoldPieces, 1234);
}

// The village's monsters, one in each state a monster can be in and each
// with another as its old state; the dead one off the map, as its death
// left it before the next turn took it out of the chain.
TEST_F(SaveTest, AMonsterInEveryStateComesBackFromTheFile) {
  const std::vector<std::string> states = {"Attack", "Retreat", "Evade", "Random", "Idle",
                                           "Asleep", "Confused", "Blind", "Stand",  "Dead"};
  const auto n = static_cast<int16_t>(states.size());
  auto& list = Level.MonsterList;
  // Entry 0 is the chain's head and holds no monster, so there is one entry more than states and
  // MonstCount includes it.
  list.assign(states.size() + 1, Monster{});
  list[0].IsHead = true;
  list[0].NextIndex = 1;
  for (int16_t i = 1; i <= n; ++i) {
    Monster& m = list[static_cast<size_t>(i)];
    m.Name = MonsterTypes[i].Name;
    m.TileID = MonsterTileNumber(i);
    m.LevelX = static_cast<int16_t>(20 + i);
    m.LevelY = 30;
    m.HP = 4;
    m.State = states[static_cast<size_t>(i - 1)];
    // Each old state is the next state in the list, wrapping around: monster 1 gets Retreat, and
    // monster 10 (Dead) gets Attack.
    m.OldState = states[static_cast<size_t>(i % n)];
    m.PrevIndex = static_cast<int16_t>(i - 1);
    // The last monster's next index is 0, which points back at the head and closes the chain.
    m.NextIndex = i < n ? static_cast<int16_t>(i + 1) : int16_t{0};
    m.IsLast = i == n;
  }
  // The last monster, the Dead one, is placed at 0,0, off the map.
  list.back().LevelX = list.back().LevelY = 0;
  Level.MonstCount = static_cast<int16_t>(n + 1);
  auto monsterLines = [] {
    std::ostringstream out;
    MonsterLines(out);
    return out.str();
  };
  const std::string saved = monsterLines();
  ASSERT_TRUE(Save("states"));

  // The level is emptied before the load, so anything found afterwards came from the file.
  list.assign(1, Monster{});
  Level.MonstCount = 0;
  ASSERT_TRUE(Load("states.sav")) << testing::PrintToString(MessagesShown());
  EXPECT_EQ(monsterLines(), saved);
  std::vector<std::string> loaded;
  for (size_t i = 1; i < list.size(); ++i) loaded.push_back(list[i].State);
  std::vector<std::string> want = states;
  // Both lists are sorted, so the check asks only that every state came back, not in what order.
  std::sort(loaded.begin(), loaded.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(loaded, want);
}

TEST_F(SaveTest, SavedTwiceTheDataBytesAreTheSame) {
  ASSERT_TRUE(Save("one"));
  ASSERT_TRUE(Save("two"));
  const std::vector<uint8_t> a = ReadBytes(SaveDir() / "one.sav"), b = ReadBytes(SaveDir() / "two.sav");
  ASSERT_EQ(a.size(), kSaveFileSize);
  // The data bytes and the checksum match between the two saves, while the noise before the
  // checksum differs.
  EXPECT_TRUE(std::equal(a.begin() + kSaveDataStart, a.end(), b.begin() + kSaveDataStart));
  EXPECT_TRUE(std::equal(a.begin() + kChecksumOffset, a.begin() + kChecksumOffset + 4, b.begin() + kChecksumOffset));
  EXPECT_FALSE(std::equal(a.begin(), a.begin() + kChecksumOffset, b.begin())) << "fresh noise each time";
}

TEST_F(SaveTest, SavExtensionIsAddedUnlessTheNameEndsInIt) {
  struct Case {
    const char* name;
    const char* file;
  };
  // The .sav test ignores case, so HERO.SAV and Mixed.SaV are kept as given. Only a name ending in
  // ".sav" with its dot is left alone: "sav", "x.sa" and "my.savegame" all gain the extension,
  // while ".sav" stays as it is.
  const Case cases[] = {
      {"hero", "hero.sav"},         {"hero.sav", "hero.sav"},       {"HERO.SAV", "HERO.SAV"},
      {"Mixed.SaV", "Mixed.SaV"},   {"my.savegame", "my.savegame.sav"}, {"x.sa", "x.sa.sav"},
      {"sav", "sav.sav"},           {".sav", ".sav"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SavePathFor(c.name), (SaveDir() / c.file).string()) << c.name;
    ASSERT_TRUE(Save(c.name)) << c.name;
    // After a save, Saves.SaveFileName holds the full path in the save folder, not the name that
    // was typed.
    EXPECT_EQ(Saves.SaveFileName, (SaveDir() / c.file).string()) << "the full path stays in the name";
    EXPECT_EQ(fs::file_size(SaveDir() / c.file), kSaveFileSize) << c.name;
  }
}

TEST_F(SaveTest, ANameThatIsNoBareFileNameIsRefused) {
  // Empty, dot, dot-dot and any name containing a slash are refused by both save and load before
  // any file is touched.
  for (const char* name : {"", ".", "..", "../escape", "a/b", "/tmp/x"}) {
    Messages = MessageState{};
    EXPECT_FALSE(Save(name)) << name;
    EXPECT_TRUE(ShowsSaveFailure(kSaveBadFileName)) << name;
    Messages = MessageState{};
    EXPECT_FALSE(Load(name)) << name;
    EXPECT_TRUE(ShowsLoadFailure(kSaveBadFileName)) << name;
  }
  // Nothing was written into the save folder, and nothing was written into the program's bin
  // folder through "../escape".
  EXPECT_TRUE(FolderNames().empty());
  EXPECT_FALSE(fs::exists(root / "bin" / "escape.sav"));
}

// The longest file name a save takes is written, its temporary file
// included; one byte more is refused as a name, not met as a disk error.
TEST_F(SaveTest, TheLongestFileNameSavesAndOneByteMoreIsRefused) {
  // Four characters are left free for ".sav", so the final file name is exactly
  // kMaxSaveFileNameBytes long.
  const std::string longest(kMaxSaveFileNameBytes - 4, 'n');
  ASSERT_TRUE(Save(longest)) << testing::PrintToString(MessagesShown());
  EXPECT_EQ(fs::file_size(SaveDir() / (longest + ".sav")), kSaveFileSize);
  ASSERT_TRUE(Load(longest + ".sav")) << testing::PrintToString(MessagesShown());
  Messages = MessageState{};
  // One character more goes over the limit and is reported as a bad file name. The folder then
  // still holds only the longest file.
  EXPECT_FALSE(Save(longest + "n"));
  EXPECT_TRUE(ShowsSaveFailure(kSaveBadFileName)) << testing::PrintToString(MessagesShown());
  EXPECT_EQ(FolderNames(), std::vector<std::string>{longest + ".sav"});
}

TEST_F(SaveTest, AValueItsFieldCannotHoldFailsTheSaveAndLeavesTheOldFile) {
  ASSERT_TRUE(Save("kept"));
  const std::vector<uint8_t> old = ReadBytes(SaveDir() / "kept.sav");
  struct Case {
    const char* what;
    void (*spoil)();
    int number;
  };
  // The first four cases are values too large or negative for their field and fail as overflow.
  // The last puts a spell name in the list without its learned flag and fails as bad data.
  const Case cases[] = {
      {"negative armour class", [] { Player.ArmourClass = -1; }, kSaveOverflow},
      {"poison above 255", [] { Player.PoisonedTurns = 256; }, kSaveOverflow},
      {"negative spells to learn", [] { Player.SpellsToLearn = -1; }, kSaveOverflow},
      {"a name of 256 characters", [] { Player.CharName = std::string(256, 'n'); }, kSaveOverflow},
      {"a spell name without its flag", [] { LearnedSpells[4] = SpellTable[7].Name; }, kSaveBadData},
  };
  for (const Case& c : cases) {
    // The game is rebuilt before each spoil, so one case's change never carries into the next.
    MakeSmallGame();
    c.spoil();
    Messages = MessageState{};
    EXPECT_FALSE(Save("kept")) << c.what;
    EXPECT_TRUE(ShowsSaveFailure(c.number)) << c.what;
    // A failed save leaves the earlier file unchanged, byte for byte.
    EXPECT_EQ(ReadBytes(SaveDir() / "kept.sav"), old) << c.what;
  }
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"kept.sav"});
}

TEST_F(SaveTest, ANegativeWornSumAndA255CharacterNameStillSave) {
  Player.WornModSTR = -1;
  Player.WornStealth = -7;
  // 255 characters is accepted where 256 fails, and negative worn-item sums are written without an
  // overflow error.
  Player.CharName = std::string(255, 'n');
  EXPECT_TRUE(Save("cursed")) << testing::PrintToString(MessagesShown());
}

TEST_F(SaveTest, AFailureAtAnyWriteStepLeavesTheOldFileAndNoTemporaryFile) {
  ASSERT_TRUE(Save("atomic"));
  const std::vector<uint8_t> old = ReadBytes(SaveDir() / "atomic.sav");
  Player.GoldPieces = 999999;
  for (SaveWriteStep step : {SaveWriteStep::Create, SaveWriteStep::Write, SaveWriteStep::Flush,
                             SaveWriteStep::Close, SaveWriteStep::Rename}) {
    // Each step fails once for a save that would replace a file and once for a save that would
    // create a new one.
    for (const char* name : {"atomic", "fresh"}) {
      SaveHooks.FailStep = [step](SaveWriteStep s) { return s == step; };
      SaveHooks.FailNumber = kSaveDiskFull;
      Messages = MessageState{};
      EXPECT_FALSE(Save(name)) << static_cast<int>(step);
      EXPECT_TRUE(ShowsSaveFailure(kSaveDiskFull)) << static_cast<int>(step);
      EXPECT_EQ(ReadBytes(SaveDir() / "atomic.sav"), old) << static_cast<int>(step);
      // After a failure only the old file is left, with no temporary file and no partly written
      // fresh.sav.
      EXPECT_EQ(FolderNames(), std::vector<std::string>{"atomic.sav"})
          << "step " << static_cast<int>(step) << ": no temporary file and no empty new file";
    }
  }
  SaveHooks.FailStep = nullptr;
  // With the failure hook cleared, the same save succeeds, and the load shows the replaced file
  // holds the new gold.
  ASSERT_TRUE(Save("atomic"));
  Player.GoldPieces = 0;
  ASSERT_TRUE(Load("atomic.sav"));
  EXPECT_EQ(Player.GoldPieces, 999999) << "the replaced file is the new one";
}

TEST_F(SaveTest, AMissingSaveFolderIsError76ForSaveAndLoad) {
  fs::remove_all(SaveDir());
  EXPECT_FALSE(Save("nowhere"));
  EXPECT_TRUE(ShowsSaveFailure(kSavePathNotFound)) << testing::PrintToString(MessagesShown());
  Messages = MessageState{};
  // The snapshot is taken after the failed save and before the load, so the comparison judges the
  // load alone.
  const std::string before = SavedStateSnapshot();
  EXPECT_FALSE(Load("nowhere.sav"));
  EXPECT_TRUE(ShowsLoadFailure(kSavePathNotFound)) << testing::PrintToString(MessagesShown());
  EXPECT_EQ(SavedStateSnapshot(), before);
}

TEST_F(SaveTest, AMissingFileIsError53AndChangesNothing) {
  const std::string before = SavedStateSnapshot();
  EXPECT_FALSE(Load("absent.sav"));
  EXPECT_TRUE(ShowsLoadFailure(kSaveFileNotFound));
  EXPECT_EQ(SavedStateSnapshot(), before) << "the spells and known kinds stay as they were";
  // The file name is recorded as a full path even when the load fails.
  EXPECT_EQ(Saves.SaveFileName, (SaveDir() / "absent.sav").string());
}

// The screen's check before a load reads the whole file as a load does but
// puts nothing of it on the game; a file the load would refuse it refuses
// with the same lines.
TEST_F(SaveTest, TheCheckBeforeALoadReadsTheFileAndChangesNothing) {
  ASSERT_TRUE(Save("checked"));
  Player.GoldPieces = 1;
  const std::string before = SavedStateSnapshot();
  // CheckSavedGame takes the bare name from Saves.SaveFileName and reports through
  // Saves.SaveFailed, not through a return value.
  Saves.SaveFileName = "checked.sav";
  CheckSavedGame();
  EXPECT_FALSE(Saves.SaveFailed) << testing::PrintToString(MessagesShown());
  EXPECT_EQ(SavedStateSnapshot(), before);

  std::vector<uint8_t> file = ReadBytes(SaveDir() / "checked.sav");
  // Cutting the file to 100 bytes makes the check fail on length before it reads anything else.
  file.resize(100);
  WriteBytes(SaveDir() / "checked.sav", file);
  Saves.SaveFileName = "checked.sav";
  CheckSavedGame();
  EXPECT_TRUE(Saves.SaveFailed);
  EXPECT_TRUE(ShowsLoadFailure(kSaveBadLength));
  EXPECT_EQ(SavedStateSnapshot(), before);
}

TEST_F(SaveTest, TheFolderIsCreatedAtStartUpBesideTheProgramOrElseInTheUsersDataFolder) {
  // Beside the program when it can be.
  fs::remove_all(SaveDir());
  EnsureSaveFolder();
  EXPECT_TRUE(fs::is_directory(SaveDir()));
  EXPECT_EQ(SaveFolder(), SaveDir().string());
  // A program folder where no folder can be made: the data folder.
  WriteBytes(root / "plainfile", {1});
  // The program folder is placed under a plain file, so no folder can be created beside it.
  sys->programFolder = (root / "plainfile" / "bin").string();
  EnsureSaveFolder();
  // The fallback is the Save folder under the user's data folder, which in this test is rooted at
  // root/xdg.
  const fs::path user = root / "xdg" / "vexholm" / "Save";
  EXPECT_TRUE(fs::is_directory(user));
  EXPECT_EQ(SaveFolder(), user.string());
  ASSERT_TRUE(Save("elsewhere"));
  EXPECT_EQ(fs::file_size(user / "elsewhere.sav"), kSaveFileSize);
  ASSERT_TRUE(Load("elsewhere.sav"));
  // Neither can be made: nothing ends, and a save reports the missing folder.
  fs::remove_all(root / "xdg");
  // A plain file where the data folder should be means neither place can hold a folder. The
  // startup call must return without throwing.
  WriteBytes(root / "xdg", {1});
  EXPECT_NO_THROW(EnsureSaveFolder());
  Messages = MessageState{};
  EXPECT_FALSE(Save("nowhere"));
  EXPECT_TRUE(ShowsSaveFailure(kSavePathNotFound)) << testing::PrintToString(MessagesShown());
}

// ---- Hostile files: each takes the failure path with the game unchanged ----

class HostileFileTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // The good file is kept in both forms: scrambled as it lies on disk, and unscrambled for edits
    // that Forge turns back into a file.
    ASSERT_TRUE(Save("good"));
    good = ReadBytes(SaveDir() / "good.sav");
    goodPlain = good;
    UnscrambleImage(goodPlain);
    // The running game differs from the file in every section it holds.
    Player.GoldPieces = 77;
    Player.CharName = "Other";
    Player.HeroismTurns = 5;
    SpellTable[2].Learned = true;
    LearnedSpells[4] = SpellTable[2].Name;
    ZandrekWin()["Gold"].Caption = "77";
  }

  // Offset of the spells' flags in the small game's data.
  static std::size_t SpellFlagsAt() { return kSaveDataStart + 1 + 4 + 111; }

  // Loads `file` and expects the failure lines with `number` and the game
  // as it was.
  void ExpectRefused(const std::string& what, const std::vector<uint8_t>& file, int number) {
    // The snapshot is taken after the file is written and before the load, so only the load is
    // judged.
    WriteBytes(SaveDir() / "hostile.sav", file);
    const std::string before = SavedStateSnapshot();
    Messages = MessageState{};
    EXPECT_FALSE(Load("hostile.sav")) << what;
    EXPECT_TRUE(ShowsLoadFailure(number)) << what << ": " << testing::PrintToString(MessagesShown());
    EXPECT_EQ(SavedStateSnapshot(), before) << what;
    // An empty sleep list shows the refusal caused no pause.
    EXPECT_TRUE(sys->sleeps.empty()) << what;
  }

  std::vector<uint8_t> good, goodPlain;
};

TEST_F(HostileFileTest, FilesOfTheWrongLengthAreRefused) {
  struct Case {
    const char* what;
    std::size_t size;
  };
  // Resizing pads with zeros, so the one-byte-long file is the good file plus a single zero.
  for (const Case& c : {Case{"empty", 0}, Case{"short", 1000}, Case{"one byte short", kSaveFileSize - 1},
                        Case{"one byte long", kSaveFileSize + 1}, Case{"twice as long", 2 * kSaveFileSize}}) {
    std::vector<uint8_t> file = good;
    file.resize(c.size, 0);
    ExpectRefused(c.what, file, kSaveBadLength);
  }
}

TEST_F(HostileFileTest, AFolderInPlaceOfTheFileIsRefused) {
  // A folder named like a save file is refused as having the wrong length.
  fs::create_directories(SaveDir() / "dir.sav");
  const std::string before = SavedStateSnapshot();
  EXPECT_FALSE(Load("dir.sav"));
  EXPECT_TRUE(ShowsLoadFailure(kSaveBadLength)) << testing::PrintToString(MessagesShown());
  EXPECT_EQ(SavedStateSnapshot(), before);
}

TEST_F(HostileFileTest, ForgedChecksumsOverBadPlayerFieldsAreRefused) {
  struct Case {
    const char* what;
    void (*spoil)();  // the game a forger saves
  };
  // Each case spoils a game that Save may still accept (case 234 saves a 255-character name), and
  // the image is built directly from it. The refusal must therefore come from the load's own
  // checks.
  const Case cases[] = {
      {"level 0", [] { Player.ExpLevel = 0; }},
      {"level 41", [] { Player.ExpLevel = 41; }},
      {"no hit points at most", [] { Player.MaxHitPoints = 0; }},
      {"negative mana at most", [] { Player.MaxManaPoints = -4; }},
      {"off the map to the left", [] { Player.PlayerX = 0; }},
      {"off the map below", [] { Player.PlayerY = 81; }},
      {"past the last column", [] { Player.PlayerX = 129; }},
      {"a picture that is no tile", [] { Player.WalkFrame = 30000; }},
      {"a name of 14 characters", [] { Player.CharName = "Fourteen chars"; }},
      {"a name of 255 characters", [] { Player.CharName = std::string(255, 'x'); }},
      {"a control character in the name", [] { Player.CharName = "Ay\tla"; }},
      {"more spells remembered than learned", [] { Player.SpellsKnown = 4; }},
      {"17 spells remembered", [] { Player.SpellsKnown = 17; }},
      {"negative spells remembered", [] { Player.SpellsKnown = -1; }},
      {"a spell name the table lacks", [] { LearnedSpells[2] = "Fireball Supreme"; }},
      {"a spell listed twice", [] { LearnedSpells[2] = LearnedSpells[1]; SpellTable[3].Learned = false; SpellTable[4].Learned = true; }},
      {"a name whose spell is not learned", [] { SpellTable[3].Learned = false; SpellTable[4].Learned = true; }},
      {"forgotten but never learned", [] { SpellTable[9].Forgotten = true; }},
  };
  const std::string running = SavedStateSnapshot();
  const PlayerState runningPlayer = Player;
  const auto runningSpells = LearnedSpells;
  const auto runningTable = SpellTable;
  for (const Case& c : cases) {
    MakeSmallGame();
    c.spoil();
    std::vector<uint8_t> file = BuildSaveImage();
    // The running game is put back before the load, and the following assert proves it matches, so
    // the comparison in ExpectRefused is made against the unspoiled game.
    Player = runningPlayer;
    LearnedSpells = runningSpells;
    SpellTable = runningTable;
    ASSERT_EQ(SavedStateSnapshot(), running);
    ExpectRefused(c.what, file, kSaveBadData);
  }
}

TEST_F(HostileFileTest, ForgedChecksumsOverBadSpellBytesAreRefused) {
  struct Case {
    const char* what;
    std::size_t offset;  // from the spells' flags
    uint8_t value;
    int number;
  };
  // Offsets are counted from the first spell flag, and the flags lie two bytes apart: 2 * 6 is the
  // seventh flag.
  const Case cases[] = {
      // One more learned flag than names: the next byte read as a name is
      // the count of spells to learn, then the data runs short of a name.
      {"a learned flag without its name", 2 * 6, 255, kSaveBadData},
      {"a learned flag fewer than names", 0, 0, kSaveBadData},
      {"all sixteen learned", 0, 255, kSaveBadData},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> plain = goodPlain;
    // This case is special: all sixteen flags, at offsets 0, 2, up to 30, are set to 255, and the
    // table's offset and value go unused.
    if (std::string(c.what) == "all sixteen learned") {
      for (int i = 0; i < 16; ++i) plain[SpellFlagsAt() + 2 * i] = 255;
    } else {
      plain[SpellFlagsAt() + c.offset] = c.value;
    }
    ExpectRefused(c.what, Forge(plain), c.number);
  }
}

TEST_F(HostileFileTest, NoiseIsRefusedWhetherOrNotItsChecksumWasForged) {
  // The fixed seed makes the twenty noise files the same on every run.
  std::mt19937 gen(20261213);
  for (int round = 0; round < 20; ++round) {
    std::vector<uint8_t> noise(kSaveFileSize);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(gen());
    // With the checksum made to match, the noise must fail on its content as bad data, not as a
    // checksum error.
    ExpectRefused("forged noise " + std::to_string(round), Forge(noise), kSaveBadData);
  }
}

// A wrong checksum is a damaged file like any other: refused with its own
// number and reason, the game as it was, no pause, and the program goes on.
TEST_F(HostileFileTest, ABadChecksumIsRefusedAndEndsNothing) {
  // Whatever would end the program ends this test.
  Handlers().OnQuit = Form_Terminate;
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  std::vector<uint8_t> oneByte = good;
  // Flipping the low bit moves the byte sum by one, just enough to break the checksum.
  oneByte[kSaveDataStart + 10] ^= 0x01;
  // This noise is not forged, so its checksum is wrong, unlike the forged noise in the earlier
  // test.
  std::vector<uint8_t> noise(kSaveFileSize);
  std::mt19937 gen(7);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(gen());
  std::vector<uint8_t> pastData = good;
  pastData[kSaveFileSize - 1] = 3;  // the sum covers the zeros after the data too
  for (const Case& c : {Case{"one data byte altered", oneByte}, Case{"noise", noise}, Case{"past the data", pastData}}) {
    // The sleep list is cleared each round, so the no-pause check in ExpectRefused covers this
    // case alone.
    sys->sleeps.clear();
    ExpectRefused(c.what, c.file, kSaveBadChecksum);
    EXPECT_EQ(LastMessage(), ">Error 1003 : The file is damaged: its checksum does not match") << c.what;
    // The quit handler is set to Form_Terminate, so any attempt to end the program would show in
    // Terminated().
    EXPECT_FALSE(Terminated()) << c.what;
    // The check the screen makes before a load refuses it the same way.
    const std::string before = SavedStateSnapshot();
    Messages = MessageState{};
    Saves.SaveFileName = "hostile.sav";
    // The pre-load check must refuse the same file with the same failure number and leave the game
    // untouched.
    CheckSavedGame();
    EXPECT_TRUE(Saves.SaveFailed) << c.what;
    EXPECT_TRUE(ShowsLoadFailure(kSaveBadChecksum)) << c.what;
    EXPECT_EQ(SavedStateSnapshot(), before) << c.what;
    EXPECT_FALSE(Terminated()) << c.what;
  }
}

}  // namespace
}  // namespace vx
