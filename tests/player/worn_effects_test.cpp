/*
 * Checks WearUpdateState and RemoveUpdateState. They take the pack slot from InvIndexNum and add
 * or take back that item's speed, sense radius, search and stealth bonuses, statistic modifiers,
 * property flags and curses, then bring the skills and labels up to date. On removal, flags and
 * curses are worked out again from the items still marked Used, and only what wearing added is
 * taken back.
 */
#include "player/worn_effects.h"

#include <gtest/gtest.h>

#include <string>

#include "equip_fixture.h"

namespace vx {
namespace {

class WornEffectsTest : public EquipTest {
 protected:
  // Puts the item of pack slot n on (as wearing does) or takes it off (as
  // the take-off command does).
  static void PutOn(int n) {
    Inventory[n].Used = true;
    InvIndexNum = static_cast<int16_t>(n);
    WearUpdateState();
  }
  static void TakeOffSlot(int n) {
    Inventory[n].Used = false;
    InvIndexNum = static_cast<int16_t>(n);
    RemoveUpdateState();
  }
};

TEST_F(WornEffectsTest, ASpeedRingRaisesSpeedAndGivesItBack) {
  InvItem& ring = Carry(1, "Gold Ring of Speed (+1)", "100");
  ring.SpeedBonus = 1;
  ring.SenseRadius = 3;
  ring.SearchBonus = 4;
  ring.StealthBonus = 2;
  PutOn(1);
  // Base speed 11 plus the ring's 1. The bonuses go into the worn totals, and Stealth follows from
  // the WornStealth of 2.
  EXPECT_EQ(Player.PlayerSpeed, 12);
  EXPECT_EQ(Player.SenseRadius, 3);
  EXPECT_EQ(Player.WornSearch, 4);
  EXPECT_EQ(Player.WornStealth, 2);
  // The skills follow at once.
  EXPECT_EQ(Player.Stealth, 2);
  EXPECT_EQ(Player.Perception, 24);
  TakeOffSlot(1);
  EXPECT_EQ(Player.PlayerSpeed, 11);
  EXPECT_EQ(Player.SenseRadius, 0);
  EXPECT_EQ(Player.WornSearch, 0);
  EXPECT_EQ(Player.WornStealth, 0);
  EXPECT_EQ(Player.Stealth, 0);
}

TEST_F(WornEffectsTest, AStatisticModifierActsOnTheCurrentValueAndIsRestored) {
  InvItem& ring = Carry(1, "Gold Ring of Strength (+2)", "100");
  ring.ModSTR = 2;
  PutOn(1);
  EXPECT_EQ(Player.WornModSTR, 2);
  // The modifier moves the current value only: 12 + 2 = 14 with MaxSTR left at 12. The capacity
  // becomes (14 - 10) x 3.125 + 20 = 32.5, rounded to 32.
  EXPECT_EQ(Player.STR, 14);
  EXPECT_EQ(Player.MaxSTR, 12);
  EXPECT_EQ(shown["Str"].Caption, "14");
  // Strength moves the capacity.
  EXPECT_EQ(Player.MaxWeight, 32);
  TakeOffSlot(1);
  EXPECT_EQ(Player.WornModSTR, 0);
  EXPECT_EQ(Player.STR, 12);
  EXPECT_EQ(shown["Str"].Caption, "12");
  // Back at its permanent value, the label turns white.
  EXPECT_EQ(shown["Str"].ForeColor, (Color{255, 255, 255}));
  EXPECT_EQ(Player.MaxWeight, 26);
}

TEST_F(WornEffectsTest, TakingOneItemOffKeepsTheOtherItemsModifiersOfTheSameStatistic) {
  Carry(1, "Gold Ring of Strength (+2)", "100").ModSTR = 2;
  InvItem& helm = Carry(2, "Iron Helm of Weakness", "200");
  helm.ModSTR = -3;
  helm.ModDEX = 1;
  PutOn(1);
  PutOn(2);
  // 12 + 2 - 3 = 11 strength and 12 + 1 = 13 dexterity. Removing the ring takes back only its +2,
  // leaving 12 - 3 = 9.
  ASSERT_EQ(Player.STR, 11);
  ASSERT_EQ(Player.DEX, 13);
  TakeOffSlot(1);
  EXPECT_EQ(Player.WornModSTR, -3);
  EXPECT_EQ(Player.STR, 9);
  EXPECT_EQ(Player.DEX, 13);
  TakeOffSlot(2);
  EXPECT_EQ(Player.STR, 12);
  EXPECT_EQ(Player.DEX, 12);
  EXPECT_EQ(Player.WornModDEX, 0);
}

TEST_F(WornEffectsTest, AResistanceStaysWhileAnotherWornItemGivesIt) {
  Carry(1, "Cloak of Resist Fire", "100").ResistFire = true;
  Carry(2, "Gold Ring of Resist Fire", "200").ResistFire = true;
  PutOn(1);
  PutOn(2);
  EXPECT_TRUE(Player.ResistFire);
  // The resistance is recomputed from what is still worn, so the ring keeps it after the cloak
  // goes.
  TakeOffSlot(1);
  EXPECT_TRUE(Player.ResistFire);
  TakeOffSlot(2);
  EXPECT_FALSE(Player.ResistFire);
}

TEST_F(WornEffectsTest, EveryPropertyFlagIsSetByWearingAndClearedByTakingOff) {
  struct Flag {
    // Each pair links an item flag to the player flag it drives, read through member pointers.
    bool InvItem::*item;
    bool PlayerState::*player;
  };
  const Flag flags[] = {
      {&InvItem::SeeInv, &PlayerState::SeeInvisible},         {&InvItem::Stealthy, &PlayerState::Stealthy},
      {&InvItem::Regeneration, &PlayerState::Regeneration},   {&InvItem::ResistFire, &PlayerState::ResistFire},
      {&InvItem::ResistAcid, &PlayerState::ResistAcid},       {&InvItem::ResistCold, &PlayerState::ResistCold},
      {&InvItem::ResistLightning, &PlayerState::ResistLightning}, {&InvItem::ImmuneAcid, &PlayerState::ImmuneAcid},
      {&InvItem::ImmuneCold, &PlayerState::ImmuneCold},       {&InvItem::ImmuneFire, &PlayerState::ImmuneFire},
      {&InvItem::FreeAction, &PlayerState::FreeAction},       {&InvItem::Aggravation, &PlayerState::Aggravation},
      {&InvItem::FeatherFall, &PlayerState::FeatherFall},     {&InvItem::SustainSTR, &PlayerState::SustainSTR},
      {&InvItem::SustainINT, &PlayerState::SustainINT},       {&InvItem::SustainWIS, &PlayerState::SustainWIS},
      {&InvItem::SustainCON, &PlayerState::SustainCON},       {&InvItem::SustainDEX, &PlayerState::SustainDEX},
      {&InvItem::SustainCHA, &PlayerState::SustainCHA},       {&InvItem::SustainAll, &PlayerState::SustainAll},
      {&InvItem::SpareFlag, &PlayerState::SpareWornFlag},
  };
  int n = 0;
  for (const Flag& f : flags) {
    SCOPED_TRACE(n++);
    // Fresh is called for each pair so one flag's state does not carry into the next.
    Fresh();
    Carry(1, "Ancient Ruby Amulet", "100").*(f.item) = true;
    PutOn(1);
    EXPECT_TRUE(Player.*(f.player));
    TakeOffSlot(1);
    EXPECT_FALSE(Player.*(f.player));
  }
}

TEST_F(WornEffectsTest, AFlagAPotionSetIsLeftAloneByItemsWithoutIt) {
  Player.SeeInvisible = true;  // a potion's
  Carry(1, "Gold Ring of Resist Cold", "100").ResistCold = true;
  PutOn(1);
  // The ring has no See Invisible, so neither wearing nor removing it touches the flag the potion
  // set.
  EXPECT_TRUE(Player.SeeInvisible);
  TakeOffSlot(1);
  EXPECT_TRUE(Player.SeeInvisible);
  EXPECT_FALSE(Player.ResistCold);
  // An item that has the flag takes it along when it goes.
  Carry(2, "Ancient Ruby Amulet of Seeing", "200").SeeInv = true;
  PutOn(2);
  TakeOffSlot(2);
  EXPECT_FALSE(Player.SeeInvisible);
}

// A curse comes from a Cursed item's CurseKind or from a curse flag set on the item itself, and
// after a removal only items still worn count.
TEST_F(WornEffectsTest, CursesAreThoseOfWhatIsStillWorn) {
  InvItem& helm = Carry(1, "Iron Helm of Blindness", "100");
  helm.Cursed = true;
  helm.CurseKind = "Blindness";
  InvItem& ring = Carry(2, "Gold Ring of Teleportation", "200");
  ring.Cursed = true;
  ring.CurseKind = "Teleportation";
  InvItem& cloak = Carry(3, "Cloak", "300");
  cloak.BlindCurse = true;
  Carry(4, "Leather Gloves", "400");

  PutOn(1);
  EXPECT_TRUE(Player.BlindCurse);
  // An item without a curse leaves the helm's in force.
  PutOn(4);
  EXPECT_TRUE(Player.BlindCurse);
  PutOn(2);
  EXPECT_TRUE(Player.TeleportCurse);
  PutOn(3);
  TakeOffSlot(1);
  EXPECT_TRUE(Player.BlindCurse);  // the cloak's own
  TakeOffSlot(3);
  EXPECT_FALSE(Player.BlindCurse);
  EXPECT_TRUE(Player.TeleportCurse);
  TakeOffSlot(2);
  EXPECT_FALSE(Player.TeleportCurse);
  // An uncursed worn item of a curse kind has no curse.
  ring.Cursed = false;
  PutOn(2);
  EXPECT_FALSE(Player.TeleportCurse);
}

TEST_F(WornEffectsTest, OnlyWhatWearingAddedIsTakenAway) {
  // A wand goes into the weapon slot without its modifiers; taking it off
  // must not take away what it never gave.
  InvItem& wand = Carry(1, "Wand of Light", "100");
  wand.SpeedBonus = 2;
  wand.ModSTR = 1;
  Cmd.Pending.Set(PendingCommand::Wield);
  SelectedInvRow = 1;
  // Wielding goes through ProcessWield with the Wield command pending and row 1 selected. A wand
  // in the weapon slot adds neither speed nor strength.
  ProcessWield();
  ASSERT_EQ(EquipWeapon.Name, "Wand of Light");
  EXPECT_EQ(Player.PlayerSpeed, 11);
  Player.STR = 10;  // drained meanwhile
  TakeOffSlot(1);
  EXPECT_EQ(Player.PlayerSpeed, 11);
  EXPECT_EQ(Player.WornModSTR, 0);
  // Strength drained to 10 stays 10, because nothing is subtracted for a modifier that was never
  // added.
  EXPECT_EQ(Player.STR, 10);
  // Putting the same item on twice adds it once.
  Carry(2, "Gold Ring of Speed (+1)", "200").SpeedBonus = 1;
  PutOn(2);
  // A second PutOn of the same slot adds nothing, and a second TakeOffSlot takes nothing more
  // away.
  PutOn(2);
  EXPECT_EQ(Player.PlayerSpeed, 12);
  TakeOffSlot(2);
  TakeOffSlot(2);
  EXPECT_EQ(Player.PlayerSpeed, 11);
}

// CheckWornProperty looks a property up by name among the items marked Used, so the flag alone is
// not enough, and slot 9 counts like slot 1.
TEST_F(WornEffectsTest, WornPropertiesAreFoundOnlyOnWornItems) {
  EXPECT_FALSE(CheckWornProperty("SeeInv"));
  InvItem& amulet = Carry(1, "Ancient Ruby Amulet of Seeing", "100");
  amulet.SeeInv = true;
  amulet.ResistCold = true;
  EXPECT_FALSE(CheckWornProperty("SeeInv"));
  amulet.Used = true;
  EXPECT_TRUE(CheckWornProperty("SeeInv"));
  EXPECT_TRUE(CheckWornProperty("ResistCold"));
  EXPECT_FALSE(CheckWornProperty("ResistFire"));
  EXPECT_FALSE(CheckWornProperty("SustainAll"));
  Inventory[9].ResistFire = true;
  Inventory[9].Used = true;
  EXPECT_TRUE(CheckWornProperty("ResistFire"));
}

TEST_F(WornEffectsTest, AnInvalidPackSlotChangesNothing) {
  const PlayerState before = Player;
  // Slot 0 and slot numbers 23 and 99 act as no slot: the player is unchanged and no bad index is
  // counted.
  for (int16_t n : {0, 23, 99}) {
    InvIndexNum = n;
    WearUpdateState();
    RemoveUpdateState();
  }
  EXPECT_EQ(Player.PlayerSpeed, before.PlayerSpeed);
  EXPECT_EQ(Inventory.BadIndexCount(), 0);
}

}  // namespace
}  // namespace vx
