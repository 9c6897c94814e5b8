// Loading the game data at start-up.
#pragma once

namespace vx {

// Reads "Liste.xml" from the media folder, installs the tables and pauses a
// second (the benchmark skips the pause). Any fault, or data that lacks a
// name the game looks up, cannot fill every depth or names a picture outside
// the sprite sheet (loaded before, by Init), shows the box and ends the
// program.
void LoadGameData(bool pause = true);

}  // namespace vx
