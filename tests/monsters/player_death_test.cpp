/*
 * Checks what follows a player's death. The killing blow finishes its own steps, such as the
 * poison. The death sequence is only queued while an action is under way, and it runs when events
 * are pumped. That sequence wipes the character and brings back the start menu. A new game then
 * starts clean, and a repeated death within one action plays the sequence once. The fixture sets
 * many values away from their defaults so each reset can be seen.
 */
#include "monsters/player_death.h"

#include "combat_test.h"
#include "core/state.h"
#include "core/windows.h"
#include "monsters/melee.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "player/new_player.h"
#include "shops/shops.h"

namespace vx {
namespace {

class PlayerDeathTest : public CombatTest {
 protected:
  // Every value set here differs from what a wiped or new character holds, so the wipe test can
  // see each one return to its default.
  void SetUp() override {
    CombatTest::SetUp();
    Window& menu = CreateWindow(kStartMenuWindow);
    HideWindow(menu);
    Window& creation = CreateNewPlayerWindow();
    SetText(creation["NewPlayerName"], "Mirabel");
    creation["NewSTR"].Caption = "12";
    // A game well under way.
    World.Turn = 812;
    World.PreviousDepth = 4;
    Shops.ShopStartUp = false;
    // Input is left acquired with a key pending so the death's release of input shows up as a
    // change.
    Input.Acquired = true;
    Input.NoKeyPending = false;
    // Spell 2 learned and spell 3 forgotten let the wipe check clear both flags and the
    // learned-spell name.
    SpellTable[2].Learned = true;
    SpellTable[3].Forgotten = true;
    LearnedSpells[2] = SpellTable[2].Name;
    for (const char* kind : {"Kobold", "Orc", "Rattle Zombie"}) Learn(kind);
    ShowMessage(">You feel a draught.", "Brown");
    // A poisoner beside the player, who has 3 hit points left.
    poisoner = AddMonster("Orc");
    Monster& m = Current(poisoner);
    m.AttackTypes = "P+N";
    m.AttackDesc = "4,1";
    m.DamRoll = 1, m.DamSides = 6;
    // With 3 hit points, the scripted 5 damage is enough to kill.
    Player.HitPoints = 3;
    Player.Luck = 0;
  }
  // The poison bite kills: the roll, 5 damage, then the poison's own draw.
  void BittenToDeath() {
    // The scope stands for the key or step that caused the bite; while it lives, the death is
    // queued rather than run.
    ActionScope action;
    // The scripted draws are used in order, so adding or moving a draw in the attack would shift
    // every value after it.
    ScriptedRandom r{20, 1, 5, 2};
    MonsterAttack();
  }
  int poisoner = 0;
};

// The death is split into two parts: what happens at once inside the action, and what runs later
// from the event pump.
TEST_F(PlayerDeathTest, TheKillingBiteFinishesThenTheDeathRunsAfterTheAction) {
  BittenToDeath();
  // The bite's own steps after the damage ran; the second attack did not.
  EXPECT_TRUE(World.PlayerDeadFlag);
  EXPECT_GT(Player.PoisonedTurns, 0);
  EXPECT_TRUE(Shown(">You feel very sick.", "Green"));
  EXPECT_EQ(World.KillerName, "Orc");
  EXPECT_FALSE(Input.Acquired) << "no key reaches the game from the killing blow on";
  EXPECT_TRUE(Input.NoKeyPending);
  // The sound has not played yet, which shows that the sequence is still queued when the action
  // ends.
  EXPECT_EQ(TimesPlayed("AaarghLong"), 0);

  const uint64_t t0 = sys->now;
  DoEvents();  // the pump runs the queued sequence once nothing is under way
  // The sequence advances the simulated clock by exactly 9000 ms, so a change to its waits shows
  // here.
  EXPECT_EQ(sys->now - t0, 9000u);
  EXPECT_EQ(TimesPlayed("AaarghLong"), 1);
  EXPECT_EQ(TimesPlayed("PlayerDies"), 1);
  // An Orc kill gets no laugh; the Preacher Troll test below checks the other case.
  EXPECT_EQ(TimesPlayed("EvilLaugh"), 0);
  EXPECT_TRUE(Shown("GAME OVER"));
  EXPECT_TRUE(Shown("by a Orc"));
  EXPECT_TRUE(Shown(" on Level 5"));
}

// The wipe is checked field by field after the whole sequence has run, including a command left
// pending before the death.
TEST_F(PlayerDeathTest, TheDeadCharacterIsWipedAndTheStartMenuIsBack) {
  // A command the dead character had begun must not wait in the next game.
  Cmd.Pending.Set(PendingCommand::Quaff);
  BittenToDeath();
  RunUnwound();
  // After the wipe, both the map position and the view position read 99.
  EXPECT_EQ(Player.PlayerX, 99);
  EXPECT_EQ(Player.PlayerY, 99);
  EXPECT_EQ(View.PFPlayerX, 99);
  EXPECT_EQ(View.PFPlayerY, 99);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(MessageLines[n].Text, "") << n;
    EXPECT_EQ(MessageLines[n].Colour, "") << n;
  }
  Window& creation = *FindWindow(kNewPlayerWindow);
  EXPECT_EQ(creation["NewPlayerName"].Text, "");
  EXPECT_EQ(creation["NewSTR"].Caption, "");
  for (int s = 1; s <= kPackSlots; ++s) EXPECT_EQ(Inventory[s].Name, "") << s;
  // Both the pack slots and the current inventory count must be empty, so neither can carry items
  // into the next game.
  EXPECT_EQ(CurInv.Count(), 0);
  EXPECT_EQ(EquipWeapon.Name, "");
  for (int i = 1; i <= kMaxSpells; ++i) {
    EXPECT_FALSE(SpellTable[i].Learned) << i;
    EXPECT_FALSE(SpellTable[i].Forgotten) << i;
    EXPECT_EQ(LearnedSpells[i], "") << i;
  }
  for (int k = 1; k <= kMaxMonsterTypes; ++k) EXPECT_FALSE(MonsterTypes[k].Known) << k;
  EXPECT_EQ(World.Turn, 0);
  EXPECT_EQ(World.CurrentDepth, 0);
  EXPECT_EQ(World.PreviousDepth, 0);
  EXPECT_EQ(World.CurMonstPoint, 0);
  EXPECT_TRUE(Shops.ShopStartUp);
  ASSERT_NE(Label("Depth"), nullptr);
  EXPECT_EQ(Label("Depth")->Caption, "0");
  EXPECT_FALSE(Screens.GameRunning);
  EXPECT_TRUE(Screens.AtStartMenu);
  Window& menu = *FindWindow(kStartMenuWindow);
  EXPECT_TRUE(menu.Visible);
  EXPECT_TRUE(menu.TopMost);
  EXPECT_TRUE(sys->pointerShown);
  EXPECT_TRUE(sys->pointerClip.IsZero());
  // The flag staying set keeps keys ignored between the death and a new character.
  EXPECT_TRUE(World.PlayerDeadFlag) << "the keys stay ignored until a new character";
  EXPECT_EQ(Combat.PlayerDamage, 0);
  EXPECT_EQ(Combat.HarmSource, "");
  // The Quaff set before the bite must not survive into the next game.
  EXPECT_FALSE(Cmd.QuaffMode());
}

// A new character after a death must start from defaults and not from the dead one's leftovers,
// and a later death must work again.
TEST_F(PlayerDeathTest, ANewGameAfterTheDeathStartsClean) {
  BittenToDeath();
  RunUnwound();
  {
    // The scripted values are used up by InitNewPlayer inside this block, before any expectation
    // runs.
    ScriptedRandom keys{9, 3000, 11, 4000};
    InitNewPlayer("Tamsin", StatRoll{10, 15, 12, 11, 13, 9});
  }
  EXPECT_FALSE(World.PlayerDeadFlag);
  EXPECT_EQ(Player.HitPoints, 12);
  EXPECT_EQ(Player.PoisonedTurns, 0);
  EXPECT_EQ(Player.Luck, 4);
  EXPECT_EQ(World.Turn, 0);
  EXPECT_EQ(World.CurrentDepth, 0);
  // Only spell 1 is learned by the new character; spells 2 and 3 from SetUp must not come back.
  EXPECT_TRUE(SpellTable[1].Learned);
  for (int i = 2; i <= kMaxSpells; ++i) EXPECT_FALSE(SpellTable[i].Learned || SpellTable[i].Forgotten) << i;
  for (int k = 1; k <= kMaxMonsterTypes; ++k) EXPECT_FALSE(MonsterTypes[k].Known) << k;
  EXPECT_EQ(Inventory[1].Name, "Dagger (Bodkin)");
  EXPECT_EQ(Inventory[3].Name, "");
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(MessageLines[n].Text, "") << n;
  // A second death in the new game runs its own sequence.
  sys->played.clear();
  Player.HitPoints = 1;
  DamagePlayer(5, "Kobold");
  RunUnwound();
  EXPECT_EQ(TimesPlayed("AaarghLong"), 1);
}

// One action meets several deaths: damage, an explicit PlayerDead and a poison attack. Two unwinds
// then run the queued work, and each sound must still play once. The killer name set to Preacher
// Troll is what brings the laugh.
TEST_F(PlayerDeathTest, APreacherTrollLaughsAndTheSequenceRunsOnceHoweverOftenTheDeathComes) {
  {
    ActionScope action;
    DamagePlayer(50, "Preacher Troll");
    PlayerDead();
    World.KillerName = "Preacher Troll";
    PoisonAttack();
  }
  RunUnwound();
  RunUnwound();
  EXPECT_EQ(TimesPlayed("AaarghLong"), 1);
  EXPECT_EQ(TimesPlayed("PlayerDies"), 1);
  EXPECT_EQ(TimesPlayed("EvilLaugh"), 1);
}

}  // namespace
}  // namespace vx
