// The player's part of a saved game: the player record, the learned spells
// and their flags. It opens the file's data.
#pragma once

#include <array>
#include <string>

#include "core/gamedata.h"
#include "core/save_codec.h"
#include "core/numbers_text.h"
#include "player/player.h"

namespace vx {

// What a load restores of the player, decoded and checked, before it is put
// on the game. Only the fields the file holds are taken from Player.
struct SavedPlayer {
  PlayerState Player;
  std::array<bool, kMaxSpells> Learned{};    // by SpellTable row - 1
  std::array<bool, kMaxSpells> Forgotten{};
  Array1<std::string, 16> LearnedSpells;
};

// Writes the running game's player. Throws SaveError on a value its field
// cannot hold, or when the learned spells' names do not match their flags
// (such a file could not be read back).
void WritePlayerSection(SaveWriter& out);
// Decodes and checks the player into `staged`; throws SaveError. Reads the
// game only to check against its tables.
void ReadPlayerSection(SaveReader& in, SavedPlayer& staged);
// Puts `staged` on the game with its display: the status labels, the
// colours of the attributes, the bars.
void CommitPlayerSection(const SavedPlayer& staged);

}  // namespace vx
