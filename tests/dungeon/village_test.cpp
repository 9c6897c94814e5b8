/*
 * Tests the village level: reading the tile grid from the <squares> text of VillageMap.xml, the
 * message boxes that end the program when the file or its values are bad, and what BuildLevel puts
 * on the map at depth 0. VillageBuildTest gives each test its own temporary media folder and
 * writes a map there, often SyntheticVillage's field of grass with a wall round it, pillar floor,
 * an inn and a street. ParseVillageSquares is also driven directly with raw text; it returns an
 * error number and fills a two-line description. ShippedVillageTest instead builds the map from
 * the source tree's media folder with seed 1 and checks where things stand and that the stairs can
 * be reached.
 */
#include "dungeon/village.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "core/gamedata.h"
#include "dungeon/builder.h"
#include "dungeon/dungeon_test.h"
#include "dungeon/level_dump.h"
#include "odd_files.h"
#include "platform/display.h"
#include "player/player.h"
#include "shops/shops.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

class VillageBuildTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    // The process id and test name keep parallel runs and separate tests from sharing a folder.
    folder = fs::temp_directory_path() / ("vexholm_village_" + std::to_string(::getpid()) + "_" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    Display.MediaFolder = folder.string();
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    fs::remove_all(folder, ec);
  }
  void WriteMap(const std::string& squares) {
    std::ofstream(folder / "VillageMap.xml") << "<?xml version=\"1.0\"?>\n<map><squares>" << squares
                                             << "</squares></map>\n";
  }
  // File values are offsets from the Wall tile, so 0 stands for Wall.
  static int Offset(int16_t tile) { return tile - NamedTiles.Wall; }
  // `n` squares of the "Wall" tile.
  static std::string Walls(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "0;";
    return s;
  }
  // A village of grass with a wall round it, grey floor under the pillars,
  // slab floor on the cast's squares and the inn floored with boards.
  std::string SyntheticVillage() const {
    std::ostringstream s;
    for (int y = 1; y <= kMapHeight; ++y)
      for (int x = 1; x <= kMapWidth; ++x) {
        int16_t t = NamedTiles.Grass;
        // Earlier branches win: the border is checked first, then the pillar columns 83 and 91,
        // then the inn box, then the street on row 10.
        if (x == 1 || y == 1 || x == kMapWidth || y == kMapHeight) t = NamedTiles.Wall;
        else if ((x == 83 || x == 91) && y >= 28 && y <= 33) t = NamedTiles.GreyFloor;
        else if (x >= 54 && x <= 65 && y >= 18 && y <= 29) t = NamedTiles.FloorBoards;
        else if (y == 10) t = NamedTiles.SlabFloor;
        s << Offset(t) << ';';
      }
    return s.str();
  }
  void ClearMap() {
    MapCell c;
    // Earth is in no test map, so any square the parser skips stays visibly Earth.
    c.TileID = NamedTiles.Earth;
    Level.LevelMap.Fill(c);
  }
  fs::path folder;
};

TEST_F(VillageBuildTest, ValuesAreOffsetsFromTheWallTileRowByRow) {
  ClearMap();
  std::string text;
  // Value 128 counted from zero is the 129th. With 128 squares to a row it lands on x 1, y 2,
  // which proves the values fill a row before moving down.
  for (int i = 0; i < 10240; ++i) text += i == 128 ? std::to_string(Offset(NamedTiles.Grass)) + ";" : "0;";
  std::string description;
  ASSERT_EQ(ParseVillageSquares(text, description), 0);
  EXPECT_EQ(Level.LevelMap(1, 2).TileID, NamedTiles.Grass);
  EXPECT_EQ(Level.LevelMap(1, 2).CellKind, "Floor");
  EXPECT_EQ(Level.LevelMap(128, 1).TileID, NamedTiles.Wall);
  EXPECT_EQ(Level.LevelMap(2, 2).TileID, NamedTiles.Wall);
  EXPECT_EQ(Level.LevelMap(128, 80).CellKind, "Wall");
}

// A stream of any other length than the map's squares was drawn for
// another map: cut short it would leave blank wall, and a longer one would
// lose its end unseen.
TEST_F(VillageBuildTest, AStreamWithMoreOrFewerValuesThanSquaresIsTheMapsError) {
  const std::string grass = std::to_string(Offset(NamedTiles.Grass)) + ";";
  auto values = [&](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += grass;
    return s;
  };
  const std::string size = "the map has 128 x 80 = 10240 squares.";
  struct Case {
    const char* what;
    std::string text;
    std::string detail;  // after "Subscript out of range"
  };
  // The detail names the first missing square: after 100 values it is value 101, at x 101, y 1. A
  // final number without its ';' is quoted but not counted, and a long one is cut to its first 40
  // characters plus "...". Past the last square any field counts as a value, even a blank or one
  // that is not a number, so 10240 values plus " ;" make 10241.
  const Case cases[] = {
      {"empty", "", "Square x 1, y 1 (value 1 in <squares>): the squares text ends after 0 values; " + size},
      {"a hundred values", values(100),
       "Square x 101, y 1 (value 101 in <squares>): the squares text ends after 100 values; " + size},
      {"one value short", values(10239) + "\n",
       "Square x 128, y 80 (value 10240 in <squares>): the squares text ends after 10239 values; " + size},
      {"the last value without its \";\"", values(10239) + " 5 ",
       "Square x 128, y 80 (value 10240 in <squares>): the squares text ends after 10239 values and \"5\" without "
       "its \";\"; " + size},
      // A long tail without ";" is quoted short (and looked through once).
      {"a long tail without \";\"", values(100) + std::string(30000, '7'),
       "Square x 101, y 1 (value 101 in <squares>): the squares text ends after 100 values and \"" +
           std::string(40, '7') + "...\" without its \";\"; " + size},
      {"one value more", values(10241), "The squares text holds 10241 values, 1 after the last square; " + size},
      {"an empty value more", values(10240) + " ;",
       "The squares text holds 10241 values, 1 after the last square; " + size},
      {"a tail without \";\"", values(10240) + "not a number",
       "The squares text holds 10241 values, 1 after the last square; " + size},
      {"a map twice as long", values(2 * 10240) + "3",
       "The squares text holds 20481 values, 10241 after the last square; " + size},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMap();
    std::string description;
    EXPECT_EQ(ParseVillageSquares(c.text, description), 9);
    EXPECT_EQ(description, "Subscript out of range\n" + c.detail);
  }
  // Blanks and line breaks after the last value are no value.
  ClearMap();
  std::string description;
  // Only blanks after the last ';' are accepted, and the last square still gets its grass.
  EXPECT_EQ(ParseVillageSquares(values(10240) + " \r\n\t", description), 0) << description;
  EXPECT_EQ(Level.LevelMap(128, 80).TileID, NamedTiles.Grass);
}

TEST_F(VillageBuildTest, FloorTilesAreFloorSquaresEverythingElseIsWall) {
  struct Case {
    // A pointer to a NamedTileSet member lets each case pick a tile and name it in the failure
    // message.
    int16_t NamedTileSet::*tile;
    const char* kind;
  };
  const Case cases[] = {{&NamedTileSet::Floor, "Floor"},      {&NamedTileSet::FloorBoards, "Floor"},
                        {&NamedTileSet::GreyFloor, "Floor"},  {&NamedTileSet::SlabFloor, "Floor"},
                        {&NamedTileSet::Grass, "Floor"},      {&NamedTileSet::RedCarpet, "Floor"},
                        {&NamedTileSet::StoneFloor, "Floor"}, {&NamedTileSet::StairsDown, "Wall"},
                        {&NamedTileSet::OpenDoor, "Wall"},    {&NamedTileSet::FloorVariant1, "Wall"}};
  for (const auto& c : cases) {
    ClearMap();
    std::string description;
    // The tested tile is the first value, at 1,1. 10239 walls complete the map, so the parse
    // succeeds and only the cell kind is in question.
    const std::string text = std::to_string(Offset(NamedTiles.*c.tile)) + ";" + Walls(10239);
    ASSERT_EQ(ParseVillageSquares(text, description), 0);
    EXPECT_EQ(Level.LevelMap(1, 1).CellKind, c.kind) << TileTable[NamedTiles.*c.tile].Name;
  }
}

TEST_F(VillageBuildTest, BadValuesStopTheReading) {
  struct Case {
    const char* what;
    std::string text;
    int error;
    const char* description;  // the game's own words
    std::string detail;       // the line after them: the square and its value
  };
  std::string fourCharacters;
  // Each "-00;" is four characters, so value 8192 ends at character 32768. With 128 to a row that
  // value is x 128, y 64.
  for (int i = 0; i < 10240; ++i) fourCharacters += "-00;";
  const std::string wall = std::to_string(NamedTiles.Wall);
  // Wall + highest = 32768, one past the largest 16-bit value, even though highest itself fits.
  const std::string highest = std::to_string(32767 - NamedTiles.Wall + 1);
  // Error 13 is for text that is not a number, blank included; a line break inside a value is
  // quoted as two spaces. Error 6 is for a value, a tile or a ';' position beyond 16 bits. Error 9
  // is for a tile the game data lacks.
  const Case cases[] = {
      {"not a number", "0;x1;", 13, "Type mismatch", "Square x 2, y 1 (value 2 in <squares>): \"x1\" is not a number."},
      {"empty value", "0;\n ;", 13, "Type mismatch", "Square x 2, y 1 (value 2 in <squares>): \"\" is not a number."},
      {"a line break inside", "0;0;1\r\n2;", 13, "Type mismatch",
       "Square x 3, y 1 (value 3 in <squares>): \"1  2\" is not a number."},
      {"beyond 16 bits", "0;40000;", 6, "Overflow",
       "Square x 2, y 1 (value 2 in <squares>): \"40000\" is outside -32768 to 32767."},
      {"a tile beyond 16 bits", "0;" + highest + ";", 6, "Overflow",
       "Square x 2, y 1 (value 2 in <squares>): the value " + highest + " gives tile 32768 (the \"Wall\" tile " +
           wall + " + " + highest + "), outside 16 bits."},
      {"no such tile", "0;0;0;999;", 9, "Subscript out of range",
       "Square x 4, y 1 (value 4 in <squares>): the value 999 gives tile " + std::to_string(NamedTiles.Wall + 999) +
           " (the \"Wall\" tile " + wall + " + 999), which the game data does not have."},
      {"a \";\" beyond the 16-bit reading positions", fourCharacters, 6, "Overflow",
       "Square x 128, y 64 (value 8192 in <squares>): its \";\" stands at character 32768 of the squares text, "
       "beyond the 32766 the reader can count."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMap();
    std::string description;
    EXPECT_EQ(ParseVillageSquares(c.text, description), c.error);
    EXPECT_EQ(description, std::string(c.description) + "\n" + c.detail);
  }
  std::string description;
  // Blanks around a value and a sign on zero are accepted.
  EXPECT_EQ(ParseVillageSquares(" 0 ;\n+0;\r\n-0;" + Walls(10237), description), 0) << description;
}

TEST_F(VillageBuildTest, FilesThatCannotBeReadEndTheProgramWithTheirBox) {
  // Depth 0 makes BuildLevel build the village from the media folder; no map has been written yet.
  World.CurrentDepth = 0;
  EXPECT_THROW(BuildLevel(), ProgramExit);
  ASSERT_FALSE(sys->messageBoxes.empty());
  // The game's words first, then the file's full path and what was wrong.
  const std::string file = "File: " + (folder / "VillageMap.xml").string();
  // Splits a box into lines so each line can be compared on its own.
  auto lines = [](const std::string& box) {
    std::vector<std::string> v;
    std::istringstream in(box);
    for (std::string line; std::getline(in, line);) v.push_back(line);
    return v;
  };
  EXPECT_EQ(lines(sys->messageBoxes.back()),
            (std::vector<std::string>{"XML map file was not loaded !", file,
                                      "cannot open " + (folder / "VillageMap.xml").string() +
                                          ": No such file or directory"}));

  // A <map> root without <squares> ends with error 91.
  std::ofstream(folder / "VillageMap.xml") << "<map><rows>0;</rows></map>";
  EXPECT_THROW(BuildLevel(), ProgramExit);
  EXPECT_EQ(lines(sys->messageBoxes.back()),
            (std::vector<std::string>{
                "Error in XML parsing. Error number : 91: Object variable or With block variable not set", file,
                "The file has no <squares> element inside its <map> root."}));

  WriteMap("0;zero;");
  EXPECT_THROW(BuildLevel(), ProgramExit);
  EXPECT_EQ(lines(sys->messageBoxes.back()),
            (std::vector<std::string>{"Error in XML parsing. Error number : 13: Type mismatch", file,
                                      "Square x 2, y 1 (value 2 in <squares>): \"zero\" is not a number."}));

  // A map of a hundred squares: the rest of the village is not silently wall.
  WriteMap(Walls(100));
  EXPECT_THROW(BuildLevel(), ProgramExit);
  EXPECT_EQ(lines(sys->messageBoxes.back()),
            (std::vector<std::string>{"Error in XML parsing. Error number : 9: Subscript out of range", file,
                                      "Square x 101, y 1 (value 101 in <squares>): the squares text ends after 100 "
                                      "values; the map has 128 x 80 = 10240 squares."}));

  // Cut short in the middle of the squares, as an interrupted copy leaves it:
  // the parser stops at the last character.
  const std::string cut = "<?xml version=\"1.0\"?>\n<map><squares>0;0;0;";
  std::ofstream(folder / "VillageMap.xml") << cut;
  EXPECT_THROW(BuildLevel(), ProgramExit);
  EXPECT_EQ(lines(sys->messageBoxes.back()),
            (std::vector<std::string>{"XML map file was not loaded !", file,
                                      "XML parser: Start-end tags mismatch, at offset " + std::to_string(cut.size() - 1)}));
}

TEST_F(VillageBuildTest, AMapThatIsNoRegularFileOfASaneSizeIsNotLoaded) {
  World.CurrentDepth = 0;
  for (const OddFileCase& c : kOddFiles) {
    SCOPED_TRACE(c.what);
    MakeOddFile(folder / "VillageMap.xml", c.kind);
    // Boxes are cleared so each odd file must produce exactly one.
    sys->messageBoxes.clear();
    FinishesWithoutWaiting(folder / "VillageMap.xml", [] { EXPECT_THROW(BuildLevel(), ProgramExit); });
    ASSERT_EQ(sys->messageBoxes.size(), 1u);
    // The first line is the load failure, and the reason names the path followed by " is ".
    EXPECT_EQ(sys->messageBoxes[0].substr(0, sys->messageBoxes[0].find('\n')), "XML map file was not loaded !");
    EXPECT_NE(sys->messageBoxes[0].find((folder / "VillageMap.xml").string() + " is "), std::string::npos)
        << "the reason: " << sys->messageBoxes[0];
  }
}

TEST_F(VillageBuildTest, VillageHasItsPillarsCastAndFurniture) {
  WriteMap(SyntheticVillage());
  Player.DeepestDepth = 4;
  World.CurrentDepth = 0;
  // A fixed seed makes the random townspeople and inn guests repeat between runs.
  SeedRandomWith(12);
  // Building the village calls the shop supply step exactly once.
  const int32_t checks = SupplyShopCalls();
  BuildLevel();

  EXPECT_EQ(SupplyShopCalls(), checks + 1);
  EXPECT_FALSE(Gen.LevelBuilding);
  EXPECT_TRUE(BuildCells.LevelBuilt);
  EXPECT_EQ(Level.RoomCount, 0);
  EXPECT_EQ(Gen.MonsterDepthCap, 14);
  EXPECT_EQ(Player.DeepestDepth, 4);
  // Without recall, the player arrives at the fixed square 14,30, and the previous position
  // matches it.
  EXPECT_EQ(Player.PlayerX, 14);
  EXPECT_EQ(Player.PlayerY, 30);
  EXPECT_EQ(Player.PrevPlayerX, 14);
  EXPECT_EQ(Player.PrevPlayerY, 30);
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) {
      const MapCell& c = Level.LevelMap(x, y);
      ASSERT_EQ(c.Seen, 1) << x << "," << y;
      // Passability is taken from the tile table for every square, and every square starts seen.
      EXPECT_EQ(c.Passable, TileTable[c.TileID].Passable == "Yes");
    }

  // Objects 1 to 12: the pillars, tops then bases, column 83 then 91.
  const auto& objects = Level.LevelObjectList;
  ASSERT_GE(objects.size(), 13u);
  for (int i = 1; i <= 12; ++i) {
    const LevelObject& o = objects[static_cast<size_t>(i)];
    // k is the pillar's place in its column: 0 to 2 are tops at rows 28, 30 and 32, and 3 to 5 are
    // bases at rows 29, 31 and 33. For example, i = 11 gives k = 4, a base at 91,31.
    const int k = (i - 1) % 6;
    EXPECT_EQ(o.LevelX, i <= 6 ? 83 : 91);
    EXPECT_EQ(o.LevelY, k < 3 ? 28 + 2 * k : 29 + 2 * (k - 3));
    EXPECT_EQ(o.TileID, k < 3 ? NamedTiles.PillarTop : NamedTiles.PillarBase);
    EXPECT_EQ(o.TileUnder, NamedTiles.GreyFloor);
    EXPECT_EQ(o.Weight, 200000);
    EXPECT_EQ(o.Passable, "");
  }
  // Furniture follows the pillars in placement order; names are compared as they stand, trailing
  // spaces included.
  const std::pair<const char*, std::pair<int, int>> furniture[] = {
      {"Barrel", {98, 39}},    {"Empty Barrel", {98, 40}}, {"Empty Barrel", {30, 22}}, {"Tapped Barrel", {55, 19}},
      {"Barrel", {54, 19}},    {"Chair", {59, 23}},        {"Table", {60, 23}},        {"Chair ", {61, 23}},
      {"Chair", {62, 29}},     {"Table", {63, 29}},        {"Chair ", {64, 29}},       {"Chair", {54, 27}},
      {"Table", {55, 27}},     {"Chair ", {56, 27}},       {"Chair", {61, 26}},        {"Table", {62, 26}},
      {"Chair ", {63, 26}}};
  ASSERT_EQ(objects.size(), 13u + std::size(furniture));
  for (size_t i = 0; i < std::size(furniture); ++i) {
    const LevelObject& o = objects[13 + i];
    EXPECT_EQ(o.Name, furniture[i].first);
    EXPECT_EQ(o.LevelX, furniture[i].second.first);
    EXPECT_EQ(o.LevelY, furniture[i].second.second);
  }

  // The random townspeople first, then the cast in its order.
  const auto& monsters = Level.MonsterList;
  const std::pair<const char*, std::pair<int, int>> lords[] = {
      {"Lord Nargoth", {87, 24}}, {"Tower Guard", {85, 23}}, {"Tower Guard", {89, 23}}, {"Tower Guard", {85, 36}},
      {"Tower Guard", {89, 36}},  {"Tower Guard", {85, 47}}, {"Tower Guard", {89, 47}}};
  const std::pair<const char*, std::pair<int, int>> townsfolk[] = {
      {"Underling", {31, 10}}, {"Underling", {57, 7}},  {"Shopkeeper", {31, 33}},
      {"Servant", {27, 22}},   {"Alchemist", {54, 37}}, {"Servant", {56, 20}}};
  // first ends at the last Lord Nargoth, and the random townspeople fill indices 1 to first - 1.
  size_t first = 0;
  for (size_t i = 1; i < monsters.size(); ++i)
    if (monsters[i].Name == "Lord Nargoth") first = i;
  ASSERT_GT(first, 0u);
  for (size_t i = 1; i < first; ++i) {
    const Monster& m = monsters[i];
    const int16_t kind = MonsterIndexByName(m.Name);
    // Random townspeople come from monster kinds 6 to 14 and stand on grass or the slab street.
    EXPECT_GE(kind, 6);
    EXPECT_LE(kind, 14);
    const int16_t tile = Level.LevelMap(m.LevelX, m.LevelY).TileID;
    EXPECT_TRUE(tile == NamedTiles.Grass || tile == NamedTiles.SlabFloor) << m.LevelX << "," << m.LevelY;
  }
  EXPECT_GE(first - 1, 1u);
  EXPECT_LE(first - 1, 20u);
  for (size_t i = 0; i < std::size(lords); ++i) {
    const Monster& m = monsters[first + i];
    EXPECT_EQ(m.Name, lords[i].first);
    EXPECT_EQ(m.LevelX, lords[i].second.first);
    EXPECT_EQ(m.LevelY, lords[i].second.second);
    EXPECT_EQ(m.State, "Stand");
  }
  // Guests are whatever lies between the lords and the fixed townsfolk: 2 to 5 of them, inside the
  // inn's x 54-65, y 22-29.
  const size_t guests = monsters.size() - first - std::size(lords) - std::size(townsfolk);
  EXPECT_GE(guests, 2u);
  EXPECT_LE(guests, 5u);
  for (size_t i = 0; i < guests; ++i) {
    const Monster& m = monsters[first + std::size(lords) + i];
    EXPECT_GE(m.LevelX, 54);
    EXPECT_LE(m.LevelX, 65);
    EXPECT_GE(m.LevelY, 22);
    EXPECT_LE(m.LevelY, 29);
  }
  for (size_t i = 0; i < std::size(townsfolk); ++i) {
    const Monster& m = monsters[first + std::size(lords) + guests + i];
    EXPECT_EQ(m.Name, townsfolk[i].first);
    EXPECT_EQ(m.LevelX, townsfolk[i].second.first);
    EXPECT_EQ(m.LevelY, townsfolk[i].second.second);
  }
  for (size_t i = 1; i < monsters.size(); ++i) {
    EXPECT_EQ(monsters[i].SleepCount, 0);
    // The seven lords stand still; every other monster is idle or moves at random, and none
    // sleeps.
    if (i < first || i >= first + std::size(lords)) {
      EXPECT_TRUE(monsters[i].State == "Idle" || monsters[i].State == "Random") << monsters[i].Name;
    }
  }
}

TEST_F(VillageBuildTest, VillageForgetsTheDungeonLevelBeforeIt) {
  WriteMap(SyntheticVillage());
  SeedRandomWith(3);
  // A dungeon level is built first; every square is then marked with a trap, a lock and spikes,
  // which the village build must clear.
  World.CurrentDepth = 2;
  BuildLevel();
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) {
      MapCell& c = Level.LevelMap(x, y);
      c.TrapKind = 5;
      c.Locked = true;
      c.Spikes = 2;
    }
  World.CurrentDepth = 0;
  BuildLevel();
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) {
      const MapCell& c = Level.LevelMap(x, y);
      ASSERT_EQ(c.TrapKind, 0);
      ASSERT_FALSE(c.Locked);
      ASSERT_EQ(c.Spikes, 0);
    }
  EXPECT_EQ(Level.RoomCount, 0);
}

TEST_F(VillageBuildTest, RecallArrivesOnARandomStreetOrGrassSquare) {
  WriteMap(SyntheticVillage());
  World.CurrentDepth = 0;
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    SeedRandomWith(seed);
    // Each seed gives its own arrival. The recall flag is reset by the build, and the previous
    // position follows the new one.
    Arrival.RecallArrival = true;
    BuildLevel();
    EXPECT_FALSE(Arrival.RecallArrival);
    const int16_t t = Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID;
    EXPECT_TRUE(t == NamedTiles.SlabFloor || t == NamedTiles.Grass);
    EXPECT_EQ(Player.PrevPlayerX, Player.PlayerX);
    EXPECT_EQ(Player.PrevPlayerY, Player.PlayerY);
  }
}

TEST_F(VillageBuildTest, RecallIntoAVillageWithoutStreetsEndsTheProgramClearly) {
  std::string walls;
  // With only walls there is no grass or slab square to land on, so a recall ends the program with
  // a box naming both tiles.
  for (int i = 0; i < 10240; ++i) walls += "0;";
  WriteMap(walls);
  World.CurrentDepth = 0;
  Arrival.RecallArrival = true;
  EXPECT_THROW(BuildLevel(), ProgramExit);
  EXPECT_NE(sys->messageBoxes.back().find("no \"SlabFloor\" or \"Grass\" square"), std::string::npos);
}

// The shipped map, as media/VillageMap.xml draws it.
class ShippedVillageTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    // VEXHOLM_SOURCE_DIR points the build at the map in the source tree rather than at a written
    // one.
    Display.MediaFolder = std::string(VEXHOLM_SOURCE_DIR) + "/media";
    SeedRandomWith(1);
    World.CurrentDepth = 0;
    BuildLevel();
  }
  static bool OpenFloor(int x, int y) {
    const MapCell& c = Level.LevelMap(x, y);
    return c.Passable && c.CellKind == "Floor";
  }
};

TEST_F(ShippedVillageTest, CastAndFurnitureStandOnFloor) {
  // Index 0 of the monster list is skipped, as throughout these tests.
  for (size_t i = 1; i < Level.MonsterList.size(); ++i) {
    const Monster& m = Level.MonsterList[i];
    EXPECT_TRUE(OpenFloor(m.LevelX, m.LevelY)) << m.Name << " at " << m.LevelX << "," << m.LevelY;
  }
  // Objects from 13 on are furniture and must stand on open floor; the twelve pillars stand on
  // grey floor instead.
  for (size_t i = 13; i < Level.LevelObjectList.size(); ++i) {
    const LevelObject& o = Level.LevelObjectList[i];
    EXPECT_TRUE(OpenFloor(o.LevelX, o.LevelY)) << o.Name << " at " << o.LevelX << "," << o.LevelY;
  }
  for (size_t i = 1; i <= 12; ++i) {
    const LevelObject& o = Level.LevelObjectList[i];
    EXPECT_EQ(Level.LevelMap(o.LevelX, o.LevelY).TileID, NamedTiles.GreyFloor) << o.LevelX << "," << o.LevelY;
  }
}

TEST_F(ShippedVillageTest, ArrivalLeadsToTheStairsDownAndEverythingIsSeen) {
  EXPECT_TRUE(Level.LevelMap(14, 30).Passable);
  int up = 0;
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) {
      EXPECT_EQ(Level.LevelMap(x, y).Seen, 1);
      // The village has no way up, so no square may hold the up staircase.
      up += Level.LevelMap(x, y).TileID == NamedTiles.StairsUp;
    }
  EXPECT_EQ(up, 0);
  // Walk from the arrival square to a staircase down.
  std::vector<uint8_t> seen(kMapWidth * kMapHeight, 0);
  std::vector<std::pair<int, int>> todo{{14, 30}};
  bool found = false;
  while (!todo.empty() && !found) {
    auto [x, y] = todo.back();
    todo.pop_back();
    found = Level.LevelMap(x, y).TileID == NamedTiles.StairsDown;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        // IsOnMap keeps neighbours of edge squares from indexing outside the grid.
        if (!LevelMapGrid::IsOnMap(nx, ny) || !Level.LevelMap(nx, ny).Passable) continue;
        uint8_t& s = seen[static_cast<size_t>((ny - 1) * kMapWidth + nx - 1)];
        if (!s) {
          s = 1;
          todo.push_back({nx, ny});
        }
      }
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(Level.RoomCount, 0);
}

}  // namespace
}  // namespace vx
