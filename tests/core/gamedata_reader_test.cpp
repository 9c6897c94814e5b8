/*
 * Checks how the game-data reader turns a GameData XML document into tile, monster, spell and
 * item-kind tables, and how it reports each fault. Inline helpers build documents as text. Element
 * writes one entry from ordered attributes, Terrain, Monster, Item and Spell give each entry kind
 * its full attribute set, and Load appends the 109 item entries the item sort needs. Most tests
 * pass that text to ParseGameDataText and inspect the returned GameDataLoad: Ok, ErrorNumber,
 * EntryName, Detail, BoxText and Tables. LoadGameDataTest writes Liste.xml into a per-test folder
 * set as Display.MediaFolder, calls LoadGameData, and checks the message boxes sys recorded and
 * the ProgramExit thrown.
 */
#include "core/gamedata_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "game_test.h"
#include "odd_files.h"
#include "platform/display.h"
#include "startup/load_data.h"

namespace vx {
namespace {

// Small inline documents. Attributes are written in the order given; an
// override replaces a value, and the value "-" leaves the attribute out.
using Attrs = std::vector<std::pair<std::string, std::string>>;

// Each change key overwrites every attribute of that name, keeping its place; a key not present is
// appended at the end. Because `change` is a std::map, appended keys come in sorted key order.
// Attributes whose final value is "-" are not written, so Element("Smoke", Common(),
// {{"Passable","-"}}) gives <Smoke SourceBMP="essentials.bmp" XCoord="0" YCoord="32"/>.
std::string Element(const std::string& element, Attrs attrs, const std::map<std::string, std::string>& change = {}) {
  for (auto& [k, v] : change) {
    bool found = false;
    for (auto& a : attrs)
      if (a.first == k) { a.second = v; found = true; }
    if (!found) attrs.push_back({k, v});
  }
  std::string s = "<" + element;
  for (auto& [k, v] : attrs)
    if (v != "-") s += " " + k + "=\"" + v + "\"";
  return s + "/>";
}

// The four attributes every entry kind in these documents carries; the tests change XCoord and
// Passable through overrides.
Attrs Common() { return {{"SourceBMP", "essentials.bmp"}, {"XCoord", "0"}, {"YCoord", "32"}, {"Passable", "Yes"}}; }

// Takes `a` by value and appends `more` after it, so the order of the result is `a` then `more`.
Attrs With(Attrs a, const Attrs& more) {
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

// A terrain entry's element name is its tile name, so callers pass "Wall" or "Floor" as the
// element; only Type is added to the common attributes.
std::string Terrain(const std::string& element, const std::map<std::string, std::string>& change = {}) {
  return Element(element, With(Common(), {{"Type", "Floor"}}), change);
}

// Name comes first, then the common attributes, then the full monster field set. Later tests drop
// one of these with "-" to hit the missing-attribute error.
std::string Monster(const std::string& name, const std::map<std::string, std::string>& change = {}) {
  Attrs a = With({{"Name", name}}, Common());
  a = With(a, {{"Level", "1"},      {"HPRoll", "2"},       {"HPSides", "6"},      {"DamRoll", "1"},
               {"DamSides", "4"},   {"Dam2Roll", "0"},     {"Dam2Sides", "0"},    {"Dam3Roll", "0"},
               {"Dam3Sides", "0"},  {"AC", "5"},           {"Sleep", "10"},       {"DetectRadius", "8"},
               {"ExpForKill", "3"}, {"AttackTypes", "N"},  {"AttackDesc", "1"},   {"Weapon", "claws"},
               {"Spells", "0"},     {"MoveType", "Normal"}, {"Speed", "11"},      {"Carries", "0"},
               {"MaxGoldObj", "0"}, {"Multiply", "No"},    {"Invisible", "No"},   {"ThroughDoor", "Yes"},
               {"ThroughWall", "No"}, {"ThroughCreat", "No"}, {"PicksUp", "No"},  {"Digs", "No"},
               {"Def", "HSE"},      {"Intel", "3"}});
  return Element("Monster", a, change);
}

// An Object entry of Type Food whose Level is the only value callers vary; the item sort orders
// item kinds by this Level.
std::string Item(const std::string& name, int level, const std::map<std::string, std::string>& change = {}) {
  Attrs a = With({{"Name", name}, {"Type", "Food"}}, Common());
  a = With(a, {{"Level", std::to_string(level)}, {"Weight", "100"}, {"Value", "2"}});
  return Element("Object", a, change);
}

// The element name becomes the tile's name and the Name attribute the spell's name, which is why
// the limit test expects EntryName "Spell 17" rather than "S17".
std::string Spell(const std::string& element, const std::string& name,
                  const std::map<std::string, std::string>& change = {}) {
  Attrs a = With({{"Name", name}}, Common());
  a = With(a, {{"Level", "1"}, {"DamRoll", "3"}, {"DamSides", "4"}, {"Range", "18"}, {"ManaCost", "1"},
               {"SpellFail", "22"}});
  return Element(element, a, change);
}

// A Player-section Tile carrying a Name attribute; the reader rejects a Player tile without one
// with error 91.
std::string PlayerTile(const std::string& name) { return Element("Tile", With({{"Name", name}}, Common())); }

// n plain item entries "Item1".."Itemn", all of Level 0.
std::string Items(int n, int from = 1) {
  std::string s = "<Objects>";
  // Names run Item<from>..Item<from+n-1>, so Items(109) ends with "Item109", the name the
  // 490-entry test looks for in the last tile.
  for (int i = from; i < from + n; ++i) s += Item("Item" + std::to_string(i), 0);
  return s + "</Objects>";
}

// Wraps the sections in the GameData root element the reader expects.
std::string Doc(const std::string& body) { return "<GameData>" + body + "</GameData>"; }

// A document that loads: `body` first, then the 109 items the sort needs.
GameDataLoad Load(const std::string& body) { return ParseGameDataText(Doc(body + Items(109))); }

// A box's lines: the game's own words first, then the file and the reason.
std::vector<std::string> BoxLines(const std::string& box) {
  // Splits on '\n' only.
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t nl; (nl = box.find('\n', from)) != std::string::npos; from = nl + 1) lines.push_back(box.substr(from, nl - from));
  // The piece after the last newline is always pushed, so "a\n" gives {"a", ""} and an empty box
  // gives {""}.
  lines.push_back(box.substr(from));
  return lines;
}
// BoxLines always returns at least one element, so index 0 exists even for an empty box.
std::string FirstLine(const std::string& box) { return BoxLines(box)[0]; }

class GameDataReaderTest : public GameTest {};

// Numbers are rounded half to even before the 16-bit range check. So 12.5 gives 12 and 13.5 gives
// 14. 32767.5 rounds to 32768 and fails with error 6, while -32768.5 rounds to -32768 and passes.
// Text that is not a plain decimal (empty, a lone sign, an exponent, hex, two points) is error 13.
// A 400-digit number parses as a number and fails the range check with 6, not 13.
TEST_F(GameDataReaderTest, NumbersRoundHalfToEvenThenCheckTheirRange) {
  struct Case { std::string text; int error; int value; };
  for (const Case& c : std::vector<Case>{{"12.5", 0, 12},   {"13.5", 0, 14},     {"-2.5", 0, -2},
                                         {"+7", 0, 7},      {" 8 ", 0, 8},       {"32767", 0, 32767},
                                         {"32767.4", 0, 32767}, {"-32768.5", 0, -32768}, {".5", 0, 0},
                                         {"abc", 13, 0},    {"", 13, 0},         {"1e3", 13, 0},
                                         {"1.2.3", 13, 0},  {"+", 13, 0},        {"0x10", 13, 0},
                                         {"40000", 6, 0},   {"32767.5", 6, 0},   {"-32769", 6, 0},
                                         {std::string(400, '9'), 6, 0}}) {
    // The terrain entry comes before the 109 appended items, so it is tile 1.
    GameDataLoad r = Load("<Terrain>" + Terrain("Floor", {{"XCoord", c.text}}) + "</Terrain>");
    if (c.error == 0) {
      ASSERT_TRUE(r.Ok()) << "'" << c.text << "': " << r.BoxText();
      // Tables are 1-based: the first entry of the file is row 1.
      EXPECT_EQ(r.Tables->TileTable[1].XCoord, c.value) << c.text;
    } else {
      EXPECT_EQ(r.ErrorNumber, c.error) << "'" << c.text << "'";
    }
  }
  // Weight and Value are 32-bit: 40000 fits there.
  GameDataLoad r = Load("<Potions>" + Element("Potion", With({{"Name", "Heavy"}, {"Type", "Potion"}}, With(Common(),
                        {{"Level", "0"}, {"Weight", "40000"}, {"Value", "2147483647"}}))) + "</Potions>");
  // Weight and Value are checked against the 32-bit range instead, so 2147483647 loads and
  // 2147483648, one past it, is error 6.
  ASSERT_TRUE(r.Ok()) << r.BoxText();
  EXPECT_EQ(r.Tables->ItemKinds[1].Weight, 40000);
  EXPECT_EQ(r.Tables->ItemKinds[1].Value, 2147483647);
  EXPECT_EQ(Load("<Potions>" + Element("Potion", With({{"Name", "Heavy"}, {"Type", "Potion"}}, With(Common(),
                 {{"Level", "0"}, {"Weight", "2147483648"}, {"Value", "1"}}))) + "</Potions>").ErrorNumber, 6);
}

// Only the exact text "Yes" sets a flag. "yes", "YES", "Yes " and an empty value all read as false
// and raise no error.
TEST_F(GameDataReaderTest, FlagsAreTrueOnlyForYes) {
  GameDataLoad r = Load("<Monsters>" + Monster("A", {{"Multiply", "Yes"}, {"Invisible", "yes"}, {"Digs", "YES"},
                                                     {"PicksUp", "Yes "}, {"ThroughDoor", ""}}) +
                        "</Monsters>");
  ASSERT_TRUE(r.Ok()) << r.BoxText();
  const MonsterType& m = r.Tables->MonsterTypes[1];
  EXPECT_TRUE(m.Multiply);
  EXPECT_FALSE(m.Invisible);
  EXPECT_FALSE(m.Digs);
  EXPECT_FALSE(m.PicksUp);
  EXPECT_FALSE(m.ThroughDoor);
}

TEST_F(GameDataReaderTest, EveryEntryIsATileNumberedOverTheWholeFile) {
  // Built without Load: the weapon plus Items(108) makes exactly 109 item entries. The weapon's
  // Passable is overridden to "Maybe" to show the value is passed on unchecked.
  GameDataLoad r = ParseGameDataText(Doc(
      "<Terrain>" + Terrain("Wall", {{"Passable", "No"}, {"Type", "Wall"}, {"Name", "Ignored"}}) + "</Terrain>" +
      "<Player>" + PlayerTile("WizardDown1") + "</Player>" + "<Monsters>" + Monster("Kobold", {{"Level", "3"}}) +
      "</Monsters>" + "<Weapons>" +
      Element("Weapon", With({{"Name", "Dagger (Bodkin)"}, {"Type", "Sword"}}, With(Common(), {{"DamRoll", "1"},
              {"DamSides", "4"}, {"Level", "0"}, {"Weight", "800"}, {"Value", "10"}})), {{"Passable", "Maybe"}}) +
      "</Weapons>" + "<Spells>" + Spell("Spell01", "Magic Missile") + "</Spells>" +
      "<Effects>" + Element("Bash", Common(), {{"XCoord", "64"}}) + "</Effects>" + Items(108)));
  ASSERT_TRUE(r.Ok()) << r.BoxText();
  // Tiles are numbered in file order across all sections, whatever the section.
  const GameDataTables& t = *r.Tables;
  // Terrain: element name (its Name attribute is not read) and Type.
  EXPECT_EQ(t.TileTable[1].Name, "Wall");
  EXPECT_EQ(t.TileTable[1].Type, "Wall");
  EXPECT_EQ(t.TileTable[1].Passable, "No");
  EXPECT_EQ(t.TileTable[2].Name, "WizardDown1");
  // Monsters: Name, and the Level in the tile as well.
  EXPECT_EQ(t.TileTable[3].Name, "Kobold");
  EXPECT_EQ(t.TileTable[3].Level, 3);
  EXPECT_EQ(t.MonsterTypes[1].Number, 1);
  EXPECT_EQ(t.MonsterTypes[1].Def, "HSE");
  EXPECT_EQ(t.MonsterTypes[1].ExtraText, "");
  // Items: the Name, Passable handed on as written, AC 0 for a weapon.
  EXPECT_EQ(t.TileTable[4].Name, "Dagger (Bodkin)");
  // Spells: the tile keeps the element name, the spell its Name attribute.
  EXPECT_EQ(t.TileTable[5].Name, "Spell01");
  EXPECT_EQ(t.SpellTable[1].Name, "Magic Missile");
  EXPECT_EQ(t.SpellTable[1].Number, 1);
  EXPECT_EQ(t.SpellTable[1].SpellFail, 22);
  // Any other section: tiles only, by element name.
  EXPECT_EQ(t.TileTable[6].Name, "Bash");
  EXPECT_EQ(t.TileTable[6].XCoord, 64);
  // 114 tiles = one terrain, one player, one monster, one weapon, one spell and one effect, plus
  // 108 items.
  EXPECT_EQ(t.TileCount, 114);
  EXPECT_EQ(t.MonsterCount, 1);
  EXPECT_EQ(t.SpellCount, 1);
  // ItemEntryCount counts the weapon with the objects: 1 + 108 = 109.
  EXPECT_EQ(t.ItemEntryCount, 109);
  // The tile-name index copies the tiles; rows past the last entry are empty
  // but keep their own number.
  EXPECT_EQ(t.TileNameIndex[3].Name, "Kobold");
  EXPECT_EQ(t.TileNameIndex[1].Passable, "No");
  // TileNameIndex reaches at least row 490, the tile limit; row 115 is the first past the 114
  // entries.
  EXPECT_EQ(t.TileNameIndex[115].Name, "");
  EXPECT_EQ(t.TileNameIndex[115].Number, 115);
  EXPECT_EQ(t.TileNameIndex[490].Number, 490);
  // Each NamedTiles field holds the number of the tile with that name. The field for "Dagger
  // (Bodkin)" is DaggerBodkin.
  EXPECT_EQ(t.NamedTiles.Wall, 1);
  EXPECT_EQ(t.NamedTiles.WizardDown1, 2);
  EXPECT_EQ(t.NamedTiles.Kobold, 3);
  EXPECT_EQ(t.NamedTiles.DaggerBodkin, 4);
  EXPECT_EQ(t.NamedTiles.Bash, 6);
  EXPECT_EQ(t.NamedTiles.Floor, 0);  // a name the file lacks stays 0
  // Row 0 of the item kinds is never a kind.
  EXPECT_EQ(t.ItemKinds[0].Name, "");
  // The dagger, Level 0, sorts first among the Level-0 kinds: file order.
  EXPECT_EQ(t.ItemKinds[1].Name, "Dagger (Bodkin)");
  EXPECT_EQ(t.ItemKinds[1].Passable, "Maybe");
  EXPECT_EQ(t.ItemKinds[1].AC, 0);
  EXPECT_EQ(t.ItemKinds[1].DamSides, 4);
  EXPECT_EQ(t.ItemKinds[2].DamRoll, 0);  // objects read no dice
}

// Which attributes are required depends on the section. Armor needs AC but a Weapon does not.
// Terrain needs Type. Monsters need Name, Intel and Def. A Player Tile needs Name. EntryName is
// the entry's Name attribute, so it is empty when that attribute is the one missing or the entry
// has none, as with terrain and effects.
TEST_F(GameDataReaderTest, MissingAttributesAreErrorNinetyOne) {
  Attrs armor = With({{"Name", "Buckler"}, {"Type", "Shield"}}, With(Common(), {{"DamRoll", "1"}, {"DamSides", "2"},
                     {"AC", "3"}, {"Level", "1"}, {"Weight", "10"}, {"Value", "5"}}));
  struct Case { std::string body; int error; std::string entry; };
  std::vector<Case> cases = {
      {"<Armor>" + Element("Armor", armor, {{"AC", "-"}}) + "</Armor>", 91, "Buckler"},
      {"<Armor>" + Element("Armor", armor) + "</Armor>", 0, ""},
      {"<Weapons>" + Element("Weapon", armor, {{"Type", "Sword"}, {"AC", "-"}}) + "</Weapons>", 0, ""},
      {"<Terrain>" + Terrain("Floor") + "</Terrain>", 0, ""},
      {"<Terrain>" + Terrain("Floor", {{"Type", "-"}}) + "</Terrain>", 91, ""},
      {"<Monsters>" + Monster("Rat", {{"Name", "-"}}) + "</Monsters>", 91, ""},
      {"<Monsters>" + Monster("Rat", {{"Intel", "-"}}) + "</Monsters>", 91, "Rat"},
      {"<Monsters>" + Monster("Rat", {{"Def", "-"}}) + "</Monsters>", 91, "Rat"},
      {"<Spells>" + Spell("Spell01", "Frost Bolt", {{"SpellFail", "-"}}) + "</Spells>", 91, "Frost Bolt"},
      {"<Effects>" + Element("Smoke", Common(), {{"Passable", "-"}}) + "</Effects>", 91, ""},
      {"<Player>" + Element("Tile", Common()) + "</Player>", 91, ""},
  };
  for (const auto& c : cases) {
    GameDataLoad r = Load(c.body);
    EXPECT_EQ(r.ErrorNumber, c.error) << c.body;
    EXPECT_EQ(r.EntryName, c.entry) << c.body;
    // Ok() is true exactly when ErrorNumber is 0 in every case here.
    EXPECT_EQ(r.Ok(), c.error == 0) << c.body;
  }
}

// The tile table holds 490 entries in all, the monster table 187 and the spell table 16. One more
// in any of them is error 9, and EntryName names the first entry that does not fit.
TEST_F(GameDataReaderTest, TableLimitsAreErrorNineNamingTheEntry) {
  auto terrain = [](int n) {
    std::string s = "<Terrain>";
    for (int i = 0; i < n; ++i) s += Terrain("T" + std::to_string(i));
    return s + "</Terrain>";
  };
  auto monsters = [](int n) {
    std::string s = "<Monsters>";
    for (int i = 1; i <= n; ++i) s += Monster("M" + std::to_string(i));
    return s + "</Monsters>";
  };
  auto spells = [](int n) {
    std::string s = "<Spells>";
    for (int i = 1; i <= n; ++i) s += Spell("S" + std::to_string(i), "Spell " + std::to_string(i));
    return s + "</Spells>";
  };
  // 109 items + 381 others = 490 entries.
  GameDataLoad full = Load(terrain(380) + "<Player>" + PlayerTile("Last") + "</Player>");
  ASSERT_TRUE(full.Ok()) << full.BoxText();
  EXPECT_EQ(full.Tables->TileCount, 490);
  EXPECT_EQ(full.Tables->TileTable[490].Name, "Item109");

  // The items come first this time, so the entry that overflows is the Player tile "Extra". The
  // detail counts it as entry 491 over the whole file.
  GameDataLoad over = ParseGameDataText(Doc(Items(109) + terrain(381) + "<Player>" + PlayerTile("Extra") + "</Player>"));
  EXPECT_EQ(over.ErrorNumber, 9);
  EXPECT_EQ(over.EntryName, "Extra");
  // The first line is the game's fixed text with error number, description and entry name, each
  // followed by " - "; the second is the detail naming section, entry and reason.
  EXPECT_EQ(BoxLines(over.BoxText()),
            (std::vector<std::string>{"Error in XML parsing. Error number : 9: Subscript out of range - Extra - ",
                                      "In <Player>, entry 491 <Tile Name=\"Extra\">: more than 490 entries."}));

  // 187 monsters plus 109 items is 296 tiles, under 490, so only the monster limit is reached.
  GameDataLoad m187 = Load(monsters(187));
  ASSERT_TRUE(m187.Ok()) << m187.BoxText();
  EXPECT_EQ(m187.Tables->MonsterCount, 187);
  GameDataLoad m188 = Load(monsters(188));
  EXPECT_EQ(m188.ErrorNumber, 9);
  EXPECT_EQ(m188.EntryName, "M188");

  GameDataLoad s16 = Load(spells(16));
  ASSERT_TRUE(s16.Ok()) << s16.BoxText();
  EXPECT_EQ(s16.Tables->SpellTable[16].Name, "Spell 16");
  GameDataLoad s17 = Load(spells(17));
  EXPECT_EQ(s17.ErrorNumber, 9);
  EXPECT_EQ(s17.EntryName, "Spell 17");
}

// With 108 item entries the load fails in the item sort with error 9. EntryName is then the last
// entry of the whole file, here an effect tile, not an item.
TEST_F(GameDataReaderTest, TooFewItemsFailInTheSortNamingTheLastEntry) {
  GameDataLoad r = ParseGameDataText(Doc(Items(108) + "<Monsters>" + Monster("Kobold") + "</Monsters>" +
                                         "<Effects>" + Element("Smoke", With({{"Name", "The End"}}, Common())) +
                                         "</Effects>"));
  EXPECT_EQ(r.Result, GameDataLoad::Outcome::Failed);
  EXPECT_EQ(r.ErrorNumber, 9);
  EXPECT_EQ(r.EntryName, "The End");
  // A failed load returns no tables at all, not partly filled ones.
  EXPECT_EQ(r.Tables, nullptr);  // nothing of a failed load is kept
  // The last entry without a Name attribute leaves the name part empty.
  GameDataLoad bare = ParseGameDataText(Doc(Items(108) + "<Effects>" + Element("Smoke", Common()) + "</Effects>"));
  EXPECT_EQ(FirstLine(bare.BoxText()), "Error in XML parsing. Error number : 9: Subscript out of range -  - ");
  // The second line reports how many item entries the file has.
  EXPECT_NE(bare.BoxText().find("\nThe file has 108 item entries"), std::string::npos) << bare.BoxText();
}

TEST_F(GameDataReaderTest, SortKeepsTheFirst109ByLevelStably) {
  // 120 entries over two item sections; levels cycle so that ties exist, and
  // two of the first 109 fall outside 0..50.
  std::string weapons = "<Weapons>";
  // Levels come from (i*7)%5, so i = 1, 2, 3 give 2, 4, 1 and many entries share a level. W10 (51)
  // and W20 (-1) fall outside 0..50.
  for (int i = 1; i <= 60; ++i) {
    std::string level = std::to_string((i * 7) % 5);
    if (i == 10) level = "51";
    if (i == 20) level = "-1";
    weapons += Element("Weapon", With({{"Name", "W" + std::to_string(i)}, {"Type", "Sword"}},
                       With(Common(), {{"DamRoll", "1"}, {"DamSides", "4"}, {"Level", level}, {"Weight", "1"},
                                       {"Value", "1"}})));
  }
  weapons += "</Weapons>";
  std::string objects = "<Objects>";
  // Entries W61..W120 are Objects, so the item entries span two sections and are counted together.
  for (int i = 61; i <= 120; ++i) objects += Item("W" + std::to_string(i), (i * 7) % 5);
  objects += "</Objects>";
  GameDataLoad r = ParseGameDataText(Doc(weapons + objects));
  ASSERT_TRUE(r.Ok()) << r.BoxText();
  const GameDataTables& t = *r.Tables;
  // Only the first 109 item entries in file order are sorted, and the two with levels outside
  // 0..50 are dropped: 109 - 2 = 107 kinds.
  ASSERT_EQ(t.ItemKinds.Last(), 107);
  EXPECT_EQ(t.ItemEntryCount, 120);
  // Starts below every kept level so the first kind passes the level check.
  int prevLevel = -1, prevNumber = 0;
  for (int k = 1; k <= 107; ++k) {
    const ItemKind& kind = t.ItemKinds[k];
    ASSERT_GE(kind.Level, prevLevel) << k;
    if (kind.Level == prevLevel) {
      ASSERT_GT(kind.Number, prevNumber) << k;  // file order within a level
    }
    // Entries after the 109th (W110..W120) never become kinds, whatever their level.
    ASSERT_LE(kind.Number, 109) << k;
    // Each item name carries its file number, so the kind's Number must match its name.
    ASSERT_EQ(kind.Name, "W" + std::to_string(kind.Number)) << k;
    prevLevel = kind.Level;
    prevNumber = kind.Number;
  }
  // The dropped ones are still tiles.
  EXPECT_EQ(t.TileTable[10].Name, "W10");
  EXPECT_EQ(t.TileTable[10].Level, 51);
  EXPECT_EQ(t.TileTable[120].Name, "W120");
  for (int k = 1; k <= 107; ++k) {
    EXPECT_NE(t.ItemKinds[k].Name, "W10");
    EXPECT_NE(t.ItemKinds[k].Name, "W20");
    EXPECT_NE(t.ItemKinds[k].Name, "W110");
  }
}

// Comments, processing instructions, text and CDATA between sections are skipped. Inside a section
// they are error 91, naming the entry just before. For the first node of a section, that is the
// last entry of the previous section.
TEST_F(GameDataReaderTest, NonElementsBetweenEntriesAreErrorNinetyOne) {
  struct Case { std::string body; int error; std::string entry; };
  std::vector<Case> cases = {
      // Between sections: skipped.
      {"<Player>" + PlayerTile("A") + "</Player><!-- note --><?tool x?>text<Player>" + PlayerTile("B") +
           "</Player>",
       0, ""},
      // Between entries: error 91 naming the entry before it.
      {"<Player>" + PlayerTile("A") + "<!-- note -->" + PlayerTile("B") + "</Player>", 91, "A"},
      {"<Player>" + PlayerTile("A") + "stray" + PlayerTile("B") + "</Player>", 91, "A"},
      {"<Player>" + PlayerTile("A") + "<?tool x?>" + PlayerTile("B") + "</Player>", 91, "A"},
      {"<Player>" + PlayerTile("A") + "<![CDATA[x]]>" + "</Player>", 91, "A"},
      // First in its section: the entry before it is the previous section's last.
      {"<Player>" + PlayerTile("A") + "</Player><Player><!-- note -->" + PlayerTile("B") + "</Player>", 91, "A"},
      // Whitespace is no node; entries' children and section attributes are ignored.
      {"<Player kind=\"x\">\n  " + PlayerTile("A") + "\n\t" + "<Tile Name=\"B\" SourceBMP=\"s\" XCoord=\"1\" "
       "YCoord=\"1\" Passable=\"No\"><!-- inside --><Child/></Tile>\n</Player>",
       0, ""},
  };
  // Load appends items after the body, so the items never come before these nodes.
  for (const auto& c : cases) {
    GameDataLoad r = Load(c.body);
    EXPECT_EQ(r.ErrorNumber, c.error) << c.body;
    EXPECT_EQ(r.EntryName, c.entry) << c.body;
  }
}

// Sections the reader does not know, including "monsters" in lower case, still give tiles by
// element name but no monster rows.
TEST_F(GameDataReaderTest, UnknownSectionsGiveTilesOnly) {
  GameDataLoad r = Load("<Furniture>" + Element("Stool", Common()) + "</Furniture><monsters>" +
                        Element("Ghost", Common()) + "</monsters>");
  ASSERT_TRUE(r.Ok()) << r.BoxText();
  EXPECT_EQ(r.Tables->TileTable[1].Name, "Stool");
  EXPECT_EQ(r.Tables->TileTable[2].Name, "Ghost");  // section names compare with their case
  EXPECT_EQ(r.Tables->MonsterCount, 0);
}

TEST_F(GameDataReaderTest, DuplicateNamesAndTrailingBlanks) {
  // Both Chairs have level 40, inside 0..50, so both become item kinds and their names can be
  // looked up.
  GameDataLoad r = Load("<Monsters>" + Monster("Orc") + Monster("Kobold") + Monster("Orc") + "</Monsters>" +
                        "<Objects>" + Item("Chair", 40) + Item("Chair ", 40) + "</Objects>");
  ASSERT_TRUE(r.Ok()) << r.BoxText();
  // InstallGameData takes the tables into the globals used below: TileNameIndex, TileTable,
  // ItemKinds and NamedTiles.
  InstallGameData(std::move(*r.Tables));
  EXPECT_EQ(TileNameIndex[1].Name, "Orc");
  EXPECT_EQ(TileNameIndex[3].Name, "Orc");
  // NamedTiles is filled in file order, so a later duplicate overwrites the earlier number; the
  // run-time lookups below return the first match instead.
  EXPECT_EQ(NamedTiles.Orc, 3);         // the last wins here
  EXPECT_EQ(GetTileIndex("Orc"), 1);    // the first at run time
  EXPECT_EQ(TileIndexFirst("Orc"), 1);
  EXPECT_EQ(TileIndexLast("Orc"), 3);
  EXPECT_EQ(MonsterIndexByName("Orc"), 1);
  EXPECT_EQ(NamedTiles.Chair, 4);
  // "Chair " with its trailing blank gets its own field, ChairBlank, distinct from Chair.
  EXPECT_EQ(NamedTiles.ChairBlank, 5);
  EXPECT_EQ(TileTable[5].Name, "Chair ");  // attribute values are never trimmed
  EXPECT_NE(ItemIndexByName("Chair"), ItemIndexByName("Chair "));
  EXPECT_EQ(ItemKinds[ItemIndexByName("Chair ")].Name, "Chair ");
}

// Entry numbers in the detail count over the whole file, so Rat is entry 2 after the Player tile.
// A value longer than 40 characters is cut to 40 followed by "...". An entry without Name shows
// only its element name. The newline inside stray text is shown as a space.
TEST_F(GameDataReaderTest, FaultsNameTheEntryAndTheAttribute) {
  struct Case { std::string body; int error; std::string detail; };
  const Case cases[] = {
      {"<Terrain>" + Terrain("Wall", {{"XCoord", "oops"}, {"Name", "Stone"}}) + "</Terrain>", 13,
       "In <Terrain>, entry 1 <Wall Name=\"Stone\">: the attribute XCoord=\"oops\" is not a number."},
      {"<Player>" + PlayerTile("A") + "</Player><Monsters>" + Monster("Rat", {{"Level", "40000"}}) + "</Monsters>", 6,
       "In <Monsters>, entry 2 <Monster Name=\"Rat\">: the attribute Level=\"40000\" is outside -32768 to 32767."},
      {"<Objects>" + Item("Apple", 1, {{"Weight", std::string(50, '1')}}) + "</Objects>", 6,
       "In <Objects>, entry 1 <Object Name=\"Apple\">: the attribute Weight=\"" + std::string(40, '1') +
           "...\" is outside -2147483648 to 2147483647."},
      {"<Monsters>" + Monster("Rat", {{"Intel", "-"}}) + "</Monsters>", 91,
       "In <Monsters>, entry 1 <Monster Name=\"Rat\">: the attribute Intel is missing."},
      {"<Effects>" + Element("Smoke", Common(), {{"Passable", "-"}}) + "</Effects>", 91,
       "In <Effects>, entry 1 <Smoke>: the attribute Passable is missing."},
      {"<Player>" + PlayerTile("A") + "<!-- note -->" + PlayerTile("B") + "</Player>", 91,
       "A comment stands in <Player> after entry 1 <Tile Name=\"A\">; a section may hold only entries."},
      {"<Player>stray\ntext" + PlayerTile("A") + "</Player>", 91,
       "The text \"stray text\" stands in <Player>; a section may hold only entries."},
  };
  for (const Case& c : cases) {
    GameDataLoad r = Load(c.body);
    EXPECT_EQ(r.ErrorNumber, c.error) << c.body;
    EXPECT_EQ(r.Detail, c.detail) << c.body;
    const std::vector<std::string> lines = BoxLines(r.BoxText());
    // A fault inside the document gives exactly two box lines: the fixed first line and the
    // detail.
    ASSERT_EQ(lines.size(), 2u) << r.BoxText();
    EXPECT_EQ(lines[1], c.detail);
  }
}

TEST_F(GameDataReaderTest, DocumentsThatCannotBeLoaded) {
  // Empty text, an unclosed root, non-XML, mismatched tags and a bare declaration all fail in the
  // XML parser and give NotLoaded, not Failed. The second box line then begins with "XML parser:
  // ".
  for (std::string text : {"", "<GameData>", "not xml", "<a></b>", "<?xml version=\"1.0\"?>"}) {
    GameDataLoad r = ParseGameDataText(text);
    EXPECT_EQ(r.Result, GameDataLoad::Outcome::NotLoaded) << text;
    EXPECT_EQ(FirstLine(r.BoxText()), "The XML file was not loaded !") << text;
    EXPECT_EQ(BoxLines(r.BoxText()).at(1).rfind("XML parser: ", 0), 0u) << r.BoxText();
  }
  // A file that cannot be opened is also NotLoaded.
  EXPECT_EQ(ParseGameDataFile("/nonexistent/Liste.xml").Result, GameDataLoad::Outcome::NotLoaded);
}

class LoadGameDataTest : public GameTest {
 protected:
  // Each test gets its own folder under the temp directory, named from the run's random seed and
  // the test's name. Pointing Display.MediaFolder at it makes LoadGameData read dir_/Liste.xml.
  void SetUp() override {
    GameTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("vexholm_gamedata_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    Display.MediaFolder = dir_.string();
  }
  // Removes the folder and everything written into it.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // A default std::ofstream truncates, so each Write replaces the whole file.
  void Write(const std::string& text) { std::ofstream(dir_ / "Liste.xml") << text; }
  std::filesystem::path dir_;
};

TEST_F(LoadGameDataTest, ATruncatedFileNamesItsPathAndWhereTheParserStopped) {
  std::ifstream in(std::string(VEXHOLM_SOURCE_DIR) + "/media/Liste.xml");
  std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Cut after a whole entry half way through, as an interrupted copy might.
  const std::string cut = shipped.substr(0, shipped.find("/>", shipped.size() / 2) + 2);
  Write(cut);
  EXPECT_THROW(LoadGameData(), ProgramExit);
  ASSERT_EQ(sys->messageBoxes.size(), 1u);
  const std::vector<std::string> lines = BoxLines(sys->messageBoxes[0]);
  // A file-level failure adds a "File: " line between the fixed first line and the parser's
  // reason, so the box has three lines.
  ASSERT_EQ(lines.size(), 3u) << sys->messageBoxes[0];
  EXPECT_EQ(lines[0], "The XML file was not loaded !");
  EXPECT_EQ(lines[1], "File: " + (dir_ / "Liste.xml").string());
  // Strips "File: " (6 characters) and checks that the path shown is absolute.
  EXPECT_TRUE(std::filesystem::path(lines[1].substr(6)).is_absolute());
  const std::string parser = "XML parser: Start-end tags mismatch, at offset ";
  ASSERT_EQ(lines[2].rfind(parser, 0), 0u) << lines[2];
  const long offset = std::stol(lines[2].substr(parser.size()));
  // The parser's offset must lie within the last two bytes of the cut text or at its end.
  EXPECT_GE(offset, static_cast<long>(cut.size()) - 2) << "the parser stopped where the file ends";
  EXPECT_LE(offset, static_cast<long>(cut.size()));
}

TEST_F(LoadGameDataTest, ShippedDataLoadsAndPausesASecond) {
  Display.MediaFolder = std::string(VEXHOLM_SOURCE_DIR) + "/media";
  // The sprite sheet is loaded first because LoadGameData checks each tile picture against it.
  LoadMediaPicture("essentials.bmp", Display.SpriteSheet);  // as Init leaves it
  uint64_t before = sys->now;
  LoadGameData();
  EXPECT_TRUE(sys->messageBoxes.empty());
  EXPECT_EQ(TileTable[NamedTiles.Wall].Name, "Wall");
  // LoadGameData waits at least 1000 units of sys->now by default.
  EXPECT_GE(sys->now - before, 1000u);
  // Without the pause the clock does not move.
  before = sys->now;
  LoadGameData(false);
  EXPECT_EQ(sys->now, before);
}

// Every fault shows exactly one box that begins with the reason and includes a "\nFile: " line
// with the path. It closes the display and throws ProgramExit with a nonzero status.
TEST_F(LoadGameDataTest, FaultsShowTheBoxAndEndTheProgram) {
  struct Case { std::string file; std::string box; };
  std::vector<Case> cases = {
      {"<GameData><Terrain>", "The XML file was not loaded !"},
      {Doc("<Terrain>" + Terrain("Wall", {{"XCoord", "oops"}, {"Name", "Stone"}}) + "</Terrain>"),
       "Error in XML parsing. Error number : 13: Type mismatch - Stone - "},
      // Well-formed and in range, but without the names the game looks up.
      {Doc(Items(109)), "The game data in Liste.xml cannot be used:\nno tile named \"WizardRight1\""},
  };
  for (const auto& c : cases) {
    Write(c.file);
    sys->messageBoxes.clear();
    try {
      LoadGameData();
      ADD_FAILURE() << "LoadGameData returned";
    } catch (const ProgramExit& e) {
      EXPECT_NE(e.status, 0);
    }
    ASSERT_EQ(sys->messageBoxes.size(), 1u);
    EXPECT_EQ(sys->messageBoxes[0].substr(0, c.box.size()), c.box);
    EXPECT_NE(sys->messageBoxes[0].find("\nFile: " + (dir_ / "Liste.xml").string()), std::string::npos)
        << sys->messageBoxes[0];
    EXPECT_FALSE(sys->displayOpen);
  }
  // Every name is there, but the dungeon's first kind is too deep to fill
  // depth 1: refused at load, not a level builder drawing for ever.
  {
    std::ifstream in(std::string(VEXHOLM_SOURCE_DIR) + "/media/Liste.xml");
    std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string kobold = "Name=\"Kobold\"";
    size_t at = shipped.find(kobold);
    ASSERT_NE(at, std::string::npos);
    // The search starts at the '<' that opens the Kobold entry, so the first Level="1" after it is
    // taken as the Kobold's. Replacing 9 characters swaps exactly that attribute text for
    // Level="9".
    size_t level = shipped.find("Level=\"1\"", shipped.rfind('<', at));
    ASSERT_NE(level, std::string::npos);
    shipped.replace(level, 9, "Level=\"9\"");
    Write(shipped);
    sys->messageBoxes.clear();
    EXPECT_THROW(LoadGameData(), ProgramExit);
    ASSERT_EQ(sys->messageBoxes.size(), 1u);
    // The shipped file's fifteenth monster kind is Kobold; a level of 9 cannot fill depth 1, so
    // the load refuses it.
    EXPECT_NE(sys->messageBoxes[0].find("monster kind 15 \"Kobold\" has level 9"), std::string::npos)
        << sys->messageBoxes[0];
  }
  // No file at all.
  std::filesystem::remove(dir_ / "Liste.xml");
  sys->messageBoxes.clear();
  EXPECT_THROW(LoadGameData(), ProgramExit);
  ASSERT_EQ(sys->messageBoxes.size(), 1u);
  EXPECT_EQ(BoxLines(sys->messageBoxes[0]),
            (std::vector<std::string>{"The XML file was not loaded !", "File: " + (dir_ / "Liste.xml").string(),
                                      "cannot open " + (dir_ / "Liste.xml").string() + ": No such file or directory"}));
  // A load that fails leaves the installed tables empty.
  EXPECT_EQ(TileCount(), 0);  // nothing was installed
}

// The data's coordinates point into the sprite sheet Init loaded: a picture
// reaching past it is refused at start-up, by the tile's name.
TEST_F(LoadGameDataTest, ATilePictureOutsideTheSpriteSheetStopsStartUpNamingTheTile) {
  std::string error;
  // Loads the shipped sprite sheet directly, since the tile pictures are checked against its size.
  ASSERT_TRUE(LoadBmp(std::string(VEXHOLM_SOURCE_DIR) + "/media/essentials.bmp", Display.SpriteSheet, error))
      << error;
  std::ifstream in(std::string(VEXHOLM_SOURCE_DIR) + "/media/Liste.xml");
  std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Write(shipped);
  // The unchanged shipped file must load first, both to prove the baseline and to look up
  // Victory's entry number.
  LoadGameData(false);
  ASSERT_TRUE(sys->messageBoxes.empty()) << sys->messageBoxes[0];
  // Captured now so the expected text can name Victory's entry number after the file is changed.
  const int16_t victory = TileIndexLast("Victory");
  const std::string entry = "<Victory SourceBMP=\"essentials.bmp\" XCoord=\"0\" YCoord=\"480\"";
  const size_t at = shipped.find(entry);
  ASSERT_NE(at, std::string::npos);
  // Moving Victory to x = 992 makes its picture span 992..1056, past the 1024-pixel sheet width
  // given in the expected text.
  shipped.replace(at, entry.size(), "<Victory SourceBMP=\"essentials.bmp\" XCoord=\"992\" YCoord=\"480\"");
  Write(shipped);
  EXPECT_THROW(LoadGameData(false), ProgramExit);
  ASSERT_EQ(sys->messageBoxes.size(), 1u);
  // Here the "File: " line comes after the reason, not second as for a file that does not load.
  EXPECT_EQ(BoxLines(sys->messageBoxes[0]),
            (std::vector<std::string>{"The game data in Liste.xml cannot be used:",
                                      "the tile \"Victory\" (entry " + std::to_string(victory) +
                                          ") takes (992,480)-(1056,544) of essentials.bmp, which is 1024 x 544",
                                      "File: " + (dir_ / "Liste.xml").string()}));
}

// A Liste.xml that is a named pipe used to hold start-up for ever, and a
// huge one was read whole before it was refused.
TEST_F(LoadGameDataTest, AListeThatIsNoRegularFileOfASaneSizeIsNotLoaded) {
  // Each case replaces Liste.xml with one of the kOddFiles kinds; SCOPED_TRACE labels any failure
  // with the case's description.
  for (const OddFileCase& c : kOddFiles) {
    SCOPED_TRACE(c.what);
    MakeOddFile(dir_ / "Liste.xml", c.kind);
    sys->messageBoxes.clear();
    // Both the direct parse and LoadGameData run inside FinishesWithoutWaiting with the file's
    // path.
    FinishesWithoutWaiting(dir_ / "Liste.xml", [this] {
      EXPECT_EQ(ParseGameDataFile((dir_ / "Liste.xml").string()).Result, GameDataLoad::Outcome::NotLoaded);
      EXPECT_THROW(LoadGameData(), ProgramExit);
    });
    ASSERT_EQ(sys->messageBoxes.size(), 1u);
    const auto box = BoxLines(sys->messageBoxes[0]);
    ASSERT_EQ(box.size(), 3u) << sys->messageBoxes[0];
    EXPECT_EQ(box[0], "The XML file was not loaded !");
    EXPECT_EQ(box[1], "File: " + (dir_ / "Liste.xml").string());
    // The third line states the reason and begins with the path followed by " is ".
    EXPECT_EQ(box[2].rfind((dir_ / "Liste.xml").string() + " is ", 0), 0u) << "the reason: " << box[2];
  }
}

}  // namespace
}  // namespace vx
