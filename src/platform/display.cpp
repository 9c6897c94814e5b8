#include "platform/display.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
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

namespace {
// What the main window looked like at the last compose, so an unchanged
// status panel is not drawn again for every frame.
uint64_t g_main_signature = 0;
bool g_main_drawn = false;
bool g_top_shown = true;  // a top-most window was up at the last present

// Where BlitPrimSurf puts the view on the screen, and where it takes it from.
constexpr Rect kViewOnScreen{173, 119, 973, 759}, kViewInBackBuffer{0, 0, 800, 640};

// Calls `fn` for each of the (at most four) rectangles that cover `a` but
// not `b`.
template <typename Fn>
void ForEachPartOutside(Rect a, Rect b, Fn fn) {
  const Rect in = Intersect(a, b);
  if (IsEmpty(in)) {
    if (!IsEmpty(a)) fn(a);
    return;
  }
  const Rect parts[] = {{a.Left, a.Top, a.Right, in.Top},
                        {a.Left, in.Bottom, a.Right, a.Bottom},
                        {a.Left, in.Top, in.Left, in.Bottom},
                        {in.Right, in.Top, a.Right, in.Bottom}};
  for (const Rect& p : parts)
    if (!IsEmpty(p)) fn(p);
}

// The game is about to draw on or compose `r` of the primary surface: what
// only the screen holds there comes back first.
void TakeBackFromScreen(Rect r) {
  Rect& held = Display.OnScreenOnly;
  if (held.IsZero() || IsEmpty(Intersect(held, r))) return;
  // A screen that went away meanwhile: the back buffer is the best there is.
  if (!Sys().ReadScreen(Display.PrimarySurface, held))
    BlitClipped(Display.PrimarySurface, kViewOnScreen, Display.BackBuffer, kViewInBackBuffer, {held});
  held = {};
}

// The screen shows the display regions as they are on the primary surface:
// the main window is up and no top-most window is (or was at the last
// present) over it.
bool ScreenShowsPrimary() {
  if (g_top_shown) return false;
  Window* main = FindWindow(kMainWindowName);
  return main && main->Visible && !AnyTopMostShown();
}

// Where the screen keeps its pixels, the view goes from the back buffer
// straight to it: one copy instead of one to the primary surface and one
// more to the screen.
bool ShowViewOnScreen(Rect view, Rect from) {
  if (Display.PrimarySurface.Empty() || view.Width() != from.Width() || view.Height() != from.Height() ||
      !ScreenShowsPrimary())
    return false;
  // The clipper lets the view through one of its rectangles.
  Rect part{};
  for (const Rect& r : Display.ScreenClipper) {
    const Rect p = Intersect(view, r);
    if (IsEmpty(p)) continue;
    if (!part.IsZero()) return false;
    part = p;
  }
  if (part.IsZero()) return false;
  if (Display.OnScreenOnly != part) TakeBackFromScreen(Display.OnScreenOnly);
  const Rect src{from.Left + part.Left - view.Left, from.Top + part.Top - view.Top,
                 from.Left + part.Right - view.Left, from.Top + part.Bottom - view.Top};
  if (!Sys().ShowOnScreen(Display.BackBuffer, src, part.Left, part.Top)) return false;
  Display.OnScreenOnly = part;
  return true;
}
}  // namespace

void BlitPrimSurf() {
  if (!Display.Created) return;
  if (ShowViewOnScreen(kViewOnScreen, kViewInBackBuffer)) {
    // The next present still looks for a changed status panel.
    MarkScreenDirty();
  } else {
    BlitClipped(Display.PrimarySurface, kViewOnScreen, Display.BackBuffer, kViewInBackBuffer, Display.ScreenClipper);
    MarkPrimaryDirty(PlayFieldRect);
  }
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
  TakeBackFromScreen(MessageAreaRect);
  Fill(Display.PrimarySurface, MessageAreaRect, Beige.ToPixel());
  MarkPrimaryDirty(MessageAreaRect);
}

void DText(const std::string& CurText, const std::string& FontName, int16_t FontSize, bool FontBold, int16_t StartX,
           int16_t StartY, Color TColor) {
  if (Display.PrimarySurface.Empty()) return;
  FontSpec font{FontName, static_cast<double>(FontSize), FontBold};
  if (!Display.OnScreenOnly.IsZero()) {
    int w = 0, h = 0;
    Sys().MeasureText(CurText, font, w, h);
    TakeBackFromScreen({StartX, StartY, StartX + w, StartY + h});
  }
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
constexpr uint64_t kFnvPrime = 1099511628211ull;

// The pictures are hashed at every present: two pixels a step in four
// independent lanes, so the multiplications do not wait for each other.
uint64_t HashPixels(const std::vector<Pixel>& px, uint64_t h) {
  uint64_t lane[4] = {h, h ^ 1, h ^ 2, h ^ 3};
  const size_t words = px.size() / 2;
  size_t i = 0;
  for (; i + 4 <= words; i += 4)
    for (size_t k = 0; k < 4; ++k) {
      uint64_t v;
      std::memcpy(&v, &px[2 * (i + k)], sizeof v);
      lane[k] = (lane[k] ^ v) * kFnvPrime;
    }
  for (size_t k = 2 * i; k < px.size(); ++k) lane[0] = (lane[0] ^ px[k]) * kFnvPrime;
  for (uint64_t l : lane) h = (h ^ l) * kFnvPrime;
  return h;
}

// A hash of everything the main window shows.
uint64_t MainSignature(const Window& w) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * kFnvPrime; };
  mix(w.Visible);
  mix(reinterpret_cast<uintptr_t>(w.Picture.px.data()));
  mix(static_cast<uint64_t>(w.Picture.w));
  for (auto& c : w.Controls) {
    mix(c->Visible);
    if (!c->Visible) continue;
    for (char ch : c->Caption) mix(static_cast<unsigned char>(ch));
    mix(c->ForeColor.ToPixel());
    mix(c->BackColor.ToPixel());
    mix(static_cast<uint64_t>(c->Picture.w));
    h = HashPixels(c->Picture.px, h);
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
  // The main window under everything, drawn again only when it changed.
  Window* main = FindWindow(kMainWindowName);
  const uint64_t sig = main ? MainSignature(*main) : 0;
  const bool mainChanged = sig != g_main_signature || !g_main_drawn;
  g_main_signature = sig;
  g_main_drawn = true;
  const bool anyTop = AnyTopMostShown();
  Rect dirty = Display.Dirty;
  Display.Dirty = {};
  if (anyTop || g_top_shown || !main || !main->Visible || mainChanged) {
    TakeBackFromScreen(Display.PrimarySurface.Bounds());
    ComposeScreen(screen, Display.PrimarySurface, Display.ScreenClipper);
    g_top_shown = anyTop || !main || !main->Visible;
    Sys().PresentRect(screen, screen.Bounds());
  } else if (!dirty.IsZero()) {
    // Only what the game drew on the screen changed, and inside the clipper
    // the screen is the primary surface: present that part of it, less what
    // the screen already holds. The composed picture takes the part too, so
    // that it stays whole: a screen that smooths the picture as it scales it
    // reads the neighbours of the part there.
    const bool whole = screen.w == Display.PrimarySurface.w && screen.h == Display.PrimarySurface.h;
    for (const Rect& r : Display.ScreenClipper)
      ForEachPartOutside(Intersect(r, dirty), Display.OnScreenOnly, [&screen, whole](Rect part) {
        if (!whole) return Sys().PresentRect(Display.PrimarySurface, part);
        Blit(screen, part, Display.PrimarySurface, part);
        Sys().PresentRect(screen, part);
      });
  }
}

void ReleaseDisplay() {
  Display.PrimarySurface = Surface{};
  Display.BackBuffer = Surface{};
  Display.SpriteSheet = Surface{};
  Display.StaircaseSurface = Surface{};
  Display.ScreenClipper.clear();
  Display.OnScreenOnly = {};
  g_main_signature = 0;
  g_main_drawn = false;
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
