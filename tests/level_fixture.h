// Test support: small levels drawn as text. Needs the game data installed
// first (UseShippedGameData) for the tile numbers.
//
//   "#" wall   "." floor   ":" corridor   "+" closed door   "'" open door
//   "<" ">" stairs
//   "T" torch wall   "~" water   " " rock as a new level leaves it ("Earth")
//   "@" the player, on floor
//   other letters: a monster or an object named by the legend, on floor
//
// Rows are laid on the map with their first character at (left, top); the
// rest of the map is rock. Monsters are linked into MonsterList behind the
// head and objects appended from element 1, as the game's creators do.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "dungeon/level.h"
#include "player/player.h"

namespace vx {

struct FixtureThing {
  bool monster = true;  // else an object
  std::string name;     // monster kind or item/tile name
};

struct LevelFixture {
  std::vector<std::string> rows;
  int left = 1, top = 1;
  std::map<char, FixtureThing> legend;
  bool allSeen = false;  // mark every square seen
};

// What the builder placed, by letter in reading order.
struct BuiltFixture {
  std::map<char, std::vector<int>> monsters;  // MonsterList indices
  std::map<char, std::vector<int>> objects;   // LevelObjectList indices
  int playerX = 0, playerY = 0;
};

inline MapCell FixtureCell(int16_t tile, const char* kind, bool passable) {
  MapCell c;
  c.TileID = tile;
  if (!CellKindOf(kind, c.CellKind)) ADD_FAILURE() << "no cell kind \"" << kind << "\"";
  c.Passable = passable;
  return c;
}

// Appends a monster of kind `name` on (x, y), linked as the list's new tail.
inline int AddFixtureMonster(const std::string& name, int x, int y) {
  auto& list = Level.MonsterList;
  if (list.empty()) list.resize(1);
  if (Level.MonstCount == 0) {
    list[0] = Monster{};
    list[0].IsHead = true;
    list[0].IsLast = true;
    Level.MonstCount = 1;
  }
  const int n = Level.MonstCount;
  if (static_cast<int>(list.size()) <= n) list.resize(static_cast<size_t>(n) + 1);
  Monster m;
  const int16_t kind = MonsterIndexByName(name);
  EXPECT_TRUE(IsMonsterKind(kind)) << "no monster kind " << name;
  if (IsMonsterKind(kind)) {
    const MonsterType& t = MonsterTypes[kind];
    m.Name = t.Name;
    m.HP = t.HPRoll;
    m.AC = t.AC;
    m.Level = t.Level;
    m.Invisible = t.Invisible;
    m.Def = t.Def;
    m.Speed = t.Speed;
    m.MoveType = t.MoveType;
  }
  m.TileID = TileIndexLast(name);
  m.LevelX = static_cast<int16_t>(x);
  m.LevelY = static_cast<int16_t>(y);
  m.TileUnder = Level.LevelMap(x, y).TileID;
  m.State = "Idle";
  m.PrevIndex = static_cast<int16_t>(n - 1);
  m.NextIndex = 0;
  m.IsLast = true;
  list[static_cast<size_t>(n - 1)].IsLast = false;
  list[static_cast<size_t>(n - 1)].NextIndex = static_cast<int16_t>(n);
  list[static_cast<size_t>(n)] = m;
  Level.MonstCount = static_cast<int16_t>(n + 1);
  return n;
}

// Appends an object named `name` (an item kind or any tile) on (x, y).
inline int AddFixtureObject(const std::string& name, int x, int y) {
  if (Level.NextObjectIndex == 0) Level.NextObjectIndex = 1;
  const int n = Level.NextObjectIndex;
  auto& list = Level.LevelObjectList;
  if (static_cast<int>(list.size()) <= n) list.resize(static_cast<size_t>(n) + 1);
  LevelObject o;
  o.Name = name;
  o.FullName = name;
  o.TileID = TileIndexFirst(name);
  EXPECT_NE(o.TileID, 0) << "no tile " << name;
  const int16_t kind = ItemIndexByName(name);
  if (IsItemKind(kind)) {
    o.Type = ItemKinds[kind].Type;
    o.Passable = ItemKinds[kind].Passable;
  } else {
    o.Passable = TileNameIndex[o.TileID].Passable;
  }
  o.LevelX = static_cast<int16_t>(x);
  o.LevelY = static_cast<int16_t>(y);
  o.TileUnder = Level.LevelMap(x, y).TileID;
  list[static_cast<size_t>(n)] = o;
  Level.NextObjectIndex = static_cast<int16_t>(n + 1);
  return n;
}

// Replaces the level with the fixture (the rooms are left for the test).
inline BuiltFixture BuildFixtureLevel(const LevelFixture& f) {
  Level = LevelState{};
  Level.LevelMap.Fill(FixtureCell(NamedTiles.Earth, "Wall", false));
  BuiltFixture built;
  struct Pending { char ch; int x, y; };
  std::vector<Pending> things;
  for (size_t r = 0; r < f.rows.size(); ++r) {
    for (size_t c = 0; c < f.rows[r].size(); ++c) {
      const char ch = f.rows[r][c];
      const int x = f.left + static_cast<int>(c), y = f.top + static_cast<int>(r);
      if (!LevelMapGrid::IsOnMap(x, y)) {
        ADD_FAILURE() << "fixture square (" << x << "," << y << ") is off the map";
        continue;
      }
      MapCell& cell = Level.LevelMap(x, y);
      switch (ch) {
        case ' ': break;
        case '#': cell = FixtureCell(NamedTiles.Wall, "Wall", false); break;
        case 'T': cell = FixtureCell(NamedTiles.TorchWall, "Wall", false); break;
        case '~': cell = FixtureCell(NamedTiles.Water, "Wall", false); break;
        case '.': cell = FixtureCell(NamedTiles.Floor, "Floor", true); break;
        case ':': cell = FixtureCell(NamedTiles.SlabFloor, "Floor", true); break;
        case '+': cell = FixtureCell(NamedTiles.Door, "Door", false); break;
        case '\'': cell = FixtureCell(NamedTiles.OpenDoor, "Door", true); break;
        case '<': cell = FixtureCell(NamedTiles.StairsUp, "Stairs", true); break;
        case '>': cell = FixtureCell(NamedTiles.StairsDown, "Stairs", true); break;
        case '@':
          cell = FixtureCell(NamedTiles.Floor, "Floor", true);
          built.playerX = x;
          built.playerY = y;
          break;
        default:
          if (!f.legend.count(ch)) {
            ADD_FAILURE() << "fixture letter '" << ch << "' has no legend entry";
            break;
          }
          cell = FixtureCell(NamedTiles.Floor, "Floor", true);
          things.push_back({ch, x, y});
      }
    }
  }
  if (f.allSeen)
    for (int y = 1; y <= kMapHeight; ++y)
      for (int x = 1; x <= kMapWidth; ++x) Level.LevelMap(x, y).Seen = 1;
  for (const Pending& p : things) {
    const FixtureThing& t = f.legend.at(p.ch);
    if (t.monster)
      built.monsters[p.ch].push_back(AddFixtureMonster(t.name, p.x, p.y));
    else
      built.objects[p.ch].push_back(AddFixtureObject(t.name, p.x, p.y));
  }
  if (built.playerX) {
    Player.PlayerX = Player.PrevPlayerX = static_cast<int16_t>(built.playerX);
    Player.PlayerY = Player.PrevPlayerY = static_cast<int16_t>(built.playerY);
  }
  return built;
}

// The common case: plain rows, no letters, optionally all seen.
inline BuiltFixture BuildFixtureLevel(const std::vector<std::string>& rows, int left = 1, int top = 1,
                                      bool allSeen = false) {
  LevelFixture f;
  f.rows = rows;
  f.left = left;
  f.top = top;
  f.allSeen = allSeen;
  return BuildFixtureLevel(f);
}

// A room record for the fixture's walls (X1, Y1)-(X2, Y2).
inline int AddFixtureRoom(int x1, int y1, int x2, int y2, bool lit) {
  Room r;
  r.X1 = static_cast<int16_t>(x1);
  r.Y1 = static_cast<int16_t>(y1);
  r.X2 = static_cast<int16_t>(x2);
  r.Y2 = static_cast<int16_t>(y2);
  r.Lit = lit;
  Level.Rooms.push_back(r);
  Level.RoomCount = static_cast<int16_t>(Level.Rooms.size() - 1);
  return Level.RoomCount;
}

}  // namespace vx
