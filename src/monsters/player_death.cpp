#include "monsters/player_death.h"

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/windows.h"
#include "monsters/cells.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "player/new_player.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "render/story.h"
#include "shops/shops.h"

namespace vx {

namespace {

// The game is wiped, but the keys stay ignored until a new character is
// made and the next game counts its turns from 0 as it always has.
void WipeGame() {
  if (Resets.Game) Resets.Game();
  World.PlayerDeadFlag = true;
  World.Turn = 0;
}

}  // namespace

void PlayerDead() {
  World.PlayerDeadFlag = true;
  if (World.GameOverQueued) return;
  World.GameOverQueued = true;
  // No key reaches the game from here on.
  SwallowPendingKey();
  UnacquireKeyboard();
  RunWhenUnwound(PlayerDeathSequence);
}

void PlayerDeathSequence() {
  SwallowPendingKey();
  Cmd.ProcessingKey = false;
  UnacquireKeyboard();

  PlaySound("AaarghLong");
  PauseFor(1000);
  MakePlayfield();
  BlitPrimSurf();
  GameOver();
  PlaySound("PlayerDies");
  PauseFor(4000);
  if (World.KillerName == "Preacher Troll") PlaySound("EvilLaugh");
  PauseFor(4000);

  // The items go back to the pools and the silhouette empties before the
  // game's records are wiped.
  ClearInventory();
  WipeGame();
  PlacePlayer(99, 99);
  View.PFPlayerX = View.PFPlayerY = 99;
  WipeBMText();
  ClearNewPlayerScreen();
  // The data tables live the whole run; what this character learned goes.
  for (int i = 1; i <= kMaxSpells; ++i) SpellTable[i].Learned = SpellTable[i].Forgotten = false;
  for (int k = 1; k <= kMaxMonsterTypes; ++k) MonsterTypes[k].Known = false;
  ShowLabels({{"Depth", "0", {}}});
  DoEvents();
  SeedRandom();
  Screens.GameRunning = false;
  Screens.AtStartMenu = true;
  Sys().ConfinePointer({});
  Sys().ShowPointer(true);
  if (Window* menu = FindWindow(kStartMenuWindow)) PlaceTopMost(*menu, 1, 1, 1024, 768);
}

}  // namespace vx
