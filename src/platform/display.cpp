#include "platform/display.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "core/random.h"
#include "core/state.h"
#include "platform/events.h"
#include "player/player.h"
#include "render/playfield.h"
#include "core/gamedata.h"
#include "platform/keyboard.h"
#include "platform/startup.h"

namespace fs = std::filesystem;

namespace vx {

DisplayState Display;

namespace {

std::string LowerCase(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Finds `name` in `folder`, exactly or else ignoring letter case (the data
// names files as the original's case-blind file system did).
std::string FindInFolder(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::path exact = folder / name;
  if (fs::exists(exact, ec)) return exact.string();
  // Walk the relative path one part at a time, matching each part blind to case.
  fs::path cur = folder;
  for (const auto& part : fs::path(name)) {
    fs::path next = cur / part;
    if (!fs::exists(next, ec)) {
      std::string want = LowerCase(part.string());
      bool found = false;
      for (auto it = fs::directory_iterator(cur, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (LowerCase(it->path().filename().string()) == want) { next = it->path(); found = true; break; }
      }
      if (!found) return exact.string();
    }
    cur = next;
  }
  return cur.string();
}

bool FileIn(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  return fs::is_regular_file(FindInFolder(folder, name), ec);
}

fs::path Canonical(const fs::path& p) {
  std::error_code ec;
  auto c = fs::weakly_canonical(p, ec);
  return ec ? p : c;
}

}  // namespace

void LoadMediaPicture(const std::string& file, Surface& into) {
  std::string path = MediaPath(file);
  std::string err;
  if (!LoadBmp(path, into, err))
    FatalBox("What now ?!? Error number 53: File not found or unreadable: " + path + " (" + err + ")");
}

std::string MediaPath(const std::string& FileName) {
  fs::path folder = Display.MediaFolder.empty() ? fs::current_path() : fs::path(Display.MediaFolder);
  return FindInFolder(folder, FileName);
}

std::string ProgramPath(const std::string& relative) { return FindInFolder(Sys().ProgramFolder(), relative); }

void LocateMediaFolder(const std::string& FileName) {
  std::error_code ec;
  fs::path cur = fs::current_path(ec);
  if (FileIn(cur, FileName)) {
    Display.MediaFolder = Canonical(cur).string();
    return;
  }
  cur = Sys().ProgramFolder();
  if (!FileIn(cur, FileName)) {
    fs::path media = cur / ".." / "media";
    if (fs::is_directory(media, ec)) cur = media;
  }
  if (FileIn(cur, FileName)) {
    Display.MediaFolder = Canonical(cur).string();
    return;
  }
  // Taken without checking again, as a change of folder that may fail.
  fs::path last = cur / ".." / ".." / "media";
  if (fs::is_directory(last, ec)) cur = last;
  Display.MediaFolder = Canonical(cur).string();
}

[[noreturn]] void FatalBox(const std::string& text) {
  Sys().CloseDisplay();
  Sys().MessageBox("Vexholm", text);
  Sys().Exit(1);
  std::abort();  // Exit does not return; this keeps the promise visible to the compiler
}

static Control& PanelLabel(Window& w, const std::string& name, int x, int y, int width, int height,
                           const std::string& caption, Color fg, Align align = Align::Left, double size = 12) {
  Control& c = w.Add(name, ControlKind::Label, x, y, width, height);
  c.Caption = caption;
  c.ForeColor = fg;
  c.BackColor = {0, 0, 0};
  c.BackTransparent = true;
  c.Font = {"Courier New", size, false};
  c.Alignment = align;
  return c;
}

Window& ZandrekWin() {
  if (Window* w = FindWindow("ZandrekWin")) return *w;
  Window& w = CreateWindow("ZandrekWin");
  w.Caption = "Vexholm";
  w.Place = {0, 0, 1024, 768};
  w.BackColor = {0, 0, 0};
  const Color white{255, 255, 255}, pale{192, 192, 255}, green{0, 255, 0};
  PanelLabel(w, "PlayerName", 24, 120, 137, 20, "", pale);
  PanelLabel(w, "PlayerTitle", 25, 152, 137, 20, "", pale, Align::Left, 11.25);
  PanelLabel(w, "PlayerClass", 24, 176, 137, 20, "Mage ", pale, Align::Left, 11.25);
  PanelLabel(w, "Label5", 24, 216, 57, 25, "LEVEL", white);
  PanelLabel(w, "PlayerLevel", 96, 216, 57, 17, "", green, Align::Right);
  PanelLabel(w, "Label6", 24, 240, 57, 25, "EXP", white);
  PanelLabel(w, "Exp", 96, 240, 57, 17, "", green, Align::Right);
  const char* stats[] = {"STR :", "INT :", "WIS :", "DEX :", "CON :", "CHA :"};
  const char* values[] = {"Str", "Int", "Wis", "Dex", "Con", "Cha"};
  for (int i = 0; i < 6; ++i) {
    PanelLabel(w, "Label" + std::to_string(7 + i), 24, 272 + 24 * i, 57, 25, stats[i], green);
    PanelLabel(w, values[i], 96, 272 + 24 * i, 57, 17, "", white, Align::Right);
  }
  PanelLabel(w, "Label13", 24, 432, 57, 25, "AC", white);
  PanelLabel(w, "AC", 96, 432, 57, 17, "", white, Align::Right);
  PanelLabel(w, "Label14", 24, 456, 57, 25, "Gold", white);
  PanelLabel(w, "Gold", 72, 456, 81, 17, "", white, Align::Right);
  PanelLabel(w, "Label3", 25, 494, 57, 25, "HP", {255, 0, 0});
  PanelLabel(w, "CurHP", 72, 496, 41, 17, "", white, Align::Right);
  PanelLabel(w, "MaxHP", 120, 496, 41, 17, "", white);
  PanelLabel(w, "Label2", 24, 520, 57, 25, "MANA", {128, 128, 255});
  PanelLabel(w, "CurMana", 72, 520, 41, 17, "", white, Align::Right);
  PanelLabel(w, "MaxMana", 120, 520, 41, 17, "", white);
  PanelLabel(w, "Label15", 24, 552, 57, 25, "Depth", {192, 192, 192});
  PanelLabel(w, "Depth", 80, 552, 73, 17, "0", white, Align::Right);
  Control& hp = w.Add("HPBar", ControlKind::PictureBox, 56, 33, 141, 7);
  hp.Picture = Surface(141, 7, 0);
  Control& mana = w.Add("ManaBar", ControlKind::PictureBox, 56, 57, 141, 7);
  mana.Picture = Surface(141, 7, 0);
  Control& map = w.Add("Map", ControlKind::PictureBox, 27, 639, 131, 83);
  map.Picture = Surface(131, 83, 0);
  map.ForeColor = {255, 255, 128};
  Control& dash = w.Add("Dashboard", ControlKind::PictureBox, 0, 0, 0, 0);
  dash.Visible = false;
  return w;
}

void Init() {
  // 1-5: the random source, the start values, the list views' image lists
  // and the inventory silhouette come with their own screens.
  SeedRandom();
  ResetStartValues();
  Screens.LastScreenClose = static_cast<double>(Sys().Ticks()) / 1000.0;
  MainTimers().Timer1.SetInterval(kTimer1Play);
  MainTimers().Timer3.SetEnabled(false);

  // 6-7: the display was opened with the first window; here it gets its surfaces.
  std::string err;
  if (!Display.Created) {
    if (!Sys().OpenDisplay(err)) FatalBox("Could not start game.\n\n" + err);
  }
  Display.PrimarySurface = Surface(1024, 768, 0);
  Display.BackBuffer = Surface(1024, 768, 0);
  Display.Created = true;

  // 8-12: the sheets. Our surfaces are always 32 bits, so the key is the raw
  // pixel of pure blue.
  LocateMediaFolder("essentials.bmp");
  LoadMediaPicture("essentials.bmp", Display.SpriteSheet);
  Display.ColorKey = RGBPixel(0, 0, 255);
  LoadMediaPicture("staircases.bmp", Display.StaircaseSurface);

  // 13: the clipper.
  Display.ScreenClipper = {PlayFieldRect, MessageAreaRect};
  ZandrekWin();
  PresentHook = PresentScreen;
  MarkScreenDirty();
}

void BlitPrimSurf() {
  if (!Display.Created) return;
  BlitClipped(Display.PrimarySurface, {173, 119, 973, 759}, Display.BackBuffer, {0, 0, 800, 640},
              Display.ScreenClipper);
  MarkPrimaryDirty(PlayFieldRect);
  DoEvents();
}

void TileBlit(Rect SourceRect, Rect DestRect) {
  Blit(Display.BackBuffer, DestRect, Display.SpriteSheet, SourceRect);
}

void TileBlitColorKey(Rect SourceRect, Rect DestRect) {
  Blit(Display.BackBuffer, DestRect, Display.SpriteSheet, SourceRect, &Display.ColorKey);
}

void ClearPF(Rect DestRect, Pixel BlitColor) { Fill(Display.BackBuffer, DestRect, BlitColor); }

void WipeBMText() {
  if (Display.PrimarySurface.Empty()) return;
  Fill(Display.PrimarySurface, MessageAreaRect, Beige.ToPixel());
  MarkPrimaryDirty(MessageAreaRect);
}

void DText(const std::string& CurText, const std::string& FontName, int16_t FontSize, bool FontBold, int16_t StartX,
           int16_t StartY, Color TColor) {
  if (Display.PrimarySurface.Empty()) return;
  FontSpec font{FontName, static_cast<double>(FontSize), FontBold};
  // Output to the screen stays inside the clipper's rectangles.
  for (const Rect& r : Display.ScreenClipper) {
    Sys().DrawText(Display.PrimarySurface, StartX, StartY, CurText, font, TColor, &Beige, &r);
    MarkPrimaryDirty(r);
  }
}

void StaircasesBlit() {
  Blit(Display.BackBuffer, {}, Display.StaircaseSurface, {});
}

void RestoreEverything() {
  LoadMediaPicture("essentials.bmp", Display.SpriteSheet);
  LoadMediaPicture("staircases.bmp", Display.StaircaseSurface);
  Sys().ShowPointer(false);
  if (Screens.BriefingRunning) {
    ShowWindow(ZandrekWin());
    BlitPrimSurf();
  }
  if (Screens.GameRunning && !Screens.BriefingRunning) {
    ShowWindow(ZandrekWin());
    BlitPrimSurf();
    MakePlayfield();
    BlitPrimSurf();
  }
  if (Screens.AtStartMenu) {
    if (Window* w = FindWindow("frmStartMenu")) ShowWindow(*w);
    Sys().ShowPointer(true);
  }
  if (Screens.CreatingPlayer) {
    if (Window* w = FindWindow("frmNewPlayer")) ShowWindow(*w);
    Sys().ShowPointer(true);
  }
  if (Screens.VictoryRunning) {
    ShowWindow(ZandrekWin());
    BlitPrimSurf();
  }
  if (!Screens.AtStartMenu && !Screens.CreatingPlayer) AcquireKeyboard();
  MarkScreenDirty();
}

void BeamMeDown() {
  int16_t frame = Player.WalkFrame;
  const TileEntry& t = TileTable[frame];
  for (int i = 0; i < 100; ++i) {
    int c = RandomInt(32) - 1;
    int x = (View.PFPlayerX - 1) * 32 + c;
    int y = (View.PFPlayerY - 1) * 32;
    TileBlitColorKey({t.XCoord + c, t.YCoord, t.XCoord + c + 1, t.YCoord + 32}, {x, y, x + 1, y + 32});
    BlitPrimSurf();
    Wait(10);
  }
  MakePlayfield();
  BlitPrimSurf();
}

namespace {
// What the main window looked like at the last compose, so an unchanged
// status panel is not drawn again for every frame.
uint64_t g_main_signature = 0;
Surface g_main_layer;
bool g_top_shown = true;  // a top-most window was up at the last present

// A hash of everything the main window shows.
uint64_t MainSignature(const Window& w) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(w.Visible);
  mix(reinterpret_cast<uintptr_t>(w.Picture.px.data()));
  mix(static_cast<uint64_t>(w.Picture.w));
  for (auto& c : w.Controls) {
    mix(c->Visible);
    if (!c->Visible) continue;
    for (char ch : c->Caption) mix(static_cast<unsigned char>(ch));
    mix(c->ForeColor.ToPixel());
    mix(c->BackColor.ToPixel());
    for (Pixel p : c->Picture.px) mix(p);
  }
  return h;
}
}  // namespace

void MarkPrimaryDirty(Rect r) {
  Rect& d = Display.Dirty;
  if (d.IsZero()) {
    d = r;
  } else {
    d = {std::min(d.Left, r.Left), std::min(d.Top, r.Top), std::max(d.Right, r.Right), std::max(d.Bottom, r.Bottom)};
  }
  MarkScreenDirty();
}

void PresentScreen() {
  if (!Display.Created) return;
  Surface& screen = Display.Screen;
  if (screen.w != 1024) screen = Surface(1024, 768, 0);
  // The main window under everything, redrawn only when it changed.
  Window* main = FindWindow("ZandrekWin");
  uint64_t sig = main ? MainSignature(*main) : 0;
  bool mainChanged = sig != g_main_signature || g_main_layer.Empty();
  if (mainChanged) {
    g_main_layer = Surface(1024, 768, 0);
    if (main) DrawWindow(g_main_layer, *main);
    g_main_signature = sig;
  }
  bool anyTop = false;
  for (Window* w : WindowsInZOrder())
    if (w->TopMost && w->Visible) anyTop = true;
  Rect dirty = Display.Dirty;
  Display.Dirty = {};
  if (anyTop || g_top_shown || !main || !main->Visible) {
    ComposeScreen(screen, Display.PrimarySurface, Display.ScreenClipper);
    g_top_shown = anyTop || !main || !main->Visible;
    Sys().PresentRect(screen, screen.Bounds());
  } else if (mainChanged) {
    screen.px = g_main_layer.px;
    for (const Rect& r : Display.ScreenClipper) Blit(screen, r, Display.PrimarySurface, r);
    Sys().PresentRect(screen, screen.Bounds());
  } else if (!dirty.IsZero()) {
    // Only what the game drew on the screen changed, and inside the clipper
    // the screen is the primary surface: present that part of it directly.
    // (Display.Screen goes stale there; the next full compose renews it.)
    for (const Rect& r : Display.ScreenClipper) {
      Rect part{std::max(r.Left, dirty.Left), std::max(r.Top, dirty.Top), std::min(r.Right, dirty.Right),
                std::min(r.Bottom, dirty.Bottom)};
      if (part.Left < part.Right && part.Top < part.Bottom) Sys().PresentRect(Display.PrimarySurface, part);
    }
  }
}

void ReleaseDisplay() {
  Display.PrimarySurface = Surface{};
  Display.BackBuffer = Surface{};
  Display.SpriteSheet = Surface{};
  Display.StaircaseSurface = Surface{};
  Display.ScreenClipper.clear();
  g_main_layer = Surface{};
  g_main_signature = 0;
  g_top_shown = true;
  PresentHook = nullptr;
}

void ResetDisplay() {
  ReleaseDisplay();
  Display = DisplayState{};
  DestroyAllWindows();
  ResetStartup();
  ResetEvents();
}

}  // namespace vx
