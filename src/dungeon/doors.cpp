/*
 * Carries out the player's door actions on the current level map, spending a pack item or turning
 * a secret door into an open one and redrawing the playfield.
 */
#include "dungeon/doors.h"

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "player/cells.h"
#include "player/pack.h"
#include "player/player.h"
#include "render/messages.h"
#include "render/playfield.h"

namespace vx {

void SpikeDoor() {
  if (!FindInvByName("Iron Spike")) {
    ShowMessage(">But you have no spike !", "Brown");
    Cmd.Pending.Clear(PendingCommand::Jam);
    return;
  }
  MapCell& door = Level.LevelMap(Cmd.TargetX, Cmd.TargetY);
  if (door.TileID == NamedTiles.Door) {
    // A fourth spike is refused without a message, yet the jam command still ends.
    if (door.Spikes < 3) {
      Store16(door.Spikes, door.Spikes + 1);
      ShowMessage(">You jam the door with an iron spike.", "Brown");
      PlaySound("Thud");
      Wait(50);
      // PlayerItemKey names the spike in slot FoundInvSlot for RemoveInvItem.
      PlayerItemKey = Inventory[FoundInvSlot].ItemKey;
      RemoveInvItem();
    }
    Cmd.Pending.Clear(PendingCommand::Jam);
  } else if (door.TileID == NamedTiles.OpenDoor) {
    ShowMessage(">You cannot spike an open door !", "Brown");
  } else if (door.TileID == NamedTiles.BrokenDoor) {
    ShowMessage(">The door is broken !", "Brown");
  } else {
    // Secret doors and any other tile also end the command.
    ShowMessage(">Nothing to spike here.", "Brown");
    Cmd.Pending.Clear(PendingCommand::Jam);
  }
}

void SearchSecretDoors() {
  if (Input.DIKey == "DIK_S") PlaySound("Search");
  // For example, Searching 20 and WornSearch 5 find a door whenever RandomInt(100) comes out below
  // 25.
  const long long chance = static_cast<long long>(Player.Searching) + Player.WornSearch;
  for (int i = 0; i <= 2; ++i) {
    // The block includes the player's own square.
    for (int j = 0; j <= 2; ++j) {
      const int x = Player.PlayerX - 1 + i, y = Player.PlayerY - 1 + j;
      // A player on the map's edge has part of the block outside it.
      if (!LevelMapGrid::IsOnMap(x, y)) continue;
      MapCell& cell = Level.LevelMap(x, y);
      if (cell.TileID != NamedTiles.SecretDoor) continue;
      if (RandomInt(100) >= chance) continue;
      ShowMessage(">You have found a secret door.", "Red");
      PlaySound("SecretDoor");
      cell.TileID = NamedTiles.OpenSecretDoor;
      cell.Passable = true;
      // The playfield is rebuilt and shown after each door found, so one search can redraw more
      // than once.
      MakePlayfield();
      BlitPrimSurf();
    }
  }
}

void BumpLockedDoor() {}

}  // namespace vx
