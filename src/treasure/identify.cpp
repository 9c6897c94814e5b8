#include "treasure/identify.h"

#include "magic/flags.h"

#include <string_view>

#include "core/gamedata.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "magic/flags.h"
#include "platform/sound.h"
#include "player/cells.h"
#include "player/inventory_window.h"
#include "player/item_names.h"
#include "player/pack.h"
#include "shops/shops.h"
#include "treasure/treasure.h"

namespace vx {

namespace {

// The "GP" column of a pack-list row.
constexpr int kValueSubItem = 1;

// A row belongs to a slot only while it shows the slot's name: once a row
// has been renamed ahead of its slot, it no longer counts as the slot's.
bool RowBelongsTo(const ListRow& row, const InvItem& it) {
  return row.SubItem(kKeySubItem) == it.ItemKey && row.Text == it.Name;
}

void ShowValue(ListRow& row, const InvItem& it) { row.SubItem(kValueSubItem) = std::to_string(it.Value); }

// An item identified a second time (or revealed, then identified) already
// carries the mark.
void MarkCursed(InvItem& it) {
  if (InStrNoCase(it.FullName, kCursedMark) == 0) it.FullName += kCursedMark;
}

void Reveal(ListRow& row, InvItem& it) {
  row.Text = it.FullName;
  it.Name = it.FullName;
  ShowValue(row, it);
  it.Identified = true;
}

bool SameKind(std::string_view a, std::string_view b, std::string_view type) {
  if (a == b) return true;
  const int16_t slot = FindKindOrAlias(a, type);
  return slot != 0 && slot == FindKindOrAlias(b, type);
}

}  // namespace

void NewIdentify(const std::string& Name) {
  const std::string kind = KindPartOfName(Name);
  const int16_t slot = FindKindOrAlias(kind, CurInvType);
  if (slot == 0) return;
  MagicTres[slot].Known = true;
  SimilarID(kind);
}

void SimilarID(const std::string& KindName) {
  if (Screens.ShopOpen) {
    if (ListRow* row = CurInv.Row(ShopListRow)) {
      for (int i = 1; i <= kPackSlots; ++i) {
        InvItem& it = Inventory[i];
        if (!RowBelongsTo(*row, it)) continue;
        Reveal(*row, it);
        break;
      }
    }
  }
  for (int i = 1; i <= kPackSlots; ++i) {
    InvItem& it = Inventory[i];
    if (it.Type != CurInvType || !SameKind(NameAfterOf(it.FullName), KindName, CurInvType)) continue;
    // A worn item has no row, and stays as it is.
    for (ListRow& row : CurInv.Rows) {
      if (!RowBelongsTo(row, it)) continue;
      if (it.Cursed) MarkCursed(it);
      Reveal(row, it);
      break;
    }
  }
}

void IdentifyItem() {
  const std::string scrollKey = PlayerItemKey;
  if (ListRow* row = CurInv.Row(SelectedInvRow)) {
    const std::string shown = row->Text;
    PlayerItemKey = row->SubItem(kKeySubItem);
    std::string full = GetInvFullNameByKey();
    if (const int s = CarriedSlotOfKey()) {
      InvItem& item = Inventory[s];
      if (item.Cursed) {
        MarkCursed(item);
        item.Name = item.FullName;
        item.Identified = true;
        ShowValue(*row, item);
        full = item.FullName;
      }
      row->Text = full;
      // By the shown name: a cursed item has just left it, so another item
      // of that name gives the type, or none does.
      CurInvType = GetInvTypeByName(shown);
      if (!HasMagicKind(CurInvType)) {
        ShowValue(*row, item);
        item.Name = item.FullName;
        item.Identified = true;
        PlaySound("EventHigh");
      } else {
        NewIdentify(full);
        // The chosen item's row was renamed above, so the reveal passed it
        // by; it is the first still showing that name with that full name.
        for (int i = 1; i <= kPackSlots; ++i) {
          InvItem& t = Inventory[i];
          if (t.Name != shown || t.FullName != full) continue;
          t.Name = t.FullName;
          TreasureMagic.TresItemType = CurInvType;
          // Wands and staffs are priced by their charges when made.
          if (CurInvType != "Staff" && CurInvType != "Wand")
            t.Value = GetKindValue(StripQuantity(NameAfterOf(t.Name)));
          ShowValue(*row, t);
          t.Identified = true;
          PlaySound("EventHigh");
          break;
        }
      }
    }
  }
  PlayerItemKey = scrollKey;
  RemoveFromCurInv("Scroll of Identify");
  Cmd.Pending.Clear(PendingCommand::Identify);
  RefreshPackScreen();
}

void UncurseItem() {
  const std::string scrollKey = PlayerItemKey;
  if (ListRow* row = CurInv.Row(SelectedInvRow)) {
    PlayerItemKey = row->SubItem(kKeySubItem);
    const int s = CarriedSlotOfKey();
    if (s != 0 && Inventory[s].Cursed) {
      InvItem& item = Inventory[s];
      if (const long long p = InStrNoCase(item.FullName, kCursedMark)) item.FullName = Left(item.FullName, p - 1);
      item.FullName = BaseName(item.FullName);
      item.Name = item.FullName;
      item.PAC = item.PTH = item.PTD = 0;
      item.ModSTR = item.ModINT = item.ModDEX = item.ModCHA = item.ModWIS = item.ModCON = 0;
      item.Aggravation = false;
      item.Cursed = false;
      // The base item's price is 32-bit in the data; the slot holds 16.
      Store16(item.Value, ItemKinds[FindItemType(item.FullName)].Value);
      ShowValue(*row, item);
      if (item.Identified) row->Text = item.FullName;
    }
  }
  PlaySound("EventHigh");
  PlayerItemKey = scrollKey;
  // The spell has no scroll to use up.
  if (!MagicFx.RemoveCurseBySpell) RemoveFromCurInv("Scroll of Remove Curse");
  RefreshPackScreen();
}

}  // namespace vx
