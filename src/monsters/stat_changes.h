// Changes of the character's statistics from outside the character code:
// drains, potions, food, worn items and traps. Each keeps its label on the
// main window current, coloured by how far the current value lies below the
// permanent one. Stand-ins with the rules they will have, until the combat
// code brings its own.
#pragma once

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

}  // namespace vx
