/*
 * Builds depth 0 from a map file and places the village's fixed and random inhabitants.
 * MakeVillage clears the map to seen Earth walls and puts the player on the arrival square. It
 * then loads the squares through LoadVillageMapFrom, ParseVillageMapXml and ParseVillageSquares,
 * caches passability, adds the pillars, picks a recall arrival if one is pending, and ends with
 * PopulateRoom. Loading answers 0 or an error number (-1, 6, 9, 13, 91) with a description.
 * LoadVillageMap turns any nonzero answer into a fatal box. SpawnNamed and PlaceNamed hand their
 * kind and square to SpawnMonster and PlaceObject through the shared Gen fields, which must be set
 * before each call.
 */
#include "dungeon/village.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "core/gamedata.h"
#include "core/gamedata_reader.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/cells.h"
#include "dungeon/level.h"
#include "dungeon/monster_place.h"
#include "dungeon/objects.h"
#include "monsters/services.h"
#include "platform/display.h"
#include "platform/input_file.h"
#include "player/player.h"

namespace vx {

namespace {

// The player is put here before the map is loaded, and it is also the starting previous position.
constexpr int kArrivalX = 14, kArrivalY = 30;
// Draws of a random arrival square after Word-of-Recall before the first
// such square in reading order is taken instead.
constexpr int kMaxRecallDraws = 100000;

// A kind name looked up in the monster or item table, and the map square it goes on.
// DrawVillagerSquare keeps every cast square free of random townspeople.
struct CastMember {
  const char* Name;
  int X, Y;
};

constexpr CastMember kGuards[] = {{"Lord Nargoth", 87, 24}, {"Tower Guard", 85, 23}, {"Tower Guard", 89, 23},
                                  {"Tower Guard", 85, 36},  {"Tower Guard", 89, 36}, {"Tower Guard", 85, 47},
                                  {"Tower Guard", 89, 47}};
constexpr CastMember kOuterBarrels[] = {{"Barrel", 98, 39}, {"Empty Barrel", 98, 40}};
constexpr CastMember kTownsfolk[] = {{"Underling", 31, 10}, {"Underling", 57, 7},  {"Shopkeeper", 31, 33},
                                     {"Servant", 27, 22},   {"Alchemist", 54, 37}, {"Servant", 56, 20}};
// Names are looked up exactly as written; a name with no matching item kind is skipped by
// PlaceNamed.
constexpr CastMember kInnFurniture[] = {
    {"Empty Barrel", 30, 22}, {"Tapped Barrel", 55, 19}, {"Barrel", 54, 19}, {"Chair", 59, 23}, {"Table", 60, 23},
    {"Chair ", 61, 23},       {"Chair", 62, 29},         {"Table", 63, 29},  {"Chair ", 64, 29}, {"Chair", 54, 27},
    {"Table", 55, 27},        {"Chair ", 56, 27},        {"Chair", 61, 26},  {"Table", 62, 26},  {"Chair ", 63, 26}};

// An unknown name does nothing. Otherwise the kind and the clamped square are left in Gen, where
// SpawnMonster reads them.
void SpawnNamed(const char* name, int x, int y) {
  const int16_t kind = MonsterIndexByName(name);
  if (!IsMonsterKind(kind)) return;
  Gen.NewMonsterKind = kind;
  Gen.PlaceX = Clamp16(x);
  Gen.PlaceY = Clamp16(y);
  SpawnMonster();
}

// The item twin of SpawnNamed: an unknown name is skipped, and PlaceObject reads the kind and
// square from Gen.
void PlaceNamed(const char* name, int x, int y) {
  const int16_t kind = ItemIndexByName(name);
  if (!IsItemKind(kind)) return;
  Gen.NewItemKind = kind;
  Gen.PlaceX = Clamp16(x);
  Gen.PlaceY = Clamp16(y);
  PlaceObject();
}

// Linear scan of one cast table; true on the first member standing on (x, y).
template <size_t N>
bool OnCastSquare(const CastMember (&cast)[N], int x, int y) {
  for (const auto& c : cast)
    if (c.X == x && c.Y == y) return true;
  return false;
}

// Only these tiles turn a square's kind into Floor. Any other tile keeps the Wall kind that
// MakeVillage's fill gave it.
bool IsVillageFloor(int16_t t) {
  return t == NamedTiles.Floor || t == NamedTiles.FloorBoards || t == NamedTiles.GreyFloor ||
         t == NamedTiles.SlabFloor || t == NamedTiles.Grass || t == NamedTiles.RedCarpet ||
         t == NamedTiles.StoneFloor;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A value between two ";": blanks around it, an optional sign, digits.
int ReadValue(std::string_view s, long long& value) {
  s = Trimmed(s);
  size_t a = 0;
  const size_t b = s.size();
  if (a == b) return 13;
  bool minus = false;
  if (s[a] == '-' || s[a] == '+') {
    minus = s[a] == '-';
    ++a;
  }
  if (a == b) return 13;
  long long v = 0;
  for (size_t i = a; i < b; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return 13;
    v = v * 10 + (s[i] - '0');
    if (v > 100000) return 6;
  }
  v = minus ? -v : v;
  if (v < INT16_MIN || v > INT16_MAX) return 6;
  value = v;
  return 0;
}

// AppendObject gives the new slot's index. The pillar stands on GreyFloor, and NextObjectIndex is
// advanced by one for each pillar.
void AppendPillar(int16_t tile, int x, int y) {
  LevelObject& o = Level.LevelObjectList[static_cast<size_t>(AppendObject())];
  o.TileID = tile;
  o.LevelX = Clamp16(x);
  o.LevelY = Clamp16(y);
  o.TileUnder = NamedTiles.GreyFloor;
  o.Weight = 200000;
  ++Level.NextObjectIndex;
}

}  // namespace

// Scans tile-name rows 1 to TileCount and answers the first row whose number matches.
std::string GetTerrainFlag(long long tile) {
  for (int r = 1; r <= TileCount(); ++r)
    if (TileNameIndex[r].Number == tile) return TileNameIndex[r].Passable;
  return "";
}

// Values are read row by row, x fastest, each ended by ";". A value is an offset from the Wall
// tile: 0 gives Wall itself, and 3 gives the tile three numbers after it. The first bad square
// stops the parse, and the squares before it stay written.
int ParseVillageSquares(std::string_view text, std::string& description) {
  const long long wall = NamedTiles.Wall;
  constexpr int kSquares = kMapWidth * kMapHeight;
  const std::string mapSize = "the map has " + std::to_string(kMapWidth) + " x " + std::to_string(kMapHeight) +
                              " = " + std::to_string(kSquares) + " squares";
  size_t pos = 0;  // 0-based; the game's reading positions are 1-based 16-bit numbers
  for (int y = 1; y <= kMapHeight; ++y) {
    for (int x = 1; x <= kMapWidth; ++x) {
      MapCell& c = Level.LevelMap(x, y);
      // The description's first line is the game's; the square and the value follow.
      const auto fail = [&](int err, const std::string& why) {
        description = ErrorDescription(err) + "\nSquare x " + std::to_string(x) + ", y " +
                      std::to_string(y) + " (value " + std::to_string((y - 1) * kMapWidth + x) +
                      " in <squares>): " + why + ".";
        return err;
      };
      const size_t p = text.find(';', pos);
      // A map cut short would leave part of the village as blank wall.
      if (p == std::string_view::npos) {
        // The number of values fully read before this square, which is the count of ";" found so
        // far.
        const int read = (y - 1) * kMapWidth + x - 1;
        const std::string_view tail = Trimmed(text.substr(pos));
        return fail(9, "the squares text ends after " + std::to_string(read) + (read == 1 ? " value" : " values") +
                           (tail.empty() ? std::string() : " and " + Quoted(tail) + " without its \";\"") + "; " +
                           mapSize);
      }
      // p + 1 is the 1-based place of this ";". Past 32766 the parse fails with 6, however valid
      // the value is.
      if (p + 1 > 32766)
        return fail(6, "its \";\" stands at character " + std::to_string(p + 1) +
                           " of the squares text, beyond the 32766 the reader can count");
      long long v = 0;
      if (int err = ReadValue(text.substr(pos, p - pos), v))
        // The value as a box quotes it, without the blanks around it.
        return fail(err, Quoted(Trimmed(text.substr(pos, p - pos))) +
                             (err == 13 ? " is not a number" : " is outside -32768 to 32767"));
      // The sum is checked separately, because a value that fits 16 bits can still push Wall + v
      // out of them.
      const long long tile = wall + v;
      const std::string gives = "the value " + std::to_string(v) + " gives tile " + std::to_string(tile) +
                                " (the \"Wall\" tile " + std::to_string(wall) + " + " + std::to_string(v) + ")";
      if (tile < INT16_MIN || tile > INT16_MAX) return fail(6, gives + ", outside 16 bits");
      // A square must show a tile the game data has.
      if (!IsTile(tile)) return fail(9, gives + ", which the game data does not have");
      c.TileID = static_cast<int16_t>(tile);
      if (IsVillageFloor(c.TileID)) SetKind(c, CellKindCode::Floor);
      // The next value starts just after this ";".
      pos = p + 1;
    }
  }
  // Values past the last square are a map drawn for another size, not a
  // tail to ignore.
  const std::string_view rest = text.substr(pos);
  if (!Trimmed(rest).empty()) {
    // Each ";" ends one more value, and text after the last one is one more.
    const size_t lastEnd = rest.rfind(';');
    // Example: a rest of "1;2;3" holds two ";" plus the unterminated "3", so it counts 3 extra
    // values, while "1;2;" counts 2.
    size_t extra = static_cast<size_t>(std::count(rest.begin(), rest.end(), ';'));
    if (!Trimmed(rest.substr(lastEnd == std::string_view::npos ? 0 : lastEnd + 1)).empty()) ++extra;
    description = ErrorDescription(9) + "\nThe squares text holds " + std::to_string(kSquares + extra) +
                  " values, " + std::to_string(extra) + " after the last square; " + mapSize + ".";
    return 9;
  }
  return 0;
}

namespace {

// Parses a map text; `file` ("\nFile: <full path>") goes after the first line
// of any description.
int ParseVillageMapXml(std::string_view xml, std::string& description, const std::string& file) {
  // A text that is not XML answers -1 with the parser's detail. No map square is touched in that
  // case.
  pugi::xml_document doc;
  if (pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default); !r) {
    description = "XML map file was not loaded !" + file + "\n" + XmlParserDetail(r);
    return -1;
  }
  // Either a missing <map> root or a missing <squares> child gives 91.
  pugi::xml_node squares = doc.child("map").child("squares");
  if (!squares) {
    description = ErrorDescription(91) + file + "\nThe file has no <squares> element inside its <map> root.";
    return 91;
  }
  std::string text;
  // Only the text and CDATA children are joined, so comments and elements inside <squares> add
  // nothing to the value stream.
  for (pugi::xml_node n = squares.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text += n.value();
  const int err = ParseVillageSquares(text, description);
  // The file goes after the description's first line, before the square.
  if (err != 0) description.insert(std::min(description.find('\n'), description.size()), file);
  return err;
}

}  // namespace

// The map text comes from memory here, so the description carries no file line.
int LoadVillageMapText(std::string_view xml, std::string& description) {
  return ParseVillageMapXml(xml, description, "");
}

int LoadVillageMapFrom(const std::string& path, std::string& description) {
  // The full path is built first so that a read failure names the file too.
  const std::string file = "\nFile: " + FullPath(path);
  // Not a regular file, or too large: refused before it is read whole.
  std::string bytes, error;
  if (!ReadInputFile(path, bytes, error)) {
    description = "XML map file was not loaded !" + file + "\n" + error;
    return -1;
  }
  return ParseVillageMapXml(bytes, description, file);
}

// -1 shows its description alone. Every other nonzero answer is prefixed with its number.
void LoadVillageMap() {
  std::string description;
  const int err = LoadVillageMapFrom(MediaPath("VillageMap.xml"), description);
  if (err == -1) FatalBox(description);
  if (err != 0) FatalBox("Error in XML parsing. Error number : " + std::to_string(err) + ": " + description);
}

// Gen.PlaceX and PlaceY are set even when the answer is false, so a caller must use them only
// after a true answer. MonsterAtXY is asked only when the level has monsters.
bool DrawVillagerSquare() {
  const int16_t x = RandomInt(kMapWidth);
  const int16_t y = RandomInt(kMapHeight);
  Gen.PlaceX = x;
  Gen.PlaceY = y;
  // Townspeople stand in the streets and on the green, not in the houses,
  // and leave free the player's square, the squares of the cast and every
  // occupied square.
  const int16_t t = Level.LevelMap(x, y).TileID;
  if (t != NamedTiles.SlabFloor && t != NamedTiles.Grass) return false;
  if (x == Player.PlayerX && y == Player.PlayerY) return false;
  if (OnCastSquare(kGuards, x, y) || OnCastSquare(kOuterBarrels, x, y) || OnCastSquare(kTownsfolk, x, y) ||
      OnCastSquare(kInnFurniture, x, y))
    return false;
  if (Level.MonstCount > 0 && MonsterAtXY(x, y)) return false;
  return !ObjectAtXY(x, y);
}

// The order is guards, outer barrels, two to five random inn guests, townsfolk, then inn
// furniture. The guests take kinds from RandomRange(6, 14) and squares from RandomRange over x
// 54–65 and y 22–29. Their squares are not tested for being free.
void PlaceVillageCast() {
  for (const auto& c : kGuards) SpawnNamed(c.Name, c.X, c.Y);
  for (const auto& c : kOuterBarrels) PlaceNamed(c.Name, c.X, c.Y);
  const int16_t guests = RandomRange(2, 5);
  for (int n = 0; n < guests; ++n) {
    const int16_t kind = RandomRange(6, 14);
    const int16_t x = RandomRange(54, 65);
    const int16_t y = RandomRange(22, 29);
    Gen.NewMonsterKind = kind;
    Gen.PlaceX = x;
    Gen.PlaceY = y;
    SpawnMonster();
  }
  for (const auto& c : kTownsfolk) SpawnNamed(c.Name, c.X, c.Y);
  for (const auto& c : kInnFurniture) PlaceNamed(c.Name, c.X, c.Y);
}

// The order matters: the map is cleared and the player placed before the file is read. Passability
// needs the loaded tiles. PopulateRoom comes last, so DrawVillagerSquare sees the player's final
// square.
void MakeVillage() {
  MapCell cleared;
  cleared.TileID = NamedTiles.Earth;
  cleared.CellKind = CellKindCode::Wall;
  // The whole village is known from the start.
  cleared.Seen = 1;
  Level.LevelMap.Fill(cleared);
  // Object numbering restarts before the pillars are appended.
  Level.NextObjectIndex = 1;

  SetMonsterDepthCap();
  CountItemKinds();

  // Setting the previous position to the arrival square makes the first move start from there.
  Player.PrevPlayerX = kArrivalX;
  Player.PrevPlayerY = kArrivalY;
  PlacePlayer(kArrivalX, kArrivalY);

  LoadVillageMap();

  // Passability by tile, looked up once per tile number.
  std::array<int8_t, kMaxTiles + 1> passable;
  passable.fill(-1);
  for (int y = 1; y <= kMapHeight; ++y) {
    for (int x = 1; x <= kMapWidth; ++x) {
      MapCell& c = Level.LevelMap(x, y);
      const int16_t t = c.TileID;
      if (t >= 0 && t <= kMaxTiles) {
        if (passable[static_cast<size_t>(t)] < 0) passable[static_cast<size_t>(t)] = GetTerrainFlag(t) == "Yes";
        c.Passable = passable[static_cast<size_t>(t)] == 1;
      } else {
        c.Passable = GetTerrainFlag(t) == "Yes";
      }
    }
  }

  // Two columns by three rows give six pillars, each of two objects, so twelve in all. For
  // example, column 83 gets tops at rows 28, 30 and 32 and bases at 29, 31 and 33.
  static constexpr int kPillarRows[3] = {28, 30, 32};
  for (int column : {83, 91}) {
    for (int row : kPillarRows) AppendPillar(NamedTiles.PillarTop, column, row);
    for (int row : kPillarRows) AppendPillar(NamedTiles.PillarBase, column, row + 1);
  }

  // The first Slab or Grass square in reading order is found first, as the fallback. A map with
  // none ends the program before any draw.
  if (Arrival.RecallArrival) {
    auto arrival = [](int16_t t) { return t == NamedTiles.SlabFloor || t == NamedTiles.Grass; };
    int firstX = 0, firstY = 0;
    for (int y = 1; y <= kMapHeight && firstX == 0; ++y)
      for (int x = 1; x <= kMapWidth && firstX == 0; ++x)
        if (arrival(Level.LevelMap(x, y).TileID)) {
          firstX = x;
          firstY = y;
        }
    if (firstX == 0) FatalBox("VillageMap.xml has no \"SlabFloor\" or \"Grass\" square to arrive on after a recall.");
    bool found = false;
    for (int draws = 0; draws < kMaxRecallDraws && !found; ++draws) {
      // One draw per statement: x first, then y.
      const int16_t drawnX = RandomInt(kMapWidth);
      const int16_t drawnY = RandomInt(kMapHeight);
      PlacePlayer(drawnX, drawnY);
      // The test reads the player's square after PlacePlayer, not the drawn pair, so it checks
      // where the player actually stands.
      found = arrival(Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID);
    }
    if (!found) {
      PlacePlayer(firstX, firstY);
    }
    // The previous position follows the new one, and the flag is cleared so the next visit uses
    // the fixed arrival square.
    Player.PrevPlayerX = Player.PlayerX;
    Player.PrevPlayerY = Player.PlayerY;
    Arrival.RecallArrival = false;
  }

  PopulateRoom();
}

}  // namespace vx
