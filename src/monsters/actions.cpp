#include "monsters/actions.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "magic/flags.h"
#include "magic/monster_fire.h"
#include "magic/monster_spells.h"
#include "monsters/breeding.h"
#include "monsters/cells.h"
#include "monsters/melee.h"
#include "monsters/fuzzy.h"
#include "monsters/movement.h"
#include "monsters/services.h"
#include "monsters/square_index.h"
#include "monsters/turn.h"
#include "platform/sound.h"
#include "player/player.h"
#include "render/light.h"

namespace vx {

namespace {

// The current monster is looked up afresh (CurMonst()) each time: breeding
// and spells may grow the list and move it in memory.

bool Awake() { return CurMonst().SleepCount < 1; }
bool IsCaster() { return CurMonst().Spells != "0" && CurMonst().ThroughDoor; }

// Blows and spells may move monsters and objects. Looking for a line of
// fire only records a direction.
void Attack() {
  MonsterAttack();
  MarkSquareIndexStale();
}
bool FindFireDir() { return MonstFindFireDir(); }
void CastSpell() {
  MonsterCastSpell();
  MarkSquareIndexStale();
}
// A spell that killed the player or won the game ends the action at once.
bool SpellEndedGame() { return World.PlayerDeadFlag || Combat.VictoryQueued; }

// Within one square of the destination on both axes.
bool Arrived() {
  const Monster& m = CurMonst();
  return std::abs(m.LevelX - m.RetreatX) <= 1 && std::abs(m.LevelY - m.RetreatY) <= 1;
}
bool HasDestination() { return CurMonst().RetreatX != 0 && CurMonst().RetreatY != 0; }
bool MovedSinceChosen() {
  return CurMonst().RetreatFromX != CurMonst().LevelX || CurMonst().RetreatFromY != CurMonst().LevelY;
}

// Up to 21 candidates around the last square asked about; a 22nd is drawn
// and thrown away when all are refused. Only a candidate on one of `tiles`
// is asked about, and CanMoveTo's "Yes" takes it: (MoveTargetX,
// MoveTargetY) is then the destination.
template <typename Spread>
bool ChooseDestination(Spread spread, std::initializer_list<int16_t> tiles) {
  const auto candidate = [&](int16_t& x, int16_t& y) {
    const int16_t columnSide = RandomInt(2);
    const int16_t dx = spread();
    const int16_t rowSide = RandomInt(2);
    const int16_t dy = spread();
    const long long cx = columnSide == 1 ? std::min<long long>(MonsterTurn.MoveTargetX + dx, kMapWidth - 1)
                                         : std::max<long long>(MonsterTurn.MoveTargetX - dx, 2);
    const long long cy = rowSide == 1 ? std::min<long long>(MonsterTurn.MoveTargetY + dy, kMapHeight - 1)
                                      : std::max<long long>(MonsterTurn.MoveTargetY - dy, 2);
    x = Clamp16(cx);
    y = Clamp16(cy);
  };
  int16_t x = 0, y = 0;
  for (int n = 0; n < 21; ++n) {
    candidate(x, y);
    const int16_t tile = Level.LevelMap(x, y).TileID;
    if (!TileIsOneOf(tile, tiles)) continue;
    MonsterTurn.MoveTargetX = x;
    MonsterTurn.MoveTargetY = y;
    CanMoveTo();
    if (MonsterTurn.MoveAnswer == "Yes") return true;
  }
  candidate(x, y);
  return false;
}

void StoreDestination() {
  Monster& m = CurMonst();
  m.RetreatX = MonsterTurn.MoveTargetX;
  m.RetreatY = MonsterTurn.MoveTargetY;
  m.RetreatFromX = m.LevelX;
  m.RetreatFromY = m.LevelY;
}

// The player's noise lowers the sleep counter within the detection
// radius; farther away, in the dungeon, a monster may doze off.
void SleepStep(int16_t distance) {
  Monster& m = CurMonst();
  if (distance <= m.DetectRadius) {
    if (m.SleepCount <= 0) return;
    if (Player.Aggravation) {
      if (RandomInt(2) == 1) m.SleepCount = 0;
    } else if (Player.Stealthy) {
      if (RandomInt(Player.Stealth) == 1) Store16(m.SleepCount, m.SleepCount - 1);
    } else {
      Store16(m.SleepCount, m.SleepCount - 1);
    }
    if (m.State == "Asleep" && m.SleepCount == 0) {
      if (m.ThroughDoor) PlaySound("EvilHumanoid");
      m.OldState = "Asleep";
      m.State = "Attack";
    }
  } else if (World.CurrentDepth != 0 && m.Sleep != 0) {
    if (RandomInt(15) != 1) return;
    Store16(m.SleepCount, std::min<long long>(static_cast<long long>(m.SleepCount) + 1, m.Sleep));
    m.OldState = m.State;
    m.State = "Asleep";
  }
}

bool NoFuzzyState(const std::string& state) { return state == "Random" || state == "Confused" || state == "Idle"; }

// The monster's intelligence decides whether it weighs its chances.
void ModeStep(int16_t distance) {
  Monster& m = CurMonst();
  switch (m.Intel) {
    case 1:
      if (World.CurrentDepth == 0 && (m.Name == "Blubbering Idiot" || m.Name == "Happy, Singing Drunk") &&
          RandomInt(5) == 1) {
        const int16_t extra = RandomInt(5);
        m.ConfusedCount = Clamp16(extra + 3);
        m.State = "Confused";
      }
      m.OldState = m.State;
      break;
    case 2:
      if (!NoFuzzyState(m.State) && distance <= m.DetectRadius && m.FullHP > 0) FuzzyLogic();
      break;
    case 3:
    case 4:
      // A monster without full hit points (FullHP 0) has no health to weigh.
      if (!NoFuzzyState(m.State) && m.FullHP > 0) FuzzyLogic();
      break;
    default:
      break;
  }
}

void Confused() {
  if (CurMonst().MoveType != "none") RandomMove();
  Monster& m = CurMonst();
  Store16(m.ConfusedCount, m.ConfusedCount - 1);
  if (RandomInt(8) == 1) m.ConfusedCount = 0;
  if (m.ConfusedCount == 0) m.State = "Attack";
}

void Idle() {
  if (RandomInt(3) == 1) CurMonst().State = "Random";
  MonsterTurn.MoveAnswer = "No";
}

void AttackState() {
  if (CurMonst().PlayfieldX == 0 || CurMonst().PlayfieldY == 0) return;
  if (MonsterDistance() == 1) Attack();
  // A killing blow ends the monster's action too: no spell, step or brood after it.
  if (World.PlayerDeadFlag) return;
  if (IsCaster()) {
    if (FindFireDir()) CastSpell();
    if (SpellEndedGame()) return;
    if (!MagicFx.MonsterSpellRolled) MonsterMoves();
    return;
  }
  if (CurMonst().MoveType != "none" && !MonsterTurn.MonsterRolledToHit && Awake()) MonsterMoves();
  if (Awake() && CurMonst().MultCount != 99) MonsterMultiply();
}

void Evade() {
  if (CurMonst().EvadeCount > 0) {
    RandomMove();
    Store16(CurMonst().EvadeCount, CurMonst().EvadeCount - 1);
    return;
  }
  if (IsCaster() && MonsterDistance() > 1) {
    if (FindFireDir()) CastSpell();
    if (SpellEndedGame()) return;
    if (MonsterDistance() < 3 && !MagicFx.MonsterSpellRolled) {
      MonsterMoves();
    } else {
      if (RandomInt(2) == 1) CurMonst().EvadeCount = RandomInt(5);
      RandomMove();
    }
    return;
  }
  if (RandomInt(2) == 1) CurMonst().EvadeCount = RandomInt(5);
  if (MonsterDistance() == 1) {
    Attack();
  } else {
    MonsterMoves();
  }
}

// The Retreat state; false when the action ends at once.
bool Retreat() {
  if (CurMonst().MoveType == "none" || CurMonst().State == "Dead") return true;
  if (Arrived()) {
    CurMonst().RetreatX = CurMonst().RetreatY = 0;
    return false;
  }
  if (HasDestination() && MovedSinceChosen() && Awake()) {
    if (MonsterDistance() == 1) {
      Attack();
    } else {
      MonsterMoves();
    }
    return false;
  }
  const int16_t radius = CurMonst().DetectRadius;
  if (!ChooseDestination([radius] { return RandomInt(radius); }, {NamedTiles.SlabFloor, NamedTiles.Floor}))
    return false;
  StoreDestination();
  if (!Awake()) return true;
  MonsterMoves();
  if (MonsterTurn.MoveAnswer == "No" && MonsterDistance() == 1) Attack();
  return true;
}

// The Random state; false when the action ends at once.
bool RandomState() {
  if (MonsterDistance() > 20) {
    RandomMove();
    return true;
  }
  if (CurMonst().MoveType == "none" || CurMonst().State == "Dead") return true;
  if (Arrived()) {
    CurMonst().RetreatX = CurMonst().RetreatY = 0;
    return false;
  }
  if (HasDestination()) {
    if (!MovedSinceChosen()) {
      if (RandomInt(2) == 1) {
        CurMonst().State = "Idle";
        return false;
      }
    } else if (Awake()) {
      if (MonsterDistance() >= CurMonst().DetectRadius) {
        MonsterMoves();
        return false;
      }
      if (RandomInt(4) == 1) {
        CurMonst().State = "Attack";
        if (MonsterDistance() == 1) Attack();
      }
      return false;
    }
  }
  if (!ChooseDestination([] { return RandomRange(10, 25); },
                         {NamedTiles.SlabFloor, NamedTiles.Floor, NamedTiles.GreyFloor, NamedTiles.Grass}))
    return false;
  StoreDestination();
  MonsterMoves();
  return true;
}

}  // namespace

void ProcessCurState() {
  const long long index = World.CurMonstPoint;
  if (index < 1 || index >= static_cast<long long>(Level.MonsterList.size())) return;
  // A stale draw from an earlier monster must not stop this one moving.
  MagicFx.MonsterSpellRolled = false;
  MonsterTurn.MonsterRolledToHit = false;

  if (CurMonst().Multiply && !LineOfSight(CurMonst().LevelX, CurMonst().LevelY, Player.PlayerX, Player.PlayerY)) return;

  const int16_t distance = MonsterDistance();
  SleepStep(distance);
  ModeStep(distance);

  const std::string state = CurMonst().State;
  MonsterTurn.MoveTargetX = CurMonst().LevelX;
  MonsterTurn.MoveTargetY = CurMonst().LevelY;
  bool commonEnd = true;
  if (state == "Confused") {
    Confused();
  } else if (state == "Idle") {
    Idle();
  } else if (state == "Attack") {
    AttackState();
  } else if (state == "Evade") {
    Evade();
  } else if (state == "Retreat") {
    commonEnd = Retreat();
  } else if (state == "Random") {
    commonEnd = RandomState();
  }
  // "Blind", "Asleep", "Stand", "Dead" and any other state do nothing.
  if (commonEnd && MonsterTurn.MoveAnswer == "Yes") RedrawAfterMonsterMove();
}

}  // namespace vx
