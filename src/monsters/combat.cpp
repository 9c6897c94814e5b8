#include "monsters/combat.h"

#include "core/random.h"
#include "core/state.h"
#include "core/vb.h"
#include "core/windows.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "player/pack.h"
#include "player/player.h"
#include "shops/shops.h"

namespace vx {

// Melee comes with the monsters' combat: until then a bump only spends the turn.
void PlayerAttack() {}

namespace {

// What the death leaves once the actions have unwound: the game is over and
// the start menu is back. The game-over screen with its sounds and pauses,
// and the wiping of the pack and the spells, come with combat.
void GameOverReset() {
  Player.PlayerX = Player.PlayerY = 0;
  Player.PrevPlayerX = Player.PrevPlayerY = 0;
  World.Turn = 0;
  World.CurrentDepth = 0;
  World.PreviousDepth = 0;
  World.CurMonstPoint = 0;
  Shops.ShopStartUp = true;
  SeedRandom();
  Screens.GameRunning = false;
  Screens.AtStartMenu = true;
  if (Window* menu = FindWindow(kStartMenuWindow)) ShowWindow(*menu);
}

}  // namespace

void PlayerDead() {
  World.PlayerDeadFlag = true;
  // A second blow in the same action (two traps, a trap then the monsters)
  // queues nothing more.
  if (World.GameOverQueued) return;
  World.GameOverQueued = true;
  SwallowPendingKey();
  UnacquireKeyboard();
  RunWhenUnwound(GameOverReset);
}

int16_t FightingSkill() {
  double v = RoundHalfEven(EquipWeapon.Weight / 1000.0 + Player.STR + Player.CarriedWeight / 10.0 + EquipWeapon.PTH);
  if (Player.WeakenedTurns > 0) v = RoundHalfEven(v / 2.0);
  if (Player.HeroismTurns > 0) v += 12;
  if (Player.AwesomenessTurns > 0) v += 24;
  return Clamp16(static_cast<long long>(v) + Player.DEX + 2LL * Player.ExpLevel);
}

}  // namespace vx
