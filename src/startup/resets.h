// The resets by lifetime: each is a list of value assignments of the records
// that live that long.
#pragma once

namespace vx {

// What lasts the whole run: the data tables, the random source, the media
// and sounds, the once-a-run story flags.
void ResetRun();
// The game in progress: the player, the commands' cells, depth and turn,
// the shops, the magic flags, the messages.
void ResetGame();
// The level on show: its map, rooms, monsters and objects, the generator's
// cells, the view, sight and the walk animation.
void ResetLevel();
// Everything, the program's mode and the machine's services included. Tests
// call it before each case.
void ResetAll();

}  // namespace vx
