/*
 * Reads the game data XML into a fresh GameDataTables. Each element child of the root is a
 * section, and each element inside a section is an entry. Every entry becomes one tile row and, by
 * section, also a monster kind, an item kind or a spell. Entry and WholeNumber throw ReadError for
 * a missing or bad attribute. ParseGameData catches it once and returns a Failed result carrying
 * the error number, the entry's Name and a detail naming section and entry. After the last entry
 * the tile name index and named tiles are derived from the tile rows, and item kinds are sorted by
 * level; only then are the tables handed out.
 */
#include "core/gamedata_reader.h"

#include <charconv>
#include <filesystem>
#include <pugixml.hpp>
#include <unordered_map>

#include "platform/input_file.h"

namespace vx {

// Covers the four reader error numbers; any other number gets the generic description.
std::string ErrorDescription(int number) {
  switch (number) {
    case kErrOverflow: return "Overflow";
    case kErrIndex: return "Subscript out of range";
    case kErrTypeMismatch: return "Type mismatch";
    case kErrMissingObject: return "Object variable or With block variable not set";
    default: return "Application-defined or object-defined error";
  }
}

// A Failed box always ends in " - " after the entry name, even when that name is empty; Path and
// Detail each add a line only when set.
std::string GameDataLoad::BoxText() const {
  if (Result == Outcome::Ok) return {};
  std::string text = Result == Outcome::NotLoaded
                         ? std::string("The XML file was not loaded !")
                         : "Error in XML parsing. Error number : " + std::to_string(ErrorNumber) + ": " +
                               ErrorDescription(ErrorNumber) + " - " + EntryName + " - ";
  if (!Path.empty()) text += "\nFile: " + Path;
  if (!Detail.empty()) text += "\n" + Detail;
  return text;
}

namespace {

// Thrown by WholeNumber, Entry and the entry loop, and caught only in ParseGameData.
struct ReadError {
  int number;
  std::string what;         // what was wrong, for the box's detail
  bool namesItself = false;  // `what` says where; otherwise it is about the entry being read
};

}  // namespace

// A 45-character value shows its first 40 characters then "..."; line breaks become spaces so the
// quote stays on one line of the box.
std::string Quoted(std::string_view value) {
  constexpr size_t kShown = 40;
  std::string q = "\"";
  for (char c : value.substr(0, kShown)) q += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
  if (value.size() > kShown) q += "...";
  q += '"';
  return q;
}

namespace {

enum class Section { Player, Monsters, Weapons, Armor, Objects, Potions, Spells, Terrain, Other };

// Section names match exactly, case included; any other element name is Other, whose entries still
// become tile rows.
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
  // The sign is taken off first so the character check below sees only digits and dots.
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Checking characters before from_chars makes "1e5", "0x10", "", "-", "." and "1.2.3" all type
  // mismatches, since from_chars alone would accept some of them.
  int digits = 0, dots = 0;
  bool wholePartNonZero = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
      // Tells an overflowing value such as "99999...9" (Overflow) from a fraction too small for a
      // double (read as 0).
      if (dots == 0 && c != '0') wholePartNonZero = true;
    } else if (c == '.') {
      ++dots;
    } else {
      throw ReadError{kErrTypeMismatch, "is not a number"};
    }
  }
  if (digits == 0 || dots > 1) throw ReadError{kErrTypeMismatch, "is not a number"};
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  if (ec == std::errc::result_out_of_range) {
    if (wholePartNonZero) throw ReadError{kErrOverflow, "is outside " + std::to_string(lo) + " to " + std::to_string(hi)};
    v = 0;  // a fraction too small to represent
  } else if (ec != std::errc() || end != text.data() + text.size()) {
    throw ReadError{kErrTypeMismatch, "is not a number"};
  }
  // Rounding comes before the range check: for int16 "32767.4" gives 32767 and passes, "32767.5"
  // gives 32768 and fails; "-2.5" gives -2.
  double r = RoundHalfEven(negative ? -v : v);
  if (!(r >= static_cast<double>(lo) && r <= static_cast<double>(hi)))
    throw ReadError{kErrOverflow, "is outside " + std::to_string(lo) + " to " + std::to_string(hi)};
  // Within lo..hi, so the caller's narrowing cast never truncates.
  return static_cast<long long>(r);
}

// The attributes of one entry. Every attribute asked for must be there.
class Entry {
 public:
  // Every accessor throws kErrMissingObject when the attribute is absent, so one missing attribute
  // fails the whole load.
  explicit Entry(pugi::xml_node node) : node_(node) {}
  std::string Text(const char* name) const { return Attribute(name).value(); }
  int16_t Int16(const char* name) const { return static_cast<int16_t>(Number(name, INT16_MIN, INT16_MAX)); }
  int32_t Int32(const char* name) const { return static_cast<int32_t>(Number(name, INT32_MIN, INT32_MAX)); }
  bool Flag(const char* name) const { return YesFlag(Attribute(name).value()); }

 private:
  pugi::xml_attribute Attribute(const char* name) const {
    pugi::xml_attribute a = node_.attribute(name);
    if (!a) throw ReadError{kErrMissingObject, "the attribute " + std::string(name) + " is missing"};
    return a;
  }
  // The caught error is extended in place and rethrown, giving a detail such as: the attribute
  // Level="abc" is not a number.
  long long Number(const char* name, long long lo, long long hi) const {
    pugi::xml_attribute a = Attribute(name);
    try {
      return WholeNumber(a.value(), lo, hi);
    } catch (ReadError& e) {
      e.what = "the attribute " + std::string(name) + "=" + Quoted(a.value()) + " " + e.what;
      throw;
    }
  }
  pugi::xml_node node_;
};

// All these attributes are required; their read order decides which missing one is reported.
// Number is set by the caller, Known and ExtraText not at all.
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

// DamRoll and DamSides are required only in Weapons and Armor, AC only in Armor; other sections
// leave them 0. Passable and Number come from the caller.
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

// Stores the Name attribute; the spell's tile row keeps the element name.
void ReadSpell(const Entry& e, SpellInfo& s) {
  s.Name = e.Text("Name");
  s.Level = e.Int16("Level");
  s.DamRoll = e.Int16("DamRoll");
  s.DamSides = e.Int16("DamSides");
  s.Range = e.Int16("Range");
  s.ManaCost = e.Int16("ManaCost");
  s.SpellFail = e.Int16("SpellFail");
}

// An entry as the box describes it: its number over the whole file, its
// element and its Name.
std::string EntryLabel(pugi::xml_node entry, int number) {
  // The number is the entry's position over all sections, which is also its tile row.
  std::string label = "entry " + std::to_string(number) + " <" + entry.name();
  if (pugi::xml_attribute name = entry.attribute("Name")) label += " Name=" + Quoted(name.value());
  return label + ">";
}

// Describes a stray node inside a section for the error detail.
std::string NodeKind(pugi::xml_node node) {
  switch (node.type()) {
    case pugi::node_comment: return "A comment";
    case pugi::node_pi: return "A processing instruction";
    case pugi::node_cdata: return "A CDATA section";
    case pugi::node_pcdata: return "The text " + Quoted(node.value());
    default: return "A node that is not an element";
  }
}

}  // namespace

// The error_code overload lets a failure fall back to `path` instead of throwing; lexically_normal
// removes "." and ".." parts.
std::string FullPath(const std::string& path) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  return ec ? path : full.lexically_normal().string();
}

namespace {

// The last row of a name wins, so duplicates resolve to the later entry.
void FillNamedTiles(GameDataTables& t) {
  static const auto fields = [] {
    std::unordered_map<std::string_view, int16_t NamedTileSet::*> m;
    for (const auto& n : NamedTileNames()) m.emplace(n.Name, n.Field);
    return m;
  }();
  // Scans every row in order, so a later row of the same name overwrites an earlier one; a name in
  // no row leaves its field 0.
  for (int i = 1; i <= kMaxTiles; ++i) {
    auto it = fields.find(t.TileNameIndex[i].Name);
    if (it != fields.end()) t.NamedTiles.*(it->second) = static_cast<int16_t>(i);
  }
}

}  // namespace

std::string XmlParserDetail(const pugi::xml_parse_result& result) {
  std::string detail = std::string("XML parser: ") + result.description();
  // Below the parse errors (file not found, read error, no memory) the offset means nothing.
  if (result.status >= pugi::status_unrecognized_tag) detail += ", at offset " + std::to_string(result.offset);
  return detail;
}

// Levels 0..50 outer, original position inner, keeps equal levels in file order: kinds 3 (level
// 2), 7 (level 0) and 9 (level 2) become rows 1, 2, 3 as kinds 7, 3, 9. Number records the old
// position.
int SortItemsByLevel(GameDataTables& t) {
  // Returns before any change, so a failed sort leaves the table intact.
  if (t.ItemKinds.Last() < kMaxItemKinds) return kErrIndex;
  std::vector<ItemKind> sorted(1);
  for (int level = 0; level <= 50; ++level) {
    for (int k = 1; k <= kMaxItemKinds; ++k) {
      if (t.ItemKinds[k].Level != level) continue;
      sorted.push_back(t.ItemKinds[k]);
      sorted.back().Number = static_cast<int16_t>(k);
    }
  }
  // Kinds past 109 or with a level outside 0..50 are dropped here; every row, row 0 included, is
  // then overwritten.
  t.ItemKinds.Resize(static_cast<long long>(sorted.size()) - 1);
  for (size_t j = 0; j < sorted.size(); ++j) t.ItemKinds[static_cast<long long>(j)] = sorted[j];
  return 0;
}

// A document with no root element returns NotLoaded with no detail.
GameDataLoad ParseGameData(const pugi::xml_document& doc) {
  GameDataLoad out;
  pugi::xml_node root = doc.document_element();
  if (!root) return out;
  // Tables are built apart and handed out only on success, so a failure keeps nothing.
  auto t = std::make_unique<GameDataTables>();
  // The Name attribute of the entry being read: what an error box names.
  std::string entryName;
  // Where the reader is, for the box's detail: the entry being read (or the
  // last one read) and its section.
  pugi::xml_node entryNode, sectionNode;
  int entryNumber = 0;
  // Tile rows start at 1 because row 0 is no tile; the other counters are raised before use, so
  // their first row is also 1.
  int tile = 1, monsters = 0, items = 0, spells = 0;
  try {
    for (pugi::xml_node child : root.children()) {
      // Non-element nodes between sections are skipped, unlike those inside a section.
      if (child.type() != pugi::node_element) continue;
      sectionNode = child;
      Section section = SectionOf(sectionNode.name());
      for (pugi::xml_node node : sectionNode.children()) {
        // A comment or text between entries: the box names the entry before it.
        if (node.type() != pugi::node_element) {
          std::string what = NodeKind(node) + " stands in <" + sectionNode.name() + ">";
          if (entryNode) what += " after " + EntryLabel(entryNode, entryNumber);
          throw ReadError{kErrMissingObject, what + "; a section may hold only entries", true};
        }
        pugi::xml_attribute nameAttr = node.attribute("Name");
        // Set before any attribute is read, so an error in this entry names it.
        entryName = nameAttr ? nameAttr.value() : "";
        entryNode = node;
        entryNumber = tile;
        Entry e(node);

        TileEntry rec;
        // Player and Monsters rows take the Name attribute; item rows replace the element name
        // with the item's Name below; Spells, Terrain and Other keep the element name.
        rec.Name = (section == Section::Player || section == Section::Monsters) ? e.Text("Name") : node.name();
        rec.SourceBMP = e.Text("SourceBMP");
        rec.XCoord = e.Int16("XCoord");
        rec.YCoord = e.Int16("YCoord");
        rec.Passable = e.Text("Passable");

        switch (section) {
          case Section::Monsters: {
            // Counted before indexing, so the 188th monster fails rather than being written.
            if (++monsters > kMaxMonsterTypes)
              throw ReadError{kErrIndex, "more than " + std::to_string(kMaxMonsterTypes) + " monsters"};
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
            // Items have no cap here: the table grows one row per entry, and SortItemsByLevel
            // later keeps at most the first 109.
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
            if (++spells > kMaxSpells) throw ReadError{kErrIndex, "more than " + std::to_string(kMaxSpells) + " spells"};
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

        // Checked after the section's fields, so a 491st entry with a bad attribute reports that
        // attribute instead of the count.
        if (tile > kMaxTiles) throw ReadError{kErrIndex, "more than " + std::to_string(kMaxTiles) + " entries"};
        t->TileTable[tile] = std::move(rec);
        ++tile;
      }
    }
  } catch (const ReadError& err) {
    out.Result = GameDataLoad::Outcome::Failed;
    out.ErrorNumber = err.number;
    // For a stray node this is still the Name of the entry before it.
    out.EntryName = entryName;
    if (err.namesItself)
      out.Detail = err.what + ".";
    else
      out.Detail = "In <" + std::string(sectionNode.name()) + ">, " + EntryLabel(entryNode, entryNumber) + ": " +
                   err.what + ".";
    return out;
  }

  // `tile` is one past the last filled row.
  t->TileCount = static_cast<int16_t>(tile - 1);
  t->MonsterCount = static_cast<int16_t>(monsters);
  t->SpellCount = static_cast<int16_t>(spells);
  t->ItemEntryCount = static_cast<int16_t>(items);
  // Runs over all rows, so unfilled rows get their number with an empty name.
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
    // `items` counts every item entry, not only those kept by the sort.
    out.Detail = "The file has " + std::to_string(items) + " item entries (in <Weapons>, <Armor>, <Objects> and "
                 "<Potions>); the game needs at least " + std::to_string(kMaxItemKinds) + ".";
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
  // A parser failure keeps the default NotLoaded result with ErrorNumber 0; only the detail tells
  // why.
  if (pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size(), kParseFlags); !r) {
    GameDataLoad out;
    out.Detail = XmlParserDetail(r);
    return out;
  }
  return ParseGameData(doc);
}

GameDataLoad ParseGameDataFile(const std::string& path) {
  GameDataLoad out;
  std::string bytes, error;
  // Not a regular file, or too large: refused before it is read whole.
  if (!ReadInputFile(path, bytes, error)) {
    out.Detail = error;
  } else {
    pugi::xml_document doc;
    if (pugi::xml_parse_result r = doc.load_buffer(bytes.data(), bytes.size(), kParseFlags); !r)
      out.Detail = XmlParserDetail(r);
    else
      out = ParseGameData(doc);
  }
  // Set on every path, after `out` may have been replaced by the parse result.
  out.Path = FullPath(path);
  return out;
}

}  // namespace vx
