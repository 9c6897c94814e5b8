#include "platform/display.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/events.h"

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
    FatalBox("What now ?!? Error number 53: File not found or unreadable\nFile: " + path + "\nBMP reader: " + err);
}

Surface LoadUiPicture(const std::string& file) {
  if (Display.MediaFolder.empty()) LocateMediaFolder("essentials.bmp");
  Surface s;
  LoadMediaPicture("ui/" + file, s);
  return s;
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
  Window* main = FindWindow(kMainWindowName);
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
  ResetEvents();
}

}  // namespace vx
