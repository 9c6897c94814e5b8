// The resets by lifetime: each is a list of value assignments of the records
// that live that long.
#pragma once

namespace vx {

// What lasts the whole run: the data tables, the random source, the media
// and sounds, the once-a-run story flags, and what the game carries from
// level to level without wiping: the generator's cells, the view, sight and
// the walk animation.
void ResetRun();
// The game in progress: the player, the commands' cells, depth and turn,
// the shops, the magic flags, the messages. Death and a new character call
// it (through Resets), each keeping what it must of the world.
void ResetGame();
// The level on show: its map, rooms, monsters and objects, and the builder's
// cells of one build (BuildCells; those that outlive a build are in Gen).
// Every level build starts with it (through Resets); the lists keep their
// memory.
void ResetLevel();
// Everything, the program's mode and the machine's services included, and
// the hooks tests swap (the tables of calls, RedrawAfterMonsterMove,
// ShowMissionBriefing) back to the game's own. Tests call it before each case.
void ResetAll();
// Puts ResetGame and ResetLevel where death, a new character and the level
// builder reach them (Resets in core/state.h).
void InstallResets();

}  // namespace vx
