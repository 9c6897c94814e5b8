#include "savegame/savegame.h"

#include "platform/platform.h"
#include "render/messages.h"

#include <filesystem>

namespace vx {

SaveGameState Saves;

std::string SaveFolder() { return (std::filesystem::path(Sys().ProgramFolder()) / "Save").string(); }

// Saved games are not written yet: both report a failure, so nothing claims
// a save that does not exist.
void SaveGame() {
  Saves.SaveFailed = true;
  ShowMessage(">Error while trying to save... GAME NOT SAVED !", "Red");
  ShowMessage(">Error 76 : Saved games are not available yet", "Red");
}

void LoadGame() {
  Saves.SaveFailed = true;
  ShowMessage(">Error while trying to load saved game! ", "Red");
  ShowMessage(">Error 53 : Saved games are not available yet", "Red");
}

}  // namespace vx
