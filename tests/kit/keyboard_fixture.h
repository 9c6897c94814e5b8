// The keyboard and Timer1 on a scripted platform whose display can be lost
// for a while; dispatches are recorded.
#pragma once

#include <climits>
#include <functional>
#include <vector>

#include "core/state.h"
#include "core/timers.h"
#include "game_test.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/ui.h"
#include "render/status_panel.h"
#include "startup/main_window.h"

namespace vx {

// A scripted platform whose display is gone from `lostFrom` until `backAt`.
// As the real one, it tells of the loss and the return by events.
// `onWait` sees the game's state each time it blocks.
struct LosingPlatform : ScriptedPlatform {
  uint64_t lostFrom = UINT64_MAX, backAt = UINT64_MAX;
  std::function<void()> onWait;
  bool HasDisplay() override { return !(now >= lostFrom && now < backAt); }
  void WaitUntil(uint64_t deadline) override {
    if (onWait) onWait();
    ScriptedPlatform::WaitUntil(std::min(deadline, NextChange()));
  }
  bool PollEvent(Event& out) override {
    if (HasDisplay() == reported_) return ScriptedPlatform::PollEvent(out);
    reported_ = HasDisplay();
    out = Event{};
    out.type = reported_ ? EventType::DisplayBack : EventType::DisplayLost;
    return true;
  }

 private:
  // When HasDisplay changes next from what was told.
  uint64_t NextChange() {
    if (HasDisplay() != reported_) return now;
    if (reported_) return lostFrom >= now && lostFrom < backAt ? lostFrom : UINT64_MAX;
    return backAt;
  }
  bool reported_ = true;
};

class KeyboardTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto p = std::make_unique<LosingPlatform>();
    lp = p.get();
    sys = p.get();
    SetPlatform(std::move(p));
    saved_ = Handlers();
    ZandrekWin();
    InitKeyboard();
    dispatches.clear();
    current = this;
    KeyDispatcher = [] { current->dispatches.push_back(current->lp->now); };
  }
  void TearDown() override {
    Handlers() = saved_;
    current = nullptr;
  }

  void Press(std::initializer_list<int> codes) {
    for (int c : codes) sys->Key(c, true);
    DoEvents();
  }
  void Release(std::initializer_list<int> codes) {
    for (int c : codes) sys->Key(c, false);
    DoEvents();
  }
  void StartTimer1() {
    MainTimers().Timer1.SetInterval(kTimer1Play);
    MainTimers().Timer1.SetEnabled(true);
  }
  // The real loop: sleep to the next tick or event, run them.
  void RunUntil(uint64_t t) {
    while (sys->now < t) PumpOnce();
  }

  EventHandlers saved_;

 public:
  // Reached from the recorders put in KeyDispatcher, which cannot capture.
  static KeyboardTest* current;
  LosingPlatform* lp = nullptr;
  std::vector<uint64_t> dispatches;
};
inline KeyboardTest* KeyboardTest::current = nullptr;


}  // namespace vx
