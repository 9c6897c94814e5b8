// Identification: learning a kind and revealing the pack items of it, the
// Scroll of Identify, and lifting a curse by scroll or spell.
//
// An unidentified item shows its plain name; its FullName waits in the slot
// until it is revealed, when the slot's Name and its CurInv row take it.
#pragma once

#include <string>

namespace vx {

// What an identified cursed item's name ends in.
inline constexpr const char* kCursedMark = " *Cursed*";

// Marks the kind named by the kind part of Name, of type CurInvType, known,
// then reveals the pack items of that kind (SimilarID with the kind part).
// Nothing when the name gives no kind.
void NewIdentify(const std::string& Name);
// Reveals the carried items of type CurInvType whose full name, cut after its
// "of ", names the kind KindName (a made ring or amulet name and its table
// name count as one kind), and, while the shop is open, the item being sold
// (pack-list row ShopListRow). A full name with a bonus or charge group
// names no kind, so such items wait for their own identification.
void SimilarID(const std::string& KindName);

// The Scroll of Identify on row SelectedInvRow of CurInv: the item shows its
// full name (and the cursed mark), a ring, amulet, scroll or potion takes its
// kind's value, and the kind is learned unless the item is cursed. The
// scroll (key PlayerItemKey, row IDItemRefNum) is used up and IdentifyMode
// cleared.
void IdentifyItem();
// Remove Curse on row SelectedInvRow: a cursed item becomes its plain base
// item with the base item's value; its bonuses, stat changes, aggravation
// and curse go, its CurseKind and other properties stay. Plays "EventHigh"
// either way. Unless CastMode is set (the spell), the scroll (key
// PlayerItemKey, row IDItemRefNum) is used up.
void UncurseItem();

}  // namespace vx
