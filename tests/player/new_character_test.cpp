/*
 * Checks InitNewPlayer and RollStats on the shipped game data. The areas covered are the start
 * values, the two starting items and how they reach the screen, what a second character made after
 * a death must not inherit, how long names are cut, and the order and ranges of the stat draws.
 * The fixture replaces the screen hooks with recorders, so each test reads the labels shown, the
 * pictures drawn on the silhouette and the count of full-bar paints from its own fields. Make
 * scripts the random draws, so the starting items always carry the same keys.
 */
#include "player/new_character.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/gamedata.h"
#include "kit/scripted_random.h"
#include "kit/shipped_gamedata.h"
#include "core/state.h"
#include "game_test.h"
#include "player/cells.h"
#include "player/item_names.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"

namespace vx {
namespace {

class NewCharacterTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseShippedGameData();
    // The icon keys include the book's name, so its list row takes its own picture; a test that
    // clears this list sees the row fall back to "What?".
    ItemIcons.Keys = {"What?", "StoneSlab", "Dagger (Bodkin)", "Beginner's Magik"};
    // A later call overwrites a label of the same name, so shown holds each label's last text.
    PlayerScreens.ShowLabels = [this](const std::vector<LabelText>& labels) {
      for (const LabelText& l : labels) shown[l.Label] = l;
    };
    // Each call is kept in order, so a second drawing of the same picture would show as a second
    // entry.
    PlayerScreens.DrawOnSilhouette = [this](const std::string& key, int x, int y) { drawn.emplace_back(key, x, y); };
    PlayerScreens.PaintFullBars = [this] { ++barsPainted; };
  }

  // Makes a character with keys 1005 (the dagger) and 2007 (the book).
  void Make(const std::string& name = "Mirabel", StatRoll roll = {10, 15, 12, 11, 13, 9}) {
    // The draws are scripted only while r lives, which covers the whole InitNewPlayer call; the
    // default roll matches the values the first test expects.
    ScriptedRandom r{5, 1000, 7, 2000};
    InitNewPlayer(name, roll);
  }

  std::map<std::string, LabelText> shown;
  std::vector<std::tuple<std::string, int, int>> drawn;
  int barsPainted = 0;
};

TEST_F(NewCharacterTest, ANewCharacterHasEveryStartValue) {
  // ExpCap, the dead flag and a pending Learn command are set before the character is made;
  // afterwards the cap is expected at this same value and the other two cleared.
  Player.ExpCap = 10000000;
  World.PlayerDeadFlag = true;
  Cmd.Pending.Set(PendingCommand::Learn);
  Make("Mirabel", {10, 15, 12, 11, 13, 9});

  const ItemKind& dagger = ItemKinds[FindItemType("Dagger (Bodkin)")];
  const ItemKind& book = ItemKinds[FindItemType("Beginner's Magik")];
  // Both lookups must find a kind, or the expected load below would be summed from empty kinds.
  ASSERT_NE(dagger.Name, "");
  ASSERT_NE(book.Name, "");

  // Values of mixed integer types are widened to long long, so one table checks them all and each
  // failure names its field.
  struct Check { const char* field; long long got, want; };
  // Max, current and Rolled stats all equal the roll given to Make.
  for (Check c : {Check{"ExpLevel", Player.ExpLevel, 1}, {"ExpPoints", Player.ExpPoints, 0},
                  {"ExpCap", Player.ExpCap, 10000000}, {"GoldPieces", Player.GoldPieces, 20},
                  {"HitPoints", Player.HitPoints, 12}, {"MaxHitPoints", Player.MaxHitPoints, 12},
                  {"ManaPoints", Player.ManaPoints, 3}, {"MaxManaPoints", Player.MaxManaPoints, 3},
                  {"ArmourClass", Player.ArmourClass, 9}, {"PlayerSpeed", Player.PlayerSpeed, 11},
                  {"Luck", Player.Luck, 4}, {"SavingBase", Player.SavingBase, 36},
                  {"PerceptionBase", Player.PerceptionBase, 20}, {"SpellsKnown", Player.SpellsKnown, 1},
                  {"DeepestDepth", Player.DeepestDepth, 0}, {"Drunkenness", Player.Drunkenness, 0},
                  {"WalkFrame", Player.WalkFrame, NamedTiles.WizardDown1},
                  {"MaxSTR", Player.MaxSTR, 10}, {"MaxINT", Player.MaxINT, 15}, {"MaxWIS", Player.MaxWIS, 12},
                  {"MaxDEX", Player.MaxDEX, 11}, {"MaxCON", Player.MaxCON, 13}, {"MaxCHA", Player.MaxCHA, 9},
                  {"STR", Player.STR, 10}, {"INT", Player.INT, 15}, {"WIS", Player.WIS, 12},
                  {"DEX", Player.DEX, 11}, {"CON", Player.CON, 13}, {"CHA", Player.CHA, 9},
                  {"RolledSTR", Player.RolledSTR, 10}, {"RolledCHA", Player.RolledCHA, 9},
                  // STR 10: capacity 20; the load is the dagger and the book.
                  {"MaxWeight", Player.MaxWeight, 20},
                  {"CarriedWeight", Player.CarriedWeight,
                   static_cast<long long>(RoundHalfEven((dagger.Weight + book.Weight) / 1000.0))}}) {
    EXPECT_EQ(c.got, c.want) << c.field;
  }
  EXPECT_EQ(Player.CharName, "Mirabel");
  EXPECT_EQ(TitleOf(Player.ExpLevel), "Novice");
  EXPECT_FALSE(World.PlayerDeadFlag);
  EXPECT_FALSE(Cmd.LearnMode());

  // Only spell 1 is known: slots 2 to 16 of both the learned names and the spell table are checked
  // blank.
  EXPECT_EQ(LearnedSpells[1], "Magic Missile");
  for (int i = 2; i <= 16; ++i) EXPECT_EQ(LearnedSpells[i], "") << i;
  EXPECT_TRUE(SpellTable[1].Learned);
  for (int i = 2; i <= 16; ++i) EXPECT_FALSE(SpellTable[i].Learned) << i;

  // The main window's labels.
  struct Label { const char* name; const char* caption; };
  // MaxHP and MaxMana captions carry a leading slash so they read after the current values.
  for (Label l : {Label{"PlayerName", "Mirabel"}, {"PlayerLevel", "1"}, {"PlayerTitle", "Novice"}, {"Exp", "0"},
                  {"Str", "10"}, {"Int", "15"}, {"Wis", "12"}, {"Dex", "11"}, {"Con", "13"}, {"Cha", "9"},
                  {"CurHP", "12"}, {"MaxHP", "/12"}, {"CurMana", "3"}, {"MaxMana", "/3"}, {"AC", "9"},
                  {"Gold", "20"}}) {
    ASSERT_TRUE(shown.count(l.name)) << l.name;
    EXPECT_EQ(shown[l.name].Caption, l.caption) << l.name;
  }
  for (const char* stat : {"Str", "Int", "Wis", "Dex", "Con", "Cha"})
    EXPECT_EQ(shown[stat].ForeColor, (Color{255, 255, 255})) << stat;
  // The full bars are painted exactly once per new character.
  EXPECT_EQ(barsPainted, 1);
}

// Slot 1 holds the worn dagger and slot 2 the book; only the unworn book gets a list row.
TEST_F(NewCharacterTest, TheDaggerIsWornAndTheBookIsTheOnlyRow) {
  Make();
  const ItemKind& dagger = ItemKinds[FindItemType("Dagger (Bodkin)")];
  const InvItem& d = Inventory[1];
  EXPECT_EQ(d.Name, "Dagger (Bodkin)");
  EXPECT_EQ(d.FullName, "Dagger (Bodkin)");
  EXPECT_EQ(d.Type, dagger.Type);
  EXPECT_EQ(d.DamRoll, dagger.DamRoll);
  EXPECT_EQ(d.DamSides, dagger.DamSides);
  EXPECT_EQ(d.Passable, dagger.Passable);
  EXPECT_EQ(d.Weight, dagger.Weight);
  EXPECT_EQ(d.Level, dagger.Level);
  EXPECT_EQ(d.Quantity, 1);
  EXPECT_TRUE(d.Identified);
  EXPECT_EQ(d.Value, 10);
  EXPECT_TRUE(d.Used);
  EXPECT_EQ(d.ItemKey, "1005");

  EXPECT_EQ(EquipWeapon.Name, "Dagger (Bodkin)");
  EXPECT_EQ(EquipWeapon.Type, dagger.Type);
  EXPECT_EQ(EquipWeapon.DamRoll, dagger.DamRoll);
  EXPECT_EQ(EquipWeapon.DamSides, dagger.DamSides);
  EXPECT_EQ(EquipWeapon.ItemKey, "1005");
  // GetInvRefNum reads PlayerItemKey and returns the pack slot holding that key, here slot 1.
  PlayerItemKey = EquipWeapon.ItemKey;
  EXPECT_EQ(GetInvRefNum(), 1);
  // The worn dagger is drawn once on the silhouette, at (40, 82).
  EXPECT_EQ(drawn, (std::vector<std::tuple<std::string, int, int>>{{"Dagger (Bodkin)", 40, 82}}));

  const ItemKind& book = ItemKinds[FindItemType("Beginner's Magik")];
  const InvItem& b = Inventory[2];
  EXPECT_EQ(b.Name, "Beginner's Magik");
  EXPECT_EQ(b.FullName, "Beginner's Magik");
  EXPECT_EQ(b.Type, book.Type);
  EXPECT_EQ(b.Weight, book.Weight);
  EXPECT_EQ(b.Value, 20);
  EXPECT_FALSE(b.Used);
  EXPECT_TRUE(b.Identified);
  EXPECT_EQ(b.ItemKey, "2007");

  ASSERT_EQ(CurInv.Count(), 1);
  const ListRow& row = *CurInv.Row(1);
  EXPECT_EQ(row.Text, "Beginner's Magik");
  EXPECT_EQ(row.Icon, "Beginner's Magik");
  EXPECT_EQ(row.SmallIcon, "Beginner's Magik");
  EXPECT_EQ(row.SubItem(kKeySubItem), "2007");
  // GetListRefNum maps a key to a list row: the book is row 1 though it sits in slot 2.
  EXPECT_EQ(GetListRefNum("2007"), 1);
  EXPECT_EQ(GetListRefNum("1005"), kNoRow);  // worn items are not listed

  // Every slot after the two starting items compares equal to a default item.
  for (int i = 3; i <= kPackSlots; ++i) EXPECT_EQ(Inventory[i], InvItem{}) << i;
  EXPECT_FALSE(PackFull);
}

// With no icon keys, the row still carries its item key in the key sub-item, and lookups by that
// key still find slot 2.
TEST_F(NewCharacterTest, TheBooksRowKeepsItsKeyWithoutAPicture) {
  ItemIcons.Keys.clear();
  Make();
  ASSERT_EQ(CurInv.Count(), 1);
  EXPECT_EQ(CurInv.Row(1)->SubItem(kKeySubItem), Inventory[2].ItemKey);
  EXPECT_EQ(CurInv.Row(1)->Icon, "What?");
  PlayerItemKey = CurInv.Row(1)->SubItem(kKeySubItem);
  EXPECT_EQ(GetInvRefNum(), 2);
}

// A first character is loaded with curses, timed effects, worn items and learned spells; after
// ClearInventory and the dead flag, a second Make must leave none of these behind.
TEST_F(NewCharacterTest, ACharacterAfterADeathInheritsNoCurseBuffOrWornItem) {
  Make("First");
  // The first character wears a cursed, enchanted mail and has drunk and
  // learned along the way.
  InvItem& mail = Inventory[3];
  mail.Name = mail.FullName = "Metal Scale Mail (-3) *Cursed*";
  mail.Type = "Armor";
  mail.AC = 6;
  mail.PAC = -3;
  mail.Cursed = true;
  mail.CurseKind = "Blindness";
  mail.Used = true;
  mail.ItemKey = "3003";
  // The worn copy repeats the mail's AC 6, PAC -3 and curse, and a ring is worn as well.
  EquipArmor = {mail.Name, "Armor", 0, 0, 6, 0, 0, -3, 25000, true, 0, "3003"};
  EquipRing1 = {"Ring of Speed (+2)", "Ring", 0, 0, 0, 1, 1, 4, 100, false, 0, "3004"};
  Player.BlindCurse = Player.TeleportCurse = true;
  Player.AfraidTurns = -1;
  Player.HeroismTurns = 5;
  Player.AwesomenessTurns = 6;
  Player.Invulnerable = 3;
  Player.AsleepTurns = 2;
  Player.WeakenedTurns = 4;
  Player.SeeInvisibleTurns = Player.ResistFireTurns = Player.ResistColdTurns = 9;
  Player.SeeInvisible = Player.ResistFire = Player.SustainAll = true;
  Player.WornModSTR = 2;
  Player.SpellsToLearn = 2;
  Player.HPRegenCount = Player.ManaRegenCount = 4;
  Player.HPRegenInterval = Player.ManaRegenInterval = 7;
  Player.ArmourClass = 12;
  Player.ExpLevel = 40;
  SpellTable[5].Learned = SpellTable[6].Forgotten = true;
  PackFull = true;

  // The death empties the pack, which blanks only the names and keys of the worn slots.
  ClearInventory();
  World.PlayerDeadFlag = true;
  // ClearInventory leaves the curse on the worn slot, so clearing it falls to InitNewPlayer.
  ASSERT_TRUE(EquipArmor.Cursed);

  Make("Second", {12, 11, 9, 14, 9, 8});
  const PlayerState& p = Player;
  for (bool flag : {p.BlindCurse, p.TeleportCurse, p.SeeInvisible, p.ResistFire, p.SustainAll}) EXPECT_FALSE(flag);
  for (int16_t counter : {p.AfraidTurns, p.HeroismTurns, p.AwesomenessTurns, p.Invulnerable, p.AsleepTurns,
                          p.WeakenedTurns, p.SeeInvisibleTurns, p.ResistFireTurns, p.ResistColdTurns, p.WornModSTR,
                          p.SpellsToLearn, p.HPRegenCount, p.ManaRegenCount, p.HPRegenInterval, p.ManaRegenInterval})
    EXPECT_EQ(counter, 0);
  // AC falls back from 12 to the start value 9, and level from 40 to 1.
  EXPECT_EQ(p.ArmourClass, 9);
  EXPECT_EQ(p.ExpLevel, 1);
  EXPECT_EQ(p.CharName, "Second");
  EXPECT_FALSE(World.PlayerDeadFlag);
  // Letters A to K name the worn slots. F is left out of this whole-slot comparison; EquipWeapon,
  // which the new character fills with the dagger, is checked below only for its armour terms and
  // curse.
  for (char letter = 'A'; letter <= 'K'; ++letter) {
    if (letter == 'F') continue;
    EXPECT_EQ(*EquipByLetter(letter), EquipSlot{}) << letter;
  }
  // Every armour-class term of the worn slots is zero again.
  for (const EquipSlot* s : {&EquipCloak, &EquipShield, &EquipArmor, &EquipBoots, &EquipHelm, &EquipGloves,
                             &EquipRing1, &EquipRing2, &EquipWeapon}) {
    EXPECT_EQ(s->AC, 0);
    EXPECT_EQ(s->PAC, 0);
    EXPECT_FALSE(s->Cursed);
  }
  EXPECT_EQ(Inventory[3], InvItem{});
  EXPECT_FALSE(SpellTable[5].Learned);
  EXPECT_FALSE(SpellTable[6].Forgotten);
  EXPECT_FALSE(PackFull);
  // The only row is the new book: no row survives from the first character.
  EXPECT_EQ(CurInv.Count(), 1);
}

// The game in progress goes with the old character; its turn count does not
// (0 after a death, 1 at program start).
TEST_F(NewCharacterTest, ACharacterStartsANewGameButKeepsTheTurnCount) {
  // Both start turns are kept as given, while depth, killer, pending command and target are reset
  // in each round.
  for (int32_t turn : {0, 1}) {
    World.Turn = turn;
    World.CurrentDepth = 7;
    World.KillerName = "Orc";
    Cmd.Pending.Set(PendingCommand::Quaff);
    Cmd.TargetX = 12;
    Make();
    EXPECT_EQ(World.Turn, turn);
    EXPECT_EQ(World.CurrentDepth, 0) << turn;
    EXPECT_EQ(World.KillerName, "") << turn;
    EXPECT_FALSE(Cmd.QuaffMode()) << turn;
    EXPECT_EQ(Cmd.TargetX, 0) << turn;
  }
}

TEST_F(NewCharacterTest, ANameIsCutAfterThirteenCharactersNeverInsideOne) {
  // The limit counts UTF-8 characters, not bytes. Fourteen euro signs of three bytes each (42
  // bytes) keep 13 (39 bytes), and a two-byte é as the 13th character stays whole, while any 14th
  // character is dropped.
  struct Case { const char* given; const char* kept; } cases[] = {
      {"Bartholomew the Bold", "Bartholomew t"},
      {"Zo\u00EB \u00DCnderhill", "Zo\u00EB \u00DCnderhill"},          // 13 characters in 15 bytes
      {"Abcdefghijkl\u00E9", "Abcdefghijkl\u00E9"},                     // the 13th takes two bytes
      {"Abcdefghijkl\u00E9z", "Abcdefghijkl\u00E9"},
      {"\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC",
       "\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC"},  // three bytes each
  };
  for (const Case& c : cases) {
    Make(c.given);
    EXPECT_EQ(Player.CharName, c.kept) << c.given;
    // The name label shows the cut name as well.
    EXPECT_EQ(shown["PlayerName"].Caption, c.kept) << c.given;
  }
}

TEST_F(NewCharacterTest, TheRollDrawsEachStatisticInOrderWithinItsRange) {
  {
    // With every draw at 1, the stats sit at their floors 8, 11, 9, 9, 9 and 8, so each stat adds
    // 7, 10, 8, 8, 8 or 7 to its draw. The log shows the six ranges drawn in STR, INT, WIS, DEX,
    // CON, CHA order.
    ScriptedRandom r{1, 1, 1, 1, 1, 1};
    const StatRoll low = RollStats();
    EXPECT_EQ((std::vector<int16_t>{low.STR, low.INT, low.WIS, low.DEX, low.CON, low.CHA}),
              (std::vector<int16_t>{8, 11, 9, 9, 9, 8}));
    EXPECT_EQ(r.Log(), (std::vector<std::string>{"RandomInt 1..5", "RandomInt 1..7", "RandomInt 1..7",
                                                 "RandomInt 1..6", "RandomInt 1..6", "RandomInt 1..7"}));
  }
  {
    // The highest draws give the ceilings: 5+7=12, 7+10=17, 7+8=15, 6+8=14, 6+8=14 and 7+7=14.
    ScriptedRandom r{5, 7, 7, 6, 6, 7};
    const StatRoll high = RollStats();
    EXPECT_EQ((std::vector<int16_t>{high.STR, high.INT, high.WIS, high.DEX, high.CON, high.CHA}),
              (std::vector<int16_t>{12, 17, 15, 14, 14, 14}));
    // The roll is what the character is made from.
    EXPECT_EQ(Player.RolledSTR, 12);
    EXPECT_EQ(Player.RolledINT, 17);
    EXPECT_EQ(Player.RolledCHA, 14);
  }
  // Real draws stay in range.
  SeedRandomWith(1234);
  for (int i = 0; i < 2000; ++i) {
    const StatRoll s = RollStats();
    ASSERT_TRUE(s.STR >= 8 && s.STR <= 12) << s.STR;
    ASSERT_TRUE(s.INT >= 11 && s.INT <= 17) << s.INT;
    ASSERT_TRUE(s.WIS >= 9 && s.WIS <= 15) << s.WIS;
    ASSERT_TRUE(s.DEX >= 9 && s.DEX <= 14) << s.DEX;
    ASSERT_TRUE(s.CON >= 9 && s.CON <= 14) << s.CON;
    ASSERT_TRUE(s.CHA >= 8 && s.CHA <= 14) << s.CHA;
  }
}

// With default, empty hooks, making a character must still fill the pack and the list.
TEST_F(NewCharacterTest, ACharacterIsMadeWithoutAnyScreenInstalled) {
  PlayerScreens = PlayerScreenHooks{};
  Make("Quiet");
  EXPECT_EQ(Inventory[1].Name, "Dagger (Bodkin)");
  EXPECT_EQ(CurInv.Count(), 1);
}

}  // namespace
}  // namespace vx
