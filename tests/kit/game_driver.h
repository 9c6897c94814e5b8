// Test support: a headless player. It plays the real game on the scripted
// platform: it starts a game, presses keys as the keyboard sends them, lets
// the timers tick as the main loop would, and checks what must hold after
// every turn. Include from tests only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_platform.h"

namespace vx {

struct ShopPlace;

// Scan codes of the keys the player presses.
namespace ScanCode {
constexpr int Esc = 1, One = 2, Q = 16, W = 17, E = 18, R = 19, T = 20, Y = 21, U = 22, I = 23, O = 24, P = 25;
constexpr int LCtrl = 29, A = 30, S = 31, D = 32, F = 33, G = 34, H = 35, J = 36, K = 37, L = 38, Grave = 41;
constexpr int LShift = 42, Z = 44, X = 45, C = 46, V = 47, B = 48, N = 49, M = 50, Space = 57;
constexpr int F1 = 59, F2 = 60, F5 = 63, F8 = 66, F11 = 87, F12 = 88, RCtrl = 157;
constexpr int Pad7 = 71, Pad8 = 72, Pad9 = 73, Pad4 = 75, Pad5 = 76, Pad6 = 77, Pad1 = 79, Pad2 = 80, Pad3 = 81;
constexpr int Up = 200, Left = 203, Right = 205, Down = 208;
}  // namespace ScanCode

class GameDriver {
 public:
  // Installs a fresh scripted platform and resets everything.
  GameDriver();
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  // A new game in the village, its random source seeded with `seed`: the
  // program starts, New Game, a name, Roll and Start, as a player would. The
  // keys pressed and the faults seen count on over the driver's games.
  // `testStart` is what the program would read from VEXHOLM_TEST_START.
  void StartNewGame(uint64_t seed, std::string_view testStart = {});
  // The program started and waiting at its start menu (the same reset, seed
  // and test start as StartNewGame).
  void StartAtMenu(uint64_t seed, std::string_view testStart = {});
  // A left click in the middle of a window's control.
  void ClickOn(const char* window, const char* control);
  // A left click on the row of a list (a file list, a list view) that reads
  // `text`, scrolled into view first; false when no row reads it.
  bool ClickRow(const char* window, const char* list, const std::string& text);
  // The level of `depth` built and shown at once, as a fall would (tests
  // that need a dungeon level without walking to its stairs).
  void GoToDepth(int depth);
  // Takes the stairs with D and U, level after level, until the player is at
  // `depth`. On each level it walks toward the staircase for up to
  // `walkKeys` keys (opening closed doors on the way) and, if it is not
  // there by then, is set down on it as a teleport would. `afterKey` runs
  // after every key and stops the descent by answering false. False when
  // the depth was not reached (a death, a stop, a level without the stairs).
  bool TakeStairsTo(int depth, int walkKeys, const std::function<bool()>& afterKey);
  // In the village, walks into `shop` for up to `walkKeys` keys and, if it
  // is not there by then, is set down on a free square of it. `afterKey`
  // runs after every key and stops the walk by answering false.
  bool WalkIntoShop(const ShopPlace& shop, int walkKeys, const std::function<bool()>& afterKey);
  // Answers what holds the keys as a player who wants to play on would:
  // "Aha" in the about box, NO in the quit dialog, Cancel in the
  // saved-games screen.
  void AnswerDialogs();

  // Holds the key down until Timer1 has handed it over (with Shift first
  // when `shift`), lets it go and lets the game run until it waits for the
  // next key. False when no dispatch came or the game did not settle.
  bool Press(int code, bool shift = false);
  // Lets the main loop run for `ms` of the scripted clock.
  void RunFor(uint64_t ms);

  // The player died and the game went back to the start menu.
  bool GameOver() const;

  // What is wrong with the game between two keys; empty when all is well.
  std::vector<std::string> Problems() const;

  // The last keys pressed, oldest first, as "DIK_" names with the handler
  // and how the dispatch ended.
  const std::deque<std::string>& RecentKeys() const { return recent_; }
  std::string RecentKeysText() const;
  int KeysPressed() const { return pressed_; }
  // Staircases taken so far: reached on foot, and set down on.
  int StairsWalkedTo() const { return walked_to_; }
  int StairsSetDownOn() const { return set_down_; }
  // Shops entered so far: on foot, and set down in.
  int ShopsWalkedInto() const { return walked_into_shops_; }
  int ShopsSetDownIn() const { return set_down_in_shops_; }

  ScriptedPlatform& Sys() { return *sys_; }

 private:
  bool Settled() const;
  // Dispatch faults go to faults_ (a reset forgets the observer).
  static void WatchDispatchFaults();
  void Note(int code, bool shift, bool dispatched);
  // One key toward the nearest square of `tile`; false when no way is known.
  bool StepToward(int16_t tile);
  // One key toward the nearest square `goal` accepts.
  bool StepTo(const std::function<bool(int, int)>& goal);
  // The player set down on a square of `tile`; a monster there trades
  // squares with the player.
  bool StandOn(int16_t tile);
  // Esc until no screen guards the stair keys.
  bool CloseScreens(const std::function<bool()>& afterKey);

  ScriptedPlatform* sys_ = nullptr;
  std::deque<std::string> recent_;
  int pressed_ = 0;
  int walked_to_ = 0, set_down_ = 0;
  int walked_into_shops_ = 0, set_down_in_shops_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace vx
