/*
 * Turns character pictures into level squares for dungeon tests and registers rectangular test
 * rooms. Lay writes each character's tile, passability and cell kind into the shared level map at
 * an offset. AddTestRoom draws a walled rectangle through Lay and then appends a matching entry to
 * the level's room list.
 */
#include "dungeon/dungeon_test.h"

#include "core/gamedata.h"

namespace vx {

void DungeonTest::Lay(int left, int top, const std::vector<std::string>& rows) {
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t i = 0; i < rows[r].size(); ++i) {
      MapCell& c = Level.LevelMap(left + static_cast<int>(i), top + static_cast<int>(r));
      // A cell kind name that CellKindOf does not recognise records a non-fatal failure, but the
      // tile and passability are already written by then.
      auto set = [&c](int16_t tile, bool passable, const char* kind) {
        c.TileID = tile;
        c.Passable = passable;
        if (!CellKindOf(kind, c.CellKind)) ADD_FAILURE() << "no cell kind \"" << kind << "\"";
      };
      switch (rows[r][i]) {
        case ' ': set(NamedTiles.Earth, false, "Wall"); break;
        case '%': set(NamedTiles.Quartz, false, "Wall"); break;
        case '#': set(NamedTiles.Wall, false, "Wall"); break;
        case ';': set(NamedTiles.Wall, false, "Floor"); break;
        case '.': set(NamedTiles.SlabFloor, true, "Floor"); break;
        case ',': set(NamedTiles.Floor, true, "Floor"); break;
        case '+': set(NamedTiles.Door, false, "Door"); break;
        case 'S': set(NamedTiles.SecretDoor, false, "Door"); break;
        case '*': set(NamedTiles.TorchWall, false, "Wall"); break;
        case '{': set(NamedTiles.Fountain, false, "Wall"); break;
        case '&': set(NamedTiles.RockHeap, false, "Wall"); break;
        case '<': set(NamedTiles.StairsUp, true, "Stairs"); break;
        case '>': set(NamedTiles.StairsDown, true, "Stairs"); break;
        // An unlisted character fails the test softly and leaves that square unchanged.
        default: ADD_FAILURE() << "unknown fixture character '" << rows[r][i] << "'";
      }
    }
  }
}

void DungeonTest::AddTestRoom(int x1, int y1, int x2, int y2) {
  std::vector<std::string> rows;
  for (int y = y1; y <= y2; ++y) {
    std::string row;
    // The corners are inclusive. For example, AddTestRoom(2,3,5,6) gives a 4 by 4 block of '#'
    // around a 2 by 2 paved floor.
    for (int x = x1; x <= x2; ++x) row += (y == y1 || y == y2 || x == x1 || x == x2) ? '#' : '.';
    rows.push_back(row);
  }
  Lay(x1, y1, rows);
  ++Level.RoomCount;
  // Rooms is indexed from 1 with slot 0 unused, so the vector ends with exactly RoomCount+1
  // entries and the new room is the last one. The reset clears whatever that slot held if resize
  // shrank the vector or left its size the same.
  Level.Rooms.resize(static_cast<size_t>(Level.RoomCount) + 1);
  Room& r = Level.Rooms.back();
  r = Room{};
  r.X1 = static_cast<int16_t>(x1);
  r.Y1 = static_cast<int16_t>(y1);
  r.X2 = static_cast<int16_t>(x2);
  r.Y2 = static_cast<int16_t>(y2);
}

}  // namespace vx
