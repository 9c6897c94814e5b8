// Making a new character: the creation screen's dice, the start values, the
// starting dagger and spell book.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "player/screens.h"

namespace vx {

struct StatRoll {
  int16_t STR = 0, INT = 0, WIS = 0, DEX = 0, CON = 0, CHA = 0;
};

// The Roll button's dice, drawn in the order STR, INT, WIS, DEX, CON, CHA:
// STR 5 sides + 7 (8..12), INT 7 + 10 (11..17), WIS 7 + 8 (9..15), DEX 6 + 8
// (9..14), CON 6 + 8 (9..14), CHA 7 + 7 (8..14). Leaves the roll in
// Player.RolledSTR .. RolledCHA and returns it.
StatRoll RollStats();
// The roll held in Player.RolledSTR .. RolledCHA.
StatRoll RolledStats();

// Makes the character from Player.CharName and the rolled values. The Start
// button calls it, and so does loading a game from the start menu before the
// saved fields are read in. Nothing of an earlier character survives: every
// counter, curse, timer and worn item starts afresh, and the pack holds only
// the worn "Dagger (Bodkin)" (slot 1) and "Beginner's Magik" (slot 2, the only
// row of the pack list).
void InitNewPlayer();
// The same from a name (cut to 13 characters, never inside one) and a roll, which it also
// leaves in CharName and RolledSTR .. RolledCHA.
void InitNewPlayer(std::string_view Name, const StatRoll& roll);

// The main window's status labels for the player as it stands: name, level,
// title, experience, the six permanent statistics (in white), hit points and
// mana (the maxima as "/37"), armour class and gold.
std::vector<LabelText> PlayerStatusLabels();

}  // namespace vx
