/*
 * Holds the per-game player record and learned-spell list, and builds the fixed level tables of
 * titles and experience thresholds, indexed 1..40. The small helpers read those tables, write the
 * player's square, heal the player and redraw their hit points, and work out carrying capacity
 * from current strength.
 */
#include "player/player.h"

#include <algorithm>

#include "player/screens.h"
#include "render/status_panel.h"

namespace vx {

PlayerState Player;
Array1<std::string, 16> LearnedSpells;

namespace {

// A table of levels 1..40 from the values of each level in turn.
template <typename T, typename Value>
Array1<T, kMaxExpLevel> LevelTable(const Value (&values)[kMaxExpLevel]) {
  Array1<T, kMaxExpLevel> table;
  // Shifts the plain array onto the 1-based table: values[0] lands in table[1], values[39] in
  // table[40].
  for (int i = 1; i <= kMaxExpLevel; ++i) table[i] = values[i - 1];
  return table;
}

}  // namespace

const Array1<std::string, kMaxExpLevel> Titles = LevelTable<std::string, const char*>({
    "Novice",           "Apprentice",        "Trickster",          "Trickster II",    "Trickster III",
    "Cabalist",         "Cabalist II",       "Cabalist III",       "Visionist",       "Phantasmist",
    "Shadowist",        "Spellbinder",       "Illusionist",        "Evoker",          "Evoker II",
    "Occultist",        "Occultist II",      "Conjurer",           "Theurgist",       "Thaumaturge",
    "Magician",         "Enchanter",         "Warlock",            "Sorcerer",        "Necromancer",
    "Temporal Mage",    "Arch Mage",         "High Mage",          "Arbiter Mage",    "Seer Mage",
    "Wizard",           "Arch Wizard",       "High Wizard",        "Wizard Overseer", "Wizard Eminence",
    "High Orb Wizard",  "Red Tower Wizard",  "Blue Tower Wizard",  "White Tower Wizard", "Wizard Lord"});
const Array1<int32_t, kMaxExpLevel> ExpTable = LevelTable<int32_t, int32_t>({
    10,     25,     45,     70,     100,    140,    200,     280,     380,     500,
    650,    850,    1100,   1400,   1800,   2300,   2900,    3600,    4400,    5400,
    6800,   8400,   10200,  12500,  17500,  25000,  35000,   50000,   75000,   100000,
    150000, 200000, 300000, 400000, 500000, 750000, 1500000, 2500000, 5000000, 10000000});

// The threshold read is the next level's entry: level 1 gives ExpTable[2] = 25, level 39 gives
// ExpTable[40] = 10000000, and a level of 0 or below is read as 1.
int32_t NextLevelExp(long long level) {
  if (level < 1) level = 1;
  if (level >= kMaxExpLevel) return INT32_MAX;
  return ExpTable[level + 1];
}

// Level 0 reads "Novice" and level 99 reads "Wizard Lord".
const std::string& TitleOf(long long level) { return Titles[std::clamp<long long>(level, 1, kMaxExpLevel)]; }

void PlacePlayer(long long x, long long y) {
  Store16(Player.PlayerX, x);
  Store16(Player.PlayerY, y);
}

void ShowHitPoints() {
  ShowLabels({{"CurHP", std::to_string(Player.HitPoints), {}}});
  DrawHPBar();
}

void HealPlayer(long long x) {
  // The sum is taken in long long, so a large x cannot wrap the 16-bit field before the cap at
  // MaxHitPoints applies.
  Store16(Player.HitPoints, std::min(static_cast<long long>(Player.HitPoints) + x,
                                     static_cast<long long>(Player.MaxHitPoints)));
  ShowHitPoints();
}

void UpdateMaxWeight() {
  // STR 18 gives 8 x 3.125 + 20 = 45. STR 14 gives 32.5, which halves to even as 32.
  Player.MaxWeight = Clamp32(static_cast<long long>(RoundHalfEven((Player.STR - 10) * 3.125 + 20)));
}

}  // namespace vx
