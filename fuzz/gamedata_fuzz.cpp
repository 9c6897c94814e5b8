// Feeds arbitrary bytes to the game-data reader's parsing core, then runs the
// look-ups over whatever it accepted. Never reaches the message box.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/gamedata.h"
#include "core/gamedata_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  vx::GameDataLoad load = vx::ParseGameDataText(text);
  (void)load.BoxText();
  if (!load.Ok()) return 0;
  const vx::GameDataTables& t = *load.Tables;
  if (t.TileCount < 0 || t.TileCount > vx::kMaxTiles || t.MonsterCount > vx::kMaxMonsterTypes ||
      t.SpellCount > vx::kMaxSpells || t.ItemKinds.Last() > vx::kMaxItemKinds)
    __builtin_trap();
  for (long long k = 2; k <= t.ItemKinds.Last(); ++k)
    if (t.ItemKinds[k - 1].Level > t.ItemKinds[k].Level) __builtin_trap();
  (void)vx::GameDataProblems(t);
  vx::InstallGameData(std::move(*load.Tables));
  for (int i = 1; i <= vx::TileCount(); ++i) {
    const std::string& name = vx::TileTable[i].Name;
    int16_t first = vx::GetTileIndex(name);
    // A name without a suffix finds itself or an earlier tile of that name.
    if (vx::StripQuantity(name) == name && (first < 1 || first > i)) __builtin_trap();
    (void)vx::TileIndexLast(name);
  }
  for (int k = 1; k <= vx::MonsterTypeCount(); ++k) (void)vx::MonsterIndexByName(vx::MonsterTypes[k].Name);
  for (int k = 1; k <= vx::ItemKindCount(); ++k) (void)vx::ItemIndexByName(vx::ItemKinds[k].Name);
  return 0;
}
