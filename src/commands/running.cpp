#include "commands/running.h"

#include <cstdlib>

#include "commands/calls.h"
#include "core/gamedata.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "magic/flags.h"
#include "monsters/services.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "player/player.h"
#include "render/playfield.h"
#include "render/walk.h"

namespace vx {

RunStepState RunSteps;

namespace {

int16_t TileAt(int x, int y) { return LevelMapGrid::IsOnMap(x, y) ? Level.LevelMap(x, y).TileID : int16_t{0}; }

// A square a run may enter: inside the outer ring, passable, and with no
// object on it that bars the way (the step's own test, without its gold,
// traps and blows).
bool RunMayEnter(int x, int y) {
  if (!LevelMapGrid::IsOnMap(x, y) || OnOuterRing(x, y) || !Level.LevelMap(x, y).Passable) return false;
  const auto& objects = Level.LevelObjectList;
  for (size_t i = 1; i < objects.size(); ++i)
    if (objects[i].LevelX == x && objects[i].LevelY == y && objects[i].Passable != "Yes") return false;
  return true;
}

// The corridor's turn at a wall ahead: the one open side, with wall on the
// other; "" when there is none.
std::string CornerAt(int px, int py, const std::string& d) {
  const NamedTileSet& n = NamedTiles;
  const auto closed = [&](int x, int y) { return TileIsOneOf(TileAt(x, y), {n.Wall, n.SecretDoor}); };
  const auto open = [&](int x, int y) { return TileAt(x, y) == n.SlabFloor; };
  if (d == "up" || d == "down") {
    if (open(px - 1, py) && closed(px + 1, py)) return "left";
    if (open(px + 1, py) && closed(px - 1, py)) return "right";
  } else {
    if (open(px, py + 1) && closed(px, py - 1)) return "down";
    if (open(px, py - 1) && closed(px, py + 1)) return "up";
  }
  return "";
}

void StopRun() {
  Cmd.Pending.Clear(PendingCommand::Run);
  Steps.RunStopped = true;
  Input.NoKeyPending = true;
  auto& t = MainTimers();
  t.Timer3.SetEnabled(false);
  t.Timer1.SetEnabled(true);
  RunSteps.RunStepCount = 0;
  MakePlayfield();
  BlitPrimSurf();
  Walk.LastDirection = Cmd.Direction;
  Steps.ViewScrolled = false;
}

// A death in the monsters' turn ends the run where it stands; the game's
// end comes once the actions have unwound.
void EndRunByDeath() {
  Cmd.Pending.Clear(PendingCommand::Run);
  Steps.RunStopped = true;
  RunSteps.RunStepCount = 0;
  Steps.ViewScrolled = false;
  MainTimers().Timer3.SetEnabled(false);
}

}  // namespace

void StartRun() {
  NextWalkFrame();
  Steps.RunStopped = false;
  auto& t = MainTimers();
  t.Timer1.SetEnabled(false);
  t.Timer3.SetInterval(kTimer3Run);
  t.Timer3.SetEnabled(true);
}

void CheckRunInterrupt() {
  const auto stop = [] {
    Cmd.Pending.Clear(PendingCommand::Run);
    Steps.RunStopped = true;
  };
  if (MagicFx.MonsterSpellCast) {
    stop();
    MagicFx.MonsterSpellCast = false;
    return;
  }
  const NamedTileSet& n = NamedTiles;
  const int px = Player.PlayerX, py = Player.PlayerY;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if ((dx != 0 || dy != 0) && RunSteps.RunStepCount > 1 &&
          TileIsOneOf(TileAt(px + dx, py + dy),
                      {n.Door, n.OpenDoor, n.BrokenDoor, n.StairsDown, n.StairsUp, n.RockHeap}))
        stop();
    }
  }
  // Any element, linked or not, on the player's square or next to it.
  const auto& monsters = Level.MonsterList;
  for (size_t i = 1; i < monsters.size(); ++i)
    if (std::abs(monsters[i].LevelX - px) <= 1 && std::abs(monsters[i].LevelY - py) <= 1) stop();
  if (BlockingObjectAtXY(px, py)) stop();
}

void RunStep() {
  const NamedTileSet& n = NamedTiles;
  int dx = 0, dy = 0;
  if (!DirectionDelta(Cmd.Direction, dx, dy) || (dx != 0 && dy != 0)) return StopRun();
  const int px = Player.PlayerX, py = Player.PlayerY;
  const int ax = px + dx, ay = py + dy;
  const int16_t ahead = TileAt(ax, ay);

  if (TileIsOneOf(ahead, {n.Wall, n.Earth, n.SecretDoor})) {
    const std::string turn = CornerAt(px, py, Cmd.Direction);
    if (!turn.empty()) {
      auto& t = MainTimers();
      t.Timer3.SetEnabled(false);
      Walk.LastDirection = Cmd.Direction;
      Cmd.Direction = turn;
      RunSteps.RunStepCount = 0;
      NextWalkFrame();
      t.Timer3.SetEnabled(true);
      return;
    }
  }

  if (RunSteps.RunStepCount > 1) {
    // Openings to the side: a room's floor or a found secret door.
    const int s1x = px - dy, s1y = py - dx, s2x = px + dy, s2y = py + dx;
    for (auto [x, y] : {std::pair{s1x, s1y}, std::pair{s2x, s2y}}) {
      if (!LevelMapGrid::IsOnMap(x, y)) continue;
      if (Level.LevelMap(x, y).CellKind == "Floor" || TileAt(x, y) == n.OpenSecretDoor) return StopRun();
    }
  }
  if (TileIsOneOf(ahead,
                  {n.Wall, n.Door, n.OpenDoor, n.OpenSecretDoor, n.BrokenDoor, n.Earth, n.RockHeap, n.SecretDoor}))
    return StopRun();
  // The village has trees, fences and counters that are no walls: a run
  // stops before anything the player could not step onto, and before the
  // map's outer ring.
  if (!RunMayEnter(ax, ay)) return StopRun();
  CheckRunInterrupt();
  if (!Cmd.Running()) return StopRun();

  auto& t = MainTimers();
  t.Timer3.SetEnabled(false);
  Player.PrevPlayerX = Player.PlayerX;
  Player.PrevPlayerY = Player.PlayerY;
  PlacePlayer(ax, ay);
  Store16(View.PFPlayerX, View.PFPlayerX + dx);
  Store16(View.PFPlayerY, View.PFPlayerY + dy);
  NextWalkFrame();
  MakePlayfield();
  BlitPrimSurf();
  MonstersTurn();
  if (World.PlayerDeadFlag) return EndRunByDeath();
  Walk.LastDirection = Cmd.Direction;
  t.Timer3.SetEnabled(true);
  Store16(RunSteps.RunStepCount, RunSteps.RunStepCount + 1);
}

}  // namespace vx
