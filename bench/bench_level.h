// Benchmark support: the shipped game data and sprites on a scripted
// platform, a generated level of depth 10 (seed 7) built and ready to be
// drawn, and the records a turn changes kept to start every timed turn
// alike. Include from benchmarks only.
#pragma once

#include <string>

#include "core/gamedata.h"
#include "core/gamedata_reader.h"
#include "core/random.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "monsters/cells.h"
#include "monsters/square_index.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/scripted_platform.h"
#include "player/player.h"
#include "render/playfield.h"
#include "startup/resets.h"

namespace vx {

// The shipped game data and sprites, 1024x768 surfaces, a game running.
inline bool SetUpBenchGame(std::string& error) {
  InstallScriptedPlatform();
  ResetAll();
  static const GameDataLoad data = ParseGameDataFile(std::string(VEXHOLM_SOURCE_DIR) + "/media/Liste.xml");
  if (!data.Ok()) {
    error = data.BoxText();
    return false;
  }
  InstallGameData(*data.Tables);
  if (!LoadBmp(std::string(VEXHOLM_SOURCE_DIR) + "/media/essentials.bmp", Display.SpriteSheet, error)) return false;
  Display.MediaFolder = std::string(VEXHOLM_SOURCE_DIR) + "/media";
  Display.PrimarySurface = Surface(1024, 768, 0);
  Display.BackBuffer = Surface(1024, 768, 0);
  Display.ScreenClipper = {PlayFieldRect, MessageAreaRect};
  Display.ColorKey = RGBPixel(0, 0, 255);
  Display.Created = true;
  Screens.GameRunning = true;
  Player.WalkFrame = NamedTiles.WizardDown1;
  return true;
}

inline bool SetUpDepthTenLevel(std::string& error) {
  if (!SetUpBenchGame(error)) return false;
  SeedRandomWith(7);
  World.CurrentDepth = 10;
  ResetDisplayFlags();
  try {
    BuildLevel();
  } catch (const ProgramExit&) {
    error = "the level builder gave up";
    return false;
  }
  Player.WalkFrame = NamedTiles.WizardDown1;
  return true;
}

// The records a turn changes, as they stand when this is made. Restore puts
// them back, so each timed turn starts from the same level and monsters
// (breeders do not multiply from one turn to the next).
struct TurnStart {
  LevelState level = Level;
  PlayerState player = Player;
  WorldState world = World;
  ViewState view = View;
  CommandState cmd = Cmd;
  CombatState combat = Combat;
  MonsterTurnState turn = MonsterTurn;
  void Restore() const {
    Level = level;
    Player = player;
    World = world;
    View = view;
    Cmd = cmd;
    Combat = combat;
    MonsterTurn = turn;
    MarkSquareIndexStale();
  }
};

}  // namespace vx
