/*
 * Opens or closes the door on the square next to the player in the command's direction. It changes
 * that map cell's tile and its Passable flag together, so drawing and movement agree. A successful
 * change rebuilds the playfield and blits it so the new tile shows at once; every other outcome
 * only shows a message. Each routine clears its own pending command on every path.
 */
#include "commands/open_close.h"

#include "commands/passable.h"
#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/level.h"
#include "monsters/services.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "render/messages.h"
#include "render/playfield.h"

namespace vx {

void OpenTargetDoor() {
  int x = 0, y = 0;
  TargetSquare(x, y);
  MapCell& door = Level.LevelMap(x, y);
  if (door.TileID == NamedTiles.Door) {
    // Spikes hold a door shut before its lock does.
    if (door.Spikes > 0) {
      ShowMessage(">The door is jammed !", "Brown");
      PlaySound("Denied");
    } else if (door.Locked) {
      ShowMessage(">The door is locked !", "Brown");
      PlaySound("Denied");
    } else {
      door.TileID = NamedTiles.OpenDoor;
      // Passable is set with the tile so CheckPassable, which reads cell.Passable, lets the player
      // step through on the next move.
      door.Passable = true;
      PlaySound("OpenDoor");
      MakePlayfield();
      BlitPrimSurf();
      ShowMessage(">You open the door.", "Brown");
    }
  } else if (door.TileID == NamedTiles.OpenDoor) {
    ShowMessage(">The door is already open.", "Brown");
  } else {
    ShowMessage(">There is no door here.", "Brown");
  }
  Cmd.Pending.Clear(PendingCommand::Open);
}

void CloseTargetDoor() {
  int x = 0, y = 0;
  TargetSquare(x, y);
  MapCell& door = Level.LevelMap(x, y);
  if (door.TileID == NamedTiles.OpenDoor) {
    // An object or a monster standing in the doorway keeps the door open, and nothing on the map
    // changes.
    if (ObjectAtXY(x, y) || MonsterAtXY(x, y)) {
      ShowMessage(">There's something in the way !", "Brown");
    } else {
      door.TileID = NamedTiles.Door;
      // Passable goes false with the tile, so the closed door blocks movement at once.
      door.Passable = false;
      PlaySound("CloseDoor");
      MakePlayfield();
      BlitPrimSurf();
      ShowMessage(">You close the door.", "Brown");
    }
  } else if (door.TileID == NamedTiles.Door) {
    ShowMessage(">The door is already closed.", "Brown");
  } else {
    ShowMessage(">There is no door here.", "Brown");
  }
  Cmd.Pending.Clear(PendingCommand::Close);
}

}  // namespace vx
