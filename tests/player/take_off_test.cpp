/*
 * Checks taking off worn equipment. TakeOff with a slot letter empties that slot, hands the pack
 * record back with Used cleared and lists it again. It also draws a stone slab where the slot was
 * shown, prints a brown message, closes the inventory and clears pending commands. When the pack
 * slot's modifiers are on, the ratings and armour class labels are rewritten in an order that
 * depends on the slot. Wear builds a fully filled worn item, and IndexOf reports where each label
 * write fell among the recorded events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/windows.h"
#include "equip_fixture.h"
#include "player/equipment.h"
#include "player/inventory_window.h"
#include "platform/ui.h"

namespace vx {
namespace {

using Drawn = std::tuple<std::string, int, int>;

class TakeOffTest : public EquipTest {
 protected:
  // An item worn in slot `letter` whose pack record is slot 5, with every
  // slot field set, and a carried potion in slot 1 listed before it.
  InvItem& Wear(char letter, const std::string& name, const std::string& type) {
    Carry(1, "Green Potion", "10");
    InvItem& it = Carry(5, name, "500");
    // Drops the row just added for the worn item, so before the take-off only the potion is
    // listed.
    CurInv.Remove(CurInv.Count());
    it.Type = type;
    it.Used = true;
    it.Value = 77;
    it.Charges = 3;
    it.Cursed = true;
    it.CurseKind = "Ugliness";
    EquipSlot& s = *EquipByLetter(letter);
    // Every slot field is set so that comparing the slot with EquipSlot{} afterwards proves each
    // one was cleared.
    s.Name = name;
    s.Type = type;
    s.DamRoll = 1;
    s.DamSides = 4;
    s.AC = 2;
    s.PTH = 1;
    s.PTD = 1;
    s.PAC = 3;
    s.Weight = 900;
    s.Cursed = true;
    s.Charges = 3;
    s.ItemKey = "500";
    return it;
  }

  // Where the label writes of the armour class and the ratings fell.
  long IndexOf(const std::string& what) const {
    auto it = std::find(events.begin(), events.end(), what);
    // -1 means the label was never written.
    return it == events.end() ? -1 : static_cast<long>(it - events.begin());
  }
};

TEST_F(TakeOffTest, EachLetterTakesOffItsSlotWithItsSlabUpdatesAndTurn) {
  // RemoveFirst means the ratings are written before the armour class, and ACFirst the reverse.
  // For Neither, the pack slot's modifiers are off and neither label is written.
  enum Order { RemoveFirst, ACFirst, Neither };
  struct Case {
    char letter;
    int slabX, slabY;
    Order order;
    bool endsTurn;
  };
  const Case cases[] = {
      {'A', 135, 28, RemoveFirst, true},  {'B', 135, 90, ACFirst, true},     {'C', 135, 140, ACFirst, true},
      {'D', 130, 264, RemoveFirst, false}, {'E', 40, 40, Neither, true},      {'F', 40, 82, RemoveFirst, true},
      {'G', 60, 157, RemoveFirst, true},  {'H', 20, 302, ACFirst, true},     {'I', 230, 81, ACFirst, true},
      {'J', 213, 156, ACFirst, true},     {'K', 255, 156, RemoveFirst, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.letter));
    Fresh();
    InvItem& item = Wear(c.letter, "Iron Helm", "Helm");
    item.ModCHA = -2;
    // Whether modifiers are undone follows ModifiersOn for pack slot 5, not the letter.
    Pack.ModifiersOn[5] = c.order != Neither;
    // With the helm's -2 undone, charisma goes from 8 back to 10 and WornModCHA to 0.
    Player.CHA = 8;
    Player.WornModCHA = -2;
    Cmd.Pending.Set(PendingCommand::Eat);  // left behind by an earlier screen
    // The pack record must come back unchanged apart from Used.
    const InvItem kept = [&] { InvItem k = item; k.Used = false; return k; }();
    const int32_t turn = World.Turn;
    // The inventory is opened first so the test can see TakeOff close it.
    InventoryWindow();
    ShowWindow(*FindWindow(kInventoryWindow));

    ASSERT_TRUE(TakeOff(c.letter));
    EXPECT_EQ(*EquipByLetter(c.letter), EquipSlot{});
    EXPECT_EQ(Inventory[5], kept);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), (Drawn{"StoneSlab", c.slabX, c.slabY}));
    EXPECT_EQ(LastMessage(), ">You take off the Iron Helm.");
    EXPECT_EQ(LastColour(), "Brown");
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Green Potion", "Iron Helm"}));
    EXPECT_EQ(CurInv.Row(2)->Icon, "Iron Helm");
    EXPECT_EQ(CurInv.Row(2)->SmallIcon, "Iron Helm");
    EXPECT_EQ(CurInv.Row(2)->SubItem(kKeySubItem), "500");
    // InvIndexNum is left on the pack slot, which is the slot the removal update reads.
    EXPECT_EQ(InvIndexNum, 5);

    const long ac = IndexOf("AC"), rated = IndexOf("ratings");
    switch (c.order) {
      case RemoveFirst:
        ASSERT_GE(rated, 0);
        EXPECT_LT(rated, ac);
        break;
      case ACFirst:
        ASSERT_GE(ac, 0);
        EXPECT_LT(ac, rated);
        break;
      case Neither:
        EXPECT_EQ(ac, -1);
        EXPECT_EQ(rated, -1);
        break;
    }
    if (c.order == Neither) {
      EXPECT_EQ(Player.WornModCHA, -2);
    } else {
      EXPECT_EQ(Player.WornModCHA, 0);
      EXPECT_EQ(Player.CHA, 10);
      EXPECT_EQ(Player.ArmourClass, 9);
    }

    EXPECT_FALSE(Cmd.TakeOffMode());
    EXPECT_FALSE(Cmd.EatMode());
    EXPECT_FALSE(Screens.InventoryOpen);
    EXPECT_FALSE(FindWindow(kInventoryWindow)->Visible);
    EXPECT_EQ(TakeOffEndsTurn(c.letter), c.endsTurn);
    // Boots run the monsters' turn here; the other letters leave it to the
    // end of the turn.
    EXPECT_EQ(World.Turn, c.endsTurn ? turn : turn + 1);
  }
}

// The row shows the charges as (x3) only for an identified Wand or Staff taken from slot E or F.
// An unidentified wand, a Sword-typed item or a wand from J gets the plain name.
TEST_F(TakeOffTest, AWandOrStaffFromAWeaponSlotIsListedWithItsChargesWhenIdentified) {
  struct Case {
    char letter;
    const char* type;
    bool identified;
    const char* row;
  };
  for (Case c : {Case{'F', "Wand", true, "Wand of Light (x3)"}, {'F', "Wand", false, "Wand of Light"},
                 {'E', "Staff", true, "Wand of Light (x3)"}, {'F', "Sword", true, "Wand of Light"},
                 {'J', "Wand", true, "Wand of Light"}}) {
    SCOPED_TRACE(std::string(1, c.letter) + c.type + (c.identified ? " known" : " unknown"));
    Fresh();
    InvItem& it = Wear(c.letter, "Wand of Light", c.type);
    it.Identified = c.identified;
    ASSERT_TRUE(TakeOff(c.letter));
    EXPECT_EQ(CurInv.Row(2)->Text, c.row);
    EXPECT_EQ(CurInv.Row(2)->Icon, "Wand");
  }
}

TEST_F(TakeOffTest, AWieldedWandTakenOffLeavesNothingToAimWith) {
  Wear('F', "Wand of Light", "Wand");
  ASSERT_TRUE(TakeOff('F'));
  // The aim key tests the wielded item's type and charges.
  EXPECT_EQ(EquipWeapon.Type, "");
  EXPECT_EQ(EquipWeapon.Charges, 0);
}

// TakeOffItem acts only while the TakeOff command is pending and the letter names a filled slot.
// Otherwise it returns false and changes nothing.
TEST_F(TakeOffTest, AnEmptySlotOrTakeOffModeOffChangesNothing) {
  Wear('A', "Iron Helm", "Helm");
  Screens.InventoryOpen = true;
  Cmd.Pending.Set(PendingCommand::TakeOff);
  const EquipState before = Equip;
  for (char letter : {'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'X', '?'}) {
    SCOPED_TRACE(std::string(1, letter));
    EXPECT_FALSE(TakeOffItem(letter));
  }
  EXPECT_TRUE(Cmd.TakeOffMode());
  EXPECT_TRUE(Screens.InventoryOpen);
  Cmd.Pending.Clear(PendingCommand::TakeOff);
  EXPECT_FALSE(TakeOffItem('A'));
  EXPECT_EQ(Equip.EquipHelm, before.EquipHelm);
  EXPECT_EQ(CurInv.Count(), 1);
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(LastMessage(), "");
  // A lower-case letter names the same slot.
  EXPECT_TRUE(TakeOff('a'));
  EXPECT_EQ(Equip.EquipHelm, EquipSlot{});
}

// An item key absent from the pack still empties the slot and recomputes the armour class from 14
// to 9. It adds no row, leaves slot 5 marked Used and shows a red error.
TEST_F(TakeOffTest, AnItemMissingFromThePackEmptiesTheSlotWithoutAListRow) {
  Wear('C', "Soft Leather Armor", "Armor");
  EquipArmor.ItemKey = "404";
  Player.ArmourClass = 14;
  ASSERT_TRUE(TakeOff('C'));
  EXPECT_EQ(EquipArmor, EquipSlot{});
  EXPECT_EQ(RowTexts(), std::vector<std::string>{"Green Potion"});
  EXPECT_TRUE(Inventory[5].Used);
  EXPECT_EQ(Inventory.BadIndexCount(), 0);
  EXPECT_EQ(Player.ArmourClass, 9);
  EXPECT_TRUE(WasShown(">GetInvRefNum ERROR : Could not find item in inventory !!!", "Red"));
  EXPECT_FALSE(Screens.InventoryOpen);
}

// Removing the item whose curse kind is Teleportation clears the player's teleport curse.
TEST_F(TakeOffTest, TakingOffTheReadyWeaponLiftsItsCurse) {
  InvItem& sword = Wear('E', "Longsword", "Sword");
  sword.CurseKind = "Teleportation";
  Player.TeleportCurse = true;
  ASSERT_TRUE(TakeOff('E'));
  EXPECT_FALSE(Player.TeleportCurse);
}

}  // namespace
}  // namespace vx
