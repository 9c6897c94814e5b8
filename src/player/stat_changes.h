// Changes of the character's statistics and experience from outside the
// character code: drains, potions, food, worn items and traps. Each keeps
// its label on the main window current, coloured by how far the current
// value lies below the permanent one.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace vx {

// The statistic labels' colours: fallen below half, normal, at the permanent value.
inline constexpr Color kStatRed{255, 0, 0};
inline constexpr Color kStatNormal{240, 206, 84};
inline constexpr Color kStatWhite{255, 255, 255};

// Stat names are "STR", "INT", "WIS", "DEX", "CON" and "CHA"; any other name
// changes nothing. Mode "Perm" changes the permanent value by the same
// amount; any other mode only the current one.
//
// Plays "StatAttack" and adds `change` (negative) to the current value, which
// stays at least 1. Red when below half the permanent value.
void LowerStat(const std::string& Stat, long long change, const std::string& Mode);
// Adds `change` to the current value, capped at 20 for STR and 19 for the
// others. Red at or below half, white at the permanent value, unchanged
// above it.
void RaiseStat(const std::string& Stat, long long change, const std::string& Mode);
// The current value back to the permanent one, in white.
void RestoreStat(const std::string& Stat);

// Removes experience (not below 0) and puts the character on the level the
// table gives, never below 1. Lost levels first use up spell picks not yet
// made; without any, as many spells are forgotten, the last learned first.
void DrainExperience(long long amount);

}  // namespace vx
