/*
 * Checks PackAttack, which makes up to 13 random slot draws and destroys the first carried item
 * that the element touches. Also checks DamageInvItems, which here draws once for each of 22 slots
 * and lowers the armour bonus of each hit. EquipTest supplies the pack helpers, and ScriptedRandom
 * scripts the draws so each test picks the slot that is hit and counts the draws served. Worn
 * items are never destroyed by PackAttack, while acid damage reaches them.
 */
#include "player/pack_harm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equip_fixture.h"
#include "kit/scripted_random.h"
#include "platform/sound.h"

namespace vx {
namespace {

class PackHarmTest : public EquipTest {
 protected:
  // 13 draws that all land on `slot`.
  static std::vector<long long> Hits(int slot, int misses = 0, int missSlot = 22) {
    std::vector<long long> draws(static_cast<size_t>(misses), missSlot);
    draws.push_back(slot);
    return draws;
  }
};

TEST_F(PackHarmTest, EachElementDestroysOnlyWhatItTouches) {
  struct Item {
    const char* name;
    const char* type;
    bool used;
  };
  const Item items[] = {
      {"Cloak", "Cloak", false},         {"Soft Leather Armor", "Armor", false}, {"Wand of Light", "Wand", false},
      {"Gold Ring", "Ring", false},      {"Green Potion", "Potion", false},      {"Scroll", "Scroll", false},
      {"Meat", "Food", false},           {"Iron Helm", "Helm", false},           {"Cloak", "Cloak", true},
      {"Soft Leather Armor", "Armor", true}, {"Wand of Light", "Wand", true},    {"Gold Ring", "Ring", true},
  };
  struct Case {
    const char* element;
    std::vector<const char*> touches;  // types destroyed when carried
    bool worn;                          // worn ones too
    const char* message;
    const char* colour;
  };
  const Case cases[] = {
      {"Acid", {"Cloak", "Armor"}, false, ">A stinging smoke floats around you!", "Yellow"},
      {"Lightning", {"Wand", "Ring"}, false, ">Sparks fly out all around you!", "Yellow"},
      {"Frost", {"Potion"}, false, ">Something shatters inside your pack!", "Yellow"},
      {"Fire", {"Scroll"}, false, ">You smell something burning in your pack!", "Yellow"},
      {"Eat", {"Food"}, false, ">", "Yellow"},
      {"Steal", {"Cloak", "Armor", "Wand", "Ring", "Potion", "Scroll", "Food", "Helm"}, false,
       ">Your backpack feels lighter.", "Yellow"},
  };
  for (const Case& c : cases) {
    for (const Item& item : items) {
      SCOPED_TRACE(std::string(c.element) + " on " + item.name + (item.used ? " (worn)" : ""));
      Fresh();
      // Slot 1 keeps a potion with a row so the list is never empty; an empty list makes no draws
      // at all.
      Carry(1, "Green Potion", "10");
      InvItem& it = Carry(7, item.name, "700");
      it.Type = item.type;
      it.Used = item.used;
      // Worn items have no list row, so the item's row 2 is removed.
      if (item.used) CurInv.Remove(2);
      bool touched = false;
      // An item is expected to be destroyed when its type is among the element's types and it is
      // not worn.
      for (const char* t : c.touches) touched |= std::string(t) == item.type;
      touched &= !item.used;
      // Twelve misses come before slot 7, so an eligible item is hit on the 13th draw; an
      // ineligible one still uses all 13 draws and nothing happens.
      std::vector<long long> draws(13, 22);  // slot 22 is free: never eligible
      draws.back() = 7;
      ScriptedRandom r(draws);
      PackAttack(c.element);
      EXPECT_EQ(r.Served(), 13u);
      EXPECT_EQ(Inventory[7].Name.empty(), touched);
      if (touched) {
        EXPECT_EQ(Inventory[7].ItemKey, "");
        EXPECT_EQ(Inventory[7].FullName, "");
        EXPECT_EQ(Inventory[7].Type, "");
        EXPECT_EQ(RowTexts(), std::vector<std::string>{"Green Potion"});
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(LastColour(), c.colour);
      } else {
        EXPECT_EQ(Inventory[7].ItemKey, "700");
      }
    }
  }
}

TEST_F(PackHarmTest, TheFirstEligibleDrawIsTheOneDestroyedAndLaterRowsMoveUp) {
  Carry(3, "Green Potion", "300");
  Carry(5, "Blue Potion", "500");
  Carry(8, "Scroll", "800");
  Inventory[5].Type = "Potion";
  PackFull = true;
  // Draw 8 is a scroll, which frost spares; draw 2 is an empty slot; draw 5 is the potion, so the
  // third draw destroys it and ends the draws.
  ScriptedRandom r{8, 2, 5};
  PackAttack("Frost");
  EXPECT_EQ(r.Served(), 3u);
  EXPECT_EQ(Inventory[5].Name, "");
  EXPECT_EQ(Inventory[3].Name, "Green Potion");
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Green Potion", "Scroll"}));
  // Losing an item frees the pack.
  EXPECT_FALSE(PackFull);
  EXPECT_EQ(Sound.LastSoundBuffer, SoundBufferFor("Shatter"));
}

TEST_F(PackHarmTest, TheLoadFallsWithTheDestroyedItem) {
  InvItem& armour = Carry(4, "Soft Leather Armor", "400");
  armour.Weight = 8000;
  Carry(6, "Green Potion", "600").Weight = 500;
  // 8000 plus 500, divided by 1000, is 8.5 and is stored as 8, so a half is not rounded up here.
  CalcPackWeight();
  ASSERT_EQ(Player.CarriedWeight, 8);
  ScriptedRandom r{4};
  PackAttack("Acid");
  EXPECT_EQ(Player.CarriedWeight, 0);  // 0.5 rounds to 0
  EXPECT_EQ(Pack.CurWeight, "0 / 0 ");
}

TEST_F(PackHarmTest, AThiefThatFindsNothingIsHeldOff) {
  Carry(1, "Rapier", "100");
  {
    // Draws 2 to 14 never reach slot 1, so all 13 miss; stealing reports the miss in brown, while
    // other elements say nothing.
    ScriptedRandom r{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    PackAttack("Steal");
  }
  EXPECT_EQ(Inventory[1].Name, "Rapier");
  EXPECT_EQ(LastMessage(), ">You grab hold of your backback!");
  EXPECT_EQ(LastColour(), "Brown");
  // Other elements miss in silence.
  MessageLines = {};
  ScriptedRandom r{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  PackAttack("Fire");
  EXPECT_EQ(LastMessage(), "");
}

TEST_F(PackHarmTest, NothingHappensWithAnEmptyListOrAnUnknownElement) {
  Inventory[1].Name = "Dagger (Bodkin)";
  Inventory[1].Used = true;
  // The worn dagger has no row, so Steal on the empty list makes no draws; unknown or empty
  // elements make none either, even with a carried potion present.
  ScriptedRandom none{};
  PackAttack("Steal");
  Carry(2, "Green Potion", "200");
  PackAttack("Water");
  PackAttack("");
  EXPECT_EQ(none.Served(), 0u);
  EXPECT_EQ(Inventory[2].Name, "Green Potion");
  EXPECT_EQ(LastMessage(), "");
}

TEST_F(PackHarmTest, AcidWearsDownArmourByChanceWornOrNot) {
  InvItem& carried = Carry(2, "Soft Leather Armor", "200");
  carried.PAC = 2;
  InvItem& worn = Carry(4, "Soft Leather Armor", "400");
  worn.PAC = 1;
  worn.Used = true;
  InvItem& bare = Carry(6, "Soft Leather Armor", "600");
  bare.PAC = 0;
  InvItem& cloak = Carry(8, "Cloak", "800");
  cloak.PAC = 3;
  // Each draw below the chance of 5 hits its slot, with draws[i] standing for slot i+1. Armour
  // hits count whether worn or not and lose one PAC point unless already at 0, which gives three
  // hits: slots 2, 4 and 6.
  std::vector<long long> draws(22, 100);
  draws[1] = 4;   // slot 2: hit
  draws[3] = 1;   // slot 4: hit
  draws[5] = 4;   // slot 6: hit, nothing left to lose
  draws[7] = 1;   // slot 8: not armour
  draws[9] = 1;   // slot 10: free
  {
    ScriptedRandom r(draws);
    EXPECT_EQ(DamageInvItems("Armor", 5), 3);
    EXPECT_EQ(r.Served(), 22u);
  }
  EXPECT_EQ(carried.PAC, 1);
  EXPECT_EQ(worn.PAC, 0);
  EXPECT_EQ(bare.PAC, 0);
  EXPECT_EQ(cloak.PAC, 3);
  // A draw equal to the chance misses.
  {
    // A draw of 5 equals the chance and misses every slot.
    ScriptedRandom r(std::vector<long long>(22, 5));
    EXPECT_EQ(DamageInvItems("Armor", 5), 0);
  }
  EXPECT_EQ(carried.PAC, 1);
  // Another type counts its hits but keeps its bonus.
  std::vector<long long> other(22, 100);
  // Index 7 stands for slot 8, the cloak's slot.
  other[7] = 1;
  ScriptedRandom r(other);
  EXPECT_EQ(DamageInvItems("Cloak", 5), 1);
  EXPECT_EQ(cloak.PAC, 3);
}

}  // namespace
}  // namespace vx
