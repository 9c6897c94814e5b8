/*
 * Exercises the display layer against the scripted platform. It covers blits and fills into the
 * back buffer, the copy through the clipper onto the primary surface, text and wipes, and when and
 * what gets presented, including a dialog kept on top. A recorded drawing session is replayed on
 * screens that do and do not keep their pixels, and on one that scales, to check that what is
 * shown stays the same. MediaFolderTest builds a temporary tree to check where media files are
 * found, and the error boxes shown when a picture or the display cannot be had.
 */
#include "platform/display.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "game_test.h"
#include "platform/events.h"
#include "platform/ui.h"
#include "render/status_panel.h"
#include "startup/main_window.h"

namespace fs = std::filesystem;

namespace vx {
namespace {

class DisplayTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    MakeSurfaces();
  }
  // Run by SetUp and again after a platform is reinstalled. Both surfaces are 1024x768 and filled
  // with 0, and the colour key is pure blue. Created is set here; the library-failure test clears
  // it again.
  void MakeSurfaces() {
    Display.PrimarySurface = Surface(1024, 768, 0);
    Display.BackBuffer = Surface(1024, 768, 0);
    Display.ScreenClipper = {PlayFieldRect, MessageAreaRect};
    Display.ColorKey = RGBPixel(0, 0, 255);
    Display.Created = true;
    // A sheet of two sprites: (0,0) has a pure-blue and a near-blue pixel.
    Display.SpriteSheet = Surface(64, 32, RGBPixel(200, 10, 10));
    Display.SpriteSheet.At(3, 3) = RGBPixel(0, 0, 255);
    Display.SpriteSheet.At(4, 3) = RGBPixel(0, 0, 254);
  }
};

TEST_F(DisplayTest, ColourKeyIsPureBlueOnlyAndOnlyWhenKeyed) {
  const Pixel under = RGBPixel(1, 2, 3);
  struct Case { bool keyed; Pixel blue, nearBlue; };
  // Each case gives the expected colour at the sprite's pure-blue and near-blue pixels. Keyed, the
  // pure-blue pixel lets the cleared colour through while the near-blue one is copied. Unkeyed,
  // both are copied as they are.
  for (Case c : {Case{true, under, RGBPixel(0, 0, 254)}, Case{false, RGBPixel(0, 0, 255), RGBPixel(0, 0, 254)}}) {
    ClearPF({}, under);
    Rect src{0, 0, 32, 32}, dst{64, 96, 96, 128};
    if (c.keyed) TileBlitColorKey(src, dst); else TileBlit(src, dst);
    // Sprite pixel (3,3) lands at (67,99) because dst starts at (64,96); (63,96) lies just left of
    // dst and must keep the cleared colour.
    EXPECT_EQ(Display.BackBuffer.At(64 + 3, 96 + 3), c.blue) << "keyed=" << c.keyed;
    EXPECT_EQ(Display.BackBuffer.At(64 + 4, 96 + 3), c.nearBlue) << "keyed=" << c.keyed;
    EXPECT_EQ(Display.BackBuffer.At(64, 96), RGBPixel(200, 10, 10));
    EXPECT_EQ(Display.BackBuffer.At(63, 96), under);
  }
}

TEST_F(DisplayTest, AllZeroRectangleFillsTheWholeBackBuffer) {
  ClearPF({}, RGBPixel(9, 8, 7));
  EXPECT_EQ(Display.BackBuffer.At(0, 0), RGBPixel(9, 8, 7));
  EXPECT_EQ(Display.BackBuffer.At(1023, 767), RGBPixel(9, 8, 7));
  // Right and Bottom are exclusive: {10,10,20,20} fills up to (19,19) and leaves (20,20) as it
  // was.
  ClearPF({10, 10, 20, 20}, RGBPixel(1, 1, 1));
  EXPECT_EQ(Display.BackBuffer.At(19, 19), RGBPixel(1, 1, 1));
  EXPECT_EQ(Display.BackBuffer.At(20, 20), RGBPixel(9, 8, 7));
}

TEST_F(DisplayTest, ClipperHidesTheViewsLastColumnAndRow) {
  ClearPF({}, RGBPixel(50, 60, 70));
  Fill(Display.PrimarySurface, {}, 0);
  BlitPrimSurf();
  const Surface& p = Display.PrimarySurface;
  // Back-buffer pixel (x,y) shows at primary (173+x,119+y). Only view columns up to 798 and rows
  // up to 638 get through, so column 799, row 639 and the frame pixel at (172,118) keep the 0
  // filled in just before.
  EXPECT_EQ(p.At(173, 119), RGBPixel(50, 60, 70));          // view (0,0)
  EXPECT_EQ(p.At(173 + 798, 119 + 638), RGBPixel(50, 60, 70));  // view (798,638)
  EXPECT_EQ(p.At(173 + 799, 119 + 100), 0u);                // view column 799
  EXPECT_EQ(p.At(173 + 100, 119 + 639), 0u);                // view row 639
  EXPECT_EQ(p.At(172, 118), 0u);                            // the frame pixel is not drawn
}

TEST_F(DisplayTest, WipeAndTextBackgroundAreTheSameBeige) {
  WipeBMText();
  EXPECT_EQ(Display.PrimarySurface.At(250, 10), RGBPixel(218, 210, 195));
  EXPECT_EQ(Display.PrimarySurface.At(995, 88), RGBPixel(218, 210, 195));
  EXPECT_EQ(Display.PrimarySurface.At(996, 88), 0u);
  Fill(Display.PrimarySurface, {}, 0);
  // The text is drawn at (257,15) with a background, and the platform records it. Pixel (258,16),
  // inside it, must show the same beige the wipe left at (250,10).
  DText(">Hello", "System", 10, true, 257, 15, {255, 0, 0});
  ASSERT_FALSE(sys->texts.empty());
  EXPECT_EQ(sys->texts.back().text, ">Hello");
  EXPECT_TRUE(sys->texts.back().hasBg);
  EXPECT_EQ(sys->texts.back().bg, Beige);
  EXPECT_EQ(Display.PrimarySurface.At(258, 16), Beige.ToPixel());
}

TEST_F(DisplayTest, TextOnTheScreenStaysInsideTheClipper) {
  DText("Outside", "System", 10, true, 10, 300, {255, 255, 255});
  // (10,300) lies in neither clipper rectangle, so the primary surface keeps its initial 0 there.
  EXPECT_EQ(Display.PrimarySurface.At(12, 302), 0u);
}

TEST_F(DisplayTest, StaircasePictureStretchesOverTheWholeBackBuffer) {
  Display.StaircaseSurface = Surface(512, 384, RGBPixel(5, 5, 5));
  Display.StaircaseSurface.At(511, 383) = RGBPixel(250, 0, 0);
  // A 512x384 picture is doubled onto 1024x768, so source pixel (511,383) must cover the 2x2 block
  // that ends at (1023,767).
  StaircasesBlit();
  EXPECT_EQ(Display.BackBuffer.At(0, 0), RGBPixel(5, 5, 5));
  EXPECT_EQ(Display.BackBuffer.At(1023, 767), RGBPixel(250, 0, 0));
  EXPECT_EQ(Display.BackBuffer.At(1022, 766), RGBPixel(250, 0, 0));
}

TEST_F(DisplayTest, PresentsOnlyWhenTheScreenChanged) {
  PresentHook = PresentScreen;
  ShowWindow(ZandrekWin());
  DoEvents();
  // After the main window is shown at least one present has happened. Later pumps with nothing new
  // drawn must add none, and one BlitPrimSurf adds exactly one.
  int after = sys->presents;
  EXPECT_GE(after, 1);
  DoEvents();
  DoEvents();
  EXPECT_EQ(sys->presents, after);
  ClearPF({}, RGBPixel(0, 99, 0));
  BlitPrimSurf();
  EXPECT_EQ(sys->presents, after + 1);
  EXPECT_EQ(sys->lastPresented.At(300, 300), RGBPixel(0, 99, 0));
}

TEST_F(DisplayTest, TopMostWindowCoversThePlayField) {
  PresentHook = PresentScreen;
  ShowWindow(ZandrekWin());
  ClearPF({}, RGBPixel(0, 99, 0));
  BlitPrimSurf();
  Window& dlg = CreateWindow("frmExit");
  dlg.BackColor = {10, 20, 30};
  PlaceTopMost(dlg, 380, 250, 312, 175);
  DoEvents();
  // (400,260) lies inside the dialog placed at (380,250) and (300,200) outside it; once the dialog
  // is hidden, (400,260) shows the play field again.
  EXPECT_EQ(sys->lastPresented.At(400, 260), RGBPixel(10, 20, 30));
  EXPECT_EQ(sys->lastPresented.At(300, 200), RGBPixel(0, 99, 0));
  HideWindow(dlg);
  DoEvents();
  EXPECT_EQ(sys->lastPresented.At(400, 260), RGBPixel(0, 99, 0));
}

// What the screen shows after each step of a session of drawing as the game
// draws, and the primary surface once a dialog made the screen whole again.
struct Session {
  std::vector<std::pair<std::string, Surface>> screens;
  Surface primaryUnderDialog;
};

// Replays a fixed sequence of draws: views, a panel change, messages, text over the field, a wipe,
// and a dialog opened and closed. After each step it pumps once and copies lastPresented, so runs
// on two platforms can be compared step by step.
Session DrawAsTheGameDoes(ScriptedPlatform& sys) {
  Session s;
  auto shot = [&](const char* step) {
    DoEvents();
    s.screens.emplace_back(step, sys.lastPresented);
  };
  PresentHook = PresentScreen;
  Window& main = ZandrekWin();
  ShowWindow(main);
  shot("the main window");
  ClearPF({}, RGBPixel(0, 99, 0));
  BlitPrimSurf();
  shot("a view");
  DText(">Hello", "System", 10, true, 257, 15, {255, 0, 0});
  shot("a message");
  ClearPF({0, 0, 400, 300}, RGBPixel(99, 0, 0));
  BlitPrimSurf();
  shot("the next view");
  main["CurHP"].Caption = "17";
  BlitPrimSurf();
  shot("a view with a changed panel");
  ClearPF({300, 250, 500, 450}, RGBPixel(0, 50, 50));
  BlitPrimSurf();
  shot("a view again");
  DText("over the field", "System", 10, true, 300, 400, {255, 255, 0});
  shot("text over the play field");
  WipeBMText();
  shot("the message area wiped");
  ClearPF({10, 10, 50, 50}, RGBPixel(1, 2, 3));
  BlitPrimSurf();
  Window& dlg = CreateWindow("frmExit");
  dlg.BackColor = {10, 20, 30};
  PlaceTopMost(dlg, 380, 250, 312, 175);
  shot("a dialog over the play field");
  // Taken while the dialog is up, before the next view is drawn under it.
  s.primaryUnderDialog = Display.PrimarySurface;
  ClearPF({}, RGBPixel(0, 0, 99));
  BlitPrimSurf();
  shot("a view under the dialog");
  HideWindow(dlg);
  shot("the dialog closed");
  ClearPF({100, 100, 200, 200}, RGBPixel(5, 5, 5));
  BlitPrimSurf();
  shot("a view after the dialog");
  return s;
}

TEST_F(DisplayTest, AScreenThatKeepsItsPixelsTakesTheViewStraightAndShowsTheSame) {
  // Once presented to through the primary surface, once given the view
  // straight from the back buffer: every pixel of every screen the same.
  Session run[2];
  int direct[2] = {0, 0};
  // Each run starts from a fresh scripted platform, ResetAll and new surfaces. Run 0 uses a screen
  // that does not keep its pixels and run 1 one that does; directShows counts the views shown
  // straight from the back buffer.
  for (int keeps = 0; keeps < 2; ++keeps) {
    sys = &InstallScriptedPlatform();
    ResetAll();
    MakeSurfaces();
    sys->screenKeepsPixels = keeps == 1;
    run[keeps] = DrawAsTheGameDoes(*sys);
    direct[keeps] = sys->directShows;
  }
  // Without kept pixels nothing may go straight to the screen; with them, at least the four views
  // drawn with nothing over them must.
  EXPECT_EQ(direct[0], 0);
  EXPECT_GE(direct[1], 4) << "the views with nothing over them went straight to the screen";
  ASSERT_EQ(run[0].screens.size(), run[1].screens.size());
  for (size_t i = 0; i < run[0].screens.size(); ++i) {
    const auto& [step, presented] = run[0].screens[i];
    const Surface& kept = run[1].screens[i].second;
    ASSERT_EQ(presented.w, 1024) << step;
    ASSERT_EQ(kept.w, 1024) << step;
    // ASSERT stops at the first differing pixel and names the step, instead of reporting up to
    // 786,432 failures.
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x)
        ASSERT_EQ(kept.At(x, y), presented.At(x, y)) << step << ", pixel " << x << "," << y;
  }
  EXPECT_EQ(run[1].primaryUnderDialog.px, run[0].primaryUnderDialog.px)
      << "the primary surface has the view back before it is composed";
}

// A screen that scales the picture smooths each changed part with the pixels
// around it: whatever changed, a present hands it the whole picture as shown.
TEST_F(DisplayTest, EveryPresentHandsOverTheWholePictureAsShown) {
  // Records whether any present covered less than the whole screen. It also records the dirty rect
  // of each present whose surface, once the base class has handled it, differs from lastPresented.
  struct Scaling : ScriptedPlatform {
    bool sawPart = false;
    std::vector<Rect> notWhole;  // the changed parts of presents that were not
    void PresentRect(const Surface& screen, Rect dirty) override {
      ScriptedPlatform::PresentRect(screen, dirty);
      sawPart = sawPart || dirty != screen.Bounds();
      if (screen.px != lastPresented.px) notWhole.push_back(dirty);
    }
  };
  // The reference is taken before the move, because p is empty afterwards; the platform owns the
  // object from then on.
  auto p = std::make_unique<Scaling>();
  Scaling& scaling = *p;
  SetPlatform(std::move(p));
  sys = &scaling;
  ResetAll();
  MakeSurfaces();
  DrawAsTheGameDoes(scaling);
  EXPECT_TRUE(scaling.sawPart) << "the session presents changed parts only, too";
  for (const Rect& r : scaling.notWhole)
    ADD_FAILURE() << "a present of " << r.Left << "," << r.Top << "-" << r.Right << "," << r.Bottom
                  << " handed over that part only";
}

// The media-folder search over a tree of temporary folders.
class MediaFolderTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The pid in the folder name keeps test processes run at the same time apart. The working
    // directory moves to elsewhere, away from the program folder game/bin.
    root = fs::temp_directory_path() / ("vexholm_media_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "game" / "bin");
    old_cwd = fs::current_path();
    fs::create_directories(root / "elsewhere");
    fs::current_path(root / "elsewhere");
    sys->programFolder = (root / "game" / "bin").string();
  }
  void TearDown() override {
    // The working directory is restored before the tree is removed, so later tests do not run
    // inside a deleted folder.
    fs::current_path(old_cwd);
    fs::remove_all(root);
  }
  static void Touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
  }
  fs::path root, old_cwd;
};

TEST_F(MediaFolderTest, SearchOrder) {
  struct Case { const char* where; const char* expect; };
  // Each case puts the file in one place only.
  for (Case c : {Case{"elsewhere", "elsewhere"}, Case{"game/bin", "game/bin"}, Case{"game/media", "game/media"},
                 Case{"media", "media"}}) {
    // Clears whatever the previous case left in any candidate, so only c.where holds
    // essentials.bmp. The expected folder goes through weakly_canonical so it can be compared with
    // the folder the search chose.
    fs::remove_all(root / "game" / "media");
    fs::remove_all(root / "media");
    for (const char* d : {"elsewhere", "game/bin"}) fs::remove(root / d / "essentials.bmp");
    Touch(root / c.where / "essentials.bmp");
    Display.MediaFolder.clear();
    LocateMediaFolder("essentials.bmp");
    EXPECT_EQ(fs::path(Display.MediaFolder), fs::weakly_canonical(root / c.expect)) << c.where;
    EXPECT_TRUE(fs::exists(MediaPath("essentials.bmp"))) << c.where;
  }
}

TEST_F(MediaFolderTest, NowhereEndsInTheLastCandidateAndInitFails) {
  fs::create_directories(root / "media");
  // No candidate holds the file, yet the search still settles on the last one, root/media. Init
  // then exits after one box naming the full path, having closed the display first.
  LocateMediaFolder("essentials.bmp");
  EXPECT_EQ(fs::path(Display.MediaFolder), fs::weakly_canonical(root / "media"));
  EXPECT_THROW(Init(), ProgramExit);
  ASSERT_EQ(sys->messageBoxes.size(), 1u);
  EXPECT_EQ(sys->messageBoxes[0].rfind("What now ?!? Error number ", 0), 0u) << sys->messageBoxes[0];
  EXPECT_NE(sys->messageBoxes[0].find((root / "media").string()), std::string::npos) << "names the full path";
  EXPECT_GE(sys->closeDisplayCalls, 1) << "leaves full screen before the box";
}

TEST_F(MediaFolderTest, ABadPictureNamesItsPathAndWhatIsWrongWithIt) {
  Surface small(4, 4, RGBPixel(1, 2, 3));
  fs::create_directories(root / "media");
  const fs::path file = root / "media" / "essentials.bmp";
  ASSERT_TRUE(SaveBmp(file.string(), small));
  const auto whole = fs::file_size(file);
  // The cases spoil the same 4x4 BMP in turn, so their order matters. The cut uses the size read
  // beforehand, the overwrite makes a file again, and the removal comes last.
  struct Case {
    const char* what;
    void (*spoil)(const fs::path&, uintmax_t);
    std::string reason;  // the start of the reader's reason
  };
  const Case cases[] = {
      {"cut short", [](const fs::path& f, uintmax_t size) { fs::resize_file(f, size - 20); },
       "truncated BMP: 4x4 at 24 bits needs more pixel data than the file holds"},
      {"not a BMP", [](const fs::path& f, uintmax_t) { std::ofstream(f) << std::string(80, 'P'); },
       "not a BMP file (no \"BM\" signature)"},
      {"missing", [](const fs::path& f, uintmax_t) { fs::remove(f); }, "cannot open " + file.string() + ": "},
  };
  Display.MediaFolder = (root / "media").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil(file, whole);
    sys->messageBoxes.clear();
    Surface s;
    EXPECT_THROW(LoadMediaPicture("essentials.bmp", s), ProgramExit);
    ASSERT_EQ(sys->messageBoxes.size(), 1u);
    std::vector<std::string> lines;
    std::istringstream in(sys->messageBoxes[0]);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << sys->messageBoxes[0];
    EXPECT_EQ(lines[0], "What now ?!? Error number 53: File not found or unreadable");
    EXPECT_EQ(lines[1], "File: " + file.string());
    // Only the start is compared, since what follows it, such as the system's reason a file cannot
    // be opened, is not fixed here.
    EXPECT_EQ(lines[2].rfind("BMP reader: " + c.reason, 0), 0u) << lines[2];
  }
}

TEST_F(MediaFolderTest, FileNamesMatchIgnoringCase) {
  Touch(root / "game" / "bin" / "Sound" / "Thud.WAV");
  // The file has mixed case on disk; asking for it in lower case must still find it under the
  // program folder.
  EXPECT_TRUE(fs::exists(ProgramPath("sound/thud.wav")));
}

TEST_F(DisplayTest, DisplayLibraryFailureSaysWhy) {
  // With Created false, Init tries to open the display, and the scripted platform fails that with
  // the given error. Init must exit with a non-zero status after one box that joins a fixed lead
  // with that error.
  Display.Created = false;
  sys->openDisplayFails = true;
  sys->openDisplayError = "No available video device";
  try {
    Init();
    FAIL() << "Init went on without a display";
  } catch (const ProgramExit& e) {
    EXPECT_NE(e.status, 0);
  }
  ASSERT_EQ(sys->messageBoxes.size(), 1u);
  EXPECT_EQ(sys->messageBoxes[0], "Could not start game.\n\nNo available video device");
}

}  // namespace
}  // namespace vx
