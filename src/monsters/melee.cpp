#include "monsters/melee.h"

#include "core/random.h"
#include "core/state.h"
#include "core/vb.h"
#include "dungeon/level.h"
#include "monsters/cells.h"
#include "monsters/combat.h"
#include "monsters/damage_display.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"

namespace vx {

void MonsterHitRoll(long long p) {
  long long value = p;
  const long long i = World.CurMonstPoint;
  if (i > 0 && i < static_cast<long long>(Level.MonsterList.size())) {
    const Monster& m = Level.MonsterList[static_cast<size_t>(i)];
    value = m.Level + p + m.AC - Player.ExpLevel - Player.DEX + 10LL;
  }
  const long long roll = RandomInt(value);
  const long long d20 = RandomInt(20);
  Combat.HitFlag = (value > 0 && roll > Player.ArmourClass) || d20 == 20;
}

void DamagePlayer(long long d, const std::string& killer) {
  if (World.PlayerDeadFlag) return;
  Store16(Player.HitPoints, static_cast<long long>(Player.HitPoints) - d);
  ShowLabels({{"CurHP", std::to_string(Player.HitPoints), {}}});
  DrawHPBar();
  if (Player.HitPoints > 0) return;
  ShowMessage(">You were killed !", "Brown");
  World.KillerName = killer;
  World.PlayerDeadFlag = true;
  PlayerDead();
}

void CorrodeArmor() {}

}  // namespace vx
