// The platform on SDL2: one window showing the 1024x768 picture scaled with
// its aspect kept, SDL2_ttf for text, SDL's audio device for the sound buffers.
#include <SDL.h>
#include <SDL_ttf.h>

#include <malloc.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/box_text.h"
#include "platform/platform.h"
#include "platform/quit_signals.h"
#include "platform/scale.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_fonts.h"
#include "platform/sdl_keys.h"
#include "platform/sdl_message_box.h"
#include "platform/sdl_x11.h"

namespace vx {

namespace {

constexpr int kScreenW = 1024, kScreenH = 768;
// A video driver that cannot sleep until input arrives is asked in short
// slices, so a key is not kept waiting.
constexpr uint64_t kSliceMs = 10;
// A driver that sleeps inside SDL until input (Wayland) is woken this often
// to notice a request to end, as a signal does not end SDL's sleep.
constexpr uint64_t kQuietSliceMs = 250;
// Sleeps (which take no events) still let the window answer its server.
constexpr uint64_t kSleepSliceMs = 50;
// While the sound device runs, a wait comes round this often to let it rest
// once all is quiet (the device's own thread wakes far more often).
constexpr uint64_t kSoundRestCheckMs = 1000;

// A loaded X server that refuses the window is asked again this often, for
// this long.
constexpr uint64_t kOpenRetryEveryMs = 250;
constexpr uint64_t kOpenRetryForMs = 5000;

bool IsHeadlessDriver(const char* name) {
  return name && (SDL_strcasecmp(name, "dummy") == 0 || SDL_strcasecmp(name, "offscreen") == 0);
}

// The video drivers built into SDL that show a picture, as a list for
// SDL_HINT_VIDEODRIVER.
std::string ShowingDrivers() {
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* name = SDL_GetVideoDriver(i);
    // "evdev" is the dummy driver that reads the keyboard devices.
    if (!name || IsHeadlessDriver(name) || SDL_strcasecmp(name, "evdev") == 0) continue;
    if (!list.empty()) list += ',';
    list += name;
  }
  return list;
}

// True when the comma-separated `list` names `driver`.
bool Names(const std::string& list, const char* driver) {
  size_t from = 0;
  while (from <= list.size()) {
    const size_t comma = std::min(list.find(',', from), list.size());
    if (SDL_strcasecmp(list.substr(from, comma - from).c_str(), driver) == 0) return true;
    from = comma + 1;
  }
  return false;
}

// Why no window could be opened, for the start-up box.
std::string WhyNoWindow(const std::string& sdlError) {
  const char* display = std::getenv("DISPLAY");
  if (display && *display)
    return "the X server " + std::string(display) + " did not let the game open its window (" + sdlError + ")";
  return "no screen to show the game on (" + sdlError + ")";
}

// Drivers whose SDL_WaitEventTimeout sleeps on the display connection (while
// the window is shown); the others poll inside it every millisecond.
bool IsBlockingDriver(const char* name) {
  return name && (SDL_strcasecmp(name, "x11") == 0 || SDL_strcasecmp(name, "wayland") == 0);
}

// The windows' button numbers: 1 left, 2 right, 4 middle, as bits so that
// a motion can carry several held buttons.
int ButtonBit(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

int HeldButtons(uint32_t state) {
  return (state & SDL_BUTTON_LMASK ? 1 : 0) | (state & SDL_BUTTON_RMASK ? 2 : 0) | (state & SDL_BUTTON_MMASK ? 4 : 0);
}

class SdlPlatform final : public Platform {
 public:
  SdlPlatform() {
    // Our own handlers: SDL's would only queue a quit that no wait sees.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    CatchQuitSignals();
    // Big blocks (pictures, surfaces, the files they are read from) come
    // from the system and go back to it when freed, instead of staying in a
    // heap that only grows.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  }

  // Only for a platform that is not the one installed (tests): the installed
  // one is closed by the shutdown path and never destroyed.
  ~SdlPlatform() override {
    CloseAudio();
    CloseDisplay();
    CloseFonts();
    SDL_Quit();  // also what the subsystems leave behind (the X11 driver's D-Bus link)
    ReleaseQuitSignals();
  }

  bool OpenDisplay(std::string& error) override {
    if (window_) return true;
    displayRefused_ = false;
    // A loaded X server may refuse the connection or the window for a
    // moment: X is asked again for a few seconds before the game gives up.
    const char* display = std::getenv("DISPLAY");
    const bool onX = display && *display;
    const uint64_t giveUp = Ticks() + kOpenRetryForMs;
    for (int attempt = 0;; ++attempt) {
      if (QuitRequested()) {
        error = "asked to end while the window was being opened";
        return false;
      }
      bool refused = false;
      if (TryOpenDisplay(attempt == 0 ? "" : "x11", error, refused)) return true;
      if (!refused || !onX || Ticks() >= giveUp) {
        displayRefused_ = refused;
        return false;
      }
      SleepOn(-1, kOpenRetryEveryMs);
    }
  }

  // One try on the drivers asked for, else on `only` (empty: every driver
  // that shows the game). `refused`: no driver started or made the window.
  bool TryOpenDisplay(const char* only, std::string& error, bool& refused) {
    TolerateEventsToGoneWindows();
    // Unless a driver is asked for, only those that show the game are
    // tried: SDL would otherwise fall back to its "offscreen" one when X
    // refuses, and the game would run on unseen.
    const std::string asked = SDL_GetHint(SDL_HINT_VIDEODRIVER) ? SDL_GetHint(SDL_HINT_VIDEODRIVER) : "";
    if (asked.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, *only ? only : ShowingDrivers().c_str());
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (asked.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    if (!started) {
      error = WhyNoWindow(SDL_GetError());
      refused = true;
      return false;
    }
    videoInit_ = true;
    KeepQuitSignalsCaught();
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcasecmp(driver, "offscreen") == 0 || (IsHeadlessDriver(driver) && !Names(asked, driver))) {
      error = std::string("no screen to show the game on: the video driver is \"") + (driver ? driver : "none") + "\"";
      CloseDisplay();
      return false;
    }
    EndProgramWhenXServerGoes();
    videoDriver_ = driver ? driver : "";
    headless_ = IsHeadlessDriver(driver);
    blockingWaits_ = IsBlockingDriver(driver);
    const char* windowed = std::getenv("VEXHOLM_WINDOWED");
    const bool inWindow = windowed && std::strcmp(windowed, "1") == 0;
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW, kScreenH};
    Uint32 flags = inWindow ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Full screen on the desktop is the window manager's work. Without one
    // (a bare X session, a kiosk) the window covers the screen by itself.
    SDL_Rect bounds{};
    const bool bare = !inWindow && !HasWindowManager() && SDL_GetDisplayBounds(0, &bounds) == 0;
    if (bare) {
      place = bounds;
      flags = SDL_WINDOW_BORDERLESS;
    }
    window_ = SDL_CreateWindow("Vexholm", place.x, place.y, place.w, place.h, flags);
    if (!window_) {
      refused = true;
      FailOpen(error);
      error = WhyNoWindow(error);
      return false;
    }
    if (bare) {
      // Nobody else gives it the keyboard.
      SDL_RaiseWindow(window_);
      SDL_SetWindowInputFocus(window_);
    }
    minimised_ = hidden_ = unfocused_ = false;
    reportedDisplay_ = true;
    SDL_ShowCursor(pointerShown_ ? SDL_ENABLE : SDL_DISABLE);
    // A screen of exactly 1024x768 takes the picture as it is, straight into
    // the window's own pixels: no scaling, no second copy. Those pixels go to
    // the display as they are (on X11 through shared memory), not through a
    // texture drawn again on every present.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    xfd_ = XConnectionFd(window_);
    if (ww == kScreenW && wh == kScreenH && SDL_GetWindowSurface(window_)) {
      direct_ = true;
      return true;
    }
    direct_ = false;
    // A desktop rarely is a whole multiple of 1024x768: smooth scaling looks
    // better than uneven doubled pixels. A graphics card scales for nothing;
    // without one, OpenGL would draw with the processor through a driver
    // that keeps a hundred megabytes and a thread per core for it, so the
    // picture is scaled straight into the window's pixels instead.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!OpenGlDrawsInSoftware()) {
      renderer_ = SDL_CreateRenderer(window_, -1, 0);
      if (renderer_ && !OnGraphicsCard(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
      }
    }
    if (!renderer_ && StartScaling()) return true;
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return FailOpen(error);
    if (SDL_RenderSetLogicalSize(renderer_, kScreenW, kScreenH) != 0) return FailOpen(error);
    if (!MakeTexture(kScreenW, kScreenH)) return FailOpen(error);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    minimised_ = hidden_ = unfocused_ = false;
    reportedDisplay_ = true;
    SDL_ShowCursor(pointerShown_ ? SDL_ENABLE : SDL_DISABLE);
    return true;
  }

  void CloseDisplay() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    direct_ = false;
    scaled_ = false;
    xfd_ = -1;
    window_ = nullptr;
    texW_ = texH_ = 0;
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoInit_ = false;
  }

  void Present(const Surface& screen) override { PresentRect(screen, screen.Bounds()); }

  void PresentRect(const Surface& screen, Rect dirty) override {
    if (screen.Empty()) return;
    if (direct_) {
      SDL_Surface* target = SDL_GetWindowSurface(window_);
      if (!target) return;
      Rect r{std::max(0, dirty.Left), std::max(0, dirty.Top), std::min(dirty.Right, std::min(screen.w, target->w)),
             std::min(dirty.Bottom, std::min(screen.h, target->h))};
      if (r.Left >= r.Right || r.Top >= r.Bottom) return;
      if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
      const Pixel* src = screen.px.data() + static_cast<size_t>(r.Top) * screen.w + r.Left;
      auto* dst = static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(r.Top) * target->pitch +
                  static_cast<size_t>(r.Left) * target->format->BytesPerPixel;
      const int srcPitch = screen.w * static_cast<int>(sizeof(Pixel));
      if (target->format->format == SDL_PIXELFORMAT_RGB888 || target->format->format == SDL_PIXELFORMAT_XRGB8888) {
        for (int y = r.Top; y < r.Bottom; ++y) {
          std::memcpy(dst, src, static_cast<size_t>(r.Width()) * sizeof(Pixel));
          dst += target->pitch;
          src += screen.w;
        }
      } else {
        SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_RGB888, src, srcPitch, target->format->format, dst,
                          target->pitch);
      }
      if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
      const SDL_Rect sr{r.Left, r.Top, r.Width(), r.Height()};
      SDL_UpdateWindowSurfaceRects(window_, &sr, 1);
      return;
    }
    if (scaled_) return PresentScaled(screen, dirty);
    if (!renderer_) return;
    Rect r = Intersect(dirty, screen.Bounds());
    if (screen.w != texW_ || screen.h != texH_) {
      if (!MakeTexture(screen.w, screen.h)) return;
      r = screen.Bounds();  // a new texture holds nothing yet
    }
    if (IsEmpty(r)) return;
    // Only the changed part travels to the texture; the texture keeps the rest.
    const SDL_Rect sr{r.Left, r.Top, r.Width(), r.Height()};
    SDL_UpdateTexture(texture_, &sr, screen.px.data() + static_cast<size_t>(r.Top) * screen.w + r.Left,
                      screen.w * static_cast<int>(sizeof(Pixel)));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  bool ShowOnScreen(const Surface& src, Rect from, int x, int y) override {
    SDL_Surface* target = KeptScreen();
    if (!target || src.Empty()) return false;
    // Clip the source to its surface and the place it goes to the screen.
    from = Intersect(from, src.Bounds());
    Rect to = Intersect({x, y, x + from.Width(), y + from.Height()}, {0, 0, target->w, target->h});
    from = {from.Left + to.Left - x, from.Top + to.Top - y, from.Left + to.Right - x, from.Top + to.Bottom - y};
    if (IsEmpty(to)) return true;
    CopyRows(static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(to.Top) * target->pitch +
                 static_cast<size_t>(to.Left) * sizeof(Pixel),
             target->pitch, src.px.data() + static_cast<size_t>(from.Top) * src.w + from.Left, src.w * sizeof(Pixel),
             to.Width(), to.Height());
    const SDL_Rect sr{to.Left, to.Top, to.Width(), to.Height()};
    SDL_UpdateWindowSurfaceRects(window_, &sr, 1);
    return true;
  }

  bool ReadScreen(Surface& into, Rect r) override {
    SDL_Surface* target = KeptScreen();
    if (!target) return false;
    r = Intersect(Intersect(r, into.Bounds()), {0, 0, target->w, target->h});
    if (IsEmpty(r)) return true;
    CopyRows(into.px.data() + static_cast<size_t>(r.Top) * into.w + r.Left, into.w * sizeof(Pixel),
             static_cast<const uint8_t*>(target->pixels) + static_cast<size_t>(r.Top) * target->pitch +
                 static_cast<size_t>(r.Left) * sizeof(Pixel),
             target->pitch, r.Width(), r.Height());
    return true;
  }

  bool HasDisplay() override { return window_ && !minimised_ && !hidden_ && !unfocused_; }

  uint64_t Ticks() override { return SDL_GetTicks64(); }

  void WaitUntil(uint64_t deadline) override {
    for (;;) {
      if (QuitRequested()) return;
      const uint64_t now = Ticks();
      if (now >= deadline) return;
      audio_.Rest(now);
      uint64_t left = deadline - now;
      if (audio_.Running()) left = std::min(left, kSoundRestCheckMs);
      if (EventWaiting()) return;
      if (!SDL_WasInit(SDL_INIT_EVENTS) || headless_) {
        // Nothing but a request to end can come.
        SleepOn(-1, left);
      } else if (xfd_ >= 0) {
        // Input arrives on the connection to the X server; SDL takes it
        // from there once it is readable.
        SleepOn(xfd_, left);
      } else if (blockingWaits_ && window_ && !minimised_ && !hidden_) {
        // Sleeps on the display connection until input comes or time is up;
        // the event stays queued for PollEvent.
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(left, kQuietSliceMs))) == 1) return;
      } else {
        SDL_Delay(static_cast<uint32_t>(std::min(left, kSliceMs)));
      }
    }
  }

  void Sleep(uint32_t ms) override {
    const uint64_t end = Ticks() + ms;
    for (;;) {
      // Pumping keeps the window responsive; the events stay queued.
      if (SDL_WasInit(SDL_INIT_EVENTS)) SDL_PumpEvents();
      if (QuitRequested()) return;
      const uint64_t now = Ticks();
      if (now >= end) return;
      SleepOn(-1, std::min(end - now, kSleepSliceMs));
    }
  }

  int TakeQuitRequest() override { return TakeQuitSignal(); }

  bool PollEvent(Event& out) override {
    audio_.Rest(Ticks());
    if (const int signal = TakeQuitRequest()) {
      out = Event{};
      out.type = EventType::Quit;
      out.code = signal;
      return true;
    }
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (Translate(e, out)) return true;
    }
    return false;
  }

  void DrawText(Surface& dst, int x, int y, const std::string& text, const FontSpec& font, Color fg, const Color* bg,
                const Rect* clip) override {
    if (text.empty() || dst.Empty()) return;
    TTF_Font* f = Font(font);
    if (!f) return;
    Rect area = dst.Bounds();
    if (clip) area = {std::max(area.Left, clip->Left), std::max(area.Top, clip->Top),
                      std::min(area.Right, clip->Right), std::min(area.Bottom, clip->Bottom)};
    if (area.Left >= area.Right || area.Top >= area.Bottom) return;

    const SDL_Color fc{fg.r, fg.g, fg.b, 255};
    SDL_Surface* rendered = bg ? TTF_RenderUTF8_Shaded(f, text.c_str(), fc, SDL_Color{bg->r, bg->g, bg->b, 255})
                               : TTF_RenderUTF8_Blended(f, text.c_str(), fc);
    if (!rendered) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!s) return;
    if (SDL_LockSurface(s) == 0) {
      const int x0 = std::max(x, area.Left), x1 = std::min<int64_t>(int64_t{x} + s->w, area.Right);
      const int y0 = std::max(y, area.Top), y1 = std::min<int64_t>(int64_t{y} + s->h, area.Bottom);
      for (int py = y0; py < y1; ++py) {
        const auto* srow = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                             static_cast<size_t>(py - y) * s->pitch);
        Pixel* drow = &dst.px[static_cast<size_t>(py) * dst.w];
        for (int px = x0; px < x1; ++px) {
          const uint32_t v = srow[px - x];
          if (bg) {
            drow[px] = v & 0xFFFFFF;
            continue;
          }
          const uint32_t a = v >> 24;
          if (a == 0) continue;
          if (a == 255) {
            drow[px] = v & 0xFFFFFF;
            continue;
          }
          const Pixel d = drow[px];
          auto mix = [&](int shift) {
            const uint32_t sc = (v >> shift) & 255, dc = (d >> shift) & 255;
            return ((sc * a + dc * (255 - a) + 127) / 255) << shift;
          };
          drow[px] = mix(16) | mix(8) | mix(0);
        }
      }
      SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
  }

  void MeasureText(const std::string& text, const FontSpec& font, int& w, int& h) override {
    w = h = 0;
    TTF_Font* f = Font(font);
    if (!f) return;
    if (text.empty()) {
      h = TTF_FontHeight(f);
      return;
    }
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = h = 0;
  }

  void ShowPointer(bool show) override {
    pointerShown_ = show;
    if (videoInit_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
  }

  void MovePointer(int x, int y) override {
    if (direct_) {
      SDL_WarpMouseInWindow(window_, x, y);
      return;
    }
    if (scaled_) {
      int wx = 0, wy = 0;
      scaler_.ToScreen(x, y, wx, wy);
      SDL_WarpMouseInWindow(window_, wx, wy);
      return;
    }
    if (!window_ || !renderer_) return;
    int wx = 0, wy = 0;
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x), static_cast<float>(y), &wx, &wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
  }

  void ConfinePointer(Rect r) override {
    confine_ = r;
    ApplyConfine();
  }

  bool OpenAudio(std::string& error) override {
    const bool open = audio_.Open(error);
    KeepQuitSignalsCaught();
    return open;
  }

  bool LoadSound(int id, const std::string& path, std::string& error) override {
    return audio_.Load(id, path, error);
  }

  // As with a DirectSound buffer, a request for a sound still playing is ignored.
  void PlaySound(int id) override {
    if (!audio_.Playing(id)) audio_.Play(id);
  }

  void StopSound(int id) override { audio_.Stop(id); }

  bool SoundPlaying(int id) override { return audio_.Playing(id); }

  void CloseAudio() override { audio_.Close(); }

  void MessageBox(const std::string& title, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    // Where the game's own window was refused, a box would be too.
    if (!videoInit_ && displayRefused_) return;
    const bool wasFullScreen = window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (window_) {
      SDL_SetWindowFullscreen(window_, 0);
      SDL_SetWindowMouseRect(window_, nullptr);
    }
    if (videoInit_) SDL_ShowCursor(SDL_ENABLE);
    // With no screen to show it on, a box would wait for a click that never comes.
    const char* driver = videoInit_              ? SDL_GetCurrentVideoDriver()
                         : !videoDriver_.empty() ? videoDriver_.c_str()
                                                 : std::getenv("SDL_VIDEODRIVER");
    // The box does not wrap: a full path would make it wider than the screen.
    // Drawn by this process, not SDL's box (a helper process under X that
    // outlives a killed game): a request to end takes it down at once.
    std::string error;
    if (!IsHeadlessDriver(driver) &&
        !ShowOwnMessageBox(title, WrapBoxText(text), driver && *driver ? driver : ShowingDrivers(), QuitRequested,
                           error))
      std::fprintf(stderr, "Vexholm: the message box cannot be shown: %s\n", error.c_str());
    if (window_ && wasFullScreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (videoInit_) SDL_ShowCursor(pointerShown_ ? SDL_ENABLE : SDL_DISABLE);
    ApplyConfine();
    // The box took the events, the game window's uncovering among them.
    ShowAgain();
  }

  std::string ProgramFolder() override {
    char buf[PATH_MAX];
    if (!realpath("/proc/self/exe", buf)) return ".";
    std::string p = buf;
    const size_t slash = p.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : p.substr(0, slash);
  }

  [[noreturn]] void Exit(int status) override {
    CloseAudio();
    CloseDisplay();
    CloseFonts();
    SDL_Quit();
    std::exit(status);
  }

 private:
  bool FailOpen(std::string& error) {
    error = SDL_GetError();
    if (error.empty()) error = "the display could not be opened";
    CloseDisplay();
    return false;
  }

  // True when OpenGL could only draw with the processor here, known without
  // loading it: told so, or on an X server that offers no graphics card.
  bool OpenGlDrawsInSoftware() {
    const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (soft && *soft && std::strcmp(soft, "0") != 0 && std::strcmp(soft, "false") != 0) return true;
    return !XOffersGraphicsCard(window_);
  }

  // True when the renderer draws on a graphics card: not SDL's own software
  // one, nor OpenGL through a driver that draws with the processor.
  static bool OnGraphicsCard(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || !(info.flags & SDL_RENDERER_ACCELERATED)) return false;
    if (SDL_strcmp(info.name, "software") == 0) return false;
    if (SDL_strncmp(info.name, "opengl", 6) != 0) return true;
    // The renderer's context is current: ask it who draws.
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return true;
    const std::string who(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
      if (who.find(soft) != std::string::npos) return false;
    return true;
  }

  // The picture scaled by us into the window's own pixels.
  bool StartScaling() {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target || !ScalableFormat(target)) return false;
    scaled_ = true;
    scaledW_ = scaledH_ = 0;
    // The pointer maps as soon as the window is there, before any present.
    scaler_.SetUp(kScreenW, kScreenH, FitPicture(kScreenW, kScreenH, target->w, target->h));
    ClearWindow(target);
    return true;
  }

  static bool ScalableFormat(const SDL_Surface* s) {
    const Uint32 f = s->format->format;
    return f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888;
  }

  void ClearWindow(SDL_Surface* target) {
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    for (int y = 0; y < target->h; ++y)
      std::memset(static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(y) * target->pitch, 0,
                  static_cast<size_t>(target->w) * 4);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_UpdateWindowSurface(window_);
  }

  void PresentScaled(const Surface& screen, Rect dirty) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target || !ScalableFormat(target)) return;
    // A new picture size or window size: the bands black again, the whole
    // picture scaled.
    if (target->w != scaledW_ || target->h != scaledH_ || screen.w != scaler_.PictureWidth() ||
        screen.h != scaler_.PictureHeight()) {
      scaler_.SetUp(screen.w, screen.h, FitPicture(screen.w, screen.h, target->w, target->h));
      scaledW_ = target->w;
      scaledH_ = target->h;
      ClearWindow(target);
      dirty = screen.Bounds();
    }
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    const Rect wrote = scaler_.Scale(screen, dirty, static_cast<Pixel*>(target->pixels), target->pitch / 4);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (IsEmpty(wrote)) return;
    const SDL_Rect sr{wrote.Left, wrote.Top, wrote.Width(), wrote.Height()};
    SDL_UpdateWindowSurfaceRects(window_, &sr, 1);
  }

  // The last picture on the window again. The window's own pixels still
  // hold it, unless the window changed size and they were made anew: then
  // the next present fills them.
  void ShowAgain() {
    if (!window_) return;
    if (direct_ || scaled_) {
      SDL_Surface* target = SDL_GetWindowSurface(window_);
      const int w = direct_ ? kScreenW : scaledW_, h = direct_ ? kScreenH : scaledH_;
      if (target && target->w == w && target->h == h) SDL_UpdateWindowSurface(window_);
      return;
    }
    if (!renderer_ || !texture_) return;
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  // A point of the window in the 1024x768 picture.
  void ToPicture(int wx, int wy, Event& out) const {
    out.x = wx;
    out.y = wy;
    if (scaled_) scaler_.ToPicture(wx, wy, out.x, out.y);
  }

  // Sleeps until `fd` is readable (-1: none), a signal asks to end, or `ms` pass.
  static void SleepOn(int fd, uint64_t ms) {
    pollfd fds[2] = {{QuitWakeFd(), POLLIN, 0}, {fd, POLLIN, 0}};
    const int timeout = ms > static_cast<uint64_t>(INT_MAX) ? -1 : static_cast<int>(ms);
    poll(fds, fd >= 0 ? 2 : 1, timeout);
    ClearQuitWake();
  }

  // The window's own pixels where they take our pixels as they are and keep
  // them between presents (a window of exactly 1024x768).
  SDL_Surface* KeptScreen() {
    if (!direct_ || !window_) return nullptr;
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target || SDL_MUSTLOCK(target) || target->format->format != SDL_PIXELFORMAT_RGB888) return nullptr;
    return target;
  }

  // Rows of `w` pixels between two pixel buffers; the pitches are in bytes.
  static void CopyRows(void* dst, size_t dstPitch, const void* src, size_t srcPitch, int w, int h) {
    auto* d = static_cast<uint8_t*>(dst);
    const auto* s = static_cast<const uint8_t*>(src);
    for (int y = 0; y < h; ++y, d += dstPitch, s += srcPitch) std::memcpy(d, s, static_cast<size_t>(w) * sizeof(Pixel));
  }

  bool MakeTexture(int w, int h) {
    if (texture_) SDL_DestroyTexture(texture_);
    texW_ = texH_ = 0;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture_) return false;
    texW_ = w;
    texH_ = h;
    return true;
  }

  void ApplyConfine() {
    if (!window_ || (!renderer_ && !direct_ && !scaled_)) return;
    if (confine_.IsZero()) {
      SDL_SetWindowMouseRect(window_, nullptr);
      return;
    }
    if (direct_) {
      const SDL_Rect r{confine_.Left, confine_.Top, std::max(1, confine_.Width()), std::max(1, confine_.Height())};
      SDL_SetWindowMouseRect(window_, &r);
      return;
    }
    if (scaled_) {
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      scaler_.ToScreen(confine_.Left, confine_.Top, x0, y0);
      scaler_.ToScreen(confine_.Right, confine_.Bottom, x1, y1);
      const SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
      SDL_SetWindowMouseRect(window_, &r);
      return;
    }
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(confine_.Left), static_cast<float>(confine_.Top), &x0, &y0);
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(confine_.Right), static_cast<float>(confine_.Bottom), &x1,
                              &y1);
    const SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_SetWindowMouseRect(window_, &r);
  }

  bool EventWaiting() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    SDL_PumpEvents();
    SDL_Event e;
    return SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
  }

  bool Translate(const SDL_Event& e, Event& out) {
    out = Event{};
    switch (e.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat) return false;
        out.code = DikFromSdlScancode(e.key.keysym.scancode);
        if (out.code == 0) return false;
        out.type = e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
        return true;
      case SDL_MOUSEMOTION:
        out.type = EventType::MouseMove;
        ToPicture(e.motion.x, e.motion.y, out);
        out.button = HeldButtons(e.motion.state);
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        out.button = ButtonBit(e.button.button);
        if (out.button == 0) return false;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp;
        ToPicture(e.button.x, e.button.y, out);
        return true;
      case SDL_TEXTINPUT:
        out.type = EventType::TextInput;
        out.text = e.text.text;
        return true;
      case SDL_QUIT:
        out.type = EventType::Quit;
        return true;
      case SDL_WINDOWEVENT:
        return TranslateWindow(e.window, out);
      default:
        return false;
    }
  }

  // Reports only changes of HasDisplay, so a minimise that also takes the
  // focus is one loss and one return.
  bool TranslateWindow(const SDL_WindowEvent& w, Event& out) {
    if (!window_ || w.windowID != SDL_GetWindowID(window_)) return false;
    // The window's pixels are made anew at their new size by the next
    // present, which then scales the whole picture into them.
    if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED) scaledW_ = scaledH_ = 0;
    switch (w.event) {
      // The server has lost what it showed of the window (uncovered, shown
      // or restored). The game draws only when something changes, so
      // nothing else would bring the picture back.
      case SDL_WINDOWEVENT_EXPOSED: ShowAgain(); return false;
      case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
      case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
      case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
      case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
      default: return false;
    }
    const bool has = HasDisplay();
    if (has == reportedDisplay_) return false;
    reportedDisplay_ = has;
    out.type = has ? EventType::DisplayBack : EventType::DisplayLost;
    return true;
  }

  TTF_Font* Font(const FontSpec& spec) {
    if (!ttfInit_) {
      if (ttfFailed_) return nullptr;
      if (TTF_Init() != 0) {
        ttfFailed_ = true;
        std::fprintf(stderr, "Vexholm: text disabled, the font library failed: %s\n", TTF_GetError());
        return nullptr;
      }
      ttfInit_ = true;
    }
    auto rk = std::make_pair(spec.name, spec.bold);
    auto rit = resolved_.find(rk);
    if (rit == resolved_.end()) rit = resolved_.emplace(rk, ResolveFont(spec.name, spec.bold)).first;
    const FontFile& file = rit->second;
    if (file.path.empty()) {
      if (missing_.insert(spec.name).second)
        std::fprintf(stderr, "Vexholm: no font file found for \"%s\"; its text is not drawn\n", spec.name.c_str());
      return nullptr;
    }
    const int px = FontPixels(spec.size, file.pixelsPerPoint);
    const bool synthBold = spec.bold && !file.boldFromFile;
    auto key = std::make_tuple(file.path, px, synthBold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.path.c_str(), px);
    if (!f) {
      if (missing_.insert(file.path).second)
        std::fprintf(stderr, "Vexholm: cannot open font %s: %s\n", file.path.c_str(), TTF_GetError());
    } else if (synthBold) {
      TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    fonts_[key] = f;  // a failure is remembered too, so it is not retried every frame
    return f;
  }

  void CloseFonts() {
    for (auto& [key, f] : fonts_)
      if (f) TTF_CloseFont(f);
    fonts_.clear();
    resolved_.clear();
    if (ttfInit_) TTF_Quit();
    ttfInit_ = false;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool direct_ = false;  // the window's own pixels take the picture
  bool scaled_ = false;  // they take it scaled by us
  PictureScaler scaler_;
  int scaledW_ = 0, scaledH_ = 0;  // the window's pixels the scaler was set up for
  int xfd_ = -1;                   // the connection to the X server
  SDL_Texture* texture_ = nullptr;
  int texW_ = 0, texH_ = 0;
  bool videoInit_ = false;
  std::string videoDriver_;  // the driver the display last opened on
  bool displayRefused_ = false;  // the last OpenDisplay found no screen that took the window
  bool headless_ = false;       // a driver without a screen or input
  bool blockingWaits_ = false;  // SDL_WaitEventTimeout sleeps until input
  bool minimised_ = false, hidden_ = false, unfocused_ = false;
  bool reportedDisplay_ = true;
  bool pointerShown_ = true;
  Rect confine_{};

  bool ttfInit_ = false, ttfFailed_ = false;
  std::map<std::pair<std::string, bool>, FontFile> resolved_;
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;
  std::set<std::string> missing_;

  AudioDevice audio_;
};

}  // namespace

std::unique_ptr<Platform> MakeSdlPlatform() { return std::make_unique<SdlPlatform>(); }

}  // namespace vx
