/*
 * Reports the current monster's blow as a red message, and drains one hit point per poison turn,
 * setting PlayerDeadFlag before PlayerDead runs.
 */
#include "monsters/attack.h"

#include "core/state.h"
#include "core/vb.h"
#include "dungeon/level.h"
#include "monsters/combat.h"
#include "player/regeneration.h"
#include "player/player.h"
#include "render/messages.h"

namespace vx {

void MonsterAttack() {
  const auto& list = Level.MonsterList;
  const long long i = World.CurMonstPoint;
  // Slot 0 and indexes past the list's end show nothing.
  if (i < 1 || i >= static_cast<long long>(list.size())) return;
  ShowMessage(">" + list[static_cast<size_t>(i)].Name + " attacks you.", "Red");
}

void PoisonAttack() {
  Store16(Player.HitPoints, Player.HitPoints - 1);
  if (Player.HitPoints > 0) return;
  World.PlayerDeadFlag = true;
  PlayerDead();
}

}  // namespace vx
