#include "player/saved_pack.h"

#include <set>

#include "core/save_fields.h"
#include "core/state.h"
#include "player/equipment.h"
#include "player/item_names.h"
#include "player/player.h"
#include "player/screens.h"

namespace vx {

void WritePackSection(SaveWriter& out) {
  FieldWriter w{out};
  int filled = 0;
  for (const InvItem& it : Inventory) filled += !it.Name.empty();
  out.OneByte(filled);
  for (const InvItem& it : Inventory)
    if (!it.Name.empty()) InvItemFields(w, it);
  for (char letter : std::string_view(kSavedWornLetters)) out.Text(EquipByLetter(letter)->ItemKey);
  out.Int32(World.Turn);
  out.Flag(RunCells.BriefingShown);
  for (int i = 1; i <= kMagicSlots; ++i) out.Flag(MagicTres[i].Known);
  for (int i = 1; i <= kMaxMonsterTypes; ++i) out.Flag(MonsterTypes[i].Known);
}

void ReadPackSection(SaveReader& in, SavedPack& staged) {
  FieldReader r{in};
  const int count = in.OneByte();
  CheckCount(count, kPackSlots, kSavedSlotMinBytes, in, "pack count");
  staged.Items.assign(static_cast<std::size_t>(count), InvItem{});
  std::set<std::string> keys;
  for (int i = 0; i < count; ++i) {
    InvItem& it = staged.Items[static_cast<std::size_t>(i)];
    InvItemFields(r, it);
    const std::string where = "pack item " + std::to_string(i + 1);
    // Only filled slots are saved: a nameless one would be a hole in the pack.
    if (it.Name.empty()) SaveReader::Fail(where + " has no name");
    if (!IsYesNo(it.Passable)) SaveReader::Fail(where + " passable \"" + it.Passable + "\"");
    // The key is what ties the slot to its row and to a worn-item slot.
    if (it.ItemKey.empty() || !keys.insert(it.ItemKey).second)
      SaveReader::Fail(where + " key \"" + it.ItemKey + "\" is empty or repeated");
  }
  std::set<std::string> worn;
  for (int k = 0; k < kWornSlots; ++k) {
    std::string& key = staged.WornKeys[static_cast<std::size_t>(k)];
    key = in.Text();
    if (key.empty()) continue;
    // A worn item stays in the pack, and is worn in one place only.
    if (!keys.count(key) || !worn.insert(key).second)
      FailOutOfRange(std::string("worn item ") + kSavedWornLetters[k] + " key \"" + key + "\"");
  }
  staged.Turn = in.Int32();
  staged.BriefingShown = in.Flag();
  for (bool& known : staged.MagicKnown) known = in.Flag();
  for (bool& known : staged.MonsterKnown) known = in.Flag();
}

void CommitPackSection(const SavedPack& staged) {
  ClearInventory();
  for (int i = 1; i <= kPackSlots; ++i) {
    const auto n = static_cast<std::size_t>(i);
    Inventory[i] = n <= staged.Items.size() ? staged.Items[n - 1] : InvItem{};
  }
  for (int k = 0; k < kWornSlots; ++k)
    EquipByLetter(kSavedWornLetters[k])->ItemKey = staged.WornKeys[static_cast<std::size_t>(k)];
  RestoreWornItems();

  // Worn items show on the silhouette; the others get their rows back in
  // slot order. Every row gets its key, and "What?" when no picture fits,
  // so no row is left untied to its slot.
  for (const InvItem& it : Inventory) {
    if (it.Name.empty() || it.Used) continue;
    ListRow& row = CurInv.Add();
    row.Text = it.Name;
    row.Icon = row.SmallIcon = ItemIconFor(BaseName(it.Name));
    row.SubItem(kKeySubItem) = it.ItemKey;
  }
  SetInvColumnWidth();
  PackFull = !HasFreeSlot();
  UpdateMaxWeight();
  CalcPackWeight();

  World.Turn = staged.Turn;
  RunCells.BriefingShown = staged.BriefingShown;
  for (int i = 1; i <= kMagicSlots; ++i) MagicTres[i].Known = staged.MagicKnown[static_cast<std::size_t>(i - 1)];
  for (int i = 1; i <= kMaxMonsterTypes; ++i)
    MonsterTypes[i].Known = staged.MonsterKnown[static_cast<std::size_t>(i - 1)];
}

}  // namespace vx
