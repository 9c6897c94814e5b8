// The key dispatcher: turns the pending key into one player action. Its key
// table is the game's table of contents, from key name to handler.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/screens.h"

namespace vx {

// Takes the pending key (Input.DIKey) and performs one action. Returns at
// once while a screen, a run or a death holds the keys; otherwise every
// branch leaves through FinishWithoutTurn or FinishWithTurn.
void ProcessKey();

// The two ways a branch ends; both clear Cmd.ProcessingKey.
void FinishWithoutTurn();
// The end-of-turn upkeep: the status countdowns, the worn teleport curse,
// then the monsters' turn unless a screen or a step's animation is on.
void FinishWithTurn();

// States that make a key do nothing (and take no turn). An open screen
// stops keys by its own guard (core/screens.h).
namespace KeyGuard {
constexpr uint16_t StepAnimating = 1 << 0;
constexpr uint16_t ShopConfirm = 1 << 1;  // a purchase or sale waits for Space or Esc
}  // namespace KeyGuard

// One row of the key table: the names it answers to, its handler, the
// states that guard it and, for the letters A to K, the worn-item slot that
// take-off mode tries first.
struct KeyRow {
  std::array<std::string_view, 4> Names;
  const char* Handler;
  void (*Run)();
  uint16_t Guard;
  char TakeOffSlot;
};

// The rows in dispatch order; the first whose name equals the key wins.
std::span<const KeyRow> KeyTable();
// The row of `table` answering to `name`; nullptr for a key that does nothing.
const KeyRow* FindKeyRow(std::string_view name, std::span<const KeyRow> table = KeyTable());
// ProcessKey on another key table (tests).
void ProcessKeyWith(std::span<const KeyRow> table);
// True when one of the states of `guard` is on.
bool KeyGuarded(uint16_t guard);

enum class DispatchExit : uint8_t { None, NoTurn, Turn };

// The last dispatch, for the logs and the tests. Wiped with the game.
struct DispatchRecord {
  std::string Key;             // the name served, after confusion or paralysis replaced it
  const char* Handler = "";    // the row's handler; "" when no row answered
  bool Guarded = false;        // an open screen (or a step) stopped the row
  DispatchExit Exit = DispatchExit::None;
  int32_t Count = 0;           // dispatches taken since the game began
  int32_t Faults = 0;          // dispatches that ended without one of the two exits
};
extern DispatchRecord Dispatch;

// A dispatch ended without one of its exits (an early return, an exception):
// logged, counted, and the keys are taken again. A debug build stops there,
// unless an observer watches (the tests, the headless player).
void DispatchFailed(const std::string& what);
extern void (*DispatchFaultObserver)(const std::string& what);

}  // namespace vx
