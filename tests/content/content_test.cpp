// Checks the shipped content against everything the game relies on: the
// game data, the village map, the sprite sheets, the sounds, the pictures
// and the credits. Every failure names the rule it breaks (the numbering
// follows the content checklist kept with the team's notes) and the entry.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/gamedata_reader.h"
#include "kit/shipped_gamedata.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "dungeon/village.h"
#include "game_test.h"
#include "platform/sound.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// VEXHOLM_SOURCE_DIR is fixed at build time, so the checks read the content in the source tree.
fs::path Media() { return fs::path(VEXHOLM_SOURCE_DIR) / "media"; }

// Prefix for failure messages, e.g. Rule(6) gives "rule 6: ".
std::string Rule(int n) { return "rule " + std::to_string(n) + ": "; }

// Only bytes 32 to 126 pass, so tab and newline fail too. Where char is signed, bytes of 128 and
// above are negative and fail c >= 32.
bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 32 && c < 127; });
}

// Empty fields are kept: "a,,b" gives {"a", "", "b"} and "" gives {""}. The result always has one
// more element than there are separators, because the last field is pushed after the loop.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

// ---------------------------------------------------------------------------
// "Liste.xml" as written: sections, entries and their attribute texts.

const std::vector<std::string> kCommonFour = {"SourceBMP", "XCoord", "YCoord", "Passable"};
// The attributes each section needs on top of kCommonFour. A section missing from this map, such
// as Effects or Features, needs only the four.
const std::map<std::string, std::vector<std::string>> kSectionReads = {
    {"Player", {"Name"}},
    {"Monsters",
     {"Name", "Level", "HPRoll", "HPSides", "DamRoll", "DamSides", "Dam2Roll", "Dam2Sides", "Dam3Roll", "Dam3Sides",
      "AC", "Sleep", "DetectRadius", "ExpForKill", "AttackTypes", "AttackDesc", "Weapon", "Spells", "MoveType",
      "Speed", "Carries", "MaxGoldObj", "Multiply", "Invisible", "ThroughDoor", "ThroughWall", "ThroughCreat",
      "PicksUp", "Digs", "Def", "Intel"}},
    {"Weapons", {"Name", "Type", "DamRoll", "DamSides", "Level", "Weight", "Value"}},
    {"Armor", {"Name", "Type", "DamRoll", "DamSides", "AC", "Level", "Weight", "Value"}},
    {"Objects", {"Name", "Type", "Level", "Weight", "Value"}},
    {"Potions", {"Name", "Type", "Level", "Weight", "Value"}},
    {"Spells", {"Name", "Level", "DamRoll", "DamSides", "Range", "ManaCost", "SpellFail"}},
    {"Terrain", {"Type"}},
};
// These attributes must be plain whole numbers within int16_t range; the two in kInt32Attrs only
// need to fit int32_t.
const std::set<std::string> kInt16Attrs = {"XCoord", "YCoord", "Level", "HPRoll", "HPSides", "DamRoll", "DamSides",
                                           "Dam2Roll", "Dam2Sides", "Dam3Roll", "Dam3Sides", "AC", "Sleep",
                                           "DetectRadius", "ExpForKill", "Speed", "Intel", "Range", "ManaCost",
                                           "SpellFail"};
const std::set<std::string> kInt32Attrs = {"Weight", "Value"};
// Flags must read exactly "Yes" or "No".
const std::set<std::string> kFlagAttrs = {"Multiply", "Invisible", "ThroughDoor", "ThroughWall", "ThroughCreat",
                                          "PicksUp", "Digs"};
// The four sections whose entries are item kinds. Their tiles are named by the Name attribute.
const std::set<std::string> kItemSections = {"Weapons", "Armor", "Objects", "Potions"};

struct RawEntry {
  // A 1-based count across every section in file order. Entry N of Raw().Entries therefore has
  // Tile N + 1.
  int Tile = 0;
  std::string Section, Element, TileName;
  std::map<std::string, std::string> Attrs;
  bool Has(const std::string& a) const { return Attrs.count(a) != 0; }
  // Returns "" for an absent attribute, so callers cannot tell a missing value from an empty one;
  // Has makes that distinction.
  std::string Get(const std::string& a) const {
    auto it = Attrs.find(a);
    return it == Attrs.end() ? "" : it->second;
  }
  std::string Where() const {
    return "tile " + std::to_string(Tile) + " \"" + TileName + "\" (" + Section + ")";
  }
};

struct RawListe {
  std::string LoadError;
  std::vector<std::string> Sections;
  // Filled only with nodes that are not elements inside a section. Top-level non-elements between
  // sections are skipped silently.
  std::vector<std::string> Stray;  // what stands between entries, with the entry before it
  std::vector<RawEntry> Entries;
};

// The file is parsed once into a function-local static and shared by every test. A parse failure
// leaves only LoadError set, with no sections or entries.
const RawListe& Raw() {
  static const RawListe raw = [] {
    RawListe r;
    pugi::xml_document doc;
    // parse_comments and parse_pi keep comments and processing instructions as nodes, so they
    // reach the Stray list. The default parse would drop them unseen.
    pugi::xml_parse_result res = doc.load_file((Media() / "Liste.xml").c_str(),
                                               pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
    if (!res) {
      r.LoadError = res.description();
      return r;
    }
    int tile = 0;
    for (pugi::xml_node section : doc.document_element().children()) {
      if (section.type() != pugi::node_element) continue;
      r.Sections.push_back(section.name());
      std::string last = "(start of " + std::string(section.name()) + ")";
      for (pugi::xml_node n : section.children()) {
        if (n.type() != pugi::node_element) {
          r.Stray.push_back(std::string(section.name()) + " after " + last);
          continue;
        }
        RawEntry e;
        e.Tile = ++tile;
        e.Section = section.name();
        e.Element = n.name();
        for (pugi::xml_attribute a : n.attributes()) e.Attrs[a.name()] = a.value();
        // Player, monster and item entries are known by their Name attribute. Terrain, Spells and
        // the tile-only sections are known by their element name.
        bool byName = e.Section == "Player" || e.Section == "Monsters" || kItemSections.count(e.Section);
        e.TileName = byName ? e.Get("Name") : e.Element;
        // Remembered so that stray text after this entry can be reported as following it.
        last = e.Where();
        r.Entries.push_back(e);
      }
    }
    return r;
  }();
  return raw;
}

// The pointers point into the static RawListe, so they stay valid for the whole run.
std::vector<const RawEntry*> RawSection(const std::string& section) {
  std::vector<const RawEntry*> out;
  for (const RawEntry& e : Raw().Entries)
    if (e.Section == section) out.push_back(&e);
  return out;
}

// Keeps file order across the four item sections; the item-kind tests count on this order.
std::vector<const RawEntry*> RawItems() {
  std::vector<const RawEntry*> out;
  for (const RawEntry& e : Raw().Entries)
    if (kItemSections.count(e.Section)) out.push_back(&e);
  return out;
}

// The box the game would show on reading the shipped data; "" when it reads.
const std::string& GameReadError() {
  // The game's own reader runs once. Its box text is kept only on failure, so "" means the data
  // reads.
  static const std::string error = [] {
    GameDataLoad load = ParseGameDataFile((Media() / "Liste.xml").string());
    return load.Ok() ? std::string() : load.BoxText();
  }();
  return error;
}

// Checks of files that need no game data.
using ContentTest = GameTest;

// Checks of the game data, read by the game's own reader.
class ListeTest : public GameTest {
 protected:
  // The checks run in order. The raw XML must parse, the game's reader must accept it, and only
  // then are the shipped tables loaded. A fatal failure here skips the test body.
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_EQ(Raw().LoadError, "") << Rule(1) << "media/Liste.xml is not well-formed XML";
    ASSERT_EQ(GameReadError(), "") << Rule(1) << "the game cannot read media/Liste.xml";
    UseShippedGameData();
    // Equal counts let a tile index t and Raw().Entries[t - 1] be taken as the same entry.
    ASSERT_EQ(TileCount(), static_cast<int16_t>(Raw().Entries.size()))
        << "the game's reader and this test count the entries differently";
  }
  static const GameDataTables& T() { return ShippedGameData(); }
  // Labels a monster row by its index and name for failure messages.
  static std::string KindWhere(int k) { return "kind " + std::to_string(k) + " \"" + MonsterTypes[k].Name + "\""; }
  static int16_t Tile(const std::string& name) { return GetTileIndex(name); }
};

// ---------------------------------------------------------------------------
// Structure of "Liste.xml" (rules 1-6).

TEST_F(ContentTest, ListeHasOnlyEntriesInsideItsSections) {
  ASSERT_EQ(Raw().LoadError, "") << Rule(1) << "media/Liste.xml is not well-formed XML";
  // Each stray node is its own failure, naming its section and the entry before it.
  for (const std::string& s : Raw().Stray) ADD_FAILURE() << Rule(1) << "a comment or text inside section " << s;
  const std::set<std::string> known = {"Player", "Monsters", "Weapons", "Armor", "Objects", "Potions", "Spells",
                                       "Terrain"};
  std::set<std::string> tileOnly;
  for (const std::string& s : Raw().Sections) {
    // Any section outside the eight the game reads is collected as tile-only.
    if (!known.count(s)) tileOnly.insert(s);
  }
  // Extra sections yield tiles only; these are the ones the content means to have.
  EXPECT_EQ(tileOnly, (std::set<std::string>{"Effects", "Features"})) << Rule(1) << "tile-only sections";
}

TEST_F(ListeTest, TheGameReadsTheDataAndFindsEveryNameItLooksUp) {
  // An empty list means every name the game looks up was found.
  EXPECT_EQ(GameDataProblems(T()), std::vector<std::string>{}) << Rule(1);
}

TEST_F(ContentTest, EveryEntryCarriesWhatItsSectionReadsWithValidValues) {
  ASSERT_EQ(Raw().LoadError, "") << Rule(1) << "media/Liste.xml is not well-formed XML";
  // Allows an optional minus sign and digits only, so "+3", " 3" and "3.0" fail.
  const std::regex integer(R"(-?[0-9]+)");
  for (const RawEntry& e : Raw().Entries) {
    std::vector<std::string> reads = kCommonFour;
    auto it = kSectionReads.find(e.Section);
    // Unlisted sections need only the common four attributes.
    if (it != kSectionReads.end()) reads.insert(reads.end(), it->second.begin(), it->second.end());
    for (const std::string& a : reads) {
      if (!e.Has(a)) {
        ADD_FAILURE() << Rule(2) << e.Where() << " lacks " << a;
        // A missing attribute is reported once; no range or flag checks follow for it.
        continue;
      }
      const std::string v = e.Get(a);
      if (kInt16Attrs.count(a) || kInt32Attrs.count(a)) {
        if (!std::regex_match(v, integer)) {
          ADD_FAILURE() << Rule(3) << e.Where() << ": " << a << " \"" << v << "\" is not a plain whole number";
          continue;
        }
        // Only reached after the regex accepts the text, so stoll sees digits with at most a
        // leading minus.
        const long long n = std::stoll(v);
        const bool wide = kInt32Attrs.count(a) != 0;
        EXPECT_TRUE(wide ? (n >= INT32_MIN && n <= INT32_MAX) : (n >= INT16_MIN && n <= INT16_MAX))
            << Rule(3) << e.Where() << ": " << a << " " << n << " is out of range";
      }
      if (kFlagAttrs.count(a)) {
        EXPECT_TRUE(v == "Yes" || v == "No") << Rule(4) << e.Where() << ": " << a << " \"" << v << "\"";
      }
    }
    // Passable gets its own check under rule 5, apart from the flag attributes.
    EXPECT_TRUE(e.Get("Passable") == "Yes" || e.Get("Passable") == "No")
        << Rule(5) << e.Where() << ": Passable \"" << e.Get("Passable") << "\"";
    EXPECT_EQ(e.Get("SourceBMP"), "essentials.bmp") << Rule(2) << e.Where();
    // Every text the game may save or show is plain ASCII and fits a saved
    // text's length byte.
    for (const auto& [a, v] : e.Attrs) {
      EXPECT_TRUE(IsAscii(v)) << "rule G1: " << e.Where() << ": " << a << " is not ASCII";
      EXPECT_LE(v.size(), 255u) << "rule G1: " << e.Where() << ": " << a << " is too long to save";
    }
  }
  // 490 is the number of entries the game reads. The spare count is recorded as a test property
  // even when the check passes.
  const int spare = 490 - static_cast<int>(Raw().Entries.size());
  EXPECT_GE(spare, 0) << Rule(6) << Raw().Entries.size() << " entries, the game reads 490";
  RecordProperty("SpareEntries", spare);
}

// ---------------------------------------------------------------------------
// Tile names (rules 7-10).

TEST_F(ListeTest, TileNamesAreUniqueAndEveryNamedTileExists) {
  // Maps each tile name to the first tile that used it, so a repeat can name the earlier tile.
  std::map<std::string, int> seen;
  for (const RawEntry& e : Raw().Entries) {
    EXPECT_FALSE(e.TileName.empty()) << Rule(7) << e.Where() << " has no tile name";
    // emplace fails on a duplicate and leaves the iterator on the existing entry.
    auto [it, fresh] = seen.emplace(e.TileName, e.Tile);
    EXPECT_TRUE(fresh) << Rule(7) << e.Where() << " repeats the name of tile " << it->second;
  }
  // Each element holds a name and a pointer to the NamedTiles field it fills. A field still 0
  // means the name found no tile. Fields before index 86 are tagged "(read)" in the message.
  const auto& named = NamedTileNames();
  for (size_t i = 0; i < named.size(); ++i)
    EXPECT_NE(NamedTiles.*named[i].Field, 0) << Rule(8) << "named tile \"" << named[i].Name << "\"" << (i < 86 ? " (read)" : "");
}

TEST_F(ListeTest, EveryNameLookedUpAtRunTimeIsATile) {
  // Names the code looks up directly. The loops below add every item and monster kind name.
  std::vector<std::string> names = {
      "SporeCloud", "Vomit", "Victory", "Fire", "Acid", "Frost", "MagicMissile", "Blindness", "MissileVert",
      "MissileHoriz", "MissileSlash", "MissileInvSlash", "StinkBall", "StinkingCloud", "Smoke", "Stardust", "Bash",
      "Rubble", "Magic Missile", "Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
      "Minus", "Plus", "Opal", "Sapphire", "Ruby", "Diamond", "Emerald", "Gold Coins", "Bag of Gold Coins",
      "Dead Kobold", "Dead Orc", "Dead Rogue", "Dead Mage", "Blood", "Bones", "Mud", "Meat", "Apple",
      "Pint of Ale", "Scroll", "Necromancer's Tome", "Beginner's Magik", "Ancient Ruby Amulet", "Lord Nargoth",
      "Tombstone", "Black", "DetectDoor", "DetectTrap", "StairsDown", "StairsUp", "Tapped Barrel", "Rubble"};
  // Every item kind and monster kind is drawn by the tile of its name.
  for (long long k = 1; k <= ItemKinds.Last(); ++k) names.push_back(ItemKinds[k].Name);
  // Monster kinds are drawn by the tile of the same name, so each must exist.
  for (int k = 1; k <= MonsterTypeCount(); ++k) names.push_back(MonsterTypes[k].Name);
  // GetTileIndex returns 0 when it finds no tile of that name.
  for (const std::string& n : names) EXPECT_NE(Tile(n), 0) << Rule(9) << "no tile named \"" << n << "\"";
}

TEST_F(ListeTest, MapTilesHaveThePassableTextsTheirRolesNeed) {
  struct Case {
    const char* Name;
    const char* Passable;
  };
  // Each tile's role on the map decides its Passable text: walls, doors, water and fountains
  // block; floors, stairs and open passages do not.
  const Case cases[] = {
      {"Wall", "No"},          {"Earth", "No"},          {"Quartz", "No"},          {"Door", "No"},
      {"SecretDoor", "No"},    {"DamagedWall", "No"},    {"RockHeap", "No"},        {"TorchWall", "No"},
      {"Fountain", "No"},      {"LimeStoneWall", "No"},  {"ShadedWall", "No"},      {"Water", "No"},
      {"Floor", "Yes"},        {"FloorBoards", "Yes"},   {"GreyFloor", "Yes"},      {"SlabFloor", "Yes"},
      {"Grass", "Yes"},        {"RedCarpet", "Yes"},     {"StoneFloor", "Yes"},     {"FloorVariant1", "Yes"},
      {"FloorVariant2", "Yes"}, {"FloorVariant3", "Yes"}, {"StoneFloorVariant1", "Yes"},
      {"StoneFloorVariant2", "Yes"}, {"SlabFloorVariant1", "Yes"}, {"SlabFloorVariant2", "Yes"},
      {"OpenDoor", "Yes"},     {"BrokenDoor", "Yes"},    {"OpenSecretDoor", "Yes"}, {"BrokenWall", "Yes"},
      {"StairsUp", "Yes"},     {"StairsDown", "Yes"},    {"Black", "Yes"},          {"StepsVert", "Yes"},
      {"TowerGateLeft", "Yes"}, {"TowerGateCenter", "Yes"}, {"TowerGateRight", "Yes"}};
  for (const Case& c : cases) {
    const int16_t t = Tile(c.Name);
    ASSERT_NE(t, 0) << Rule(10) << c.Name;
    EXPECT_EQ(TileTable[t].Passable, c.Passable) << Rule(10) << "\"" << c.Name << "\"";
    // Map tiles come from the Terrain section, so they are drawn opaque.
    EXPECT_EQ(Raw().Entries[static_cast<size_t>(t - 1)].Section, "Terrain") << Rule(10) << "\"" << c.Name << "\"";
  }
}

// ---------------------------------------------------------------------------
// Monster kinds (rules 11-23).

TEST_F(ListeTest, MonsterRowsFollowTheDepthOrderAndHoldTheNamedKinds) {
  // Both the raw section and the game's table must hold exactly 187 monster rows.
  ASSERT_EQ(RawSection("Monsters").size(), 187u) << Rule(11);
  ASSERT_EQ(MonsterTypeCount(), 187) << Rule(11);
  // Kind 15 begins the dungeon rows and must be shallow enough for the first level.
  EXPECT_LE(MonsterTypes[15].Level, 1) << Rule(12) << KindWhere(15);
  // From kind 16 on, each row's Level is at least the previous one's.
  for (int k = 16; k <= 187; ++k)
    EXPECT_LE(MonsterTypes[k - 1].Level, MonsterTypes[k].Level) << Rule(12) << KindWhere(k) << " is shallower than kind " << k - 1;
  for (int d = 1; d <= 25; ++d) {
    int count = 0;
    // Kind 187 is left out of this count.
    for (int k = 15; k <= 186; ++k) count += MonsterTypes[k].Level == d;
    // Several kinds at every depth, so each level draws from a varied range.
    EXPECT_GE(count, 4) << Rule(13) << "depth " << d << " has " << count << " kinds of its own level";
  }
  // Maps each name to the rows that use it, so a repeat lists every row.
  std::map<std::string, std::vector<int>> rows;
  for (int k = 1; k <= 187; ++k) rows[MonsterTypes[k].Name].push_back(k);
  for (const auto& [name, at] : rows) EXPECT_EQ(at.size(), 1u) << Rule(14) << "\"" << name << "\" is in several rows";
  struct Where {
    const char* Name;
    int First, Last;
  };
  // Index ranges per name. Rows 1 to 5 hold the fixed village cast, 6 to 14 the townsfolk, and 15
  // onward the dungeon kinds. The Preacher Troll must lie before row 187.
  const Where required[] = {
      {"Lord Nargoth", 1, 5},   {"Tower Guard", 1, 5},  {"Underling", 1, 5},     {"Shopkeeper", 1, 5},
      {"Alchemist", 1, 5},      {"Servant", 6, 14},     {"Kobold", 15, 187},     {"Orc", 15, 187},
      {"Orc Warrior", 15, 187}, {"Hok-Bar Orc", 15, 187}, {"Troll", 15, 187},    {"Preacher Troll", 15, 186},
      // Names with rules of their own (corpses, village confusion, spore clouds, the shriek).
      {"Novice Mage", 15, 187}, {"Novice Rogue", 15, 187}, {"Novice Priest", 15, 187}, {"Novice Warrior", 15, 187},
      {"Pitiful Looking Beggar", 6, 14}, {"Mangy-Looking Leper", 6, 14}, {"Blubbering Idiot", 6, 14},
      {"Happy, Singing Drunk", 6, 14}, {"Squint-Eyed Rogue", 6, 14}, {"Mean Looking Mercenary", 6, 14},
      {"Battle-Scarred Veteran", 6, 14}, {"Filthy Street Urchin", 6, 14}, {"Grey Mushroom Patch", 15, 187},
      {"Yellow Mushroom Patch", 15, 187}, {"Shrieker Mushroom", 15, 187}};
  for (const Where& w : required) {
    const int16_t k = MonsterIndexByName(w.Name);
    // ASSERT stops at the first missing name, because the index would be unusable below.
    ASSERT_TRUE(IsMonsterKind(k)) << Rule(14) << "no monster kind \"" << w.Name << "\"";
    EXPECT_GE(k, w.First) << Rule(15) << KindWhere(k);
    EXPECT_LE(k, w.Last) << Rule(15) << KindWhere(k);
  }
  // The guard kinds must exist at the depths whose guard rooms use them.
  const std::pair<const char*, int> guards[] = {{"Kobold", 4}, {"Orc", 9}, {"Orc Warrior", 14}, {"Hok-Bar Orc", 19},
                                                {"Troll", 25}};
  for (const auto& [name, deepest] : guards)
    EXPECT_LE(MonsterTypes[MonsterIndexByName(name)].Level, deepest) << Rule(14) << "guard kind \"" << name << "\"";
  // The village's drunk and idiot are confused only with the simplest mind.
  for (const char* name : {"Blubbering Idiot", "Happy, Singing Drunk"})
    EXPECT_EQ(MonsterTypes[MonsterIndexByName(name)].Intel, 1) << Rule(15) << name;
}

TEST_F(ListeTest, ExactlyOneKindWinsTheGame) {
  std::vector<int> winners;
  // Counts kinds whose Def contains "WTG" as found by InStrNoCase.
  for (int k = 1; k <= 187; ++k)
    if (InStrNoCase(MonsterTypes[k].Def, "WTG") != 0) winners.push_back(k);
  ASSERT_EQ(winners.size(), 1u) << Rule(17) << "kinds with WTG";
  const int k = winners[0];
  EXPECT_EQ(MonsterTypes[k].Name, "Preacher Troll") << Rule(17) << KindWhere(k);
  EXPECT_GE(k, 15) << Rule(17) << KindWhere(k);
  EXPECT_LE(k, 186) << Rule(17) << KindWhere(k);
  EXPECT_LE(MonsterTypes[k].Level, 25) << Rule(17) << KindWhere(k);
}

TEST_F(ListeTest, MonsterAttacksSpellsMovesAndDropsUseTheGameVocabulary) {
  // Codes allowed between the "+" signs of AttackTypes.
  const std::set<std::string> codes = {"N",  "C",  "PS", "F",  "FI", "AC",  "CO", "LI", "CR", "BL", "PA", "P",
                                       "LD", "LC", "LIN", "LW", "LE", "AG", "DI", "EC", "EF", "SM", "SO"};
  // One to three numbers from 1 to 20, separated by commas. "3,12" matches; "0", "21" and
  // "3,4,5,6" do not.
  const std::regex verbs(R"(([1-9]|1[0-9]|20)(,([1-9]|1[0-9]|20)){0,2})");
  // Either "0", or a number followed by one to eight comma-led spell codes, e.g. "5,DM,FI".
  const std::regex spells(R"(0|\d+(,(DM|CLW|CSW|TS|TL|TPM|CC|CF|CB|SM|SU|SP|PA|BL|BG|BA|FR|FI)){1,8})");
  const std::set<std::string> moves = {"Normal", "AttackOnly", "Normal+20", "Normal+40", "Normal+75", "none"};
  // Either "0", or dice of one digit each, with an optional number of up to two digits: "2d6" and
  // "1d4,15" match, "10d6" does not.
  const std::regex drops(R"(0|[0-9]d[0-9](,[0-9]{1,2})?)");
  const std::set<std::string> defs = {"WTG", "MHP", "HSA", "HSE", "HSU", "HSD", "HFI", "HFR", "HSM", "HLW", "CCS", "CSI"};
  for (int k = 1; k <= 187; ++k) {
    const MonsterType& m = MonsterTypes[k];
    const std::string at = KindWhere(k);
    EXPECT_LE(m.Name.size(), 24u) << "rule G2: " << at << " name too long for the messages";
    EXPECT_TRUE(IsAscii(m.Name)) << "rule G1: " << at;
    // Attacks: "none", or codes joined by "+" matching the verbs one to one.
    const int nVerbs = static_cast<int>(Split(m.AttackDesc, ',').size());
    EXPECT_TRUE(std::regex_match(m.AttackDesc, verbs)) << Rule(18) << at << ": AttackDesc \"" << m.AttackDesc << "\"";
    if (m.AttackTypes != "none") {
      const auto parts = Split(m.AttackTypes, '+');
      for (const std::string& c : parts) EXPECT_TRUE(codes.count(c)) << Rule(18) << at << ": attack code \"" << c << "\"";
      // One code stands for all the verbs; several codes must pair with the verbs one to one.
      if (parts.size() > 1) {
        EXPECT_EQ(static_cast<int>(parts.size()), nVerbs) << Rule(18) << at << ": codes and verbs differ in number";
      }
    }
    EXPECT_TRUE(std::regex_match(m.Spells, spells)) << Rule(19) << at << ": Spells \"" << m.Spells << "\"";
    if (m.Spells != "0") {
      EXPECT_TRUE(m.ThroughDoor) << Rule(19) << at << " casts but cannot cast at range (ThroughDoor)";
    }
    EXPECT_TRUE(moves.count(m.MoveType)) << Rule(20) << at << ": MoveType \"" << m.MoveType << "\"";
    EXPECT_TRUE(m.Carries == "0" || m.Carries == "G" || m.Carries == "O" || m.Carries == "GO")
        << Rule(21) << at << ": Carries \"" << m.Carries << "\"";
    EXPECT_TRUE(std::regex_match(m.MaxGoldObj, drops)) << Rule(21) << at << ": MaxGoldObj \"" << m.MaxGoldObj << "\"";
    // Carries and MaxGoldObj must both be "0" or both be something else.
    EXPECT_EQ(m.Carries == "0", m.MaxGoldObj == "0") << Rule(21) << at << ": carries nothing or drops nothing, not one of them";
    EXPECT_TRUE(m.Intel >= 1 && m.Intel <= 4) << Rule(22) << at << ": Intel " << m.Intel;
    EXPECT_TRUE(m.Speed >= 9 && m.Speed <= 13) << Rule(22) << at << ": Speed " << m.Speed;
    EXPECT_TRUE(m.HPSides >= 2 || m.HPRoll == 1) << Rule(22) << at << ": hit dice " << m.HPRoll << "d" << m.HPSides;
    EXPECT_GE(m.HPRoll, 1) << Rule(22) << at;
    // The product is the greatest roll of the hit dice; for example, 20d20 gives 400. It must stay
    // below 32768.
    EXPECT_LT(m.HPRoll * m.HPSides, 32768) << Rule(22) << at << ": maximum hit points";
    // The guard matters: Split("") yields {""}, which would fail the code check.
    if (!m.Def.empty()) {
      for (const std::string& d : Split(m.Def, ',')) EXPECT_TRUE(defs.count(d)) << Rule(22) << at << ": Def code \"" << d << "\"";
    }
    EXPECT_GE(m.ExpForKill, 0) << Rule(22) << at;
    EXPECT_TRUE(m.AC >= 0 && m.Sleep >= 0 && m.DetectRadius >= 1) << Rule(22) << at;
    // Rows 6 to 14 are the townsfolk.
    if (k >= 6 && k <= 14) {
      // Townsfolk may turn on the player at random: they stay harmless and
      // give no experience.
      EXPECT_EQ(m.Level, 0) << Rule(15) << at;
      EXPECT_LE(m.DamRoll * m.DamSides, 8) << Rule(15) << at;
    }
  }
}

TEST_F(ListeTest, TheDungeonHoldsEveryKindOfBehaviour) {
  struct Trait {
    const char* What;
    std::function<bool(const MonsterType&)> Has;
    // The trait must occur in some dungeon kind whose Level is at most this.
    int MaxLevel;  // some kind this shallow
  };
  // Builds a predicate that is true when the kind's Def contains the given code.
  auto def = [](const char* code) { return [code](const MonsterType& m) { return InStrNoCase(m.Def, code) != 0; }; };
  const Trait traits[] = {
      {"undead (HSU), for the undead summons", def("HSU"), 5},
      {"breeders", [](const MonsterType& m) { return m.Multiply; }, 2},
      {"invisible kinds", [](const MonsterType& m) { return m.Invisible; }, 3},
      {"thieves", [](const MonsterType& m) {
         for (const std::string& c : Split(m.AttackTypes, '+'))
           if (c == "SM" || c == "SO") return true;
         return false;
       }, 2},
      {"casters", [](const MonsterType& m) { return m.Spells != "0"; }, 2},
      {"breathers", [](const MonsterType& m) {
         // A function-local static, so the pattern is compiled once for all kinds.
         static const std::regex breath(",(BL|BG|BA|FR|FI)");
         return std::regex_search(m.Spells, breath);
       }, 20},
      {"diggers", [](const MonsterType& m) { return m.Digs; }, 10},
      {"stone (HSM)", def("HSM"), 10},
      {"light-sensitive (HLW)", def("HLW"), 6},
      {"sleep-immune (CCS)", def("CCS"), 1},
  };
  for (const Trait& t : traits) {
    // 99 is above any level, so a trait that no kind has fails the comparison below.
    int shallowest = 99;
    // Only the dungeon rows 15 to 186 are searched, the same range as the per-depth count.
    for (int k = 15; k <= 186; ++k)
      if (t.Has(MonsterTypes[k])) shallowest = std::min<int>(shallowest, MonsterTypes[k].Level);
    EXPECT_LE(shallowest, t.MaxLevel) << Rule(23) << t.What;
  }
}

// ---------------------------------------------------------------------------
// Item kinds (rules 24-30).

TEST_F(ListeTest, TheFirst109ItemEntriesAreAllKinds) {
  const auto items = RawItems();
  ASSERT_GE(items.size(), 109u) << Rule(24);
  for (size_t i = 0; i < 109; ++i) {
    // Items come in file order across the four item sections, so these are the first 109 item
    // entries.
    const int level = std::stoi(items[i]->Get("Level"));
    EXPECT_TRUE(level >= 0 && level <= 50) << Rule(24) << items[i]->Where() << ": Level " << level;
  }
  // The game must count exactly 109 item kinds.
  EXPECT_EQ(ItemKindCount(), 109) << Rule(24);
}

TEST_F(ListeTest, ItemKindsLookedUpByNameHaveTheirTypeAndPlace) {
  struct Case {
    const char* Name;
    const char* Type;
    const char* Passable;
    // An empty optional skips that check, so only the listed values are compared.
    std::optional<int32_t> Weight;
    std::optional<int> Level;
    bool NeedsValue;
  };
  const Case cases[] = {
      {"Dagger (Bodkin)", "Sword", "Yes", {}, {}, true},
      {"Beginner's Magik", "Book", "Yes", {}, {}, false},
      {"Necromancer's Tome", "Book", "Yes", {}, {}, false},
      {"Chest", "Chest", "No", 40000, {}, false},
      {"Small Iron Chest", "Chest", "No", 5000, {}, false},
      {"Vomit", "Vomit", "Yes", {}, {}, false},
      {"Blood", "Blood", "Yes", {}, {}, false},
      {"Mud", "Mud", "Yes", 200000, {}, false},
      {"Bones", "Bones", "Yes", {}, 0, false},
      {"Dead Kobold", "Cadaver", "Yes", {}, {}, false},
      {"Dead Orc", "Cadaver", "Yes", {}, {}, false},
      {"Dead Rogue", "Cadaver", "Yes", {}, {}, false},
      {"Dead Mage", "Cadaver", "Yes", {}, {}, false},
      {"Gold Coins", "Gold", "Yes", {}, 0, false},
      {"Bag of Gold Coins", "Gold", "Yes", {}, {}, false},
      {"Opal", "Gem", "Yes", {}, {}, false},
      {"Sapphire", "Gem", "Yes", {}, {}, false},
      {"Ruby", "Gem", "Yes", {}, {}, false},
      {"Diamond", "Gem", "Yes", {}, {}, false},
      {"Emerald", "Gem", "Yes", {}, {}, false},
      {"Meat", "Food", "Yes", {}, {}, false},
      {"Apple", "Food", "Yes", {}, {}, false},
      {"Red Mushroom", "Food", "Yes", {}, {}, false},
      {"Iron Spike", "Spike", "Yes", {}, {}, true},
      {"Pint of Ale", "Ale", "Yes", {}, {}, true},
      {"Scroll", "Scroll", "Yes", {}, 0, true},
      {"Ancient Ruby Amulet", "Amulet", "Yes", {}, {}, false},
      {"Ancient Ruby Amulet of the Overseer", "Artifact", "Yes", {}, {}, false},
      {"Gold Ring", "Ring", "Yes", {}, {}, false},
      {"Cloak", "Cloak", "Yes", {}, {}, false},
      {"Silver Crown", "Helm", "Yes", {}, {}, false},
      {"Dwarven Pick", "Digging", "Yes", {}, {}, false},
      {"Dwarven Shovel", "Digging", "Yes", {}, {}, false},
      {"Iron Helm", "Helm", "Yes", {}, {}, false},
      {"Soft Leather Armor", "Armor", "Yes", {}, {}, false},
      {"Thrusting Sword (Bilbo)", "Sword", "Yes", {}, {}, false},
      {"Red Potion", "Potion", "Yes", {}, {}, false},
      {"Blue Potion", "Potion", "Yes", {}, {}, false},
      {"Green Potion", "Potion", "Yes", {}, {}, false},
  };
  for (const Case& c : cases) {
    const int16_t k = ItemIndexByName(c.Name);
    // Names beyond the first 109 are not item kinds, so IsItemKind fails for them.
    ASSERT_TRUE(IsItemKind(k)) << Rule(25) << "no item kind \"" << c.Name << "\" among the first 109";
    const ItemKind& it = ItemKinds[k];
    EXPECT_EQ(it.Type, c.Type) << Rule(25) << "\"" << c.Name << "\"";
    EXPECT_EQ(it.Passable, c.Passable) << Rule(25) << "\"" << c.Name << "\"";
    if (c.Weight) {
      EXPECT_EQ(it.Weight, *c.Weight) << Rule(25) << "\"" << c.Name << "\"";
    }
    if (c.Level) {
      EXPECT_EQ(it.Level, *c.Level) << Rule(25) << "\"" << c.Name << "\"";
    }
    if (c.NeedsValue) {
      EXPECT_GT(it.Value, 0) << Rule(25) << "\"" << c.Name << "\"";
    }
  }
  const int16_t overseer = ItemIndexByName("Ancient Ruby Amulet of the Overseer");
  // The overseer's amulet must lie between Levels 20 and 25.
  EXPECT_TRUE(ItemKinds[overseer].Level >= 20 && ItemKinds[overseer].Level <= 25) << Rule(25) << "the overseer's amulet";
  // Village furniture: no one can lift it and random placement never draws it.
  const std::set<std::string> refused = {"Treasure", "Gold", "Gem", "Mud", "Cadaver", "Pillar", "Blood", "Vomit",
                                         "Altar", "Ring", "Amulet", "Scroll", "Potion", "Wand", "Staff", "Book"};
  // "Chair " with a trailing space is a separate kind from "Chair" and is looked up as written;
  // the village cast list uses both.
  for (const char* name : {"Barrel", "Empty Barrel", "Tapped Barrel", "Chair", "Chair ", "Table"}) {
    const int16_t k = ItemIndexByName(name);
    ASSERT_TRUE(IsItemKind(k)) << Rule(25) << "no furniture kind \"" << name << "\"";
    const ItemKind& it = ItemKinds[k];
    EXPECT_FALSE(refused.count(it.Type)) << Rule(25) << "\"" << name << "\" Type " << it.Type;
    EXPECT_EQ(it.Passable, "No") << Rule(25) << "\"" << name << "\"";
    // Levels 26 to 50 lie above every draw limit KindsUpTo receives for depths 1 to 25, so random
    // placement never reaches furniture.
    EXPECT_GE(it.Weight, 100000) << Rule(25) << "\"" << name << "\"";
    EXPECT_TRUE(it.Level >= 26 && it.Level <= 50) << Rule(25) << "\"" << name << "\" Level " << it.Level;
  }
  bool shallowGem = false;
  // The quartz draw starts at depth 8, so a gem of Level 8 or less must exist.
  for (long long k = 1; k <= ItemKinds.Last(); ++k) shallowGem |= ItemKinds[k].Type == "Gem" && ItemKinds[k].Level <= 8;
  EXPECT_TRUE(shallowGem) << Rule(25) << "no gem of Level 8 or less for quartz veins";
}

TEST_F(ListeTest, ItemTypesNamesAndValuesFollowTheRules) {
  const std::set<std::string> types = {
      "Sword",  "Hafted", "Pole",    "Digging", "Armor",     "Shield",   "Helm",   "Cloak", "Gloves", "Boots",
      "Ring",   "Amulet", "Wand",    "Staff",   "Potion",    "Scroll",   "Food",   "Ale",   "Book",   "Gem",
      "Gold",   "Spike",  "Chest",   "Cadaver", "Blood",     "Vomit",    "Mud",    "Bones", "Furniture",
      "Artifact", "Treasure"};
  // These types fail rule 26 even though the Armory list names Dagger and Axe.
  const std::set<std::string> avoid = {"Dagger", "Axe", "Bow"};  // not wieldable or never generated
  const std::set<std::string> wearable = {"Armor", "Shield", "Helm", "Cloak", "Gloves", "Boots"};
  for (const RawEntry* e : RawItems()) {
    // A lower-case copy of the name for the substring checks. Each char goes through unsigned char
    // before tolower, which keeps bytes of 128 and above defined.
    const std::string name = e->Get("Name"), type = e->Get("Type"), lower = [&] {
      std::string s = e->Get("Name");
      for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return s;
    }();
    EXPECT_FALSE(avoid.count(type)) << Rule(26) << e->Where() << ": Type " << type << " cannot be wielded";
    EXPECT_TRUE(types.count(type)) << Rule(26) << e->Where() << ": unknown Type \"" << type << "\"";
    const bool ofAllowed = name == "Pint of Ale" || name == "Bag of Gold Coins" ||
                           name == "Ancient Ruby Amulet of the Overseer";
    // This is a plain substring test, so "of " inside a longer word also fails; only the three
    // names listed above may hold it.
    EXPECT_TRUE(ofAllowed || lower.find("of ") == std::string::npos) << Rule(27) << e->Where() << ": \"of \" cuts the name";
    for (const char* marker : {"(x", "(+", "(-", "+"})
      EXPECT_EQ(lower.find(marker), std::string::npos) << Rule(27) << e->Where() << ": holds \"" << marker << "\"";
    if (type == "Cloak") {
      EXPECT_NE(lower.find("cloak"), std::string::npos) << Rule(27) << e->Where() << ": a cloak must say so";
    }
    // Wearables other than cloaks must not say "cloak", so a cloak is named exactly when it is
    // one.
    if (wearable.count(type) && type != "Cloak") {
      EXPECT_EQ(lower.find("cloak"), std::string::npos) << Rule(27) << e->Where() << ": not a cloak";
    }
    EXPECT_TRUE(IsAscii(name)) << Rule(27) << e->Where();
    // 28 characters at most, with the overseer's amulet the only exception.
    EXPECT_TRUE(name.size() <= 28 || name == "Ancient Ruby Amulet of the Overseer") << Rule(27) << e->Where() << ": too long";
    // The attribute regex checks already passed in another test; values are re-read here from the
    // raw text.
    const long long value = std::stoll(e->Get("Value")), weight = std::stoll(e->Get("Weight"));
    // Value must fit 0 to 32767, and a gem may be worth at most 1310.
    EXPECT_TRUE(value >= 0 && value <= 32767) << Rule(28) << e->Where() << ": Value " << value;
    if (type == "Gem") {
      EXPECT_LE(value, 1310) << Rule(28) << e->Where();
    }
    EXPECT_GE(weight, 0) << Rule(28) << e->Where();
  }
}

// Which kinds the game's magic refuses to place at a depth.
bool AllowedAtDepth(const ItemKind& k, int d) {
  if (k.Type == "Amulet") return d >= 14;
  if (k.Type == "Wand") return d >= 2;
  if (k.Type == "Staff") return d >= 5;
  if (k.Type == "Ring") return d >= 7;
  return true;
}

// The item kinds a draw limited to Level <= `level` can reach (row 1 alone
// when none): the rows are sorted by level, so they are a prefix.
std::vector<const ItemKind*> KindsUpTo(int level) {
  std::vector<const ItemKind*> out;
  for (long long k = 1; k <= ItemKinds.Last(); ++k)
    if (ItemKinds[k].Level <= level) out.push_back(&ItemKinds[k]);
  if (out.empty()) out.push_back(&ItemKinds[1]);
  return out;
}

// exclude flips the type test. With exclude false a kind must have one of the types; with true it
// must have none. For example, a Gem passes {"Gem"} with false and fails it with true.
// AllowedAtDepth must also pass.
bool HasAllowed(const std::vector<const ItemKind*>& kinds, int d, const std::set<std::string>& types, bool exclude) {
  for (const ItemKind* k : kinds)
    if (AllowedAtDepth(*k, d) && (types.count(k->Type) != 0) != exclude) return true;
  return false;
}

TEST_F(ListeTest, EveryTreasureDrawCanEnd) {
  struct Draw {
    const char* What;
    std::set<std::string> Types;
    bool Exclude;
    int FromDepth;
  };
  // Each draw must find at least one kind at every depth from FromDepth to 25. Exclude true means
  // any type outside the list will do.
  const Draw draws[] = {
      {"(a) room objects", {"Treasure", "Gold", "Gem", "Mud", "Cadaver", "Pillar", "Blood", "Vomit", "Altar"}, true, 1},
      {"(b) small chest", {"Potion", "Ring", "Book", "Amulet", "Scroll", "Wand", "Gem"}, false, 1},
      {"(c) big chest", {"Cloak", "Book", "Potion", "Armor", "Sword", "Helm", "Digging", "Amulet", "Scroll", "Shield",
                         "Gold", "Gem", "Hafted"}, false, 1},
      {"(d) rubble", {"Sword", "Armor", "Helm", "Digging", "Gold", "Hafted", "Shield", "Spike", "Bones"}, false, 1},
      {"(e) altar", {"Ring", "Gold", "Amulet", "Gem", "Bones"}, false, 1},
      {"(f) tomb", {"Shield", "Sword", "Armor", "Amulet", "Gold", "Gem", "Bones", "Ring", "Helm", "Hafted", "Cloak"},
       false, 1},
      {"(g) quartz", {"Gem"}, false, 8},
  };
  for (const Draw& dr : draws)
    for (int d = dr.FromDepth; d <= 25; ++d)
      EXPECT_TRUE(HasAllowed(KindsUpTo(d), d, dr.Types, dr.Exclude)) << Rule(29) << dr.What << " at depth " << d;
  const std::set<std::string> dropTypes = {"Potion", "Ring", "Armor", "Wand", "Amulet", "Scroll",
                                           "Sword", "Helm", "Shield", "Hafted", "Cloak"};
  for (int k = 1; k <= 187; ++k) {
    const MonsterType& m = MonsterTypes[k];
    // Kinds whose Carries holds no "O" drop no objects and are skipped.
    if (InStrNoCase(m.Carries, "O") == 0) continue;
    // Village kinds drop at depth 0; any other kind may turn up at depth 1.
    const int d = k <= 14 ? 0 : 1;
    // Their own Level limits what they can drop, so a deep kind draws from more of the table.
    EXPECT_TRUE(HasAllowed(KindsUpTo(m.Level), d, dropTypes, false)) << Rule(29) << KindWhere(k) << " has nothing to drop";
  }
}

TEST_F(ListeTest, EveryShopCanRestock) {
  struct Shop {
    const char* Name;
    // Types in AnyValue count at any value; types in WithValue count only when Value is above 0.
    std::set<std::string> AnyValue, WithValue;
  };
  const Shop shops[] = {
      {"Armor Shoppe", {"Shield", "Armor", "Gloves"}, {"Boots"}},
      {"Alchemist's", {}, {"Scroll", "Potion"}},
      {"Magik Shoppe", {"Amulet", "Ring", "Book", "Staff"}, {"Wand"}},
      {"General Store", {"Food", "Digging"}, {"Spike"}},
      {"Armory", {}, {"Dagger", "Sword", "Axe", "Pole", "Hafted"}},
      {"The Cock and Camel", {}, {"Ale"}},
  };
  for (const Shop& s : shops) {
    int fits = 0;
    // Only the first 109 rows, the item kinds, are offered to shops.
    for (long long k = 1; k <= 109 && k <= ItemKinds.Last(); ++k) {
      const ItemKind& it = ItemKinds[k];
      fits += s.AnyValue.count(it.Type) || (s.WithValue.count(it.Type) && it.Value > 0);
    }
    EXPECT_GT(fits, 0) << Rule(30) << "\"" << s.Name << "\" has nothing to stock";
  }
  // The Magik Shoppe wants 24 distinct names for its 24 rows.
  int bound = 0, books = 0;
  for (long long k = 1; k <= ItemKinds.Last(); ++k) {
    const ItemKind& it = ItemKinds[k];
    if (it.Type == "Ring") bound += 4;
    if (it.Type == "Amulet") bound += 1;
    if (it.Type == "Wand" && it.Value > 0) bound += 7;
    if (it.Type == "Staff") bound += 5;
    books += it.Type == "Book";
  }
  bound += books > 0 ? 2 : 0;
  EXPECT_GE(bound, 24) << Rule(30) << "the Magik Shoppe's distinct names";
}

// ---------------------------------------------------------------------------
// Spells (rule 31).

TEST_F(ListeTest, SpellsAreTheSixteenOfTheBooks) {
  // The game's table must hold exactly 16 spells, each named once from the list below.
  ASSERT_EQ(SpellCount(), 16) << Rule(31);
  const std::set<std::string> names = {
      "Magic Missile", "Detect Monsters", "Phase Door", "Light Area", "Cure Light Wounds", "Find Hidden Traps/Doors",
      "Stinking Cloud", "Confusion", "Lightning Bolt", "Trap/Door Destruction", "Sleep I", "Cure Poison",
      "Teleport Self", "Remove Curse", "Frost Bolt", "Stone to Mud"};
  std::set<std::string> seen;
  for (int s = 1; s <= 16; ++s) {
    const SpellInfo& sp = SpellTable[s];
    const std::string at = "spell " + std::to_string(s) + " \"" + sp.Name + "\"";
    EXPECT_TRUE(names.count(sp.Name)) << Rule(31) << at << " is no spell of the books";
    // insert returns false for a name already seen, which catches repeats.
    EXPECT_TRUE(seen.insert(sp.Name).second) << Rule(31) << at << " twice";
    EXPECT_GE(sp.ManaCost, 0) << Rule(31) << at;
    EXPECT_TRUE(sp.SpellFail >= 0 && sp.SpellFail <= 100) << Rule(31) << at;
    EXPECT_TRUE(sp.Level >= 1 && sp.Level <= 40) << Rule(31) << at;
  }
  EXPECT_EQ(SpellTable[1].Name, "Magic Missile") << Rule(31);
  EXPECT_LE(SpellTable[1].Level, 1) << Rule(31) << "a new character knows it";
  // A new character must be able to cast this spell straight away.
  EXPECT_LE(SpellTable[1].ManaCost, 3) << Rule(31) << "a new character has 3 mana";
  // Spell entries are named by their elements, which must not shadow effect tiles.
  for (const RawEntry* e : RawSection("Spells"))
    for (const char* effect : {"MagicMissile", "StinkingCloud"}) EXPECT_NE(e->Element, effect) << Rule(7) << e->Where();
}

// ---------------------------------------------------------------------------
// Sprite sheets (rules 32-34).

struct Bitmap {
  std::string Error;
  // Compression starts at -1 so that a file rejected before the header is read never looks
  // uncompressed.
  int Width = 0, Height = 0, Bits = 0, Compression = -1;
  // Rows are kept in file order and padded to Stride bytes, starting at the pixel data offset.
  std::vector<uint8_t> Data;  // rows as stored
  // A negative height in the header means the first stored row is the top one.
  bool TopDown = false;
  size_t Stride = 0;
  // Bottom-up files store the top row last, so with Height 640, y = 0 reads stored row 639. Bytes
  // are stored blue, green, red and returned as red, green, blue.
  std::array<uint8_t, 3> Rgb(int x, int y) const {
    const int row = TopDown ? y : Height - 1 - y;
    const size_t at = static_cast<size_t>(row) * Stride + static_cast<size_t>(x) * 3;
    return {Data[at + 2], Data[at + 1], Data[at]};
  }
};

// Reads a file's header and, for 24-bit uncompressed files, its pixel rows. Other formats return
// with no Error but with Bits or Compression showing why Data is empty.
Bitmap ReadBmp(const fs::path& p) {
  Bitmap b;
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    b.Error = "missing";
    return b;
  }
  std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Little-endian readers for the 16- and 32-bit header fields.
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(f[at] | f[at + 1] << 8); };
  auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
  // 54 bytes hold the file header and the info header.
  if (f.size() < 54 || f[0] != 'B' || f[1] != 'M') {
    b.Error = "not a BMP";
    return b;
  }
  // Offsets 10, 18, 22, 28 and 30 are the pixel data offset, width, height, bits per pixel and
  // compression of a BMP with an info header.
  const uint32_t offset = u32(10);
  b.Width = static_cast<int32_t>(u32(18));
  const int32_t h = static_cast<int32_t>(u32(22));
  b.TopDown = h < 0;
  b.Height = h < 0 ? -h : h;
  b.Bits = static_cast<int>(u16(28));
  b.Compression = static_cast<int>(u32(30));
  if (b.Bits != 24 || b.Compression != 0) return b;
  // Each row is padded to a multiple of 4 bytes: width 1024 gives 3072 bytes, and width 801 gives
  // 2403, rounded up to 2404.
  b.Stride = (static_cast<size_t>(b.Width) * 3 + 3) / 4 * 4;
  // The file must hold every padded row after the data offset.
  if (f.size() < offset + b.Stride * static_cast<size_t>(b.Height)) {
    b.Error = "truncated";
    return b;
  }
  b.Data.assign(f.begin() + offset, f.end());
  return b;
}

TEST_F(ListeTest, EverySpriteLiesOnTheSheetAndUsesTheKeyAsItsDrawingNeeds) {
  const Bitmap sheet = ReadBmp(Media() / "essentials.bmp");
  ASSERT_EQ(sheet.Error, "") << Rule(32) << "essentials.bmp";
  ASSERT_EQ(sheet.Bits, 24) << Rule(32) << "essentials.bmp bits per pixel";
  ASSERT_EQ(sheet.Compression, 0) << Rule(32) << "essentials.bmp must be uncompressed";
  const std::set<std::string> digits = {"Zero", "One", "Two", "Three", "Four", "Five", "Six",
                                        "Seven", "Eight", "Nine", "Minus", "Plus"};
  // The key colour is pure blue in Rgb's red, green, blue order.
  const std::array<uint8_t, 3> key = {0, 0, 255};
  for (const RawEntry& e : Raw().Entries) {
    const int x = std::stoi(e.Get("XCoord")), y = std::stoi(e.Get("YCoord"));
    const bool victory = e.TileName == "Victory", digit = digits.count(e.TileName) != 0;
    // Victory is 64x64, the digit and sign tiles are 8x10, and every other tile is 32x32.
    const int w = victory ? 64 : digit ? 8 : 32, h = victory ? 64 : digit ? 10 : 32;
    const bool inside = x >= 0 && y >= 0 && x + w <= sheet.Width && y + h <= sheet.Height;
    EXPECT_TRUE(inside) << Rule(32) << e.Where() << " at (" << x << "," << y << ") " << w << "x" << h;
    // Spell entries are still bounds-checked, but their pixels are not judged.
    if (!inside || e.Section == "Spells") continue;  // spell entries are never drawn
    int keyed = 0, opaque = 0;
    bool allBlack = true;
    for (int yy = y; yy < y + h; ++yy)
      for (int xx = x; xx < x + w; ++xx) {
        const auto px = sheet.Rgb(xx, yy);
        (px == key ? keyed : opaque)++;
        allBlack &= px == std::array<uint8_t, 3>{0, 0, 0};
      }
    // "Black" must be solid black. Terrain and the victory picture must hold no key, and every
    // other drawn tile needs both key and other pixels.
    if (e.TileName == "Black") {
      EXPECT_TRUE(allBlack) << Rule(33) << e.Where() << " must be solid black";
    } else if (e.Section == "Terrain" || victory) {
      // Map squares and the victory picture are drawn without the key: blue shows as blue.
      EXPECT_EQ(keyed, 0) << Rule(33) << e.Where() << " is drawn opaque but holds key blue";
    } else {
      EXPECT_GT(opaque, 0) << Rule(33) << e.Where() << " is empty";
      EXPECT_GT(keyed, 0) << Rule(33) << e.Where() << " has no transparent pixel";
    }
  }
  // A secret door must look like the wall around it.
  const int16_t wall = Tile("Wall"), secret = Tile("SecretDoor");
  for (int yy = 0; yy < 32; ++yy)
    for (int xx = 0; xx < 32; ++xx)
      ASSERT_EQ(sheet.Rgb(TileTable[wall].XCoord + xx, TileTable[wall].YCoord + yy),
                sheet.Rgb(TileTable[secret].XCoord + xx, TileTable[secret].YCoord + yy))
          << Rule(33) << "\"SecretDoor\" differs from \"Wall\" at (" << xx << "," << yy << ")";
}

// A keyed 32x32 sprite as its brightness: -1 where the key shows through.
std::vector<double> Brightness(const Bitmap& sheet, int x, int y) {
  const std::array<uint8_t, 3> key = {0, 0, 255};
  std::vector<double> out;
  out.reserve(32 * 32);
  for (int yy = y; yy < y + 32; ++yy)
    for (int xx = x; xx < x + 32; ++xx) {
      const auto px = sheet.Rgb(xx, yy);
      out.push_back(px == key ? -1.0 : 0.299 * px[0] + 0.587 * px[1] + 0.114 * px[2]);
    }
  return out;
}

struct Likeness {
  // 1 means the same outline.
  double Overlap = 0;     // shared opaque pixels / pixels opaque in either (1 = the same outline)
  // 0 means equal light and dark over the shared pixels; 1 is the full 0 to 255 range.
  double Brightness = 0;  // mean brightness difference over the shared pixels, 0..1 of full scale
};

// Both vectors must be the same length. Pixels at 0 or above are opaque. Two fully keyed sprites
// give overlap 1 and brightness 0.
Likeness Compare(const std::vector<double>& a, const std::vector<double>& b) {
  int both = 0, either = 0;
  double diff = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const bool pa = a[i] >= 0, pb = b[i] >= 0;
    if (pa || pb) ++either;
    if (pa && pb) {
      ++both;
      diff += std::abs(a[i] - b[i]);
    }
  }
  // For example, 90 opaque in both and 100 opaque in either gives Overlap 0.9. A total difference
  // of 459 over those 90 gives 5.1, divided by 255 is 0.02.
  return {either ? static_cast<double>(both) / either : 1.0, both ? diff / both / 255.0 : 0.0};
}

// Two sprites look alike when they share (nearly) one outline and the same
// light and dark inside it: told apart only by hue, they blur together at 1x
// and for anyone who sees colour poorly.
constexpr double kSameOutline = 0.90, kSameBrightness = 0.10;

// Both conditions are needed: a nearly shared outline and a brightness gap under 10 %.
bool LookAlike(const Likeness& l) { return l.Overlap >= kSameOutline && l.Brightness < kSameBrightness; }

TEST(LookAlikeMeasure, SeparatesRecoloursFromOtherShapes) {
  // A filled disc, its recolour of the same brightness, a darker copy, and
  // a bar of the same brightness.
  std::vector<double> disc(1024, -1), recolour(1024, -1), darker(1024, -1), bar(1024, -1);
  // The disc is every pixel within distance 10 of (16, 16). The recolour differs from it by at
  // most 2 per pixel, about 0.008 of full scale. The darker copy differs by about 90, about 0.35.
  // The 20x6 bar covers too little of the disc to reach 0.90 overlap.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const size_t i = static_cast<size_t>(y * 32 + x);
      if ((x - 16) * (x - 16) + (y - 16) * (y - 16) < 100) {
        disc[i] = 150 + (x % 3);
        recolour[i] = 152 - (x % 3);
        darker[i] = 60;
      }
      if (x >= 6 && x < 26 && y >= 13 && y < 19) bar[i] = 150;
    }
  EXPECT_TRUE(LookAlike(Compare(disc, disc)));
  EXPECT_TRUE(LookAlike(Compare(disc, recolour)));
  EXPECT_FALSE(LookAlike(Compare(disc, darker)));
  EXPECT_FALSE(LookAlike(Compare(disc, bar)));
}

TEST_F(ListeTest, NoTwoMonstersAndNoTwoItemsLookAlike) {
  const Bitmap sheet = ReadBmp(Media() / "essentials.bmp");
  ASSERT_EQ(sheet.Error, "") << "essentials.bmp";
  struct Sprite {
    std::string Name;
    std::vector<double> Pixels;
  };
  // Only sprites in the same group are compared: monsters with monsters and items with items.
  std::map<std::string, std::vector<Sprite>> groups;  // "monster" and "item"
  for (const RawEntry& e : Raw().Entries) {
    const bool monster = e.Section == "Monsters", item = kItemSections.count(e.Section) != 0;
    if (!monster && !item) continue;
    const int x = std::stoi(e.Get("XCoord")), y = std::stoi(e.Get("YCoord"));
    // Off-sheet sprites are skipped here, since reading them would leave the bitmap.
    if (x < 0 || y < 0 || x + 32 > sheet.Width || y + 32 > sheet.Height) continue;  // reported by rule 32
    groups[monster ? "monster" : "item"].push_back({e.TileName, Brightness(sheet, x, y)});
  }
  ASSERT_FALSE(groups["monster"].empty() || groups["item"].empty()) << "no monster or item sprites to compare";
  // Every pair in a group is compared once, with j after i.
  for (const auto& [group, sprites] : groups)
    for (size_t i = 0; i < sprites.size(); ++i)
      for (size_t j = i + 1; j < sprites.size(); ++j) {
        const Likeness l = Compare(sprites[i].Pixels, sprites[j].Pixels);
        EXPECT_FALSE(LookAlike(l)) << "look-alike " << group << "s: \"" << sprites[i].Name << "\" and \""
                                   << sprites[j].Name << "\" share " << l.Overlap * 100 << "% of their outline and "
                                   << "differ in brightness by only " << l.Brightness * 100 << "%";
      }
}

TEST_F(ContentTest, TheStaircasePictureIsAFullScreenBitmap) {
  const Bitmap b = ReadBmp(Media() / "staircases.bmp");
  ASSERT_EQ(b.Error, "") << Rule(34) << "staircases.bmp";
  EXPECT_EQ(b.Bits, 24) << Rule(34);
  EXPECT_EQ(b.Compression, 0) << Rule(34);
  // The staircase picture must be 1024x768, 24 bits per pixel and uncompressed.
  EXPECT_EQ(b.Width, 1024) << Rule(34);
  EXPECT_EQ(b.Height, 768) << Rule(34);
}

// ---------------------------------------------------------------------------
// The village (rules 35-41).

constexpr int kW = 128, kH = 80;

struct Square {
  int X, Y;
};

// The squares the game puts its fixed cast and furniture on.
const std::vector<std::pair<const char*, Square>>& CastSquares() {
  // Built once. A name may appear on several squares; for example, Tower Guard has six.
  static const std::vector<std::pair<const char*, Square>> squares = {
      {"Lord Nargoth", {87, 24}}, {"Tower Guard", {85, 23}}, {"Tower Guard", {89, 23}}, {"Tower Guard", {85, 36}},
      {"Tower Guard", {89, 36}},  {"Tower Guard", {85, 47}}, {"Tower Guard", {89, 47}}, {"Barrel", {98, 39}},
      {"Empty Barrel", {98, 40}}, {"Underling", {31, 10}},   {"Underling", {57, 7}},    {"Shopkeeper", {31, 33}},
      {"Servant", {27, 22}},      {"Alchemist", {54, 37}},   {"Servant", {56, 20}},     {"Empty Barrel", {30, 22}},
      {"Tapped Barrel", {55, 19}}, {"Barrel", {54, 19}},     {"Chair", {59, 23}},       {"Table", {60, 23}},
      {"Chair ", {61, 23}},       {"Chair", {62, 29}},       {"Table", {63, 29}},       {"Chair ", {64, 29}},
      {"Chair", {54, 27}},        {"Table", {55, 27}},       {"Chair ", {56, 27}},      {"Chair", {61, 26}},
      {"Table", {62, 26}},        {"Chair ", {63, 26}}};
  return squares;
}

// Shops by their wall lines; the interior lies strictly between them.
struct ShopRect {
  const char* Name;
  int X1, X2, Y1, Y2;
};
const ShopRect kShops[] = {{"Armory", 30, 36, 11, 16},       {"General Store", 25, 31, 23, 28},
                           {"Magik Shoppe", 28, 36, 34, 38}, {"Armor Shoppe", 55, 61, 8, 13},
                           {"The Cock and Camel", 53, 66, 17, 30}, {"Alchemist's", 52, 61, 38, 42}};

// The pillars stand in columns 83 and 91, rows 28 to 33. The map gives them a floor tile, so
// Reachable and the run test treat them as blocked separately.
bool IsPillar(int x, int y) { return (x == 83 || x == 91) && y >= 28 && y <= 33; }

const std::set<std::string> kVillageFloors = {"Floor", "FloorBoards", "GreyFloor", "SlabFloor",
                                              "Grass", "RedCarpet",   "StoneFloor"};

// SetUp reads VillageMap.xml's square text into values and then tiles. The tests read the map
// through At, NameAt, PassableAt and Reachable.
class VillageTest : public ListeTest {
 protected:
  void SetUp() override {
    ListeTest::SetUp();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((Media() / "VillageMap.xml").c_str())) << Rule(35) << "VillageMap.xml does not load";
    pugi::xml_node squares = doc.child("map").child("squares");
    ASSERT_TRUE(squares) << Rule(35) << "no map/squares";
    // Every child of map/squares must be plain text. An element or a CDATA section stops SetUp.
    for (pugi::xml_node n : squares.children()) {
      ASSERT_EQ(n.type(), pugi::node_pcdata) << Rule(35) << "map/squares holds more than text";
      text_ += n.value();
    }
    // The values as the tiles they name.
    std::string cur;
    // Every value is closed by ";". What follows the last ";" is kept in trailing_ rather than
    // treated as a value.
    for (char c : text_) {
      if (c == ';') {
        values_.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    trailing_ = cur;
    // Tiles are built only when there are exactly 128 * 80 values. Otherwise tiles_ stays empty,
    // and the tests that need it fail on Ready().
    if (values_.size() == static_cast<size_t>(kW * kH)) {
      for (const std::string& v : values_) {
        // A function-local static, so the pattern is compiled once. Only one or two digits with an
        // optional minus are read as a number.
        static const std::regex small(R"(-?[0-9]{1,2})");
        const bool number = std::regex_match(v, small);
        // Each value is an offset from the Wall tile: "0" is Wall and "3" is Wall + 3. Any other
        // text becomes tile 0, which is no tile.
        tiles_.push_back(number ? NamedTiles.Wall + std::stoi(v) : 0);
      }
    }
  }
  // Squares are 1-based and stored in row order: (1, 1) is index 0 and (1, 2) is index 128.
  int16_t At(int x, int y) const { return tiles_[static_cast<size_t>((y - 1) * kW + (x - 1))]; }
  // "(none)" marks a square whose number is not a tile.
  std::string NameAt(int x, int y) const { return IsTile(At(x, y)) ? TileTable[At(x, y)].Name : "(none)"; }
  bool PassableAt(int x, int y) const { return IsTile(At(x, y)) && TileTable[At(x, y)].Passable == "Yes"; }
  static std::string Sq(int x, int y) { return "square (" + std::to_string(x) + "," + std::to_string(y) + ")"; }
  bool Ready() const { return tiles_.size() == static_cast<size_t>(kW * kH); }

  // Squares reachable from the arrival square by walking and opening doors;
  // the pillars block.
  std::vector<bool> Reachable() const {
    // This is a breadth-first walk over the four neighbours of each square, starting at the
    // arrival square (14, 30). The vector has one spare element beyond the map.
    std::vector<bool> seen(static_cast<size_t>(kW * kH + 1), false);
    auto idx = [](int x, int y) { return static_cast<size_t>((y - 1) * kW + (x - 1)); };
    std::queue<Square> todo;
    todo.push({14, 30});
    seen[idx(14, 30)] = true;
    while (!todo.empty()) {
      const Square s = todo.front();
      todo.pop();
      const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
      for (int i = 0; i < 4; ++i) {
        const int x = s.X + dx[i], y = s.Y + dy[i];
        // A square is skipped when it lies off the map, was already seen, or is a pillar.
        if (x < 1 || x > kW || y < 1 || y > kH || seen[idx(x, y)] || IsPillar(x, y)) continue;
        // A closed "Door" is entered though impassable, as if opened; every other impassable
        // square blocks.
        if (!PassableAt(x, y) && NameAt(x, y) != "Door") continue;
        seen[idx(x, y)] = true;
        todo.push({x, y});
      }
    }
    return seen;
  }
  static bool In(const std::vector<bool>& r, int x, int y) { return r[static_cast<size_t>((y - 1) * kW + (x - 1))]; }

  std::string text_, trailing_;
  std::vector<std::string> values_;
  std::vector<int16_t> tiles_;
};

TEST_F(VillageTest, TheMapTextHoldsExactlyOneSmallValuePerSquare) {
  EXPECT_EQ(values_.size(), static_cast<size_t>(kW * kH)) << Rule(35) << "values";
  EXPECT_EQ(trailing_, "") << Rule(35) << "text after the last \";\"";
  // Only digits, "-" and ";" may appear, so spaces and line breaks fail too.
  EXPECT_EQ(text_.find_first_not_of("-0123456789;"), std::string::npos) << Rule(35) << "characters other than digits, \"-\" and \";\"";
  // If the text held no ";", rfind would give npos and npos + 1 wraps to 0. The value count check
  // above still fails in that case.
  EXPECT_LE(text_.rfind(';') + 1, 32766u) << Rule(35) << "the last \";\" lies beyond the 16-bit reading position";
  const std::set<std::string> allowed = {
      "Wall", "Floor", "FloorBoards", "GreyFloor", "SlabFloor", "Grass", "RedCarpet", "StoneFloor", "Door",
      "OpenDoor", "StairsDown", "LimeStoneWall", "ShadedWall", "Water", "Counter", "StepsVert", "TowerGateLeft",
      "TowerGateCenter", "TowerGateRight", "ArmorySign", "ArmorSign", "GenStoreSign", "MagicSign", "InnSign",
      "AlchemySign", "Tree", "PineTree", "Hedge", "FenceH", "FenceV", "FlowerBed", "VegetableBed", "Well",
      "FountainNW", "FountainNE", "FountainSW", "FountainSE", "StallRed", "StallGreen", "Bed", "Hearth", "WoodPile"};
  ASSERT_TRUE(Ready());
  for (int y = 1; y <= kH; ++y)
    for (int x = 1; x <= kW; ++x) {
      const std::string& v = values_[static_cast<size_t>((y - 1) * kW + (x - 1))];
      static const std::regex number(R"(-?[0-9]+)");
      // ASSERT stops at the first value that is not a number, since the conversion below would
      // fail on it.
      ASSERT_TRUE(std::regex_match(v, number)) << Rule(35) << Sq(x, y) << ": \"" << v << "\"";
      const int n = std::stoi(v);
      // The only offsets written with one or two digits and an optional minus.
      EXPECT_TRUE(n >= -9 && n <= 99) << Rule(35) << Sq(x, y) << ": offset " << n;
      EXPECT_TRUE(IsTile(At(x, y))) << Rule(35) << Sq(x, y) << ": no tile " << At(x, y);
      EXPECT_TRUE(allowed.count(NameAt(x, y))) << Rule(35) << Sq(x, y) << ": \"" << NameAt(x, y) << "\" is no village tile";
    }
}

TEST_F(VillageTest, TheGameReadsTheMapAsWritten) {
  ASSERT_TRUE(Ready());
  std::string description;
  // The game's loader returns 0 on success and puts any problem into description.
  ASSERT_EQ(LoadVillageMapFrom((Media() / "VillageMap.xml").string(), description), 0) << Rule(35) << description;
  for (int y = 1; y <= kH; ++y)
    for (int x = 1; x <= kW; ++x) {
      ASSERT_EQ(Level.LevelMap(x, y).TileID, At(x, y)) << Rule(35) << Sq(x, y);
      // The loader must mark a square as Floor exactly when its tile is one of the village floors.
      ASSERT_EQ(Level.LevelMap(x, y).CellKind == "Floor", kVillageFloors.count(NameAt(x, y)) != 0) << Rule(35) << Sq(x, y);
    }
}

TEST_F(VillageTest, ThePlayerArrivesOnTheWayDownAndNeverFindsAWayUp) {
  ASSERT_TRUE(Ready());
  EXPECT_TRUE(PassableAt(14, 30)) << Rule(36) << "the arrival " << Sq(14, 30) << " is \"" << NameAt(14, 30) << "\"";
  int down = 0, up = 0;
  for (int y = 1; y <= kH; ++y)
    for (int x = 1; x <= kW; ++x) {
      down += NameAt(x, y) == "StairsDown";
      up += NameAt(x, y) == "StairsUp";
    }
  EXPECT_GE(down, 1) << Rule(36) << "no \"StairsDown\"";
  // The village is depth 0, so a StairsUp would lead to depth -1.
  EXPECT_EQ(up, 0) << Rule(36) << "a \"StairsUp\" would lead to depth -1";
  const auto reach = Reachable();
  bool stairs = false;
  for (int y = 1; y <= kH; ++y)
    for (int x = 1; x <= kW; ++x) stairs |= In(reach, x, y) && NameAt(x, y) == "StairsDown";
  EXPECT_TRUE(stairs) << Rule(37) << "no staircase down within reach";
  bool briefing = false;
  // The briefing hall spans x 84 to 90 and y 23 to 26. A free square is a reachable one that no
  // cast member or furniture piece occupies.
  for (int y = 23; y <= 26; ++y)
    for (int x = 84; x <= 90; ++x) {
      bool taken = false;
      for (const auto& [who, s] : CastSquares()) taken |= s.X == x && s.Y == y;
      briefing |= In(reach, x, y) && !taken;
    }
  EXPECT_TRUE(briefing) << Rule(37) << "no free square of the briefing hall within reach";
}

TEST_F(VillageTest, EveryShopHasAFloorInteriorReachedThroughItsEntrance) {
  ASSERT_TRUE(Ready());
  const auto reach = Reachable();
  for (const ShopRect& s : kShops) {
    bool reached = false;
    // Every interior square must be a walkable village floor. One reachable interior square is
    // enough for the shop to be entered.
    for (int y = s.Y1 + 1; y < s.Y2; ++y)
      for (int x = s.X1 + 1; x < s.X2; ++x) {
        EXPECT_TRUE(kVillageFloors.count(NameAt(x, y)) && PassableAt(x, y))
            << Rule(38) << s.Name << " " << Sq(x, y) << " is \"" << NameAt(x, y) << "\"";
        reached |= In(reach, x, y);
      }
    EXPECT_TRUE(reached) << Rule(37) << s.Name << " cannot be entered from the arrival square";
    // The entrance: a doorway in the wall lines between the street and the floor.
    int doors = 0;
    for (int y = s.Y1; y <= s.Y2; ++y)
      for (int x = s.X1; x <= s.X2; ++x) {
        // Any reachable square on a wall line counts as an entrance; it was reached as passable or
        // as a Door.
        const bool edge = x == s.X1 || x == s.X2 || y == s.Y1 || y == s.Y2;
        if (edge && In(reach, x, y)) ++doors;
      }
    EXPECT_GE(doors, 1) << Rule(38) << s.Name << " has no entrance";
  }
}

TEST_F(VillageTest, TheCastAndTheFurnitureStandOnFloor) {
  ASSERT_TRUE(Ready());
  // The pillar squares must be GreyFloor on the map, though the walk treats them as blocked.
  for (int y = 28; y <= 33; ++y)
    for (int x : {83, 91}) EXPECT_EQ(NameAt(x, y), "GreyFloor") << Rule(39) << "pillar " << Sq(x, y);
  for (const auto& [who, s] : CastSquares())
    EXPECT_TRUE(kVillageFloors.count(NameAt(s.X, s.Y)) && PassableAt(s.X, s.Y))
        << Rule(40) << "\"" << who << "\" at " << Sq(s.X, s.Y) << " stands on \"" << NameAt(s.X, s.Y) << "\"";
  // The inn's extra guests are put anywhere in x 54-65, y 22-29.
  for (int y = 22; y <= 29; ++y)
    for (int x = 54; x <= 65; ++x)
      EXPECT_TRUE(kVillageFloors.count(NameAt(x, y)) && PassableAt(x, y)) << Rule(40) << "inn " << Sq(x, y);
}

TEST_F(VillageTest, RecallHasALandingAndTheEdgeCannotBeEntered) {
  ASSERT_TRUE(Ready());
  int landings = 0;
  for (int y = 1; y <= kH; ++y)
    for (int x = 1; x <= kW; ++x) landings += NameAt(x, y) == "SlabFloor" || NameAt(x, y) == "Grass";
  EXPECT_GT(landings, 0) << Rule(41) << "no \"SlabFloor\" or \"Grass\" to arrive on after a recall";
  for (int y = 1; y <= kH; ++y)
    for (int x = 1; x <= kW; ++x)
      if (x == 1 || x == kW || y == 1 || y == kH) {
        EXPECT_FALSE(PassableAt(x, y)) << Rule(41) << "edge " << Sq(x, y);
      }
}

// A run enters any square ahead that is not one of its stop tiles, passable
// or not; impassable squares beside walkable ones are therefore stop tiles,
// with deliberate exceptions: the shop signs and counters, and the town's
// dressing that stands free in streets, gardens and rooms (trees, hedges,
// fences, beds of the gardens, the wells, the fountain, stalls, beds,
// hearths and wood piles). Walls stay "Wall" everywhere.
TEST_F(VillageTest, RunsStopAtEveryImpassableSquareBesideAWalkableOne) {
  ASSERT_TRUE(Ready());
  const std::set<std::string> stops = {"Wall", "Door", "OpenDoor", "OpenSecretDoor", "BrokenDoor", "Earth",
                                       "RockHeap", "SecretDoor"};
  const std::set<std::string> accepted = {"Counter", "ArmorySign", "ArmorSign", "GenStoreSign", "MagicSign",
                                          "InnSign", "AlchemySign", "Tree", "PineTree", "Hedge", "FenceH", "FenceV",
                                          "FlowerBed", "VegetableBed", "Well", "FountainNW", "FountainNE",
                                          "FountainSW", "FountainSE", "StallRed", "StallGreen", "Bed", "Hearth",
                                          "WoodPile"};
  const auto reach = Reachable();
  // Only inner squares are checked, so every neighbour lies on the map.
  for (int y = 2; y < kH; ++y)
    for (int x = 2; x < kW; ++x) {
      if (!In(reach, x, y)) continue;
      const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
      for (int i = 0; i < 4; ++i) {
        const int nx = x + dx[i], ny = y + dy[i];
        // Passable neighbours and pillars cannot stop a run, so they are skipped.
        if (PassableAt(nx, ny) || IsPillar(nx, ny)) continue;
        const std::string n = NameAt(nx, ny);
        EXPECT_TRUE(stops.count(n) || accepted.count(n)) << "rule runs: a run from " << Sq(x, y) << " enters \"" << n << "\" at " << Sq(nx, ny);
      }
    }
}

// ---------------------------------------------------------------------------
// Sounds (rules 42-43).

struct Wave {
  std::string Error;
  // Format 1 means uncompressed PCM.
  int Format = 0, Channels = 0, Rate = 0, Bits = 0;
  // The data size, cut down to the bytes actually present in the file.
  uint32_t DataBytes = 0;
};

// Walks the RIFF chunks from byte 12. Each chunk has a 4-byte id and a 4-byte size, and the walk
// keeps the last fmt and data chunk it finds.
Wave ReadWave(const fs::path& p) {
  Wave w;
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    w.Error = "missing";
    return w;
  }
  std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(f[at] | f[at + 1] << 8); };
  auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
  if (f.size() < 12 || std::string(f.begin(), f.begin() + 4) != "RIFF" || std::string(f.begin() + 8, f.begin() + 12) != "WAVE") {
    w.Error = "not RIFF WAVE";
    return w;
  }
  bool fmt = false, data = false;
  for (size_t at = 12; at + 8 <= f.size();) {
    const std::string id(f.begin() + static_cast<long>(at), f.begin() + static_cast<long>(at) + 4);
    const uint32_t size = u32(at + 4);
    // Within the fmt chunk, the format is at +8, the channels at +10, the sample rate at +12 and
    // the bits per sample at +22.
    if (id == "fmt " && at + 24 <= f.size()) {
      w.Format = static_cast<int>(u16(at + 8));
      w.Channels = static_cast<int>(u16(at + 10));
      w.Rate = static_cast<int>(u32(at + 12));
      w.Bits = static_cast<int>(u16(at + 22));
      fmt = true;
    } else if (id == "data") {
      // A size larger than the rest of the file is clamped to what is there.
      w.DataBytes = std::min<uint32_t>(size, static_cast<uint32_t>(f.size() - at - 8));
      data = true;
    }
    // Chunks are padded to an even length: a 7-byte chunk is followed by one pad byte, so the walk
    // moves 16 bytes.
    at += 8 + size + (size & 1);
  }
  // Both chunks are required.
  if (!fmt || !data) w.Error = "no fmt or data chunk";
  return w;
}

TEST_F(ContentTest, EverySoundFileIsShortStereoPcm) {
  // The longest each event may last: the death sounds are followed by a pause,
  // the frequent ones must end before the next request.
  std::map<std::string, double> limit;
  // Every file gets 2 seconds by default. Events sharing a file share its entry, and the later
  // loops overwrite the limit.
  for (int n = 1; n <= kSoundBuffers; ++n) limit[SoundFileName(n)] = 2.0;
  for (const char* ev : {"PlayerDies", "EvilLaugh"}) limit[SoundFileName(SoundBufferFor(ev))] = 4.0;
  for (const char* ev : {"Slash", "Thud", "Gold", "PickUp", "Impact", "MagicMissile", "MagicMissileHit"})
    limit[SoundFileName(SoundBufferFor(ev))] = 0.5;
  // The map is keyed by file, so this counts distinct files, not buffers.
  EXPECT_EQ(limit.size(), 71u) << Rule(42) << "distinct sound files";
  for (const auto& [file, seconds] : limit) {
    const Wave w = ReadWave(Media() / "sound" / file);
    ASSERT_EQ(w.Error, "") << Rule(42) << "sound/" << file;
    EXPECT_EQ(w.Format, 1) << Rule(42) << file << " is not PCM";
    EXPECT_EQ(w.Channels, 2) << Rule(42) << file;
    EXPECT_EQ(w.Rate, 22050) << Rule(42) << file;
    EXPECT_EQ(w.Bits, 16) << Rule(42) << file;
    EXPECT_GT(w.DataBytes, 0u) << Rule(42) << file << " is silent";
    // 22050 samples per second, times 2 channels of 2 bytes, is 88200 bytes per second; for
    // example, 44100 bytes last 0.5 s.
    EXPECT_LE(w.DataBytes / 88200.0, seconds) << Rule(42) << file << " lasts too long";
  }
}

// The two channels of a 16-bit stereo file as numbers in -1..1.
struct Samples {
  std::vector<double> Left, Right;
};

// Reads only the first data chunk, frame by frame, with no format checks. A missing file yields
// empty channels.
Samples ReadSamples(const fs::path& p) {
  Samples s;
  std::ifstream in(p, std::ios::binary);
  std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<uint32_t>(f[at + 3]) << 24);
  };
  for (size_t at = 12; at + 8 <= f.size();) {
    const uint32_t size = u32(at + 4);
    if (std::string(f.begin() + static_cast<long>(at), f.begin() + static_cast<long>(at) + 4) == "data") {
      const size_t end = std::min<size_t>(f.size(), at + 8 + size);
      // Each 4-byte frame holds left then right as little-endian int16. A trailing partial frame
      // is dropped.
      for (size_t i = at + 8; i + 4 <= end; i += 4) {
        // Dividing by 32768 maps -32768 to -1.0 and 32767 to just under 1.0.
        s.Left.push_back(static_cast<int16_t>(f[i] | f[i + 1] << 8) / 32768.0);
        s.Right.push_back(static_cast<int16_t>(f[i + 2] | f[i + 3] << 8) / 32768.0);
      }
      break;
    }
    at += 8 + size + (size & 1);
  }
  return s;
}

// 2nd-order Butterworth low- or high-pass at f Hz (bilinear transform), as
// tools/make_sounds.py measures.
std::vector<double> Butterworth(const std::vector<double>& x, double f, bool high) {
  // w is the prewarped frequency for a sample rate of 22050 Hz. For f = 150 that is tan(0.0214),
  // about 0.0214. q = √2 gives the Butterworth damping.
  const double w = std::tan(3.14159265358979 * f / 22050.0), q = std::sqrt(2.0);
  const double n = 1.0 / (1.0 + q * w + w * w);
  // The high-pass uses numerator n(1, -2, 1) and the low-pass w²n(1, 2, 1); both share the
  // denominator below.
  const double b0 = high ? n : w * w * n, b1 = high ? -2.0 * n : 2.0 * w * w * n, b2 = b0;
  const double a1 = 2.0 * (w * w - 1.0) * n, a2 = (1.0 - q * w + w * w) * n;
  std::vector<double> y(x.size());
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  // Direct form I, with the two previous inputs and outputs starting at zero.
  for (size_t i = 0; i < x.size(); ++i) {
    y[i] = b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x[i];
    y2 = y1;
    y1 = y[i];
  }
  return y;
}

// The sum of squares, not normalised by length.
double Energy(const std::vector<double>& x) {
  double e = 0;
  for (double v : x) e += v * v;
  return e;
}

// The mean power of both vectors together, in dB. Full-scale ±1 samples give 0 dB, and a
// full-scale sine gives about -3 dB. Silence is floored at -120 dB, and empty input divides by 1.
double RmsDb(const std::vector<double>& a, const std::vector<double>& b = {}) {
  const double n = static_cast<double>(a.size() + b.size());
  return 10.0 * std::log10(std::max(1e-12, (Energy(a) + Energy(b)) / std::max(1.0, n)));
}

struct SoundLevels {
  double Rms = 0, MeanLeft = 0, MeanRight = 0, TailPeak = 0, Above150 = 0, Below40 = 0, Balance = 0;
};

// Empty input returns all zeros. The means show a DC offset, the tail peak shows the fade-out, and
// the two bands give energy fractions of the mono mix.
SoundLevels Measure(const Samples& s) {
  SoundLevels m;
  const size_t n = s.Left.size();
  if (n == 0) return m;
  m.Rms = RmsDb(s.Left, s.Right);
  for (size_t i = 0; i < n; ++i) {
    m.MeanLeft += s.Left[i] / static_cast<double>(n);
    m.MeanRight += s.Right[i] / static_cast<double>(n);
  }
  // 220 samples at 22050 Hz are about 10 ms. Shorter files use all their samples.
  for (size_t i = n - std::min<size_t>(n, 220); i < n; ++i)  // the last 10 ms
    m.TailPeak = std::max({m.TailPeak, std::abs(s.Left[i]), std::abs(s.Right[i])});
  std::vector<double> mono(n);
  for (size_t i = 0; i < n; ++i) mono[i] = (s.Left[i] + s.Right[i]) / 2;
  // The floor keeps the band ratios finite for a silent file.
  const double all = std::max(1e-12, Energy(mono));
  m.Above150 = Energy(Butterworth(mono, 150, true)) / all;
  m.Below40 = Energy(Butterworth(mono, 40, false)) / all;
  // Positive when the left channel is louder; for example, +3 means about twice the power on the
  // left.
  m.Balance = RmsDb(s.Left) - RmsDb(s.Right);
  return m;
}

const std::map<std::string, SoundLevels>& ShippedSoundLevels() {
  // Built once. Buffers that share a file are measured only once.
  static const std::map<std::string, SoundLevels> levels = [] {
    std::map<std::string, SoundLevels> out;
    for (int n = 1; n <= kSoundBuffers; ++n) {
      const std::string file = SoundFileName(n);
      if (!out.count(file)) out[file] = Measure(ReadSamples(Media() / "sound" / file));
    }
    return out;
  }();
  return levels;
}

// Heard on every move: the steps, the doors, picking up, gold and the blows.
const char* const kFrequentSoundEvents[] = {"DownStairs", "UpStairs", "HeavyStep", "OpenDoor", "CloseDoor", "PickUp",
                                            "Gold",       "Slash",    "Thud",      "Impact",   "Critical"};

TEST_F(ContentTest, FrequentSoundsAreEvenlyLoudAndNoSoundIsFarAboveThem) {
  // lo starts at 0 dB, a level no file can exceed because samples lie within ±1. hi starts below
  // any possible level.
  double lo = 0, hi = -200;
  std::string quietest, loudest;
  for (const char* ev : kFrequentSoundEvents) {
    const std::string file = SoundFileName(SoundBufferFor(ev));
    const double rms = ShippedSoundLevels().at(file).Rms;
    if (rms < lo) lo = rms, quietest = file;
    if (rms > hi) hi = rms, loudest = file;
  }
  // The frequent sounds may spread over at most 4 dB.
  EXPECT_LE(hi - lo, 4.0) << "sound levels: " << loudest << " lies " << hi - lo << " dB RMS above " << quietest;
  // No file, frequent or not, may be more than 3 dB louder than the loudest frequent sound.
  for (const auto& [file, m] : ShippedSoundLevels())
    EXPECT_LE(m.Rms, hi + 3.0) << "sound levels: " << file << " at " << m.Rms << " dB RMS is far above the steps, doors "
                               << "and blows (" << hi << " dB)";
}

TEST_F(ContentTest, EverySoundIsCentredWithoutOffsetAndFadesOut) {
  for (const auto& [file, m] : ShippedSoundLevels()) {
    EXPECT_LT(std::abs(m.MeanLeft), 0.002) << "sound shape: " << file << " left channel offset";
    EXPECT_LT(std::abs(m.MeanRight), 0.002) << "sound shape: " << file << " right channel offset";
    EXPECT_LE(m.TailPeak, 0.02) << "sound shape: " << file << " does not fade out (last 10 ms peak)";
    EXPECT_LE(std::abs(m.Balance), 3.0) << "sound shape: " << file << " leans " << m.Balance << " dB to one side";
  }
}

TEST_F(ContentTest, EverySoundCarriesOnSmallSpeakers) {
  for (const auto& [file, m] : ShippedSoundLevels()) {
    EXPECT_GE(m.Above150, 0.3) << "sound band: " << file << " has too little energy above 150 Hz";
    EXPECT_LE(m.Below40, 0.04) << "sound band: " << file << " wastes energy below 40 Hz";
  }
}

TEST_F(ContentTest, EverySoundTheCodePlaysHasAnEvent) {
  // Only calls whose first argument is a string literal are found; calls with a variable name
  // escape this check.
  const std::regex call(R"(PlaySound\(\s*"([^"]*)\")");
  const std::set<std::string> onTheDefault = {"Treasure", "Sword", "Kill"};
  int calls = 0;
  for (const auto& f : fs::recursive_directory_iterator(fs::path(VEXHOLM_SOURCE_DIR) / "src")) {
    const auto ext = f.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(f.path());
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
      const std::string ev = (*it)[1];
      ++calls;
      // Events that fall back to the default buffer fail, unless they are listed as meant for it.
      EXPECT_TRUE(SoundBufferFor(ev) != kDefaultSoundBuffer || onTheDefault.count(ev))
          << Rule(43) << f.path().filename().string() << " plays \"" << ev << "\", which is no event";
    }
  }
  // Guards against a scan that found no files or no calls and so passed without checking anything.
  EXPECT_GT(calls, 0) << Rule(43) << "no PlaySound call found to check";
}

// ---------------------------------------------------------------------------
// Pictures and texts (rules 44-47).

TEST_F(ContentTest, ScreenPicturesHaveTheSizesTheirWindowsAssume) {
  struct Picture {
    const char* File;
    int W, H;
  };
  const Picture pictures[] = {
      {"splash.bmp", 802, 602},     {"startmenu.bmp", 1024, 768}, {"newgame_up.bmp", 241, 60},
      {"newgame_down.bmp", 241, 60}, {"loadgame_up.bmp", 281, 60}, {"loadgame_down.bmp", 281, 60},
      {"exit_up.bmp", 290, 60},     {"exit_down.bmp", 290, 60},   {"dashboard.bmp", 1024, 768},
      {"inventory.bmp", 753, 635},  {"silhouette.bmp", 300, 350}, {"spells.bmp", 850, 490},
      {"shop.bmp", 690, 628},       {"help.bmp", 800, 639},       {"help_title.bmp", 393, 41},
      {"help_keypad.bmp", 145, 121}, {"keyboard.bmp", 772, 385},  {"about.bmp", 273, 57},
      {"shop_armor.bmp", 223, 176}, {"shop_alchemist.bmp", 223, 176}, {"shop_magic.bmp", 223, 176},
      {"shop_genstore.bmp", 223, 176}, {"shop_armory.bmp", 223, 176}, {"shop_inn.bmp", 223, 176}};
  // Each picture must exist, have its listed size, and use 24 bits per pixel.
  for (const Picture& p : pictures) {
    const Bitmap b = ReadBmp(Media() / "ui" / p.File);
    ASSERT_EQ(b.Error, "") << Rule(44) << "ui/" << p.File;
    EXPECT_EQ(b.Width, p.W) << Rule(44) << p.File;
    EXPECT_EQ(b.Height, p.H) << Rule(44) << p.File;
    EXPECT_EQ(b.Bits, 24) << Rule(44) << p.File;
  }
}

// The item icons: media/ui/icons.bmp holds 32x32 icons, 16 to a row, and
// media/ui/icons.txt names them, one "key<TAB>index" line per key.
TEST_F(ListeTest, EveryItemHasAnIconUnderItsName) {
  const Bitmap sheet = ReadBmp(Media() / "ui" / "icons.bmp");
  ASSERT_EQ(sheet.Error, "") << Rule(45) << "ui/icons.bmp";
  EXPECT_EQ(sheet.Bits, 24) << Rule(45) << "ui/icons.bmp";
  std::ifstream in(Media() / "ui" / "icons.txt");
  ASSERT_TRUE(in) << Rule(45) << "no ui/icons.txt";
  std::map<std::string, int> icons;
  std::string line;
  // Every line needs a tab; the text after it is read as the icon index.
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << Rule(45) << "icons.txt line \"" << line << "\"";
    const std::string key = line.substr(0, tab);
    const int index = std::stoi(line.substr(tab + 1));
    // A repeated key fails, and the first index is kept.
    EXPECT_TRUE(icons.emplace(key, index).second) << Rule(45) << "icon key \"" << key << "\" twice";
    // Icons sit 16 to a row: index 17 is column 1 of row 1 and needs a sheet at least 64x64.
    EXPECT_TRUE(index >= 0 && (index % 16 + 1) * 32 <= sheet.Width && (index / 16 + 1) * 32 <= sheet.Height)
        << Rule(45) << "icon \"" << key << "\" lies outside icons.bmp";
  }
  std::vector<std::string> keys = {"What?", "StoneSlab", "Dagger (Bodkin)", "Beginner's Magik", "Magic Missile",
                                   "Necromancer's Tome", "Pint", "Ale", "Pint of Ale", "Advanced Sorcery",
                                   "Vadivi's Guide to Power", "Rubble", "Small Iron Chest", "Open Small Iron Chest"};
  // Every item kind, the wearable ones above all: a worn item without its
  // icon cannot be shown on its place.
  for (long long k = 1; k <= ItemKinds.Last(); ++k) keys.push_back(ItemKinds[k].Name);
  for (const std::string& k : keys) EXPECT_TRUE(icons.count(k)) << Rule(45) << "no icon for \"" << k << "\"";
}

// The three texts of the about box, each under its [label] header.
std::map<std::string, std::vector<std::string>> ReadCredits() {
  std::map<std::string, std::vector<std::string>> out;
  std::ifstream in(Media() / "credits.txt");
  std::string line, label;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      label = line.substr(1, line.size() - 2);
      // Creates the entry even if no lines follow, so a bare header still counts.
      out[label];
    } else if (!label.empty()) {
      out[label].push_back(line);
    }
  }
  return out;
}

TEST_F(ContentTest, CreditsFitTheirLabelsAndNameNoOutsideHost) {
  const auto credits = ReadCredits();
  struct Label {
    const char* Name;
    int W, H;
  };
  // A line of the form default font takes about 16 px; a character about 7.
  for (const Label& l : {Label{"Credits", 347, 78}, Label{"Others", 347, 72}, Label{"Link", 355, 24}}) {
    auto it = credits.find(l.Name);
    ASSERT_NE(it, credits.end()) << Rule(47) << "no [" << l.Name << "] text in credits.txt";
    const auto& lines = it->second;
    EXPECT_FALSE(lines.empty()) << Rule(47) << l.Name;
    EXPECT_LE(static_cast<int>(lines.size()) * 16, l.H) << Rule(47) << l.Name << ": too many lines";
    for (const std::string& s : lines) {
      EXPECT_LE(static_cast<int>(s.size()) * 7, l.W) << Rule(47) << l.Name << ": \"" << s << "\" is too wide";
      EXPECT_TRUE(IsAscii(s)) << Rule(47) << l.Name;
      // A plain substring search, so these texts also fail inside longer words.
      for (const char* host : {"http", "www.", ".com", ".org", ".net"})
        EXPECT_EQ(s.find(host), std::string::npos) << Rule(47) << l.Name << " names an outside host: " << s;
    }
  }
  // Exactly three labelled texts; a fourth label fails.
  EXPECT_EQ(credits.size(), 3u) << Rule(47) << "texts in credits.txt";
}

}  // namespace
}  // namespace vx
