/*
 * UpdateSkills derives the six skills on the global Player from the statistics, the level and the
 * worn bonuses, then updates the carrying capacity and the load, then shows the ratings.
 * ShowSkills turns each skill into a word with SkillRating, which leaves that word's colour in
 * Player.RatingColour. The label is built from that colour right after the call. ColourStats marks
 * drained statistics on the status panel.
 */
#include "player/skills.h"

#include <vector>

#include "core/numbers_text.h"
#include "monsters/combat.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"

namespace vx {

namespace {

struct Rating {
  int Below;  // the word holds for ratings below this
  const char* Word;
  int32_t Colour;
};
// The rows are in rising order of Below, and the first row whose Below exceeds the rating wins; a
// rating of 9 or more matches no row and gets kTopRating.
constexpr Rating kRatings[] = {
    {0, "Very Bad", RGBValue(200, 50, 50)},    {2, "Bad", RGBValue(232, 139, 32)},
    {3, "Mediocre", RGBValue(232, 222, 77)},   {5, "Average", RGBValue(222, 222, 222)},
    {6, "Good", RGBValue(77, 77, 250)},        {7, "Very Good", RGBValue(0, 230, 0)},
    {9, "Excellent", RGBValue(255, 255, 0)},
};
constexpr Rating kTopRating{0, "Demi-God", RGBValue(255, 255, 255)};

// Undoes RGBValue: the low byte is red, the next is green, the third is blue.
Color ColourOfValue(int32_t v) {
  return {static_cast<uint8_t>(v & 255), static_cast<uint8_t>((v >> 8) & 255), static_cast<uint8_t>((v >> 16) & 255)};
}

struct SkillRow {
  int16_t PlayerState::*Skill;
  const char* Label;
  int16_t Divisor;
};
constexpr SkillRow kSkills[] = {
    {&PlayerState::Fighting, "CurFighting", 12},    {&PlayerState::Disarm, "CurDisarm", 10},
    {&PlayerState::Perception, "CurPerception", 5}, {&PlayerState::Searching, "CurSearching", 3},
    {&PlayerState::Stealth, "CurStealth", 1},       {&PlayerState::Saving, "CurSaving", 12},
};

}  // namespace

void UpdateSkills() {
  PlayerState& p = Player;
  p.Fighting = FightingSkill();
  // Summed in long long before Store16. For example, INT 10, DEX 12 and level 3 give 20 + 24 + 3 -
  // 20 = 27.
  Store16(p.Disarm, 2LL * p.INT + 2LL * p.DEX + p.ExpLevel - 20);
  Store16(p.Perception, static_cast<long long>(p.WornSearch) + p.PerceptionBase);
  Store16(p.Searching, static_cast<long long>(p.INT) + p.WornSearch - 5);
  if (p.Searching < 1) p.Searching = 1;
  p.Stealth = p.WornStealth;
  // For example, SavingBase 5, WIS 12, CON 8 and level 4 give 5 + 4 - 4 + 4 = 9.
  Store16(p.Saving, p.SavingBase + 2LL * (p.WIS - 10) + 2LL * (p.CON - 10) + p.ExpLevel);
  UpdateMaxWeight();
  CalcPackWeight();
  ShowSkills();
}

void ShowSkills() {
  std::vector<LabelText> labels;
  for (const SkillRow& s : kSkills) {
    // SkillRating sets Player.RatingColour, so it must run before the next line reads that colour.
    std::string word = SkillRating(Player.*(s.Skill), s.Divisor);
    labels.push_back({s.Label, std::move(word), ColourOfValue(Player.RatingColour)});
  }
  ShowInventoryLabels(labels);
}

std::string SkillRating(int16_t Skill, int16_t Divisor) {
  // A divisor of 0 would have no rating; the skill itself stands in.
  const double r = RoundHalfEven(Divisor != 0 ? static_cast<double>(Skill) / Divisor : Skill);
  const Rating* found = &kTopRating;
  for (const Rating& row : kRatings) {
    if (r < row.Below) {
      found = &row;
      break;
    }
  }
  Player.RatingColour = found->Colour;
  return found->Word;
}

void ColourStats() {
  struct Stat {
    int16_t PlayerState::*Current;
    int16_t PlayerState::*Permanent;
    const char* Label;
  };
  static constexpr Stat kStats[] = {
      {&PlayerState::STR, &PlayerState::MaxSTR, "Str"}, {&PlayerState::INT, &PlayerState::MaxINT, "Int"},
      {&PlayerState::WIS, &PlayerState::MaxWIS, "Wis"}, {&PlayerState::DEX, &PlayerState::MaxDEX, "Dex"},
      {&PlayerState::CON, &PlayerState::MaxCON, "Con"}, {&PlayerState::CHA, &PlayerState::MaxCHA, "Cha"},
  };
  std::vector<LabelText> labels;
  for (const Stat& s : kStats) {
    const int16_t cur = Player.*(s.Current);
    const int16_t perm = Player.*(s.Permanent);
    // Halved as a double, so an odd permanent value is exact: with a permanent 15, a current 7 is
    // below 7.5 and shows red. A current equal to the permanent adds no label and keeps its
    // colour.
    if (cur < perm / 2.0)
      labels.push_back({s.Label, "", Color{255, 0, 0}, true});
    else if (cur < perm)
      labels.push_back({s.Label, "", Color{240, 206, 84}, true});
  }
  if (!labels.empty()) ShowLabels(labels);
}

}  // namespace vx
