/*
 * Picks a monster's state by fuzzy rules on two health percentages. Each percentage gets Low,
 * Medium and High memberships from linear ramps of width 40, nine rules take the smaller of two
 * memberships into the Retreat, Evade or Attack sum, and the sums weighted 10, 50 and 90 give a
 * score that chooses the decision. FuzzyLogic feeds it the current monster and the player and
 * writes the sums into MonsterTurn.
 */
#include "monsters/fuzzy.h"

#include <algorithm>

#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "monsters/turn.h"
#include "player/player.h"

namespace vx {

namespace {

// A membership value counts when it lies above 0 and not above 1.
bool InUnit(float v) { return v > 0.0f && v <= 1.0f; }

float Strength(float a, float b) { return a == 0.0f || b == 0.0f ? 0.0f : std::min(a, b); }

}  // namespace

float FuzzyLow(int16_t percent) {
  if (percent < 10) return 1.0f;
  // From 10 to 50 the value falls linearly: 20 gives 0.75, and 50 gives 0.
  const float v = 1.25f - static_cast<float>(percent) / 40.0f;
  return InUnit(v) ? v : 0.0f;
}

float FuzzyMedium(int16_t percent) {
  // Rises over 10 < p <= 50 (30 gives 0.5) and falls over 50 < p < 90 (70 gives 0.5); 50 itself is
  // the peak of 1.
  const float rising = static_cast<float>(percent) / 40.0f - 0.25f;
  if (InUnit(rising)) return rising;
  const float falling = 2.25f - static_cast<float>(percent) / 40.0f;
  return InUnit(falling) ? falling : 0.0f;
}

float FuzzyHigh(int16_t percent) {
  if (percent > 90) return 1.0f;
  const float v = static_cast<float>(percent) / 40.0f - 1.25f;
  return InUnit(v) ? v : 0.0f;
}

FuzzyOutcome FuzzyDecide(int16_t MonsterPercentHP, int16_t PlayerPercentHP) {
  const float mLow = FuzzyLow(MonsterPercentHP), mMed = FuzzyMedium(MonsterPercentHP),
              mHigh = FuzzyHigh(MonsterPercentHP);
  const float pLow = FuzzyLow(PlayerPercentHP), pMed = FuzzyMedium(PlayerPercentHP),
              pHigh = FuzzyHigh(PlayerPercentHP);
  FuzzyOutcome out;
  // Each sum adds its rules in the table's order, rounding to single
  // precision after every step.
  out.TotalEvade = Strength(mLow, pLow);
  out.TotalRetreat = Strength(mLow, pMed);
  out.TotalRetreat = out.TotalRetreat + Strength(mLow, pHigh);
  out.TotalAttack = Strength(mMed, pLow);
  out.TotalEvade = out.TotalEvade + Strength(mMed, pMed);
  out.TotalEvade = out.TotalEvade + Strength(mMed, pHigh);
  out.TotalAttack = out.TotalAttack + Strength(mHigh, pLow);
  out.TotalAttack = out.TotalAttack + Strength(mHigh, pMed);
  out.TotalAttack = out.TotalAttack + Strength(mHigh, pHigh);
  const float r = out.TotalRetreat, e = out.TotalEvade, a = out.TotalAttack;
  if (r == 0.0f && e == 0.0f && a == 0.0f) return out;
  // Monster 70% and player 30% give Evade 0.5 and Attack 1.5, so (25 + 135) / 2 = 80, and Attack
  // wins the branch above 50.
  const float weighted = 10.0f * r + 50.0f * e + 90.0f * a;
  const float total = r + e + a;
  out.Score = weighted / total;
  if (out.Score <= 10.0f) {
    out.Decision = "Retreat";
  } else if (out.Score >= 90.0f) {
    out.Decision = "Attack";
  } else if (out.Score == 50.0f) {
    out.Decision = "Evade";
  } else if (out.Score > 50.0f) {
    // Ties between the sums go to Evade.
    out.Decision = a > e ? "Attack" : "Evade";
  } else {
    out.Decision = r > e ? "Retreat" : "Evade";
  }
  return out;
}

int16_t PercentOf(int16_t hp, int16_t full) {
  // 1 of 8 is 12.5 and rounds to 12.
  return Clamp16(static_cast<long long>(RoundHalfEven(static_cast<double>(hp) / full * 100)));
}

void FuzzyLogic() {
  auto& list = Level.MonsterList;
  const long long i = World.CurMonstPoint;
  if (i < 1 || i >= static_cast<long long>(list.size())) return;
  Monster& m = list[static_cast<size_t>(i)];
  // A FullHP of 0 or less leaves the monster's state as it was.
  if (m.FullHP <= 0) return;
  MonsterTurn.MonsterPercentHP = PercentOf(m.HP, m.FullHP);
  MonsterTurn.PlayerPercentHP = Player.MaxHitPoints > 0 ? PercentOf(Player.HitPoints, Player.MaxHitPoints) : 100;
  const FuzzyOutcome f = FuzzyDecide(MonsterTurn.MonsterPercentHP, MonsterTurn.PlayerPercentHP);
  MonsterTurn.TotalRetreat = f.TotalRetreat;
  MonsterTurn.TotalEvade = f.TotalEvade;
  MonsterTurn.TotalAttack = f.TotalAttack;
  if (f.Decision.empty()) return;
  m.OldState = m.State;
  m.State = f.Decision;
}

}  // namespace vx
