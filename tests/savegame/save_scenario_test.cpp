// A saved game as a player uses it: play in the village, save, go down,
// die, start again and load; the saved character comes back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "kit/game_driver.h"
#include "monsters/player_death.h"
#include "monsters/turn.h"
#include "player/pack.h"
#include "player/player.h"
#include "shops/shops.h"
#include "render/status_panel.h"
#include "savegame/savegame.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// A program folder of the test's own, and never the real home's data folder.
struct ScratchFolders {
  ScratchFolders() {
    root = fs::temp_directory_path() / ("vexholm_save_scenario_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bin" / "Save");
    if (const char* old = std::getenv("XDG_DATA_HOME")) oldXdg = old;
    ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
  }
  ~ScratchFolders() {
    if (oldXdg) ::setenv("XDG_DATA_HOME", oldXdg->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  std::string Bin() const { return (root / "bin").string(); }
  fs::path root;
  std::optional<std::string> oldXdg;
};

std::vector<std::string> PackRowTexts() {
  std::vector<std::string> rows;
  for (int i = 1; i <= CurInv.Count(); ++i) rows.push_back(CurInv.Row(i)->Text);
  return rows;
}

// Every row of the six stocks, shop by shop.
std::vector<std::string> StockNames() {
  std::vector<std::string> names;
  for (const auto* stock : {&Stocks.ArmorShoppeStock, &Stocks.AlchemistStock, &Stocks.MagikShoppeStock,
                            &Stocks.GeneralStoreStock, &Stocks.ArmoryStock, &Stocks.InnStock})
    for (std::size_t i = 1; i < stock->size(); ++i) names.push_back((*stock)[i].FullName + " " + std::to_string((*stock)[i].Value));
  return names;
}

TEST(SaveScenario, AGameSavedInTheVillageComesBackAfterADeathAndANewStart) {
  ScratchFolders folders;
  GameDriver game;
  game.StartNewGame(4242);
  game.Sys().programFolder = folders.Bin();
  for (int key : {ScanCode::Pad6, ScanCode::Pad2, ScanCode::Pad4, ScanCode::Pad8}) game.Press(key);

  // What the character has come to: gold, a second spell, a higher level.
  Player.GoldPieces = 4321;
  Player.ExpLevel = 5;
  Player.ExpPoints = 250;
  int second = 0;
  for (int i = kMaxSpells; i >= 1 && !second; --i)
    if (!SpellTable[i].Learned) second = i;
  ASSERT_GT(second, 0);
  SpellTable[second].Learned = true;
  LearnedSpells[Player.SpellsKnown + 1] = SpellTable[second].Name;
  ++Player.SpellsKnown;
  const PlayerState saved = Player;
  const auto savedSpells = LearnedSpells;
  const std::vector<std::string> savedRows = PackRowTexts();
  const std::string savedWeapon = EquipWeapon.Name;
  const std::vector<std::string> savedStocks = StockNames();
  ASSERT_FALSE(savedRows.empty());
  ASSERT_FALSE(savedWeapon.empty());

  // F5 in the village opens the screen; its SAVE calls SaveGame.
  ASSERT_TRUE(game.Press(ScanCode::F5));
  ASSERT_TRUE(Screens.SavingGame);
  Saves.SaveFileName = "journey";
  SaveGame();
  ASSERT_FALSE(Saves.SaveFailed) << game.RecentKeysText();
  game.AnswerDialogs();
  ASSERT_TRUE(fs::exists(folders.root / "bin" / "Save" / "journey.sav"));

  // Down the stairs, and a death there.
  ASSERT_TRUE(game.TakeStairsTo(1, 400, [] { return true; })) << game.RecentKeysText();
  MonstersTurn = [] {
    World.PlayerDeadFlag = true;
    PlayerDead();
  };
  game.Press(ScanCode::Pad5);
  ASSERT_TRUE(game.GameOver());

  // A new character, then F8 and the screen's LOAD: the village is built
  // again and the file read over it.
  game.StartNewGame(77);
  game.Sys().programFolder = folders.Bin();
  ASSERT_NE(Player.GoldPieces, saved.GoldPieces);
  ASSERT_NE(StockNames(), savedStocks);  // the new game restocked
  ASSERT_TRUE(game.Press(ScanCode::F8));
  ASSERT_TRUE(Screens.LoadingGame);
  World.CurrentDepth = 0;
  ResetDisplayFlags();
  BuildLevel();
  Saves.SaveFileName = "journey.sav";
  LoadGame();
  ASSERT_FALSE(Saves.SaveFailed);
  game.AnswerDialogs();

  EXPECT_EQ(Player.CharName, saved.CharName);
  EXPECT_EQ(Player.GoldPieces, 4321);
  EXPECT_EQ(Player.ExpLevel, 5);
  EXPECT_EQ(Player.ExpPoints, 250);
  EXPECT_EQ(Player.SpellsKnown, saved.SpellsKnown);
  EXPECT_EQ(Player.PlayerX, saved.PlayerX);
  EXPECT_EQ(Player.PlayerY, saved.PlayerY);
  EXPECT_TRUE(SpellTable[second].Learned);
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(LearnedSpells[i], savedSpells[i]) << i;
  EXPECT_EQ(ZandrekWin()["Gold"].Caption, "4321");
  // The pack, the wielded weapon and the shops' goods as they were.
  EXPECT_EQ(PackRowTexts(), savedRows);
  EXPECT_EQ(EquipWeapon.Name, savedWeapon);
  EXPECT_EQ(StockNames(), savedStocks);

  // And the loaded game plays on.
  MonstersTurn = LevelObjects;
  EXPECT_TRUE(game.Press(ScanCode::Pad5));
  EXPECT_TRUE(game.Problems().empty()) << testing::PrintToString(game.Problems());
}

}  // namespace
}  // namespace vx
