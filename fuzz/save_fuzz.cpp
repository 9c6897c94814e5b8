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
#include <set>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/gamedata_reader.h"
#include "dungeon/level.h"
#include "platform/display.h"
#include "platform/scripted_platform.h"
#include "player/pack.h"
#include "player/player.h"
#include "shops/shops.h"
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

  // The pack: filled slots have unique keys, and every pack-list row names one.
  std::set<std::string> keys;
  for (const vx::InvItem& item : vx::Inventory) {
    if (item.Name.empty()) continue;
    Check(!item.ItemKey.empty());
    Check(keys.insert(item.ItemKey).second);
  }
  for (int r = 1; r <= vx::CurInv.Count(); ++r) Check(vx::CurInv.Row(r) != nullptr);
  // The monsters: a chain from the head that ends, every element on the map.
  const auto& list = vx::Level.MonsterList;
  Check(!list.empty() && list[0].IsHead);
  Check(vx::Level.MonstCount >= 1 && static_cast<std::size_t>(vx::Level.MonstCount) <= list.size());
  std::size_t seen = 0;
  for (long long i = list[0].NextIndex; i != 0 && seen <= list.size(); ++seen) {
    Check(i > 0 && static_cast<std::size_t>(i) < list.size());
    const vx::Monster& m = list[static_cast<std::size_t>(i)];
    Check((m.LevelX == 0 && m.LevelY == 0) || vx::LevelMapGrid::IsOnMap(m.LevelX, m.LevelY));
    if (m.IsLast) break;
    i = m.NextIndex;
  }
  Check(seen <= list.size());
  // The objects and the stocks: counts the 16-bit cells can hold.
  Check(vx::Level.NextObjectIndex >= 1);
  Check(vx::Stocks.InnStock.size() >= 1 && vx::Stocks.ArmoryStock.size() >= 1);
  return 0;
}
