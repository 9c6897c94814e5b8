// Loading the game data at start-up.
#pragma once

namespace vx {

// Reads "Liste.xml" from the media folder, installs the tables and pauses a
// second (the benchmark skips the pause). Any fault, or data that lacks a
// name the game looks up or cannot fill every depth, shows the box and ends
// the program.
void LoadGameData(bool pause = true);

}  // namespace vx
