// The one projectile every bolt, ball and beam flies: a map square and the
// view cell over it, moved one square at a time until it meets a monster or
// a square it cannot enter. The effects run their own loops around StepBolt
// and decide what to draw and what to do at the stop.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Per game. Holds the last flight's values between flights: the impact
// pictures and the monsters' line of fire read them after the flight ends.
struct ProjectileState {
  int16_t BoltX = 0, BoltY = 0;  // map square
  // View cell over BoltX, BoltY (1..25, 1..20); it leaves that range when
  // the projectile flies out of the view. Impact pictures are drawn here.
  int16_t PFSpx = 0, PFSpy = 0;
  // The square and cell in front of the last stop (the player's own when
  // the first step stopped); untouched by free steps.
  int16_t PrevBoltX = 0, PrevBoltY = 0, PrevPFSpx = 0, PrevPFSpy = 0;
  std::string BoltPathAnswer;  // "Yes" while it flies on, "No" once stopped
  bool BoltHitMonster = false, BoltHitWall = false;
  int16_t RangeCount = 0;  // the step being flown, 1..SpellRange
  int16_t BoltDamage = 0;  // damage of the current hit
};
extern ProjectileState Projectile;

// One step in `Direction`. A monster on the next square (any monster of
// MonsterList from index 1, in index order; the dead lie off the map) stops
// it there, CurMonstPoint naming it; else a square that is not passable
// stops it there; else it moves on and CurMonstPoint is 0. A step that would
// leave the map stops in place, as at a wall, and the projectile stays on
// the map. An unknown direction word is a step that goes nowhere.
void StepBolt(const std::string& Direction);
// The same in Cmd.Direction.
void StepBolt();

// The step that stops the projectile: path "No", the square it stood on kept
// as the previous one, then the projectile on square (x, y), view cell (c, r).
void StopProjectileAt(long long x, long long y, int16_t c, int16_t r);

// Puts the projectile on square (FromX, FromY), its view cell taken from the
// player's by the same offset (the player's own cell from the player).
void PlaceProjectile(int16_t FromX, int16_t FromY);
// The flight of a bolt from (FromX, FromY): up to `Range` steps, calling
// `drawStep` after every free one. True when it stopped (the stop is left
// in Projectile for the caller to handle); false when it flew its range, or
// when the player's death or the victory cut it short.
bool FlyBolt(int16_t FromX, int16_t FromY, const std::string& Direction, int16_t Range,
             void (*drawStep)(const std::string& Direction));

// The player died or the victory is queued: an effect stops where it is and
// the sequence runs once the action has unwound.
bool EffectCutShort();

}  // namespace vx
