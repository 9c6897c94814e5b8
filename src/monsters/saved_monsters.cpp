/*
 * Saves, checks and restores the level's monsters. Writing follows the live chain from the head
 * and writes the count, then the last monster, then the rest in chain order. Reading decodes every
 * record into a staging vector and rejects unknown kinds, tiles, positions off the map and unknown
 * states, without touching the level, so a failed read leaves the current level as it was.
 * Committing then rebuilds MonsterList from the staged records with fresh links in file order.
 */
#include "monsters/saved_monsters.h"

#include <string>

#include "core/gamedata.h"
#include "core/save_fields.h"
#include "monsters/square_index.h"

namespace vx {

bool IsMonsterStateWord(std::string_view word) {
  // The words are matched exactly and with case.
  static constexpr std::string_view kStates[] = {"Asleep", "Attack", "Blind",  "Confused", "Dead",
                                                 "Evade",  "Idle",   "Random", "Retreat",  "Stand"};
  for (std::string_view s : kStates)
    if (s == word) return true;
  return false;
}

namespace {

// The chain from the first monster to the one flagged last, each element
// visited once at most. Empty when element 0 is no head, or the head ends
// the chain itself.
std::vector<int16_t> ChainOrder() {
  const auto& list = Level.MonsterList;
  std::vector<int16_t> chain;
  if (list.empty() || !list[0].IsHead || list[0].IsLast || list[0].NextIndex == 0) return chain;
  // Each element may enter the chain once. A link out of range, or one that leads back to an
  // element already seen, fails with a message naming that element.
  std::vector<bool> seen(list.size(), false);
  seen[0] = true;
  long long i = list[0].NextIndex;
  for (;;) {
    if (i < 0 || i >= static_cast<long long>(list.size()))
      FailOutOfRange("monster chain leads to element " + std::to_string(i));
    if (seen[static_cast<std::size_t>(i)])
      FailOutOfRange("monster chain comes back to element " + std::to_string(i));
    seen[static_cast<std::size_t>(i)] = true;
    chain.push_back(static_cast<int16_t>(i));
    if (list[static_cast<std::size_t>(i)].IsLast) return chain;
    i = list[static_cast<std::size_t>(i)].NextIndex;
  }
}

}  // namespace

void WriteMonstersSection(SaveWriter& out) {
  FieldWriter w{out};
  const std::vector<int16_t> chain = ChainOrder();
  // The count is written even when it is zero, and then nothing follows it.
  out.Int16(static_cast<long long>(chain.size()));
  if (chain.empty()) return;
  // The last monster first, then the others from the first in chain order.
  const auto& list = Level.MonsterList;
  MonsterFields(w, list[static_cast<std::size_t>(chain.back())]);
  for (std::size_t k = 0; k + 1 < chain.size(); ++k) MonsterFields(w, list[static_cast<std::size_t>(chain[k])]);
}

void ReadMonstersSection(SaveReader& in, SavedMonsters& staged) {
  FieldReader r{in};
  const int count = in.Int16();
  // The count is checked by CheckCount against the most monsters allowed and against the smallest
  // record size before the vector is sized.
  CheckCount(count, kMostSavedMonsters, kSavedMonsterMinBytes, in, "monster count");
  staged.Monsters.assign(static_cast<std::size_t>(count), Monster{});
  for (int i = 0; i < count; ++i) {
    Monster& m = staged.Monsters[static_cast<std::size_t>(i)];
    MonsterFields(r, m);
    const std::string where = "monster " + std::to_string(i + 1);
    if (MonsterIndexByName(m.Name) == kNoKind) SaveReader::Fail(where + " kind \"" + m.Name + "\"");
    if (!IsTileOrNone(m.TileID) || !IsTileOrNone(m.TileUnder)) SaveReader::Fail(where + " tile");
    // Position (0, 0) passes without the map check; any other position must lie on the map.
    if (!(m.LevelX == 0 && m.LevelY == 0) && !LevelMapGrid::IsOnMap(m.LevelX, m.LevelY))
      SaveReader::Fail(where + " position " + std::to_string(m.LevelX) + "," + std::to_string(m.LevelY));
    if (!IsMonsterStateWord(m.State) || (!m.OldState.empty() && !IsMonsterStateWord(m.OldState)))
      SaveReader::Fail(where + " state \"" + m.State + "\" / \"" + m.OldState + "\"");
  }
}

void CommitMonstersSection(const SavedMonsters& staged) {
  auto& list = Level.MonsterList;
  const std::size_t n = staged.Monsters.size();
  // Three staged monsters give four elements: head 0 links to 1, 1 links to 2, 2 links to 3, and 3
  // is flagged last and links to 0.
  list.assign(n + 1, Monster{});
  list[0].IsHead = true;
  list[0].NextIndex = n > 0 ? 1 : 0;
  for (std::size_t i = 1; i <= n; ++i) {
    Monster& e = list[i];
    e = staged.Monsters[i - 1];
    e.IsHead = false;
    e.IsLast = i == n;
    e.PrevIndex = static_cast<int16_t>(i - 1);
    e.NextIndex = i < n ? static_cast<int16_t>(i + 1) : 0;
  }
  // MonstCount counts the head as well.
  Level.MonstCount = static_cast<int16_t>(n + 1);
  MarkSquareIndexStale();
}

}  // namespace vx
