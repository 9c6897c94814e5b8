/*
 * Checks what happens when a monster dies. The tests cover how drop dice are read, which drop
 * classes a carry string allows, the corpse or remains left on the square, and the death message.
 * They also cover experience and level gains, the winning kill, and how RemoveDeadMonsters relinks
 * the index-linked monster list. MonsterDeathTest extends CombatTest and starts the player at
 * level 1 with no points. Its Dying helper makes a monster current with drops and kill worth
 * zeroed, so each test sets only what it checks. RemoveDeadTest reuses that fixture.
 */
#include "monsters/monster_death.h"

#include "combat_test.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/loot.h"
#include "magic/effects.h"
#include "monsters/cells.h"
#include "monsters/remove_dead.h"
#include "monsters/turn.h"
#include "platform/events.h"

namespace vx {
namespace {

// Each row pairs a drop text with what ParseDropDice must return: whether it parses, count N,
// sides M and the optional percent after a comma. Blanks around the text, an uppercase D and a
// blank after the comma are accepted. A missing or two-digit count, a letter for a digit, a
// trailing comma, stray text, a percent of 100 and a second comma are all refused.
TEST(DropDice, TheFormsTheDataUseAndWhatIsRefused) {
  struct Case {
    const char* text;
    bool ok;
    int n, m, percent;
    bool hasPercent;
  } cases[] = {
      {"1d2", true, 1, 2, 0, false},     {"2d3,50", true, 2, 3, 50, true}, {"1d2,40", true, 1, 2, 40, true},
      {" 1D2 ", true, 1, 2, 0, false},   {"1d1,5", true, 1, 1, 5, true},   {"2d3, 50", true, 2, 3, 50, true},
      {"", false, 0, 0, 0, false},      {"d2", false, 0, 0, 0, false},   {"12d3", false, 0, 0, 0, false},  {"1x2", false, 0, 0, 0, false},   {"ad2", false, 0, 0, 0, false},  {"1d2,", false, 0, 0, 0, false},
      {"1d2,5x", false, 0, 0, 0, false}, {"1d2,100", false, 0, 0, 0, false}, {"1d2,50,3", false, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    const auto d = ParseDropDice(c.text);
    // An ASSERT failure ends the whole test, so a wrong parse never reaches the field checks. The
    // quotes make leading and trailing blanks visible in the message.
    ASSERT_EQ(d.has_value(), c.ok) << '"' << c.text << '"';
    if (!d) continue;
    EXPECT_EQ(d->N, c.n) << c.text;
    EXPECT_EQ(d->M, c.m) << c.text;
    EXPECT_EQ(d->Percent, c.percent) << c.text;
    EXPECT_EQ(d->HasPercent, c.hasPercent) << c.text;
  }
}

// DropClasses gives one entry per drop. The first is "Gold" when the carry string holds G in
// either case, otherwise empty. Every later one is "Object" when it holds O, otherwise empty. A
// count of 1 yields only the gold slot, and 0 yields an empty list.
TEST(DropDice, TheFirstDropIsGoldOrNothingAndTheRestObjectsOrNothing) {
  using V = std::vector<std::string>;
  EXPECT_EQ(DropClasses(2, "GO"), (V{"Gold", "Object"}));
  EXPECT_EQ(DropClasses(2, "go"), (V{"Gold", "Object"}));
  EXPECT_EQ(DropClasses(1, "GO"), (V{"Gold"}));
  EXPECT_EQ(DropClasses(2, "O"), (V{"", "Object"}));
  EXPECT_EQ(DropClasses(3, "G"), (V{"Gold", "", ""}));
  EXPECT_EQ(DropClasses(0, "GO"), V{});
}

class MonsterDeathTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // Experience gains are divided by the player's level and checked against level thresholds, so
    // every test starts from level 1 with no points.
    Player.ExpLevel = 1;
    Player.ExpPoints = 0;
  }
  // A monster of `kind` beside the player that drops nothing, made current.
  Monster& Dying(const std::string& kind, int x = 61, int y = 41) {
    // KillCurrentMonster and MonsterDropsTreasure act on whichever monster Current has selected.
    Monster& m = Current(AddMonster(kind, x, y));
    // A carry string of a single '0' holds neither G nor O, so the kill lays no gold or object
    // that could be mistaken for remains.
    m.Carries = std::string(1, '0');
    // With zero worth, the kill leaves the experience totals unchanged unless a test sets a value.
    m.ExpForKill = 0;
    return m;
  }
  // The object the last kill laid, or nullptr.
  const LevelObject* NewObject(int16_t before) const {
    // Objects are appended at NextObjectIndex. If the index has not moved past its value before
    // the kill, nothing was laid.
    if (Level.NextObjectIndex <= before) return nullptr;
    // The newest object sits one below the next free index.
    return &Level.LevelObjectList[static_cast<size_t>(Level.NextObjectIndex - 1)];
  }
};

// Each row kills one kind on (61, 41) and names what must be left there. Corpse kinds leave their
// corpse even on an open door or with Multiply and Invisible set, and some leave another kind's
// corpse (Servant leaves "Dead Rogue"). A Rattle Zombie's bones are refused on an open door, and a
// Barrow Skeleton leaves nothing on stairs. Nothing is laid where an object already lies. A Def of
// "HSA,HSM" turns blood into mud. The breeder, the invisible kind and the patch leave nothing.
TEST_F(MonsterDeathTest, CorpsesAndRemains) {
  enum Square { Floor, OpenDoor, Stairs, Occupied };
  struct Case {
    const char* kind;
    Square square;
    const char* leaves;  // "" for nothing
    bool multiply = false, invisible = false;
    const char* def = nullptr;
  } cases[] = {
      {"Kobold", Floor, "Dead Kobold"},
      {"Kobold", Occupied, ""},
      {"Kobold", OpenDoor, "Dead Kobold"},
      {"Kobold", Floor, "Dead Kobold", true, true},  // a corpse kind always leaves its corpse
      {"Orc", Floor, "Dead Orc"},
      {"Servant", Floor, "Dead Rogue"},
      {"Novice Mage", Floor, "Dead Mage"},
      {"Rattle Zombie", Floor, "Bones"},
      {"Rattle Zombie", OpenDoor, ""},
      {"Barrow Skeleton", Stairs, ""},
      {"Barrow Skeleton", Occupied, ""},
      {"Giant White Centipede", Floor, "Blood"},
      {"Giant White Centipede", Floor, "Mud", false, false, "HSA,HSM"},
      {"Giant White Mouse", Floor, ""},  // a breeder
      {"Clear Icky-Thing", Floor, ""},   // invisible
      {"Grey Mushroom Patch", Floor, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " leaves " + c.leaves);
    // The room is rebuilt for each row so a corpse or altered cell from the previous row cannot
    // block or change the next one.
    BuildFixtureLevel({"#######", "#.....#", "#.....#", "#.....#", "#######"}, 58, 39, true);
    if (c.square == OpenDoor) Level.LevelMap(61, 41) = FixtureCell(NamedTiles.OpenDoor, "Door", true);
    if (c.square == Stairs) Level.LevelMap(61, 41) = FixtureCell(NamedTiles.StairsDown, "Stairs", true);
    // An object already on the square makes it occupied, which must stop anything being laid.
    if (c.square == Occupied) AddFixtureObject("Dagger (Bodkin)", 61, 41);
    Monster& m = Dying(c.kind);
    if (c.multiply) m.Multiply = true;
    if (c.invisible) m.Invisible = true;
    if (c.def) m.Def = c.def;
    // Read before the kill, because the remains must record the tile the monster stood on.
    const int16_t tileUnder = m.TileUnder;
    const int16_t before = Level.NextObjectIndex;
    KillCurrentMonster();
    const LevelObject* o = NewObject(before);
    if (std::string(c.leaves).empty()) {
      EXPECT_EQ(o, nullptr);
      continue;
    }
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Name, c.leaves);
    EXPECT_EQ(o->FullName, c.leaves);
    // Tile, type, weight and passability all come from the item-kind table row of the same name,
    // and the remains are identified at once.
    EXPECT_EQ(o->TileID, GetTileIndex(c.leaves));
    EXPECT_EQ(o->LevelX, 61);
    EXPECT_EQ(o->LevelY, 41);
    EXPECT_EQ(o->TileUnder, tileUnder);
    EXPECT_TRUE(o->Identified);
    const ItemKind& kind = ItemKinds[ItemIndexByName(c.leaves)];
    EXPECT_EQ(o->Type, kind.Type);
    EXPECT_EQ(o->Weight, kind.Weight);
    EXPECT_EQ(o->Passable, kind.Passable);
  }
}

// A kill sets the state to "Dead", zeroes the map and playfield coordinates, raises MonsterDied,
// shows the message in red, and marks the kind as known.
TEST_F(MonsterDeathTest, TheMonsterLeavesTheMapWithItsMessageAndTheKindIsLearned) {
  Monster& m = Dying("Orc");
  m.ExpForKill = 4;
  m.Level = 5;
  // A stale display name from an earlier message must not leak in: the first kill of an unknown
  // kind is called "It".
  Combat.MonsterDisplayName = "Kobold";  // left by an earlier message
  KillCurrentMonster();
  EXPECT_EQ(m.State, "Dead");
  EXPECT_EQ(m.LevelX, 0);
  EXPECT_EQ(m.LevelY, 0);
  EXPECT_EQ(m.PlayfieldX, 0);
  EXPECT_TRUE(MonsterTurn.MonsterDied);
  EXPECT_TRUE(Shown(">It dies in a fit of agony.", "Red"));
  EXPECT_TRUE(MonsterTypes[MonsterIndexByName("Orc")].Known);
  // Worth 4 times monster level 5 divided by player level 1 gives 20. The Exp label is refreshed
  // to show the same number.
  EXPECT_EQ(Player.ExpPoints, 20);
  ASSERT_NE(Label("Exp"), nullptr);
  EXPECT_EQ(Label("Exp")->Caption, "20");
  // Killed again (a spell finding it still on the list): nothing more.
  KillCurrentMonster();
  EXPECT_EQ(Player.ExpPoints, 20);

  Monster& known = Dying("Orc", 62, 41);
  known.ExpForKill = 10;
  known.Level = 5;
  KillCurrentMonster();
  // The first kill taught the Orc kind, so this kill names it.
  EXPECT_TRUE(Shown(">Orc dies in a fit of agony.", "Red"));
}

// MonsterKnown on an unknown kind sets the display name to "It" rather than keeping the last one.
// At depth 0 every monster is known, and its own Name is used even though no table row bears that
// name.
TEST_F(MonsterDeathTest, AKindNoTableNamesIsItNeverThePreviousName) {
  Monster& m = Dying("Orc");
  m.Name = "Nameless Thing";
  Combat.MonsterDisplayName = "Orc";
  EXPECT_FALSE(MonsterKnown());
  EXPECT_EQ(Combat.MonsterDisplayName, "It");
  World.CurrentDepth = 0;
  EXPECT_TRUE(MonsterKnown());
  EXPECT_EQ(Combat.MonsterDisplayName, "Nameless Thing");
}

// At depth 0 the message names the kind, yet the kind's Known flag stays unset.
TEST_F(MonsterDeathTest, InTheVillageTheKillTeachesNothing) {
  World.CurrentDepth = 0;
  Dying("Kobold");
  KillCurrentMonster();
  EXPECT_TRUE(Shown(">Kobold dies in a fit of agony.", "Red"));
  EXPECT_FALSE(MonsterTypes[MonsterIndexByName("Kobold")].Known);
}

// A kill during the Stinking Cloud effect shows no death message but still pays 6 times 1 divided
// by 1, which is 6.
TEST_F(MonsterDeathTest, AStinkingCloudKillIsSilentButPays) {
  SpellFx.CurrentEffect = "Stinking Cloud";
  Monster& m = Dying("Kobold");
  m.ExpForKill = 6;
  m.Level = 1;
  KillCurrentMonster();
  EXPECT_FALSE(Shown(">It dies in a fit of agony."));
  EXPECT_EQ(Player.ExpPoints, 6);
}

// Gain is worth times monster level divided by player level, with halves going to the even
// neighbour. Traced: 50/3 rounds to 17, 2.5 to 2, 7.5 to 8, 3.5 to 4 and 4.5 to 4. Zero worth pays
// 0.
TEST_F(MonsterDeathTest, ExperienceIsRoundedHalfToEven) {
  struct Case {
    int worth, level, playerLevel, gain;
  } cases[] = {{10, 5, 3, 17}, {10, 1, 4, 2}, {10, 3, 4, 8}, {7, 1, 2, 4}, {9, 1, 2, 4}, {0, 9, 1, 0}};
  int x = 58;
  for (const Case& c : cases) {
    Player.ExpLevel = static_cast<int16_t>(c.playerLevel);
    Player.ExpPoints = 0;
    // Each kill uses a fresh square one column further right, so an earlier corpse never sits
    // under the next monster.
    Monster& m = Dying("Kobold", ++x, 40);
    m.ExpForKill = static_cast<int16_t>(c.worth);
    m.Level = static_cast<int16_t>(c.level);
    KillCurrentMonster();
    EXPECT_EQ(Player.ExpPoints, c.gain) << c.worth << " x " << c.level << " / " << c.playerLevel;
  }
}

// A single kill raises the player at most one level and plays PlayerGainsLevel once per level. At
// level 40 no further level or sound follows.
TEST_F(MonsterDeathTest, OneKillRaisesOneLevelAndLevelFortyNone) {
  Monster& first = Dying("Kobold", 61, 41);
  first.ExpForKill = 50;  // past the thresholds of levels 2 (25) and 3 (45)
  first.Level = 1;
  KillCurrentMonster();
  EXPECT_EQ(Player.ExpLevel, 2);
  EXPECT_EQ(TimesPlayed("PlayerGainsLevel"), 1);
  Monster& second = Dying("Kobold", 62, 41);
  second.ExpForKill = 50;
  second.Level = 1;
  KillCurrentMonster();
  EXPECT_EQ(Player.ExpLevel, 3);
  EXPECT_EQ(TimesPlayed("PlayerGainsLevel"), 2);

  Player.ExpLevel = 40;
  Player.ExpPoints = 20000000;
  Monster& third = Dying("Kobold", 63, 41);
  third.ExpForKill = 50;
  third.Level = 1;
  KillCurrentMonster();
  EXPECT_EQ(Player.ExpLevel, 40);
  EXPECT_EQ(TimesPlayed("PlayerGainsLevel"), 2);
}

// The Preacher Troll kill sets it "Dead" and off the map. It pays no experience despite its 1558
// worth and shows no message. The victory is not started while the action is open. After
// RunUnwound the quit handler has run exactly once and the victory screen is running, even though
// two trolls died.
TEST_F(MonsterDeathTest, TheWinningKillQueuesTheVictoryOnceAndNothingElse) {
  int quits = 0;
  Handlers().OnQuit = [&] { ++quits; };
  Monster& troll = Dying("Preacher Troll");
  troll.ExpForKill = 1558;
  troll.Carries = "GO";
  troll.MaxGoldObj = "2d3,50";
  {
    // Work queued during the action is held until RunUnwound below.
    ActionScope action;
    // No draws are scripted, so the kill is expected to roll nothing for its "GO" carry and
    // "2d3,50" dice.
    ScriptedRandom none(std::vector<long long>{});  // no drops are rolled
    KillCurrentMonster();
    EXPECT_EQ(troll.State, "Dead");
    EXPECT_EQ(troll.LevelX, 0);
    EXPECT_EQ(Player.ExpPoints, 0);
    EXPECT_FALSE(Shown(">It dies in a fit of agony."));
    EXPECT_FALSE(Screens.VictoryRunning);
    Monster& other = Dying("Preacher Troll", 62, 41);
    KillCurrentMonster();
    EXPECT_EQ(other.State, "Dead");
  }
  RunUnwound();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(Screens.VictoryRunning);
}

// A carry of "X" lets the drop count be rolled without making anything. The scripted draws are, in
// order: one die for "1d2"; two dice and then the percent roll for "2d3,50"; a one-sided die
// needing only the percent roll for "1d1,50"; and nothing for "0".
TEST_F(MonsterDeathTest, DropsRollTheirCountAndTheirShareForOneMore) {
  Monster& m = Dying("Orc");
  m.Carries = "X";  // counts the drops, makes none
  m.Level = 5;
  struct Case {
    const char* text;
    std::vector<long long> draws;
  } cases[] = {{"1d2", {2}}, {"2d3,50", {1, 3, 49}}, {"1d1,50", {50}}, {"0", {}}};
  for (const Case& c : cases) {
    m.MaxGoldObj = c.text;
    // A value of -1 shows whether the call set the limit.
    Gen.ItemDrawLimit = -1;
    ScriptedRandom r(c.draws);
    MonsterDropsTreasure();
    if (std::string(c.text) != "0") {
      // Each rolled drop caps the item draw at the number of item kinds up to the monster's level.
      EXPECT_EQ(Gen.ItemDrawLimit, CountItemsUpToMonsterLevel()) << c.text;
    }
  }
  // Every row of the shipped kinds that lies at or below level 5.
  int upTo = 0;
  while (upTo < ItemKindCount() && ItemKinds[upTo + 1].Level <= 5) ++upTo;
  EXPECT_EQ(CountItemsUpToMonsterLevel(), upTo);
  m.Level = 9999;
  EXPECT_EQ(CountItemsUpToMonsterLevel(), ItemKindCount()) << "no row above it: every row counts";
}

// "1d2,abc" is refused, so no draw is taken. Standard error receives the quoted text and the
// monster's kind for tracing the bad data.
TEST_F(MonsterDeathTest, MalformedDropsGiveNothingAndAreLogged) {
  Monster& m = Dying("Orc");
  m.Carries = "GO";
  m.MaxGoldObj = "1d2,abc";
  testing::internal::CaptureStderr();
  {
    ScriptedRandom r(std::vector<long long>{});
    MonsterDropsTreasure();
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("\"1d2,abc\""), std::string::npos) << log;
  EXPECT_NE(log.find("Orc"), std::string::npos) << log;
}

class RemoveDeadTest : public MonsterDeathTest {};

// Element 0 is the list head. After the only monster is removed, the head becomes last with
// NextIndex 0, and the dead entry gets 9999 in both links to mark it unlinked.
TEST_F(RemoveDeadTest, TheOnlyMonsterDyingLeavesTheHeadLast) {
  Dying("Kobold");
  KillCurrentMonster();
  RemoveDeadMonsters();
  const Monster& head = Level.MonsterList[0];
  const Monster& dead = Level.MonsterList[1];
  EXPECT_TRUE(head.IsLast);
  EXPECT_EQ(head.NextIndex, 0);
  EXPECT_FALSE(dead.IsLast);
  EXPECT_EQ(dead.NextIndex, 9999);
  EXPECT_EQ(dead.PrevIndex, 9999);
}

// Dead b, in the middle, is skipped over: a now points to c and c back to a, while b's next
// becomes 9999.
TEST_F(RemoveDeadTest, AMiddleMonsterIsUnlinkedAndADeadTailStays) {
  const int a = AddMonster("Kobold", 59, 40);
  const int b = AddMonster("Kobold", 60, 40);
  const int c = AddMonster("Kobold", 61, 40);
  auto& list = Level.MonsterList;
  list[static_cast<size_t>(b)].State = "Dead";
  list[static_cast<size_t>(c)].State = "Dead";
  RemoveDeadMonsters();
  EXPECT_EQ(list[static_cast<size_t>(a)].NextIndex, c);
  EXPECT_EQ(list[static_cast<size_t>(c)].PrevIndex, a);
  EXPECT_EQ(list[static_cast<size_t>(b)].NextIndex, 9999);
  // The tail is looked at only when it is element 1.
  EXPECT_TRUE(list[static_cast<size_t>(c)].IsLast);
  EXPECT_EQ(list[static_cast<size_t>(c)].PrevIndex, a);
}

// Links of 700 and -3 point outside the list and are not followed. The dead entry is still marked
// unlinked, and nothing is added to or dropped from the list of head plus two.
TEST_F(RemoveDeadTest, LinksLeadingOutsideTheListAreLeftAlone) {
  const int a = AddMonster("Kobold", 59, 40);
  AddMonster("Kobold", 60, 40);
  auto& list = Level.MonsterList;
  list[static_cast<size_t>(a)].State = "Dead";
  list[static_cast<size_t>(a)].PrevIndex = 700;
  list[static_cast<size_t>(a)].NextIndex = -3;
  RemoveDeadMonsters();
  EXPECT_EQ(list[static_cast<size_t>(a)].NextIndex, 9999);
  EXPECT_EQ(list.size(), 3u);
}

}  // namespace
}  // namespace vx
