#include "monsters/turn.h"

#include <cassert>
#include <string>
#include <vector>

#include "core/state.h"
#include "core/timers.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "monsters/actions.h"
#include "monsters/melee.h"
#include "monsters/cells.h"
#include "monsters/combat.h"
#include "player/regeneration.h"
#include "monsters/remove_dead.h"
#include "monsters/services.h"
#include "monsters/square_index.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "player/player.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "render/story.h"

namespace vx {

MonsterTurnState MonsterTurn;

namespace {

// One turn off a slow or haste; its last turn gives back the old speed.
void CountDown(Monster& m, int16_t& timer) {
  if (timer > 1) {
    --timer;
  } else if (timer == 1) {
    timer = 0;
    m.Speed = m.OldSpeed;
    m.OldSpeed = 0;
  }
}

// The spell timers run out whatever the distance: the speed they saved comes back.
void CountDownSpellTimers(Monster& m) {
  CountDown(m, m.SlowTimer);
  CountDown(m, m.HasteTimer);
}

Monster& At(size_t i) { return Level.MonsterList[i]; }

}  // namespace

void (*RedrawAfterMonsterMove)() = DeferMonsterRedraw;
void (*MonstersTurn)() = LevelObjects;
void (*ShowMissionBriefing)() = MissionBriefing;

void RedrawPlayfield() {
  MonsterTurn.MovesUnseen = false;
  MakePlayfield();
  BlitPrimSurf();
  // Showing the view lets pending events run.
  MarkSquareIndexStale();
}

void DeferMonsterRedraw() { MonsterTurn.MovesUnseen = true; }

void ShowMonsterMoves() {
  if (MonsterTurn.MovesUnseen) RedrawPlayfield();
}

void LetMonstersAct(void (*act)()) {
  const size_t size = Level.MonsterList.size();
  size_t last = 0;
  for (size_t i = 0; i < size; ++i) {
    if (At(i).IsLast) {
      last = i;
      break;
    }
  }
  MonsterTurn.LastMonsterIndex = Clamp16(static_cast<long long>(last));
  SquareIndexScope index;
  for (size_t i = 1; i <= last && i < Level.MonsterList.size(); ++i) {
    World.CurMonstPoint = static_cast<int16_t>(i);
    if (At(i).State == "Dead" || At(i).IsHead) continue;
    CountDownSpellTimers(At(i));
    if (MonsterDistance() >= 20) continue;

    const long long count = static_cast<long long>(At(i).Speed) -
                            (static_cast<long long>(Player.PlayerSpeed) + Player.HastedTurns - Player.SlowedTurns);
    MonsterTurn.ActionCount = Clamp16(count);
    // The player's death ends the turn at once, also between the actions of
    // one fast monster.
    if (MonsterTurn.ActionCount >= 1) {
      for (long long n = 0; n <= MonsterTurn.ActionCount; ++n) {
        act();
        if (World.PlayerDeadFlag || Combat.VictoryQueued) return;
      }
      MonsterTurn.ActionCount = 0;
    } else if (MonsterTurn.ActionCount == 0) {
      act();
    } else if (At(i).SlowWait == 0) {
      At(i).SlowWait = Clamp16(static_cast<long long>(Player.PlayerSpeed) - At(i).Speed);
      act();
    } else {
      // A monster kept slower only by the player's haste counts down for as
      // long as it lasts; the count stops at the 16-bit floor.
      Store16(At(i).SlowWait, static_cast<long long>(At(i).SlowWait) - 1);
    }
    // A death or a victory (a breath's blast) ends the turn at once.
    if (World.PlayerDeadFlag || Combat.VictoryQueued) return;
  }
  World.CurMonstPoint = 1;
}

void LevelObjects() {
  World.CurMonstPoint = 1;
  MonsterTurn.ActionCount = 0;
  const bool held = Cmd.GetMode() || Cmd.CloseMode() || Cmd.OpenMode() || Cmd.QuaffMode() || Cmd.WieldMode() || Cmd.DropMode() ||
                    Arrival.WentDown || Arrival.WentUp || Cmd.CastMode() || Cmd.TunnelMode() || Screens.InventoryOpen ||
                    Screens.ShopOpen || Screens.HelpOpen;
  if (!held) {
    MainTimers().Timer1.SetEnabled(false);
    World.Turn = Clamp32(static_cast<long long>(World.Turn) + 1);
    if (Player.PoisonedTurns > 0) {
      PoisonAttack();
      Store16(Player.PoisonedTurns, Player.PoisonedTurns - 1);
      if (Player.PoisonedTurns == 0 && !World.PlayerDeadFlag) ShowMessage(">You feel better.", "Brown");
    }
    // A player killed by the poison neither heals nor meets the monsters.
    if (!World.PlayerDeadFlag) RegeneratePlayer();
    if (MonsterTurn.MonsterDied) {
      RemoveDeadMonsters();
      MonsterTurn.MonsterDied = false;
    }
    if (!World.PlayerDeadFlag) LetMonstersAct(ProcessCurState);
  }
  RedrawPlayfield();
  MainTimers().Timer1.SetEnabled(true);
  if (BriefingDue()) ShowMissionBriefing();
  assert(MonsterLinksProblem().empty());
}

std::string MonsterLinksProblem() {
  const auto& list = Level.MonsterList;
  if (Level.MonstCount == 0) return {};
  if (list.empty() || !list[0].IsHead) return "element 0 is not the head";
  size_t lastFlags = 0;
  for (const Monster& m : list) lastFlags += m.IsLast ? 1 : 0;
  if (lastFlags != 1) return std::to_string(lastFlags) + " elements carry IsLast";
  std::vector<bool> seen(list.size(), false);
  size_t i = 0;
  seen[0] = true;
  while (!list[i].IsLast) {
    const int16_t next = list[i].NextIndex;
    if (next <= 0 || static_cast<size_t>(next) >= list.size())
      return "element " + std::to_string(i) + " links to " + std::to_string(next);
    if (seen[static_cast<size_t>(next)]) return "the links loop at element " + std::to_string(next);
    if (list[static_cast<size_t>(next)].PrevIndex != static_cast<int16_t>(i))
      return "element " + std::to_string(next) + " links back to " +
             std::to_string(list[static_cast<size_t>(next)].PrevIndex) + ", not " + std::to_string(i);
    seen[static_cast<size_t>(next)] = true;
    i = static_cast<size_t>(next);
  }
  return {};
}

void ResetDisplayFlags() {
  View.WholeMapKnown = false;
  View.RecentreLevel = true;
  SwallowPendingKey();
}

}  // namespace vx
