// Rectangular rooms of a dungeon level: the area test, the placement against
// a corridor's end, walls with torches and the floor.
#pragma once

namespace vx {

// Sets Gen.AreaOK for the room planned at (SiteX, SiteY), PlanWidth x PlanHeight.
void CheckRoomArea();
// Moves the site from the corridor's last square to the planned room's corner.
void OffsetRoomFromCorridor();
// Registers the planned room (or refuses it) and builds its walls or the
// whole special room.
void AddRoom();
void DrawRoomWalls();
void FloorRoom();

}  // namespace vx
