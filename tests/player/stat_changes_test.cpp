/*
 * Checks how statistics move. LowerStat and RaiseStat take a name, an amount and a kind, where
 * "Mod" changes only the current value and "Perm" the permanent one too; they then rewrite the
 * label's caption and colour. RestoreStat brings the current value back to the permanent one.
 * DrainExperience lowers points, sets the level from the table, and takes back pending picks and
 * then spells. StatChangeTest reads labels through two helpers, and DrainTest starts with four
 * spells learned.
 */
#include "player/stat_changes.h"

#include "magic/effects.h"
#include "monsters/combat_test.h"

namespace vx {
namespace {

class StatChangeTest : public CombatTest {
 public:
  Color ColourOf(const std::string& label) const {
    const LabelText* l = Label(label);
    // A missing label or colour yields the sentinel {1, 2, 3}, so an unwritten colour fails the
    // comparison instead of reading through a null pointer.
    return l && l->ForeColor ? *l->ForeColor : Color{1, 2, 3};
  }
  std::string Caption(const std::string& label) const {
    const LabelText* l = Label(label);
    return l ? l->Caption : "?";
  }
};

// With a permanent 16, lowering to 7 turns red but lowering to exactly 8 stays normal. Both 4 - 5
// and 16 - 16 stop at 1, and each call plays the attack sound once.
TEST_F(StatChangeTest, LoweringRedBelowHalfNeverBelowOne) {
  Player.MaxSTR = 16;
  struct Case {
    int from, change;
    int to;
    Color colour;
  } cases[] = {{8, -1, 7, kStatRed}, {9, -1, 8, kStatNormal}, {4, -5, 1, kStatRed}, {16, -16, 1, kStatRed}};
  for (const Case& c : cases) {
    Player.STR = static_cast<int16_t>(c.from);
    // The sound log is cleared for each case so the count covers one call only.
    sys->played.clear();
    LowerStat("STR", c.change, "Mod");
    EXPECT_EQ(Player.STR, c.to) << c.from << c.change;
    EXPECT_EQ(Player.MaxSTR, 16);
    EXPECT_EQ(Caption("Str"), std::to_string(c.to));
    EXPECT_EQ(ColourOf("Str"), c.colour) << c.from << c.change;
    EXPECT_EQ(TimesPlayed("StatAttack"), 1);
  }
}

TEST_F(StatChangeTest, APermanentLossLowersBothAndAnUnknownNameOnlySounds) {
  Player.CON = Player.MaxCON = 12;
  LowerStat("CON", -1, "Perm");
  EXPECT_EQ(Player.CON, 11);
  EXPECT_EQ(Player.MaxCON, 11);
  EXPECT_EQ(Caption("Con"), "11");
  labels_.clear();
  sys->played.clear();
  // An unknown name still plays the sound but writes no label, and raising or restoring it writes
  // none either.
  LowerStat("LUCK", -1, "Perm");
  EXPECT_TRUE(labels_.empty());
  EXPECT_EQ(TimesPlayed("StatAttack"), 1);
  RaiseStat("LUCK", 1, "Perm");
  RestoreStat("LUCK");
  EXPECT_TRUE(labels_.empty());
}

TEST_F(StatChangeTest, RaisingRedAtHalfWhiteAtThePermanentValueAndCapped) {
  Player.MaxSTR = 16;
  Player.STR = 5;
  // 5 + 3 reaches 8, exactly half of 16, which is red when raising even though lowering to 8 was
  // not.
  RaiseStat("STR", 3, "Mod");
  EXPECT_EQ(Player.STR, 8);
  EXPECT_EQ(ColourOf("Str"), kStatRed);  // at most half
  RaiseStat("STR", 4, "Mod");
  EXPECT_EQ(ColourOf("Str"), kStatNormal);
  RaiseStat("STR", 4, "Mod");
  EXPECT_EQ(Player.STR, 16);
  EXPECT_EQ(ColourOf("Str"), kStatWhite);
  // A permanent rise takes MaxSTR to 17 and the current value along with it to 17, which is why
  // the next rise of 2 gives 19.
  RaiseStat("STR", 1, "Perm");
  EXPECT_EQ(Player.MaxSTR, 17);
  EXPECT_EQ(ColourOf("Str"), kStatWhite);
  // Above the permanent value the colour stays what it was.
  labels_["Str"].ForeColor = Color{9, 9, 9};
  RaiseStat("STR", 2, "Mod");
  EXPECT_EQ(Player.STR, 19);
  EXPECT_EQ(ColourOf("Str"), (Color{9, 9, 9}));
  EXPECT_EQ(Caption("Str"), "19");
  // Caps: 20 for STR, 19 for the rest.
  Player.STR = 18;
  RaiseStat("STR", 3, "Mod");
  EXPECT_EQ(Player.STR, 20);
  Player.DEX = 18;
  RaiseStat("DEX", 3, "Mod");
  EXPECT_EQ(Player.DEX, 19);
  // RestoreStat sets the current value to the permanent one and colours the label white.
  RestoreStat("DEX");
  EXPECT_EQ(Player.DEX, Player.MaxDEX);
  EXPECT_EQ(ColourOf("Dex"), kStatWhite);
}

TEST_F(StatChangeTest, StrengthCarriesTheLoad) {
  Player.STR = Player.MaxSTR = 18;
  LowerStat("STR", -8, "Mod");
  // (10 - 10) x 3.125 + 20.
  EXPECT_EQ(Player.MaxWeight, 20);
  RaiseStat("STR", 4, "Mod");
  // 4 x 3.125 + 20 = 32.5, to even 32.
  EXPECT_EQ(Player.MaxWeight, 32);
}

class DrainTest : public StatChangeTest {
 protected:
  // Spells 1 to 4 are marked learned both in LearnedSpells and in their table entries, with no
  // picks pending, so each drain starts from four known spells.
  void SetUp() override {
    StatChangeTest::SetUp();
    for (int i = 1; i <= 4; ++i) {
      LearnedSpells[i] = SpellTable[i].Name;
      SpellTable[i].Learned = true;
    }
    Player.SpellsKnown = 4;
    Player.SpellsToLearn = 0;
  }
};

TEST_F(DrainTest, ExperienceNeverGoesBelowZeroNorTheLevelBelowOne) {
  Player.ExpPoints = 30;
  Player.ExpLevel = 2;
  // 30 - 500 stops at 0 points and level 1, and the lost level forgets only the fourth spell.
  DrainExperience(500);
  EXPECT_EQ(Player.ExpPoints, 0);
  EXPECT_EQ(Caption("Exp"), "0");
  EXPECT_EQ(Player.ExpLevel, 1);
  EXPECT_EQ(Caption("PlayerTitle"), Titles[1]);
  EXPECT_EQ(Player.SpellsKnown, 3);
  EXPECT_TRUE(SpellTable[4].Forgotten);
}

TEST_F(DrainTest, TheLevelIsTheTablesEvenWhenHigher) {
  // 100 points at level 3 (gained without a kill): a drain of 1 leaves 99,
  // which the table puts on level 4.
  Player.ExpPoints = 100;
  Player.ExpLevel = 3;
  DrainExperience(1);
  EXPECT_EQ(Player.ExpLevel, 4);
  EXPECT_EQ(Caption("PlayerLevel"), "4");
  EXPECT_EQ(Caption("PlayerTitle"), Titles[4]);
  EXPECT_EQ(Player.SpellsKnown, 4);
}

TEST_F(DrainTest, LostLevelsUseUpPendingPicksBeforeAnySpellIsForgotten) {
  struct Case {
    int picks;
    int picksAfter, knownAfter;
  } cases[] = {{1, 0, 4}, {3, 1, 4}, {0, 0, 2}};
  // Each case loses two levels. One or three pending picks absorb the loss (1 goes to 0, 3 to 1)
  // and all four spells stay. With no picks, spells 4 and 3 are forgotten, leaving 2 known.
  for (const Case& c : cases) {
    // The spell flags are shared state, so each case clears them before draining.
    for (int i = 1; i <= 4; ++i) SpellTable[i].Forgotten = false;
    Player.SpellsKnown = 4;
    Player.SpellsToLearn = static_cast<int16_t>(c.picks);
    Player.ExpPoints = 70;  // level 4
    Player.ExpLevel = 4;
    DrainExperience(30);    // 40: level 2
    EXPECT_EQ(Player.ExpLevel, 2) << c.picks;
    EXPECT_EQ(Player.SpellsToLearn, c.picksAfter) << c.picks;
    EXPECT_EQ(Player.SpellsKnown, c.knownAfter) << c.picks;
    const bool forgot = c.knownAfter < 4;
    EXPECT_EQ(SpellTable[4].Forgotten, forgot) << c.picks;
    EXPECT_EQ(SpellTable[3].Forgotten, forgot) << c.picks;
    EXPECT_FALSE(SpellTable[2].Forgotten) << c.picks;
    EXPECT_EQ(LearnedSpells[4], SpellTable[4].Name) << "the names stay for a later level";
  }
}

// The second learned name matches no spell. Draining to level 1 then forgets only spell 1 and
// stops once SpellsKnown is 0, leaving every other entry unflagged.
TEST_F(DrainTest, ForgettingStopsWhenNoSpellIsLeftAndSkipsNamesNoSpellHas) {
  Player.SpellsKnown = 2;
  LearnedSpells[2] = "Unheard Of";
  Player.ExpPoints = 1500;  // level 14
  Player.ExpLevel = 14;
  DrainExperience(1500);
  EXPECT_EQ(Player.ExpLevel, 1);
  EXPECT_EQ(Player.SpellsKnown, 0);
  EXPECT_TRUE(SpellTable[1].Forgotten);
  for (int i = 2; i <= kMaxSpells; ++i) EXPECT_FALSE(SpellTable[i].Forgotten) << i;
}

}  // namespace
}  // namespace vx
