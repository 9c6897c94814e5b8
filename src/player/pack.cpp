/*
 * Keeps the 22 pack slots, the CurInv list and the eleven worn slots, which are tied together only
 * by item keys. The by-key lookups read the global PlayerItemKey and take the first match from
 * slot 1. kEquipPlaces maps each worn-slot letter to its EquipState member and its silhouette
 * coordinates. Each removal routine blanks its own set of fields and clears PackFull.
 */
#include "player/pack.h"

#include <cctype>

#include "core/random.h"
#include "core/state.h"
#include "player/cells.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"
#include "shops/shops.h"

namespace vx {

PackState Pack;
EquipState Equip;

namespace {

// Each row describes one worn slot; the member pointer lets one table serve both EquipByLetter and
// the clearing loop in ClearInventory.
struct EquipPlace {
  char Letter;
  EquipSlot EquipState::*Slot;
  SilhouettePlace Place;
  SilhouettePlace Slab;  // the empty place; the shield's sits a pixel below its picture
};

constexpr EquipPlace kEquipPlaces[] = {
    {'A', &EquipState::EquipHelm, {135, 28}, {135, 28}},
    {'B', &EquipState::EquipAmulet, {135, 90}, {135, 90}},
    {'C', &EquipState::EquipArmor, {135, 140}, {135, 140}},
    {'D', &EquipState::EquipBoots, {130, 264}, {130, 264}},
    {'E', &EquipState::EquipSecondWeapon, {40, 40}, {40, 40}},
    {'F', &EquipState::EquipWeapon, {40, 82}, {40, 82}},
    {'G', &EquipState::EquipRing2, {60, 157}, {60, 157}},
    {'H', &EquipState::EquipCloak, {20, 302}, {20, 302}},
    {'I', &EquipState::EquipShield, {230, 80}, {230, 81}},
    {'J', &EquipState::EquipRing1, {213, 156}, {213, 156}},
    {'K', &EquipState::EquipGloves, {255, 156}, {255, 156}},
};

const EquipPlace* PlaceOf(char letter) {
  // The cast through unsigned char keeps toupper's argument valid for a negative char. For
  // example, 'c' finds the armour entry, and any letter outside A..K gives nullptr.
  const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const auto& p : kEquipPlaces)
    if (p.Letter == up) return &p;
  return nullptr;
}

// The first slot holding PlayerItemKey, or 0.
int FirstSlotWithKey() {
  // Slot numbers start at 1, so 0 can mean no match.
  for (int i = 1; i <= kPackSlots; ++i)
    if (Inventory[i].ItemKey == PlayerItemKey) return i;
  return 0;
}

void ClearIdentity(InvItem& it) {
  it.Name.clear();
  it.FullName.clear();
  it.Type.clear();
  it.ItemKey.clear();
}

// Every magic property but SpareBonus, DespairFlag, Aggravation and BlindCurse.
void ClearProperties(InvItem& it) {
  it.SustainAll = it.SeeInv = false;
  it.SlayUndead = it.SlayEvil = it.SlayAnimal = it.SlayDragon = false;
  it.FrostBrand = it.FlameTongue = false;
  it.ResistCold = it.ResistAcid = it.ResistFire = it.ResistLightning = false;
  it.Stealthy = it.FeatherFall = it.FreeAction = it.Regeneration = false;
  it.SenseRadius = 0;
  it.ModSTR = it.ModINT = it.ModWIS = it.ModCON = it.ModDEX = it.ModCHA = 0;
  it.StealthBonus = it.SearchBonus = 0;
  it.SustainSTR = it.SustainCON = it.SustainWIS = it.SustainDEX = it.SustainCHA = it.SustainINT = false;
  it.ImmuneFire = it.ImmuneAcid = it.ImmuneCold = false;
  it.SpeedBonus = 0;
}

// The fields a used-up item loses.
void FreeUsedUp(InvItem& it) {
  // Weight, Quantity and the damage dice stay. CalcPackWeight skips any slot whose Name is "", so
  // they add nothing to the load.
  ClearIdentity(it);
  it.CurseKind.clear();
  it.PTH = it.PTD = it.PAC = 0;
  ClearProperties(it);
  it.DespairFlag = it.Aggravation = it.Cursed = false;
  it.SpareNumber = 0;
}

// The fields a sold item loses.
void FreeSold(InvItem& it) {
  ClearIdentity(it);
  it.SpareText.clear();
  it.Passable.clear();
  it.DamRoll = it.DamSides = it.PTH = it.PTD = it.PAC = it.AC = it.Charges = 0;
  ClearProperties(it);
  it.SpareBonus = 0;
  it.SpareFlag = false;
  it.Level = it.Value = 0;
  it.Weight = 0;
  it.Identified = it.Used = false;
}

// The fields a spent iron spike loses.
void FreeSpent(InvItem& it) {
  it.Name.clear();
  it.Type.clear();
  it.ItemKey.clear();
  it.Passable = "False";
  it.Quantity = 0;
  it.Cursed = false;
  it.DamRoll = it.DamSides = 0;
  it.Identified = it.Used = false;
  it.Weight = 0;
}

// The fields every slot loses when the pack is emptied for a new game.
void FreeForNewGame(InvItem& it) {
  ClearIdentity(it);
  it.Passable.clear();
  it.Quantity = 0;
  it.Cursed = false;
  it.DamRoll = it.DamSides = 0;
  it.Identified = it.Used = false;
  it.Weight = 0;
}

}  // namespace

EquipSlot* EquipByLetter(char letter) {
  const EquipPlace* p = PlaceOf(letter);
  // Returns a pointer into the global Equip; for example, 'f' gives &Equip.EquipWeapon.
  return p ? &(Equip.*(p->Slot)) : nullptr;
}

SilhouettePlace SilhouettePlaceOf(char letter) {
  const EquipPlace* p = PlaceOf(letter);
  return p ? p->Place : SilhouettePlace{};
}

SilhouettePlace SlabPlaceOf(char letter) {
  const EquipPlace* p = PlaceOf(letter);
  return p ? p->Slab : SilhouettePlace{};
}

bool IsWeaponType(std::string_view Type) {
  return Type == "Hafted" || Type == "Sword" || Type == "Digging" || Type == "Pole";
}

// Takes long long so any index, including kNoSlot's 99, can be tested before Inventory[n] is
// touched.
bool IsPackSlot(long long n) { return n >= 1 && n <= kPackSlots; }

namespace {

bool KeyInUse(const std::string& key) {
  // A key counts as used when an occupied slot or any pack-list row's key column holds it; a free
  // slot does not reserve its key.
  for (const InvItem& it : Inventory)
    if (!it.Name.empty() && it.ItemKey == key) return true;
  return CurInv.FindSubItem(kKeySubItem, key) != 0;
}

}  // namespace

std::string NewItemKey() {
  // A key two items share would tie a row to the wrong slot.
  for (;;) {
    const int32_t small = RandomInt(256);
    const int32_t large = RandomIntLong(2147000000);
    // Summed in long long, so the two draws cannot overflow an int32; for example, 17 and 1000
    // give "1017".
    std::string key = std::to_string(static_cast<long long>(small) + large);
    if (!KeyInUse(key)) return key;
  }
}

int16_t FirstFreeSlot() {
  for (int i = 1; i <= kPackSlots; ++i)
    if (Inventory[i].Name.empty()) return static_cast<int16_t>(i);
  return kNoSlot;
}

InvItem& NewSlotItem(long long n) {
  // A spare record for out-of-range numbers. It is blanked on every such call, and nothing written
  // into it reaches the pack.
  static InvItem nowhere;
  InvItem& it = IsPackSlot(n) ? Inventory[n] : nowhere;
  it = InvItem{};
  return it;
}

int16_t GetInvRefNum() {
  if (int i = FirstSlotWithKey()) return static_cast<int16_t>(i);
  ShowMessage(">GetInvRefNum ERROR : Could not find item in inventory !!!", "Red");
  return kNoSlot;
}

int16_t CarriedSlotOfKey() {
  const int16_t s = GetInvRefNum();
  // kNoSlot fails IsPackSlot, so a missing key and a free slot both give 0.
  return IsPackSlot(s) && !Inventory[s].Name.empty() ? s : 0;
}

int16_t GetListRefNum(std::string_view Key) {
  const int16_t row = CurInv.FindSubItem(kKeySubItem, Key);
  return row != 0 ? row : kNoRow;
}

bool FindInvByName(std::string_view Name) {
  for (int i = 1; i <= kPackSlots; ++i) {
    if (Inventory[i].Name == Name) {
      // Only a match writes FoundInvSlot; a miss leaves the value from an earlier search.
      FoundInvSlot = static_cast<int16_t>(i);
      return true;
    }
  }
  return false;
}

std::string GetInvTypeByName(std::string_view Name) {
  for (int i = 1; i <= kPackSlots; ++i)
    if (Inventory[i].Name == Name) return Inventory[i].Type;
  return kNoName;
}

int16_t GetInvValueByKey() {
  if (int i = FirstSlotWithKey()) return Inventory[i].Value;
  return kNoValue;
}

// This function and CheckInvID ignore their argument; both read PlayerItemKey.
std::string GetInvFullNameByKey(std::string_view) {
  if (int i = FirstSlotWithKey()) return Inventory[i].FullName;
  return kNoName;
}

bool CheckInvID(std::string_view) {
  if (int i = FirstSlotWithKey()) return Inventory[i].Identified;
  return false;
}

bool HasFreeSlot() { return FirstFreeSlot() != kNoSlot; }

bool HasItemOfType(std::string_view Type) {
  for (int i = 1; i <= kPackSlots; ++i)
    if (Inventory[i].Type == Type) return true;
  return false;
}

void RemoveFromCurInv(std::string_view) {
  const int slot = FirstSlotWithKey();
  if (slot == 0) return;
  FreeUsedUp(Inventory[slot]);
  // The slot is found by key, but the removed row is not: it is whichever row the waiting Identify
  // or Remove Curse recorded, or else the current selection.
  CurInv.Remove(Cmd.IdentifyMode() || Cmd.RemoveCurseMode() ? IDItemRefNum : SelectedInvRow);
  Pack.PackFull = false;
}

void RemoveSoldItem() {
  if (int slot = FirstSlotWithKey()) FreeSold(Inventory[slot]);
  // The slot and the CurInv row are each found by key on their own; the shop row is removed only
  // while a sale is being confirmed.
  if (Shops.ShopConfirmPending) ShopList.Remove(ShopListRow);
  const int16_t row = GetListRefNum(PlayerItemKey);
  if (row != kNoRow) CurInv.Remove(row);
  Pack.PackFull = false;
}

void RemoveInvItem() {
  const int16_t row = GetListRefNum(PlayerItemKey);
  if (row == kNoRow) return;
  CurInv.Remove(row);
  // The slot is not looked up by key, so FoundInvSlot must already name the spike's slot; an
  // out-of-range value leaves every slot untouched.
  if (IsPackSlot(FoundInvSlot)) FreeSpent(Inventory[FoundInvSlot]);
  Pack.PackFull = false;
}

void ClearInventory() {
  CurInv.Clear();
  // The empty places, in the order they are redrawn.
  for (char letter : std::string_view("ACBHIJGFEKD")) {
    const SilhouettePlace s = SlabPlaceOf(letter);
    DrawOnSilhouette(kEmptyPlaceKey, s.X, s.Y);
  }
  for (const auto& p : kEquipPlaces) {
    EquipSlot& slot = Equip.*(p.Slot);
    slot.Name.clear();
    slot.ItemKey.clear();
  }
  for (InvItem& it : Inventory)
    if (!it.Name.empty()) FreeForNewGame(it);
  // With every flag false, a later take-off subtracts no item's modifiers from the player's sums.
  Pack.ModifiersOn = {};
  Pack.PackFull = false;
}

void CalcPackWeight() {
  long long total = 0;
  for (const InvItem& it : Inventory)
    if (!it.Name.empty()) total += static_cast<long long>(it.Quantity) * it.Weight;
  // Converts thousandths to whole units with halves rounded to even: 4500 gives 4 and 5500 gives
  // 6. The result is clamped into 32 bits.
  Player.CarriedWeight = Clamp32(static_cast<long long>(RoundHalfEven(static_cast<double>(total) / 1000.0)));
  // With CarriedWeight 4 and MaxWeight 30, the caption is "4 / 30 ", trailing space included.
  Pack.CurWeight = std::to_string(Player.CarriedWeight) + " / " + std::to_string(Player.MaxWeight) + " ";
}

void SetInvColumnWidth() { CurInv.SetColumnWidth(2, CurInv.Count() >= 15 ? 48 : 64); }

void SetShopColumnWidth() { ShopList.SetColumnWidth(2, ShopList.Count() >= 14 ? 48 : 64); }

void ResetPack() {
  // Fresh defaults replace both states, and CurInv gets a new list through its NewItemList
  // initialiser.
  Pack = PackState{};
  Equip = EquipState{};
}

}  // namespace vx
