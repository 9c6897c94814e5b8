/*
 * Changes the player's current and permanent statistics by name through a table of member
 * pointers. Each change shows the statistic's label again, coloured by comparing the current value
 * with half the permanent one. A change to strength also recomputes the carrying limit and the
 * pack weight.
 */
#include "monsters/stat_changes.h"

#include <algorithm>
#include <optional>

#include "core/vb.h"
#include "platform/sound.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"

namespace vx {

namespace {

struct Stat {
  const char* Name;
  // Member pointers into PlayerState, read through Player.*; Cap bounds only RaiseStat's result.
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

const Stat* FindStat(const std::string& Name) {
  for (const Stat& s : kStats)
    if (Name == s.Name) return &s;
  return nullptr;
}

void ShowStat(const Stat& s, std::optional<Color> colour) {
  ShowLabels({{s.Label, std::to_string(Player.*(s.Current)), colour}});
}

void AfterStrength(const Stat& s) {
  if (std::string(s.Name) != "STR") return;
  UpdateMaxWeight();
  CalcPackWeight();
}

}  // namespace

void LowerStat(const std::string& Name, long long change, const std::string& Mode) {
  PlaySound("StatAttack");
  const Stat* s = FindStat(Name);
  if (!s) return;
  int16_t& cur = Player.*(s->Current);
  int16_t& perm = Player.*(s->Permanent);
  // The floor of 1 is applied after the store, so a drain never leaves a value of 0 or below.
  Store16(cur, cur + change);
  if (cur <= 0) cur = 1;
  if (Mode == "Perm") Store16(perm, perm + change);
  // Compared against a half that is not rounded: with permanent 15, a current 7 is below 7.5 and
  // shows red, while 8 does not.
  ShowStat(*s, cur < perm / 2.0 ? kStatRed : kStatNormal);
  AfterStrength(*s);
}

void RaiseStat(const std::string& Name, long long change, const std::string& Mode) {
  const Stat* s = FindStat(Name);
  if (!s) return;
  int16_t& cur = Player.*(s->Current);
  int16_t& perm = Player.*(s->Permanent);
  // The cap comes before the store: STR at 18 raised by 5 becomes 20.
  Store16(cur, std::min<long long>(cur + change, s->Cap));
  if (Mode == "Perm") Store16(perm, perm + change);
  std::optional<Color> colour;
  // A current value above the permanent one matches no branch, so no colour is passed to the
  // label.
  if (cur <= perm / 2.0)
    colour = kStatRed;
  else if (cur == perm)
    colour = kStatWhite;
  else if (cur < perm)
    colour = kStatNormal;
  ShowStat(*s, colour);
  AfterStrength(*s);
}

void RestoreStat(const std::string& Name) {
  const Stat* s = FindStat(Name);
  if (!s) return;
  Player.*(s->Current) = Player.*(s->Permanent);
  ShowStat(*s, kStatWhite);
}

}  // namespace vx
