/*
 * Moves the player by teleport, either to a random distant slab floor square or beside the current
 * monster, and leaves vomit beside the player. Both movers test a candidate by storing it in
 * Gen.FreeSquareX/Y, calling CheckSquareFree and reading BuildCells.FreeSquareAnswer. Both then
 * finish in LandPlayerByTeleport.
 */
#include "dungeon/level_effects.h"

#include <cstdlib>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "dungeon/loot.h"
#include "dungeon/objects.h"
#include "dungeon/traps.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "player/item_names.h"
#include "player/player.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "render/status_panel.h"

namespace vx {

void RandomTeleport(int16_t range, const std::string& cause) {
  std::string answer = "No";
  int tries = 0;
  for (;;) {
    const long long x = RandomInt(100) + 4LL;
    const long long y = RandomInt(70) + 4LL;
    // Far enough when either axis differs by more than range: with range 10, from (50,40) the
    // square (61,41) passes, though y differs by only 1.
    const bool far = std::llabs(Player.PlayerX - x) > range || std::llabs(Player.PlayerY - y) > range;
    if (LevelMapGrid::IsOnMap(x, y) && far && Level.LevelMap(x, y).TileID == NamedTiles.SlabFloor) {
      Store16(Gen.FreeSquareX, x);
      Store16(Gen.FreeSquareY, y);
      CheckSquareFree();
      answer = BuildCells.FreeSquareAnswer;
    }
    if (tries > kTeleportTries) {
      if (cause == "Trap") {
        ShowMessage(">You hit a teleport trap but it failed !", "Red");
        // A failed trap teleport also clears TrapAttacking; any other cause returns without a
        // message.
        TrapCells.TrapAttacking = false;
      }
      return;
    }
    ++tries;
    if (answer == "Yes") break;
  }
  LandPlayerByTeleport(Gen.FreeSquareX, Gen.FreeSquareY, cause == "Trap" ? ">You hit a teleport trap !" : "");
}

void LandPlayerByTeleport(int16_t x, int16_t y, const std::string& message) {
  PlacePlayer(x, y);
  // The flag is raised only while MakePlayfield and BlitPrimSurf draw the new position, and
  // lowered before BeamMeDown.
  Arrival.RecentreTeleport = true;
  if (!message.empty()) ShowMessage(message, "Red");
  PlaySound("Teleport");
  MakePlayfield();
  BlitPrimSurf();
  Arrival.RecentreTeleport = false;
  BeamMeDown();
}

void PullPlayerToMonster() {
  const long long i = World.CurMonstPoint;
  // Index 0 is the list head rather than a monster, so it is refused like an index past the list.
  if (i < 1 || i >= static_cast<long long>(Level.MonsterList.size())) return;
  const int16_t mx = Level.MonsterList[static_cast<size_t>(i)].LevelX;
  const int16_t my = Level.MonsterList[static_cast<size_t>(i)].LevelY;
  BuildCells.FreeSquareAnswer = "No";
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      // Skipping every offset with a zero leaves the four diagonals, tried as (-1,-1), (-1,+1),
      // (+1,-1), (+1,+1).
      if (dx == 0 || dy == 0) continue;
      const int x = mx + dx, y = my + dy;
      if (!LevelMapGrid::IsOnMap(x, y) || Level.LevelMap(x, y).CellKind != CellKindCode::Floor) continue;
      Store16(Gen.FreeSquareX, x);
      Store16(Gen.FreeSquareY, y);
      CheckSquareFree();
      if (BuildCells.FreeSquareAnswer != "Yes") continue;
      LandPlayerByTeleport(Gen.FreeSquareX, Gen.FreeSquareY,
                           ">You feel a tremendous pull tearing at your very being !");
      return;
    }
  }
}

void DropVomit() {
  int dx = 0, dy = 0;
  // On success SearchBlock has left the found square in Loot.DropX/DropY; only the eight
  // neighbours are searched.
  Loot.DropSpotFound = SearchBlock(Player.PlayerX, Player.PlayerY, 1, dx, dy);
  if (!Loot.DropSpotFound) return;
  Store16(Loot.DropViewX, View.PFPlayerX + dx);
  Store16(Loot.DropViewY, View.PFPlayerY + dy);
  const int16_t tile = Level.LevelMap(Loot.DropX, Loot.DropY).TileID;
  // A doorway or stairs square means no vomit at all: no other square is tried.
  if (IsDoorwayOrStairs(tile)) return;
  LayKindObject("Vomit", Loot.DropX, Loot.DropY, Loot.DropViewX, Loot.DropViewY, tile);
}

}  // namespace vx
