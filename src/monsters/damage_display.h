// The combat display: the damage number over the player or a monster, drawn
// from the digit pictures of the tile sheet into the view.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// "-" and PlayerDamage over the player's view cell, shown for 100 ms; the
// redraw after it removes the number.
void ShowPlayerDamage();
// "-" and MonsterDamage over the current monster's view cell (or where a
// flying spell put the position while CastMode is set), shown until the
// caller's next redraw.
void ShowMonsterDamage();
// "-" and MonsterDamage with its top-left at pixel (X, Y) of the view,
// whatever monster is current: a burst's numbers go over monsters it may
// already have killed.
void ShowMonsterDamageAt(int16_t X, int16_t Y);
// Draws DamageText at the number position of `Who` ("Player" or "Monster"),
// one 8 x 10 picture per character; the 2nd to 4th characters each move the
// position 8 pixels right (and it stays moved), later ones overdraw the 4th.
void DrawDamageNumber(const std::string& Who);


}  // namespace vx
