// Eating and quaffing: what each food and potion does to the player, with
// the dice scripted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/state.h"
#include "kit/scripted_random.h"
#include "player/cells.h"
#include "player/inventory_window.h"
#include "player/pack.h"
#include "player/pack_commands.h"
#include "player/pack_test.h"
#include "player/player.h"
#include "render/light.h"
#include "startup/resets.h"

namespace vx {
namespace {

// Each test starts from PackTest's setup followed by Baseline, so every food and potion effect
// below is measured against the same drained player.
class ItemUseTest : public PackTest {
 protected:
  void SetUp() override {
    PackTest::SetUp();
    Baseline();
  }
  // Every statistic drained to 10 of 14, hit points 10 of 30, mana 2 of 8.
  static void Baseline() {
    PlayerState& p = Player;
    p.HitPoints = 10;
    p.MaxHitPoints = 30;
    p.ManaPoints = 2;
    p.MaxManaPoints = 8;
    p.STR = p.INT = p.WIS = p.DEX = p.CON = p.CHA = 10;
    p.MaxSTR = p.MaxINT = p.MaxWIS = p.MaxDEX = p.MaxCON = p.MaxCHA = 14;
    p.ExpPoints = 1000;
    p.ExpLevel = 5;
    p.MaxWeight = 20;
  }
  // The item carried alone as row 1 and chosen, with its screen open.
  static int Choose(const std::string& shown, const std::string& full, const std::string& type) {
    // CarryItem takes the name shown in the pack, the full name and the item type. The slot it
    // returns is what UsedUp later checks.
    const int slot = CarryItem(shown, full, type, "42");
    // The item is carried alone, so choosing row 1 makes ProcessEat and ProcessQuaff act on it.
    SelectedInvRow = 1;
    Screens.InventoryOpen = true;
    return slot;
  }
  // An item counts as used up only when its slot has lost its name and the shown list is empty;
  // either condition alone would pass an item that was only half removed.
  static bool UsedUp(int slot) { return Inventory[slot].Name.empty() && CurInv.Count() == 0; }
};

// Food heals the sum of four dice, capped at the maximum. Meat with draws 1, 2, 3 and 4 takes 10
// hit points to 20, and Bread with four 4s from 25 stops at 30. The Apple also adds one point of
// constitution, but never past MaxCON 14.
TEST_F(ItemUseTest, FoodHealsFourDiceAndAnAppleRestoresConstitution) {
  struct Case {
    const char* name;
    const char* type;
    int16_t hp, con;                // before
    std::vector<long long> draws;   // the four dice, when rolled
    int16_t hpAfter, conAfter;
    bool eaten;
  };
  const Case cases[] = {
      {"Meat", "Food", 10, 10, {1, 2, 3, 4}, 20, 10, true},
      {"Bread", "Food", 25, 10, {4, 4, 4, 4}, 30, 10, true},   // stops at the maximum
      {"Bread", "Food", 30, 10, {1, 1, 1, 1}, 30, 10, true},   // full: rolled, nothing healed
      {"Apple", "Food", 10, 10, {1, 1, 1, 1}, 14, 11, true},
      {"Apple", "Food", 10, 14, {1, 1, 1, 1}, 14, 14, true},   // constitution already whole
      {"Red Mushroom", "Food", 10, 10, {}, 10, 10, true},
      {"Iron Spike", "Spike", 10, 10, {}, 10, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.hp) + " hit points");
    // Each row resets the pack, the player, messages, written labels and played sounds, so the
    // counts checked afterwards come from that row alone.
    EmptyPack();
    Baseline();
    Messages = MessageState{};
    LabelsWritten().clear();
    sys->played.clear();
    sys->now += 5000;  // earlier sounds are over
    Player.HitPoints = c.hp;
    Player.CON = c.con;
    const int slot = Choose(c.name, c.name, c.type);
    // Eat mode and the SpecOp prompt are set as the eat command leaves them. ProcessEat must clear
    // both whether or not the item was food.
    Cmd.Pending.Set(PendingCommand::Eat);
    InventoryWindow()["SpecOp"].Caption = "EAT - Which item ?";
    {
      // The scripted dice last only for the ProcessEat call inside this block.
      ScriptedRandom r{c.draws};
      ProcessEat();
    }
    EXPECT_EQ(Player.HitPoints, c.hpAfter);
    EXPECT_EQ(Player.CON, c.conAfter);
    EXPECT_EQ(Player.MaxCON, 14);
    // The Iron Spike's type is Spike, not Food, so it stays in the pack, only the refusal is shown
    // and no eating sound plays.
    EXPECT_EQ(UsedUp(slot), c.eaten);
    EXPECT_FALSE(Cmd.EatMode());
    EXPECT_EQ(InventoryWindow()["SpecOp"].Caption, "");
    EXPECT_EQ(MessagesShown(), std::vector<std::string>{c.eaten ? ">You eat the " + std::string(c.name) + "."
                                                                 : ">You cannot eat that !"});
    EXPECT_EQ(TimesPlayed("Eat"), c.eaten ? 1 : 0);
    EXPECT_EQ(LabelsWritten().count("CurHP"), c.hpAfter != c.hp ? 1u : 0u) << "a full stomach redraws nothing";
  }
}

// One row of the potion table: the kind, the draws it makes, how the player
// stands before, and what must hold after.
struct PotionCase {
  // This is appended to "Red Potion of " to form the full name, and the identified opening message
  // names it.
  const char* kind;
  // Dice values handed to ScriptedRandom in order; the list is empty for kinds that roll nothing.
  std::vector<long long> draws;
  // Runs after Baseline and before the potion is chosen, for example to set up poisoning.
  std::function<void()> before;
  std::function<void()> after;
  std::vector<std::string> messages;  // after the first line
};

// Each kind is quaffed twice, once under the shown name Red Potion and once identified, and only
// the opening message differs between the two runs. Against Baseline, Weakness, Poison, Sleep,
// Slowness and Haste Self give their draw plus 3 turns (12 gives 15, 1 gives 4), and
// Invulnerability gives its draw plus 10.
TEST_F(ItemUseTest, EveryPotionKindDoesItsOwnThing) {
  // A const reference, so each after lambda reads Player as it stands when the lambda runs.
  const PlayerState& p = Player;
  auto none = [] {};
  const PotionCase cases[] = {
      {"Cure Light Wounds", {5}, none, [&] { EXPECT_EQ(p.HitPoints, 22); }, {}},
      {"Cure Serious Wounds", {30}, none, [&] { EXPECT_EQ(p.HitPoints, 30); }, {}},
      {"Cure Critical Wounds", {1}, none, [&] { EXPECT_EQ(p.HitPoints, 30); }, {}},
      {"Healing", {}, none, [&] { EXPECT_EQ(p.HitPoints, 30); }, {">A warm glow spreads throughout your body."}},
      {"Restore Life Levels", {}, [] { Player.PoisonedTurns = 4; },
       [&] {
         // With poison set beforehand, this potion clears it, fills hit points and returns every
         // statistic to 14. Only this poisoned row expects the extra message.
         EXPECT_EQ(p.HitPoints, 30);
         EXPECT_EQ(p.PoisonedTurns, 0);
         for (int16_t s : {p.STR, p.INT, p.WIS, p.DEX, p.CON, p.CHA}) EXPECT_EQ(s, 14);
       },
       {">You feel great !"}},
      {"Restore Life Levels", {}, none, [&] { EXPECT_EQ(p.STR, 14); }, {}},
      {"Slime Mold Juice", {}, none, none, {">You feel a bit sick."}},
      {"Weakness", {12}, none, [&] { EXPECT_EQ(p.WeakenedTurns, 15); }, {">You feel faint."}},
      {"Poison", {7}, none, [&] { EXPECT_EQ(p.PoisonedTurns, 10); }, {">You feel violently ill. "}},
      {"Slowness", {1}, none, [&] { EXPECT_EQ(p.SlowedTurns, 4); }, {">You feel slowed down. "}},
      {"Apple Juice", {}, none, none, {">You no longer feel thirsty."}},
      {"Water", {}, none, none, {">You no longer feel thirsty."}},
      {"Sleep", {12}, none, [&] { EXPECT_EQ(p.AsleepTurns, 15); }, {">You fall asleep. "}},
      {"Blindness", {2}, none,
       [&] {
         EXPECT_EQ(p.BlindTurns, 5);
         // Sight is reset before each run, so this flag can only come from the Blindness potion.
         EXPECT_TRUE(Sight.SeenMapHeld);
       },
       {">You are covered by a veil of darkness."}},
      {"Confusion", {12, 6}, none,
       [&] {
         // Confusion draws twice: 12 gives 15 confused turns, and the second draw of 6 takes hit
         // points from 10 to 17. Drunkenness ends at 3.
         EXPECT_EQ(p.ConfusedTurns, 15);
         EXPECT_EQ(p.HitPoints, 17);
         EXPECT_EQ(p.Drunkenness, 3);
       },
       {">Hey!  This is good stuff!  * Hic *"}},
      {"Salt Water", {}, none, none, {">You wish you hadn't."}},
      {"Haste Self", {1}, none, [&] { EXPECT_EQ(p.HastedTurns, 4); }, {">Everything slows down around you."}},
      {"Invulnerability", {1}, none, [&] { EXPECT_EQ(p.Invulnerable, 11); }, {">Your skin is covered in scales !"}},
      {"Invulnerability", {10}, none, [&] { EXPECT_EQ(p.Invulnerable, 20); }, {">Your skin is covered in scales !"}},
      {"Heroism", {25}, none,
       [&] {
         // A draw of 25 gives 50 heroism turns, and both the maximum and current hit points rise
         // by 10, from 30 to 40 and from 10 to 20.
         EXPECT_EQ(p.HeroismTurns, 50);
         EXPECT_EQ(p.MaxHitPoints, 40);
         EXPECT_EQ(p.HitPoints, 20);
       },
       {">You feel like a hero !"}},
      {"Awesomeness", {1}, none,
       [&] {
         // A draw of 1 gives 26 turns, and both the maximum and current hit points rise by 20.
         EXPECT_EQ(p.AwesomenessTurns, 26);
         EXPECT_EQ(p.MaxHitPoints, 50);
         EXPECT_EQ(p.HitPoints, 30);
       },
       {">You feel like a demi-god !"}},
      {"Resist Heat", {10}, none,
       [&] {
         EXPECT_TRUE(p.ResistFire);
         // Resistances last ten turns more than the draw: 10 gives 20 here, and Resist Cold's 1
         // gives 11.
         EXPECT_EQ(p.ResistFireTurns, 20);
       },
       {}},
      {"Resist Cold", {1}, none,
       [&] {
         EXPECT_TRUE(p.ResistCold);
         EXPECT_EQ(p.ResistColdTurns, 11);
       },
       {}},
      {"Detect Invisible", {12}, none,
       [&] {
         EXPECT_TRUE(p.SeeInvisible);
         EXPECT_EQ(p.SeeInvisibleTurns, 24);
       },
       {}},
      {"Slow Poison", {}, [] { Player.PoisonedTurns = 4; }, [&] { EXPECT_EQ(p.PoisonedTurns, 4); },
       {">You feel slightly better."}},
      {"Neutralize Poison", {}, [] { Player.PoisonedTurns = 4; },
       [&] {
         EXPECT_EQ(p.PoisonedTurns, 4) << "it only makes you vomit";
         // RecordPackCalls, set up in the loop, is what lets PackRecorded see the DropVomit call.
         EXPECT_TRUE(PackRecorded("DropVomit"));
         EXPECT_EQ(TimesPlayed("Vomit"), 1);
       },
       {">The potion makes you vomit!"}},
      {"Infra-Vision", {}, none, none, {">There is a tingling sensation around your eyes."}},
      {"Gain Strength", {}, none,
       [&] {
         // Gain Strength raises both the current and the maximum value by one; Gain Intelligence
         // is checked only on its maximum.
         EXPECT_EQ(p.STR, 11);
         EXPECT_EQ(p.MaxSTR, 15);
       },
       {">You feel more powerful."}},
      {"Restore Strength", {}, none, [&] { EXPECT_EQ(p.STR, 14); }, {">You feel your strength returning."}},
      {"Gain Intelligence", {}, none, [&] { EXPECT_EQ(p.MaxINT, 15); }, {">You think of a great new idea."}},
      {"Lose Intelligence", {}, none,
       [&] {
         // Losing intelligence lowers both the current value and the maximum by one, from 10 to 9
         // and from 14 to 13.
         EXPECT_EQ(p.INT, 9);
         EXPECT_EQ(p.MaxINT, 13);
       },
       {">Your mind suddendly feels clouded."}},
      {"Restore Intelligence", {}, none, [&] { EXPECT_EQ(p.INT, 14); }, {">Your mind feels sharper."}},
      {"Gain Wisdom", {}, none, [&] { EXPECT_EQ(p.WIS, 11); }, {">A profound thought crosses your mind."}},
      {"Lose Wisdom", {}, none, [&] { EXPECT_EQ(p.WIS, 9); }, {">Your mind obscures for a while."}},
      {"Restore Wisdom", {}, none, [&] { EXPECT_EQ(p.WIS, 14); }, {">You feel your wisdom returning."}},
      {"Charisma", {1}, none, [&] { EXPECT_EQ(p.CHA, 11); }, {">You're kind of cute aren't you !"}},
      {"Charisma", {2}, none, none, {">Ever thought of posing for chain mail underwear catalogs ?"}},
      {"Ugliness", {1}, none, [&] { EXPECT_EQ(p.CHA, 9); }, {">Trolls will now mistake you for a distant relation."}},
      {"Ugliness", {2}, none, none, {">Children will now scream upon sight of you."}},
      {"Restore Charisma", {}, none, [&] { EXPECT_EQ(p.CHA, 14); }, {">You feel your looks coming back."}},
      {"Gain Constitution", {}, none, [&] { EXPECT_EQ(p.CON, 11); }, {">You feel tingly for a moment."}},
      {"Gain Experience", {}, none, [&] { EXPECT_EQ(p.ExpPoints, 1510); }, {">You feel more experienced."}},
      {"Gain Dexterity", {}, none, [&] { EXPECT_EQ(p.DEX, 11); }, {">You feel more limber!"}},
      {"Restore Dexterity", {}, none, [&] { EXPECT_EQ(p.DEX, 14); }, {">You feel less clumsy."}},
      {"Restore Constitution", {}, none, [&] { EXPECT_EQ(p.CON, 14); }, {">You feel your health returning!"}},
      {"Lose Experience", {500}, none, [&] { EXPECT_EQ(p.ExpPoints, 700); }, {">Your memory becomes cloudy ..."}},
      {"Restore Mana", {}, none, [&] { EXPECT_EQ(p.ManaPoints, 8); }, {}},
      {"Nothing Known", {}, none, [&] { EXPECT_EQ(p.HitPoints, 10); }, {}},
  };
  for (const PotionCase& c : cases) {
    for (bool identified : {false, true}) {
      SCOPED_TRACE(std::string(c.kind) + (identified ? ", identified" : ""));
      // ResetGame clears what the previous run left behind; Baseline and a fresh Sight then
      // restore the starting player.
      ResetGame();
      Baseline();
      Sight = SightState{};
      // Pack calls are recorded only from here on, so the vomit check sees this run's call alone.
      RecordPackCalls();
      LabelsWritten().clear();
      sys->played.clear();
      sys->now += 5000;
      c.before();
      const std::string full = std::string("Red Potion of ") + c.kind;
      // Unidentified, the pack shows only Red Potion while the full name still carries the kind,
      // and the same effect is expected either way.
      const int slot = Choose(identified ? full : "Red Potion", full, "Potion");
      Cmd.Pending.Set(PendingCommand::Quaff);
      {
        ScriptedRandom r{c.draws};
        ProcessQuaff();
      }
      c.after();
      // Identified, the opening message names the potion without its colour; unidentified, it says
      // only Potion.
      std::vector<std::string> expected{identified ? ">You quaff the Potion of " + std::string(c.kind) + "."
                                                   : std::string(">You quaff the Potion.")};
      expected.insert(expected.end(), c.messages.begin(), c.messages.end());
      EXPECT_EQ(MessagesShown(), expected);
      EXPECT_TRUE(UsedUp(slot));
      EXPECT_EQ(TimesPlayed("Quaffing"), 1);
      EXPECT_FALSE(Cmd.QuaffMode());
      // Unlike eating, quaffing closes the inventory screen.
      EXPECT_FALSE(Screens.InventoryOpen);
    }
  }
}

// Two potions share a shown name. Quaffing row 1 heals fully but neither identifies nor renames
// the other one.
TEST_F(ItemUseTest, AnUnidentifiedHealingPotionHealsAndLeavesTheOthersUnnamed) {
  Choose("Red Potion", "Red Potion of Healing", "Potion");
  const int other = CarryItem("Red Potion", "Red Potion of Healing", "Potion", "43");
  Cmd.Pending.Set(PendingCommand::Quaff);
  ProcessQuaff();
  EXPECT_EQ(Player.HitPoints, 30);
  // The CurHP label is rewritten with the healed value.
  EXPECT_EQ(LabelsWritten()["CurHP"], "30");
  EXPECT_EQ(MessagesShown().front(), ">You quaff the Potion.");
  EXPECT_EQ(Inventory[other].Name, "Red Potion");
  EXPECT_FALSE(Inventory[other].Identified);
  // The list's first row still reads only the shown name.
  EXPECT_EQ(CurInv.Row(1)->Text, "Red Potion");
}

// The gain is half the points, rounded half to even, plus 10, and at most 100000. So 0 gains 10,
// 1000 gains 510 and 199978 gains 99989 plus 10. At ten million points nothing is gained and
// nothing is said.
TEST_F(ItemUseTest, ExperienceComesByHalvesUpToAHundredThousand) {
  struct Case {
    int32_t before, after;
    bool told;
  };
  const Case cases[] = {
      {0, 10, true},
      {199978, 199978 + 99999, true},
      {199979, 199979 + 100000, true},  // 99989.5 rounds to the even 99990
      {9999999, 9999999 + 100000, true},
      {10000000, 10000000, false},      // at the cap nothing is gained
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    EmptyPack();
    Messages = MessageState{};
    Player.ExpPoints = c.before;
    Choose("Red Potion", "Red Potion of Gain Experience", "Potion");
    Cmd.Pending.Set(PendingCommand::Quaff);
    ProcessQuaff();
    EXPECT_EQ(Player.ExpPoints, c.after);
    EXPECT_EQ(WasShown(">You feel more experienced."), c.told);
    EXPECT_TRUE(CurInv.Count() == 0) << "used up either way";
  }
}

TEST_F(ItemUseTest, LosingExperienceAtNoneDrainsNothing) {
  Player.ExpPoints = 0;
  Player.ExpLevel = 1;
  Choose("Red Potion", "Red Potion of Lose Experience", "Potion");
  Cmd.Pending.Set(PendingCommand::Quaff);
  {
    // No draws are scripted for this case.
    ScriptedRandom none{};
    ProcessQuaff();
  }
  EXPECT_EQ(Player.ExpPoints, 0);
  EXPECT_EQ(Player.ExpLevel, 1);
}

// Heroism adds 10 to both the maximum and current hit points; starting from 32760, both stop at
// 32767, the top of the int16_t range.
TEST_F(ItemUseTest, RepeatedHeroismHoldsTheMaximumInRange) {
  Player.MaxHitPoints = 32760;
  Player.HitPoints = 32760;
  Choose("Red Potion", "Red Potion of Heroism", "Potion");
  Cmd.Pending.Set(PendingCommand::Quaff);
  {
    ScriptedRandom r{1};
    ProcessQuaff();
  }
  EXPECT_EQ(Player.MaxHitPoints, 32767);
  EXPECT_EQ(Player.HitPoints, 32767);
}

// Each pint heals its first draw plus one and adds one point of drunkenness. From drunkenness 4
// up, a second draw sets the confused turns and You're drunk is added. For example, drunkenness 4
// with draws 1 and 7 gives 12 hit points and 7 confused turns.
TEST_F(ItemUseTest, AleMakesYouDrunkFromTheFifthPint) {
  struct Case {
    int16_t drunkenness;
    std::vector<long long> draws;  // healing, then the confusion's length
    int16_t hpAfter;
    bool drunk;
  };
  const Case cases[] = {
      {0, {3}, 14, false},
      {3, {2}, 13, false},
      {4, {1, 7}, 12, true},
      {9, {3, 5}, 14, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drunkenness);
    EmptyPack();
    Baseline();
    Messages = MessageState{};
    sys->played.clear();
    sys->now += 5000;
    Player.Drunkenness = c.drunkenness;
    Player.ConfusedTurns = 0;
    // Ale has the type Ale, not Potion, and quaffing still accepts it.
    const int slot = Choose("Pint of Ale", "Pint of Ale", "Ale");
    Cmd.Pending.Set(PendingCommand::Quaff);
    {
      ScriptedRandom r{c.draws};
      ProcessQuaff();
    }
    EXPECT_EQ(Player.HitPoints, c.hpAfter);
    EXPECT_EQ(Player.Drunkenness, c.drunkenness + 1);
    EXPECT_EQ(Player.ConfusedTurns, c.drunk ? c.draws[1] : 0);
    std::vector<std::string> expected{">You quaff a pint of Jester's Finest.", ">Hic !"};
    if (c.drunk) expected.push_back(">You're drunk !");
    EXPECT_EQ(MessagesShown(), expected);
    // At least one quaffing sound is required here, not exactly one.
    EXPECT_GE(TimesPlayed("Quaffing"), 1);
    EXPECT_TRUE(UsedUp(slot));
  }
}

// An Apple is Food, so quaffing it is refused. It stays in the pack, but the command still ends,
// and both the screen and the prompt are cleared.
TEST_F(ItemUseTest, WhatIsNoDrinkStaysButTheScreenCloses) {
  const int slot = Choose("Apple", "Apple", "Food");
  Cmd.Pending.Set(PendingCommand::Quaff);
  InventoryWindow()["SpecOp"].Caption = "QUAFF - Which item ?";
  ProcessQuaff();
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">You cannot quaff that !"});
  EXPECT_EQ(Inventory[slot].Name, "Apple");
  EXPECT_EQ(CurInv.Count(), 1);
  EXPECT_FALSE(Cmd.QuaffMode());
  EXPECT_FALSE(Screens.InventoryOpen);
  EXPECT_EQ(InventoryWindow()["SpecOp"].Caption, "");
}

}  // namespace
}  // namespace vx
