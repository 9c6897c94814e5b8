// The SDL platform itself, headless: the dummy video and audio drivers
// (set by the test main) stand for the screen and the sound card.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include <unistd.h>

#include "platform/platform.h"
#include "platform/scale.h"
#include "platform/scripted_platform.h"
#include "platform/sdl_fonts.h"
#include "kit/test_x_server.h"
#include "kit/x_client.h"

namespace fs = std::filesystem;

namespace vx {
namespace {

class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { p = MakeSdlPlatform(); }
  std::unique_ptr<Platform> p;
};

Surface ShownFrame() {
  Surface s(1024, 768);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) s.At(x, y) = RGBPixel(x, y, x + y);
  return s;
}

TEST_F(SdlPlatformTest, DisplayOpensPresentsAndClosesRepeatedly) {
  p->CloseDisplay();  // before opening: nothing to close
  EXPECT_FALSE(p->HasDisplay());
  std::string error;
  ASSERT_TRUE(p->OpenDisplay(error)) << error;
  EXPECT_TRUE(p->HasDisplay());
  const Surface frame = ShownFrame();
  p->Present(frame);
  p->Present(frame);
  p->Present(Surface(800, 640, 0));  // another size: the texture follows
  p->ShowPointer(false);
  p->MovePointer(512, 384);
  p->ConfinePointer({122, 107, 902, 662});
  p->ConfinePointer({});
  p->CloseDisplay();
  p->CloseDisplay();
  EXPECT_FALSE(p->HasDisplay());
  // After closing, drawing and pointer calls are ignored rather than fatal.
  p->Present(frame);
  p->MovePointer(1, 1);
  p->ConfinePointer({1, 1, 2, 2});
  ASSERT_TRUE(p->OpenDisplay(error)) << error;
  EXPECT_TRUE(p->HasDisplay());
  p->Present(frame);
}

TEST_F(SdlPlatformTest, AScreenOfExactly1024x768KeepsWhatIsShownStraightOnIt) {
  std::string error;
  ASSERT_TRUE(p->OpenDisplay(error)) << error;  // the dummy screen is 1024x768
  const Surface frame = ShownFrame();
  p->Present(frame);
  Surface view(800, 640);
  for (int y = 0; y < view.h; ++y)
    for (int x = 0; x < view.w; ++x) view.At(x, y) = RGBPixel(255 - x, y, 77);
  ASSERT_TRUE(p->ShowOnScreen(view, {0, 0, 799, 639}, 173, 119));
  Surface screen(1024, 768, RGBPixel(1, 1, 1));
  ASSERT_TRUE(p->ReadScreen(screen, screen.Bounds()));
  const Rect shown{173, 119, 972, 758};
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x)
      ASSERT_EQ(screen.At(x, y), shown.Contains(x, y) ? view.At(x - 173, y - 119) : frame.At(x, y)) << x << "," << y;

  // Past the screen's edge it is cut; a read stays inside both surfaces.
  ASSERT_TRUE(p->ShowOnScreen(view, view.Bounds(), 900, 700));
  Surface corner(1024, 768, 0);
  ASSERT_TRUE(p->ReadScreen(corner, {1000, 740, 1100, 800}));
  EXPECT_EQ(corner.At(1023, 767), view.At(123, 67));
  EXPECT_EQ(corner.At(999, 767), 0u);

  p->CloseDisplay();
  EXPECT_FALSE(p->ShowOnScreen(view, view.Bounds(), 0, 0));
  EXPECT_FALSE(p->ReadScreen(screen, screen.Bounds()));
}

// Asks `done` until it holds or `limit` has passed: a busy machine may take
// long, and a test waits no longer than it must.
bool Within(std::chrono::minutes limit, const std::function<bool()>& done) {
  for (auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;)
    if (done()) return true;
  return done();
}

// The SDL platform on an X server of the test's own, where Xvfb is installed.
class SdlOnXTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* d = std::getenv("DISPLAY")) display = d;
    dir = fs::temp_directory_path() / ("vexholm_sdl_x_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    p.reset();  // closes the display before the server goes
    InstallScriptedPlatform();  // and so does one a test put in use
    x.reset();
    if (display) setenv("DISPLAY", display->c_str(), 1); else unsetenv("DISPLAY");
    fs::remove_all(dir);
  }
  // Starts a server with a screen of `size` and opens the display on it.
  bool Open(const std::string& size, std::string& why, const std::string& depth = "24") {
    p.reset();
    x = std::make_unique<proc::TestXServer>(dir, size + "x" + depth);
    if (!x->Up()) {
      why = "no Xvfb here";
      return false;
    }
    if (proc::FindTool("import").empty()) {
      why = "no import (ImageMagick) here";
      return false;
    }
    const std::string driver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", x->Display().c_str(), 1);
    p = MakeSdlPlatform();
    const bool ok = p->OpenDisplay(why);
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    // DISPLAY stays the test's own server's, as it is the game's, until
    // the end of the test.
    return ok;
  }
  // What the X server shows.
  Surface Screenshot(int w, int h) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return x->Screenshot(w, h);
  }
  std::optional<std::string> display;  // DISPLAY before the test
  fs::path dir;
  std::unique_ptr<proc::TestXServer> x;
  std::unique_ptr<Platform> p;
};

TEST_F(SdlOnXTest, OnAScreenOfAnotherSizeAPresentUploadsOnlyItsRectangle) {
  std::string why;
  if (!Open("1280x1024", why)) GTEST_SKIP() << why;
  const Pixel red = RGBPixel(200, 0, 0), blue = RGBPixel(0, 0, 200);
  p->Present(Surface(1024, 768, red));
  // Only the top-left quarter changed; the rest of this surface must not
  // reach the screen (it is not what the screen shows there).
  p->PresentRect(Surface(1024, 768, blue), {0, 0, 512, 384});
  const Surface shot = Screenshot(1280, 1024);
  ASSERT_FALSE(shot.Empty());
  // 1024x768 scaled by 1.25 between black bands of 32 rows.
  auto at = [&](int lx, int ly) { return shot.At(lx * 5 / 4, 32 + ly * 5 / 4); };
  EXPECT_EQ(at(100, 100), blue);
  EXPECT_EQ(at(900, 600), red);
  EXPECT_EQ(at(100, 600), red);
  EXPECT_EQ(shot.At(640, 10), 0u) << "the band above the picture";
}

// The libraries of an OpenGL driver are in this process.
bool OpenGlLoaded() {
  const std::string maps = proc::ReadFile("/proc/self/maps");
  return maps.find("/dri/") != std::string::npos || maps.find("libGLX_mesa") != std::string::npos;
}

// An X server without a graphics card (Xvfb): OpenGL would draw with the
// processor through a driver of a hundred megabytes and a thread per core.
// The picture is scaled into the window's pixels instead, smoothed, between
// black bands, and the pointer maps between the screen and the picture.
TEST_F(SdlOnXTest, OnAWideScreenWithoutAGraphicsCardThePictureIsScaledWithoutOpenGl) {
  std::string why;
  if (!Open("1920x1080", why)) GTEST_SKIP() << why;
  EXPECT_FALSE(OpenGlLoaded());
  const Surface frame = ShownFrame();
  p->Present(frame);
  const Surface shot = Screenshot(1920, 1080);
  ASSERT_FALSE(shot.Empty());
  const Rect place = FitPicture(1024, 768, 1920, 1080);
  PictureScaler scaler;
  scaler.SetUp(1024, 768, place);
  std::vector<Pixel> expected(1920u * 1080u, 0);
  scaler.Scale(frame, frame.Bounds(), expected.data(), 1920);
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) ASSERT_EQ(shot.At(x, y), expected[static_cast<size_t>(y) * 1920 + x]) << x << "," << y;

  if (proc::FindTool("xdotool").empty()) GTEST_SKIP() << "no xdotool here";
  const std::string xdotool = "DISPLAY=" + x->Display() + " timeout 20 xdotool ";
  const std::string on = " 2>/dev/null";
  // The middle of the picture is the middle of the screen.
  p->MovePointer(512, 384);
  const std::string at = proc::Output(xdotool + "getmouselocation --shell" + on);
  EXPECT_NE(at.find("X=960\n"), std::string::npos) << at;
  EXPECT_NE(at.find("Y=540\n"), std::string::npos) << at;
  // The picture's corners, and a point of the left band (outside the picture).
  struct Case {
    int sx, sy, x, y;
  };
  for (const Case& c : {Case{240, 0, 0, 0}, Case{1679, 1079, 1023, 767}, Case{100, 540, -100, 384}}) {
    proc::Output(xdotool + "mousemove " + std::to_string(c.sx) + " " + std::to_string(c.sy) + on);
    Event e;
    int seenX = INT32_MIN, seenY = INT32_MIN;
    for (int i = 0; i < 100 && !(seenX == c.x && seenY == c.y); ++i) {
      p->WaitUntil(p->Ticks() + 50);
      while (p->PollEvent(e))
        if (e.type == EventType::MouseMove) seenX = e.x, seenY = e.y;
    }
    EXPECT_EQ(seenX, c.x) << "screen " << c.sx << "," << c.sy;
    EXPECT_EQ(seenY, c.y) << "screen " << c.sx << "," << c.sy;
  }
}

TEST_F(SdlOnXTest, OnAScreenOf1024x768AViewGoesStraightOnAndIsKept) {
  std::string why;
  if (!Open("1024x768", why)) GTEST_SKIP() << why;
  const Surface frame = ShownFrame();
  p->Present(frame);
  Surface view(800, 640, RGBPixel(10, 120, 30));
  view.At(5, 5) = RGBPixel(250, 250, 0);
  ASSERT_TRUE(p->ShowOnScreen(view, {0, 0, 799, 639}, 173, 119));
  const Surface shot = Screenshot(1024, 768);
  ASSERT_FALSE(shot.Empty());
  EXPECT_EQ(shot.At(173 + 5, 119 + 5), RGBPixel(250, 250, 0));
  EXPECT_EQ(shot.At(173 + 400, 119 + 300), RGBPixel(10, 120, 30));
  EXPECT_EQ(shot.At(100, 300), frame.At(100, 300));
  Surface back(1024, 768, 0);
  ASSERT_TRUE(p->ReadScreen(back, back.Bounds()));
  EXPECT_EQ(back.px, shot.px) << "what is read back is what the server shows";
}

// The server keeps no pixels of a window that something covered: the
// platform shows its last picture again as soon as it is uncovered, with
// nothing drawn by the game, whether the window takes the picture as it is,
// scaled by us, or through a renderer (a screen of 16-bit colour).
TEST_F(SdlOnXTest, AnUncoveredWindowShowsItsLastPictureAgainUnasked) {
  struct Case {
    const char* size;
    const char* depth;
    int w, h;
  } cases[] = {{"1024x768", "24", 1024, 768}, {"1280x1024", "24", 1280, 1024}, {"1280x1024", "16", 1280, 1024}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.size) + "x" + c.depth);
    std::string why;
    if (!Open(c.size, why, c.depth)) GTEST_SKIP() << why;
    proc::XClient other(x->Display());
    if (!other.Connected()) GTEST_SKIP() << "no Xlib client here";
    p->Present(ShownFrame());
    // Everything the window's opening queued is taken first.
    Event e;
    p->WaitUntil(p->Ticks() + 50);
    while (p->PollEvent(e)) {
    }
    const Surface before = x->Screenshot(c.w, c.h);
    ASSERT_FALSE(before.Empty());

    const unsigned long cover = other.Cover({100, 100, 700, 600}, RGBPixel(0, 255, 0));
    ASSERT_NE(cover, 0u);
    ASSERT_TRUE(Within(std::chrono::minutes(1),
                       [&] { return x->Screenshot(c.w, c.h).At(400, 350) != before.At(400, 350); }))
        << "the cover never showed";
    other.Remove(cover);

    // Only the platform's own answer to the uncovering may bring it back.
    Surface after;
    Within(std::chrono::minutes(1), [&] {
      p->WaitUntil(p->Ticks() + 100);
      while (p->PollEvent(e)) {
      }
      after = x->Screenshot(c.w, c.h);
      return after.px == before.px;
    });
    ASSERT_EQ(after.w, before.w);
    int wrong = 0;
    for (size_t i = 0; i < after.px.size(); ++i) wrong += after.px[i] != before.px[i];
    EXPECT_EQ(wrong, 0) << "pixels that still show what covered the window";
  }
}

// Without a window manager the game gives its window the keyboard itself,
// and so a box does for its own: answered, the box gives it back to the
// game's window, whose next key then reaches the game.
TEST_F(SdlOnXTest, AfterABoxTheGamesWindowHasTheKeyboardAgain) {
  std::string why;
  if (!Open("1024x768", why)) GTEST_SKIP() << why;
  if (proc::FindTool("xdotool").empty()) GTEST_SKIP() << "no xdotool here";
  proc::XClient other(x->Display());
  if (!other.Connected()) GTEST_SKIP() << "no Xlib client here";
  ASSERT_EQ(other.FocusName(), "Vexholm");
  const std::string xdotool = "DISPLAY=" + x->Display() + " timeout 120 xdotool ";
  auto waitForFocus = [&](const std::string& name) {
    return Within(std::chrono::minutes(3), [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return other.FocusName() == name;
    });
  };
  // The box is drawn with the fonts of the platform in use.
  Platform& game = *p;
  SetPlatform(std::move(p));
  bool boxHadIt = false;
  std::thread answer([&] {
    boxHadIt = waitForFocus("A box");
    proc::Output(xdotool + "key Return 2>&1");
  });
  game.MessageBox("A box", "Enter answers it.");
  answer.join();
  EXPECT_TRUE(boxHadIt) << "the box never had the keyboard";
  EXPECT_TRUE(waitForFocus("Vexholm")) << "now with \"" << other.FocusName() << "\"";

  proc::Output(xdotool + "key a 2>&1");
  bool typed = false;
  Event e;
  Within(std::chrono::minutes(3), [&] {
    game.WaitUntil(game.Ticks() + 100);
    while (game.PollEvent(e)) typed = typed || (e.type == EventType::KeyDown && e.code == 30);
    return typed;
  });
  EXPECT_TRUE(typed) << "the key after the box did not reach the game";
}

TEST_F(SdlPlatformTest, WaitsLastUntilTheirDeadline) {
  std::string error;
  ASSERT_TRUE(p->OpenDisplay(error)) << error;
  Event e;
  while (p->PollEvent(e)) {
  }
  uint64_t t0 = p->Ticks();
  p->WaitUntil(t0 + 30);
  EXPECT_GE(p->Ticks(), t0 + 30);
  t0 = p->Ticks();
  p->Sleep(25);
  EXPECT_GE(p->Ticks(), t0 + 25);
  t0 = p->Ticks();
  p->WaitUntil(t0 - 5);  // already past: returns at once
  EXPECT_LT(p->Ticks(), t0 + 50);
}

TEST_F(SdlPlatformTest, SignalsToEndCutWaitsShortAndComeOnceEachAsAQuit) {
  std::string error;
  ASSERT_TRUE(p->OpenDisplay(error)) << error;
  Event e;
  while (p->PollEvent(e)) {
  }
  enum How { Sleeping, Waiting, WaitingForInput };  // a sleep takes no events; a wait may have no deadline
  struct Case {
    const char* what;
    int signal;
    How how;
  };
  for (const Case& c : {Case{"SIGTERM in a sleep", SIGTERM, Sleeping}, Case{"SIGINT in a wait", SIGINT, Waiting},
                        Case{"SIGTERM in a wait for input only", SIGTERM, WaitingForInput}}) {
    std::thread sender([sig = c.signal] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      ::kill(::getpid(), sig);
    });
    const uint64_t t0 = p->Ticks();
    if (c.how == Sleeping) {
      p->Sleep(5000);
    } else {
      p->WaitUntil(c.how == Waiting ? t0 + 5000 : kNoDeadline);
    }
    sender.join();
    EXPECT_LT(p->Ticks() - t0, 1000u) << c.what;
    int quits = 0;
    while (p->PollEvent(e)) quits += e.type == EventType::Quit;
    EXPECT_EQ(quits, 1) << c.what;
    EXPECT_FALSE(p->TakeQuitRequest()) << c.what << ": reported already";
  }
  // Nothing pending: waits last again.
  const uint64_t t0 = p->Ticks();
  p->WaitUntil(t0 + 60);
  EXPECT_GE(p->Ticks(), t0 + 60);
}

TEST(SdlFontsTest, EveryFamilyResolvesToAFileOfTheRightKind) {
  struct Case {
    const char* family;
    const char* kind;  // part of the file name
  };
  const Case cases[] = {{"Arial", "Sans"},        {"Courier New", "Mono"},         {"Courier", "Mono"},
                        {"System", "Sans"},       {"MS Sans Serif", "Sans"},       {"Microsoft Sans Serif", "Sans"},
                        {"Times New Roman", "Serif"}, {"courier new", "Mono"},     {"Wingdings", "Sans"}};
  for (const Case& c : cases)
    for (bool bold : {false, true}) {
      FontFile f = ResolveFont(c.family, bold);
      ASSERT_FALSE(f.path.empty()) << c.family;
      EXPECT_TRUE(fs::is_regular_file(f.path)) << f.path;
      const std::string name = fs::path(f.path).filename().string();
      EXPECT_NE(name.find(c.kind), std::string::npos) << c.family << " -> " << f.path;
      if (std::string(c.kind) == "Sans") {
        EXPECT_EQ(name.find("Mono"), std::string::npos) << f.path;
      }
      EXPECT_EQ(f.boldFromFile, bold) << c.family;
      EXPECT_EQ(name.find("Bold") != std::string::npos, bold) << f.path;
    }
  for (const std::string& family : KnownFontFamilies()) EXPECT_FALSE(ResolveFont(family, false).path.empty()) << family;
}

TEST(SdlFontsTest, PointsBecomePixelsAt96Dpi) {
  const std::pair<double, int> cases[] = {{12, 16}, {8.25, 11}, {9.75, 13}, {10, 13}, {18, 24}, {75, 100}, {0, 1}};
  for (auto [pt, px] : cases) EXPECT_EQ(FontPixels(pt), px) << pt;
  // The old raster face keeps its own scale through the resolved file.
  EXPECT_EQ(FontPixels(10, ResolveFont("system", false).pixelsPerPoint), 10);
  EXPECT_EQ(FontPixels(10, ResolveFont("Arial", true).pixelsPerPoint), 13);
  EXPECT_EQ(FontPixels(12, ResolveFont("Courier", true).pixelsPerPoint), 15);
}

struct Changed {
  int count = 0;
  Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
};

Changed Diff(const Surface& before, const Surface& after) {
  Changed c;
  for (int y = 0; y < after.h; ++y)
    for (int x = 0; x < after.w; ++x)
      if (before.At(x, y) != after.At(x, y)) {
        ++c.count;
        c.box = {std::min(c.box.Left, x), std::min(c.box.Top, y), std::max(c.box.Right, x + 1),
                 std::max(c.box.Bottom, y + 1)};
      }
  return c;
}

bool Has(const Surface& s, Pixel p) { return std::find(s.px.begin(), s.px.end(), p) != s.px.end(); }

TEST_F(SdlPlatformTest, TextDrawsInsideItsMeasuredBox) {
  const FontSpec courier{"Courier New", 12, false};
  int w = 0, h = 0;
  p->MeasureText("Hello", courier, w, h);
  EXPECT_GT(w, 0);
  EXPECT_GE(h, 10);
  EXPECT_LE(h, 24);

  const Pixel under = RGBPixel(0, 0, 128);
  const Color white{255, 255, 255};
  const Surface blank(200, 60, under);

  Surface s = blank;
  p->DrawText(s, 10, 20, "Hello", courier, white, nullptr);
  Changed c = Diff(blank, s);
  EXPECT_GT(c.count, 20);
  EXPECT_GE(c.box.Left, 10);
  EXPECT_GE(c.box.Top, 20);
  EXPECT_LE(c.box.Right, 10 + w);
  EXPECT_LE(c.box.Bottom, 20 + h);
  EXPECT_TRUE(Has(s, white.ToPixel())) << "solid glyph pixels take the text colour";
  // Edges are blended over what was there: each channel lies between the two.
  bool blended = false;
  for (Pixel q : s.px) {
    int r = q >> 16, g = (q >> 8) & 255, b = q & 255;
    ASSERT_EQ(r, g);
    ASSERT_GE(b, 128);
    ASSERT_GE(b, r);
    blended = blended || (q != under && q != white.ToPixel());
  }
  EXPECT_TRUE(blended);

  // With a background colour the whole text cell is painted.
  const Color beige{218, 210, 195};
  s = blank;
  p->DrawText(s, 10, 20, "Hello", courier, white, &beige);
  c = Diff(blank, s);
  EXPECT_EQ(c.box, (Rect{10, 20, 10 + w, 20 + h}));
  EXPECT_EQ(s.At(10, 20), beige.ToPixel());
  EXPECT_TRUE(Has(s, white.ToPixel()));
}

TEST_F(SdlPlatformTest, TextRespectsClipAndSurfaceEdges) {
  const FontSpec font{"Arial", 18, true};
  const Surface blank(120, 40, 0);
  const Color bg{9, 9, 9};
  struct Case {
    const char* name;
    int x, y;
    bool hasClip;
    Rect clip;
    Rect allowed;
  };
  const Case cases[] = {
      {"clip rectangle", 5, 5, true, {0, 0, 30, 40}, {0, 0, 30, 40}},
      {"clip inside the text", 5, 5, true, {20, 10, 40, 20}, {20, 10, 40, 20}},
      {"off the left and top", -15, -8, false, {}, {0, 0, 120, 40}},
      {"off the right and bottom", 100, 30, false, {}, {100, 30, 120, 40}},
  };
  for (const Case& c : cases) {
    Surface s = blank;
    p->DrawText(s, c.x, c.y, "Vexholm", font, {255, 255, 255}, &bg, c.hasClip ? &c.clip : nullptr);
    Changed d = Diff(blank, s);
    EXPECT_GT(d.count, 0) << c.name;
    EXPECT_GE(d.box.Left, c.allowed.Left) << c.name;
    EXPECT_GE(d.box.Top, c.allowed.Top) << c.name;
    EXPECT_LE(d.box.Right, c.allowed.Right) << c.name;
    EXPECT_LE(d.box.Bottom, c.allowed.Bottom) << c.name;
  }
  Surface s = blank;
  p->DrawText(s, 5, 5, "", font, {255, 0, 0}, &bg);
  EXPECT_EQ(Diff(blank, s).count, 0) << "empty text draws nothing, not even its background";
  Rect none{};
  p->DrawText(s, 5, 5, "Vexholm", font, {255, 255, 255}, &bg, &none);
  EXPECT_EQ(Diff(blank, s).count, 0) << "an empty clip lets nothing through";
}

TEST_F(SdlPlatformTest, MeasuresFollowFontSizeWeightAndFamily) {
  auto width = [&](const FontSpec& f, const std::string& text) {
    int w = 0, h = 0;
    p->MeasureText(text, f, w, h);
    return std::make_pair(w, h);
  };
  const auto regular = width({"Arial", 12, false}, "Hello World");
  EXPECT_GT(width({"Arial", 12, true}, "Hello World").first, regular.first);
  EXPECT_GT(width({"Arial", 24, false}, "Hello World").second, regular.second);
  EXPECT_GT(width({"Arial", 12, false}, "Hello World!!").first, regular.first);
  EXPECT_EQ(width({"Wingdings", 12, false}, "Hello World"), regular) << "unknown families take the default";
  // Monospaced: every character the same advance.
  EXPECT_EQ(width({"Courier New", 12, false}, "iiii").first, width({"Courier New", 12, false}, "WWWW").first);
  const auto empty = width({"Arial", 12, false}, "");
  EXPECT_EQ(empty.first, 0);
  EXPECT_EQ(empty.second, regular.second);
}

// A 16-bit PCM sound at 22050 Hz: a sine, or every sample `level`.
std::string WriteWav(const std::string& name, double seconds, int channels = 1, int level = -1) {
  fs::path dir = fs::temp_directory_path() / ("vexholm_sdl_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / name).string();
  const uint32_t rate = 22050, frames = static_cast<uint32_t>(rate * seconds);
  const uint32_t bytes = frames * 2 * static_cast<uint32_t>(channels);
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(static_cast<uint16_t>(channels));
  u32(rate);
  u32(rate * 2 * static_cast<uint32_t>(channels));
  u16(static_cast<uint16_t>(2 * channels));
  u16(16);
  f.write("data", 4);
  u32(bytes);
  for (uint32_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      u16(static_cast<uint16_t>(static_cast<int16_t>(level >= 0 ? level : 8000 * std::sin(i * 0.1))));
  return path;
}

TEST_F(SdlPlatformTest, SoundsLoadPlayStopAndEnd) {
  std::string error;
  EXPECT_FALSE(p->LoadSound(3, WriteWav("early.wav", 0.1), error)) << "no device yet";
  EXPECT_FALSE(error.empty());
  ASSERT_TRUE(p->OpenAudio(error)) << error;
  ASSERT_TRUE(p->OpenAudio(error)) << "opening twice is harmless";

  const std::string beep = WriteWav("beep.wav", 0.3);
  ASSERT_TRUE(p->LoadSound(3, beep, error)) << error;
  ASSERT_TRUE(p->LoadSound(95, beep, error)) << "past the first 80 channels: " << error;
  EXPECT_FALSE(p->SoundPlaying(3));
  p->PlaySound(3);
  EXPECT_TRUE(p->SoundPlaying(3));
  EXPECT_FALSE(p->SoundPlaying(95));
  p->PlaySound(3);  // still playing: ignored, not restarted
  EXPECT_TRUE(p->SoundPlaying(3));
  p->StopSound(3);
  EXPECT_FALSE(p->SoundPlaying(3));

  p->PlaySound(95);
  EXPECT_TRUE(p->SoundPlaying(95));
  const uint64_t t0 = p->Ticks();
  while (p->SoundPlaying(95) && p->Ticks() < t0 + 5000) p->Sleep(10);
  EXPECT_FALSE(p->SoundPlaying(95)) << "a sound ends by itself";

  p->PlaySound(7);  // never loaded
  EXPECT_FALSE(p->SoundPlaying(7));
  p->StopSound(-1);
  EXPECT_FALSE(p->SoundPlaying(-1));

  p->PlaySound(3);
  p->CloseAudio();
  p->CloseAudio();
  EXPECT_FALSE(p->SoundPlaying(3));
  ASSERT_TRUE(p->OpenAudio(error)) << error;
  EXPECT_FALSE(p->SoundPlaying(3));
  p->PlaySound(3);  // buffers went with the device
  EXPECT_FALSE(p->SoundPlaying(3));
  p->CloseAudio();
}

TEST_F(SdlPlatformTest, SoundsInAndOutOfTheDevicesFormatMixWithClipping) {
  // The disk driver writes what the device plays to a file.
  const std::string out = (fs::temp_directory_path() / ("vexholm_mix_" + std::to_string(::getpid()))).string();
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const std::string before = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  std::string error;
  const bool opened = p->OpenAudio(error);
  if (before.empty()) unsetenv("SDL_AUDIODRIVER"); else setenv("SDL_AUDIODRIVER", before.c_str(), 1);
  unsetenv("SDL_DISKAUDIOFILE");
  ASSERT_TRUE(opened) << error;
  // Stereo at the device's rate plays from its file; mono is converted.
  ASSERT_TRUE(p->LoadSound(1, WriteWav("stereo.wav", 0.2, 2, 20000), error)) << error;
  ASSERT_TRUE(p->LoadSound(2, WriteWav("mono.wav", 0.4, 1, 20000), error)) << error;
  p->PlaySound(1);
  p->PlaySound(2);
  const uint64_t t0 = p->Ticks();
  while ((p->SoundPlaying(1) || p->SoundPlaying(2)) && p->Ticks() < t0 + 5000) p->Sleep(10);
  p->CloseAudio();
  std::ifstream f(out, std::ios::binary);
  std::vector<int16_t> samples;
  int16_t v;
  while (f.read(reinterpret_cast<char*>(&v), 2)) samples.push_back(v);
  fs::remove(out);
  size_t together = 0, alone = 0, other = 0;
  for (int16_t x : samples) {
    if (x == 32767) ++together;  // 20000 + 20000, clipped
    else if (std::abs(x - 20000) <= 1) ++alone;  // the conversion may round
    else if (x != 0) ++other;
  }
  // 0.2 s of both (both channels), then 0.2 s of the longer one alone; a
  // round of the device (1024 frames) either way, as they may start apart.
  EXPECT_NEAR(static_cast<double>(together), 0.2 * 22050 * 2, 2 * 1024 + 2);
  EXPECT_NEAR(static_cast<double>(together + alone), 0.4 * 22050 * 2, 2 * 1024 + 2);
  EXPECT_EQ(other, 0u);
}

// Threads of the sound device in this process. A new thread names itself
// once it runs, so a count that should have grown is given a moment.
int SoundDeviceThreads(int expected = 0) {
  int n = 0;
  for (int attempt = 0; attempt < 40; ++attempt) {
    n = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
      std::ifstream comm(task.path() / "comm");
      std::string name;
      std::getline(comm, name);
      n += name.rfind("SDLAudio", 0) == 0;
    }
    if (n >= expected) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return n;
}

TEST_F(SdlPlatformTest, TheSoundDeviceRunsOnlyWhileSoundsPlayOrJustPlayed) {
  std::string error;
  ASSERT_TRUE(p->OpenAudio(error)) << error;
  ASSERT_TRUE(p->LoadSound(3, WriteWav("quiet.wav", 0.1), error)) << error;
  EXPECT_EQ(SoundDeviceThreads(1), 1) << "opened at start-up, so a missing device is told then";
  // Quiet for a while: the device and its thread go, as events are taken.
  Event e;
  const uint64_t t0 = p->Ticks();
  while (SoundDeviceThreads() > 0 && p->Ticks() < t0 + 8000) {
    p->PollEvent(e);
    p->Sleep(50);
  }
  EXPECT_EQ(SoundDeviceThreads(), 0);
  EXPECT_GE(p->Ticks() - t0, 2500u) << "not at once: sounds often follow each other";
  // The next sound takes the device again, plays and ends.
  EXPECT_FALSE(p->SoundPlaying(3));
  p->PlaySound(3);
  EXPECT_TRUE(p->SoundPlaying(3));
  EXPECT_EQ(SoundDeviceThreads(1), 1);
  const uint64_t t1 = p->Ticks();
  while (p->SoundPlaying(3) && p->Ticks() < t1 + 5000) p->Sleep(10);
  EXPECT_FALSE(p->SoundPlaying(3)) << "a sound ends by itself";
  p->CloseAudio();
  EXPECT_EQ(SoundDeviceThreads(), 0);
}

TEST_F(SdlPlatformTest, BadSoundFilesFailWithAReason) {
  std::string error;
  ASSERT_TRUE(p->OpenAudio(error)) << error;
  const std::string junk = (fs::path(WriteWav("x.wav", 0.01)).parent_path() / "junk.wav").string();
  std::ofstream(junk) << "this is not a sound";
  struct Case {
    const char* name;
    int id;
    std::string path;
  };
  const Case cases[] = {{"missing file", 1, "/nonexistent/vexholm/boom.wav"},
                        {"not a sound", 2, junk},
                        {"negative number", -1, WriteWav("ok.wav", 0.05)}};
  for (const Case& c : cases) {
    error.clear();
    EXPECT_FALSE(p->LoadSound(c.id, c.path, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_FALSE(p->SoundPlaying(c.id)) << c.name;
  }
  p->CloseAudio();
}

TEST_F(SdlPlatformTest, MessageBoxWritesToStandardErrorWithoutAScreen) {
  std::string error;
  ASSERT_TRUE(p->OpenDisplay(error)) << error;
  // The box wraps a long text; the terminal keeps it whole.
  const std::string text = "What now ?!? Error number 53: File not found or unreadable\nFile: /" +
                           std::string(120, 'd') + "/media/essentials.bmp\nThe picture could not be read: cannot open";
  ::testing::internal::CaptureStderr();
  p->MessageBox("Vexholm", text);
  const std::string out = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find(text), std::string::npos) << out;
  EXPECT_TRUE(p->HasDisplay());
}

TEST_F(SdlPlatformTest, ProgramFolderIsTheExecutablesFolder) {
  EXPECT_EQ(fs::path(p->ProgramFolder()), fs::canonical(fs::path(VEXHOLM_BUILD_DIR) / "tests"));
}

}  // namespace
}  // namespace vx
