// The six skills derived from the statistics, the level and the worn items;
// their rating words and colours on the inventory screen, and the colours of
// the statistic labels on the status panel.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// RGB(r, g, b) as a label colour value: r + 256 g + 65536 b.
constexpr int32_t RGBValue(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Fighting, Disarm, Perception, Searching (at least 1), Stealth and Saving;
// then the capacity, the load and the six rating labels.
void UpdateSkills();
// The rating word and colour of each skill on the inventory screen.
void ShowSkills();
// The word for Skill / Divisor rounded half to even: below 0 "Very Bad", 0-1
// "Bad", 2 "Mediocre", 3-4 "Average", 5 "Good", 6 "Very Good", 7-8
// "Excellent", 9 and up "Demi-God". Leaves the word's colour in RatingColour.
std::string SkillRating(int16_t Skill, int16_t Divisor);
// After a game is loaded: each statistic label red below half its permanent
// value, the drained colour below it, else left as it is.
void ColourStats();

}  // namespace vx
