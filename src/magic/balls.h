// Balls: a projectile that bursts where it stops and hurts every monster in
// the small area around that point. The player's stinking cloud flies its
// ball from the player; a monster's breath flies toward the player and
// bursts on the player's square. The burst itself draws onto the back
// buffer only; its caller shows it and the damage numbers it recorded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "magic/effects.h"

namespace vx {

// A monster damaged by a burst: the view cell it stood on and what it took.
struct BlastHit {
  int16_t PFx = 0, PFy = 0;
  int16_t Damage = 0;
};

// Per game: the last burst, until the next one.
struct BlastState {
  std::vector<BlastHit> BlastHits;  // in the order of damage
  int16_t BlastCount = 0;           // records in BlastHits
  int16_t BlastKills = 0;           // monsters it killed
};
extern BlastState Blast;

// What bursts, and where.
struct BallBurst {
  int16_t X = 0, Y = 0;            // the centre's map square
  int16_t Column = 0, Row = 0;     // and its view cell
  // A monster's breath of this element ("Lightning", "Gas", "Acid", "Frost",
  // "Fire"); "" for the player's ball, named by SpellFx.CurrentEffect.
  std::string BreathElement;
  // Every monster caught takes a fresh roll of these dice; with DamRoll 0
  // each takes Damage (a breath hurts them as it hurts the player).
  int16_t DamRoll = 0, DamSides = 0;
  int16_t Damage = 0;
};

// The player's ball once the projectile has stopped: it bursts on the last
// free square before the stop (the player's own when the first step stopped).
BallBurst PlayerBallBurst(int16_t DamRoll, int16_t DamSides);
// A breath once the projectile has stopped: it bursts on the stop itself,
// which also becomes the projectile's square before the stop.
BallBurst BreathBurst(const std::string& Element, int16_t Damage);

// The picture a burst draws on each square of its area; "" for an unknown
// element.
std::string BurstTile(const std::string& BreathElement);

// The burst: every square within distance 2 of the centre (the 5 x 5 block
// without its corners) that is on the map and in the centre's sight, column
// by column and each column from the top, gets the burst's picture, and
// every monster there is hurt, woken and set on the player, and recorded in
// Blast. "Lord Nargoth" loses nothing. The player's ball says whom it
// envelops; a kill is heard as a scream. Ends at once when a kill wins the
// game. CurMonstPoint is the caller's again afterwards.
void BallExplosion(const BallBurst& burst);
// What follows a burst: it stays up 200 ms, the view is redrawn, and each
// hit's number is drawn over its own cell, with 100 ms to read them.
void ShowBlastAftermath();

// The "Stinking Cloud" ball from the caster's square in args.Direction, for
// ScrollFx.SpellRange squares; it bursts where it stops, unless it flies its
// whole range. Its dice are the spell's (args.DamRoll, DamSides), or those of
// the "Stinking Cloud" spell row for a device that brings none. A blind
// player only hears the explosion. The caller ends the action.
void CastStinkingCloud(const EffectArgs& args);

}  // namespace vx
