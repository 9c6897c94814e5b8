/*
 * Changes the player's statistics and experience on the global Player and shows the results on the
 * status labels. LowerStat, RaiseStat and RestoreStat look a statistic up by name and change its
 * current value, and its permanent value too when Mode is "Perm". A change to STR also recomputes
 * the capacity and the load. DrainExperience lowers the experience, finds the level again, and
 * takes away spells to learn or forgets spells for each level lost.
 */
#include "player/stat_changes.h"

#include <algorithm>

#include "core/gamedata.h"
#include "core/numbers_text.h"
#include "magic/effects.h"
#include "platform/sound.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"

namespace vx {

namespace {

struct StatCells {
  int16_t* Current;
  int16_t* Permanent;
  const char* Label;
};

// On a match, out points into the global Player; an unknown name returns false, and callers then
// change nothing.
bool FindStat(const std::string& name, StatCells& out) {
  struct Row {
    const char* Name;
    int16_t PlayerState::*Current;
    int16_t PlayerState::*Permanent;
    const char* Label;
  };
  static constexpr Row kStats[] = {
      {"STR", &PlayerState::STR, &PlayerState::MaxSTR, "Str"}, {"DEX", &PlayerState::DEX, &PlayerState::MaxDEX, "Dex"},
      {"CON", &PlayerState::CON, &PlayerState::MaxCON, "Con"}, {"INT", &PlayerState::INT, &PlayerState::MaxINT, "Int"},
      {"WIS", &PlayerState::WIS, &PlayerState::MaxWIS, "Wis"}, {"CHA", &PlayerState::CHA, &PlayerState::MaxCHA, "Cha"},
  };
  for (const Row& r : kStats) {
    if (name == r.Name) {
      out = {&(Player.*r.Current), &(Player.*r.Permanent), r.Label};
      return true;
    }
  }
  return false;
}

void AfterStrengthChange(const std::string& name) {
  if (name != "STR") return;
  UpdateMaxWeight();
  CalcPackWeight();
}

}  // namespace

void LowerStat(const std::string& Stat, long long change, const std::string& Mode) {
  // The sound plays before the lookup, so it plays even for an unknown stat name.
  PlaySound("StatAttack");
  StatCells s{};
  if (!FindStat(Stat, s)) return;
  const long long lowered = static_cast<long long>(*s.Current) + change;
  // The current value never falls below 1: for example, a current 3 with change -5 is stored as 1.
  // The permanent value below has no such floor.
  Store16(*s.Current, lowered <= 0 ? 1 : lowered);
  if (Mode == "Perm") Store16(*s.Permanent, static_cast<long long>(*s.Permanent) + change);
  const Color colour = *s.Current < *s.Permanent / 2.0 ? kStatRed : kStatNormal;
  ShowLabels({{s.Label, std::to_string(*s.Current), colour}});
  AfterStrengthChange(Stat);
}

void RaiseStat(const std::string& Stat, long long change, const std::string& Mode) {
  StatCells s{};
  if (!FindStat(Stat, s)) return;
  // For example, INT 18 raised by 3 stops at 19; only the current value is capped, not the
  // permanent one.
  const long long cap = Stat == "STR" ? 20 : 19;
  Store16(*s.Current, std::min(static_cast<long long>(*s.Current) + change, cap));
  if (Mode == "Perm") Store16(*s.Permanent, static_cast<long long>(*s.Permanent) + change);
  LabelText label{s.Label, std::to_string(*s.Current), {}};
  // Exactly half shows red here, where LowerStat needs a value below half. A current above its
  // permanent value sets no colour, so the label keeps its colour.
  if (*s.Current <= *s.Permanent / 2.0)
    label.ForeColor = kStatRed;
  else if (*s.Current == *s.Permanent)
    label.ForeColor = kStatWhite;
  else if (*s.Current < *s.Permanent)
    label.ForeColor = kStatNormal;
  ShowLabels({label});
  AfterStrengthChange(Stat);
}

void RestoreStat(const std::string& Stat) {
  StatCells s{};
  if (!FindStat(Stat, s)) return;
  *s.Current = *s.Permanent;
  ShowLabels({{s.Label, std::to_string(*s.Current), kStatWhite}});
}

void DrainExperience(long long amount) {
  const int16_t before = Player.ExpLevel;
  // Stops at 0 instead of going negative.
  if (amount > Player.ExpPoints)
    Player.ExpPoints = 0;
  else
    Player.ExpPoints = Clamp32(static_cast<long long>(Player.ExpPoints) - amount);
  ShowLabels({{"Exp", std::to_string(Player.ExpPoints), {}}});

  // The level is the one before the first threshold above the points. If no threshold lies above
  // them, the loop never breaks and the level stays as it was.
  for (int i = 1; i <= kMaxExpLevel; ++i) {
    if (ExpTable[i] > Player.ExpPoints) {
      // Below the first threshold the table would give level 0, which has
      // no title: the character stays a level-1 one.
      Player.ExpLevel = static_cast<int16_t>(std::max(i - 1, 1));
      break;
    }
  }
  ShowLabels({{"PlayerLevel", std::to_string(Player.ExpLevel), {}}, {"PlayerTitle", TitleOf(Player.ExpLevel), {}}});

  const int lost = before - Player.ExpLevel;
  if (lost <= 0) return;
  // Lost levels first reduce the spells still to learn, down to 0; for example, losing 2 levels
  // with 1 spell to learn leaves 0, and then nothing is forgotten.
  if (Player.SpellsToLearn > 0) {
    Player.SpellsToLearn = static_cast<int16_t>(std::max(Player.SpellsToLearn - lost, 0));
    return;
  }
  for (int k = 0; k < lost && Player.SpellsKnown > 0; ++k) {
    // The newest remembered spell is the entry at SpellsKnown; FindSpellIndex looks it up from
    // SpellFx.CurrentEffect, so that must be set first.
    SpellFx.CurrentEffect = LearnedSpells[Player.SpellsKnown];
    const int16_t spell = FindSpellIndex();
    if (spell >= 1) SpellTable[spell].Forgotten = true;
    --Player.SpellsKnown;
  }
}

}  // namespace vx
