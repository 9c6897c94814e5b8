#include "platform/sdl_message_box.h"

#include <SDL.h>

#include <algorithm>

#include "platform/message_box.h"
#include "platform/quit_signals.h"
#include "platform/sdl_keys.h"
#include "platform/sdl_x11.h"

namespace vx {

namespace {

// How often a wait for input looks at `stop`.
constexpr int kStopCheckMs = 100;
// A loaded X server may refuse a connection for a moment.
constexpr int kStartAttempts = 10, kStartRetryMs = 200;

// The box's picture into the window's own pixels.
void ShowPicture(SDL_Window* window, const Surface& picture) {
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (!target) return;
  const int w = std::min(picture.w, target->w), h = std::min(picture.h, target->h);
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB888, picture.px.data(), picture.w * static_cast<int>(sizeof(Pixel)),
                    target->format->format, target->pixels, target->pitch);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  SDL_UpdateWindowSurface(window);
}

// The box's input as the game's events; false for what the box ignores.
bool Translate(const SDL_Event& e, Uint32 windowId, Event& out) {
  out = Event{};
  switch (e.type) {
    case SDL_QUIT:
      out.type = EventType::Quit;
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.windowID != windowId || e.window.event != SDL_WINDOWEVENT_CLOSE) return false;
      out.type = EventType::Quit;
      return true;
    case SDL_KEYDOWN:
      if (e.key.windowID != windowId) return false;
      out.type = EventType::KeyDown;
      out.code = DikFromSdlScancode(e.key.keysym.scancode);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.windowID != windowId) return false;
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp;
      out.button = e.button.button == SDL_BUTTON_LEFT ? 1 : 0;
      out.x = e.button.x;
      out.y = e.button.y;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool ShowOwnMessageBox(const std::string& title, const std::string& text, const std::string& driver,
                       const std::function<bool()>& stop, std::string& error) {
  TolerateEventsToGoneWindows();
  // The driver the game ran on, named, so that an X server that does not
  // answer for a moment is not taken for none at all, with the box then
  // drawn on no screen and waiting for ever.
  const std::string hintBefore = SDL_GetHint(SDL_HINT_VIDEODRIVER) ? SDL_GetHint(SDL_HINT_VIDEODRIVER) : "";
  if (!driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
  bool started = false;
  for (int attempt = 0; attempt < kStartAttempts && !started && !stop(); ++attempt) {
    if (attempt > 0) SDL_Delay(kStartRetryMs);
    started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!started) error = SDL_GetError();
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, hintBefore.empty() ? nullptr : hintBefore.c_str());
  if (!started) return stop();  // a request to end while it could not start is no failure to tell
  KeepQuitSignalsCaught();
  const char* chosen = SDL_GetCurrentVideoDriver();
  if (!chosen || SDL_strcasecmp(chosen, "offscreen") == 0 || SDL_strcasecmp(chosen, "dummy") == 0) {
    error = std::string("no screen to show it on (the video driver is ") + (chosen ? chosen : "none") + ")";
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  EndProgramWhenXServerGoes();
  Window box = MessageBoxWindow(title, text);
  Surface picture(box.Place.Width(), box.Place.Height());
  DrawWindow(picture, box);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, picture.w,
                                        picture.h, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALWAYS_ON_TOP);
  if (!window) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  // Without a window manager nobody else gives it the keyboard, nor gives
  // it back to the game's window when the box goes: who has it is asked
  // before the box is shown, as showing it takes the keyboard.
  const bool bare = !HasWindowManager();
  const KeyboardHolder before = bare ? WhoHasTheKeyboard(window) : KeyboardHolder{};
  SDL_ShowWindow(window);
  SDL_RaiseWindow(window);
  if (bare) SDL_SetWindowInputFocus(window);
  SDL_ShowCursor(SDL_ENABLE);
  const Uint32 id = SDL_GetWindowID(window);
  MessageBoxInput input(box.Find("OK")->Bounds());
  ShowPicture(window, picture);
  bool answered = false;
  while (!answered && !stop()) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, kStopCheckMs) != 1) continue;
    do {
      // Shown again after whatever covered or moved it.
      if (e.type == SDL_WINDOWEVENT && e.window.windowID == id) ShowPicture(window, picture);
      Event ev;
      if (Translate(e, id, ev) && input.Take(ev)) answered = true;
    } while (!answered && SDL_PollEvent(&e));
  }
  // Given back while the box still has it: once the box is gone, the
  // server would hand the keyboard to nobody.
  GiveTheKeyboardBack(window, before);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return true;
}

}  // namespace vx
