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

// A command that waits for its second key: a direction, or a row of the
// pack screen. Direction stands for the wait itself: the direction keys
// serve the first command that waits, and a new command that needs a
// direction is refused while one is awaited.
enum class PendingCommand : uint8_t {
  Open, Close, Get, Tunnel, Cast, Disarm, Jam, Aim, ScrollAim, Run,
  Drop, Eat, Quaff, Read, Wield, TakeOff, Identify, RemoveCurse, Learn,
  Direction,
};

// The commands waiting for their second key. Several wait at once in play
// (a spell cast or a pack choice made while a door waits for its direction,
// a dig left waiting after a step), so this is a set; each command ends only
// its own wait.
class PendingCommands {
 public:
  bool Has(PendingCommand c) const { return (bits_ & Bit(c)) != 0; }
  void Set(PendingCommand c, bool on = true) { bits_ = on ? bits_ | Bit(c) : bits_ & ~Bit(c); }
  void Clear(PendingCommand c) { Set(c, false); }
  bool operator==(const PendingCommands&) const = default;

 private:
  static constexpr uint32_t Bit(PendingCommand c) { return uint32_t{1} << static_cast<unsigned>(c); }
  uint32_t bits_ = 0;
};

// The command under way: what waits for a second key, the key being served,
// the direction and the target square and object. Wiped with the game.
struct CommandState {
  PendingCommands Pending;
  // The mode flags, read where the game asks whether a command waits.
  bool DirectionReady() const { return !Pending.Has(PendingCommand::Direction); }
  bool OpenMode() const { return Pending.Has(PendingCommand::Open); }
  bool CloseMode() const { return Pending.Has(PendingCommand::Close); }
  bool GetMode() const { return Pending.Has(PendingCommand::Get); }
  bool TunnelMode() const { return Pending.Has(PendingCommand::Tunnel); }
  bool CastMode() const { return Pending.Has(PendingCommand::Cast); }
  bool DisarmMode() const { return Pending.Has(PendingCommand::Disarm); }
  bool JamMode() const { return Pending.Has(PendingCommand::Jam); }
  bool AimMode() const { return Pending.Has(PendingCommand::Aim); }
  bool ScrollAimMode() const { return Pending.Has(PendingCommand::ScrollAim); }
  bool Running() const { return Pending.Has(PendingCommand::Run); }
  bool DropMode() const { return Pending.Has(PendingCommand::Drop); }
  bool EatMode() const { return Pending.Has(PendingCommand::Eat); }
  bool QuaffMode() const { return Pending.Has(PendingCommand::Quaff); }
  bool ReadMode() const { return Pending.Has(PendingCommand::Read); }
  bool WieldMode() const { return Pending.Has(PendingCommand::Wield); }
  bool TakeOffMode() const { return Pending.Has(PendingCommand::TakeOff); }
  bool IdentifyMode() const { return Pending.Has(PendingCommand::Identify); }
  bool RemoveCurseMode() const { return Pending.Has(PendingCommand::RemoveCurse); }
  bool LearnMode() const { return Pending.Has(PendingCommand::Learn); }

  bool ProcessingKey = false;
  std::string Direction;

  int16_t TargetX = 0, TargetY = 0, TargetObject = 0, TargetObjectTile = 0;
};

// Depth and turn of the game in progress. Wiped with the game; death keeps
// the dead flag up until a new character and sets the turn to 0, which a new
// character keeps.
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

// The resets by lifetime live in startup/, above the subsystems whose
// sequences must wipe a game (death, a new character) or a level (the
// builder); these reach them. Per run: startup installs them
// (InstallResets), ResetAll puts them back; empty, a sequence wipes nothing.
struct ResetCalls {
  void (*Game)() = nullptr;
  void (*Level)() = nullptr;
};

extern ScreenFlags Screens;
extern ResetCalls Resets;
extern RunState RunCells;
extern CommandState Cmd;
extern WorldState World;

}  // namespace vx
