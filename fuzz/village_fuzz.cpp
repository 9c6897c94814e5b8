// Feeds arbitrary bytes to the village-map reader ("VillageMap.xml": the
// XML, then the squares text), with the shipped game data installed, since
// a square's value is read as an offset from the "Wall" tile.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/gamedata.h"
#include "core/gamedata_reader.h"
#include "dungeon/level.h"
#include "dungeon/village.h"

namespace {

bool InstallShippedData() {
  vx::GameDataLoad load = vx::ParseGameDataFile(std::string(VEXHOLM_SOURCE_DIR) + "/media/Liste.xml");
  if (!load.Ok()) __builtin_trap();
  vx::InstallGameData(std::move(*load.Tables));
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installed = InstallShippedData();
  (void)installed;
  vx::Level.LevelMap.Fill(vx::MapCell{});
  std::string description;
  const int err = vx::LoadVillageMapText(std::string_view(reinterpret_cast<const char*>(data), size), description);
  switch (err) {
    case 0: {
      // Every square shows a tile the game data has.
      const int16_t tiles = vx::TileCount();
      for (int y = 1; y <= vx::kMapHeight; ++y) {
        const vx::MapCell* row = &vx::Level.LevelMap.Inner(1, y);
        for (int x = 0; x < vx::kMapWidth; ++x)
          if (row[x].TileID < 1 || row[x].TileID > tiles) __builtin_trap();
      }
      break;
    }
    case -1:
    case 6:
    case 9:
    case 13:
    case 91:
      if (description.empty()) __builtin_trap();
      break;
    default:
      __builtin_trap();
  }
  return 0;
}
