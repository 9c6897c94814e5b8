/*
 * Changes and shows the player's six statistics, and works out the fighting skill and the
 * hit-point bar. One table ties each statistic's name to its current and permanent fields through
 * member pointers, so LowerStat, RaiseStat and RestoreStat look the name up once and then work on
 * whichever pair they found. A name outside the table changes nothing. A change to strength also
 * recomputes the weight limit and the pack's weight.
 */
#include "monsters/player_stats.h"

#include <algorithm>
#include <optional>

#include "core/vb.h"
#include "platform/sound.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/status_panel.h"

namespace vx {

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kDrained{240, 206, 84};
constexpr Color kWhite{255, 255, 255};

// Cap bounds only the current value in RaiseStat; lowering and restoring ignore it.
struct Stat {
  const char* Name;
  int16_t PlayerState::*Current;
  int16_t PlayerState::*Permanent;
  const char* Label;
  int16_t Cap;
};

constexpr Stat kStats[] = {
    {"STR", &PlayerState::STR, &PlayerState::MaxSTR, "Str", 20}, {"DEX", &PlayerState::DEX, &PlayerState::MaxDEX, "Dex", 19},
    {"CON", &PlayerState::CON, &PlayerState::MaxCON, "Con", 19}, {"INT", &PlayerState::INT, &PlayerState::MaxINT, "Int", 19},
    {"WIS", &PlayerState::WIS, &PlayerState::MaxWIS, "Wis", 19}, {"CHA", &PlayerState::CHA, &PlayerState::MaxCHA, "Cha", 19},
};

// The match is exact and case-sensitive, so "str" finds nothing and the caller returns without a
// change.
const Stat* FindStat(const std::string& Name) {
  for (const Stat& s : kStats)
    if (Name == s.Name) return &s;
  return nullptr;
}

void ShowStat(const Stat& s, std::optional<Color> colour) {
  ShowLabels({{s.Label, std::to_string(Player.*(s.Current)), colour}});
}

// Only strength feeds the carrying limit, so every other statistic stops here.
void AfterStrength(const Stat& s) {
  if (std::string(s.Name) != "STR") return;
  UpdateMaxWeight();
  CalcPackWeight();
}

}  // namespace

void LowerStat(const std::string& Name, int16_t Change, const std::string& Mode) {
  PlaySound("StatAttack");
  const Stat* s = FindStat(Name);
  if (!s) return;
  int16_t& cur = Player.*(s->Current);
  int16_t& perm = Player.*(s->Permanent);
  Store16(cur, static_cast<long long>(cur) + Change);
  if (cur <= 0) cur = 1;
  if (Mode == "Perm") Store16(perm, static_cast<long long>(perm) + Change);
  // Half the permanent value is compared exactly: with a permanent 15, a current 7 shows red and a
  // current 8 shows the drained colour.
  ShowStat(*s, cur < perm / 2.0 ? kRed : kDrained);
  AfterStrength(*s);
}

void RaiseStat(const std::string& Name, int16_t Change, const std::string& Mode) {
  const Stat* s = FindStat(Name);
  if (!s) return;
  int16_t& cur = Player.*(s->Current);
  int16_t& perm = Player.*(s->Permanent);
  Store16(cur, std::min<long long>(static_cast<long long>(cur) + Change, s->Cap));
  if (Mode == "Perm") Store16(perm, static_cast<long long>(perm) + Change);
  // A current value above the permanent one matches none of the branches, so it is shown with no
  // colour given.
  std::optional<Color> colour;
  if (cur <= perm / 2.0)
    colour = kRed;
  else if (cur == perm)
    colour = kWhite;
  else if (cur < perm)
    colour = kDrained;
  ShowStat(*s, colour);
  AfterStrength(*s);
}

void RestoreStat(const std::string& Name) {
  const Stat* s = FindStat(Name);
  if (!s) return;
  Player.*(s->Current) = Player.*(s->Permanent);
  ShowStat(*s, kWhite);
}

int16_t FightingSkill() {
  // For example, a weapon of weight 3000 with PTH 2, STR 10 and a carried weight of 50 give 3 + 10
  // + 5 + 2 = 20. Being weakened halves that to 10, heroism adds 12 to make 22, and DEX 12 at
  // level 3 make it 22 + 12 + 6 = 40.
  double v = RoundHalfEven(EquipWeapon.Weight / 1000.0 + Player.STR + Player.CarriedWeight / 10.0 + EquipWeapon.PTH);
  if (Player.WeakenedTurns > 0) v = RoundHalfEven(v / 2.0);
  if (Player.HeroismTurns > 0) v += 12;
  if (Player.AwesomenessTurns > 0) v += 24;
  return Clamp16(static_cast<long long>(v) + Player.DEX + 2LL * Player.ExpLevel);
}

void DrawHPBar() {
  // A zero or negative maximum would make the ratio a division by zero, so the bar is then left as
  // it is.
  if (Player.MaxHitPoints <= 0) return;
  PaintBar(ZandrekWin()["HPBar"], {255, 51, 51}, {255, 168, 168},
           static_cast<double>(Player.HitPoints) / Player.MaxHitPoints);
}

}  // namespace vx
