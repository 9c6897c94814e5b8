// Test support for saved games: a save folder of the test's own beside a
// program folder of its own, the shipped game data, a small fixed game, and
// the file helpers the save tests share.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "game_test.h"
#include "kit/save_snapshot.h"
#include "platform/display.h"
#include "kit/shipped_gamedata.h"
#include "player/player.h"
#include "savegame/savegame.h"

namespace vx {

namespace fs = std::filesystem;

class SaveTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseShippedGameData();
    Display.MediaFolder = VEXHOLM_SOURCE_DIR "/media";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() /
           ("vexholm_save_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(root);
    fs::create_directories(root / "bin" / "Save");
    sys->programFolder = (root / "bin").string();
    if (const char* old = std::getenv("XDG_DATA_HOME")) oldXdg = old;
    // Never the real home's data folder.
    ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    MakeSmallGame();
  }
  void TearDown() override {
    if (oldXdg) ::setenv("XDG_DATA_HOME", oldXdg->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // A character of level 3 with two spells remembered and one forgotten.
  static void MakeSmallGame() {
    PlayerState& p = Player;
    p = PlayerState{};
    p.CharName = "Ayla";
    PlacePlayer(64, 40);
    p.WalkFrame = NamedTiles.WizardDown1;
    p.ExpLevel = 3;
    p.ExpPoints = 160;
    p.GoldPieces = 1234;
    p.MaxSTR = 16, p.MaxINT = 17, p.MaxWIS = 12, p.MaxDEX = 14, p.MaxCON = 15, p.MaxCHA = 9;
    p.STR = 16, p.INT = 17, p.WIS = 12, p.DEX = 14, p.CON = 15, p.CHA = 9;
    p.HitPoints = 20, p.MaxHitPoints = 25;
    p.ManaPoints = 4, p.MaxManaPoints = 7;
    p.ArmourClass = 9;
    p.PlayerSpeed = 10;
    p.SavingBase = 20, p.PerceptionBase = 10;
    p.SenseRadius = 1;
    p.SpellsKnown = 2;
    p.SpellsToLearn = 1;
    p.SpellsAllowed = 3;
    p.Luck = 0;
    p.DeepestDepth = 4;
    for (SpellInfo& s : SpellTable) s.Learned = s.Forgotten = false;
    for (int i : {1, 3, 5}) SpellTable[i].Learned = true;
    SpellTable[5].Forgotten = true;
    LearnedSpells = {};
    LearnedSpells[1] = SpellTable[1].Name;
    LearnedSpells[2] = SpellTable[3].Name;
    LearnedSpells[3] = SpellTable[5].Name;
  }

  fs::path SaveDir() const { return root / "bin" / "Save"; }

  static std::vector<uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // The names in the save folder, hidden ones too.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(SaveDir())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static bool Save(const std::string& name) {
    Saves.SaveFileName = name;
    SaveGame();
    return !Saves.SaveFailed;
  }
  static bool Load(const std::string& name) {
    Saves.SaveFileName = name;
    LoadGame();
    return !Saves.SaveFailed;
  }

  // The running game's file before the scramble, as a forger would edit it.
  static std::vector<uint8_t> PlainImage() {
    std::vector<uint8_t> image = BuildSaveImage();
    UnscrambleImage(image);
    return image;
  }
  // Puts a true checksum on edited data and scrambles it: the file reaches
  // the sections.
  static std::vector<uint8_t> Forge(std::vector<uint8_t> plain) {
    plain.resize(kSaveFileSize);
    const int32_t sum = SumBytes(plain, kSaveDataStart, plain.size());
    for (int i = 0; i < 4; ++i) plain[kChecksumOffset + i] = static_cast<uint8_t>((static_cast<uint32_t>(sum) >> (8 * i)) & 0xFF);
    UnscrambleImage(plain);  // the scramble is its own inverse
    return plain;
  }

  // The two red lines of a failed load with this error number.
  bool ShowsLoadFailure(int number) const {
    const std::vector<std::string> lines = MessagesShownInColour();
    for (size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i] == ">Error while trying to load saved game! |Red" &&
          lines[i + 1].rfind(">Error " + std::to_string(number) + " : ", 0) == 0 && lines[i + 1].size() > 12 &&
          lines[i + 1].substr(lines[i + 1].size() - 4) == "|Red")
        return true;
    return false;
  }
  bool ShowsSaveFailure(int number) const {
    const std::vector<std::string> lines = MessagesShownInColour();
    for (size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i] == ">Error while trying to save... GAME NOT SAVED !|Red" &&
          lines[i + 1].rfind(">Error " + std::to_string(number) + " : ", 0) == 0 &&
          lines[i + 1].substr(lines[i + 1].size() - 4) == "|Red")
        return true;
    return false;
  }

  fs::path root;
  std::optional<std::string> oldXdg;
};

}  // namespace vx
