// The game's global state, grouped by lifetime. Every field has its start
// value as a default initializer, so assigning a fresh record is the reset.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vx {

// The program's mode: which screens and program states are on. Wiped by
// ResetAll. A screen that takes keys (core/screens.h) keeps its flag as the
// mirror the rest of the game reads; the game flow sets the others.
struct ScreenFlags {
  bool InventoryOpen = false;
  bool SpellsOpen = false;
  bool ShopOpen = false;
  bool HelpOpen = false;
  bool KeyboardOpen = false;
  bool AboutOpen = false;
  bool ExitOpen = false;
  bool SavingGame = false;
  bool LoadingGame = false;
  bool AtStartMenu = false;
  bool CreatingPlayer = false;
  bool GameRunning = false;
  bool StatsRolled = false;
  bool BriefingRunning = false;
  bool FadeInRunning = false;
  bool VictoryRunning = false;
  // Seconds on a monotonic clock when Esc last closed a screen.
  double LastScreenClose = 0;
};

// What lasts the whole run, whatever games are played in it. Wiped only at
// start-up.
struct RunState {
  // The mission briefing is shown once a run: a death keeps it.
  bool BriefingShown = false;
};

// Commands that wait for a second key, and the turn, step and run cells.
// Wiped with the game.
struct CommandState {
  bool DirectionReady = true;
  bool OpenMode = false, CloseMode = false, GetMode = false, TunnelMode = false, CastMode = false;
  bool DisarmMode = false, JamMode = false, AimMode = false, ScrollAimMode = false, Running = false;
  bool DropMode = false, EatMode = false, QuaffMode = false, ReadMode = false, WieldMode = false;
  bool TakeOffMode = false, IdentifyMode = false, RemoveCurseMode = false, LearnMode = false;

  bool ProcessingKey = false;
  bool WentDown = false, WentUp = false;
  bool RecentreFall = false, RecentreTeleport = false, RecallArrival = false;
  bool RunStopped = true;
  int16_t RunStepCount = 0;
  bool StepAnimating = false, ViewScrolled = false, DeferredStep = false;
  int16_t StepTick = 0;
  bool MonsterDied = false, TrapAttacking = false, FloorTrap = false;
  std::string Direction;

  int16_t TargetX = 0, TargetY = 0, TargetObject = 0, TargetObjectTile = 0;
};

// Depth and turn of the game in progress. Wiped with the game (and on death).
struct WorldState {
  int16_t CurrentDepth = 0;
  int16_t PreviousDepth = 0;
  int32_t Turn = 1;
  bool PlayerDeadFlag = false;
  // The game-over sequence waits for the actions to unwind; one is enough.
  bool GameOverQueued = false;
  std::string KillerName;
  int16_t CurMonstPoint = 0;
};

extern ScreenFlags Screens;
extern RunState RunCells;
extern CommandState Cmd;
extern WorldState World;

}  // namespace vx
