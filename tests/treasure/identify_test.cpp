/*
 * Tests the Identify and Remove Curse scrolls, and the identify that selling does. IdentifyTest
 * builds the pack by hand: Carry fills a free slot and appends a list row whose key sub-item
 * matches the slot's ItemKey. ReadScrollThenChoose then sets the pending command, the scroll's key
 * and reference, and the chosen row before IdentifyItem or UncurseItem runs. Results are checked
 * in three places that must agree: the slot, its row found back through the key, and the kind's
 * known flag in MagicTres.
 */
#include "treasure/identify.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "magic/flags.h"
#include "platform/sound.h"
#include "player/cells.h"
#include "player/inventory_window.h"
#include "player/item_names.h"
#include "player/new_character.h"
#include "player/pack.h"
#include "render/messages.h"
#include "shops/shops.h"
#include "startup/resets.h"
#include "treasure/treasure.h"
#include "treasure/treasure_test.h"

namespace vx {
namespace {

// A pack filled by hand: each item gets a slot and a row in carrying order,
// tied by a key of its own.
class IdentifyTest : public TreasureTest {
 protected:
  // Carries an item showing `shown` (its full name when they are equal,
  // which also makes it identified). Returns its slot.
  int Carry(const std::string& shown, const std::string& full, const std::string& type, int value,
            bool cursed = false) {
    // Takes the first free slot, so the first item carried gets the lowest slot.
    const int16_t slot = FirstFreeSlot();
    InvItem& it = NewSlotItem(slot);
    it.Name = shown;
    it.FullName = full;
    it.Type = type;
    it.Value = static_cast<int16_t>(value);
    it.Cursed = cursed;
    it.Quantity = 1;
    // Equal shown and full names are the only thing that makes an item identified here.
    it.Identified = shown == full;
    // The key is 1000 plus the slot, so slot 1 gets "1001", which ARowWhoseKeyHoldsNoItemIsSkipped
    // rebuilds by hand.
    it.ItemKey = std::to_string(1000 + slot);
    // Rows are appended in carrying order, with the value as text in sub-item 1 and the key in
    // kKeySubItem.
    ListRow& row = CurInv.Add();
    row.Text = shown;
    row.SubItem(1) = std::to_string(value);
    row.SubItem(kKeySubItem) = it.ItemKey;
    return slot;
  }

  // As the reader leaves a scroll of Identify or Remove Curse waiting for
  // its item, then the player's choice of row `chosen`.
  void ReadScrollThenChoose(int scrollSlot, bool identify, int chosen) {
    // The scroll is remembered by key and by row reference, so the identify can remove the
    // scroll's own row and not the chosen one.
    PlayerItemKey = Inventory[scrollSlot].ItemKey;
    IDItemRefNum = GetListRefNum(PlayerItemKey);
    // Exactly one of the two pending commands is set.
    Cmd.Pending.Set(PendingCommand::Identify, identify);
    Cmd.Pending.Set(PendingCommand::RemoveCurse, !identify);
    // Rows count from 1; with the scroll carried first, row 2 is the first item carried after it.
    SelectedInvRow = static_cast<int16_t>(chosen);
  }

  int CarryScroll(const char* kind) {
    // Identify scrolls are priced 50, any other kind 100.
    return Carry("Scroll", std::string("Scroll of ") + kind, "Scroll", kind == std::string("Identify") ? 50 : 100);
  }

  // The row that ties to slot `slot`, or nullptr.
  static const ListRow* RowOf(int slot) { return CurInv.Row(GetListRefNum(Inventory[slot].ItemKey)); }

  // The known flag belongs to a kind within one type, so the same name under another type is a
  // separate flag.
  static bool Known(const char* name, const char* type) { return MagicTres[FindMagicKind(name, type)].Known; }
};

TEST_F(IdentifyTest, OnePotionRevealsTheOthersOfItsKindOnly) {
  const int scroll = CarryScroll("Identify");
  // Priced 7, so re-pricing from the table value of 200 shows.
  const int chosen = Carry("Red Potion", "Red Potion of Healing", "Potion", 7);
  const int same1 = Carry("Red Potion", "Red Potion of Healing", "Potion", 150);
  // Shown like the others but of another kind, so it must stay unrevealed.
  const int other = Carry("Red Potion", "Red Potion of Sleep", "Potion", 0);
  const int same2 = Carry("Red Potion", "Red Potion of Healing", "Potion", 150);
  ReadScrollThenChoose(scroll, true, 2);
  // With the pack screen open, its shown rows have to be refreshed too.
  Screens.InventoryOpen = true;

  IdentifyItem();

  EXPECT_TRUE(Known("Healing", "Potion"));
  EXPECT_FALSE(Known("Sleep", "Potion"));
  for (int slot : {chosen, same1, same2}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Inventory[slot].Name, "Red Potion of Healing");
    EXPECT_TRUE(Inventory[slot].Identified);
    ASSERT_NE(RowOf(slot), nullptr);
    EXPECT_EQ(RowOf(slot)->Text, "Red Potion of Healing");
  }
  // The chosen one is priced from the table; the others keep their price.
  EXPECT_EQ(Inventory[chosen].Value, 200);
  EXPECT_EQ(RowOf(chosen)->SubItem(1), "200");
  EXPECT_EQ(Inventory[same1].Value, 150);
  EXPECT_EQ(Inventory[other].Name, "Red Potion");
  EXPECT_FALSE(Inventory[other].Identified);
  EXPECT_EQ(RowOf(other)->Text, "Red Potion");
  // The scroll went, with its own row, not the chosen one.
  EXPECT_EQ(Inventory[scroll].Name, "");
  // The scroll's row is gone, so four rows remain and the chosen potion moves up to row 1.
  EXPECT_EQ(CurInv.Count(), 4);
  EXPECT_EQ(CurInv.Row(1)->Text, "Red Potion of Healing");
  EXPECT_FALSE(Cmd.IdentifyMode());
  EXPECT_TRUE(WasPlayed("EventHigh"));
  // The open pack screen shows the new rows.
  const Control& shown = InventoryWindow()["CurInv"];
  ASSERT_EQ(shown.Rows.size(), 4u);
  EXPECT_EQ(shown.Rows[0].Text, "Red Potion of Healing");
  EXPECT_EQ(shown.Rows[0].SubItem(1), "200");
  EXPECT_EQ(shown.Rows[2].Text, "Red Potion");
}

TEST_F(IdentifyTest, AWandIsRevealedAloneAndKeepsItsValue) {
  const int scroll = CarryScroll("Identify");
  const int chosen = Carry("Wand", "Wand of Light (x12)", "Wand", 320);
  // Same kind with other charges: only the chosen wand is revealed, and no value changes.
  const int other = Carry("Wand", "Wand of Light (x5)", "Wand", 250);
  ReadScrollThenChoose(scroll, true, 2);

  IdentifyItem();

  EXPECT_TRUE(Known("Light", "Wand"));
  EXPECT_FALSE(Known("Light", "Scroll"));
  EXPECT_EQ(Inventory[chosen].Name, "Wand of Light (x12)");
  EXPECT_EQ(Inventory[chosen].Value, 320);
  EXPECT_EQ(RowOf(chosen)->SubItem(1), "320");
  EXPECT_TRUE(Inventory[chosen].Identified);
  EXPECT_EQ(Inventory[other].Name, "Wand");
  EXPECT_FALSE(Inventory[other].Identified);
  // Picked up again later, a wand of the kind would show its full name.
  TreasureMagic.TresItemType = "Wand";
  EXPECT_TRUE(IsKindIdentified(Inventory[other].FullName));
}

TEST_F(IdentifyTest, ARingWithABonusTakesItsKindsTableValue) {
  const int scroll = CarryScroll("Identify");
  const int ring = Carry("Gold Ring", "Gold Ring of Protection (+3)", "Ring", 400);
  ReadScrollThenChoose(scroll, true, 2);

  IdentifyItem();

  EXPECT_TRUE(Known("Protection", "Ring"));
  EXPECT_EQ(Inventory[ring].Name, "Gold Ring of Protection (+3)");
  // The ring's own 400 is replaced by the Protection ring's table value of 100, despite its +3.
  EXPECT_EQ(Inventory[ring].Value, 100);
  EXPECT_EQ(RowOf(ring)->SubItem(1), "100");
}

TEST_F(IdentifyTest, AnItemOfNoMagicKindShowsItsFullNameAndKeepsItsValue) {
  const int scroll = CarryScroll("Identify");
  // Valued 640, which the identify leaves unchanged.
  const int sword = Carry("Rapier", "Rapier of Slay Evil (+4) (+2)", "Sword", 640);
  ReadScrollThenChoose(scroll, true, 2);

  IdentifyItem();

  EXPECT_EQ(Inventory[sword].Name, "Rapier of Slay Evil (+4) (+2)");
  EXPECT_EQ(Inventory[sword].Value, 640);
  EXPECT_EQ(RowOf(sword)->Text, "Rapier of Slay Evil (+4) (+2)");
  EXPECT_TRUE(Inventory[sword].Identified);
  EXPECT_TRUE(WasPlayed("EventHigh"));
}

TEST_F(IdentifyTest, ACursedItemShowsTheMarkAndTeachesNothing) {
  const int scroll = CarryScroll("Identify");
  const int cursed = Carry("Gold Ring", "Gold Ring of Searching", "Ring", 0, true);
  // Another ring shown the same way gives the identify its type.
  const int other = Carry("Gold Ring", "Gold Ring of Searching", "Ring", 300);
  ReadScrollThenChoose(scroll, true, 2);

  IdentifyItem();

  // The *Cursed* mark is appended to the full name, but the kind stays unknown, so the uncursed
  // twin stays "Gold Ring".
  EXPECT_EQ(Inventory[cursed].Name, "Gold Ring of Searching *Cursed*");
  EXPECT_EQ(RowOf(cursed)->Text, "Gold Ring of Searching *Cursed*");
  EXPECT_EQ(RowOf(cursed)->SubItem(1), "0");
  EXPECT_TRUE(Inventory[cursed].Identified);
  EXPECT_FALSE(Known("Searching", "Ring"));
  EXPECT_EQ(Inventory[other].Name, "Gold Ring");
  EXPECT_FALSE(Inventory[other].Identified);
}

TEST_F(IdentifyTest, TheCursedMarkIsNeverAddedTwice) {
  // Learning the kind reveals the cursed ring with its mark; identifying it
  // afterwards, and again, leaves one mark.
  const int first = CarryScroll("Identify");
  const int second = CarryScroll("Identify");
  const int third = CarryScroll("Identify");
  const int good = Carry("Gold Ring", "Gold Ring of Searching", "Ring", 300);
  const int cursed = Carry("Gold Ring", "Gold Ring of Searching", "Ring", 0, true);
  // Choosing the good ring teaches the kind, which reveals the cursed twin with its mark.
  ReadScrollThenChoose(first, true, GetListRefNum(Inventory[good].ItemKey));
  IdentifyItem();
  ASSERT_TRUE(Known("Searching", "Ring"));
  ASSERT_EQ(Inventory[cursed].Name, "Gold Ring of Searching *Cursed*");

  for (int scroll : {second, third}) {
    // Each later identify picks the cursed ring's own row, and its names still carry a single
    // mark.
    ReadScrollThenChoose(scroll, true, GetListRefNum(Inventory[cursed].ItemKey));
    IdentifyItem();
    EXPECT_EQ(Inventory[cursed].FullName, "Gold Ring of Searching *Cursed*");
    EXPECT_EQ(Inventory[cursed].Name, "Gold Ring of Searching *Cursed*");
    EXPECT_EQ(RowOf(cursed)->Text, "Gold Ring of Searching *Cursed*");
  }
  // Each of the three scrolls took its row, leaving only the two rings.
  EXPECT_EQ(CurInv.Count(), 2);
}

TEST_F(IdentifyTest, MadeRingAndAmuletNamesTeachTheirTableKinds) {
  struct Case {
    const char* shown;
    const char* madeKind;
    const char* tableKind;
    const char* type;
    int value;   // as made
    int priced;  // once identified: the table's value of the kind
  };
  // The made kind differs from the table kind. The amulet shows the value being reset from the
  // made 5300 to the table's 5000, while the rings' made value already equals the table's.
  const Case cases[] = {
      {"Gold Ring", "Dragonscale (FIRE)", "Lordly Protection (FIRE)", "Ring", 1200, 1200},
      {"Jade Ring", "Dragonscale (COLD)", "Lordly Protection (COLD)", "Ring", 1200, 1200},
      {"Bone Amulet", "the Dragon's Eye", "the Overseer", "Amulet", 5300, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.madeKind);
    // Reset for each case, so a kind learnt by an earlier case does not carry over.
    ResetGame();
    LoadTreasureList();
    const int scroll = CarryScroll("Identify");
    const std::string made = std::string(c.shown) + " of " + c.madeKind;
    const int item = Carry(c.shown, made, c.type, c.value);
    // One stocked under the table's name is the same kind.
    const int stocked = Carry(c.shown, std::string(c.shown) + " of " + c.tableKind, c.type, c.value);
    // Row 2 is the made item, carried right after the scroll.
    ReadScrollThenChoose(scroll, true, 2);

    IdentifyItem();

    EXPECT_TRUE(Known(c.tableKind, c.type));
    EXPECT_EQ(Inventory[item].Name, made);
    EXPECT_EQ(Inventory[item].Value, c.priced) << "priced from the table, not 0";
    EXPECT_TRUE(Inventory[stocked].Identified);
    EXPECT_EQ(RowOf(stocked)->Text, Inventory[stocked].FullName);
    TreasureMagic.TresItemType = c.type;
    EXPECT_TRUE(IsKindIdentified(made));
  }
}

TEST_F(IdentifyTest, ARowWhoseKeyHoldsNoItemIsSkipped) {
  const int scroll = CarryScroll("Identify");
  const int potion = Carry("Red Potion", "Red Potion of Healing", "Potion", 150);
  // Two rows with no slot behind them: one with a key no slot holds and one with no key at all.
  // They are rows 3 and 4.
  ListRow& stray = CurInv.Add();
  stray.Text = "Red Potion";
  stray.SubItem(kKeySubItem) = "424242";
  ListRow& keyless = CurInv.Add();
  keyless.Text = "Red Potion";
  for (int row : {3, 4}) {
    SCOPED_TRACE(row);
    ReadScrollThenChoose(scroll, true, row);
    // A copy of the whole inventory, used to compare slots afterwards and to restore the scroll.
    const auto before = Inventory;
    // Cleared so the sound check sees only this identify.
    sys->played.clear();

    IdentifyItem();

    EXPECT_EQ(Inventory.BadIndexCount(), 0) << "no write through the missing slot";
    // row - 1, since removing the scroll's row moved every later row up by one.
    EXPECT_EQ(CurInv.Row(row - 1)->Text, "Red Potion") << "the row is left as it was";
    EXPECT_EQ(Inventory[potion], before[potion]);
    EXPECT_FALSE(Known("Healing", "Potion"));
    EXPECT_FALSE(WasPlayed("EventHigh"));
    // Rebuild what the scroll took for the next case.
    CurInv.Rows.insert(CurInv.Rows.begin(), ListRow{});
    CurInv.Rows.front().SubItem(kKeySubItem) = "1001";
    Inventory[scroll] = before[scroll];
  }
  EXPECT_EQ(MessageLines[1].Text, ">GetInvRefNum ERROR : Could not find item in inventory !!!");
}

TEST_F(IdentifyTest, SellingRevealsTheSoldItemAndItsKind) {
  const int ring = Carry("Gold Ring", "Gold Ring of Protection (+2)", "Ring", 300);
  const int twin = Carry("Copper Ring", "Copper Ring of Protection", "Ring", 100);
  const int potion = Carry("Red Potion", "Red Potion of Healing", "Potion", 150);
  // A sale from the open shop: the first shop row, of type Ring, with the pack list's type set to
  // the same.
  Screens.ShopOpen = true;
  ShopListRow = 1;
  SaleItemType = "Ring";
  CurInvType = SaleItemType;

  NewIdentify(NameAfterOf(Inventory[ring].FullName));

  EXPECT_TRUE(Known("Protection", "Ring"));
  EXPECT_EQ(CurInv.Row(1)->Text, "Gold Ring of Protection (+2)");
  EXPECT_TRUE(Inventory[ring].Identified);
  // Selling reveals every ring of the kind, whatever its material, and leaves the potion alone.
  EXPECT_EQ(Inventory[twin].Name, "Copper Ring of Protection");
  EXPECT_EQ(Inventory[potion].Name, "Red Potion");
  // The sale prices by the type offered, whatever was looked up last.
  TreasureMagic.TresItemType = "Potion";
  // The value comes from the sale type, Ring, even with the lookup type left at Potion.
  EXPECT_EQ(GetKindValue("Protection"), 100);
}

TEST_F(IdentifyTest, KnownKindsOutliveTheCharacter) {
  const int scroll = CarryScroll("Identify");
  Carry("Red Potion", "Red Potion of Healing", "Potion", 150);
  ReadScrollThenChoose(scroll, true, 2);
  IdentifyItem();

  // Game reset, pack emptied and a new character made, yet the learnt Healing kind stays known.
  ResetGame();
  ClearInventory();
  InitNewPlayer("Ayla", StatRoll{10, 15, 12, 11, 13, 9});

  TreasureMagic.TresItemType = "Potion";
  EXPECT_TRUE(IsKindIdentified("Red Potion of Healing"));
}

class UncurseTest : public IdentifyTest {};

TEST_F(UncurseTest, ACursedRingBecomesItsPlainBaseItem) {
  const int scroll = CarryScroll("Remove Curse");
  // Shown and full names are equal, so the ring starts identified.
  const int ring = Carry("Gold Ring of Weakness *Cursed*", "Gold Ring of Weakness *Cursed*", "Ring", 0, true);
  InvItem& r = Inventory[ring];
  r.ModSTR = -3;
  r.PAC = -2;
  r.Aggravation = true;
  // Uncursing is not expected to touch these fields, which are checked afterwards.
  r.CurseKind = "Weakness";
  r.SearchBonus = -10;
  r.DespairFlag = true;
  ReadScrollThenChoose(scroll, false, 2);

  UncurseItem();

  EXPECT_EQ(r.Name, "Gold Ring");
  EXPECT_EQ(r.FullName, "Gold Ring");
  EXPECT_FALSE(r.Cursed);
  EXPECT_EQ(r.ModSTR, 0);
  EXPECT_EQ(r.PAC, 0);
  EXPECT_FALSE(r.Aggravation);
  // The value becomes the plain Gold Ring's, 150.
  EXPECT_EQ(r.Value, 150);
  // The curse kind and the other properties stay with the ring.
  EXPECT_EQ(r.CurseKind, "Weakness");
  EXPECT_EQ(r.SearchBonus, -10);
  EXPECT_TRUE(r.DespairFlag);
  EXPECT_EQ(RowOf(ring)->Text, "Gold Ring");
  EXPECT_EQ(RowOf(ring)->SubItem(1), "150");
  EXPECT_EQ(Inventory[scroll].Name, "");
  EXPECT_EQ(CurInv.Count(), 1);
  EXPECT_TRUE(WasPlayed("EventHigh"));
}

TEST_F(UncurseTest, AnUnidentifiedItemKeepsItsShownRow) {
  const int scroll = CarryScroll("Remove Curse");
  const int ring = Carry("Gold Ring", "Gold Ring of Teleportation", "Ring", 0, true);
  ReadScrollThenChoose(scroll, false, 2);

  UncurseItem();

  // The full name falls back to the base item, but the ring stays unidentified.
  EXPECT_EQ(Inventory[ring].FullName, "Gold Ring");
  EXPECT_FALSE(Inventory[ring].Cursed);
  EXPECT_FALSE(Inventory[ring].Identified);
  EXPECT_EQ(RowOf(ring)->Text, "Gold Ring");
  EXPECT_EQ(RowOf(ring)->SubItem(1), "150");
}

TEST_F(UncurseTest, AnItemThatIsNotCursedStaysAsItIsButTheScrollGoes) {
  const int scroll = CarryScroll("Remove Curse");
  const int ring = Carry("Gold Ring of Protection (+4)", "Gold Ring of Protection (+4)", "Ring", 500);
  Inventory[ring].PAC = 4;
  const InvItem before = Inventory[ring];
  ReadScrollThenChoose(scroll, false, 2);

  UncurseItem();

  // The whole item compares equal, so no field changed.
  EXPECT_EQ(Inventory[ring], before);
  EXPECT_EQ(RowOf(ring)->SubItem(1), "500");
  EXPECT_EQ(Inventory[scroll].Name, "");
  EXPECT_EQ(CurInv.Count(), 1);
  EXPECT_TRUE(WasPlayed("EventHigh"));
}

TEST_F(UncurseTest, TheSpellUsesUpNoScroll) {
  const int scroll = CarryScroll("Remove Curse");
  const int ring = Carry("Gold Ring", "Gold Ring of Stupidity", "Ring", 0, true);
  Inventory[ring].ModINT = -4;
  // The cells still name the scroll (read earlier); the spell must not
  // take it.
  ReadScrollThenChoose(scroll, false, 2);
  // With this flag set, the scroll and its row must stay where they are.
  MagicFx.RemoveCurseBySpell = true;

  UncurseItem();

  EXPECT_FALSE(Inventory[ring].Cursed);
  EXPECT_EQ(Inventory[ring].ModINT, 0);
  EXPECT_EQ(Inventory[scroll].Name, "Scroll");
  EXPECT_EQ(CurInv.Count(), 2);
}

TEST_F(UncurseTest, TheBaseValueIsClampedToSixteenBits) {
  // 40000 does not fit in int16_t, so both the slot and the row text are expected to show 32767.
  ItemKinds[FindItemType("Gold Ring")].Value = 40000;
  const int scroll = CarryScroll("Remove Curse");
  const int ring = Carry("Gold Ring", "Gold Ring of Weakness", "Ring", 0, true);
  ReadScrollThenChoose(scroll, false, 2);

  UncurseItem();

  EXPECT_EQ(Inventory[ring].Value, 32767);
  EXPECT_EQ(RowOf(ring)->SubItem(1), "32767");
}

}  // namespace
}  // namespace vx
