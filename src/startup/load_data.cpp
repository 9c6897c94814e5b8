#include "startup/load_data.h"

#include <algorithm>

#include "core/gamedata_reader.h"
#include "dungeon/data_checks.h"
#include "platform/display.h"
#include "platform/events.h"

namespace vx {

void LoadGameData(bool pause) {
  GameDataLoad load = ParseGameDataFile(MediaPath("Liste.xml"));
  if (!load.Ok()) FatalBox(load.BoxText());
  // A name the game looks up at run time must be there, or a sentinel row
  // (999, or tile 0) would later be used as if it were one.
  std::vector<std::string> problems = GameDataProblems(*load.Tables);
  // And the level builder must be able to fill every depth, or it would
  // draw for ever.
  for (std::string& p : DungeonDataProblems(*load.Tables)) problems.push_back(std::move(p));
  // Init has loaded the sprite sheet: a picture outside it would show
  // nothing, or a bit of its neighbour.
  for (std::string& p : TileSheetProblems(*load.Tables, Display.SpriteSheet.w, Display.SpriteSheet.h, "essentials.bmp"))
    problems.push_back(std::move(p));
  if (!problems.empty()) {
    std::string text = "The game data in Liste.xml cannot be used:";
    size_t shown = std::min<size_t>(problems.size(), 12);
    for (size_t i = 0; i < shown; ++i) text += "\n" + problems[i];
    if (problems.size() > shown) text += "\n... and " + std::to_string(problems.size() - shown) + " more";
    FatalBox(text + "\nFile: " + load.Path);
  }
  InstallGameData(std::move(*load.Tables));
  if (pause) Wait(1000);
}

}  // namespace vx
