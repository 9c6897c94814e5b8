// A request to end from outside (SIGTERM, SIGINT) at each stage of the whole
// program, played on the scripted platform: before the start menu is up the
// end says why and fails; from then on it is the clean end of a game,
// wherever the game stands or waits.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/save_codec.h"
#include "core/state.h"
#include "core/windows.h"
#include "kit/game_driver.h"
#include "platform/display.h"
#include "platform/events.h"
#include "savegame/save_screen.h"
#include "savegame/savegame.h"
#include "shops/shop_screen.h"
#include "startup/startup.h"

namespace fs = std::filesystem;

namespace vx {
namespace {

constexpr const char* kEndedEarly = " before the start menu was up.";

ScriptedPlatform* g_sys = nullptr;
fs::path g_folder;  // the test's own, with the saves in "Save"

// The game's own save, with the request arriving while it is written.
void SaveAsASignalComes() {
  g_sys->quitRequests = 1;
  GameSaveCalls().Save();
}

// A request that comes while the player is already in a screen: the
// screen is opened with its key first.
template <int Key, bool ScreenFlags::*Open>
void InScreen(GameDriver& game) {
  game.StartNewGame(1, "spells=Magic Missile");
  game.Press(Key);
  ASSERT_TRUE(Screens.*Open) << "the screen did not open";
  game.Sys().quitRequests = 1;
}

struct Case {
  const char* what;
  void (*reach)(GameDriver&);  // makes the request where the case says
  int status;
  const char* says;  // on standard error, or null for nothing about the end
};

const Case kCases[] = {
    {"during the splash",
     [](GameDriver& game) {
       game.Sys().quitRequests = 1;
       game.StartAtMenu(1);
     },
     1, "SIGTERM asked the game to end"},
    {"during the splash, by SIGINT",
     [](GameDriver& game) {
       game.Sys().quitRequests = 1;
       game.Sys().quitSignal = SIGINT;
       game.StartAtMenu(1);
     },
     1, "SIGINT asked the game to end"},
    {"the window closed during the splash",
     [](GameDriver& game) {
       Event close;
       close.type = EventType::Quit;
       game.Sys().Push(close);
       game.StartAtMenu(1);
     },
     1, "the game's window was closed"},
    {"while the window is being opened",
     [](GameDriver& game) {
       game.Sys().openDisplayFails = true;
       game.Sys().quitRequests = 1;
       RunGame();
     },
     1, "SIGTERM asked the game to end"},
    {"at the start menu",
     [](GameDriver& game) {
       game.StartAtMenu(1);
       game.Sys().quitRequests = 1;
     },
     0, nullptr},
    {"creating a character",
     [](GameDriver& game) {
       game.StartAtMenu(1);
       game.ClickOn(kStartMenuWindow, "NewGame");
       ASSERT_TRUE(Screens.CreatingPlayer);
       game.Sys().quitRequests = 1;
     },
     0, nullptr},
    {"in play",
     [](GameDriver& game) {
       game.StartNewGame(1);
       game.Sys().quitRequests = 1;
     },
     0, nullptr},
    {"in the pack", InScreen<ScanCode::I, &ScreenFlags::InventoryOpen>, 0, nullptr},
    {"in the help", InScreen<ScanCode::F1, &ScreenFlags::HelpOpen>, 0, nullptr},
    {"in the about box", InScreen<ScanCode::F2, &ScreenFlags::AboutOpen>, 0, nullptr},
    {"in the spell book", InScreen<ScanCode::M, &ScreenFlags::SpellsOpen>, 0, nullptr},
    {"in the keyboard picture", InScreen<ScanCode::K, &ScreenFlags::KeyboardOpen>, 0, nullptr},
    {"in the quit dialog", InScreen<ScanCode::Esc, &ScreenFlags::ExitOpen>, 0, nullptr},
    {"in the saved-games screen, saving", InScreen<ScanCode::F5, &ScreenFlags::SavingGame>, 0, nullptr},
    {"in the saved-games screen, loading", InScreen<ScanCode::F8, &ScreenFlags::LoadingGame>, 0, nullptr},
    {"in a shop",
     [](GameDriver& game) {
       game.StartNewGame(1);
       ASSERT_TRUE(game.WalkIntoShop(kShopPlaces[0], 300, [] { return true; }));
       game.Press(ScanCode::B);
       ASSERT_TRUE(Screens.ShopOpen);
       game.Sys().quitRequests = 1;
     },
     0, nullptr},
    {"during a save",
     [](GameDriver& game) {
       game.StartNewGame(1);
       game.Sys().programFolder = g_folder.string();
       game.Press(ScanCode::F5);
       ASSERT_TRUE(Screens.SavingGame);
       game.Sys().Type("ending");
       game.RunFor(10);
       SaveCalls.Save = SaveAsASignalComes;
       game.ClickOn(kSaveGameWindow, kSaveActionButton);
     },
     0, nullptr},
};

TEST(RequestToEndTest, EndsTheProgramAtEveryStageWithTheStatusOfThatStage) {
  const fs::path folder = fs::temp_directory_path() / ("vexholm_ending_" + std::to_string(::getpid()));
  g_folder = folder;
  fs::remove_all(folder);
  fs::create_directories(folder / "Save");
  for (const Case& c : kCases) {
    GameDriver game;
    g_sys = &game.Sys();
    int status = -1;
    ::testing::internal::CaptureStderr();
    try {
      c.reach(game);
      if (!::testing::Test::HasFatalFailure()) game.RunFor(1000);
    } catch (const ProgramExit& e) {
      status = e.status;
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (::testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << c.what << ": the stage was not reached";
      break;
    }
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_TRUE(Terminated()) << c.what << ": ended without its shutdown";
    if (c.says)
      EXPECT_NE(said.find(std::string(c.says) + kEndedEarly), std::string::npos) << c.what << ": " << said;
    else
      EXPECT_EQ(said.find(kEndedEarly), std::string::npos) << c.what << ": " << said;
    EXPECT_TRUE(game.Sys().messageBoxes.empty()) << c.what << ": " << game.Sys().messageBoxes[0];
  }
  EXPECT_EQ(fs::file_size(folder / "Save" / "ending.sav"), static_cast<uintmax_t>(kSaveFileSize))
      << "the save under way was written whole before the end";
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vx
