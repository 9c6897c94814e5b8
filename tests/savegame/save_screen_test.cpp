// The saved-games screen in the real game, with the save and the load
// replaced by stand-ins that succeed or fail as each test asks.
#include "savegame/save_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "commands/dispatcher.h"
#include "core/gamedata.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/windows.h"
#include "dungeon/level.h"
#include "game_test.h"
#include "kit/game_driver.h"
#include "kit/save_snapshot.h"
#include "platform/keyboard.h"
#include "platform/utf8.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"
#include "render/status_panel.h"
#include "savegame/savegame.h"
#include "startup/resets.h"
#include "startup/startup.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// What the stand-ins were asked and how they answer.
struct StandIns {
  bool Fail = false;
  std::vector<std::string> Saved, Loaded;  // the names they were given
};
StandIns g_stand;

void StandInSave() {
  g_stand.Saved.push_back(Saves.SaveFileName);
  Saves.SaveFileName = SaveFolder() + "/" + Saves.SaveFileName;
  Saves.SaveFailed = g_stand.Fail;
  if (!g_stand.Fail) return;
  ShowMessage(">Error while trying to save... GAME NOT SAVED !", "Red");
  ShowMessage(">Error 57 : Disk full", "Red");
}

// The check before a load answers as the load will, and changes nothing.
void StandInCheck() {
  Saves.SaveFailed = g_stand.Fail;
  Saves.SaveFileName = SaveFolder() + "/" + Saves.SaveFileName;
  if (!g_stand.Fail) return;
  ShowMessage(">Error while trying to load saved game! ", "Red");
  ShowMessage(">Error 1002 : Not a saved game", "Red");
}

// A load changes nothing when it fails; when it succeeds it puts back a
// player with its gold and name, standing on the village's stairs down.
void StandInLoad() {
  Saves.SaveFailed = g_stand.Fail;
  const std::string name = Saves.SaveFileName;
  Saves.SaveFileName = SaveFolder() + "/" + name;
  if (g_stand.Fail) {
    ShowMessage(">Error while trying to load saved game! ", "Red");
    ShowMessage(">Error 1002 : Not a saved game", "Red");
    return;
  }
  g_stand.Loaded.push_back(name);
  Player.GoldPieces = 4321;
  Player.CharName = "Loaded";
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x)
      if (Level.LevelMap(x, y).TileID == NamedTiles.StairsDown) return PlacePlayer(x, y);
}

// Each label of the status panel that does not show the game as it stands:
// its caption, and for the attributes their colour (white, yellow when
// drained, red when below half).
std::vector<std::string> PanelDisagreements() {
  const PlayerState& p = Player;
  struct Label {
    const char* name;
    std::string caption;
  };
  const std::vector<Label> labels = {
      {"PlayerName", p.CharName},
      {"PlayerTitle", TitleOf(p.ExpLevel)},
      {"PlayerLevel", std::to_string(p.ExpLevel)},
      {"Exp", std::to_string(p.ExpPoints)},
      {"Str", std::to_string(p.STR)},
      {"Int", std::to_string(p.INT)},
      {"Wis", std::to_string(p.WIS)},
      {"Dex", std::to_string(p.DEX)},
      {"Con", std::to_string(p.CON)},
      {"Cha", std::to_string(p.CHA)},
      {"AC", std::to_string(p.ArmourClass)},
      {"Gold", std::to_string(p.GoldPieces)},
      {"CurHP", std::to_string(p.HitPoints)},
      {"MaxHP", MaxPointsCaption(p.MaxHitPoints)},
      {"CurMana", std::to_string(p.ManaPoints)},
      {"MaxMana", MaxPointsCaption(p.MaxManaPoints)},
      {"Depth", std::to_string(World.CurrentDepth)},
  };
  std::vector<std::string> wrong;
  Window& panel = ZandrekWin();
  for (const Label& l : labels)
    if (panel[l.name].Caption != l.caption)
      wrong.push_back(std::string(l.name) + " shows \"" + panel[l.name].Caption + "\", the game has \"" + l.caption + "\"");
  const std::pair<const char*, std::pair<int16_t, int16_t>> stats[] = {
      {"Str", {p.STR, p.MaxSTR}}, {"Int", {p.INT, p.MaxINT}}, {"Wis", {p.WIS, p.MaxWIS}},
      {"Dex", {p.DEX, p.MaxDEX}}, {"Con", {p.CON, p.MaxCON}}, {"Cha", {p.CHA, p.MaxCHA}},
  };
  for (const auto& [name, values] : stats) {
    const auto [cur, perm] = values;
    const Color want = cur < perm / 2.0 ? Color{255, 0, 0} : cur < perm ? Color{240, 206, 84} : Color{255, 255, 255};
    if (panel[name].ForeColor != want) wrong.push_back(std::string(name) + " has the wrong colour");
  }
  return wrong;
}

class SaveScreenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game = std::make_unique<GameDriver>();
    g_stand = StandIns{};
    dir = fs::temp_directory_path() /
          ("vexholm_savescreen_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "Save");
  }
  void TearDown() override {
    game.reset();
    ResetAll();
    fs::remove_all(dir);
  }
  // The stand-ins and the test's own save folder, once the program has
  // found its media.
  void UseStandIns() {
    SaveCalls = {StandInSave, StandInCheck, StandInLoad};
    game->Sys().programFolder = dir.string();
  }
  void StartGame() {
    game->StartNewGame(7);
    UseStandIns();
  }
  void StartAtMenu() {
    game->StartAtMenu(7);
    UseStandIns();
  }
  void SaveFile(const std::string& name) { std::ofstream(dir / "Save" / name) << "x"; }

  static Window& Screen() { return *FindWindow(kSaveGameWindow); }
  static Control& Box() { return Screen()[kSaveFileNameBox]; }
  static Control& List() { return Screen()[kSaveGameList]; }
  void Click(const char* control) { game->ClickOn(kSaveGameWindow, control); }
  void ClickFile(const std::string& name) {
    EXPECT_TRUE(game->ClickRow(kSaveGameWindow, kSaveGameList, name)) << name << " is not listed";
  }
  // Character by character, as the keyboard sends them.
  void TypeEach(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t start = i;
      NextCodePoint(text, i);
      game->Sys().Type(text.substr(start, i - start));
      game->RunFor(5);
    }
  }
  // Lets the blink run until the box shows its bar.
  void WaitForBar() {
    for (int i = 0; i < 30 && Box().Text != "|"; ++i) game->RunFor(50);
    ASSERT_EQ(Box().Text, "|");
  }
  static bool ScreenUp() { return FindWindow(kSaveGameWindow) && Screen().Visible; }

  static std::string MonsterSignature() {
    std::string s;
    for (const Monster& m : Level.MonsterList)
      s += "\n" + m.Name + "@" + std::to_string(m.LevelX) + "," + std::to_string(m.LevelY);
    return s;
  }
  // What a load must not change: depth, turn, the player, the map and the
  // monsters and objects on it.
  static std::string GameSignature() {
    std::string s = std::to_string(World.CurrentDepth) + " " + std::to_string(World.Turn) + " " +
                    std::to_string(Player.PlayerX) + "," + std::to_string(Player.PlayerY) + " " +
                    std::to_string(Player.GoldPieces) + " " + std::to_string(Player.HitPoints) + " " +
                    Player.CharName + "\n";
    for (int y = 1; y <= kMapHeight; ++y)
      for (int x = 1; x <= kMapWidth; ++x) s += std::to_string(Level.LevelMap(x, y).TileID) + ",";
    s += MonsterSignature();
    for (const LevelObject& o : Level.LevelObjectList)
      s += "\n" + o.Name + "@" + std::to_string(o.LevelX) + "," + std::to_string(o.LevelY);
    return s;
  }

  std::unique_ptr<GameDriver> game;
  fs::path dir;
};

// Typing in save mode: what the box holds, the name taken, and what SAVE
// does with it. A name is a file name: every printable letter stays, and
// what no file name can be is refused with its reason in one red line.
TEST_F(SaveScreenTest, NamesTypedForASave) {
  StartGame();
  struct Case {
    const char* what;
    std::string typed;
    bool overBar;       // typed while the box shows the bar
    std::string box;    // what the box holds afterwards
    std::string why;    // the red line of a refused name; empty: SAVE writes
  };
  const std::string tooLong = ">The name is too long for a file name.";
  const std::string fits(kMaxSaveFileNameBytes - 4, 'n');  // with ".sav", the most bytes a name may have
  std::string accented;
  while (accented.size() < fits.size()) accented += "\xC3\xA9";
  const std::vector<Case> cases = {
      {"a letter over the bar", "a", true, "a", ""},
      {"a plain name", "village 1", false, "village 1", ""},
      {"a bar typed is no part of a name", "my|game", false, "mygame", ""},
      {"letters beyond ASCII are kept", "\xC3\x89lodie village", false, "\xC3\x89lodie village", ""},
      {"and beyond the code page", "\xE5\xA4\xA9 \xF0\x9F\x8C\x99", false, "\xE5\xA4\xA9 \xF0\x9F\x8C\x99", ""},
      {"what only other systems refuse", "a\\b:c*d?e\"f<g>h", false, "a\\b:c*d?e\"f<g>h", ""},
      {"control characters are not taken", "a\tb\x7F" "c\xC2\x85", false, "abc", ""},
      {"the longest name", fits, false, fits, ""},
      {"the longest name ending in .sav", fits + ".sav", false, fits + ".sav", ""},
      {"one byte too long", fits + "n", false, fits + "n", tooLong},
      {"accented letters take two bytes", accented, false, accented, tooLong},
      {"the box stops where no name could fit", fits + std::string(40, 'n'), false,
       fits + "nnnn", tooLong},
      {"a slash", "bad/name?", false, "bad/name?", ">A file name cannot hold a slash (/)."},
      {"nothing typed", "", false, "", ">Type a name for the saved game."},
      {"blanks alone", "   ", false, "   ", ">Type a name for the saved game."},
      {"a dot", ".", false, ".", ">\".\" and \"..\" cannot be file names."},
      {"two dots", "..", false, "..", ">\".\" and \"..\" cannot be file names."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(game->Press(ScanCode::F5));
    ASSERT_TRUE(Screens.SavingGame);
    if (c.overBar) WaitForBar();
    TypeEach(c.typed);
    if (!c.typed.empty()) {
      EXPECT_EQ(Box().Text, c.box);
      EXPECT_FALSE(SaveCursorTimer().Enabled()) << "typing stops the blink";
    }
    g_stand.Saved.clear();
    Messages = MessageState{};
    Click(kSaveActionButton);
    if (c.why.empty()) {
      EXPECT_EQ(g_stand.Saved, std::vector<std::string>{c.box});
      EXPECT_FALSE(Screens.SavingGame);
      EXPECT_FALSE(ScreenUp());
      EXPECT_EQ(LastMessage(), ">Game saved.");
      EXPECT_EQ(LastColour(), "Brown");
      EXPECT_FALSE(game->Sys().pointerShown);
      EXPECT_EQ(game->Sys().pointerClip, Rect{});
    } else {
      EXPECT_TRUE(g_stand.Saved.empty()) << "nothing is written";
      EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{c.why + "|Red"});
      EXPECT_TRUE(Screens.SavingGame);
      EXPECT_TRUE(ScreenUp());
      EXPECT_EQ(Box().Text, "");
      EXPECT_TRUE(SaveCursorTimer().Enabled()) << "the blink starts again";
      EXPECT_EQ(Screen().Focus, &Box());
      Click(kSaveCancelButton);
    }
  }
}

// A file clicked in the list is saved over; a save that fails shows its red
// lines and no ">Game saved.".
TEST_F(SaveScreenTest, SavingOverAListedFileAndAFailedSave) {
  SaveFile("old game.sav");
  StartGame();
  ASSERT_TRUE(game->Press(ScanCode::F5));
  ClickFile("old game.sav");
  EXPECT_EQ(Box().Text, "old game.sav");
  EXPECT_FALSE(SaveCursorTimer().Enabled());
  Click(kSaveActionButton);
  EXPECT_EQ(g_stand.Saved, std::vector<std::string>{"old game.sav"});
  EXPECT_EQ(LastMessage(), ">Game saved.");

  g_stand.Fail = true;
  ASSERT_TRUE(game->Press(ScanCode::F5));
  TypeEach("full");
  Click(kSaveActionButton);
  EXPECT_FALSE(ScreenUp());
  EXPECT_EQ(LastMessage(), ">Error 57 : Disk full");
  EXPECT_TRUE(WasShown(">Error while trying to save... GAME NOT SAVED !", "Red"));
}

// The bar blinks only while the screen is open for saving, and every way
// of closing it stops the blink.
TEST_F(SaveScreenTest, TheBarBlinksOnlyWhileSaving) {
  StartGame();
  ASSERT_TRUE(game->Press(ScanCode::F5));
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    game->RunFor(kTextCursorBlink);
    shown.push_back(Box().Text);
  }
  EXPECT_NE(std::find(shown.begin(), shown.end(), "|"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), ""), shown.end());
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "each tick turns it over";
  Click(kSaveCancelButton);
  EXPECT_FALSE(SaveCursorTimer().Enabled());

  ASSERT_TRUE(game->Press(ScanCode::F8));
  EXPECT_FALSE(SaveCursorTimer().Enabled());
  game->RunFor(3 * kTextCursorBlink);
  EXPECT_EQ(Box().Text, "");
  Click(kSaveCancelButton);
}

// LOAD acts on a file clicked in the list while the screen is up, and on
// nothing else: not typing, not a name from an earlier opening.
TEST_F(SaveScreenTest, LoadActsOnlyOnAFileClickedInThisOpening) {
  SaveFile("b.sav");
  SaveFile("A.sav");
  StartGame();
  // The bar a save left in the box is gone when the screen opens to load.
  ASSERT_TRUE(game->Press(ScanCode::F5));
  WaitForBar();
  Click(kSaveCancelButton);
  ASSERT_TRUE(game->Press(ScanCode::F8));
  EXPECT_EQ(Box().Text, "");
  ASSERT_EQ(List().Rows.size(), 2u);
  EXPECT_EQ(List().Rows[0].Text, "A.sav");
  Click(kSaveActionButton);
  EXPECT_TRUE(ScreenUp()) << "nothing chosen";
  game->Sys().Mouse(EventType::MouseDown, Screen().Place.Left + Box().Left + 5, Screen().Place.Top + Box().Top + 5);
  game->Sys().Mouse(EventType::MouseUp, Screen().Place.Left + Box().Left + 5, Screen().Place.Top + Box().Top + 5);
  TypeEach("A.sav");
  EXPECT_EQ(Box().Text, "") << "a name is not typed for a load";
  Click(kSaveActionButton);
  EXPECT_TRUE(ScreenUp());
  ClickFile("b.sav");
  EXPECT_EQ(Box().Text, "b.sav");
  Click(kSaveCancelButton);

  ASSERT_TRUE(game->Press(ScanCode::F8));
  EXPECT_EQ(Box().Text, "") << "opening for a load clears the last name";
  Click(kSaveActionButton);
  EXPECT_TRUE(ScreenUp()) << "a name from an earlier opening is not loaded";
  EXPECT_TRUE(g_stand.Loaded.empty());
  EXPECT_TRUE(Screens.LoadingGame);
  Click(kSaveCancelButton);
}

// F8 deep in the dungeon: a good file brings the village and the loaded
// player; a bad one leaves the level, the player and the monsters as they
// were, with the two red lines.
TEST_F(SaveScreenTest, LoadingDuringAGame) {
  SaveFile("mine.sav");
  StartGame();
  game->GoToDepth(3);
  const std::string before = GameSignature();

  g_stand.Fail = true;
  ASSERT_TRUE(game->Press(ScanCode::F8));
  ClickFile("mine.sav");
  Click(kSaveActionButton);
  EXPECT_FALSE(ScreenUp());
  EXPECT_FALSE(Screens.LoadingGame);
  EXPECT_EQ(GameSignature(), before);
  EXPECT_TRUE(WasShown(">Error while trying to load saved game! ", "Red"));
  EXPECT_EQ(LastMessage(), ">Error 1002 : Not a saved game");
  EXPECT_EQ(LastColour(), "Red");
  EXPECT_FALSE(game->Sys().pointerShown);
  EXPECT_EQ(game->Sys().pointerClip, Rect{});
  EXPECT_TRUE(game->Press(ScanCode::Pad5)) << "the game goes on";

  g_stand.Fail = false;
  ASSERT_TRUE(game->Press(ScanCode::F8));
  ClickFile("mine.sav");
  Click(kSaveActionButton);
  EXPECT_FALSE(ScreenUp());
  EXPECT_EQ(g_stand.Loaded.back(), "mine.sav");
  EXPECT_EQ(World.CurrentDepth, 0);
  EXPECT_EQ(Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID, NamedTiles.StairsDown);
  EXPECT_EQ(Player.GoldPieces, 4321);
  EXPECT_EQ(LastMessage(), ">Save game loaded.");
  EXPECT_EQ(LastColour(), "Brown");
  EXPECT_TRUE(game->Problems().empty()) << ::testing::PrintToString(game->Problems());
  EXPECT_TRUE(game->Press(ScanCode::Pad5));
}

// Below the village F5 refuses; while the screen is up no key acts and no
// monster moves; CANCEL gives the game back as it was.
TEST_F(SaveScreenTest, TheGameStandsStillWhileTheScreenIsUp) {
  StartGame();
  game->GoToDepth(2);
  EXPECT_TRUE(game->Press(ScanCode::F5));
  EXPECT_EQ(LastMessage(), ">Save game not allowed whilst underground.");
  EXPECT_EQ(LastColour(), "Red");
  EXPECT_FALSE(ScreenUp());

  ASSERT_TRUE(game->Press(ScanCode::F8));
  const std::string before = GameSignature();
  const int dispatched = Dispatch.Count;
  for (int key : {ScanCode::Right, ScanCode::Esc, ScanCode::F5, ScanCode::I}) EXPECT_FALSE(game->Press(key));
  game->RunFor(3000);
  EXPECT_EQ(Dispatch.Count, dispatched);
  EXPECT_EQ(GameSignature(), before) << "no key and no monster moved";
  EXPECT_TRUE(ScreenUp());

  Click(kSaveCancelButton);
  EXPECT_FALSE(ScreenUp());
  EXPECT_FALSE(Screens.LoadingGame || Screens.SavingGame);
  EXPECT_EQ(game->Sys().pointerClip, Rect{}) << "the pointer is let go";
  EXPECT_TRUE(game->Sys().pointerShown) << "and left shown, as F8 made it";
  EXPECT_EQ(GameSignature(), before);
  EXPECT_TRUE(game->Press(ScanCode::Pad5)) << "keys act again";
}

// From the start menu: CANCEL goes back to the menu; a failed load leaves
// the menu as it was; a good one starts the game with the loaded player.
TEST_F(SaveScreenTest, LoadingFromTheStartMenu) {
  SaveFile("hero.sav");
  StartAtMenu();
  Window& menu = *FindWindow(kStartMenuWindow);
  auto atMenu = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(ScreenUp());
    EXPECT_TRUE(menu.Visible);
    EXPECT_TRUE(Screens.AtStartMenu);
    EXPECT_FALSE(Screens.GameRunning || Screens.CreatingPlayer || Screens.LoadingGame);
    EXPECT_TRUE(game->Sys().pointerShown);
    EXPECT_EQ(game->Sys().pointerClip, Rect{});
    EXPECT_FALSE(Input.Acquired);
  };
  game->ClickOn(kStartMenuWindow, "LoadGame");
  EXPECT_TRUE(ScreenUp());
  EXPECT_EQ(Screen()[kSaveTitleLabel].Caption, "LOAD A GAME");
  EXPECT_EQ(Screen()[kSaveActionButton].Caption, "LOAD");
  Click(kSaveCancelButton);
  atMenu("cancelled");

  g_stand.Fail = true;
  game->ClickOn(kStartMenuWindow, "LoadGame");
  ClickFile("hero.sav");
  Click(kSaveActionButton);
  atMenu("a failed load");
  EXPECT_TRUE(MessagesShown().empty()) << "nothing left over for the next game";
  // The menu shows no message window: the player is told in a box.
  ASSERT_FALSE(game->Sys().messageBoxes.empty());
  EXPECT_EQ(game->Sys().messageBoxes.back(),
            "Error while trying to load saved game! \nError 1002 : Not a saved game");

  g_stand.Fail = false;
  game->ClickOn(kStartMenuWindow, "LoadGame");
  ClickFile("hero.sav");
  Click(kSaveActionButton);
  EXPECT_FALSE(ScreenUp());
  EXPECT_FALSE(menu.Visible);
  EXPECT_FALSE(Screens.AtStartMenu || Screens.CreatingPlayer || Screens.LoadingGame);
  EXPECT_TRUE(Screens.GameRunning);
  EXPECT_TRUE(MainTimers().Timer1.Enabled());
  EXPECT_TRUE(Input.Acquired);
  EXPECT_FALSE(game->Sys().pointerShown);
  Window& main = ZandrekWin();
  EXPECT_TRUE(main.Visible);
  EXPECT_FALSE(main.Picture.Empty());
  EXPECT_EQ(main.Picture.px, main["Dashboard"].Picture.px) << "the status panel shows";
  EXPECT_EQ(World.CurrentDepth, 0);
  EXPECT_EQ(Player.CharName, "Loaded");
  EXPECT_EQ(Player.GoldPieces, 4321);
  EXPECT_EQ(LastMessage(), ">Save game loaded.");
  EXPECT_EQ(LastColour(), "Brown");
  EXPECT_TRUE(game->Press(ScanCode::Pad5)) << "keys act";
  EXPECT_TRUE(game->Press(ScanCode::Right));
  EXPECT_TRUE(game->Problems().empty()) << ::testing::PrintToString(game->Problems());
}

// The real save and load through the screen: saved in the village, loaded
// back from the dungeon and again from the start menu of a new run; a
// damaged file is refused while the game goes on.
TEST_F(SaveScreenTest, ARealGameSavedAndLoadedBack) {
  game->StartNewGame(11);
  game->Sys().programFolder = dir.string();
  Player.GoldPieces = 777;
  ASSERT_TRUE(game->Press(ScanCode::F5));
  TypeEach("hero");
  Click(kSaveActionButton);
  ASSERT_EQ(LastMessage(), ">Game saved.");
  EXPECT_EQ(fs::file_size(dir / "Save" / "hero.sav"), 65536u);
  const std::string saved = KeptBySave();

  game->GoToDepth(4);
  Player.GoldPieces = 1;
  std::ofstream(dir / "Save" / "broken.sav") << "not a saved game";
  const std::string before = SavedStateSnapshot() + GameSignature();
  ASSERT_TRUE(game->Press(ScanCode::F8));
  ClickFile("broken.sav");
  Click(kSaveActionButton);
  EXPECT_EQ(LastColour(), "Red");
  EXPECT_TRUE(WasShown(">Error while trying to load saved game! ", "Red"));
  EXPECT_EQ(SavedStateSnapshot() + GameSignature(), before);
  EXPECT_TRUE(game->Press(ScanCode::Pad5)) << "the game goes on";

  ASSERT_TRUE(game->Press(ScanCode::F8));
  ClickFile("hero.sav");
  Click(kSaveActionButton);
  EXPECT_EQ(LastMessage(), ">Save game loaded.");
  EXPECT_EQ(World.CurrentDepth, 0);
  EXPECT_EQ(KeptBySave(), saved);
  EXPECT_EQ(ZandrekWin()["Gold"].Caption, "777");

  game->StartAtMenu(12);
  game->Sys().programFolder = dir.string();
  game->ClickOn(kStartMenuWindow, "LoadGame");
  ClickFile("hero.sav");
  Click(kSaveActionButton);
  EXPECT_TRUE(Screens.GameRunning);
  EXPECT_EQ(LastMessage(), ">Save game loaded.");
  EXPECT_EQ(KeptBySave(), saved);
  EXPECT_EQ(ZandrekWin()["Gold"].Caption, "777");
  EXPECT_TRUE(game->Press(ScanCode::Pad5));
  EXPECT_TRUE(game->Problems().empty()) << ::testing::PrintToString(game->Problems());
}

// After a load, from play at any depth or from the start menu, the panel
// shows the loaded game: the village's depth, and every other label as the
// file has it, whatever the panel showed before. So it stays after a step
// and after the screen is opened and cancelled.
TEST_F(SaveScreenTest, AfterALoadEveryLabelOfThePanelAgreesWithTheGame) {
  game->StartNewGame(11);
  game->Sys().programFolder = dir.string();
  Player.GoldPieces = 777;
  Player.ExpPoints = 95;
  Player.DEX = static_cast<int16_t>(Player.MaxDEX - 1);
  Player.CON = static_cast<int16_t>(Player.MaxCON / 2 - 1);
  ASSERT_TRUE(game->Press(ScanCode::F5));
  TypeEach("village");
  Click(kSaveActionButton);
  ASSERT_EQ(LastMessage(), ">Game saved.");

  struct Case {
    const char* what;
    int depth;  // where the load is made from; -1: the start menu of a new run
  };
  for (const Case& c : {Case{"from depth 1", 1}, Case{"from depth 22", 22}, Case{"from the start menu", -1}}) {
    SCOPED_TRACE(c.what);
    if (c.depth < 0) {
      game->StartAtMenu(12);
      game->Sys().programFolder = dir.string();
      game->ClickOn(kStartMenuWindow, "LoadGame");
    } else {
      if (c.depth > 1) game->GoToDepth(c.depth - 1);
      ASSERT_TRUE(game->TakeStairsTo(c.depth, 400, [] { return true; })) << game->RecentKeysText();
      ASSERT_EQ(ZandrekWin()["Depth"].Caption, std::to_string(c.depth));
      // A game that went on after the save: every other label moved too.
      for (const char* label : {"PlayerName", "PlayerTitle", "PlayerLevel", "Exp", "Str", "Int", "Wis", "Dex", "Con",
                                "Cha", "AC", "Gold", "CurHP", "MaxHP", "CurMana", "MaxMana"}) {
        ZandrekWin()[label].Caption = "stale";
        ZandrekWin()[label].ForeColor = {1, 2, 3};
      }
      ASSERT_TRUE(game->Press(ScanCode::F8));
    }
    ClickFile("village.sav");
    Click(kSaveActionButton);
    ASSERT_EQ(LastMessage(), ">Save game loaded.");
    ASSERT_EQ(World.CurrentDepth, 0);
    ASSERT_EQ(Player.GoldPieces, 777);
    EXPECT_EQ(PanelDisagreements(), std::vector<std::string>{}) << "at once";
    EXPECT_TRUE(game->Press(ScanCode::Pad5));
    EXPECT_EQ(PanelDisagreements(), std::vector<std::string>{}) << "after a turn";
    ASSERT_TRUE(game->Press(ScanCode::F8));
    Click(kSaveCancelButton);
    EXPECT_EQ(PanelDisagreements(), std::vector<std::string>{}) << "after the screen was cancelled";
  }
}

// A file whose checksum is wrong is refused as any damaged file is: in play
// with the two red lines and the game as it was, at the start menu in a box
// with the menu as it was; nothing ends.
TEST_F(SaveScreenTest, AWrongChecksumIsRefusedFromPlayAndFromTheStartMenu) {
  game->StartNewGame(11);
  game->Sys().programFolder = dir.string();
  ASSERT_TRUE(game->Press(ScanCode::F5));
  TypeEach("hero");
  Click(kSaveActionButton);
  ASSERT_EQ(LastMessage(), ">Game saved.");
  std::vector<char> bytes(65536);
  std::ifstream(dir / "Save" / "hero.sav", std::ios::binary).read(bytes.data(), 65536);
  bytes[300] = static_cast<char>(bytes[300] ^ 0x10);
  std::ofstream(dir / "Save" / "damaged.sav", std::ios::binary).write(bytes.data(), 65536);
  const std::string why = "Error 1003 : The file is damaged: its checksum does not match";

  game->GoToDepth(3);
  Player.GoldPieces = 1;
  const std::string before = SavedStateSnapshot() + GameSignature();
  ASSERT_TRUE(game->Press(ScanCode::F8));
  ClickFile("damaged.sav");
  Click(kSaveActionButton);
  EXPECT_FALSE(ScreenUp());
  EXPECT_TRUE(WasShown(">Error while trying to load saved game! ", "Red"));
  EXPECT_EQ(LastMessage(), ">" + why);
  EXPECT_EQ(LastColour(), "Red");
  EXPECT_EQ(SavedStateSnapshot() + GameSignature(), before);
  EXPECT_FALSE(Terminated());
  EXPECT_TRUE(game->Press(ScanCode::Pad5)) << "the game goes on";

  game->StartAtMenu(12);
  game->Sys().programFolder = dir.string();
  game->ClickOn(kStartMenuWindow, "LoadGame");
  ClickFile("damaged.sav");
  Click(kSaveActionButton);
  game->RunFor(3000);
  EXPECT_FALSE(Terminated());
  EXPECT_FALSE(ScreenUp());
  EXPECT_TRUE(FindWindow(kStartMenuWindow)->Visible);
  EXPECT_TRUE(Screens.AtStartMenu);
  EXPECT_FALSE(Screens.GameRunning);
  ASSERT_FALSE(game->Sys().messageBoxes.empty());
  EXPECT_EQ(game->Sys().messageBoxes.back(), "Error while trying to load saved game! \n" + why);
  game->ClickOn(kStartMenuWindow, "LoadGame");
  ClickFile("hero.sav");
  Click(kSaveActionButton);
  EXPECT_EQ(LastMessage(), ">Save game loaded.") << "the menu still loads a good file";
}

// A name with letters beyond ASCII is the file's own name, and the list
// shows it among the others, sorted as ever.
TEST_F(SaveScreenTest, ANameBeyondAsciiNamesTheFileAndIsListed) {
  SaveFile("alpha.sav");
  SaveFile("Zeta.sav");
  game->StartNewGame(11);
  game->Sys().programFolder = dir.string();
  const std::string name = "\xC3\x89lodie village";
  ASSERT_TRUE(game->Press(ScanCode::F5));
  TypeEach(name);
  Click(kSaveActionButton);
  ASSERT_EQ(LastMessage(), ">Game saved.");
  EXPECT_EQ(fs::file_size(dir / "Save" / (name + ".sav")), 65536u);
  ASSERT_TRUE(game->Press(ScanCode::F8));
  std::vector<std::string> rows;
  for (const ListRow& r : List().Rows) rows.push_back(r.Text);
  EXPECT_EQ(rows, (std::vector<std::string>{"alpha.sav", "Zeta.sav", name + ".sav"}));
  ClickFile(name + ".sav");
  Click(kSaveActionButton);
  EXPECT_EQ(LastMessage(), ">Save game loaded.");
}

// Opening the screen clears the hidden files that saves cut short left in
// the folder once they are too old to belong to a save under way (another
// copy of the game may share the folder); nothing else there is touched.
TEST_F(SaveScreenTest, OpeningTheScreenRemovesStaleTemporaryFilesOnly) {
  StartGame();
  struct Case {
    const char* what;
    std::string name;
    int age;  // seconds since it was last written
    bool kept;
  };
  const std::vector<Case> cases = {
      {"stale", ".good.sav.a1B2c3", 3600, false},
      {"stale, just past the age", ".g\xC3\xA9.SAV.Xy9Zq0", kStaleSaveTemporaryAge + 60, false},
      {"fresh: a save under way may own it", ".good.sav.d4E5f6", 60, true},
      {"a saved game", "good.sav", 3600, true},
      {"not hidden", "good.sav.a1B2c3", 3600, true},
      {"five letters", ".good.sav.a1B2c", 3600, true},
      {"something after", ".good.sav.a1B2c3.bak", 3600, true},
      {"no saved game's name", ".notes.txt.a1B2c3", 3600, true},
      {"a hidden file of another kind", ".directory", 3600, true},
  };
  const auto now = fs::file_time_type::clock::now();
  for (const Case& c : cases) {
    const fs::path p = dir / "Save" / c.name;
    std::ofstream(p) << "65536 bytes, once";
    fs::last_write_time(p, now - std::chrono::seconds(c.age));
  }
  const fs::path folder = dir / "Save" / ".dir.sav.a1B2c3";
  fs::create_directory(folder);
  fs::last_write_time(folder, now - std::chrono::hours(1));

  ASSERT_TRUE(game->Press(ScanCode::F8));
  for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / "Save" / c.name), c.kept) << c.what;
  EXPECT_TRUE(fs::is_directory(folder)) << "a folder is no file of the game's";
  Click(kSaveCancelButton);
}

}  // namespace
}  // namespace vx
