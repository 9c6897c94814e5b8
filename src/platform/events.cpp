#include "platform/events.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace vx {

namespace {
// All live timers, in creation order; ticks due at the same moment fire in it.
std::vector<Timer*>& Timers() {
  static std::vector<Timer*> timers;
  return timers;
}
// The pump's own state. Wiped by ResetEvents.
struct PumpState {
  bool Dirty = false;
  bool DisplayLost = false;
  int ActionDepth = 0;
  std::vector<std::function<void()>> Unwound;
  // Taken from the queue at the end of a pause to reach the keys behind
  // them; handed out again before anything newer.
  std::deque<Event> HeldBack;
  // What asked for the last quit handed to the handler: a signal, or 0.
  int QuitSignal = 0;
};
PumpState g_pump;

bool NextEvent(Event& e) {
  if (g_pump.HeldBack.empty()) return Sys().PollEvent(e);
  e = std::move(g_pump.HeldBack.front());
  g_pump.HeldBack.pop_front();
  return true;
}

void KeyInPause(const Event& e) {
  if (Handlers().OnKeyInPause) Handlers().OnKeyInPause(e);
}

// The keys that went down or up during a pause change only the key state;
// everything else stays queued, in order.
void EndPause() {
  Event e;
  std::deque<Event> rest;
  while (NextEvent(e)) {
    if (e.type == EventType::KeyDown || e.type == EventType::KeyUp)
      KeyInPause(e);
    else
      rest.push_back(std::move(e));
  }
  g_pump.HeldBack = std::move(rest);
  if (Handlers().OnPauseEnd) Handlers().OnPauseEnd();
}
}  // namespace

std::function<void()> PresentHook;

Timer::Timer(std::string name, std::function<void()> onTick) : OnTick(std::move(onTick)), name_(std::move(name)) {
  Timers().push_back(this);
}

Timer::~Timer() {
  if (destroyed_) *destroyed_ = true;
  auto& t = Timers();
  t.erase(std::remove(t.begin(), t.end(), this), t.end());
}

void Timer::SetEnabled(bool on) {
  enabled_ = on;
  if (on) next_due_ = Sys().Ticks() + interval_;
}

void Timer::SetInterval(uint32_t ms) {
  interval_ = ms;
  // A stopped timer restarts its count when it is enabled; not asking the
  // clock here lets timers be set up before a platform exists.
  if (enabled_) next_due_ = Sys().Ticks() + interval_;
}

bool Timer::Idle() const { return enabled_ && interval_ > 0 && !in_handler_ && HasWork && !HasWork(); }

void Timer::SleptTo(uint64_t now) {
  if (!Idle() || next_due_ >= now) return;
  // A tick due exactly now still comes, after the events of this moment.
  next_due_ += (now - next_due_ + interval_ - 1) / interval_ * interval_;
}

bool Timer::FireIfDue(uint64_t now) {
  if (!enabled_ || interval_ == 0 || in_handler_ || now < next_due_) return false;
  next_due_ = now + interval_;
  if (HasWork && !HasWork()) return false;
  if (!OnTick) return true;
  // Left however the handler ends, even by the exception of a program exit,
  // and without touching a timer the handler destroyed.
  struct Scope {
    Timer& t;
    bool destroyed = false;
    explicit Scope(Timer& timer) : t(timer) {
      t.destroyed_ = &destroyed;
      t.in_handler_ = true;
    }
    ~Scope() {
      if (destroyed) return;
      t.in_handler_ = false;
      t.destroyed_ = nullptr;
    }
  } scope(*this);
  // A copy: the handler may replace OnTick or destroy the timer.
  auto tick = OnTick;
  ActionScope action;
  tick();
  return true;
}

EventHandlers& Handlers() {
  static EventHandlers h;
  return h;
}

ActionScope::ActionScope() { ++g_pump.ActionDepth; }
ActionScope::~ActionScope() {
  if (g_pump.ActionDepth > 0) --g_pump.ActionDepth;
}
int ActionDepth() { return g_pump.ActionDepth; }

void RunWhenUnwound(std::function<void()> fn) { g_pump.Unwound.push_back(std::move(fn)); }

void RunUnwound() {
  while (g_pump.ActionDepth == 0 && !g_pump.Unwound.empty()) {
    auto fn = std::move(g_pump.Unwound.front());
    g_pump.Unwound.erase(g_pump.Unwound.begin());
    ActionScope action;
    fn();
  }
}

void DispatchEvent(const Event& e) {
  auto& h = Handlers();
  // Input handlers are actions; the display's own events and a quit are not.
  bool input = e.type == EventType::KeyDown || e.type == EventType::KeyUp || e.type == EventType::MouseMove ||
               e.type == EventType::MouseDown || e.type == EventType::MouseUp || e.type == EventType::TextInput;
  std::optional<ActionScope> action;
  if (input) action.emplace();
  switch (e.type) {
    case EventType::KeyDown:
    case EventType::KeyUp:
      if (h.OnKey) h.OnKey(e);
      if (h.OnWindowKey) h.OnWindowKey(e);
      break;
    case EventType::MouseMove:
    case EventType::MouseDown:
    case EventType::MouseUp:
      if (h.OnMouse) h.OnMouse(e);
      break;
    case EventType::TextInput:
      if (h.OnTextInput) h.OnTextInput(e);
      break;
    case EventType::DisplayLost:
      g_pump.DisplayLost = true;
      break;
    case EventType::DisplayBack:
      g_pump.DisplayLost = false;
      break;
    case EventType::Quit:
      g_pump.QuitSignal = e.code;
      if (h.OnQuit) h.OnQuit();
      break;
    case EventType::None:
      break;
  }
}

static void FireDueTimers() {
  // Copy: a handler may create or destroy timers.
  auto timers = Timers();
  auto now = Sys().Ticks();
  std::stable_sort(timers.begin(), timers.end(), [](Timer* a, Timer* b) { return a->NextDue() < b->NextDue(); });
  for (Timer* t : timers) {
    auto& live = Timers();
    if (std::find(live.begin(), live.end(), t) == live.end()) continue;
    t->FireIfDue(now);
  }
}

void DoEvents() {
  Event e;
  while (NextEvent(e)) DispatchEvent(e);
  FireDueTimers();
  RunUnwound();
  PresentIfDirty();
}

void Wait(uint32_t ms) {
  PresentIfDirty();
  Sys().Sleep(ms);
  // A request to end from outside is not kept waiting for the next round of
  // events: it ends the program from inside the wait.
  if (Handlers().OnQuit) {
    if (const int signal = Sys().TakeQuitRequest()) {
      g_pump.QuitSignal = signal;
      Handlers().OnQuit();
    }
  }
  EndPause();
}

uint64_t NextTimerDue(uint64_t fallback) {
  uint64_t due = fallback;
  for (Timer* t : Timers())
    if (t->Enabled() && t->Interval() > 0 && !t->Running() && !t->Idle()) due = std::min(due, t->NextDue());
  return due;
}

// Sleeps until `deadline`, the next event or the next tick with work. Events
// held back by a pause are waiting already.
static void SleepUntil(uint64_t deadline) {
  if (!g_pump.HeldBack.empty()) return;
  Sys().WaitUntil(NextTimerDue(deadline));
  const uint64_t now = Sys().Ticks();
  for (Timer* t : Timers()) t->SleptTo(now);
}

void PumpOnce() {
  PresentIfDirty();
  // A request to end from outside ends the wait too.
  SleepUntil(kNoDeadline);
  DoEvents();
}

bool DisplayLost() { return g_pump.DisplayLost; }

int QuitSignal() { return g_pump.QuitSignal; }

void TakeQuietEvents(void (*onKey)(const Event&)) {
  Event e;
  while (NextEvent(e)) {
    switch (e.type) {
      case EventType::KeyDown:
      case EventType::KeyUp:
        onKey(e);
        break;
      case EventType::DisplayLost:
      case EventType::DisplayBack:
      case EventType::Quit:
        DispatchEvent(e);
        break;
      default:
        break;  // nothing shown takes the mouse or typing meanwhile
    }
  }
}

void PauseFor(uint32_t ms) {
  PresentIfDirty();
  const uint64_t until = Sys().Ticks() + ms;
  for (;;) {
    TakeQuietEvents(KeyInPause);
    if (Sys().Ticks() >= until) {
      EndPause();
      return;
    }
    Sys().WaitUntil(until);
  }
}

void RequestQuit() {
  if (Handlers().OnQuit) Handlers().OnQuit();
}

void RunModal(const std::function<bool()>& closed) {
  while (!closed()) PumpOnce();
}

bool RunModalFor(uint32_t ms, const std::function<bool()>& closed) {
  uint64_t until = Sys().Ticks() + ms;
  for (;;) {
    if (closed && closed()) return true;
    uint64_t now = Sys().Ticks();
    if (now >= until) return false;
    PresentIfDirty();
    SleepUntil(until);
    DoEvents();
  }
}

void ResetEvents() {
  Handlers() = EventHandlers{};
  g_pump = PumpState{};
}

void MarkScreenDirty() { g_pump.Dirty = true; }
bool ScreenDirty() { return g_pump.Dirty; }

void PresentIfDirty() {
  if (!g_pump.Dirty) return;
  g_pump.Dirty = false;
  if (PresentHook) PresentHook();
}

}  // namespace vx
