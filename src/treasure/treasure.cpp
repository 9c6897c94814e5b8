/*
 * Builds the MagicTres table of magic kinds from a literal list, and looks kinds up by name and
 * type for valuing and identification. LoadTreasureList walks the list once: each header word
 * becomes the current type, and each name with its value and level fills the next slot from 1.
 * FindMagicKind matches a name exactly, and FindKindOrAlias adds the made-name table for rings and
 * amulets. GetKindValue and IsKindIdentified match against TreasureMagic.TresItemType.
 * GetKindValue overwrites that with the sale type while the shop is open, so the type a caller
 * left there decides the match.
 */
#include "treasure/treasure.h"

#include <array>
#include <iterator>

#include "core/state.h"
#include "player/item_names.h"
#include "shops/shops.h"

namespace vx {

// Slot numbers follow the list's order, which the KindRange constants and the kind draws rely on.
Array1<MagicKind, kMagicSlots> MagicTres;
TreasureMagicState TreasureMagic;

namespace {

// One entry of the literal list: a header word, a kind's name, or one of its
// two numbers (value, then level).
struct ListEntry {
  // Null marks a number entry; otherwise Text is a header word, a kind's name or the END mark.
  const char* Text = nullptr;
  int Number = 0;
};
// T makes a word entry and N a number entry; the Number of a word entry is never read.
constexpr ListEntry T(const char* text) { return ListEntry{text, 0}; }
constexpr ListEntry N(int number) { return ListEntry{nullptr, number}; }

// Each category's kinds as name, value, level, after its header word. The
// order is the slot order, which the kind draws depend on.
constexpr ListEntry kTreasureList[] = {
    T("RINGS"),
    T("Gain Strength"), N(400), N(30),
    T("Gain Dexterity"), N(400), N(30),
    T("Gain Constitution"), N(400), N(30),
    T("Gain Intelligence"), N(350), N(30),
    T("Speed"), N(3000), N(50),
    T("Searching"), N(250), N(7),
    T("Teleportation"), N(0), N(7),
    T("Resist Fire"), N(250), N(14),
    T("Resist Cold"), N(250), N(14),
    T("Feather Falling"), N(200), N(7),
    T("Adornment"), N(20), N(7),
    T("Weakness"), N(0), N(7),
    T("Lordly Protection (FIRE)"), N(1200), N(50),
    T("Lordly Protection (ACID)"), N(1200), N(50),
    T("Lordly Protection (COLD)"), N(1200), N(50),
    T("WOE"), N(0), N(50),
    T("Stupidity"), N(0), N(7),
    T("Increase Damage"), N(100), N(20),
    T("Increase To-Hit"), N(100), N(20),
    T("Protection"), N(100), N(7),
    T("Aggravate Monster"), N(0), N(7),
    T("See Invisible"), N(340), N(40),
    T("Sustain Strength"), N(750), N(44),
    T("Sustain Intelligence"), N(600), N(44),
    T("Sustain Wisdom"), N(600), N(44),
    T("Sustain Constitution"), N(750), N(44),
    T("Sustain Dexterity"), N(750), N(44),
    T("Sustain Charisma"), N(500), N(44),
    T("Slaying"), N(1000), N(50),
    T("AMULETS"),
    T("Wisdom"), N(300), N(20),
    T("Charisma"), N(250), N(20),
    T("Searching"), N(250), N(14),
    T("Teleportation"), N(0), N(14),
    T("Sense Evil"), N(200), N(14),
    T("Resist Acid"), N(300), N(24),
    T("Adornment"), N(20), N(16),
    T("the Overseer"), N(5000), N(50),
    T("DOOM"), N(0), N(50),
    T("SCROLLS"),
    T("Identify"), N(50), N(0),
    T("Light"), N(15), N(0),
    T("Phase Door"), N(15), N(0),
    T("Magic Mapping"), N(40), N(0),
    T("Treasure Detection"), N(15), N(0),
    T("Object Detection"), N(15), N(0),
    T("Detect Invisible"), N(15), N(0),
    T("Fyl's Eye"), N(175), N(8),
    T("Word-of-Recall"), N(150), N(0),
    T("Enchant Weapon To-Hit"), N(125), N(12),
    T("Enchant Weapon To-Dam"), N(125), N(12),
    T("Enchant Armor"), N(125), N(12),
    T("Identify"), N(50), N(1),
    T("Identify"), N(50), N(5),
    T("Identify"), N(50), N(10),
    T("Identify"), N(50), N(30),
    T("Remove Curse"), N(100), N(7),
    T("Light"), N(15), N(0),
    T("Light"), N(15), N(3),
    T("Light"), N(15), N(7),
    T("Summon Monster"), N(0), N(1),
    T("Phase Door"), N(15), N(1),
    T("Teleport"), N(40), N(10),
    T("Teleport Level"), N(50), N(20),
    T("Monster Confusion"), N(30), N(5),
    T("Magic Mapping"), N(40), N(5),
    T("Sleep Monster"), N(35), N(5),
    T("Rune of Protection"), N(500), N(50),
    T("Treasure Detection"), N(15), N(0),
    T("Object Detection"), N(15), N(0),
    T("Trap Detection"), N(35), N(5),
    T("Trap Detection"), N(35), N(8),
    T("Trap Detection"), N(35), N(12),
    T("Door/Stair Location"), N(35), N(5),
    T("Door/Stair Location"), N(35), N(10),
    T("Door/Stair Location"), N(35), N(15),
    T("Mass Genocide"), N(1000), N(50),
    T("Detect Invisible"), N(15), N(1),
    T("Aggravate Monster"), N(0), N(5),
    T("Trap Creation"), N(0), N(12),
    T("Trap/Door Destruction"), N(50), N(12),
    T("Door Creation"), N(100), N(12),
    T("Recharging"), N(200), N(40),
    T("Genocide"), N(750), N(35),
    T("Darkness"), N(0), N(1),
    T("Protection from Evil"), N(50), N(30),
    T("Create Food"), N(10), N(5),
    T("Dispel Undead"), N(200), N(40),
    T("*Enchant Weapon*"), N(500), N(50),
    T("Curse Weapon"), N(0), N(50),
    T("*Enchant Armor*"), N(500), N(50),
    T("Curse Armor"), N(0), N(50),
    T("Summon Undead"), N(0), N(15),
    T("Word-of-Recall"), N(150), N(5),
    T("*Destruction*"), N(250), N(40),
    T("POTIONS"),
    T("Slime Mold Juice"), N(2), N(1),
    T("Apple Juice"), N(1), N(1),
    T("Water"), N(0), N(1),
    T("Gain Strength"), N(300), N(25),
    T("Weakness"), N(0), N(3),
    T("Restore Strength"), N(300), N(40),
    T("Gain Intelligence"), N(300), N(25),
    T("Lose Intelligence"), N(0), N(25),
    T("Restore Intelligence"), N(300), N(40),
    T("Gain Wisdom"), N(300), N(25),
    T("Lose Wisdom"), N(0), N(25),
    T("Restore Wisdom"), N(300), N(40),
    T("Charisma"), N(300), N(25),
    T("Ugliness"), N(0), N(25),
    T("Restore Charisma"), N(300), N(40),
    T("Cure Light Wounds"), N(15), N(0),
    T("Cure Light Wounds"), N(15), N(1),
    T("Cure Light Wounds"), N(15), N(2),
    T("Cure Serious Wounds"), N(40), N(3),
    T("Cure Critical Wounds"), N(100), N(5),
    T("Healing"), N(200), N(12),
    T("Gain Constitution"), N(300), N(25),
    T("Gain Experience"), N(2500), N(50),
    T("Sleep"), N(0), N(1),
    T("Blindness"), N(0), N(1),
    T("Confusion"), N(0), N(1),
    T("Poison"), N(0), N(3),
    T("Haste Self"), N(75), N(1),
    T("Slowness"), N(0), N(1),
    T("Gain Dexterity"), N(300), N(25),
    T("Restore Dexterity"), N(300), N(40),
    T("Restore Constitution"), N(300), N(40),
    T("Lose Experience"), N(0), N(10),
    T("Salt Water"), N(0), N(1),
    T("Invulnerability"), N(250), N(40),
    T("Heroism"), N(35), N(1),
    T("Awesomeness"), N(100), N(3),
    T("Restore Life Levels"), N(400), N(40),
    T("Resist Heat"), N(30), N(1),
    T("Resist Cold"), N(30), N(1),
    T("Detect Invisible"), N(50), N(3),
    T("Slow Poison"), N(25), N(1),
    T("Neutralize Poison"), N(75), N(5),
    T("Restore Mana"), N(350), N(25),
    T("Infra-Vision"), N(20), N(3),
    T("Cure Light Wounds"), N(15), N(0),
    T("Heroism"), N(35), N(0),
    T("Slow Poison"), N(25), N(0),
    T("WANDS"),
    T("Light"), N(200), N(2),
    T("Heal Monster"), N(0), N(2),
    T("Haste Monster"), N(0), N(2),
    T("Slow Monster"), N(500), N(2),
    T("Confuse Monster"), N(400), N(2),
    T("Magic Missile"), N(200), N(2),
    T("Wonder"), N(250), N(2),
    T("Stinking Cloud"), N(400), N(5),
    T("Sleep Monster"), N(500), N(7),
    T("Stone to Mud"), N(300), N(12),
    T("Polymorph"), N(400), N(20),
    T("Drain Life"), N(1200), N(50),
    T("Trap/Door Destruction"), N(100), N(12),
    T("Wall Building"), N(400), N(25),
    T("Clone Monster"), N(0), N(15),
    T("Lightning Bolts"), N(600), N(15),
    T("Fire Bolts"), N(1000), N(30),
    T("Teleport Away"), N(350), N(20),
    T("Disarming"), N(700), N(20),
    T("Lightning Balls"), N(1200), N(35),
    T("Cold Balls"), N(1500), N(40),
    T("Fire Balls"), N(1800), N(50),
    T("Acid Balls"), N(1650), N(48),
    T("Frost Bolts"), N(800), N(20),
    T("STAVES"),
    T("Light"), N(250), N(5),
    T("Stair Location"), N(350), N(10),
    T("Trap Location"), N(350), N(10),
    T("Treasure Location"), N(200), N(5),
    T("Object Location"), N(200), N(5),
    T("Teleportation"), N(400), N(20),
    T("Earthquakes"), N(350), N(40),
    T("Summoning"), N(0), N(10),
    T("Summoning"), N(0), N(50),
    T("*Destruction*"), N(2500), N(50),
    T("Starlight"), N(800), N(20),
    T("Haste Monsters"), N(0), N(10),
    T("Slow Monsters"), N(800), N(10),
    T("Sleep Monsters"), N(700), N(10),
    T("Cure Light Wounds"), N(350), N(5),
    T("Detect Invisible"), N(200), N(5),
    T("Speed"), N(1000), N(40),
    T("Slowness"), N(0), N(40),
    T("Mass Polymorph"), N(750), N(46),
    T("Remove Curse"), N(500), N(47),
    T("Detect Evil"), N(350), N(20),
    T("Curing"), N(1000), N(25),
    T("Dispel Evil"), N(1200), N(49),
    T("Darkness"), N(0), N(50),
    T("Darkness"), N(0), N(5),
    T("BOOKS"),
    T("Beginner's Magik"), N(25), N(0),
    T("Necromancer's Tome"), N(100), N(10),
    T("Advanced Sorcery"), N(400), N(25),
    T("Vadivi's Guide to Power"), N(800), N(40),
    T("END"),
};
// 7 header words and END, plus 194 kinds of three entries each: 8 + 194 x 3 = 590.
static_assert(std::size(kTreasureList) == 590, "the kind list holds 590 entries");

// Every kind has exactly two number entries, so half the count of numbers is the number of kinds.
constexpr int CountKinds() {
  int numbers = 0;
  for (const ListEntry& e : kTreasureList)
    if (e.Text == nullptr) ++numbers;
  return numbers / 2;
}
static_assert(CountKinds() == 194, "the kind list holds 194 kinds");
// So LoadTreasureList, counting slots from 1, never writes past the last slot.
static_assert(CountKinds() <= kMagicSlots, "the kind list fits the table");

struct Header {
  const char* Word;
  const char* Type;
};
// Maps a header word to the Type stored in the slots after it; "STAVES" becomes "Staff", the item
// type.
constexpr Header kHeaders[] = {{"RINGS", "Ring"},     {"AMULETS", "Amulet"}, {"SCROLLS", "Scroll"},
                               {"POTIONS", "Potion"}, {"WANDS", "Wand"},     {"STAVES", "Staff"},
                               {"BOOKS", "Book"}};

// Rings and amulets made under another name than the table's (their kinds
// are the same level and value, or always cursed). The made names stay what
// the player reads; look-ups go through this table.
struct KindAlias {
  const char* Type;
  const char* MadeName;
  const char* TableName;
};
// Each made name maps only within its own type, so a "Despair" amulet has no table name.
constexpr KindAlias kKindAliases[] = {
    {"Ring", "Dragonscale (FIRE)", "Lordly Protection (FIRE)"},
    {"Ring", "Dragonscale (ACID)", "Lordly Protection (ACID)"},
    {"Ring", "Dragonscale (COLD)", "Lordly Protection (COLD)"},
    {"Ring", "Despair", "WOE"},
    {"Amulet", "the Dragon's Eye", "the Overseer"},
    {"Amulet", "Misery", "DOOM"},
};

}  // namespace

void LoadTreasureList() {
  MagicTres.Clear();
  // k is the slot being filled; valueNext says whether the next number is a value (true) or a
  // level (false).
  int k = 1;
  bool valueNext = true;
  // Carries a header match from the header search to the store step, so a header word is never
  // taken for a kind's name.
  bool headerSeen = false;
  std::string type;
  for (size_t p = 0; p < std::size(kTreasureList); ++p) {
    const ListEntry& e = kTreasureList[p];
    // The first number of a kind is its value and the second its level, after which the kind is
    // complete and k moves on: "Gain Strength" fills slot 1 with value 400 and level 30, then k is
    // 2.
    if (e.Text == nullptr) {
      if (valueNext) {
        MagicTres[k].Value = Clamp16(e.Number);
      } else {
        MagicTres[k].Level = Clamp16(e.Number);
        MagicTres[k].Known = false;
        ++k;
      }
      valueNext = !valueNext;
      continue;
    }
    const std::string_view text = e.Text;
    // END stops the walk; nothing after it would be read.
    if (text == "END") break;
    // A header sets the type for every name that follows, until the next header.
    for (const Header& h : kHeaders) {
      if (text == h.Word) {
        type = h.Type;
        headerSeen = true;
      }
    }
    if (headerSeen) {
      headerSeen = false;
    } else {
      // The name goes into slot k before its numbers arrive, since k advances only after the
      // level.
      MagicTres[k].Name = e.Text;
      MagicTres[k].Type = type;
    }
  }
}

// "Book" is the one table type left out.
bool HasMagicKind(std::string_view type) {
  return type == "Amulet" || type == "Ring" || type == "Scroll" || type == "Potion" || type == "Wand" ||
         type == "Staff";
}

int16_t FindMagicKind(std::string_view name, std::string_view type) {
  // A linear scan that returns the first match, so a name listed more than once, such as the five
  // "Identify" scrolls, always resolves to the earliest of its slots, whose Value and Known are
  // the ones read.
  for (int16_t i = 1; i <= kMagicSlots; ++i)
    if (MagicTres[i].Name == name && MagicTres[i].Type == type) return i;
  return 0;
}

const char* TableNameOfKind(std::string_view name, std::string_view type) {
  // Only the six entries of kKindAliases are checked, each compared exactly.
  for (const KindAlias& a : kKindAliases)
    if (type == a.Type && name == a.MadeName) return a.TableName;
  return nullptr;
}

int16_t FindKindOrAlias(std::string_view name, std::string_view type) {
  // The exact name wins, and the alias is tried only on a miss: a "Despair" ring becomes "WOE",
  // slot 16, value 0.
  const int16_t slot = FindMagicKind(name, type);
  if (slot != 0) return slot;
  const char* tableName = TableNameOfKind(name, type);
  return tableName ? FindMagicKind(tableName, type) : 0;
}

std::string KindPartOfName(std::string_view name) { return NameAfterOf(StripQuantity(name)); }

int16_t GetKindValue(const std::string& KindName) {
  // A sale prices the item offered, whatever type was looked at last.
  if (Screens.ShopOpen) TreasureMagic.TresItemType = SaleItemType;
  // After a shop look-up, TresItemType keeps the sale type for later calls, IsKindIdentified
  // included.
  const int16_t slot = FindKindOrAlias(KindName, TreasureMagic.TresItemType);
  // A miss gives 0, the same as a kind worth nothing, such as a "Teleportation" ring.
  return slot != 0 ? MagicTres[slot].Value : 0;
}

bool IsKindIdentified(const std::string& Name) {
  // Unlike GetKindValue, this takes a whole item name and cuts it to its kind part first; the open
  // shop does not change the type here.
  const int16_t slot = FindKindOrAlias(KindPartOfName(Name), TreasureMagic.TresItemType);
  // A name matching no slot gives slot 0 and reads as not known.
  return slot != 0 && MagicTres[slot].Known;
}

}  // namespace vx
