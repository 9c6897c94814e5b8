// The end-of-turn upkeep: every action that takes a turn ends here.
#include <algorithm>

#include "commands/calls.h"
#include "commands/dispatcher.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "magic/effects.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "player/player.h"
#include "render/light.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "render/walk.h"

namespace vx {

namespace {

// One turn off a counter that is running; true when it has just run out.
bool CountDown(int16_t& counter) {
  if (counter <= 0) return false;
  Store16(counter, counter - 1);
  return counter == 0;
}

// Heroism and awesomeness give their hit points back when they end; the
// maximum never falls below 1 (the potion may have been drunk on a
// character whose maximum was drained meanwhile).
void LowerMaxHitPoints(int by) {
  Store16(Player.MaxHitPoints, std::max(1LL, static_cast<long long>(Player.MaxHitPoints) - by));
}

// A potion's protection ends; a worn item with the property keeps it.
void EndWornProperty(bool& flag, const char* property) {
  if (!Calls.CheckWornProperty(property)) flag = false;
}

void SeenAt(int x, int y, int16_t seen) {
  if (LevelMapGrid::IsOnMap(x, y)) Level.LevelMap(x, y).Seen = seen;
}

bool Dead() { return World.PlayerDeadFlag; }

// The monsters act unless a screen over the play field or a step's walk
// animation holds them (the animation's end gives them their turn).
bool MonstersMayAct() {
  return !(Screens.ShopOpen || Screens.AboutOpen || Screens.KeyboardOpen || Screens.SpellsOpen || Screens.ExitOpen ||
           Steps.StepAnimating || Screens.HelpOpen || Screens.LoadingGame || Screens.SavingGame);
}

// The steps of the upkeep in their order. A death (the extra monsters' turn
// of an ending slowness, the worn curse, the monsters' turn) ends the
// upkeep at once: nothing more runs against a game that is over.
void Upkeep() {
  auto& p = Player;
  if (p.ConfusedTurns > 0) {
    Store16(p.ConfusedTurns, p.ConfusedTurns - 1);
    if (p.ConfusedTurns > 6 && p.Drunkenness > 4 && RandomInt(4) == 1) {
      ShowMessage(">You vomit !", "Yellow");
      RunEffect(Effect::DropVomit, PlayerEffect(EffectSource::Drunkenness));
      PlaySound("Vomit");
    }
    if (p.ConfusedTurns == 0) {
      ShowMessage(">You feel less confused.", "Brown");
      p.Drunkenness = 0;
    }
  }
  if (CountDown(p.SlowedTurns)) {
    ShowMessage(">Things slow down around you.", "Brown");
    MonstersTurn();
    if (Dead()) return;
  }
  if (CountDown(p.AfraidTurns)) ShowMessage(">You feel bolder.", "Brown");
  if (!Cmd.QuaffMode() && !Cmd.TakeOffMode() && p.BlindTurns > 0) {
    if (CountDown(p.BlindTurns)) {
      ShowMessage(">Your sight finally returns.", "Brown");
      RestoreSeenMap();
      MakePlayfield();
      BlitPrimSurf();
    } else {
      // The blind see only the square they stand on.
      SeenAt(p.PrevPlayerX, p.PrevPlayerY, 0);
      SeenAt(p.PlayerX, p.PlayerY, 1);
      MakePlayfield();
      BlitPrimSurf();
    }
  }
  if (CountDown(p.WeakenedTurns)) ShowMessage(">You feel stronger.", "Brown");
  if (CountDown(p.HastedTurns)) ShowMessage(">You feel slowed down.", "Brown");
  // Slowness is counted a second time in the same pass.
  if (CountDown(p.SlowedTurns)) ShowMessage(">You move more quickly again.", "Brown");
  if (CountDown(p.Invulnerable)) ShowMessage(">Your skin returns to normal.", "Brown");
  if (CountDown(p.HeroismTurns)) {
    LowerMaxHitPoints(10);
    ShowMessage(">You feel ordinary again.", "Brown");
  }
  if (CountDown(p.AwesomenessTurns)) {
    LowerMaxHitPoints(20);
    ShowMessage(">You feel ordinary again.", "Brown");
  }
  if (CountDown(p.ResistFireTurns)) {
    EndWornProperty(p.ResistFire, "ResistFire");
    ShowMessage(">You no longer feel safe from flame.", "Brown");
  }
  if (CountDown(p.ResistColdTurns)) {
    EndWornProperty(p.ResistCold, "ResistCold");
    ShowMessage(">You no longer feel safe from frost.", "Brown");
  }
  if (CountDown(p.SeeInvisibleTurns)) {
    EndWornProperty(p.SeeInvisible, "SeeInv");
    ShowMessage(">You no longer see invisible creatures.", "Brown");
  }
  if (RandomInt(100) == 1 && p.TeleportCurse) {
    EffectArgs curse = PlayerEffect(EffectSource::Item);
    curse.Distance = 40;
    RunEffect(Effect::RandomTeleport, curse);
    if (Dead()) return;
  }
  if (MonstersMayAct()) MonstersTurn();
}

}  // namespace

void FinishWithTurn() {
  Dispatch.Exit = DispatchExit::Turn;
  // A death in the action itself (a trap under the step) leaves no turn to
  // count down.
  if (!Dead()) Upkeep();
  Cmd.ProcessingKey = false;
}

}  // namespace vx
