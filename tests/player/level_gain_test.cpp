/*
 * Checks one-turn regeneration, level gains, spell picks, spell learning and the confused player's
 * random move. RegeneratePlayer stands for one turn: it recomputes both regeneration intervals
 * from the level, drained CON and INT and the Regeneration item, then adds points when a counter
 * reaches its interval. GainLevel raises the level, trims the points, grows both maxima, updates
 * the labels and offers a new spell pick. CheckNewSpells first restores forgotten spells and then
 * counts new picks. Every test starts from the equipment fixture with sixteen spells named and
 * only Magic Missile learned.
 */
#include "player/level_gain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timers.h"
#include "core/windows.h"
#include "equip_fixture.h"
#include "kit/scripted_random.h"
#include "magic/effects.h"
#include "magic/spell_book.h"
#include "player/regeneration.h"

namespace vx {
namespace {

// Slot 1 of LearnedSpells and SpellTable both hold Magic Missile and SpellsKnown is 1, so every
// pick count below starts from one known spell.
class LevelGainTest : public EquipTest {
 protected:
  void SetUp() override {
    EquipTest::SetUp();
    const char* spells[] = {"Magic Missile", "Detect Monsters", "Phase Door", "Light Room",
                            "Cure Light Wounds", "Find Traps", "Stinking Cloud", "Confusion",
                            "Lightning Bolt", "Sleep", "Frost Bolt", "Remove Curse",
                            "Teleport Self", "Fire Bolt", "Identify", "Recall"};
    // The spell table is indexed from 1 to 16, not from 0.
    for (int i = 1; i <= 16; ++i) SpellTable[i].Name = spells[i - 1];
    LearnedSpells[1] = "Magic Missile";
    SpellTable[1].Learned = true;
    Player.SpellsKnown = 1;
  }
};

// At level 1 with no item the intervals are 5 and 15 turns. Over 30 turns hit points go from 5 to
// 11 and mana from 0 to 2, and each new value reaches its label.
TEST_F(LevelGainTest, ANewCharacterRegainsAHitPointEveryFifthTurnAndManaEveryFifteenth) {
  Player.HitPoints = 5;
  Player.ManaPoints = 0;
  std::vector<int> hpTurns, manaTurns;
  for (int turn = 1; turn <= 30; ++turn) {
    const int16_t hp = Player.HitPoints, mana = Player.ManaPoints;
    // One call stands for one turn.
    RegeneratePlayer();
    if (Player.HitPoints != hp) {
      EXPECT_EQ(Player.HitPoints, hp + 1);
      hpTurns.push_back(turn);
    }
    if (Player.ManaPoints != mana) {
      EXPECT_EQ(Player.ManaPoints, mana + 1);
      manaTurns.push_back(turn);
    }
  }
  EXPECT_EQ(hpTurns, (std::vector<int>{5, 10, 15, 20, 25, 30}));
  EXPECT_EQ(manaTurns, (std::vector<int>{15, 30}));
  EXPECT_EQ(Player.HPRegenInterval, 5);
  EXPECT_EQ(Player.ManaRegenInterval, 15);
  EXPECT_EQ(shown["CurHP"].Caption, "11");
  EXPECT_EQ(shown["CurMana"].Caption, "2");
}

// At level 1 each drained point of CON adds a turn to the hit point interval and each point of INT
// adds one to the mana interval: a CON drain of 3 turns 5 into 8, and an INT drain of 2 turns 15
// into 17. At level 8 with the item, the same drains still leave 3 and 7.
TEST_F(LevelGainTest, RegenerationIntervalsFollowLevelDrainAndAWornRegenerationItem) {
  struct Case {
    int16_t level;
    bool item;
    int16_t conDrain, intDrain;
    int16_t hp, mana;
  };
  const Case cases[] = {
      {1, false, 0, 0, 5, 15},  {1, false, 3, 0, 8, 15},  {1, false, 0, 2, 5, 17}, {8, true, 0, 0, 3, 7},
      {8, true, 3, 3, 3, 7},    {12, false, 0, 0, 3, 9},  {20, false, 0, 0, 3, 5}, {40, true, 0, 0, -5, -25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.item ? " with item" : ""));
    Player.ExpLevel = c.level;
    Player.Regeneration = c.item;
    // Drain is set as the gap below the permanent maximum.
    Player.CON = static_cast<int16_t>(Player.MaxCON - c.conDrain);
    Player.INT = static_cast<int16_t>(Player.MaxINT - c.intDrain);
    RegeneratePlayer();
    EXPECT_EQ(Player.HPRegenInterval, c.hp);
    EXPECT_EQ(Player.ManaRegenInterval, c.mana);
  }
}

// When both intervals are reached every turn, each gain is a tenth of the maximum, rounded half to
// even. A gain of 20 from 195 is capped at 200, and a gain of 4.5 from a maximum of 45 becomes 4.
// Both counters then restart at 0.
TEST_F(LevelGainTest, RegenerationStopsAtTheMaximaAndGivesATenth) {
  Player.Regeneration = true;
  Player.ExpLevel = 40;  // every turn
  Player.MaxHitPoints = 200;
  Player.HitPoints = 195;
  Player.MaxManaPoints = 45;
  Player.ManaPoints = 10;
  RegeneratePlayer();
  EXPECT_EQ(Player.HitPoints, 200);
  EXPECT_EQ(Player.ManaPoints, 14);  // 4.5 rounds to 4
  EXPECT_EQ(Player.HPRegenCount, 0);
  EXPECT_EQ(Player.ManaRegenCount, 0);
}

// After Fresh, a gain to level 2 keeps 30 or 45 points but cuts 46 and 100 down to 25. The Exp
// label is checked only when the points changed.
TEST_F(LevelGainTest, ALevelGainKeepsPointsBelowTheNextThresholdAndCutsThoseAbove) {
  struct Case {
    int32_t points;
    int32_t after;
  };
  for (Case c : {Case{30, 30}, {45, 45}, {46, 25}, {100, 25}}) {
    SCOPED_TRACE(c.points);
    Fresh();
    Player.ExpPoints = c.points;
    GainLevel();
    EXPECT_EQ(Player.ExpLevel, 2);
    EXPECT_EQ(Player.ExpPoints, c.after);
    if (c.after != c.points) {
      EXPECT_EQ(shown["Exp"].Caption, std::to_string(c.after));
    }
  }
}

// A gain also clears both regeneration counters and writes the level, title and maxima to their
// labels. The maxima labels carry a leading slash.
TEST_F(LevelGainTest, ALevelGainRaisesTheMaximaAndShowsTheNewLevel) {
  Player.MaxINT = 14;
  Player.HPRegenCount = 3;
  Player.ManaRegenCount = 9;
  GainLevel();
  EXPECT_EQ(Player.MaxHitPoints, 14);
  EXPECT_EQ(Player.HitPoints, 12);
  EXPECT_EQ(Player.MaxManaPoints, 5);
  EXPECT_EQ(Player.HPRegenCount, 0);
  EXPECT_EQ(Player.ManaRegenCount, 0);
  EXPECT_EQ(shown["PlayerLevel"].Caption, "2");
  EXPECT_EQ(shown["PlayerTitle"].Caption, "Apprentice");
  EXPECT_EQ(shown["MaxHP"].Caption, "/14");
  EXPECT_EQ(shown["MaxMana"].Caption, "/5");
  EXPECT_EQ(MessagesShown(), (std::vector<std::string>{">Welcome to Level 2", ">You may learn a new spell !"}));
  EXPECT_EQ(Player.SpellsToLearn, 1);
  // The gain ends with a pause of 300, the last sleep recorded.
  ASSERT_FALSE(sys->sleeps.empty());
  EXPECT_EQ(sys->sleeps.back(), 300u);
}

// The rise equals the level at level 2 and is one less from level 3 up: 3 gives 2, 10 gives 9, 40
// gives 39.
TEST_F(LevelGainTest, TheMaximaGrowByTheLevelOrOneLess) {
  struct Case {
    int16_t level;
    int16_t rise;
  };
  for (Case c : {Case{2, 2}, {3, 2}, {4, 3}, {10, 9}, {40, 39}}) {
    SCOPED_TRACE(c.level);
    Player.ExpLevel = c.level;
    Player.MaxHitPoints = 50;
    Player.MaxManaPoints = 20;
    RaiseMaxHP();
    RaiseMaxMana();
    EXPECT_EQ(Player.MaxHitPoints, 50 + c.rise);
    EXPECT_EQ(Player.MaxManaPoints, 20 + c.rise);
  }
}

// Level 40 is the last. The step from 39 keeps all 20000000 points, and a further gain at 40
// changes nothing and shows nothing. A BadIndexCount of zero shows that neither table was read
// past its end.
TEST_F(LevelGainTest, TheLastLevelIsTheEndOfTheTables) {
  Player.ExpLevel = 39;
  Player.ExpPoints = 20000000;
  GainLevel();
  EXPECT_EQ(Player.ExpLevel, 40);
  EXPECT_EQ(Player.ExpPoints, 20000000);
  EXPECT_EQ(shown["PlayerTitle"].Caption, "Wizard Lord");
  const PlayerState before = Player;
  MessageLines = {};
  GainLevel();
  EXPECT_EQ(Player.ExpLevel, 40);
  EXPECT_EQ(Player.MaxHitPoints, before.MaxHitPoints);
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(ExpTable.BadIndexCount(), 0);
  EXPECT_EQ(Titles.BadIndexCount(), 0);
}

// At level 3 with one spell known, three are allowed and two remain to learn. With MaxINT 6 the
// allowed count comes out as 1, leaving no pick and no message.
TEST_F(LevelGainTest, NewSpellPicksFollowTheLevel) {
  Player.ExpLevel = 3;
  CheckNewSpells();
  EXPECT_EQ(Player.SpellsAllowed, 3);
  EXPECT_EQ(Player.SpellsToLearn, 2);
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">You may learn a new spell !"});
  // A weak mind still allows one.
  MessageLines = {};
  Player.MaxINT = 6;
  CheckNewSpells();
  EXPECT_EQ(Player.SpellsAllowed, 1);
  EXPECT_EQ(Player.SpellsToLearn, 0);
  EXPECT_TRUE(MessagesShown().empty());
}

// Below a permanent INT of 7 no spell is allowed at any level. From 7 up, the count equals the
// level.
TEST_F(LevelGainTest, SpellsAllowedFollowTheLevelOnlyWithIntelligenceOfSevenOrMore) {
  struct Case {
    int16_t maxInt, level, allowed;
  } cases[] = {{6, 1, 0}, {6, 40, 0}, {3, 12, 0}, {7, 5, 5}, {7, 1, 1}, {18, 40, 40}};
  for (const Case& c : cases) {
    Player.MaxINT = c.maxInt;
    Player.INT = 18;  // the permanent value decides, not the current one
    Player.ExpLevel = c.level;
    UpdateSpellsAllowed();
    EXPECT_EQ(Player.SpellsAllowed, c.allowed) << "INT " << c.maxInt << ", level " << c.level;
  }
}

// Spell 3 is learned but forgotten. At level 3 it is remembered first, so SpellsKnown becomes 2,
// only one new pick remains, and the remembered spell becomes the current effect.
TEST_F(LevelGainTest, ForgottenSpellsComeBackBeforeNewPicks) {
  LearnedSpells[2] = "Phase Door";
  SpellTable[3].Learned = true;
  SpellTable[3].Forgotten = true;
  Player.ExpLevel = 3;
  CheckNewSpells();
  EXPECT_FALSE(SpellTable[3].Forgotten);
  EXPECT_EQ(Player.SpellsKnown, 2);
  EXPECT_EQ(Player.SpellsToLearn, 1);
  EXPECT_EQ(MessagesShown(), (std::vector<std::string>{">Old memories come back to you !", ">You may learn a new spell !"}));
  EXPECT_EQ(SpellFx.CurrentEffect, "Phase Door");
}

// With all sixteen learned and two forgotten, level 25 only restores those two. No pick is offered
// beyond sixteen, and LearnedSpells is never indexed out of range.
TEST_F(LevelGainTest, SpellPicksStopAtTheSixteenthSpell) {
  for (int i = 1; i <= 16; ++i) {
    LearnedSpells[i] = SpellTable[i].Name;
    SpellTable[i].Learned = true;
  }
  SpellTable[15].Forgotten = SpellTable[16].Forgotten = true;
  Player.SpellsKnown = 14;
  Player.ExpLevel = 25;
  CheckNewSpells();
  EXPECT_EQ(Player.SpellsKnown, 16);
  EXPECT_EQ(Player.SpellsToLearn, 0);
  EXPECT_FALSE(SpellTable[15].Forgotten);
  EXPECT_FALSE(SpellTable[16].Forgotten);
  EXPECT_EQ(LearnedSpells.BadIndexCount(), 0);
  EXPECT_EQ(MessagesShown(), (std::vector<std::string>{">Old memories come back to you !",
                                                  ">Old memories come back to you !"}));
  // At sixteen a later level brings nothing.
  MessageLines = {};
  Player.ExpLevel = 26;
  CheckNewSpells();
  EXPECT_EQ(Player.SpellsToLearn, 0);
  EXPECT_TRUE(MessagesShown().empty());
}

// The search includes the last slot, 16.
TEST_F(LevelGainTest, ForgottenSpellsAreFoundInTheSpellTable) {
  EXPECT_FALSE(HasForgottenSpell());
  SpellTable[16].Forgotten = true;
  EXPECT_TRUE(HasForgottenSpell());
}

// Three states are checked in order. With no book, the missing-book message shows and learn mode
// stays off. With a book but no picks, the player is told all spells are learned and the spells
// screen stays closed. With a book and a pick, the spells window opens and learn mode starts.
TEST_F(LevelGainTest, LearningNeedsABookAndAPick) {
  Player.SpellsToLearn = 2;
  LearnNewSpell();
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">You seem to be missing a spell book !"});
  EXPECT_FALSE(Cmd.LearnMode());

  MessageLines = {};
  Carry(2, "Beginner's Magik", "200");
  Player.SpellsToLearn = 0;
  LearnNewSpell();
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">You have learned all the spells that you can."});
  EXPECT_FALSE(Screens.SpellsOpen);

  MessageLines = {};
  Player.SpellsToLearn = 1;
  LearnNewSpell();
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">Select which spell you wish to learn."});
  EXPECT_TRUE(Cmd.LearnMode());
  EXPECT_TRUE(Screens.SpellsOpen);
  // Entering learn mode sets Timer1 to the pack interval.
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Pack);
  EXPECT_EQ(ListRowCount(SpellBooksListView()), 1);
  Window* w = FindWindow(kSpellsWindow);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->Place, (Rect{150, 150, 1000, 640}));
}

// Rolls 1 to 9 follow the keypad layout: the arrow keys sit at 2, 4, 6 and 8, and the numbered
// keypad keys sit at 1, 3, 5, 7 and 9.
TEST_F(LevelGainTest, AConfusedPlayersKeyFollowsTheKeypad) {
  const char* keys[] = {"DIK_NUMPAD1", "DIK_DOWN",    "DIK_NUMPAD3", "DIK_LEFT",   "DIK_NUMPAD5",
                        "DIK_RIGHT",   "DIK_NUMPAD7", "DIK_UP",      "DIK_NUMPAD9"};
  for (int roll = 1; roll <= 9; ++roll) {
    ScriptedRandom r{roll};
    EXPECT_EQ(RandomMoveKey(), keys[roll - 1]) << roll;
  }
}

}  // namespace
}  // namespace vx
