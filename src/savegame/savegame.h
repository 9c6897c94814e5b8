// Writing and reading a saved game. Only the saved-games screen calls these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

struct SaveGameState {
  std::vector<uint8_t> SaveBuffer;  // the last file saved or loaded
  std::string SaveFileName;         // bare name from the screen; full path after a call
  bool SaveFailed = false;          // outcome of the last save or load
};
extern SaveGameState Saves;

// The folder that holds the saved games: "Save" beside the program, or the
// user's data folder where that cannot be written.
std::string SaveFolder();

// Saves the running game under Saves.SaveFileName in the save folder; on
// failure shows the two red lines and sets SaveFailed.
void SaveGame();
// Loads Saves.SaveFileName (a bare name with its extension) from the save
// folder over a freshly built village; on failure shows the two red lines,
// sets SaveFailed and leaves the game as it was.
void LoadGame();

}  // namespace vx
