// Feeds arbitrary data to the saved-game loader. The input is the data of a
// save as the sections read it (from offset 256, before the scramble); the
// target scrambles it and puts its true checksum in the header, so every
// input passes the checksum and reaches the sections' decoding and checks.
// A file they accept is put on the game, which must then hold only values
// the game can use.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/gamedata_reader.h"
#include "dungeon/level.h"
#include "platform/display.h"
#include "platform/scripted_platform.h"
#include "player/player.h"
#include "savegame/savegame.h"
#include "startup/resets.h"

namespace {

bool SetUp() {
  vx::InstallScriptedPlatform();
  vx::ResetAll();
  vx::GameDataLoad load = vx::ParseGameDataFile(std::string(VEXHOLM_SOURCE_DIR) + "/media/Liste.xml");
  if (!load.Ok()) __builtin_trap();
  vx::InstallGameData(std::move(*load.Tables));
  vx::Display.MediaFolder = std::string(VEXHOLM_SOURCE_DIR) + "/media";
  return true;
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = SetUp();
  (void)ready;
  std::vector<uint8_t> file(vx::kSaveFileSize, 0);
  const size_t n = std::min(size, vx::kSaveFileSize - vx::kSaveDataStart);
  if (n) std::memcpy(file.data() + vx::kSaveDataStart, data, n);
  // The zeros after the input neither change under the scramble nor add to
  // the sum, so both run over the input alone: the whole 64 KiB at every
  // run would leave the fuzzer little time for the sections.
  const size_t end = vx::kSaveDataStart + n;
  const int32_t sum = vx::SumBytes(file, vx::kSaveDataStart, end);
  for (int i = 0; i < 4; ++i)
    file[vx::kChecksumOffset + i] = static_cast<uint8_t>((static_cast<uint32_t>(sum) >> (8 * i)) & 0xFF);
  vx::ScrambleBytes(file, vx::kSaveDataStart, end);

  // What LoadGame does with the bytes of the file, without the disk.
  vx::ScrambleBytes(file, vx::kSaveDataStart, end);
  Check(vx::SumBytes(file, vx::kSaveDataStart, end) == sum);
  auto staged = std::make_unique<vx::StagedGame>();
  try {
    vx::DecodeSaveImage(file, *staged);
  } catch (const vx::SaveError& e) {
    Check(!e.Description.empty());
    Check(e.Number == vx::kSaveBadData || e.Number == vx::kSaveOutOfRange);
    return 0;
  }
  vx::CommitStagedGame(*staged);
  const vx::PlayerState& p = vx::Player;
  Check(p.ExpLevel >= 1 && p.ExpLevel <= vx::kMaxExpLevel);
  Check(p.PlayerX >= 1 && p.PlayerX <= vx::kMapWidth && p.PlayerY >= 1 && p.PlayerY <= vx::kMapHeight);
  Check(p.MaxHitPoints > 0 && p.MaxManaPoints > 0);
  Check(vx::IsTile(p.WalkFrame));
  Check(p.SpellsKnown >= 0 && p.SpellsKnown <= 16);
  for (int i = 1; i <= p.SpellsKnown; ++i) Check(!vx::LearnedSpells[i].empty());
  return 0;
}
