// The fuzzy choice between fighting on, dodging about and running away,
// weighing the monster's health against the player's. Single precision
// throughout, as the game has always computed it: the exact score of 50
// depends on it.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

struct FuzzyOutcome {
  float TotalRetreat = 0, TotalEvade = 0, TotalAttack = 0;
  float Score = 0;
  // "Retreat", "Evade" or "Attack"; empty when no rule fired.
  std::string Decision;
};

// Membership of a health percentage in the Low, Medium and High sets.
float FuzzyLow(int16_t percent);
float FuzzyMedium(int16_t percent);
float FuzzyHigh(int16_t percent);

// The nine rules, the weighted score and the decision for the two health
// percentages.
FuzzyOutcome FuzzyDecide(int16_t MonsterPercentHP, int16_t PlayerPercentHP);

// Hit points as a whole percentage of the maximum, halves to even.
int16_t PercentOf(int16_t hp, int16_t full);

// For monster CurMonstPoint: sets State (its old one into OldState) to the
// decision. The monster's FullHP must be above 0; a player without a
// maximum counts as at full health.
void FuzzyLogic();

}  // namespace vx
