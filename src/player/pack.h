// The pack: 22 numbered slots, the pack list CurInv beside them, and the
// eleven worn-item slots. A slot and its row are tied by nothing but the
// item's key, held in the slot's ItemKey and in the row's hidden "Key" column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers_text.h"
#include "player/item_list.h"

namespace vx {

constexpr int kPackSlots = 22;
// What the look-ups answer when nothing matches. 99 is neither a slot nor a
// row: test with IsPackSlot / CurInv.HasRow before indexing.
constexpr int16_t kNoSlot = 99;
constexpr int16_t kNoRow = 99;
constexpr int16_t kNoValue = 999;
inline constexpr const char* kNoName = "None!";

// One pack slot. The field order is the order a saved game stores them in.
struct InvItem {
  std::string Name;      // shown name; "" marks a free slot
  std::string FullName;  // kind, magic kind or ego, bonus and charges suffixes
  std::string Type;      // the item-kind word: "Sword", "Ring", "Book" ...
  int16_t DamRoll = 0;
  int16_t DamSides = 0;
  int16_t PTH = 0;
  int16_t PTD = 0;
  int16_t PAC = 0;
  int16_t AC = 0;
  std::string SpareText;
  int16_t Charges = 0;
  bool SustainAll = false;
  bool SeeInv = false;
  bool SlayUndead = false;
  bool SlayEvil = false;
  bool SlayAnimal = false;
  bool SlayDragon = false;
  bool FrostBrand = false;
  bool FlameTongue = false;
  bool ResistCold = false;
  bool ResistAcid = false;
  bool ResistFire = false;
  bool ResistLightning = false;
  bool Stealthy = false;
  bool FeatherFall = false;
  bool FreeAction = false;
  bool Regeneration = false;
  int16_t SenseRadius = 0;
  int16_t SpareBonus = 0;
  int16_t ModSTR = 0;
  int16_t ModINT = 0;
  int16_t ModWIS = 0;
  int16_t ModCON = 0;
  int16_t ModDEX = 0;
  int16_t ModCHA = 0;
  int16_t StealthBonus = 0;
  int16_t SearchBonus = 0;
  bool SustainSTR = false;
  bool SustainCON = false;
  bool SustainWIS = false;
  bool SustainDEX = false;
  bool SustainCHA = false;
  bool SustainINT = false;
  bool ImmuneFire = false;
  bool ImmuneAcid = false;
  bool ImmuneCold = false;
  bool DespairFlag = false;
  bool Aggravation = false;
  bool BlindCurse = false;
  int16_t SpeedBonus = 0;
  int32_t Weight = 0;     // thousandths of the load unit
  bool Cursed = false;
  std::string CurseKind;  // "Teleportation", "Blindness", "Shyness" ...; "" when none
  int16_t SpareNumber = 0;
  bool SpareFlag = false;
  int16_t Quantity = 0;
  bool Used = false;      // worn: no CurInv row, an equipment slot names it
  bool Identified = false;
  std::string Passable;   // "Yes" or "No" from the item kind
  int16_t Level = 0;
  int16_t Value = 0;      // gold pieces
  std::string ItemKey;    // "" in a free slot

  friend bool operator==(const InvItem&, const InvItem&) = default;
};

// One worn-item slot; Name "" = empty. ItemKey is its only link to the pack.
struct EquipSlot {
  std::string Name;
  std::string Type;
  int16_t DamRoll = 0, DamSides = 0;
  int16_t AC = 0;
  int16_t PTH = 0, PTD = 0, PAC = 0;
  int32_t Weight = 0;
  bool Cursed = false;
  int16_t Charges = 0;
  std::string ItemKey;

  friend bool operator==(const EquipSlot&, const EquipSlot&) = default;
};

// Per game: the slots, the pack list and the load shown with it. Wiped with
// the game (ResetGame, which death and a new character call) and by ResetPack.
struct PackState {
  Array1<InvItem, kPackSlots> Inventory;
  ItemList CurInv = NewItemList();
  std::string CurWeight;  // the inventory screen's load caption, as CalcPackWeight wrote it
  bool PackFull = false;  // no slot is free
  // The slot's statistic and speed modifiers are in the player's sums now:
  // taking an item off subtracts only what putting it on added.
  Array1<bool, kPackSlots> ModifiersOn;
};
extern PackState Pack;
inline Array1<InvItem, kPackSlots>& Inventory = Pack.Inventory;
inline ItemList& CurInv = Pack.CurInv;
inline bool& PackFull = Pack.PackFull;

// Per game: the eleven worn-item slots, lettered A to K. Wiped with the pack.
struct EquipState {
  EquipSlot EquipHelm;          // A
  EquipSlot EquipAmulet;        // B
  EquipSlot EquipArmor;         // C
  EquipSlot EquipBoots;         // D
  EquipSlot EquipSecondWeapon;  // E: the ready weapon, wand or staff
  EquipSlot EquipWeapon;        // F: the wielded one
  EquipSlot EquipRing2;         // G
  EquipSlot EquipCloak;         // H
  EquipSlot EquipShield;        // I
  EquipSlot EquipRing1;         // J
  EquipSlot EquipGloves;        // K
};
extern EquipState Equip;
inline EquipSlot& EquipHelm = Equip.EquipHelm;
inline EquipSlot& EquipAmulet = Equip.EquipAmulet;
inline EquipSlot& EquipArmor = Equip.EquipArmor;
inline EquipSlot& EquipBoots = Equip.EquipBoots;
inline EquipSlot& EquipSecondWeapon = Equip.EquipSecondWeapon;
inline EquipSlot& EquipWeapon = Equip.EquipWeapon;
inline EquipSlot& EquipRing2 = Equip.EquipRing2;
inline EquipSlot& EquipCloak = Equip.EquipCloak;
inline EquipSlot& EquipShield = Equip.EquipShield;
inline EquipSlot& EquipRing1 = Equip.EquipRing1;
inline EquipSlot& EquipGloves = Equip.EquipGloves;

// A worn-item slot by its letter 'A'..'K' (either case); nullptr for any
// other letter. Also where its item's picture goes on the silhouette.
EquipSlot* EquipByLetter(char letter);
struct SilhouettePlace {
  int16_t X = 0, Y = 0;
};
SilhouettePlace SilhouettePlaceOf(char letter);
// Where the empty-place slab goes when the slot is empty.
SilhouettePlace SlabPlaceOf(char letter);

bool IsPackSlot(long long n);

// A new item key: RandomInt(256), then RandomIntLong(2147000000), their sum
// in decimal, drawn again while a carried item or a pack row holds it.
std::string NewItemKey();

// The first free slot, or kNoSlot.
int16_t FirstFreeSlot();
// Blanks slot n and hands it back for filling, so nothing of an earlier
// occupant (a curse, a bonus) survives into the new item. A number outside
// 1..22 gives a spare record that belongs to no slot.
InvItem& NewSlotItem(long long n);

// The by-key look-ups read PlayerItemKey; every one takes the first match
// from slot 1.
// The slot holding PlayerItemKey; else ">GetInvRefNum ERROR : ..." in "Red"
// and kNoSlot.
int16_t GetInvRefNum();
// GetInvRefNum when that slot holds an item; else 0 (a key of no slot, or
// of a free slot, holds no item to work on).
int16_t CarriedSlotOfKey();
// The first CurInv row whose key column is Key; kNoRow when none.
int16_t GetListRefNum(std::string_view Key);
// True with FoundInvSlot set when a slot is named exactly Name.
bool FindInvByName(std::string_view Name);
std::string GetInvTypeByName(std::string_view Name);  // "None!" when no slot is so named
int16_t GetInvValueByKey();                            // kNoValue when no slot holds the key
std::string GetInvFullNameByKey(std::string_view Name = {});  // "None!" likewise; Name plays no part
bool CheckInvID(std::string_view Name = {});            // the slot's Identified; false when none
bool HasFreeSlot();
bool HasItemOfType(std::string_view Type);  // worn items count
// The types wielded as weapons; digging tools count.
bool IsWeaponType(std::string_view Type);

// Freeing a slot. Each routine blanks its own set of fields; the others keep
// what the slot held (they no longer count once the Name is "").
// Using up a scroll, potion or food: frees the slot of PlayerItemKey and
// removes row IDItemRefNum while an Identify or Remove Curse waits for its
// item, else row SelectedInvRow. Nothing at all when no slot holds the key.
void RemoveFromCurInv(std::string_view ItemName = {});
// A sale: frees the slot of PlayerItemKey, removes the shop list's row
// ShopListRow while the sale is being confirmed, and the item's CurInv row.
void RemoveSoldItem();
// An iron spike driven into a door: removes the CurInv row of PlayerItemKey,
// then frees slot FoundInvSlot. Nothing at all when no row holds the key.
void RemoveInvItem();
// Empties the pack and the worn-item slots for a new game or a loaded one.
// The load is not recomputed.
void ClearInventory();

// CarriedWeight from the occupied slots (worn ones too), halves to even, and
// the load caption "load / capacity ".
void CalcPackWeight();
// The "GP" column: 48 pixels wide from 15 rows (the shop list from 14), else 64.
void SetInvColumnWidth();
void SetShopColumnWidth();

void ResetPack();

}  // namespace vx
