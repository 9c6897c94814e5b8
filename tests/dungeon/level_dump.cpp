/*
 * Renders the current level as text for golden files and test messages. SquareChar maps one square
 * to one character, and MapAscii and MapPicture build whole-map and windowed pictures from it.
 * MonsterLines and ObjectLines list the level's monsters and objects, one per line.
 */
#include "dungeon/level_dump.h"

#include <sstream>

#include "core/gamedata.h"
#include "dungeon/level.h"

namespace vx {

char SquareChar(const MapCell& c) {
  const NamedTileSet& t = NamedTiles;
  const int16_t id = c.TileID;
  const bool floorKind = c.CellKind == "Floor";
  if (id == t.Earth) return ' ';
  if (id == t.Quartz) return '%';
  // ';' marks a wall tile over a Floor-kind square, the same pairing Lay lays for ';'.
  if (id == t.Wall) return floorKind ? ';' : '#';
  if (id == t.TorchWall) return '*';
  if (id == t.Fountain) return '{';
  // Plain floors print '.', and a trap on them shows as '^'. NamedTiles.Floor, which Lay lays for
  // ',', prints '.' here, so a ',' in a laid picture comes back as '.'.
  if (id == t.SlabFloor || id == t.Floor || id == t.StoneFloor) return c.TrapKind > 0 ? '^' : '.';
  if (id == t.SlabFloorVariant1 || id == t.SlabFloorVariant2 || id == t.FloorVariant1 || id == t.FloorVariant2 ||
      id == t.FloorVariant3 || id == t.StoneFloorVariant1 || id == t.StoneFloorVariant2)
    return c.TrapKind > 0 ? '^' : ',';
  // A locked door prints 'L' instead of '+'.
  if (id == t.Door) return c.Locked ? 'L' : '+';
  if (id == t.BrokenDoor) return '\'';
  if (id == t.OpenDoor) return '/';
  if (id == t.SecretDoor) return 'S';
  if (id == t.RockHeap) return '&';
  if (id == t.StairsUp) return '<';
  if (id == t.StairsDown) return '>';
  // The village's own tiles.
  if (id == t.Grass) return '"';
  if (id == t.GreyFloor || id == t.FloorBoards || id == t.RedCarpet) return '.';
  if (id == t.LimeStoneWall || id == t.ShadedWall) return '#';
  if (id == t.Water) return '~';
  // Any tile not listed above prints '?'.
  return '?';
}

namespace {

// IsTile guards the TileTable lookup, and an id that fails it prints as its number.
std::string TileName(int16_t tile) { return IsTile(tile) ? TileTable[tile].Name : std::to_string(tile); }

}  // namespace

std::string MapAscii() {
  std::string out;
  // Each row holds kMapWidth characters plus a newline, so the reservation covers the whole map.
  out.reserve((kMapWidth + 1) * kMapHeight);
  for (int y = 1; y <= kMapHeight; ++y) {
    for (int x = 1; x <= kMapWidth; ++x) out += SquareChar(Level.LevelMap(x, y));
    out += '\n';
  }
  return out;
}

// Rows are joined by newlines with none after the last one. For example, MapPicture(10,5,3,2)
// covers x 10 to 12 and y 5 to 6.
std::string MapPicture(int left, int top, int width, int height) {
  std::string out;
  for (int y = top; y < top + height; ++y) {
    if (y > top) out += '\n';
    for (int x = left; x < left + width; ++x) out += SquareChar(Level.LevelMap(x, y));
  }
  return out;
}

std::string MonsterLines() {
  std::ostringstream s;
  const auto& list = Level.MonsterList;
  // Starts at 1 to leave out the head in slot 0, and stops at MonstCount as well as at the list
  // size.
  for (size_t i = 1; i < list.size() && i < static_cast<size_t>(Level.MonstCount); ++i) {
    const Monster& m = list[i];
    s << "M" << i << " " << m.PrevIndex << "<>" << m.NextIndex << (m.IsLast ? " last" : "") << " \"" << m.Name
      << "\" (" << m.LevelX << "," << m.LevelY << ") hp " << m.HP << " " << m.State << " " << m.SleepCount << "\n";
  }
  return s.str();
}

std::string ObjectLines() {
  std::ostringstream s;
  const auto& list = Level.LevelObjectList;
  for (size_t i = 1; i < list.size(); ++i) {
    const LevelObject& o = list[i];
    s << "O" << i << " \"";
    // An unnamed object shows its tile name in brackets.
    if (o.Name.empty()) s << '[' << TileName(o.TileID) << ']'; else s << o.Name;
    s << "\" (" << o.LevelX << "," << o.LevelY << ") " << o.Type << " " << o.Passable << " w" << o.Weight;
    if (!o.TrapName.empty()) s << " trap \"" << o.TrapName << "\" " << o.TrapState;
    // The value, level, identification, full name, bonuses, charges and curse are printed only for
    // objects that have a Type.
    if (!o.Type.empty()) {
      s << " $" << o.Value << " L" << o.Level;
      if (!o.Identified) s << " unknown";
      // The full name is printed only when it differs from Name.
      if (o.FullName != o.Name) s << " as \"" << o.FullName << '"';
      if (o.PTH != 0 || o.PTD != 0 || o.PAC != 0) s << " hit " << o.PTH << " dam " << o.PTD << " ac " << o.PAC;
      if (o.Charges != 0) s << " charges " << o.Charges;
      if (o.Cursed) s << " cursed" << (o.CurseKind.empty() ? "" : " " + o.CurseKind);
    }
    s << "\n";
  }
  return s.str();
}

}  // namespace vx
