#include "player/player.h"

#include <algorithm>
#include <array>

#include "monsters/damage_display.h"
#include "player/screens.h"

namespace vx {

PlayerState Player;
Array1<std::string, 16> LearnedSpells;

namespace {

constexpr std::array<const char*, kMaxExpLevel> kTitles = {
    "Novice",           "Apprentice",        "Trickster",          "Trickster II",    "Trickster III",
    "Cabalist",         "Cabalist II",       "Cabalist III",       "Visionist",       "Phantasmist",
    "Shadowist",        "Spellbinder",       "Illusionist",        "Evoker",          "Evoker II",
    "Occultist",        "Occultist II",      "Conjurer",           "Theurgist",       "Thaumaturge",
    "Magician",         "Enchanter",         "Warlock",            "Sorcerer",        "Necromancer",
    "Temporal Mage",    "Arch Mage",         "High Mage",          "Arbiter Mage",    "Seer Mage",
    "Wizard",           "Arch Wizard",       "High Wizard",        "Wizard Overseer", "Wizard Eminence",
    "High Orb Wizard",  "Red Tower Wizard",  "Blue Tower Wizard",  "White Tower Wizard", "Wizard Lord"};

constexpr std::array<int32_t, kMaxExpLevel> kExpTable = {
    10,     25,     45,     70,     100,    140,    200,     280,     380,     500,
    650,    850,    1100,   1400,   1800,   2300,   2900,    3600,    4400,    5400,
    6800,   8400,   10200,  12500,  17500,  25000,  35000,   50000,   75000,   100000,
    150000, 200000, 300000, 400000, 500000, 750000, 1500000, 2500000, 5000000, 10000000};

template <typename T, typename Source>
Array1<T, kMaxExpLevel> Fill(const Source& source) {
  Array1<T, kMaxExpLevel> table;
  for (int i = 1; i <= kMaxExpLevel; ++i) table[i] = source[static_cast<size_t>(i - 1)];
  return table;
}

}  // namespace

const Array1<std::string, kMaxExpLevel> Titles = Fill<std::string>(kTitles);
const Array1<int32_t, kMaxExpLevel> ExpTable = Fill<int32_t>(kExpTable);

int32_t NextLevelExp(long long level) {
  if (level < 1) level = 1;
  if (level >= kMaxExpLevel) return INT32_MAX;
  return kExpTable[static_cast<size_t>(level)];
}

const std::string& TitleOf(long long level) { return Titles[std::clamp<long long>(level, 1, kMaxExpLevel)]; }

void ShowHitPoints() {
  ShowLabels({{"CurHP", std::to_string(Player.HitPoints), {}}});
  DrawHPBar();
}

void HealPlayer(long long x) {
  Store16(Player.HitPoints, std::min(static_cast<long long>(Player.HitPoints) + x,
                                     static_cast<long long>(Player.MaxHitPoints)));
  ShowHitPoints();
}

void UpdateMaxWeight() {
  Player.MaxWeight = Clamp32(static_cast<long long>(RoundHalfEven((Player.STR - 10) * 3.125 + 20)));
}

void ResetPlayer() {
  Player = PlayerState{};
  LearnedSpells = {};
}

}  // namespace vx
