/*
 * Holds the global GameData tables and the lookups over them. These are counts clamped to each
 * table's fixed size, name-to-index searches that return kNoTile or kNoKind on a miss, and parsing
 * of a monster's spell text. Tables are replaced whole by ResetGameData or InstallGameData.
 * GameDataProblems and TileSheetProblems judge a given set of tables using that set's own counts,
 * capped to the array sizes. They return readable messages instead of failing, and an empty list
 * means every check passed.
 */
#include "core/gamedata.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/numbers_text.h"

namespace vx {

GameDataTables GameData;

// Built once from the VX_NAMED_TILES list, in its order. Each row pairs a tile name with the
// NamedTileSet member holding that tile's index, so a name can be turned into a pointer-to-member
// read.
const std::vector<NamedTileName>& NamedTileNames() {
  static const std::vector<NamedTileName> names = {
#define VX_NAMED_TILE_ROW(field, name) {name, &NamedTileSet::field},
      VX_NAMED_TILES(VX_NAMED_TILE_ROW)
#undef VX_NAMED_TILE_ROW
  };
  return names;
}

void ResetGameData() {
  // The tables are large; build the fresh value on the heap.
  auto fresh = std::make_unique<GameDataTables>();
  // One move assignment resets every table to its default; the heap temporary is freed when fresh
  // leaves scope.
  GameData = std::move(*fresh);
}

void InstallGameData(const GameDataTables& tables) { GameData = tables; }
void InstallGameData(GameDataTables&& tables) { GameData = std::move(tables); }

// Stored counts may be negative or larger than the arrays, and clamping keeps every 1..count loop
// inside them. For example, a MonsterCount of -3 gives 0, and the loops run no times.
int16_t MonsterTypeCount() { return std::clamp<int16_t>(GameData.MonsterCount, 0, kMaxMonsterTypes); }
// ItemKinds.Last() is clamped as a long long before narrowing, so a huge value cannot wrap into a
// small one.
int16_t ItemKindCount() { return static_cast<int16_t>(std::clamp<long long>(ItemKinds.Last(), 0, kMaxItemKinds)); }
int16_t SpellCount() { return std::clamp<int16_t>(GameData.SpellCount, 0, kMaxSpells); }
int16_t TileCount() { return std::clamp<int16_t>(GameData.TileCount, 0, kMaxTiles); }
// Index 0 is never a valid kind or tile; valid ones run from 1 to the clamped count.
bool IsMonsterKind(long long k) { return k >= 1 && k <= MonsterTypeCount(); }
bool IsItemKind(long long k) { return k >= 1 && k <= ItemKindCount(); }
bool IsTile(long long t) { return t >= 1 && t <= TileCount(); }

// Cuts Name at the first case-insensitive match of marker, then trims the blanks left before it.
// With 1-based positions, "Apple (x3)" and "(x" give p = 7. The first pass keeps Left 6, "Apple ",
// and the second keeps Left 5, "Apple", after which no blank remains from position 4 on. No match
// returns the text unchanged. A marker at position 1 also leaves it whole, since the loop never
// runs.
std::string CutNameSuffix(std::string_view Name, std::string_view marker) {
  std::string text(Name);
  long long p = InStrNoCase(text, marker);
  if (p == 0) return text;
  for (long long k = 1; p - k >= 1 && InStr(text, " ", p - k) > 0; ++k) text = Left(text, p - k);
  return text;
}

// Cuts the count before the bonus. "Dagger (+1) (x2)" becomes "Dagger (+1)" and then "Dagger".
std::string StripQuantity(std::string_view Name) { return CutNameSuffix(CutNameSuffix(Name, "(x"), "(+"); }

// The scans stop at the last entry of the file: the empty rows after it
// would otherwise answer an empty name with a tile that has no picture.
int16_t GetTileIndex(std::string_view Name) {
  // Stacked or enchanted names are matched by their bare name against the tile table.
  std::string want = StripQuantity(Name);
  for (int i = 1; i <= TileCount(); ++i)
    if (TileTable[i].Name == want) return static_cast<int16_t>(i);
  return kNoTile;
}

// Searches TileNameIndex by exact name, with no suffix stripping. When a name sits on several
// rows, this gives the lowest.
int16_t TileIndexFirst(std::string_view Name) {
  for (int i = 1; i <= TileCount(); ++i)
    if (TileNameIndex[i].Name == Name) return static_cast<int16_t>(i);
  return kNoTile;
}

// The same search from the top, giving the highest row that holds the name.
int16_t TileIndexLast(std::string_view Name) {
  for (int i = TileCount(); i >= 1; --i)
    if (TileNameIndex[i].Name == Name) return static_cast<int16_t>(i);
  return kNoTile;
}

// Answers with the index currently stored in the named member of NamedTiles, not with a search of
// the tile table.
int16_t NamedTileByName(std::string_view Name) {
  for (const auto& n : NamedTileNames())
    if (Name == n.Name) return NamedTiles.*n.Field;
  return kNoTile;
}

// The first kind whose name matches exactly wins. Case and trailing blanks count, which is why
// "Chair" and "Chair " are required separately.
int16_t MonsterIndexByName(std::string_view Name) {
  for (int k = 1; k <= MonsterTypeCount(); ++k)
    if (MonsterTypes[k].Name == Name) return static_cast<int16_t>(k);
  return kNoKind;
}

int16_t ItemIndexByName(std::string_view Name) {
  for (int k = 1; k <= ItemKindCount(); ++k)
    if (ItemKinds[k].Name == Name) return static_cast<int16_t>(k);
  return kNoKind;
}

// Built once, on the first call.
const std::vector<RequiredName>& RequiredGameDataNames() {
  static const std::vector<RequiredName> names = [] {
    std::vector<RequiredName> v;
    // Every named tile that other parts read through NamedTiles: the first 86.
    const auto& named = NamedTileNames();
    // The size test stops early if fewer named tiles exist than the count asked for.
    for (size_t i = 0; i < 86 && i < named.size(); ++i) v.push_back({NameKind::Tile, named[i].Name});
    // Pictures looked up by name at run time.
    for (const char* t :
         {"SporeCloud", "Vomit", "Victory", "Fire", "Acid", "Frost", "MagicMissile", "Blindness", "MissileVert",
          "MissileHoriz", "MissileSlash", "MissileInvSlash", "StinkBall", "StinkingCloud", "Smoke", "Stardust", "Bash",
          "Rubble", "Magic Missile", "Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
          "Minus", "Plus", "Opal", "Sapphire", "Ruby", "Diamond", "Emerald", "Gold Coins", "Bag of Gold Coins",
          "Dead Kobold", "Dead Orc", "Dead Rogue", "Dead Mage", "Blood", "Bones", "Meat", "Apple", "Pint of Ale",
          "Scroll", "Necromancer's Tome", "Beginner's Magik", "Ancient Ruby Amulet", "Lord Nargoth", "Dagger (Bodkin)",
          "Tapped Barrel", "Orc", "Kobold"})
      v.push_back({NameKind::Tile, t});
    // Monster kinds found by name: the village cast, the guard-room kinds and
    // the final opponent.
    for (const char* m : {"Lord Nargoth", "Tower Guard", "Underling", "Shopkeeper", "Servant", "Alchemist", "Kobold",
                          "Orc", "Orc Warrior", "Hok-Bar Orc", "Troll", "Preacher Troll"})
      v.push_back({NameKind::Monster, m});
    // Item kinds found by name (furniture, remains, food, the start kit, gold
    // and gems, the shops' fixed rows).
    for (const char* k : {"Dagger (Bodkin)", "Beginner's Magik", "Necromancer's Tome", "Chest", "Barrel",
                          "Empty Barrel", "Tapped Barrel", "Chair", "Chair ", "Table", "Vomit", "Blood", "Mud", "Bones",
                          "Dead Kobold", "Dead Orc", "Dead Rogue", "Dead Mage", "Gold Coins", "Opal", "Sapphire",
                          "Ruby", "Diamond", "Emerald", "Meat", "Apple", "Iron Spike", "Pint of Ale", "Scroll"})
      v.push_back({NameKind::Item, k});
    // The spells, found by name; row 1 is every new character's first spell.
    for (const char* s : {"Magic Missile", "Detect Monsters", "Phase Door", "Light Area", "Cure Light Wounds",
                          "Find Hidden Traps/Doors", "Stinking Cloud", "Confusion", "Lightning Bolt",
                          "Trap/Door Destruction", "Sleep I", "Cure Poison", "Teleport Self", "Remove Curse",
                          "Frost Bolt", "Stone to Mud"})
      v.push_back({NameKind::Spell, s});
    return v;
  }();
  return names;
}

namespace {

// Keeps empty pieces: "a,,b" gives three parts with an empty middle. Text with no comma, including
// "", gives a single part.
std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    parts.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

// Needs at least one character, all digits: "12" passes, while "", "-3" and " 4" fail.
bool IsWholeNumber(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Leading blanks, a sign and the digits that follow; anything else is 0.
int16_t LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool minus = false;
  // A '+' is consumed but leaves the value positive.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) minus = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 20);
  return Clamp16(minus ? -value : value);
}

}  // namespace

// With no comma, the whole text becomes the one code and Chance keeps its default. Otherwise the
// first piece is the chance and the rest are codes, so "30,DM,FR" gives Chance 30 and codes DM and
// FR.
MonsterSpellList ParseMonsterSpells(std::string_view text) {
  MonsterSpellList list;
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    list.Codes.emplace_back(text);
    return list;
  }
  list.Chance = LeadingNumber(text.substr(0, comma));
  list.Codes = SplitAtCommas(text.substr(comma + 1));
  return list;
}

const std::vector<std::string>& MonsterSpellCodes() {
  static const std::vector<std::string> codes = {"DM", "CLW", "CSW", "TS", "TL", "TPM", "CC", "CF", "CB",
                                                 "SM", "SU",  "SP",  "PA", "BL", "BG",  "BA", "FR", "FI"};
  return codes;
}

// A bare whole number passes. Otherwise the text must be a digit-only chance followed by one to
// eight known codes. "25,CLW,BL" passes, while "25,XX", "x,DM" and "25," (an empty code) fail.
bool MonsterSpellsTextValid(std::string_view text) {
  if (IsWholeNumber(text)) return true;
  const std::vector<std::string> parts = SplitAtCommas(text);
  if (parts.size() < 2 || parts.size() > 9 || !IsWholeNumber(parts[0])) return false;
  const auto& known = MonsterSpellCodes();
  return std::all_of(parts.begin() + 1, parts.end(),
                     [&](const std::string& c) { return std::find(known.begin(), known.end(), c) != known.end(); });
}

// Shops 1 to 6 each stock fixed types, and any other number stocks nothing. Some types also need a
// nonzero Value: Boots in shop 1 do, Shields do not, and every type in shops 2, 5 and 6 does.
bool ShopStocksKind(int shop, const ItemKind& k) {
  const std::string& t = k.Type;
  const bool priced = k.Value != 0;
  switch (shop) {
    case 1: return t == "Shield" || t == "Armor" || t == "Gloves" || (t == "Boots" && priced);
    case 2: return (t == "Scroll" || t == "Potion") && priced;
    case 3: return t == "Amulet" || t == "Ring" || t == "Book" || t == "Staff" || (t == "Wand" && priced);
    case 4: return t == "Food" || t == "Digging" || (t == "Spike" && priced);
    case 5: return (t == "Dagger" || t == "Sword" || t == "Axe" || t == "Pole" || t == "Hafted") && priced;
    case 6: return t == "Ale" && priced;
    default: return false;
  }
}

namespace {

// What a restock needs of the item kinds: something for every shop, prices
// that fit a shop row and are not below 0, and enough distinct Magik Shoppe
// names to fill its 24 rows without repeating one.
void ShopProblems(const GameDataTables& t, std::vector<std::string>& problems) {
  const long long last = std::min<long long>(t.ItemKinds.Last(), kMaxItemKinds);
  // Distinct row names each item kind gives the Magik Shoppe with the
  // program's table of magic kinds: four rings, the one adornment, seven
  // wands, five staffs, and the two books for all book kinds together.
  long long magikNames = 0;
  bool book = false;
  for (int shop = 1; shop <= kShopCount; ++shop) {
    bool any = false;
    for (long long i = 1; i <= last; ++i) {
      const ItemKind& k = t.ItemKinds[i];
      if (!ShopStocksKind(shop, k)) continue;
      any = true;
      // The limits match a 16-bit shop row. A kind worth 40000 or -1 is reported but still counts
      // as stocked.
      if (k.Value < 0 || k.Value > INT16_MAX)
        problems.push_back("the item kind \"" + k.Name + "\" sold in the " + kShopNames[shop - 1] +
                           " is worth " + std::to_string(k.Value) + " (0 to 32767 fit a shop row)");
      if (shop == 3) {
        // Each stocked ring kind adds four names, each wand seven and each staff five. Two ring
        // kinds and two staff kinds give 8 + 10 = 18.
        if (k.Type == "Ring") magikNames += 4;
        if (k.Type == "Amulet") magikNames += 1;
        if (k.Type == "Wand") magikNames += 7;
        if (k.Type == "Staff") magikNames += 5;
        if (k.Type == "Book") book = true;
      }
    }
    // Shop 6 gets its own wording because only priced Ale qualifies there.
    if (!any)
      problems.push_back(shop == 6 ? std::string("no item kind \"Ale\" with a value among the first 109")
                                   : std::string("no item kind among the first 109 for the ") + kShopNames[shop - 1]);
  }
  // Books add two names once, however many book kinds are stocked.
  if (book) magikNames += 2;
  // One ring, one amulet and two wands give 4 + 1 + 14 = 19, or 21 with a book, which is still
  // short of 24 and reported.
  if (magikNames < 24)
    problems.push_back("the Magik Shoppe can name only " + std::to_string(magikNames) +
                       " different goods, fewer than its 24 rows");
}

}  // namespace

// Collects every problem instead of stopping at the first. It searches t itself, with its counts
// capped to the array sizes, so the tables being judged need not be installed.
std::vector<std::string> GameDataProblems(const GameDataTables& t) {
  std::vector<std::string> problems;
  auto hasTile = [&t](std::string_view n) {
    for (int i = 1; i <= std::min<int>(t.TileCount, kMaxTiles); ++i)
      if (t.TileTable[i].Name == n) return true;
    return false;
  };
  auto hasMonster = [&t](std::string_view n) {
    for (int k = 1; k <= std::min<int>(t.MonsterCount, kMaxMonsterTypes); ++k)
      if (t.MonsterTypes[k].Name == n) return true;
    return false;
  };
  auto hasItem = [&t](std::string_view n) {
    for (long long k = 1; k <= std::min<long long>(t.ItemKinds.Last(), kMaxItemKinds); ++k)
      if (t.ItemKinds[k].Name == n) return true;
    return false;
  };
  auto hasSpell = [&t](std::string_view n) {
    for (int s = 1; s <= std::min<int>(t.SpellCount, kMaxSpells); ++s)
      if (t.SpellTable[s].Name == n) return true;
    return false;
  };
  // Each required name is looked up in the table of its own kind. A name can be required as both a
  // tile and an item, and each is checked separately.
  for (const auto& r : RequiredGameDataNames()) {
    std::string quoted = std::string("\"") + r.Name + "\"";
    switch (r.Kind) {
      case NameKind::Tile:
        if (!hasTile(r.Name)) problems.push_back("no tile named " + quoted);
        break;
      case NameKind::Monster:
        if (!hasMonster(r.Name)) problems.push_back("no monster kind named " + quoted);
        break;
      case NameKind::Item:
        if (!hasItem(r.Name)) problems.push_back("no item kind named " + quoted + " among the first 109");
        break;
      case NameKind::Spell:
        if (!hasSpell(r.Name)) problems.push_back("no spell named " + quoted);
        break;
    }
  }
  // A polymorph or a clone may make any kind: each must have its picture.
  for (int k = 1; k <= std::min<int>(t.MonsterCount, kMaxMonsterTypes); ++k)
    if (!t.MonsterTypes[k].Name.empty() && !hasTile(t.MonsterTypes[k].Name))
      problems.push_back("no tile for the monster kind \"" + t.MonsterTypes[k].Name + "\"");
  // Kinds with an empty name are skipped here as in the picture check. A spell text must pass
  // MonsterSpellsTextValid, so "" or "5,ZZ" is reported.
  for (int k = 1; k <= std::min<int>(t.MonsterCount, kMaxMonsterTypes); ++k)
    if (!t.MonsterTypes[k].Name.empty() && !MonsterSpellsTextValid(t.MonsterTypes[k].Spells))
      problems.push_back("the monster kind \"" + t.MonsterTypes[k].Name + "\" has the spells \"" +
                         t.MonsterTypes[k].Spells + "\"");
  // Only reported when "Magic Missile" exists on another row. A table with none already gets the
  // missing-name message from the required list.
  if (t.SpellCount >= 1 && t.SpellTable[1].Name != "Magic Missile" && hasSpell("Magic Missile"))
    problems.push_back("spell row 1 is not \"Magic Missile\"");
  ShopProblems(t, problems);
  return problems;
}

// Tests each tile's square against a width by height sheet, with "Victory" using
// kVictoryPictureSize. A tile with a negative corner, or whose XCoord + size or YCoord + size
// passes the sheet's edge, is reported with its entry and corners. One ending exactly on the edge
// fits.
std::vector<std::string> TileSheetProblems(const GameDataTables& t, int width, int height, const std::string& sheet) {
  std::vector<std::string> problems;
  for (int i = 1; i <= std::min<int>(t.TileCount, kMaxTiles); ++i) {
    const TileEntry& e = t.TileTable[i];
    const int size = e.Name == "Victory" ? kVictoryPictureSize : kTilePictureSize;
    const int right = e.XCoord + size, bottom = e.YCoord + size;
    if (e.XCoord >= 0 && e.YCoord >= 0 && right <= width && bottom <= height) continue;
    problems.push_back("the tile \"" + e.Name + "\" (entry " + std::to_string(i) + ") takes (" +
                       std::to_string(e.XCoord) + "," + std::to_string(e.YCoord) + ")-(" + std::to_string(right) +
                       "," + std::to_string(bottom) + ") of " + sheet + ", which is " + std::to_string(width) +
                       " x " + std::to_string(height));
  }
  return problems;
}

}  // namespace vx
