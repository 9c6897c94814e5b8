/*
 * Checks a built dungeon level against the rules it must keep and returns one readable message per
 * broken rule, or an empty list when all hold. DungeonLevelProblems reads the shared level,
 * player, arrival and build state and checks counts, stairs, object placement and monster
 * placement. It then adds the findings of MonsterLinkProblems and of UnreachableRooms, which
 * flood-fills from the arrival square. Every square named in a message is written through At.
 */
#include "dungeon/level_checks.h"

#include <array>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "dungeon/objects.h"
#include "player/player.h"

namespace vx {

// Builds the text by hand; for example, At(3,-1) gives "(3,-1)".
std::string At(int x, int y) {
  std::string s = "(";
  s += std::to_string(x);
  s += ',';
  s += std::to_string(y);
  s += ')';
  return s;
}

namespace {

// Squares a player can cross with the commands of the game: open floor,
// stairs, any door (opened, unlocked or found), the secret doors of the
// inner sanctums and the rock heaps corridors leave to be dug through.
bool Walkable(const MapCell& c) {
  return c.Passable || c.CellKind == "Door" || c.TileID == NamedTiles.SecretDoor || c.TileID == NamedTiles.RockHeap;
}

}  // namespace

// Walks every element of the list, adding one message per broken link rule. Nothing is checked
// when MonstCount is 0.
std::vector<std::string> MonsterLinkProblems() {
  std::vector<std::string> p;
  const auto& list = Level.MonsterList;
  const int n = Level.MonstCount;
  if (n == 0) return p;
  // MonstCount includes the head in slot 0, so a head plus 12 monsters means MonstCount 13 and a
  // list size of 13.
  if (static_cast<int>(list.size()) != n) p.push_back("MonstCount " + std::to_string(n) + " but list size " + std::to_string(list.size()));
  if (!list[0].IsHead) p.push_back("element 0 is not the head");
  int lasts = 0;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const Monster& m = list[static_cast<size_t>(i)];
    if (i > 0 && m.IsHead) p.push_back("element " + std::to_string(i) + " claims to be the head");
    if (m.IsLast) ++lasts;
    // Elements whose PrevIndex is 9999 skip the link checks, but they still count toward the
    // IsLast total.
    if (m.PrevIndex == 9999) continue;
    // The tail's NextIndex must be 0, closing the chain on the head. Every other element's
    // NextIndex must name a slot from 1 to size-1 whose PrevIndex points back to it.
    if (m.IsLast) {
      if (m.NextIndex != 0) p.push_back("tail " + std::to_string(i) + " does not link back to the head");
    } else if (m.NextIndex <= 0 || m.NextIndex >= static_cast<int>(list.size()) ||
               list[static_cast<size_t>(m.NextIndex)].PrevIndex != i) {
      p.push_back("element " + std::to_string(i) + " next " + std::to_string(m.NextIndex) + " does not link back");
    }
  }
  // When there is more than the head, exactly one element may be the tail, and it must be the last
  // slot.
  if (n > 1 && lasts != 1) p.push_back(std::to_string(lasts) + " elements have IsLast");
  if (n > 1 && !list.back().IsLast) p.push_back("the highest element is not the tail");
  return p;
}

// Does a depth-first fill over eight neighbours from the start square, then tests each room by its
// interior only, with the walls left out.
std::vector<std::string> UnreachableRooms(int fromX, int fromY) {
  std::vector<std::string> p;
  // The array is indexed from 1-based map coordinates: (1,1) is slot 0, and (1,2) is slot
  // kMapWidth.
  std::vector<uint8_t> seen(kMapWidth * kMapHeight + 1, 0);
  auto idx = [](int x, int y) { return static_cast<size_t>((y - 1) * kMapWidth + (x - 1)); };
  // An off-map start gives a single problem and skips all room checks.
  if (!LevelMapGrid::IsOnMap(fromX, fromY)) return {"no square to start from"};
  std::vector<std::pair<int, int>> stack{{fromX, fromY}};
  // The start square is marked as seen even if it is not itself walkable.
  seen[idx(fromX, fromY)] = 1;
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    // Diagonal steps count. The (0,0) offset is always skipped because the current square is
    // already marked.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (!LevelMapGrid::IsOnMap(nx, ny) || seen[idx(nx, ny)] || !Walkable(Level.LevelMap(nx, ny))) continue;
        seen[idx(nx, ny)] = 1;
        stack.push_back({nx, ny});
      }
  }
  // Rooms run from 1 to RoomCount, matching AddTestRoom, which leaves slot 0 unused.
  for (int r = 1; r <= Level.RoomCount; ++r) {
    const Room& room = Level.Rooms[static_cast<size_t>(r)];
    bool reached = false;
    // A room counts as reached once any square strictly inside its walls was visited. A room whose
    // opposite walls touch, such as X1=2 and X2=3, has no interior and is always reported.
    for (int y = room.Y1 + 1; y < room.Y2 && !reached; ++y)
      for (int x = room.X1 + 1; x < room.X2 && !reached; ++x) reached = seen[idx(x, y)] != 0;
    if (!reached) p.push_back("room " + std::to_string(r) + " " + At(room.X1, room.Y1) + "-" + At(room.X2, room.Y2) + " unreachable");
  }
  return p;
}

std::vector<std::string> DungeonLevelProblems() {
  std::vector<std::string> p;
  const int depth = World.CurrentDepth;
  // MonstCount includes the head, so a value under 14 means fewer than 13 monsters; the message
  // prints MonstCount-1.
  if (Level.RoomCount < 6) p.push_back("only " + std::to_string(Level.RoomCount) + " rooms");
  if (Level.MonstCount < 14) p.push_back("only " + std::to_string(Level.MonstCount - 1) + " monsters");
  if (BuildCells.CorridorCount > 12) p.push_back(std::to_string(BuildCells.CorridorCount) + " corridors ended against walls");
  // A finished build must have LevelBuilding cleared and LevelBuilt set.
  if (Gen.LevelBuilding || !BuildCells.LevelBuilt) p.push_back("build flags not finished");

  int up = 0, down = 0;
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) {
      const MapCell& c = Level.LevelMap(x, y);
      if (c.TileID == NamedTiles.StairsUp) ++up;
      if (c.TileID == NamedTiles.StairsDown) ++down;
      // Every staircase tile must also be passable and carry the Stairs cell kind.
      if ((c.TileID == NamedTiles.StairsUp || c.TileID == NamedTiles.StairsDown) &&
          (!c.Passable || c.CellKind != "Stairs"))
        p.push_back("staircase " + At(x, y) + " not passable stairs");
    }
  // After a normal arrival, the player must stand on the matching staircase and the previous
  // square must equal the current one. Going up to a level shallower than 25 lands on a down
  // staircase; every other arrival lands on an up one.
  if (!Arrival.RecentreFall) {
    const int16_t want = Arrival.WentUp && depth < 25 ? NamedTiles.StairsDown : NamedTiles.StairsUp;
    if (Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID != want)
      p.push_back("player " + At(Player.PlayerX, Player.PlayerY) + " not on the arrival staircase");
    if (Player.PrevPlayerX != Player.PlayerX || Player.PrevPlayerY != Player.PlayerY)
      p.push_back("previous square differs from the arrival square");
  }
  if (depth >= 25 && down > 0) p.push_back("a down staircase at the deepest level");
  // Above depth 25 there must be at least one staircase of each kind and at least three in all, so
  // one up and one down is reported. At depth 25 and deeper there must be no down staircase and at
  // least one up.
  if (depth < 25 && (up < 1 || down < 1 || up + down < 3))
    p.push_back("stairs up " + std::to_string(up) + " down " + std::to_string(down));
  if (depth >= 25 && up < 1) p.push_back("no up staircase at the deepest level");

  int chests = 0;
  const auto& objects = Level.LevelObjectList;
  // Slot 0 is skipped, and at least two chests are required among the remaining objects.
  for (size_t i = 1; i < objects.size(); ++i) {
    const LevelObject& o = objects[i];
    if (IsChestName(o.Name)) ++chests;
    const MapCell& c = Level.LevelMap(o.LevelX, o.LevelY);
    // An object may not sit on a staircase and must be on an on-map passable square.
    if (LevelMapGrid::IsOnMap(o.LevelX, o.LevelY) && c.CellKind == "Stairs")
      p.push_back("object " + std::to_string(i) + " on a staircase " + At(o.LevelX, o.LevelY));
    if (!LevelMapGrid::IsOnMap(o.LevelX, o.LevelY) || !c.Passable)
      p.push_back("object " + std::to_string(i) + " on a closed square " + At(o.LevelX, o.LevelY) + " " + o.Name + "/" +
                  std::to_string(o.TileID) + " on tile " + std::to_string(c.TileID) + " " +
                  std::string(CellKindText(c.CellKind)));
  }
  if (chests < 2) p.push_back("only " + std::to_string(chests) + " chests");

  const auto& monsters = Level.MonsterList;
  std::vector<uint8_t> taken(kMapWidth * kMapHeight + 1, 0);
  // A monster must stand on passable Floor. The taken grid is indexed like seen in
  // UnreachableRooms and flags a second monster on a square, because the postfix increment returns
  // the earlier count.
  for (size_t i = 1; i < monsters.size(); ++i) {
    const Monster& m = monsters[i];
    const MapCell& c = Level.LevelMap(m.LevelX, m.LevelY);
    if (!LevelMapGrid::IsOnMap(m.LevelX, m.LevelY) || !c.Passable || c.CellKind != "Floor")
      p.push_back("monster " + std::to_string(i) + " on a closed square " + At(m.LevelX, m.LevelY) + " on tile " +
                  std::to_string(c.TileID) + " " + std::string(CellKindText(c.CellKind)));
    else if (taken[static_cast<size_t>((m.LevelY - 1) * kMapWidth + m.LevelX - 1)]++)
      p.push_back("two monsters on " + At(m.LevelX, m.LevelY));
    // Since the check above already requires Floor, a monster on a staircase produces both
    // messages.
    if (c.CellKind == "Stairs") p.push_back("monster " + std::to_string(i) + " on a staircase " + At(m.LevelX, m.LevelY));
    // This check is skipped after a RecentreFall arrival.
    if (m.LevelX == Player.PlayerX && m.LevelY == Player.PlayerY && !Arrival.RecentreFall)
      p.push_back("monster " + std::to_string(i) + " on the player's square");
  }
  for (const auto& s : MonsterLinkProblems()) p.push_back(s);
  // With RecentreFall the caller places the player: start from the
  // arrival staircase, the only one of its kind.
  int fromX = Player.PlayerX, fromY = Player.PlayerY;
  if (Arrival.RecentreFall) {
    const int16_t arrival = Arrival.WentUp && depth < 25 ? NamedTiles.StairsDown : NamedTiles.StairsUp;
    // The scan stops at the first matching tile in row order. If no tile matches, the start stays
    // (0,0).
    fromX = fromY = 0;
    for (int y = 1; y <= kMapHeight && fromX == 0; ++y)
      for (int x = 1; x <= kMapWidth && fromX == 0; ++x)
        if (Level.LevelMap(x, y).TileID == arrival) {
          fromX = x;
          fromY = y;
        }
  }
  // Room reachability is judged from the square chosen above.
  for (const auto& s : UnreachableRooms(fromX, fromY)) p.push_back(s);
  return p;
}

}  // namespace vx
