// The main window's timers: Timer1 hands the pending key to the dispatcher,
// Timer3 runs, Timer4 animates a step. Game code starts, stops and re-times
// them; start-up gives them their handlers.
#pragma once

#include <cstdint>

#include "platform/events.h"

namespace vx {

// Timer1's intervals: in play; with the pack or shop open, or the spells
// screen open to learn; with the spells screen open to cast.
constexpr uint32_t kTimer1Play = 59;
constexpr uint32_t kTimer1Pack = 89;
constexpr uint32_t kTimer1Cast = 101;
// One square of a run per tick.
constexpr uint32_t kTimer3Run = 50;
// One frame of the walk animation per tick.
constexpr uint32_t kTimer4Step = 40;

// Per run: they live as long as the program; nothing ticks before start-up
// gives them intervals and handlers.
struct MainWindowTimers {
  MainWindowTimers() : Timer1("Timer1"), Timer3("Timer3"), Timer4("Timer4") {}
  Timer Timer1;
  Timer Timer3;
  Timer Timer4;
};
MainWindowTimers& MainTimers();

}  // namespace vx
