// All that game code may ask of the machine. Two implementations: the SDL
// one (sdl_platform.cpp) and the scripted one tests drive (scripted_platform.h).
// Game code includes this header, never SDL.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/surface.h"

namespace vx {

enum class EventType {
  None,
  KeyDown,      // code: keyboard scan code of the PC set 1 (keypad keys by position)
  KeyUp,
  MouseMove,    // x, y in 1024x768 screen pixels
  MouseDown,
  MouseUp,
  TextInput,    // text: what the key typed (text boxes)
  DisplayLost,  // the full-screen window was minimised or lost focus
  DisplayBack,
  Quit,         // the window was closed (code 0) or a signal asked to end (code: the signal)
};

struct Event {
  EventType type = EventType::None;
  int code = 0;
  int x = 0, y = 0;
  int button = 1;
  std::string text;
};

// A font as the screens name it: a Windows family name, a size in points and
// a weight. The platform maps the family to a free font.
struct FontSpec {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
};

// Thrown by a platform whose Exit unwinds instead of ending the process (the
// scripted one, so a test can see the status). Code that catches exceptions
// must let it pass.
struct ProgramExit : std::runtime_error {
  explicit ProgramExit(int s) : std::runtime_error("program exit " + std::to_string(s)), status(s) {}
  int status;
};

// A wait that only input ends.
constexpr uint64_t kNoDeadline = UINT64_MAX;

class Platform {
 public:
  virtual ~Platform() = default;

  // Opens the full-screen window; false with a reason when the display
  // library cannot start.
  virtual bool OpenDisplay(std::string& error) = 0;
  // Leaves full-screen mode (before a message box, at shutdown). Safe twice.
  virtual void CloseDisplay() = 0;
  // Shows the composed 1024x768 screen.
  virtual void Present(const Surface& screen) = 0;
  // The same when only `dirty` changed since the last present; `screen` is
  // still the whole picture (a scaled screen smooths across the edge).
  virtual void PresentRect(const Surface& screen, Rect dirty) {
    (void)dirty;
    Present(screen);
  }
  // Where the screen keeps what it shows pixel for pixel (a window of
  // exactly 1024x768): puts `from` of `src` on the screen at (x, y) and shows
  // it at once. False, with nothing shown, where the screen cannot.
  virtual bool ShowOnScreen(const Surface& src, Rect from, int x, int y) {
    (void)src, (void)from, (void)x, (void)y;
    return false;
  }
  // Copies what ShowOnScreen put in `r` of the screen back into the same
  // rectangle of `into`; false where the screen cannot be read.
  virtual bool ReadScreen(Surface& into, Rect r) {
    (void)into, (void)r;
    return false;
  }
  // True while the game owns the screen (not minimised, not unfocused).
  virtual bool HasDisplay() = 0;

  // Monotonic milliseconds.
  virtual uint64_t Ticks() = 0;
  // Blocks until `deadline` (Ticks) or until an event is waiting, whichever
  // is first; never runs a game handler. With kNoDeadline only an event (or
  // a request to end) ends the wait.
  virtual void WaitUntil(uint64_t deadline) = 0;
  // Blocks for `ms` without taking events: queued events stay queued.
  virtual void Sleep(uint32_t ms) = 0;
  virtual bool PollEvent(Event& out) = 0;
  // The signal of a request to end the program from outside (SIGTERM,
  // SIGINT) not yet reported, now reported; 0 when none is waiting.
  // PollEvent reports them as Quit events too, with the signal as `code`.
  // While one is pending, waits end at once, so the program can end in the
  // middle of any wait.
  virtual int TakeQuitRequest() { return 0; }

  // Text drawn at (x, y) top-left; `bg` null means transparent background.
  virtual void DrawText(Surface& dst, int x, int y, const std::string& text, const FontSpec& font, Color fg,
                        const Color* bg, const Rect* clip = nullptr) = 0;
  virtual void MeasureText(const std::string& text, const FontSpec& font, int& w, int& h) = 0;

  virtual void ShowPointer(bool show) = 0;
  virtual void MovePointer(int x, int y) = 0;
  // Confines the pointer to a screen rectangle; an all-zero rectangle frees it.
  virtual void ConfinePointer(Rect r) = 0;

  // Sound buffers by number. LoadSound fails with a reason.
  virtual bool OpenAudio(std::string& error) = 0;
  virtual bool LoadSound(int id, const std::string& path, std::string& error) = 0;
  virtual void PlaySound(int id) = 0;
  virtual void StopSound(int id) = 0;
  virtual bool SoundPlaying(int id) = 0;
  virtual void CloseAudio() = 0;

  // A message box with an OK button; its text also goes to standard error.
  // A request to end from outside (SIGTERM, SIGINT) closes it as OK would.
  virtual void MessageBox(const std::string& title, const std::string& text) = 0;

  // Folder of the running executable, without a trailing '/'.
  virtual std::string ProgramFolder() = 0;
  // Ends the process with `status`.
  [[noreturn]] virtual void Exit(int status) = 0;
};

// The platform in use. main() installs the SDL one; tests install a scripted one.
Platform& Sys();
void SetPlatform(std::unique_ptr<Platform> p);
std::unique_ptr<Platform> MakeSdlPlatform();

}  // namespace vx
