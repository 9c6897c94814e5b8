// Fixture for the command tests: the shipped game data and sprite sheet, an
// open floor round the player, the other subsystems' routines replaced by
// recorders, and a key pressed the way Timer1 hands it over.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/calls.h"
#include "commands/dispatcher.h"
#include "commands/running.h"
#include "core/random.h"
#include "core/state.h"
#include "core/timers.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "dungeon/traps.h"
#include "kit/call_log.h"
#include "magic/effects.h"
#include "kit/scripted_random.h"
#include "monsters/turn.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "platform/events.h"
#include "player/cells.h"
#include "player/player.h"
#include "render/messages.h"
#include "render/walk.h"
#include "shops/shops.h"
#include "render/render_test.h"

namespace vx {

// The command's cells as a new game has them: the command under way and the
// step, run, trap and arrival cells the commands set.
inline void ResetCommandCells() {
  Cmd = CommandState{};
  Steps = StepState{};
  RunSteps = RunStepState{};
  Arrival = ArrivalState{};
  TrapCells = TrapCellState{};
  MonsterTurn.MonsterDied = false;
}

// The shop the recorded LocateShop finds the player in ("" for none).
inline std::string& ShopHere() {
  static std::string name;
  return name;
}

// Every routine the commands call in another subsystem, and the effects
// they set off, replaced by a recorder that does what the command relies on (the command routines end
// their own mode).
inline void RecordCalls() {
  Recorded().clear();
  MonstersTurn = [] { Record("LevelObjects"); };
  Calls.PlayerAttack = [] { Record("PlayerAttack " + std::to_string(World.CurMonstPoint)); };
  Calls.PickUpObject = [](int16_t i) { Record("PickUpObject " + std::to_string(i)); };
  Calls.GetInDirection = [](const std::string& d) {
    Record("GetInDirection " + d);
    Cmd.Pending.Clear(PendingCommand::Get);
  };
  Calls.CheckWornProperty = [](const std::string& p) {
    Record("CheckWornProperty " + p);
    return false;
  };
  Calls.TriggerTrap = [](int16_t x, int16_t y) {
    Record("TriggerTrap " + std::to_string(x) + "," + std::to_string(y) + (TrapCells.FloorTrap ? " floor" : ""));
  };
  Calls.DisarmTrap = [] {
    Record("DisarmTrap " + std::to_string(Cmd.TargetX) + "," + std::to_string(Cmd.TargetY));
    Cmd.Pending.Clear(PendingCommand::Disarm);
  };
  Calls.OpenTargetChest = [] {
    Record("OpenTargetChest " + std::to_string(Cmd.TargetObject));
    Cmd.Pending.Clear(PendingCommand::Open);
  };
  Calls.DigTunnel = [](int16_t x, int16_t y) {
    Record("DigTunnel " + std::to_string(x) + "," + std::to_string(y));
    Cmd.Pending.Clear(PendingCommand::Tunnel);
  };
  Effects[Effect::DropVomit] = [](const EffectArgs&) { Record("DropVomit"); };
  Effects[Effect::RandomTeleport] = [](const EffectArgs& a) {
    Record("RandomTeleport " + std::to_string(a.Distance) + " " + std::string(SourceName(a.Source)));
  };
  Calls.CastSpell = [] {
    Record("CastSpell " + Cmd.Direction);
    Cmd.Pending.Clear(PendingCommand::Cast);
  };
  Calls.ZapWandStaff = [] {
    Record("ZapWandStaff " + Cmd.Direction);
    Cmd.Pending.Clear(PendingCommand::Aim);
  };
  Calls.FireAimedScroll = [] {
    Record("FireAimedScroll " + Cmd.Direction);
    Cmd.Pending.Clear(PendingCommand::ScrollAim);
  };
  Calls.ShowInventoryScreen = [] { Record("ShowInventoryScreen"); };
  Calls.ShowShopScreen = [] { Record("ShowShopScreen"); };
  Calls.ProcessQuaff = [] {
    Record("ProcessQuaff " + std::to_string(SelectedInvRow));
    Cmd.Pending.Clear(PendingCommand::Quaff);
  };
  Calls.ProcessRead = [] {
    Record("ProcessRead " + std::to_string(SelectedInvRow));
    Cmd.Pending.Clear(PendingCommand::Read);
  };
  Calls.ProcessEat = [] { Record("ProcessEat " + std::to_string(SelectedInvRow)); };
  Calls.DropObject = [] { Record("DropObject " + std::to_string(SelectedInvRow)); };
  Calls.FastSwap = [] { Record("FastSwap"); };
  Calls.TakeOffItem = [](char slot) {
    Record(std::string("TakeOffItem ") + slot);
    return false;
  };
  Calls.LearnNewSpell = [] { Record("LearnNewSpell"); };
  Calls.LocateShop = [] {
    Record("LocateShop");
    Shops.ShopName = ShopHere();
  };
  Calls.SupplyShop = [] { Record("SupplyShop"); };
  Calls.ShowShopStock = [] { Record("ShowShopStock"); };
  Calls.PlayerSell = [] { Record("PlayerSell"); };
}

// The player's death as combat gives it: the flag, then the death itself.
inline void KillPlayer() {
  World.PlayerDeadFlag = true;
  PlayerDead();
}

class CommandTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    FloorEverywhere();
    PlaceAndCentre(60, 40);
    World.CurrentDepth = 5;
    World.Turn = 10;
    Player.HitPoints = Player.MaxHitPoints = 12;
    Player.PerceptionBase = 20;
    RecordCalls();
  }
  void TearDown() override {
    Recorded().clear();
    ShopHere().clear();
  }

  // A key as Timer1 hands it over: pending, then dispatched inside the
  // tick's action.
  static void Press(const std::string& name) {
    Input.DIKey = name;
    Input.NoKeyPending = false;
    ActionScope tick;
    ProcessKey();
  }

  static MapCell& Cell(int x, int y) { return Level.LevelMap(x, y); }
  static void Put(int x, int y, int16_t tile, const char* kind, bool passable) {
    Cell(x, y) = FixtureCell(tile, kind, passable);
  }

  // Sound buffers played, by the event names that chose them.
  std::vector<int> Played() const { return sys->played; }
  static int SoundOf(const std::string& event) { return SoundBufferFor(event); }
};

}  // namespace vx
