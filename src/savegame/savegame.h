// Writing and reading a saved game. Only the saved-games screen calls
// SaveGame and LoadGame.
//
// A save is one file of exactly 65,536 bytes: 256 bytes of noise with the
// checksum of the data at offset 65, then the sections' data, scrambled,
// then zeros. It is built whole in memory and written through a temporary
// file, so a failed save never harms the file it would replace. A load is
// staged: every section is decoded and checked into a copy, and only a
// file that passes every check is put on the game.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/save_codec.h"
#include "dungeon/saved_objects.h"
#include "monsters/saved_monsters.h"
#include "player/saved_pack.h"
#include "player/saved_player.h"
#include "shops/saved_stocks.h"

namespace vx {

struct SaveGameState {
  std::vector<uint8_t> SaveBuffer;  // the last file saved or loaded
  std::string SaveFileName;         // bare name from the screen; full path after a call
  bool SaveFailed = false;          // outcome of the last save or load
};
extern SaveGameState Saves;

// The one mask of the scramble, the same for writing and reading.
inline constexpr uint8_t kScrambleMask = 0xA5;
// Where the checksum sits in the header.
inline constexpr std::size_t kChecksumOffset = 65;

// The steps of writing a save to disk, in order.
enum class SaveWriteStep { Create, Write, Flush, Close, Rename };

// Swappable for tests; ResetAll puts the real ones back.
struct SaveHookState {
  // Fills the 256 header bytes. The real one draws its noise as the file
  // format has it; a test forces the noise for byte-exact files.
  std::function<void(std::vector<uint8_t>& image)> FillHeader;
  // Asked before each write step: true makes that step fail as the disk
  // would, with the error number set in FailNumber.
  std::function<bool(SaveWriteStep)> FailStep;
  int FailNumber = kSaveIoError;
};
extern SaveHookState SaveHooks;
SaveHookState RealSaveHooks();

// The staged copy of every section a load restores.
struct StagedGame {
  SavedPlayer Player;
  SavedPack Pack;
  SavedMonsters Monsters;
  SavedObjects Objects;
  SavedStocks Stocks;
};

// The folder that holds the saved games: "Save" beside the program, or the
// user's data folder ($XDG_DATA_HOME/vexholm/Save, else
// ~/.local/share/vexholm/Save) where that cannot be written.
std::string SaveFolder();
// Creates the save folder when it is missing (start-up); a failure only
// leaves it missing.
void EnsureSaveFolder();
// The most bytes of a saved game's file name, ".sav" included: the hidden
// temporary file a save writes first is 8 bytes longer, and a file name
// holds at most 255.
inline constexpr std::size_t kMaxSaveFileNameBytes = 255 - 8;
// The file name a save under `name` takes: ".sav" is added unless the name
// already ends in it, in any case.
std::string SaveFileNameFor(const std::string& name);
// The full path a save under `name` goes to (SaveFileNameFor in the save
// folder). Throws SaveError for a name that is no bare file name or is too
// long.
std::string SavePathFor(const std::string& name);
// Removes from the save folder the hidden temporary files (".NAME.sav.XXXXXX")
// that saves cut short left behind, once they are older than
// kStaleSaveTemporaryAge: another copy of the game sharing the folder
// writes its own in far less, so none of those is touched.
void RemoveStaleSaveTemporaries();
inline constexpr int kStaleSaveTemporaryAge = 10 * 60;  // seconds

// The scramble: every byte of [from, to) but 0 and the mask is exclusive-ored
// with the mask. Its own inverse.
void ScrambleBytes(std::vector<uint8_t>& image, std::size_t from, std::size_t to);
// The sum of the bytes of [from, to), each 0..255.
int32_t SumBytes(const std::vector<uint8_t>& image, std::size_t from, std::size_t to);

// The whole 65,536-byte file of the running game, built in memory: header,
// sections, checksum, scramble; `dataEnd`, when given, gets the offset where
// the data stops and the zeros begin. Throws SaveError.
std::vector<uint8_t> BuildSaveImage(std::size_t* dataEnd = nullptr);
// Undoes the scramble of a file read from disk, in place, and returns the
// sum of the data bytes it gives back (one pass over the 64 KiB for both).
int32_t UnscrambleImage(std::vector<uint8_t>& file);
// True when the stored checksum of an unscrambled file matches its data.
bool ChecksumMatches(const std::vector<uint8_t>& plain);
// The same with the data's sum already known.
bool StoredChecksumIs(const std::vector<uint8_t>& plain, int32_t sum);
// Decodes and checks every section of an unscrambled file into `staged`;
// throws SaveError. Changes nothing of the game.
void DecodeSaveImage(const std::vector<uint8_t>& plain, StagedGame& staged);
// Puts a staged game on the running one, in file order, then recomputes the
// skills. Cannot fail.
void CommitStagedGame(const StagedGame& staged);

// Saves the running game under Saves.SaveFileName in the save folder; on
// failure shows the two red lines and sets SaveFailed, and any file of that
// name keeps its contents.
void SaveGame();
// Loads Saves.SaveFileName (a bare name with its extension) from the save
// folder over a freshly built village; on failure (a wrong checksum too)
// shows the two red lines, sets SaveFailed and leaves the game as it was.
void LoadGame();
// Reads and checks Saves.SaveFileName as LoadGame does, and changes nothing
// of the game: a refused file gives the same two red lines and SaveFailed.
void CheckSavedGame();

}  // namespace vx
