#include "monsters/combat.h"

#include "core/vb.h"
#include "player/pack.h"
#include "player/player.h"

namespace vx {

int16_t FightingSkill() {
  double v = RoundHalfEven(EquipWeapon.Weight / 1000.0 + Player.STR + Player.CarriedWeight / 10.0 + EquipWeapon.PTH);
  if (Player.WeakenedTurns > 0) v = RoundHalfEven(v / 2.0);
  if (Player.HeroismTurns > 0) v += 12;
  if (Player.AwesomenessTurns > 0) v += 24;
  return Clamp16(static_cast<long long>(v) + Player.DEX + 2LL * Player.ExpLevel);
}

}  // namespace vx
