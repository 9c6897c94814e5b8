#include "core/gamedata_reader.h"

#include "dungeon/data_checks.h"

#include <charconv>
#include <pugixml.hpp>
#include <unordered_map>

#include "platform/display.h"
#include "platform/events.h"
#include "platform/input_file.h"

namespace vx {

std::string ErrorDescription(int number) {
  switch (number) {
    case kErrOverflow: return "Overflow";
    case kErrIndex: return "Subscript out of range";
    case kErrTypeMismatch: return "Type mismatch";
    case kErrMissingObject: return "Object variable or With block variable not set";
    default: return "Application-defined or object-defined error";
  }
}

std::string GameDataLoad::BoxText() const {
  switch (Result) {
    case Outcome::Ok: return {};
    case Outcome::NotLoaded: return "The XML file was not loaded !";
    case Outcome::Failed: break;
  }
  return "Error in XML parsing. Error number : " + std::to_string(ErrorNumber) + ": " + ErrorDescription(ErrorNumber) +
         " - " + EntryName + " - ";
}

namespace {

struct ReadError {
  int number;
};

enum class Section { Player, Monsters, Weapons, Armor, Objects, Potions, Spells, Terrain, Other };

Section SectionOf(std::string_view name) {
  static const std::unordered_map<std::string_view, Section> sections = {
      {"Player", Section::Player},   {"Monsters", Section::Monsters}, {"Weapons", Section::Weapons},
      {"Armor", Section::Armor},     {"Objects", Section::Objects},   {"Potions", Section::Potions},
      {"Spells", Section::Spells},   {"Terrain", Section::Terrain}};
  auto it = sections.find(name);
  return it == sections.end() ? Section::Other : it->second;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A numeric attribute: decimal with an optional sign and fraction, blanks
// around it allowed. A fraction rounds half to even, then the range is checked.
long long WholeNumber(std::string_view text, long long lo, long long hi) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int digits = 0, dots = 0;
  bool wholePartNonZero = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
      if (dots == 0 && c != '0') wholePartNonZero = true;
    } else if (c == '.') {
      ++dots;
    } else {
      throw ReadError{kErrTypeMismatch};
    }
  }
  if (digits == 0 || dots > 1) throw ReadError{kErrTypeMismatch};
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  if (ec == std::errc::result_out_of_range) {
    if (wholePartNonZero) throw ReadError{kErrOverflow};
    v = 0;  // a fraction too small to represent
  } else if (ec != std::errc() || end != text.data() + text.size()) {
    throw ReadError{kErrTypeMismatch};
  }
  double r = RoundHalfEven(negative ? -v : v);
  if (!(r >= static_cast<double>(lo) && r <= static_cast<double>(hi))) throw ReadError{kErrOverflow};
  return static_cast<long long>(r);
}

// The attributes of one entry. Every attribute asked for must be there.
class Entry {
 public:
  explicit Entry(pugi::xml_node node) : node_(node) {}
  std::string Text(const char* name) const { return Attribute(name).value(); }
  int16_t Int16(const char* name) const {
    return static_cast<int16_t>(WholeNumber(Attribute(name).value(), INT16_MIN, INT16_MAX));
  }
  int32_t Int32(const char* name) const {
    return static_cast<int32_t>(WholeNumber(Attribute(name).value(), INT32_MIN, INT32_MAX));
  }
  bool Flag(const char* name) const { return YesFlag(Attribute(name).value()); }

 private:
  pugi::xml_attribute Attribute(const char* name) const {
    pugi::xml_attribute a = node_.attribute(name);
    if (!a) throw ReadError{kErrMissingObject};
    return a;
  }
  pugi::xml_node node_;
};

void ReadMonster(const Entry& e, MonsterType& m) {
  m.Name = e.Text("Name");
  m.Level = e.Int16("Level");
  m.HPRoll = e.Int16("HPRoll");
  m.HPSides = e.Int16("HPSides");
  m.DamRoll = e.Int16("DamRoll");
  m.DamSides = e.Int16("DamSides");
  m.Dam2Roll = e.Int16("Dam2Roll");
  m.Dam2Sides = e.Int16("Dam2Sides");
  m.Dam3Roll = e.Int16("Dam3Roll");
  m.Dam3Sides = e.Int16("Dam3Sides");
  m.AC = e.Int16("AC");
  m.Sleep = e.Int16("Sleep");
  m.DetectRadius = e.Int16("DetectRadius");
  m.ExpForKill = e.Int16("ExpForKill");
  m.AttackTypes = e.Text("AttackTypes");
  m.AttackDesc = e.Text("AttackDesc");
  m.Weapon = e.Text("Weapon");
  m.Spells = e.Text("Spells");
  m.MoveType = e.Text("MoveType");
  m.Speed = e.Int16("Speed");
  m.Carries = e.Text("Carries");
  m.MaxGoldObj = e.Text("MaxGoldObj");
  m.Multiply = e.Flag("Multiply");
  m.Invisible = e.Flag("Invisible");
  m.ThroughDoor = e.Flag("ThroughDoor");
  m.ThroughWall = e.Flag("ThroughWall");
  m.ThroughCreat = e.Flag("ThroughCreat");
  m.PicksUp = e.Flag("PicksUp");
  m.Digs = e.Flag("Digs");
  m.Def = e.Text("Def");
  m.Intel = e.Int16("Intel");
}

void ReadItem(const Entry& e, Section section, ItemKind& k) {
  k.Name = e.Text("Name");
  k.Type = e.Text("Type");
  if (section == Section::Weapons || section == Section::Armor) {
    k.DamRoll = e.Int16("DamRoll");
    k.DamSides = e.Int16("DamSides");
  }
  if (section == Section::Armor) k.AC = e.Int16("AC");
  k.Level = e.Int16("Level");
  k.Weight = e.Int32("Weight");
  k.Value = e.Int32("Value");
}

void ReadSpell(const Entry& e, SpellInfo& s) {
  s.Name = e.Text("Name");
  s.Level = e.Int16("Level");
  s.DamRoll = e.Int16("DamRoll");
  s.DamSides = e.Int16("DamSides");
  s.Range = e.Int16("Range");
  s.ManaCost = e.Int16("ManaCost");
  s.SpellFail = e.Int16("SpellFail");
}

// The last row of a name wins, so duplicates resolve to the later entry.
void FillNamedTiles(GameDataTables& t) {
  static const auto fields = [] {
    std::unordered_map<std::string_view, int16_t NamedTileSet::*> m;
    for (const auto& n : NamedTileNames()) m.emplace(n.Name, n.Field);
    return m;
  }();
  for (int i = 1; i <= kMaxTiles; ++i) {
    auto it = fields.find(t.TileNameIndex[i].Name);
    if (it != fields.end()) t.NamedTiles.*(it->second) = static_cast<int16_t>(i);
  }
}

}  // namespace

int SortItemsByLevel(GameDataTables& t) {
  if (t.ItemKinds.Last() < kMaxItemKinds) return kErrIndex;
  std::vector<ItemKind> sorted(1);
  for (int level = 0; level <= 50; ++level) {
    for (int k = 1; k <= kMaxItemKinds; ++k) {
      if (t.ItemKinds[k].Level != level) continue;
      sorted.push_back(t.ItemKinds[k]);
      sorted.back().Number = static_cast<int16_t>(k);
    }
  }
  t.ItemKinds.Resize(static_cast<long long>(sorted.size()) - 1);
  for (size_t j = 0; j < sorted.size(); ++j) t.ItemKinds[static_cast<long long>(j)] = sorted[j];
  return 0;
}

GameDataLoad ParseGameData(const pugi::xml_document& doc) {
  GameDataLoad out;
  pugi::xml_node root = doc.document_element();
  if (!root) return out;
  auto t = std::make_unique<GameDataTables>();
  // The Name attribute of the entry being read: what an error box names.
  std::string entryName;
  int tile = 1, monsters = 0, items = 0, spells = 0;
  try {
    for (pugi::xml_node sectionNode : root.children()) {
      if (sectionNode.type() != pugi::node_element) continue;
      Section section = SectionOf(sectionNode.name());
      for (pugi::xml_node node : sectionNode.children()) {
        // A comment or text between entries: the box names the entry before it.
        if (node.type() != pugi::node_element) throw ReadError{kErrMissingObject};
        pugi::xml_attribute nameAttr = node.attribute("Name");
        entryName = nameAttr ? nameAttr.value() : "";
        Entry e(node);

        TileEntry rec;
        rec.Name = (section == Section::Player || section == Section::Monsters) ? e.Text("Name") : node.name();
        rec.SourceBMP = e.Text("SourceBMP");
        rec.XCoord = e.Int16("XCoord");
        rec.YCoord = e.Int16("YCoord");
        rec.Passable = e.Text("Passable");

        switch (section) {
          case Section::Monsters: {
            if (++monsters > kMaxMonsterTypes) throw ReadError{kErrIndex};
            MonsterType& m = t->MonsterTypes[monsters];
            ReadMonster(e, m);
            m.Number = static_cast<int16_t>(monsters);
            rec.Level = m.Level;
            break;
          }
          case Section::Weapons:
          case Section::Armor:
          case Section::Objects:
          case Section::Potions: {
            ++items;
            t->ItemKinds.Resize(items);
            ItemKind& k = t->ItemKinds[items];
            ReadItem(e, section, k);
            rec.Name = k.Name;
            k.Passable = rec.Passable;
            k.Number = static_cast<int16_t>(items);
            rec.Level = k.Level;
            break;
          }
          case Section::Spells: {
            if (++spells > kMaxSpells) throw ReadError{kErrIndex};
            SpellInfo& s = t->SpellTable[spells];
            ReadSpell(e, s);
            s.Number = static_cast<int16_t>(spells);
            break;
          }
          case Section::Terrain:
            rec.Type = e.Text("Type");
            break;
          case Section::Player:
          case Section::Other:
            break;
        }

        if (tile > kMaxTiles) throw ReadError{kErrIndex};
        t->TileTable[tile] = std::move(rec);
        ++tile;
      }
    }
  } catch (const ReadError& err) {
    out.Result = GameDataLoad::Outcome::Failed;
    out.ErrorNumber = err.number;
    out.EntryName = entryName;
    return out;
  }

  t->TileCount = static_cast<int16_t>(tile - 1);
  t->MonsterCount = static_cast<int16_t>(monsters);
  t->SpellCount = static_cast<int16_t>(spells);
  t->ItemEntryCount = static_cast<int16_t>(items);
  for (int i = 1; i <= kMaxTiles; ++i) {
    t->TileNameIndex[i].Name = t->TileTable[i].Name;
    t->TileNameIndex[i].Passable = t->TileTable[i].Passable;
    t->TileNameIndex[i].Number = static_cast<int16_t>(i);
  }
  FillNamedTiles(*t);
  // The whole file has been read by now: a sort error names its last entry.
  if (int err = SortItemsByLevel(*t)) {
    out.Result = GameDataLoad::Outcome::Failed;
    out.ErrorNumber = err;
    out.EntryName = entryName;
    return out;
  }
  out.Result = GameDataLoad::Outcome::Ok;
  out.Tables = std::move(t);
  return out;
}

namespace {
// Comments and processing instructions are kept so that one between two
// entries is seen; whitespace between elements makes no node, and attribute
// values are never trimmed ("Chair " keeps its blank).
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
}  // namespace

GameDataLoad ParseGameDataText(std::string_view xml) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size(), kParseFlags)) return {};
  return ParseGameData(doc);
}

GameDataLoad ParseGameDataFile(const std::string& path) {
  // Not a regular file, or too large: not loaded, as a file that is not XML.
  std::string bytes, error;
  if (!ReadInputFile(path, bytes, error)) return {};
  return ParseGameDataText(bytes);
}

void LoadGameData(bool pause) {
  GameDataLoad load = ParseGameDataFile(MediaPath("Liste.xml"));
  if (!load.Ok()) FatalBox(load.BoxText());
  // A name the game looks up at run time must be there, or a sentinel row
  // (999, or tile 0) would later be used as if it were one.
  std::vector<std::string> problems = GameDataProblems(*load.Tables);
  // And the level builder must be able to fill every depth, or it would
  // draw for ever.
  for (std::string& p : DungeonDataProblems(*load.Tables)) problems.push_back(std::move(p));
  if (!problems.empty()) {
    std::string text = "The game data in Liste.xml cannot be used:";
    size_t shown = std::min<size_t>(problems.size(), 12);
    for (size_t i = 0; i < shown; ++i) text += "\n" + problems[i];
    if (problems.size() > shown) text += "\n... and " + std::to_string(problems.size() - shown) + " more";
    FatalBox(text);
  }
  InstallGameData(std::move(*load.Tables));
  if (pause) Wait(1000);
}

}  // namespace vx
