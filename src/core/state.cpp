#include "core/state.h"

#include "core/gamedata.h"
#include "core/random.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/light.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "shops/shops.h"
#include "treasure/magic.h"
#include "render/walk.h"

namespace vx {

ScreenFlags Screens;
CommandState Cmd;
InputState Input;
WorldState World;
MagicFlags MagicFx;
TradeFlags Trade;

void ResetStartValues() {
  // Init leaves the program-state flags alone; only the cells it lists restart.
  bool atStart = Screens.AtStartMenu, creating = Screens.CreatingPlayer, running = Screens.GameRunning;
  bool help = Screens.HelpOpen, about = Screens.AboutOpen;
  Screens = ScreenFlags{};
  Screens.AtStartMenu = atStart;
  Screens.CreatingPlayer = creating;
  Screens.GameRunning = running;
  Screens.HelpOpen = help;
  Screens.AboutOpen = about;
  Cmd = CommandState{};
  World = WorldState{};
  MagicFx = MagicFlags{};
  Trade = TradeFlags{};
}

void ResetAll() {
  Screens = ScreenFlags{};
  Cmd = CommandState{};
  Input = InputState{};
  World = WorldState{};
  MagicFx = MagicFlags{};
  Trade = TradeFlags{};
  ResetLevel();
  ResetGen(); ResetTreasureMagic(); ResetShops();
  ResetPlayer(); ResetPack(); ResetPlayerRun();
  ResetView();
  ResetSight(); ResetWalk(); ResetMessages();
  ResetDisplay();
  ResetKeyboard();
  ResetSound();
  ResetRandom(); ResetGameData();
}

}  // namespace vx
