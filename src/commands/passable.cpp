#include "commands/passable.h"

#include <string>

#include "commands/calls.h"
#include "core/state.h"
#include "dungeon/doors.h"
#include "dungeon/level.h"
#include "dungeon/traps.h"
#include "player/player.h"
#include "render/messages.h"
#include "render/walk.h"

namespace vx {

bool TargetSquare(int& x, int& y) {
  int dx = 0, dy = 0;
  const bool ok = DirectionDelta(Cmd.Direction, dx, dy);
  x = Player.PlayerX + dx;
  y = Player.PlayerY + dy;
  return ok;
}

bool CheckPassable() {
  int x = 0, y = 0;
  if (!TargetSquare(x, y)) return false;
  // Off the map nothing is looked at: taken objects and dead monsters lie
  // at (0, 0), and a player pushed onto the edge must not pick them up or
  // strike them again.
  if (!LevelMapGrid::IsOnMap(x, y)) return false;
  const MapCell& cell = Level.LevelMap(x, y);
  std::string answer = cell.Passable ? "Yes" : "No";
  if (cell.Locked) BumpLockedDoor();

  // The last object looked at decides; an impassable one ends the look.
  auto& objects = Level.LevelObjectList;
  for (size_t i = 1; i < objects.size(); ++i) {
    if (objects[i].LevelX != x || objects[i].LevelY != y) continue;
    answer = objects[i].Passable;
    if (objects[i].Type == "Gold") Calls.PickUpObject(static_cast<int16_t>(i));
    if (answer == "No") break;
  }

  const auto& monsters = Level.MonsterList;
  for (size_t i = 1; i < monsters.size(); ++i) {
    if (monsters[i].LevelX != x || monsters[i].LevelY != y) continue;
    World.CurMonstPoint = static_cast<int16_t>(i);
    answer = "No";
    if (Player.AfraidTurns > 0) {
      ShowMessage(">You are too afraid !", "Brown");
    } else {
      Calls.PlayerAttack();
      if (World.PlayerDeadFlag) return false;
    }
    break;
  }

  // Also under a monster just struck.
  if (Level.LevelMap(x, y).TrapKind != 0) {
    answer = "No";
    TrapCells.FloorTrap = true;
    Calls.TriggerTrap(static_cast<int16_t>(x), static_cast<int16_t>(y));
    if (World.PlayerDeadFlag) return false;
  }

  return answer == "Yes" && x >= 2 && x <= kMapWidth - 1 && y >= 2 && y <= kMapHeight - 1;
}

}  // namespace vx
