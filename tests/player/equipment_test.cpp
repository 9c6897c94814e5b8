/*
 * Tests wielding, taking off, fast swapping, armour class and restoring worn items after a load,
 * all on the EquipTest fixture. Each test puts items into pack slots with rows in CurInv, drives
 * ProcessWield through the fixture's Wield helper, and then checks the equipment slots, the
 * player's statistics, the last message and the pictures recorded by the silhouette callback. The
 * weapon slot and the ready slot are kept apart: in these tests only the wielded weapon's
 * modifiers reach the player, while a readied one is stored and drawn and does nothing more. Each
 * Drawn tuple is the picture key and the x and y passed to DrawOnSilhouette.
 */
#include "player/equipment.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "equip_fixture.h"
#include "player/worn_effects.h"

namespace vx {
namespace {

using Drawn = std::tuple<std::string, int, int>;

// Adds to EquipTest a starting weapon that is already worn, so that a wield goes to the ready
// slot.
class WieldTest : public EquipTest {
 protected:
  // The new character's dagger, worn in the weapon slot without a row.
  void WieldDagger() {
    // Carry gives the dagger both a pack slot and a row; the row is cleared on the next line
    // because a worn item has no row in the list.
    InvItem& d = Carry(1, "Dagger (Bodkin)", "100");
    CurInv.Clear();
    // The slot is filled by hand, as if the dagger had been wielded before the test: Used marks
    // the pack slot as worn.
    d.Used = true;
    EquipWeapon.Name = "Dagger (Bodkin)";
    EquipWeapon.Type = "Sword";
    EquipWeapon.ItemKey = "100";
  }
};

TEST_F(WieldTest, ASecondWeaponIsReadiedWithoutChangingThePlayerAndAThirdIsRefused) {
  WieldDagger();
  InvItem& sword = Carry(2, "Longsword (+2,+3)", "200");
  sword.FullName = "Longsword (+2,+3)";
  sword.PTH = 2;
  sword.PTD = 3;
  sword.DamRoll = 2;
  sword.DamSides = 5;
  sword.Weight = 4500;
  sword.ModSTR = 2;
  sword.SpeedBonus = 1;
  sword.ResistFire = true;
  Carry(3, "Rapier", "300");
  // A whole copy of the player, so the checks below can show that readying changed none of the
  // statistics.
  const PlayerState before = Player;

  // The weapon slot is taken by the dagger, so the sword goes to the second weapon slot, and the
  // fields below are expected to be copied from its pack slot.
  Wield("200");
  EXPECT_EQ(EquipSecondWeapon.Name, "Longsword (+2,+3)");
  EXPECT_EQ(EquipSecondWeapon.Type, "Sword");
  EXPECT_EQ(EquipSecondWeapon.PTH, 2);
  EXPECT_EQ(EquipSecondWeapon.PTD, 3);
  EXPECT_EQ(EquipSecondWeapon.DamRoll, 2);
  EXPECT_EQ(EquipSecondWeapon.DamSides, 5);
  EXPECT_EQ(EquipSecondWeapon.Weight, 4500);
  EXPECT_EQ(EquipSecondWeapon.ItemKey, "200");
  EXPECT_EQ(EquipWeapon.Name, "Dagger (Bodkin)");
  EXPECT_EQ(LastMessage(), ">You ready the Longsword (+2,+3).");
  EXPECT_EQ(LastColour(), "Red");
  ASSERT_FALSE(drawn.empty());
  // A readied weapon is drawn at 40,40; a wielded one is drawn at 40,82, as the next test shows.
  EXPECT_EQ(drawn.back(), (Drawn{"Longsword", 40, 40}));
  EXPECT_TRUE(sword.Used);
  // The sword's row is taken out of the list, leaving only the rapier.
  EXPECT_EQ(RowTexts(), std::vector<std::string>{"Rapier"});
  EXPECT_FALSE(Cmd.WieldMode());
  // InvIndexNum is left on the pack slot of the item just handled, which is slot 2 here.
  EXPECT_EQ(InvIndexNum, 2);
  EXPECT_EQ(CurInvType, "Sword");
  // Readied, not wielded: nothing of the sword acts yet.
  EXPECT_EQ(Player.STR, before.STR);
  // The sword carries ModSTR 2, SpeedBonus 1 and fire resistance, but none of them reaches the
  // player while it is only readied.
  EXPECT_EQ(Player.WornModSTR, 0);
  EXPECT_EQ(Player.PlayerSpeed, before.PlayerSpeed);
  EXPECT_FALSE(Player.ResistFire);

  // The count is saved so the refusal below can be shown to draw nothing.
  const size_t drawnBefore = drawn.size();
  // Both weapon slots are full, so the rapier is refused and its pack slot stays unused.
  Wield("300");
  EXPECT_EQ(LastMessage(), ">You must take off something first !");
  EXPECT_EQ(LastColour(), "Red");
  EXPECT_FALSE(Cmd.WieldMode());
  EXPECT_EQ(RowTexts(), std::vector<std::string>{"Rapier"});
  EXPECT_FALSE(Inventory[3].Used);
  EXPECT_EQ(drawn.size(), drawnBefore);
  EXPECT_EQ(EquipWeapon.Name, "Dagger (Bodkin)");
  EXPECT_EQ(EquipSecondWeapon.Name, "Longsword (+2,+3)");
}

TEST_F(WieldTest, AWeaponGoesToTheEmptyWeaponSlotAndActsAtOnce) {
  Carry(1, "Rapier", "100");
  Wield("100");
  ASSERT_EQ(EquipWeapon.Name, "Rapier");
  // The Longsword gets ModSTR 2 so the check below can see that its modifiers act once it is
  // wielded.
  Carry(2, "Longsword", "200").ModSTR = 2;
  // The wielded one off: the ready slot is empty, so the next is wielded...
  std::swap(EquipWeapon, EquipSecondWeapon);
  Wield("200");
  EXPECT_EQ(EquipWeapon.Name, "Longsword");
  EXPECT_EQ(EquipSecondWeapon.Name, "Rapier");
  EXPECT_EQ(LastMessage(), ">You wield the Longsword.");
  EXPECT_EQ(drawn.back(), (Drawn{"Longsword", 40, 82}));
  // ...and its modifiers act.
  EXPECT_EQ(Player.WornModSTR, 2);
  // The Longsword's ModSTR of 2 goes on the base STR of 12, giving 14.
  EXPECT_EQ(Player.STR, 14);
}

TEST_F(WieldTest, RingsGoToTheFirstRingSlotThenTheSecondThenNoMore) {
  Carry(1, "Gold Ring of Protection (+4)", "100").PAC = 4;
  Carry(2, "Gold Ring of Accuracy (+3)", "200").PTH = 3;
  Carry(3, "Gold Ring", "300");
  Wield("100");
  EXPECT_EQ(EquipRing1.Name, "Gold Ring of Protection (+4)");
  EXPECT_EQ(EquipRing1.PAC, 4);
  EXPECT_EQ(drawn.back(), (Drawn{"Gold Ring", 213, 156}));
  EXPECT_EQ(LastMessage(), ">You wear the Gold Ring of Protection (+4).");
  // The ring kind has no AC of its own, so only its PAC counts: the bare base of 9 (see the armour
  // class test) plus 4 gives 13, and the AC label shows it.
  EXPECT_EQ(Player.ArmourClass, 13);
  EXPECT_EQ(shown["AC"].Caption, "13");
  Wield("200");
  EXPECT_EQ(EquipRing2.Name, "Gold Ring of Accuracy (+3)");
  EXPECT_EQ(EquipRing2.PTH, 3);
  // The second ring slot is drawn at 60,157, while the first is drawn at 213,156.
  EXPECT_EQ(drawn.back(), (Drawn{"Gold Ring", 60, 157}));
  Wield("300");
  EXPECT_EQ(LastMessage(), ">You must take off something first !");
  EXPECT_FALSE(Inventory[3].Used);
}

// Any name holding "Cloak" goes to slot H, whatever its kind's type: Cloakweave Hauberk is typed
// Armor and still lands there. A Cloak-typed kind without the word, such as Velvet Mantle, goes to
// C with the armour.
TEST_F(WieldTest, TheWordCloakInTheNameDecidesBetweenCloakAndArmour) {
  struct Case {
    const char* name;
    char letter;
    int x, y;
  };
  for (Case c : {Case{"Cloak of Stealth", 'H', 20, 302}, {"Velvet Mantle", 'C', 135, 140},
                 {"Cloakweave Hauberk", 'H', 20, 302}, {"Soft Leather Armor", 'C', 135, 140},
                 {"Iron Helm", 'A', 135, 28}, {"Small Leather Shield", 'I', 230, 80},
                 {"Leather Gloves", 'K', 255, 156}, {"Soft Leather Boots", 'D', 130, 264},
                 {"Ancient Ruby Amulet of Slow Digestion", 'B', 135, 90}}) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty pack and no drawings, so drawn.back() is this case's picture.
    ResetPack();
    drawn.clear();
    // The carried item is given AC 2 so the slot check at the end can see which slots keep it.
    Carry(1, c.name, "100").AC = 2;
    Wield("100");
    // EquipByLetter returns a pointer to the slot for that letter; the case table gives each
    // item's letter.
    const EquipSlot& slot = *EquipByLetter(c.letter);
    EXPECT_EQ(slot.Name, c.name);
    EXPECT_EQ(slot.ItemKey, "100");
    EXPECT_EQ(LastMessage(), std::string(">You wear the ") + c.name + ".");
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(std::get<1>(drawn.back()), c.x);
    EXPECT_EQ(std::get<2>(drawn.back()), c.y);
    // An amulet keeps no armour class of its own.
    EXPECT_EQ(slot.AC, c.letter == 'B' ? 0 : 2);
  }
}

TEST_F(WieldTest, AWandOrStaffIsNamedWithoutItsChargesAndKeepsThem) {
  InvItem& wand = Carry(1, "Wand of Light (x5)", "100");
  wand.Charges = 5;
  wand.DamRoll = 2;
  wand.DamSides = 6;
  wand.PTH = 9;
  Wield("100");
  // The "(x5)" count is cut from the slot's name, while Charges keeps the number.
  EXPECT_EQ(EquipWeapon.Name, "Wand of Light");
  EXPECT_EQ(EquipWeapon.Type, "Wand");
  EXPECT_EQ(EquipWeapon.Charges, 5);
  EXPECT_EQ(EquipWeapon.DamRoll, 2);
  EXPECT_EQ(EquipWeapon.DamSides, 6);
  // The wand's dice and charges are copied but its PTH of 9 is not.
  EXPECT_EQ(EquipWeapon.PTH, 0);
  EXPECT_EQ(LastMessage(), ">You wield the Wand of Light.");
  // With the weapon slot empty the wand is wielded, so it is drawn at the wielded position with
  // the "Wand" picture.
  EXPECT_EQ(drawn.back(), (Drawn{"Wand", 40, 82}));

  Carry(2, "Staff of Detect Evil (x12)", "200").Charges = 12;
  Wield("200");
  EXPECT_EQ(EquipSecondWeapon.Name, "Staff of Detect Evil");
  EXPECT_EQ(EquipSecondWeapon.Charges, 12);
  EXPECT_EQ(LastMessage(), ">You ready the Staff of Detect Evil.");
}

TEST_F(WieldTest, FoodAndOtherThingsAreRefusedInBrown) {
  struct Case {
    const char* name;
    const char* message;
  };
  // Food gets its own message, and every other type, including a name that matches no item kind,
  // gets the general refusal.
  for (Case c : {Case{"Meat", ">Have you been smoking the Slobbit's weed ?!?"},
                 {"Green Potion", ">You cannot wear/wield that !"},
                 {"Beginner's Magik", ">You cannot wear/wield that !"},
                 {"Mystery Thing", ">You cannot wear/wield that !"}}) {
    SCOPED_TRACE(c.name);
    ResetPack();
    Carry(1, c.name, "100");
    Wield("100");
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(LastColour(), "Brown");
    EXPECT_FALSE(Cmd.WieldMode());
    EXPECT_FALSE(Inventory[1].Used);
    EXPECT_EQ(CurInv.Count(), 1);
    // The weapon slot must still compare equal to a default slot, so a refusal writes nothing into
    // it.
    EXPECT_EQ(Equip.EquipWeapon, EquipSlot{});
  }
}

TEST_F(WieldTest, NoSelectedRowDoesNothingAndKeepsWieldMode) {
  Carry(1, "Rapier", "100");
  Cmd.Pending.Set(PendingCommand::Wield);
  // Row 0 means no row is selected.
  SelectedInvRow = 0;
  ProcessWield();
  EXPECT_TRUE(Cmd.WieldMode());
  EXPECT_EQ(EquipWeapon.Name, "");
  EXPECT_EQ(LastMessage(), "");
}

TEST_F(WieldTest, ASlotHoldsNothingOfItsLastItem) {
  // A cursed sword leaves the weapon slot, by taking off or with the pack
  // emptied for a new game (which blanks only names and keys); a wand that
  // copies no bonus goes in.
  for (bool takenOff : {true, false}) {
    SCOPED_TRACE(takenOff ? "taken off" : "pack emptied");
    // Fresh resets the whole game, so each pass starts with an empty weapon slot.
    Fresh();
    InvItem& sword = Carry(1, "Longsword (+5,+4)", "100");
    sword.PTH = 5;
    sword.PTD = 4;
    sword.PAC = 2;
    sword.Weight = 4500;
    sword.Cursed = true;
    Wield("100");
    EXPECT_TRUE(EquipWeapon.Cursed);
    // F is the letter of the weapon slot.
    if (takenOff)
      ASSERT_TRUE(TakeOff('F'));
    else
      ClearInventory();
    // The wand copies no PTH, PTD, PAC, curse or weight, so any of them still set after the swap
    // would have come from the sword.
    Carry(2, "Wand of Light (x3)", "200").Charges = 3;
    Wield("200");
    EXPECT_EQ(EquipWeapon.Name, "Wand of Light");
    EXPECT_EQ(EquipWeapon.PTH, 0);
    EXPECT_EQ(EquipWeapon.PTD, 0);
    EXPECT_EQ(EquipWeapon.PAC, 0);
    EXPECT_FALSE(EquipWeapon.Cursed);
    EXPECT_EQ(EquipWeapon.Weight, 0);
  }
}

TEST_F(WieldTest, ARowWhoseKeyNamesNoPackSlotPutsNothingOn) {
  Carry(1, "Iron Helm", "100");
  // The row is re-keyed, so GetListRefNum finds it but no pack slot holds the key "999".
  CurInv.Row(1)->SubItem(kKeySubItem) = "999";
  Wield("999");
  EXPECT_EQ(LastMessage(), ">GetInvRefNum ERROR : Could not find item in inventory !!!");
  EXPECT_EQ(EquipHelm, EquipSlot{});
  EXPECT_EQ(CurInv.Count(), 1);
  EXPECT_FALSE(Cmd.WieldMode());
  // The failed lookup must not have used an out-of-range pack index.
  EXPECT_EQ(Inventory.BadIndexCount(), 0);
}

TEST_F(WieldTest, ThePictureIsTheFullNamesBaseOrWhatWhenThereIsNone) {
  InvItem& helm = Carry(1, "Iron Helm", "100");
  // The picture comes from the base of FullName, not of Name; "Iron Helm" is one of the fixture's
  // picture keys.
  helm.FullName = "Iron Helm of Seeing (+3)";
  Wield("100");
  EXPECT_EQ(drawn.back(), (Drawn{"Iron Helm", 135, 28}));
  Carry(2, "Soft Leather Boots", "200");
  Wield("200");
  // "Soft Leather Boots" is not among the fixture's picture keys, so the boots are drawn as
  // "What?".
  EXPECT_EQ(drawn.back(), (Drawn{"What?", 130, 264}));
}

TEST_F(WieldTest, WearingWaitsASecond) {
  Carry(1, "Iron Helm", "100");
  Wield("100");
  ASSERT_FALSE(sys->sleeps.empty());
  // The fixture's system records each sleep, and the last one after wearing is expected to be
  // 1000.
  EXPECT_EQ(sys->sleeps.back(), 1000u);
}

TEST_F(WieldTest, CursesOfWornAndReadiedItemsActAtOnce) {
  InvItem& helm = Carry(1, "Iron Helm of Blindness", "100");
  helm.Cursed = true;
  helm.CurseKind = "Blindness";
  Wield("100");
  // The helm's Blindness curse sets BlindCurse as soon as the helm is worn.
  EXPECT_TRUE(Player.BlindCurse);
  EXPECT_TRUE(EquipHelm.Cursed);

  Carry(2, "Rapier", "200");
  // The rapier takes the weapon slot, so the cursed Longsword after it is only readied, and its
  // Teleportation curse still sets TeleportCurse.
  Wield("200");
  InvItem& sword = Carry(3, "Longsword", "300");
  sword.Cursed = true;
  sword.CurseKind = "Teleportation";
  Wield("300");
  ASSERT_EQ(EquipSecondWeapon.Name, "Longsword");
  EXPECT_TRUE(Player.TeleportCurse);

  InvItem& gloves = Carry(4, "Leather Gloves of Shyness", "400");
  gloves.Cursed = true;
  gloves.CurseKind = "Shyness";
  Wield("400");
  // A Shyness curse on the gloves leaves AfraidTurns at 0.
  EXPECT_EQ(Player.AfraidTurns, 0);
}

TEST_F(WieldTest, FastSwapNeedsBothWeaponSlots) {
  Carry(1, "Rapier", "100");
  Wield("100");
  const EquipState before = Equip;
  // Only the weapon slot is filled, so there is nothing to exchange and the slot is left as it
  // was.
  FastSwap();
  EXPECT_EQ(LastMessage(), ">Nothing to exchange !");
  EXPECT_EQ(LastColour(), "Red");
  EXPECT_EQ(EquipWeapon, before.EquipWeapon);
}

TEST_F(WieldTest, FastSwapMovesTheSlotsAndTheirModifiers) {
  InvItem& rapier = Carry(1, "Rapier (+1,+1)", "100");
  rapier.ModDEX = 2;
  rapier.PTH = 1;
  InvItem& sword = Carry(2, "Longsword (+3,+2)", "200");
  sword.ModSTR = 3;
  sword.ResistFire = true;
  sword.PTH = 3;
  // The rapier is wielded, so its ModDEX 2 gives DEX 14; the sword is only readied, so STR stays
  // 12.
  Wield("100");
  Wield("200");
  ASSERT_EQ(Player.DEX, 14);
  ASSERT_EQ(Player.STR, 12);
  drawn.clear();

  // After the swap the rapier's DEX goes away (14 back to 12) and the sword's ModSTR 3 and fire
  // resistance arrive (12 to 15).
  FastSwap();
  EXPECT_EQ(EquipWeapon.Name, "Longsword (+3,+2)");
  EXPECT_EQ(EquipWeapon.PTH, 3);
  EXPECT_EQ(EquipSecondWeapon.Name, "Rapier (+1,+1)");
  EXPECT_EQ(EquipSecondWeapon.PTH, 1);
  EXPECT_EQ(Player.WornModDEX, 0);
  EXPECT_EQ(Player.DEX, 12);
  EXPECT_EQ(Player.WornModSTR, 3);
  EXPECT_EQ(Player.STR, 15);
  EXPECT_TRUE(Player.ResistFire);
  EXPECT_TRUE(rapier.Used);
  EXPECT_TRUE(sword.Used);
  // Both slots are redrawn, the ready slot first; the rapier has no picture key, so it is drawn as
  // "What?".
  EXPECT_EQ(drawn, (std::vector<Drawn>{{"What?", 40, 40}, {"Longsword", 40, 82}}));
  EXPECT_EQ(LastMessage(), ">You quickly swap your wielded item.");

  // And back: the sums come out as they went in.
  FastSwap();
  EXPECT_EQ(Player.WornModSTR, 0);
  EXPECT_EQ(Player.STR, 12);
  EXPECT_EQ(Player.WornModDEX, 2);
  EXPECT_EQ(Player.DEX, 14);
}

TEST_F(WieldTest, ArmourClassCountsArmourAndBonusesButNotTheAmuletOrReadyWeapon) {
  UpdateAC();
  // With nothing worn and this player's statistics the armour class comes to 9.
  EXPECT_EQ(Player.ArmourClass, 9);
  EquipCloak.AC = 1;
  EquipCloak.PAC = 2;
  UpdateAC();
  // The cloak adds its AC 1 and PAC 2: 9 + 3 = 12.
  EXPECT_EQ(Player.ArmourClass, 12);
  EXPECT_EQ(shown["AC"].Caption, "12");
  EquipAmulet.PAC = 5;
  EquipAmulet.AC = 5;
  EquipSecondWeapon.PAC = 4;
  EquipRing1.AC = 7;
  EquipWeapon.AC = 7;
  UpdateAC();
  // None of the amulet's AC or PAC, the ready weapon's PAC, the first ring's AC or the wielded
  // weapon's AC is counted, so the total stays 12.
  EXPECT_EQ(Player.ArmourClass, 12);
  EquipRing1.PAC = 1;
  EquipRing2.PAC = 1;
  EquipWeapon.PAC = 1;
  for (EquipSlot* s : {&EquipShield, &EquipArmor, &EquipBoots, &EquipHelm, &EquipGloves}) {
    s->AC = 2;
    s->PAC = 1;
  }
  UpdateAC();
  // The two rings and the wielded weapon add 1 PAC each (3), and each of the five armour slots
  // adds AC 2 plus PAC 1 (15): 12 + 3 + 15 = 30.
  EXPECT_EQ(Player.ArmourClass, 12 + 3 + 5 * 3);
  // A sum past the 16-bit range is held at its edge.
  EquipArmor.AC = 32000;
  EquipHelm.AC = 32000;
  UpdateAC();
  // 32000 + 32000 is past 32767, so the sum is held at 32767.
  EXPECT_EQ(Player.ArmourClass, 32767);
}

TEST_F(WieldTest, RestoringAfterALoadFillsTheSlotsFromThePackInOrder) {
  InvItem& sword = Carry(1, "Longsword (+2,+1)", "100");
  sword.Type = "Sword";
  sword.DamRoll = 2;
  sword.DamSides = 5;
  sword.PTH = 2;
  sword.PTD = 1;
  sword.Weight = 4500;
  sword.Cursed = true;
  sword.AC = 0;
  sword.Used = true;
  InvItem& wand = Carry(2, "Wand of Light", "200");
  wand.Charges = 4;
  wand.Used = true;
  InvItem& cloak = Carry(3, "Cloak", "300");
  cloak.FullName = "Cloak of Protection (+3)";
  cloak.AC = 1;
  cloak.PAC = 3;
  cloak.Used = true;
  // As after a load, the worn items have no rows; only the slots' keys tie them to their pack
  // slots.
  CurInv.Clear();
  EquipWeapon.ItemKey = "100";
  EquipSecondWeapon.ItemKey = "200";
  EquipCloak.ItemKey = "300";
  EquipHelm.ItemKey = "404";  // an inconsistent save
  EquipHelm.Name = "Iron Helm";
  EquipHelm.AC = 3;
  const PlayerState before = Player;

  // Each slot is filled from the pack slot holding its key. The helm's "404" matches none, so the
  // helm slot is blanked and drawn with "StoneSlab".
  RestoreWornItems();
  EXPECT_EQ(EquipWeapon.Name, "Longsword (+2,+1)");
  EXPECT_EQ(EquipWeapon.Type, "Sword");
  EXPECT_EQ(EquipWeapon.DamRoll, 2);
  EXPECT_EQ(EquipWeapon.DamSides, 5);
  EXPECT_EQ(EquipWeapon.PTH, 2);
  EXPECT_EQ(EquipWeapon.PTD, 1);
  EXPECT_EQ(EquipWeapon.Weight, 4500);
  EXPECT_TRUE(EquipWeapon.Cursed);
  EXPECT_EQ(EquipSecondWeapon.Name, "Wand of Light");
  EXPECT_EQ(EquipSecondWeapon.Charges, 4);
  EXPECT_EQ(EquipCloak.AC, 1);
  EXPECT_EQ(EquipCloak.PAC, 3);
  EXPECT_EQ(EquipHelm, EquipSlot{});
  // Pictures are drawn in slot order: the weapon at 40,82, the ready wand at 40,40, then the cloak
  // by its base name, then the blank helm.
  EXPECT_EQ(drawn, (std::vector<Drawn>{{"Longsword", 40, 82}, {"Wand", 40, 40}, {"Cloak", 20, 302},
                                       {"StoneSlab", 135, 28}}));
  // The armour class loaded with the save is left as it was; the restore does not add the cloak
  // again.
  EXPECT_EQ(Player.ArmourClass, before.ArmourClass);
  EXPECT_TRUE(sword.Used);
  EXPECT_EQ(Inventory.BadIndexCount(), 0);
}

TEST_F(WieldTest, ItemsRestoredFromASaveGiveBackWhatTheSaveAddedWhenTakenOff) {
  InvItem& ring = Carry(1, "Gold Ring of Speed (+2)", "100");
  ring.SpeedBonus = 2;
  ring.Used = true;
  InvItem& sword = Carry(2, "Longsword", "200");
  sword.SpeedBonus = 1;
  sword.Used = true;
  CurInv.Clear();
  EquipRing1.ItemKey = "100";
  EquipSecondWeapon.ItemKey = "200";
  Player.PlayerSpeed = 13;  // the save's sum: the ring's, not the ready sword's
  RestoreWornItems();
  // Taking off the ready sword (E) leaves speed at 13 because the save never counted it; taking
  // off the ring (J) removes the 2 the save added, giving 11.
  ASSERT_TRUE(TakeOff('E'));
  EXPECT_EQ(Player.PlayerSpeed, 13);
  ASSERT_TRUE(TakeOff('J'));
  EXPECT_EQ(Player.PlayerSpeed, 11);
}

// A device restored from a save is named as wielding names it, so taken off
// it lists its charges once.
TEST_F(WieldTest, ADeviceRestoredFromASaveListsItsChargesOnceWhenTakenOff) {
  InvItem& wand = Carry(2, "Wand of Light (x4)", "200");
  wand.Charges = 4;
  wand.Used = true;
  CurInv.Clear();
  EquipWeapon.ItemKey = "200";
  RestoreWornItems();
  EXPECT_EQ(EquipWeapon.Name, "Wand of Light");
  ASSERT_TRUE(TakeOff('F'));
  // The row gets its charge count back once, from the pack slot, and not a second time from the
  // slot's name.
  EXPECT_EQ(RowTexts(), std::vector<std::string>{"Wand of Light (x4)"});
}

}  // namespace
}  // namespace vx
