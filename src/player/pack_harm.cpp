/*
 * Spoils or destroys carried items. DamageInvItems makes one percent draw per slot and counts the
 * matching slots it hits. PackAttack looks up the element's row in kHarms, then tries random slots
 * and destroys the first eligible item it finds, removing its list row and refreshing the load.
 */
#include "player/pack_harm.h"

#include "core/random.h"
#include "core/numbers_text.h"
#include "platform/sound.h"
#include "player/pack.h"
#include "render/messages.h"

namespace vx {

namespace {

// Means occupied and not worn. Only Acid, Lightning and Steal test it; Frost, Fire and Eat match
// their type without checking Used.
bool Carried(const InvItem& it) { return !it.Name.empty() && !it.Used; }

struct Harm {
  const char* Element;
  bool (*Eligible)(const InvItem&);
  const char* Message;
  const char* Colour;
  const char* Sound;  // "" plays none
};

constexpr Harm kHarms[] = {
    {"Acid", [](const InvItem& it) { return Carried(it) && (it.Type == "Cloak" || it.Type == "Armor"); },
     ">A stinging smoke floats around you!", "Yellow", ""},
    {"Lightning", [](const InvItem& it) { return Carried(it) && (it.Type == "Wand" || it.Type == "Ring"); },
     ">Sparks fly out all around you!", "Yellow", ""},
    {"Frost", [](const InvItem& it) { return it.Type == "Potion" && !it.Name.empty(); },
     ">Something shatters inside your pack!", "Yellow", "Shatter"},
    {"Fire", [](const InvItem& it) { return it.Type == "Scroll" && !it.Name.empty(); },
     ">You smell something burning in your pack!", "Yellow", ""},
    {"Eat", [](const InvItem& it) { return it.Type == "Food" && !it.Name.empty(); }, ">", "Yellow", "Eat"},
    {"Steal", [](const InvItem& it) { return Carried(it); }, ">Your backpack feels lighter.", "Yellow", ""},
};

// A draw may repeat a slot, so a pack holding an eligible item can still come through untouched.
constexpr int kPackAttackDraws = 13;

}  // namespace

int16_t DamageInvItems(const std::string& Type, int16_t Chance) {
  int16_t count = 0;
  for (int slot = 1; slot <= kPackSlots; ++slot) {
    // This draw comes before the type test, so every call makes 22 draws whatever the pack holds.
    const int16_t r = RandomInt(100);
    InvItem& it = Inventory[slot];
    if (it.Type != Type || r >= Chance) continue;
    ++count;
    if (Type == "Armor" && it.PAC > 0) --it.PAC;
  }
  return count;
}

void PackAttack(const std::string& Element) {
  if (CurInv.Count() == 0) return;
  const Harm* harm = nullptr;
  for (const Harm& h : kHarms)
    if (Element == h.Element) harm = &h;
  if (!harm) return;
  for (int draw = 0; draw < kPackAttackDraws; ++draw) {
    const int16_t s = RandomInt(kPackSlots);
    InvItem& it = Inventory[s];
    if (!harm->Eligible(it)) continue;
    // The key is copied before ItemKey is cleared, because the row lookup below needs it.
    const std::string key = it.ItemKey;
    // Only the identity fields are cleared; CalcPackWeight skips the now nameless slot, so its
    // Weight stops counting.
    it.Name.clear();
    it.FullName.clear();
    it.Type.clear();
    it.ItemKey.clear();
    const int16_t row = GetListRefNum(key);
    if (row != kNoRow) CurInv.Remove(row);
    PackFull = false;
    ShowMessage(harm->Message, harm->Colour);
    if (*harm->Sound) PlaySound(harm->Sound);
    // The load shown and carried must lose the item at once.
    CalcPackWeight();
    return;
  }
  // Reached only when all 13 draws miss; no other element reports a miss.
  if (Element == "Steal") ShowMessage(">You grab hold of your backback!", "Brown");
}

}  // namespace vx
