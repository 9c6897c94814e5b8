// Pictures of the composed screen (status panel, play field, messages and
// mini-map) written into the build folder under "snapshots", for a person
// to look at. Text is drawn with the real fonts: the scripted platform
// hands text to the SDL one, which needs no window for it.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/random.h"
#include "dungeon/builder.h"
#include "kit/sdl_text.h"
#include "monsters/turn.h"
#include "platform/events.h"
#include "platform/ui.h"
#include "render/light.h"
#include "render/messages.h"
#include "render_test.h"
#include "render/status_panel.h"
#include "savegame/save_screen.h"
#include "core/windows.h"

namespace vx {
namespace {

// Pictures go to a fixed folder under the build directory, which SetUp creates if it is missing.
const std::filesystem::path kSnapshotDir = std::filesystem::path(VEXHOLM_BUILD_DIR) / "snapshots";

class SnapshotTest : public RenderTest {
 protected:
  // Text is drawn by the SDL system installed here, and presenting goes through PresentScreen.
  // Snap reads the presented picture from Display.Screen. The dashboard picture and sample
  // captions make the status panel look like a game in progress.
  void SetUp() override {
    RenderTest::SetUp();
    sys = &InstallTextBySdl();
    PresentHook = PresentScreen;
    Display.MediaFolder = std::string(VEXHOLM_SOURCE_DIR) + "/media";
    Display.PrimarySurface = Surface(1024, 768, 0);
    // Snap checks one pixel of this beige message background.
    Fill(Display.PrimarySurface, MessageAreaRect, Beige.ToPixel());

    Window& main = ZandrekWin();
    Surface dash;
    std::string err;
    ASSERT_TRUE(LoadBmp(std::string(VEXHOLM_SOURCE_DIR) + "/media/ui/dashboard.bmp", dash, err)) << err;
    main.Picture = dash;
    const std::pair<const char*, const char*> captions[] = {
        {"PlayerName", "Aldwyn"}, {"PlayerTitle", "Apprentice"}, {"PlayerLevel", "3"}, {"Exp", "245"},
        {"Str", "16"},           {"Int", "17"},                 {"Wis", "12"},        {"Dex", "14"},
        {"Con", "13"},           {"Cha", "10"},                 {"AC", "12"},         {"Gold", "120"},
        {"CurHP", "18"},         {"MaxHP", "/24"},              {"CurMana", "9"},     {"MaxMana", "/11"}};
    for (auto [name, text] : captions) main[name].Caption = text;
    ShowWindow(main);
    std::filesystem::create_directories(kSnapshotDir);
  }

  // Clearing PresentHook stops presenting through PresentScreen once this fixture is done.
  void TearDown() override { PresentHook = nullptr; }

  void Messages() {
    ShowMessage(">Another day in another world...", "Brown");
    ShowMessage(">Press F1 for Help", "Brown");
    ShowMessage(">The Orc hits you for 4 HP.", "Red");
    ShowMessage(">You feel very sick.", "Green");
    ShowMessage(">A stinging gas envelops you!", "Yellow");
  }

  // Draws, presents and writes the screen; checks that what was presented
  // carries the view and the message window.
  void Snap(const std::string& name) {
    // The depth caption is refreshed on each draw because GeneratedLevels changes CurrentDepth
    // between pictures.
    ZandrekWin()["Depth"].Caption = std::to_string(World.CurrentDepth);
    MakePlayfield();
    BlitPrimSurf();
    PresentIfDirty();
    const Surface& screen = Display.Screen;
    ASSERT_EQ(screen.w, 1024);
    // A sparse grid, every 41st column and 37th row, checks that the back buffer appears on the
    // screen at offset (173, 119).
    for (int y = 0; y < 639; y += 37)
      for (int x = 0; x < 799; x += 41)
        ASSERT_EQ(screen.At(173 + x, 119 + y), Display.BackBuffer.At(x, y)) << name << " view pixel " << x << "," << y;
    EXPECT_EQ(screen.At(990, 85), Beige.ToPixel()) << name << ": the message window's background";
    const auto path = kSnapshotDir / (name + ".png");
    EXPECT_TRUE(SavePng(path.string(), screen)) << path;
  }
};

// Builds a level from text rows placed at (40, 25), with letters from the legend standing for
// things by name. The rooms and seen marks below decide what the picture shows.
TEST_F(SnapshotTest, HandMadeLevel) {
  LevelFixture f;
  f.left = 40;
  f.top = 25;
  f.rows = {
      "##########          #TTTTTTTTT#",
      "#........#          #.........#",
      "#..o.....'##########'....K....#",
      "#........+.....@....'.........#",
      "#......h.#          #..d...>..#",
      "#........#          ###########",
      "###'######",
      "   .",
      "   .       ",
      "####'#########",
      "#............#",
      "#..c....S....#",
      "#.....<....p.#",
      "##############",
  };
  f.legend = {{'o', {true, "Orc"}},
              {'K', {true, "Kobold"}},
              {'S', {true, "Skeleton Warrior"}},
              {'h', {false, "Iron Helm"}},
              {'d', {false, "Dagger (Bodkin)"}},
              {'c', {false, "Chest"}},
              {'p', {false, "Red Potion"}}};
  BuildFixtureLevel(f);
  AddFixtureRoom(40, 25, 49, 30, false);
  AddFixtureRoom(60, 25, 70, 30, true);
  AddFixtureRoom(40, 34, 53, 38, false);
  // The lit room was walked through; the lower room was seen in passing.
  MarkSeenRect(60, 25, 70, 30);
  Level.Rooms[2].Revealed = true;
  MarkSeenRect(40, 34, 47, 38);
  World.CurrentDepth = 3;
  ResetDisplayFlags();
  Messages();
  Snap("hand_made");
}

TEST_F(SnapshotTest, GeneratedLevels) {
  struct Scene { uint64_t seed; int16_t depth; };
  // Each scene reseeds the generator, so a seed and depth pair gives the same level every run.
  for (Scene s : {Scene{1, 0}, Scene{1, 1}, Scene{2, 5}, Scene{3, 12}, Scene{4, 25}}) {
    SCOPED_TRACE("depth " + std::to_string(s.depth));
    Level = LevelState{};
    SeedRandomWith(s.seed);
    World.CurrentDepth = s.depth;
    ResetDisplayFlags();
    // A builder that gives up throws ProgramExit. The failure then quotes the last message box, if
    // any, and the loop moves on to the next scene.
    try {
      BuildLevel();
    } catch (const ProgramExit&) {
      ADD_FAILURE() << "the level builder gave up: " << (sys->messageBoxes.empty() ? "" : sys->messageBoxes.back());
      continue;
    }
    // Messages from the previous scene are wiped, so each picture carries only this scene's
    // message.
    vx::Messages = MessageState{};
    WipeBMText();
    ShowMessage(">You enter a maze of down staircases.", "Brown");
    const std::string name = "seed" + std::to_string(s.seed) + "_depth" + std::to_string(s.depth);
    Snap(name);
    // The same level known whole: every square drawn, the whole mini-map.
    MarkSeenRect(1, 1, 128, 80);
    View.WholeMapKnown = true;
    Snap(name + "_known");
  }
}

// The saved-games screen over the village, saving: the list with more
// games than it shows, one chosen, its scroll bar; the name box; the buttons.
TEST_F(SnapshotTest, SavedGamesScreen) {
  namespace fs = std::filesystem;
  // Saves go in a temporary folder named by process id, so concurrent runs share no files. The
  // program folder points there so the screen lists these saves.
  const fs::path dir = fs::temp_directory_path() / ("vexholm_snapshot_saves_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "Save");
  for (int i = 1; i <= 20; ++i) std::ofstream(dir / "Save" / ("Village day " + std::to_string(i) + ".sav")) << "x";
  sys->programFolder = dir.string();
  // Mouse events are routed to windows so the click below reaches the list.
  Handlers().OnMouse = RouteMouse;
  SeedRandomWith(1);
  World.CurrentDepth = 0;
  ResetDisplayFlags();
  BuildLevel();
  Messages();
  MakePlayfield();
  BlitPrimSurf();
  OpenSavedGames(true);
  Window& w = *FindWindow(kSaveGameWindow);
  const Control& list = w[kSaveGameList];
  // This point is 30 pixels into the list and 5 into its third row. The press, release and
  // DoEvents select that game.
  const int x = w.Place.Left + list.Left + 30, y = w.Place.Top + list.Top + list.RowHeight * 2 + 5;
  sys->Mouse(EventType::MouseDown, x, y);
  sys->Mouse(EventType::MouseUp, x, y);
  DoEvents();
  PresentIfDirty();
  const Surface& screen = Display.Screen;
  // These points are offsets from the dialog's corner at (122, 107). The last check reads the play
  // field through the same (173, 119) offset that Snap uses.
  EXPECT_EQ(screen.At(122 + 10, 107 + 10), RGBPixel(85, 85, 187)) << "the screen's blue";
  EXPECT_EQ(screen.At(122 + 139 + 480, 107 + 409 + 20), RGBPixel(128, 128, 128)) << "the name box's grey";
  EXPECT_EQ(screen.At(122 + 434 + 10, 107 + 478 + 40), RGBPixel(128, 128, 255)) << "the SAVE button's face";
  EXPECT_EQ(screen.At(122 + 138 + 400, y), RGBPixel(0, 0, 128)) << "the chosen game";
  EXPECT_NE(screen.At(122 + 138 + 497 - 3, 107 + 92 + 150), RGBPixel(85, 85, 187)) << "the scroll bar";
  EXPECT_EQ(screen.At(950, 700), Display.BackBuffer.At(950 - 173, 700 - 119)) << "the play field beside it";
  const auto path = kSnapshotDir / "saved_games.png";
  EXPECT_TRUE(SavePng(path.string(), screen)) << path;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vx
