// What the worn items, skills and level gain ask of the combat code: the
// statistic changes, the fighting skill and the hit-point bar. Stand-ins
// until the combat code lands, each with the behaviour it will have, so
// that its callers can be tested now; the combat code replaces them whole.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Adds `change` (negative) to the current value of the statistic named
// "STR", "INT", "WIS", "DEX", "CON" or "CHA", not below 1; mode "Perm"
// lowers the permanent value as well. Plays "StatAttack"; the label shows the
// value, red below half the permanent value, else the drained colour.
void LowerStat(const std::string& Name, int16_t Change, const std::string& Mode);
// Adds `change` to the current value, capped at 20 for STR and 19 for the
// others; mode "Perm" raises the permanent value too (uncapped).
void RaiseStat(const std::string& Name, int16_t Change, const std::string& Mode);
// The current value becomes the permanent one, shown in white.
void RestoreStat(const std::string& Name);

// The player's hit value without the terms that depend on a monster.
int16_t FightingSkill();

// Repaints HPBar for HitPoints out of MaxHitPoints.
void DrawHPBar();

}  // namespace vx
