/*
 * Gives wands and staffs their charges as they are made. The kind's name, taken from MagicTres at
 * kindSlot, is looked up in the matching table; the first row with that exact name sets the
 * charges, appends " (xN)" to FullName and sets the price. A kind found in no row only has
 * Identified cleared. Example: Magic Missile rolls RandomInt(10) + 6, so a roll of 4 gives 10
 * charges, " (x10)" and 50 more gold pieces.
 */
#include <string_view>

#include "core/random.h"
#include "core/numbers_text.h"
#include "treasure/object_magic.h"
#include "treasure/treasure.h"

namespace vx {

namespace {

// Charges are RandomInt(Die) + Added; a worthless kind is priced 0, the
// others gain 5 gold pieces a charge.
struct ChargeRow {
  const char* Kind;
  int Die;
  int Added;
  bool Worthless;
};

constexpr ChargeRow kWandCharges[] = {
    {"Light", 10, 6, false},           {"Wonder", 12, 12, false},         {"Heal Monster", 20, 12, true},
    {"Haste Monster", 20, 12, true},   {"Slow Monster", 10, 6, false},    {"Confuse Monster", 12, 6, false},
    {"Magic Missile", 10, 6, false},   {"Stinking Cloud", 8, 6, false},   {"Sleep Monster", 10, 12, false},
    {"Trap/Door Destruction", 8, 6, false}, {"Stone to Mud", 4, 3, false}, {"Lightning Bolts", 8, 6, false},
    {"Clone Monster", 5, 3, false},    {"Frost Bolts", 5, 6, false},      {"Polymorph", 8, 6, false},
    {"Teleport Away", 5, 6, false},    {"Disarming", 5, 4, false},        {"Wall Building", 5, 3, false},
    {"Fire Bolts", 8, 6, false},       {"Lightning Balls", 8, 4, false},  {"Cold Balls", 6, 2, false},
    {"Acid Balls", 5, 2, false},       {"Drain Life", 3, 3, false},       {"Fire Balls", 4, 2, false},
};

constexpr ChargeRow kStaffCharges[] = {
    {"Light", 20, 12, false},          {"Treasure Location", 20, 12, false}, {"Object Location", 15, 6, false},
    {"Cure Light Wounds", 5, 6, false}, {"Detect Invisible", 10, 12, false}, {"Darkness", 10, 6, true},
    {"Stair Location", 8, 6, false},   {"Trap Location", 5, 6, false},     {"Summoning", 3, 1, true},
    {"Slow Monsters", 5, 6, false},    {"Haste Monsters", 10, 12, true},   {"Sleep Monsters", 5, 6, false},
    {"Teleportation", 4, 5, false},    {"Starlight", 5, 6, false},         {"Detect Evil", 10, 12, false},
    {"Curing", 3, 4, false},           {"Earthquakes", 5, 3, false},       {"Speed", 3, 4, false},
    {"Slowness", 5, 6, false},         {"Mass Polymorph", 5, 6, false},    {"Remove Curse", 3, 4, false},
    {"Dispel Evil", 3, 4, false},      {"*Destruction*", 3, 1, false},
};

template <size_t N>
void Charge(LevelObject& o, int16_t kindSlot, const ChargeRow (&table)[N]) {
  // Cleared before the lookup, so a kind missing from the table still ends unidentified.
  o.Identified = false;
  const std::string_view kind = MagicTres[kindSlot].Name;
  for (const ChargeRow& row : table) {
    // The comparison is exact and case-sensitive; a name spelled differently from its row gets no
    // charges.
    if (kind != row.Kind) continue;
    Store16(o.Charges, static_cast<long long>(RandomInt(row.Die)) + row.Added);
    // The name shows the value Store16 left in Charges, not the wide sum.
    o.FullName += " (x" + std::to_string(o.Charges) + ")";
    if (row.Worthless) o.Value = 0;
    else Store16(o.Value, static_cast<long long>(o.Value) + 5LL * o.Charges);
    return;
  }
}

}  // namespace

// The two entry points differ only in the table they search.
void WandMagic(LevelObject& o, int16_t kindSlot) { Charge(o, kindSlot, kWandCharges); }
void StaffMagic(LevelObject& o, int16_t kindSlot) { Charge(o, kindSlot, kStaffCharges); }

}  // namespace vx
