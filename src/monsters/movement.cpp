/*
 * Moves the current monster on its turn. MonsterMoves chooses by MoveType between a FindPath step
 * and a random step, both starting from the monster's own square. The chosen square passes through
 * MonsterTurn.MoveTargetX/Y. MoveOntoTarget then opens, bashes or digs that square, or steps onto
 * it when MayEnter allows. CanMoveTo reports the same entry test as "Yes" or "No" in
 * MonsterTurn.MoveAnswer, and PlaceMonsterOn changes the coordinates and flags the move for the
 * square index and the display.
 */
#include "monsters/movement.h"

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/cells.h"
#include "dungeon/level.h"
#include "dungeon/rubble.h"
#include "monsters/pathfind.h"
#include "monsters/services.h"
#include "monsters/square_index.h"
#include "monsters/turn.h"
#include "platform/sound.h"
#include "player/player.h"
#include "render/messages.h"

namespace vx {

namespace {

// MoveAnswer is text, so callers compare it against "Yes".
void SetAnswer(bool yes) { MonsterTurn.MoveAnswer = yes ? "Yes" : "No"; }

// A random step's offset: a draw of 1 is +1, 2 is -1, 3 is 0.
int StepOffset(int16_t draw) { return draw == 1 ? 1 : draw == 2 ? -1 : 0; }

void TargetOwnSquare(const Monster& m) {
  MonsterTurn.MoveTargetX = m.LevelX;
  MonsterTurn.MoveTargetY = m.LevelY;
}

void OpenDoor(MapCell& cell) {
  cell.TileID = NamedTiles.OpenDoor;
  cell.Passable = true;
  PlaySound("OpenDoor");
}

// A "Normal" monster against a spiked door.
void BashDoor(const std::string& name, int16_t level, MapCell& cell) {
  ShowMessage(">" + name + " tries to break the door down!", "Red");
  // Strength is level/10 + 1 rounded half to even, and the odds are three times the spikes over
  // it. Level 15 gives 2.5, which becomes 2; 3 spikes then give 4.5, which becomes 4, and the door
  // breaks on a draw of 1.
  double strength = RoundHalfEven(level / 10.0 + 1);
  if (strength < 1) strength = 1;  // a level below -5 would divide by zero
  const int16_t odds = Clamp16(static_cast<long long>(RoundHalfEven(cell.Spikes * 3.0 / strength)));
  if (RandomInt(odds) == 1) {
    cell.Spikes = 0;
    ShowMessage(">" + name + " has broken the door!", "Red");
    cell.TileID = NamedTiles.BrokenDoor;
    cell.Passable = true;
    PlaySound("DoorBreaks");
  } else {
    ShowMessage(">The door cracks and creaks but still holds.", "Red");
    PlaySound("Pounding");
    // A failed bash removes a spike but never the last one.
    if (cell.Spikes > 1) --cell.Spikes;
  }
}

// What the move does with its target square: open, bash, dig or step.
// Working on a door or rock takes the whole action.
void MoveOntoTarget() {
  const int16_t index = World.CurMonstPoint;
  const int16_t tx = MonsterTurn.MoveTargetX, ty = MonsterTurn.MoveTargetY;
  Monster& m = CurMonst();
  const bool normal = m.MoveType == "Normal";
  MapCell& cell = Level.LevelMap(tx, ty);
  const int16_t tileBefore = cell.TileID;
  const bool passableBefore = cell.Passable;
  // Doors and walls off the map or on the outer ring are never worked on; the last branch then
  // asks MayEnter.
  const bool onMap = LevelMapGrid::IsOnMap(tx, ty) && !OnOuterRing(tx, ty);
  // A door needs ThroughDoor. Only Normal monsters bash a spiked door; a monster of any other type
  // opens it even when spiked.
  if (onMap && cell.TileID == NamedTiles.Door && m.ThroughDoor) {
    if (normal && cell.Spikes >= 1) {
      BashDoor(m.Name, m.Level, cell);
    } else {
      OpenDoor(cell);
    }
  } else if (onMap && normal && cell.TileID == NamedTiles.SecretDoor && m.ThroughDoor) {
    cell.TileID = NamedTiles.OpenSecretDoor;
    cell.Passable = true;
    PlaySound("SecretDoor");
  } else if (onMap && (normal || m.MoveType == "Normal+20") && IsWallCell(cell) && m.Digs) {
    if (cell.TileID == NamedTiles.Wall || cell.TileID == NamedTiles.DamagedWall) {
      cell.TileID = NamedTiles.SlabFloor;
      cell.Passable = true;
      SetKind(cell, CellKindCode::Floor);
      PlaySound("Rubble");
      DropRubbleAtMonster();
      // The square index is marked stale only for dug stone walls.
      MarkSquareIndexStale();
    } else if (cell.TileID == NamedTiles.Earth) {
      cell.TileID = NamedTiles.Black;
      cell.Passable = true;
      SetKind(cell, CellKindCode::Floor);
    }
  } else if ((tx != m.LevelX || ty != m.LevelY) && MayEnter(m, tx, ty)) {
    // A path may lead through a square the monster can plan through but not
    // enter (a secret door it cannot open, rock it cannot dig, a wall with a
    // ghost in it): it stays rather than walk into it.
    PlaceMonsterOn(index, tx, ty);
  }
  // A change to the tile or its passability is reported once, after whichever branch ran.
  if (cell.TileID != tileBefore || cell.Passable != passableBefore) NoteSquareChanged();
  // The monster is looked up again after the move, and TileUnder is refreshed even when it stayed.
  Monster& now = CurMonst();
  now.TileUnder = Level.LevelMap(now.LevelX, now.LevelY).TileID;
}

}  // namespace

bool MayEnter(const Monster& m, long long x, long long y) {
  // Off-map squares are refused before the map is read. The rest is EnterAnswer, given the
  // player's square, what the square holds and the plain Wall tile.
  if (!LevelMapGrid::IsOnMap(x, y)) return false;
  return EnterAnswer(x, y, Player.PlayerX, Player.PlayerY, SquareContents(x, y), Level.LevelMap(x, y), m.ThroughWall,
                     NamedTiles.Wall);
}

void CanMoveTo() { SetAnswer(MayEnter(CurMonst(), MonsterTurn.MoveTargetX, MonsterTurn.MoveTargetY)); }

void RandomStep() {
  // Adds to whatever target is already set, so callers set it to the monster's square first. Both
  // offsets can be 0, making a step in place.
  const int16_t column = RandomInt(3);
  const int16_t row = RandomInt(3);
  Store16(MonsterTurn.MoveTargetX, MonsterTurn.MoveTargetX + StepOffset(column));
  Store16(MonsterTurn.MoveTargetY, MonsterTurn.MoveTargetY + StepOffset(row));
}

void RandomMove() {
  // Unlike the random step in MonsterMoves, this does not reset the target first and places the
  // monster directly, with no doors or digging.
  RandomStep();
  CanMoveTo();
  if (MonsterTurn.MoveAnswer != "Yes") return;
  PlaceMonsterOn(World.CurMonstPoint, MonsterTurn.MoveTargetX, MonsterTurn.MoveTargetY);
  Monster& m = CurMonst();
  m.TileUnder = Level.LevelMap(m.LevelX, m.LevelY).TileID;
}

void PlaceMonsterOn(int16_t index, int16_t x, int16_t y) {
  auto& list = Level.MonsterList;
  // An index outside the list is ignored.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  Monster& m = list[static_cast<size_t>(index)];
  // NoteMonsterMoved is given the old square before the coordinates change.
  NoteMonsterMoved(m.LevelX, m.LevelY, x, y);
  m.LevelX = x;
  m.LevelY = y;
  // Every move is shown before the next blow, whatever the move's answer.
  MonsterTurn.MovesUnseen = true;
}

void MonsterMoves() {
  Monster& m = CurMonst();
  // PathRadius defaults to the detection radius; wandering and retreating monsters widen it to 30.
  MonsterTurn.PathRadius = m.DetectRadius;
  const std::string& type = m.MoveType;
  bool randomStep = false;
  if (type == "Normal") {
    // A Normal monster steps at random on one draw in 200.
    if (RandomInt(200) == 1) {
      randomStep = true;
    } else {
      TargetOwnSquare(m);
      if (m.State == "Random" || m.State == "Retreat") {
        MonsterTurn.PathRadius = 30;
        // The Random and Retreat states path toward RetreatX/Y.
        FindPath(m.RetreatX, m.RetreatY);
        CanMoveTo();
        if (MonsterTurn.MoveAnswer != "Yes") {
          // Stuck: the Random and Retreat states look for a new destination.
          Monster& stuck = CurMonst();
          stuck.RetreatFromX = stuck.LevelX;
          stuck.RetreatFromY = stuck.LevelY;
          return;
        }
      } else {
        FindPath();
      }
    }
  } else if (type == "AttackOnly") {
    // AttackOnly monsters stay put beyond their detection radius and never step at random.
    if (MonsterDistance() > m.DetectRadius) return;
    TargetOwnSquare(m);
    FindPath();
  } else if (type == "Normal+20" || type == "Normal+40" || type == "Normal+75") {
    // The number after "Normal+" is the random-step threshold out of 100.
    const int16_t chance = type == "Normal+20" ? 20 : type == "Normal+40" ? 40 : 75;
    if (RandomInt(100) <= chance) {
      randomStep = true;
    } else {
      TargetOwnSquare(m);
      FindPath();
    }
  } else {
    // Any other move type does not move.
    return;
  }
  if (randomStep) {
    // The random step starts from the monster's own square.
    TargetOwnSquare(CurMonst());
    RandomStep();
    CanMoveTo();
    if (MonsterTurn.MoveAnswer != "Yes") return;
  }
  MoveOntoTarget();
}

}  // namespace vx
