// The platform tests drive: a clock the test advances, a queue of timed
// input, and logs of what was presented, drawn, played and shown.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace vx {


class ScriptedPlatform : public Platform {
 public:
  struct TextCall {
    int x, y;
    std::string text;
    FontSpec font;
    Color fg;
    bool hasBg;
    Color bg;
  };
  struct TimedEvent {
    uint64_t at;
    Event e;
  };

  // What the test sets.
  uint64_t now = 1000;
  bool displayOk = true;
  bool openDisplayFails = false;
  std::string openDisplayError = "No available video device";
  bool audioFails = false;
  std::string programFolder = ".";
  // Text is drawn as a filled box of 7 px per character, 12 px high, so
  // pixel tests see where it went.
  int charWidth = 7, charHeight = 12;
  // Requests to end from outside (signals) not yet taken, and their signal.
  int quitRequests = 0;
  int quitSignal = 15;  // SIGTERM
  // The screen keeps what it shows (see ShowOnScreen).
  bool screenKeepsPixels = false;
  // How far the clock moves in a wait that only input could end, when no
  // input is queued.
  uint64_t idleStep = 250;

  // What the test reads.
  int presents = 0;
  Surface lastPresented;  // the screen as it shows now
  int directShows = 0;
  std::vector<TextCall> texts;
  std::vector<std::string> messageBoxes;
  std::vector<int> played;
  std::vector<int> stopped;
  std::map<int, std::string> loadedSounds;
  std::map<int, uint64_t> playingUntil;
  uint32_t soundLengthMs = 100;
  bool pointerShown = true;
  int pointerX = 0, pointerY = 0;
  Rect pointerClip{};
  bool displayOpen = false;
  int closeDisplayCalls = 0;
  std::vector<uint32_t> sleeps;
  // The deadline of the last WaitUntil (kNoDeadline: only input could end it).
  uint64_t lastWaitDeadline = 0;
  // Called at each sleep, so a test can look at what the game shows while it waits.
  std::function<void(uint32_t)> onSleep;

  // Input at a time; events at or before the clock are delivered.
  void Push(const Event& e, uint64_t at = 0) { queue_.push_back({at ? at : now, e}); }
  void Key(int code, bool down, uint64_t at = 0) {
    Event e; e.type = down ? EventType::KeyDown : EventType::KeyUp; e.code = code; Push(e, at);
  }
  void Mouse(EventType t, int x, int y, uint64_t at = 0, int button = 1) {
    Event e; e.type = t; e.x = x; e.y = y; e.button = button; Push(e, at);
  }
  void Type(const std::string& text, uint64_t at = 0) {
    Event e; e.type = EventType::TextInput; e.text = text; Push(e, at);
  }
  size_t Pending() const { return queue_.size(); }

  bool OpenDisplay(std::string& error) override {
    if (openDisplayFails) { error = openDisplayError; return false; }
    displayOpen = true;
    return true;
  }
  void CloseDisplay() override { displayOpen = false; ++closeDisplayCalls; }
  void Present(const Surface& screen) override { ++presents; lastPresented = screen; }
  // Like a real screen: only the rectangle changes.
  void PresentRect(const Surface& screen, Rect dirty) override {
    if (lastPresented.w != screen.w || lastPresented.h != screen.h) return Present(screen);
    ++presents;
    Blit(lastPresented, dirty, screen, dirty);
  }
  // Like a window of exactly 1024x768, which keeps its pixels: what is shown
  // straight on it lands in lastPresented and can be read back.
  bool ShowOnScreen(const Surface& src, Rect from, int x, int y) override {
    if (!screenKeepsPixels || lastPresented.w != 1024 || lastPresented.h != 768) return false;
    ++directShows;
    Blit(lastPresented, {x, y, x + from.Width(), y + from.Height()}, src, from);
    return true;
  }
  bool ReadScreen(Surface& into, Rect r) override {
    if (!screenKeepsPixels || lastPresented.Empty()) return false;
    Blit(into, r, lastPresented, r);
    return true;
  }
  bool HasDisplay() override { return displayOk; }

  uint64_t Ticks() override { return now; }
  void WaitUntil(uint64_t deadline) override {
    lastWaitDeadline = deadline;
    if (quitRequests > 0) return;  // as a signal ends a wait at once
    uint64_t next = deadline;
    for (auto& t : queue_) next = std::min(next, t.at);
    // Nothing will come: a while passes without input.
    if (next == kNoDeadline) next = now + idleStep;
    if (next > now) now = next;
  }
  void Sleep(uint32_t ms) override {
    sleeps.push_back(ms);
    if (onSleep) onSleep(ms);
    if (quitRequests == 0) now += ms;
  }
  int TakeQuitRequest() override {
    if (quitRequests <= 0) return 0;
    --quitRequests;
    return quitSignal;
  }
  bool PollEvent(Event& out) override {
    if (const int signal = TakeQuitRequest()) {
      out = Event{}; out.type = EventType::Quit; out.code = signal; return true;
    }
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
      if (it->at <= now) { out = it->e; queue_.erase(it); return true; }
    }
    return false;
  }

  void DrawText(Surface& dst, int x, int y, const std::string& text, const FontSpec& font, Color fg, const Color* bg,
                const Rect* clip) override {
    texts.push_back({x, y, text, font, fg, bg != nullptr, bg ? *bg : Color{}});
    Rect r{x, y, x + charWidth * static_cast<int>(text.size()), y + charHeight};
    if (clip) {
      r.Left = std::max(r.Left, clip->Left); r.Top = std::max(r.Top, clip->Top);
      r.Right = std::min(r.Right, clip->Right); r.Bottom = std::min(r.Bottom, clip->Bottom);
      if (r.Left >= r.Right || r.Top >= r.Bottom) return;
    }
    if (bg) Fill(dst, r, bg->ToPixel());
  }
  void MeasureText(const std::string& text, const FontSpec&, int& w, int& h) override {
    w = charWidth * static_cast<int>(text.size()); h = charHeight;
  }

  void ShowPointer(bool show) override { pointerShown = show; }
  void MovePointer(int x, int y) override { pointerX = x; pointerY = y; }
  void ConfinePointer(Rect r) override { pointerClip = r; }

  bool OpenAudio(std::string& error) override {
    if (audioFails) { error = "no audio device"; return false; }
    return true;
  }
  bool LoadSound(int id, const std::string& path, std::string& error) override;
  void PlaySound(int id) override { played.push_back(id); playingUntil[id] = now + soundLengthMs; }
  void StopSound(int id) override { stopped.push_back(id); playingUntil.erase(id); }
  bool SoundPlaying(int id) override { auto it = playingUntil.find(id); return it != playingUntil.end() && it->second > now; }
  void CloseAudio() override { loadedSounds.clear(); playingUntil.clear(); }

  void MessageBox(const std::string&, const std::string& text) override { messageBoxes.push_back(text); }
  std::string ProgramFolder() override { return programFolder; }
  [[noreturn]] void Exit(int status) override { throw ProgramExit(status); }

 private:
  std::deque<TimedEvent> queue_;
};

// Installs a fresh scripted platform and returns it.
ScriptedPlatform& InstallScriptedPlatform();

}  // namespace vx
