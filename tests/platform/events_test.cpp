#include "platform/events.h"

#include <memory>
#include <vector>

#include "game_test.h"
#include "platform/keyboard.h"
#include "platform/ui.h"

namespace vx {
namespace {

class EventsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    saved_ = Handlers();
  }
  // Handlers outlive a test; the ones a test installs capture its locals.
  void TearDown() override { Handlers() = saved_; }

 private:
  EventHandlers saved_;
};

TEST_F(EventsTest, EnablingOrChangingTheIntervalRestartsTheCount) {
  struct Case {
    const char* what;
    void (*poke)(Timer&);
  };
  const Case cases[] = {
      {"enabled again", [](Timer& t) { t.SetEnabled(true); }},
      {"interval set", [](Timer& t) { t.SetInterval(100); }},
  };
  for (const Case& c : cases) {
    std::vector<uint64_t> ticks;
    Timer t("probe", [&] { ticks.push_back(sys->now); });
    sys->now = 1000;
    t.SetInterval(100);
    t.SetEnabled(true);
    sys->now = 1060;
    c.poke(t);  // the count starts again from 1060
    sys->now = 1100;
    DoEvents();
    EXPECT_TRUE(ticks.empty()) << c.what;
    sys->now = 1160;
    DoEvents();
    EXPECT_EQ(ticks, std::vector<uint64_t>{1160}) << c.what;
  }
}

TEST_F(EventsTest, MissedTicksCoalesceIntoOne) {
  int ticks = 0;
  Timer t("probe", [&] { ++ticks; });
  t.SetInterval(59);
  t.SetEnabled(true);
  sys->now += 1000;  // seventeen intervals late
  DoEvents();
  DoEvents();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(t.NextDue(), sys->now + 59);
}

TEST_F(EventsTest, AStoppedTimerOrOneWithoutIntervalNeverTicks) {
  int ticks = 0;
  Timer noInterval("a", [&] { ++ticks; });
  noInterval.SetEnabled(true);
  Timer stopped("b", [&] { ++ticks; });
  stopped.SetInterval(10);
  sys->now += 1000;
  DoEvents();
  EXPECT_EQ(ticks, 0);
}

TEST_F(EventsTest, AHandlerThatPumpsEventsDoesNotReEnterItself) {
  int depth = 0, maxDepth = 0, outer = 0, other = 0;
  Timer self("self");
  Timer second("second", [&] { ++other; });
  self.OnTick = [&] {
    ++outer;
    maxDepth = std::max(maxDepth, ++depth);
    // A long action: the clock runs on and window events are let run.
    for (int i = 0; i < 5; ++i) {
      sys->now += 100;
      DoEvents();
    }
    --depth;
  };
  self.SetInterval(50);
  second.SetInterval(50);
  self.SetEnabled(true);
  second.SetEnabled(true);
  sys->now += 50;
  DoEvents();
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(maxDepth, 1);
  EXPECT_GE(other, 5) << "other timers keep ticking inside the action";
  // Overdue when the action ended: it ticks at the next chance, once.
  DoEvents();
  EXPECT_EQ(outer, 2);
}

TEST_F(EventsTest, TicksDueTogetherFireInDueOrderThenCreationOrder) {
  std::vector<std::string> order;
  Timer a("a", [&] { order.push_back("a"); });
  Timer b("b", [&] { order.push_back("b"); });
  Timer c("c", [&] { order.push_back("c"); });
  c.SetInterval(10);  // due first
  a.SetInterval(20);
  b.SetInterval(20);
  for (Timer* t : {&a, &b, &c}) t->SetEnabled(true);
  sys->now += 30;
  DoEvents();
  EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(EventsTest, ATimerMayStopOrDestroyItselfInItsHandler) {
  int ticks = 0;
  auto doomed = std::make_unique<Timer>("doomed");
  doomed->OnTick = [&] {
    ++ticks;
    doomed.reset();
  };
  doomed->SetInterval(10);
  doomed->SetEnabled(true);
  Timer stopper("stopper");
  stopper.OnTick = [&] {
    ++ticks;
    stopper.SetEnabled(false);
  };
  stopper.SetInterval(10);
  stopper.SetEnabled(true);
  for (int i = 0; i < 3; ++i) {
    sys->now += 10;
    DoEvents();
  }
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(doomed, nullptr);
  EXPECT_FALSE(stopper.Enabled());
}

TEST_F(EventsTest, PumpSleepsUntilTheNextTickOrEvent) {
  int ticks = 0, keys = 0;
  Handlers().OnKey = [&](const Event&) { ++keys; };
  Timer t("probe", [&] { ++ticks; });
  t.SetInterval(59);
  t.SetEnabled(true);
  uint64_t start = sys->now;
  PumpOnce();
  EXPECT_EQ(sys->now, start + 59);
  EXPECT_EQ(ticks, 1);
  // An event before the next tick wakes the pump at once.
  sys->Key(30, true, sys->now + 20);
  PumpOnce();
  EXPECT_EQ(sys->now, start + 79);
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(ticks, 1);
  // No timer at all: the pump sleeps until the next event, however far off.
  t.SetEnabled(false);
  sys->Key(30, false, start + 3'600'000);
  PumpOnce();
  EXPECT_EQ(sys->lastWaitDeadline, kNoDeadline);
  EXPECT_EQ(sys->now, start + 3'600'000);
  EXPECT_EQ(keys, 2);
  EXPECT_EQ(ticks, 1);
}

// A timer whose handler would find nothing to do does not wake the pump and
// does not run; when work comes it ticks where its count would have put it.
TEST_F(EventsTest, ATimerWithoutWorkLetsThePumpSleepAndKeepsItsCount) {
  bool work = false;
  std::vector<uint64_t> ticks;
  Handlers().OnKey = [&](const Event& e) { work = e.type == EventType::KeyDown; };
  Timer t("probe", [&] { ticks.push_back(sys->now); });
  t.HasWork = [&] { return work; };
  t.SetInterval(59);
  const uint64_t start = sys->now;
  t.SetEnabled(true);
  for (int i = 0; i < 3; ++i) PumpOnce();
  EXPECT_EQ(sys->lastWaitDeadline, kNoDeadline);
  EXPECT_TRUE(ticks.empty());
  // Work comes between two of its would-be ticks (59 x 16 = 944, 59 x 17 =
  // 1003): the next tick is the one at 1003, not one at once.
  sys->Key(30, true, start + 1000);
  PumpOnce();
  EXPECT_EQ(sys->now, start + 1000);
  EXPECT_TRUE(ticks.empty());
  PumpOnce();
  PumpOnce();
  EXPECT_EQ(ticks, (std::vector<uint64_t>{start + 1003, start + 1062}));
  // Work that comes exactly at a tick is seen by that tick.
  sys->Key(30, false, start + 1090);
  sys->Key(30, true, start + 1180);
  while (sys->now < start + 1298) PumpOnce();
  const std::vector<uint64_t> seen{start + 1003, start + 1062, start + 1180, start + 1239, start + 1298};
  EXPECT_EQ(ticks, seen);
  // Due without work inside a long action: its count starts again from there,
  // as a tick that found nothing would have left it.
  work = false;
  sys->now = start + 2000;
  DoEvents();
  EXPECT_EQ(t.NextDue(), start + 2059);
  EXPECT_EQ(ticks, seen);
}

TEST_F(EventsTest, TheNextDueTickIgnoresATimerInsideItsHandler) {
  uint64_t seen = 0;
  Timer busy("busy");
  Timer later("later", [] {});
  busy.OnTick = [&] {
    sys->now += 200;  // overdue again while it works
    seen = NextTimerDue(sys->now + 250);
  };
  busy.SetInterval(10);
  later.SetInterval(100);
  busy.SetEnabled(true);
  later.SetEnabled(true);
  sys->now += 10;
  DoEvents();
  // Its own overdue tick cannot fire, so a wait inside must not wake for it.
  EXPECT_EQ(seen, later.NextDue());
}

TEST_F(EventsTest, WaitRunsNoHandlerAndKeepsEventsQueued) {
  int keys = 0, pausedKeys = 0, pauseEnds = 0, clicks = 0, ticks = 0, keysDuringSleep = -1;
  Handlers().OnKey = [&](const Event&) { ++keys; };
  Handlers().OnKeyInPause = [&](const Event&) { ++pausedKeys; };
  Handlers().OnPauseEnd = [&] { ++pauseEnds; };
  Handlers().OnMouse = [&](const Event&) { ++clicks; };
  Timer t("probe", [&] { ++ticks; });
  t.SetInterval(10);
  t.SetEnabled(true);
  sys->onSleep = [&](uint32_t) { keysDuringSleep = keys + pausedKeys + clicks + ticks; };
  sys->Key(30, true);
  sys->Mouse(EventType::MouseDown, 5, 5);
  sys->Key(30, false, sys->now + 50);  // let go during the wait
  Wait(100);
  EXPECT_EQ(keysDuringSleep, 0) << "a handler ran inside the wait";
  EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{100});
  // At its end the keys only update the key state; the click waits its turn.
  EXPECT_EQ(pausedKeys, 2);
  EXPECT_EQ(pauseEnds, 1);
  EXPECT_EQ(keys, 0);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ticks, 0);
  DoEvents();
  EXPECT_EQ(keys, 0) << "a key of the wait reached the game as pressed";
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ticks, 1);
}

TEST_F(EventsTest, AClickHeldBackByAPauseIsServedWithoutWaitingForATick) {
  int clicks = 0;
  Handlers().OnMouse = [&](const Event&) { ++clicks; };
  sys->Mouse(EventType::MouseDown, 5, 5, sys->now + 50);
  Wait(100);
  const uint64_t after = sys->now;
  PumpOnce();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sys->now, after) << "the pump slept with the click waiting";
}

TEST_F(EventsTest, ARequestToEndFromOutsideEndsWaitsAndModalScreensOnce) {
  struct Case {
    const char* what;
    void (*run)();
  };
  const Case cases[] = {
      {"a wait", [] { Wait(1000); }},
      {"a modal screen", [] { RunModal([] { return false; }); }},
      {"a story screen's pause", [] { RunModalFor(5000); }},
  };
  for (const Case& c : cases) {
    int quits = 0, keys = 0;
    Handlers().OnKey = [&](const Event&) { ++keys; };
    // As Form_Terminate does, the handler ends the program.
    Handlers().OnQuit = [&] {
      ++quits;
      throw ProgramExit(0);
    };
    sys->Key(30, true);
    sys->quitRequests = 1;
    EXPECT_THROW(c.run(), ProgramExit) << c.what;
    EXPECT_EQ(quits, 1) << c.what;
    Handlers().OnQuit = [&] { ++quits; };
    DoEvents();
    Wait(10);
    EXPECT_EQ(quits, 1) << c.what << ": one request, one quit";
    EXPECT_EQ(keys, 1) << c.what << ": the key still comes";
  }
}

TEST_F(EventsTest, ARequestToEndEndsTheWaitsThatRunNoHandler) {
  struct Case {
    const char* what;
    bool displayLost;
    void (*run)();
  };
  const Case cases[] = {
      {"a story screen's pause", false, [] { PauseFor(25000); }},
      {"the wait for a lost display", true, [] { WaitForDisplay(); }},
  };
  for (const Case& c : cases) {
    int quits = 0;
    Handlers().OnQuit = [&] {
      ++quits;
      throw ProgramExit(0);
    };
    sys->displayOk = !c.displayLost;
    sys->quitRequests = 1;
    const uint64_t before = sys->now;
    EXPECT_THROW(c.run(), ProgramExit) << c.what;
    EXPECT_EQ(quits, 1) << c.what;
    EXPECT_EQ(sys->now, before) << c.what << ": it slept first";
  }
}

TEST_F(EventsTest, FormTimerKeepsItsIntervalUntilEnabled) {
  int blinks = 0;
  FormTimer cursor("CursorTimer", kTextCursorBlink, [&] { ++blinks; });
  EXPECT_EQ(cursor.Interval(), 500u);
  sys->now += 2000;
  DoEvents();
  EXPECT_EQ(blinks, 0);
  cursor.SetEnabled(true);
  sys->now += 499;
  DoEvents();
  EXPECT_EQ(blinks, 0);
  sys->now += 1;
  DoEvents();
  EXPECT_EQ(blinks, 1);
}

}  // namespace
}  // namespace vx
