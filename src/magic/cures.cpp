/*
 * Gives the player hit points back or ends poisoning, each with a line in "Brown".
 */
#include "magic/cures.h"

#include "core/random.h"
#include "core/numbers_text.h"
#include "platform/sound.h"
#include "player/player.h"
#include "render/messages.h"

namespace vx {

const char* CureLine(long long rolled) {
  // A heal in fives never ends in a half, so the rounding meets no tie.
  const double k = RoundHalfEven(static_cast<double>(rolled) / 5.0);
  // E.g. 2 rolled: 0.4 rounds to 0, a little better; 12: 2.4 to 2, better; 16: 3.2 to 3, much
  // better.
  if (k < 1) return ">You feel a little better.";
  if (k < 3) return ">You feel better.";
  if (k < 7) return ">You feel much better.";
  return ">You feel very good.";
}

void CureLightWounds(const EffectArgs& args) {
  const bool dice = args.DamRoll > 0 && args.DamSides > 0;
  const int16_t heal = dice ? RollDice(args.DamRoll, args.DamSides) : RollDice(kCureLightRoll, kCureLightSides);
  // The roll is drawn before this check, so a cure at full health still uses up a random number.
  if (Player.HitPoints == Player.MaxHitPoints) return;
  HealPlayer(heal);
  ShowMessage(CureLine(heal), "Brown");
}

void CurePoison(const EffectArgs&) {
  PlaySound("EventHigh");
  Player.PoisonedTurns = 0;
  ShowMessage(">You feel better.", "Brown");
}

}  // namespace vx
