#include "player/equipment.h"

#include <cctype>
#include <iterator>
#include <string>
#include <utility>

#include "core/gamedata.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "monsters/turn.h"
#include "platform/events.h"
#include "player/armour_class.h"
#include "player/cells.h"
#include "player/item_names.h"
#include "player/pack.h"
#include "player/pack_commands.h"
#include "player/player.h"
#include "player/screens.h"
#include "player/worn_effects.h"
#include "render/messages.h"

namespace vx {

namespace {

// What putting on an item runs after the slot is filled.
enum class WearKind {
  Weapon,  // wielded: modifiers; readied: nothing
  Device,  // a wand or staff: nothing
  Armour,  // armour class, then modifiers
  Ring,    // likewise
  Amulet,  // modifiers
};

// The effect updates of a take-off, in their order.
enum class Updates { None, RemoveThenAC, ACThenRemove };

struct TakeOffRow {
  char Letter;
  Updates Order;
  bool ShowsCharges;  // the weapon slots list a wand's or staff's charges
  bool EndsTurn;      // boots run the monsters' turn without the countdowns
};

constexpr TakeOffRow kTakeOff[] = {
    {'A', Updates::RemoveThenAC, false, true},  {'B', Updates::ACThenRemove, false, true},
    {'C', Updates::ACThenRemove, false, true},  {'D', Updates::RemoveThenAC, false, false},
    {'E', Updates::None, true, true},           {'F', Updates::RemoveThenAC, true, true},
    {'G', Updates::RemoveThenAC, false, true},  {'H', Updates::ACThenRemove, false, true},
    {'I', Updates::ACThenRemove, false, true},  {'J', Updates::ACThenRemove, false, true},
    {'K', Updates::RemoveThenAC, false, true},
};

// The rows stand in letter order, so a slot's letter finds its row.
constexpr bool InLetterOrder() {
  for (int i = 0; i < 11; ++i)
    if (kTakeOff[i].Letter != 'A' + i) return false;
  return true;
}
static_assert(std::size(kTakeOff) == 11 && InLetterOrder());

const TakeOffRow* TakeOffRowOf(char letter) {
  if (!EquipByLetter(letter)) return nullptr;
  return &kTakeOff[std::toupper(static_cast<unsigned char>(letter)) - 'A'];
}

void DrawSlab(char letter) {
  const SilhouettePlace slab = SlabPlaceOf(letter);
  DrawOnSilhouette(kEmptyPlaceKey, slab.X, slab.Y);
}

bool IsDeviceType(const std::string& t) { return t == "Staff" || t == "Wand"; }

void DrawAt(char letter, const std::string& iconKey) {
  const SilhouettePlace p = SilhouettePlaceOf(letter);
  DrawOnSilhouette(iconKey, p.X, p.Y);
}

void Refuse(const std::string& text, const std::string& colour) {
  ShowMessage(text, colour);
  Cmd.Pending.Clear(PendingCommand::Wield);
}

}  // namespace

void ProcessWield() {
  if (SelectedInvRow == 0) return;
  const ListRow* row = CurInv.Row(SelectedInvRow);
  if (!row) return;
  const std::string text = row->Text;
  CurInvType = GetItemType(BaseName(StripQuantity(text)));
  PlayerItemKey = row->SubItem(kKeySubItem);
  const std::string type = CurInvType;

  char letter = 0;
  WearKind kind = WearKind::Armour;
  bool readied = false;
  if (IsWeaponType(type) || IsDeviceType(type)) {
    kind = IsWeaponType(type) ? WearKind::Weapon : WearKind::Device;
    if (!EquipWeapon.Name.empty() && !EquipSecondWeapon.Name.empty())
      return Refuse(">You must take off something first !", "Red");
    readied = EquipSecondWeapon.Name.empty() && !EquipWeapon.Name.empty();
    letter = readied ? 'E' : 'F';
  } else if (type == "Ring") {
    kind = WearKind::Ring;
    if (EquipRing1.Name.empty())
      letter = 'J';
    else if (EquipRing2.Name.empty())
      letter = 'G';
    else
      return Refuse(">You must take off something first !", "Red");
  } else if (type == "Helm") {
    letter = 'A';
  } else if (type == "Armor" || type == "Cloak") {
    letter = InStrNoCase(text, "cloak") > 0 ? 'H' : 'C';
  } else if (type == "Shield") {
    letter = 'I';
  } else if (type == "Gloves") {
    letter = 'K';
  } else if (type == "Boots") {
    letter = 'D';
  } else if (type == "Amulet") {
    kind = WearKind::Amulet;
    letter = 'B';
  } else if (type == "Food") {
    return Refuse(">Have you been smoking the Slobbit's weed ?!?", "Brown");
  } else {
    return Refuse(">You cannot wear/wield that !", "Brown");
  }
  EquipSlot& slot = *EquipByLetter(letter);
  if (!slot.Name.empty()) return Refuse(">You must take off something first !", "Red");

  // A row whose key names no pack slot has nothing to put on; the look-up
  // has said so in red.
  InvIndexNum = GetInvRefNum();
  if (!IsPackSlot(InvIndexNum)) {
    Cmd.Pending.Clear(PendingCommand::Wield);
    return;
  }
  InvItem& item = Inventory[InvIndexNum];

  // Nothing of the slot's last item may linger: its bonuses, dice, charges
  // or curse would count for the new one.
  slot = EquipSlot{};
  slot.Name = kind == WearKind::Device ? StripQuantity(text) : text;
  slot.Type = type;
  std::string verb = ">You wear the ";
  if (kind == WearKind::Weapon || kind == WearKind::Device) verb = readied ? ">You ready the " : ">You wield the ";
  ShowMessage(verb + slot.Name + ".", "Red");
  switch (kind) {
    case WearKind::Weapon:
      slot.DamRoll = item.DamRoll;
      slot.DamSides = item.DamSides;
      slot.Weight = item.Weight;
      slot.PTH = item.PTH;
      slot.PTD = item.PTD;
      slot.PAC = item.PAC;
      break;
    case WearKind::Device:
      slot.DamRoll = item.DamRoll;
      slot.DamSides = item.DamSides;
      slot.Weight = item.Weight;
      slot.Charges = item.Charges;
      break;
    case WearKind::Armour:
      slot.AC = item.AC;
      slot.PAC = item.PAC;
      break;
    case WearKind::Ring:
      slot.PTH = item.PTH;
      slot.PTD = item.PTD;
      slot.PAC = item.PAC;
      break;
    case WearKind::Amulet:
      break;
  }
  slot.Cursed = item.Cursed;
  slot.ItemKey = item.ItemKey;

  DrawAt(letter, ItemIconFor(BaseName(item.FullName)));
  CurInv.Remove(SelectedInvRow);
  SetInvColumnWidth();
  item.Used = true;

  switch (kind) {
    case WearKind::Weapon:
      if (!readied) WearUpdateState();
      break;
    case WearKind::Device:
      break;
    case WearKind::Armour:
    case WearKind::Ring:
      UpdateAC();
      WearUpdateState();
      break;
    case WearKind::Amulet:
      WearUpdateState();
      break;
  }
  // A readied weapon brings its curse as well. A curse of shyness has no
  // effect: it used to leave a fear count of -1 that never ran out.
  RecomputeWornCurses();

  Wait(1000);
  Cmd.Pending.Clear(PendingCommand::Wield);
}

void FastSwap() {
  if (EquipWeapon.Name.empty() || EquipSecondWeapon.Name.empty()) {
    ShowMessage(">Nothing to exchange !", "Red");
    return;
  }
  PlayerItemKey = EquipWeapon.ItemKey;
  InvIndexNum = GetInvRefNum();
  RemoveUpdateState();
  PlayerItemKey = EquipSecondWeapon.ItemKey;
  InvIndexNum = GetInvRefNum();
  WearUpdateState();
  std::swap(EquipWeapon, EquipSecondWeapon);
  DrawAt('E', ItemIconFor(BaseName(StripQuantity(EquipSecondWeapon.Name))));
  DrawAt('F', ItemIconFor(BaseName(StripQuantity(EquipWeapon.Name))));
  ShowMessage(">You quickly swap your wielded item.", "Red");
}

void RestoreWornItems() {
  for (char letter : std::string("FEJGBCHIAKD")) {
    EquipSlot& slot = *EquipByLetter(letter);
    if (slot.ItemKey.empty()) continue;
    PlayerItemKey = slot.ItemKey;
    const int16_t n = GetInvRefNum();
    if (!IsPackSlot(n)) {
      slot = EquipSlot{};
      DrawSlab(letter);
      continue;
    }
    const InvItem& it = Inventory[n];
    // Named as wielding names it: a device's charges are the pack's to show.
    slot.Name = IsDeviceType(it.Type) ? StripQuantity(it.Name) : it.Name;
    slot.Type = it.Type;
    slot.DamRoll = it.DamRoll;
    slot.DamSides = it.DamSides;
    slot.AC = it.AC;
    slot.PTH = it.PTH;
    slot.PTD = it.PTD;
    slot.PAC = it.PAC;
    slot.Weight = it.Weight;
    slot.Cursed = it.Cursed;
    slot.Charges = it.Charges;
    DrawAt(letter, ItemIconFor(BaseName(it.FullName)));
    // The saved sums hold the modifiers of every worn item but the ready one.
    Pack.ModifiersOn[n] = letter != 'E';
  }
}

bool TakeOffItem(char letter) {
  const TakeOffRow* r = TakeOffRowOf(letter);
  if (!r) return false;
  EquipSlot& slot = *EquipByLetter(letter);
  if (slot.Name.empty() || !Cmd.TakeOffMode()) return false;

  DrawSlab(letter);
  ShowMessage(">You take off the " + slot.Name + ".", "Brown");

  PlayerItemKey = slot.ItemKey;
  InvIndexNum = GetInvRefNum();
  // A key naming no pack slot (the look-up has said so) leaves no item to
  // list or to take the effects of; the slot is emptied all the same.
  const bool inPack = IsPackSlot(InvIndexNum);
  if (inPack) {
    InvItem& item = Inventory[InvIndexNum];
    ListRow& row = CurInv.Add();
    SetInvColumnWidth();
    row.Text = slot.Name;
    if (r->ShowsCharges && IsDeviceType(slot.Type) && item.Identified)
      row.Text = slot.Name + " (x" + std::to_string(item.Charges) + ")";
    row.Icon = row.SmallIcon = ItemIconFor(BaseName(slot.Name));
    row.SubItem(kKeySubItem) = PlayerItemKey;
    item.Used = false;
  }
  slot = EquipSlot{};

  switch (r->Order) {
    case Updates::None:
      RecomputeWornCurses();
      break;
    case Updates::RemoveThenAC:
      if (inPack) RemoveUpdateState();
      UpdateAC();
      break;
    case Updates::ACThenRemove:
      UpdateAC();
      if (inPack) RemoveUpdateState();
      break;
  }
  if (!inPack) RecomputeWornCurses();

  // Closing the pack ends every mode it served, as Esc does; Timer1 is
  // left at the rate it had, as opening for take-off left it.
  EndPackModes();
  Wait(200);
  CloseInventoryDialog();
  if (!r->EndsTurn) LevelObjects();
  return true;
}

bool TakeOffEndsTurn(char letter) {
  const TakeOffRow* r = TakeOffRowOf(letter);
  return r && r->EndsTurn;
}

}  // namespace vx
