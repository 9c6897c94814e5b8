#include "player/pack_harm.h"

#include "core/random.h"
#include "core/vb.h"
#include "platform/sound.h"
#include "player/pack.h"
#include "render/messages.h"

namespace vx {

int16_t DamageInvItems(const std::string& Type, int16_t Chance) {
  int16_t count = 0;
  for (int s = 1; s <= kPackSlots; ++s) {
    const int16_t r = RandomInt(100);
    InvItem& it = Inventory[s];
    if (it.Type == Type && r < Chance) {
      ++count;
      if (Type == "Armor" && it.PAC > 0) --it.PAC;
    }
  }
  return count;
}

namespace {

struct HarmKind {
  const char* Element;
  bool (*Eligible)(const InvItem&);
  const char* Message;
  const char* Colour;
  const char* Sound;  // nullptr: none
};

bool Carried(const InvItem& it) { return !it.Name.empty() && !it.Used; }

const HarmKind kHarms[] = {
    {"Acid", [](const InvItem& it) { return Carried(it) && (it.Type == "Cloak" || it.Type == "Armor"); },
     ">A stinging smoke floats around you!", "Yellow", nullptr},
    {"Lightning", [](const InvItem& it) { return Carried(it) && (it.Type == "Wand" || it.Type == "Ring"); },
     ">Sparks fly out all around you!", "Yellow", nullptr},
    {"Frost", [](const InvItem& it) { return it.Type == "Potion" && !it.Name.empty(); },
     ">Something shatters inside your pack!", "Yellow", "Shatter"},
    {"Fire", [](const InvItem& it) { return it.Type == "Scroll" && !it.Name.empty(); },
     ">You smell something burning in your pack!", "Yellow", nullptr},
    {"Eat", [](const InvItem& it) { return it.Type == "Food" && !it.Name.empty(); }, ">", "Yellow", "Eat"},
    {"Steal", [](const InvItem& it) { return Carried(it); }, ">Your backpack feels lighter.", "Yellow", nullptr},
};

}  // namespace

void PackAttack(const std::string& Element) {
  const HarmKind* harm = nullptr;
  for (const HarmKind& h : kHarms)
    if (Element == h.Element) harm = &h;
  if (!harm || CurInv.Count() == 0) return;
  for (int draw = 1; draw <= 13; ++draw) {
    InvItem& it = Inventory[RandomInt(kPackSlots)];
    if (!harm->Eligible(it)) continue;
    const std::string key = it.ItemKey;
    it.Name.clear();
    it.FullName.clear();
    it.Type.clear();
    it.ItemKey.clear();
    const int16_t row = GetListRefNum(key);
    if (row != kNoRow) CurInv.Remove(row);
    PackFull = false;
    ShowMessage(harm->Message, harm->Colour);
    if (harm->Sound) PlaySound(harm->Sound);
    return;
  }
  if (Element == "Steal") ShowMessage(">You grab hold of your backback!", "Brown");
}

}  // namespace vx
