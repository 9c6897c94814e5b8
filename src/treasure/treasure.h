// Magic kinds of rings, amulets, scrolls, potions, wands, staffs and books,
// and the look-ups of a kind by its name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers_text.h"

namespace vx {

constexpr int kMagicSlots = 196;

struct MagicKind {
  std::string Name;    // as it follows " of " in an item name
  int16_t Value = 0;   // gold pieces of an identified item of the kind
  int16_t Level = 0;   // shallowest depth the kind is drawn at
  std::string Type;    // "Ring", "Amulet", "Scroll", "Potion", "Wand", "Staff" or "Book"
  bool Known = false;  // the player has identified the kind
};

// Per run: built by LoadTreasureList at start-up (ResetRun builds it too).
// Afterwards only Known changes: identification sets it and loading a saved
// game replaces it; a death keeps it, so the next character knows the kinds.
extern Array1<MagicKind, kMagicSlots> MagicTres;

// The slots of each category; every category is one unbroken range.
struct KindRange {
  int16_t First = 0;
  int16_t Last = 0;
};
constexpr KindRange kRingKinds{1, 29};
constexpr KindRange kAmuletKinds{30, 38};
constexpr KindRange kScrollKinds{39, 93};
constexpr KindRange kPotionKinds{94, 141};
constexpr KindRange kWandKinds{142, 165};
constexpr KindRange kStaffKinds{166, 190};
constexpr KindRange kBookKinds{191, 194};

// Fills MagicTres from the program's own list: 194 kinds in slots 1..194,
// slots 195 and 196 empty, nothing known.
void LoadTreasureList();

// Whether items of this type are made with a magic kind and named by it:
// rings, amulets, scrolls, potions, wands and staffs (books are not).
bool HasMagicKind(std::string_view type);

// The first slot whose Name and Type equal these exactly (letter case
// included); 0 when there is none.
int16_t FindMagicKind(std::string_view name, std::string_view type);
// Some rings and amulets are made under a name the table keeps under
// another (a "Dragonscale (FIRE)" ring is the table's "Lordly Protection
// (FIRE)"): the table's name for such a made name, or nullptr.
const char* TableNameOfKind(std::string_view name, std::string_view type);
// FindMagicKind, falling back on the table's name of a made name, so that
// identifying such an item teaches its kind and prices it.
int16_t FindKindOrAlias(std::string_view name, std::string_view type);

// The kind part of an item name: without its charge or bonus group, then
// what follows "of " ("Wand of Light (x12)" gives "Light"). A penalty group
// and the cursed mark stay, so such names match no kind.
std::string KindPartOfName(std::string_view name);

// The table value of the kind of that name and type TresItemType (the
// treasure record); 0 when there is none. While the shop is open the type
// is the sale's (SaleItemType), copied into TresItemType.
int16_t GetKindValue(const std::string& KindName);
// Whether the kind named by the kind part of Name, of type TresItemType,
// is known; false when there is none.
bool IsKindIdentified(const std::string& Name);

// Wiped with the game: the working cells of the treasure routines.
struct TreasureMagicState {
  bool MagicDepthReject = false;  // the answer of CheckMagicDepth
  int16_t MagicKindIndex = 0;     // the slot ChooseMagicKind drew last
  std::string TresItemType;       // the type GetKindValue and IsKindIdentified match
};
extern TreasureMagicState TreasureMagic;

}  // namespace vx
