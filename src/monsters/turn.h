// The monsters' turn after a player action, the cells its routines share,
// and the flags that make the next redraw centre the view on a new level.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// The working cells of one monster's action: the square under test and the
// answer about it, the search box, the attack roll flag and the fuzzy
// choice's inputs and sums. Only the latest values mean anything; wiped with
// the game.
struct MonsterTurnState {
  int16_t ActionCount = 0;
  int16_t LastMonsterIndex = 0;
  int16_t MoveTargetX = 0, MoveTargetY = 0;
  std::string MoveAnswer = "No";
  int16_t PathRadius = 0;
  bool MonsterRolledToHit = false;
  int16_t MonsterPercentHP = 0, PlayerPercentHP = 0;
  float TotalRetreat = 0, TotalEvade = 0, TotalAttack = 0;
  // A monster moved or was born since the view was last shown.
  bool MovesUnseen = false;
  // A monster died since the last turn: its element is unlinked before the
  // monsters act.
  bool MonsterDied = false;
};
extern MonsterTurnState MonsterTurn;

// The monsters' turn. No monster acts while a command waits for its second
// key, a staircase was just taken or a screen is open; in every case the
// view is redrawn and Timer1 hands keys over again.
void LevelObjects();
// The monsters' turn as the commands and the pack call it after the
// player's action: LevelObjects, or a recorder a test puts here. ResetAll
// puts LevelObjects back.
extern void (*MonstersTurn)();

// The turn's loop over the monsters with `act` as one monster's action
// (ProcessCurState in the game): the spell timers, the distance limit, the
// speed rule and the stop at the player's death. LevelObjects runs it.
void LetMonstersAct(void (*act)());

// Called after a monster's move that the search answered "Yes" and after a
// new-born copy. The game only notes it: the view is rebuilt once, when the
// turn ends or before a monster strikes (ShowMonsterMoves), not once per
// move, which cost a whole redraw for every monster in a crowd. Tests and
// benchmarks may put a recorder here.
extern void (*RedrawAfterMonsterMove)();
void DeferMonsterRedraw();
// Shows every move and birth since the view was last shown, so that a blow is
// seen with its attacker in place.
void ShowMonsterMoves();
void RedrawPlayfield();

// The once-a-run briefing near the castle (tests put a recorder here).
extern void (*ShowMissionBriefing)();

// Empty when the monster list's links are sound: element 0 is the head, the
// walk from it along NextIndex meets matching PrevIndex links and ends at the
// one element flagged IsLast, and no other element carries the flag. A level
// whose list was never started (MonstCount 0) is sound.
std::string MonsterLinksProblem();

// Before a new level is built or a game loaded: forget the revealed map and
// centre the next view on the player.
void ResetDisplayFlags();

}  // namespace vx
