// Summons and creations around the player: the sixteen summon squares and
// their refusals, a monster's single summon, undead of one kind, the search
// for an undead kind, and traps and food on the eight neighbours.
#include "magic/summoning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/level_checks.h"
#include "kit/scripted_random.h"
#include "magic/effects.h"
#include "magic/flags.h"
#include "monsters/combat_test.h"
#include "platform/events.h"
#include "platform/sound.h"

namespace vx {
namespace {

// Every refused summon ends in this line: a refused square, a full monster list, a corridor with
// no floor square, or an undead kind that is never found.
constexpr const char* kCrackle = ">The air crackles around you for a moment then settles.|Red";

// A floor room with walls from (40, 30) to (80, 50); the player stands at
// (60, 40), at depth 5.
class SummonTest : public CombatTest {
 protected:
  // The base fixture is set up first. Then the present hook is swapped for a counter, and the room
  // is built last, so building it is not counted as a present.
  void SetUp() override {
    CombatTest::SetUp();
    present_ = PresentHook;
    // Counts each present, so tests can check that a new monster was drawn on screen, or that
    // nothing was.
    PresentHook = [this] { ++presents_; };
    Fresh();
  }
  // The room as new, with no monster and no object.
  void Fresh() {
    // The walls are 41 wide, from x 40 to 80. Rows 31 to 49 get a '#' at each end around 39 floor
    // squares, so the player at (60, 40) has free floor at every summon offset.
    const std::string wall(41, '#'), floor = "#" + std::string(39, '.') + "#";
    std::vector<std::string> rows{wall};
    for (int y = 31; y < 50; ++y) rows.push_back(floor);
    rows.push_back(wall);
    BuildFixtureLevel(rows, 40, 30);
    PlaceAndCentre(60, 40);
    // Each case starts from cap 20, which sets the top of the range of kinds a summon draws. Tests
    // that need undead kinds raise it to 40.
    Gen.MonsterDepthCap = 20;
    // False stands for a scroll, where a monster count is drawn first. Single-summon tests set it
    // to true, and then the draws begin with the square.
    MagicFx.MonsterCasting = false;
    Quiet();
  }
  void TearDown() override {
    PresentHook = present_;
    MagicFx.MonsterCasting = false;
    CombatTest::TearDown();
  }
  // Clears messages, played sounds and the present count, so each check sees only what the effect
  // under test produced.
  void Quiet() {
    Messages = MessageState{};
    sys->played.clear();
    presents_ = 0;
  }
  // Every effect here runs as if read from a scroll. Single summons come from
  // MagicFx.MonsterCasting instead of the source.
  static void Run(Effect e) { RunEffect(e, PlayerEffect(EffectSource::Scroll)); }

  // The draws of a summon square (dx, dy each -2, -1, +1 or +2).
  static std::vector<long long> SquareDraws(int dx, int dy) {
    // The sign is drawn first (1 means plus, 2 means minus), then the size. For example, (-2, 1)
    // gives {2, 2, 1, 1}, and the square is (58, 41).
    return {dx > 0 ? 1 : 2, std::abs(dx), dy > 0 ? 1 : 2, std::abs(dy)};
  }
  // The draws a new monster of `kind` makes: awake when its kind sleeps, and
  // its hit points.
  static std::vector<long long> SpawnDraws(int16_t kind) {
    // These draws must match, in count and order, the ones the spawn itself makes. Otherwise every
    // later scripted draw would fall out of step.
    const MonsterType& t = MonsterTypes[kind];
    std::vector<long long> d;
    // A kind that sleeps draws 2 to come awake. A kind with Sleep 99 draws one more, 1.
    if (t.Sleep != 0) {
      d.push_back(2);
      if (t.Sleep == 99) d.push_back(1);
    }
    // Hit points are rolled only when "MHP" gives 0 from InStrNoCase on the kind's Def and the
    // dice have more than one side. Each die takes one draw of any value.
    if (InStrNoCase(t.Def, "MHP") == 0 && t.HPSides > 1)
      for (int i = 0; i < t.HPRoll; ++i) d.push_back(ScriptedRandom::Any);
    return d;
  }
  static int16_t Kind(const char* name) {
    const int16_t k = MonsterIndexByName(name);
    // An unknown name fails the test and shows the name, but the index is still returned.
    EXPECT_TRUE(IsMonsterKind(k)) << name;
    return k;
  }
  // The monsters after `from`, as "name x,y".
  static std::vector<std::string> NewMonsters(int from) {
    std::vector<std::string> out;
    // Element 0 of the list is not a monster, so a start below 1 is raised to 1.
    for (int i = std::max(from, 1); i < Level.MonstCount; ++i) {
      const Monster& m = Level.MonsterList[static_cast<size_t>(i)];
      out.push_back(m.Name + " " + std::to_string(m.LevelX) + "," + std::to_string(m.LevelY));
    }
    return out;
  }
  // Offsets are taken from the player's square. For example, Spot(-2, 1) is "58,41".
  static std::string Spot(int dx, int dy) { return std::to_string(60 + dx) + "," + std::to_string(40 + dy); }

  int presents_ = 0;
  // The hook from before SetUp, put back in TearDown.
  std::function<void()> present_;
};

void Append(std::vector<long long>& to, const std::vector<long long>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

TEST_F(SummonTest, InTheVillageNeitherSummonDrawsAnythingAndEachSaysWhy) {
  World.CurrentDepth = 0;
  const int16_t before = Level.MonstCount;
  // With no draws scripted, a draw by either summon would fail the test. In the village both
  // effects must refuse before drawing anything.
  ScriptedRandom none{};
  Run(Effect::SummonMonsters);
  Run(Effect::SummonUndead);
  EXPECT_EQ(MessagesShownInColour(), (std::vector<std::string>{
                                         ">Powerful magic prevents the monsters from appearing.|Red",
                                         ">Powerful magic prevents the undead from appearing.|Red"}));
  // Neither refusal added a monster.
  EXPECT_EQ(Level.MonstCount, before);
}

// Each monster is drawn a square two steps about; a refused square is not
// drawn again and that monster draws no kind.
TEST_F(SummonTest, ASummonSquareIsTakenOnlyOnPlainFreeFloorOnTheMap) {
  const int16_t fly = Kind("Floating Eye");
  struct Case {
    const char* name;
    int dx, dy;
    std::function<void()> arrange;
    bool comes;
  };
  // The wall case copies the corner wall cell (40, 30) onto (62, 41). The off-map case moves the
  // player to (1, 40), so the square two to the left would be at x -1.
  const Case cases[] = {
      {"free floor, two up and left", -2, -2, [] {}, true},
      {"free floor, one right and two down", 1, 2, [] {}, true},
      {"free floor, two right and one up", 2, -1, [] {}, true},
      {"a wall", 2, 1, [] { Level.LevelMap(62, 41) = Level.LevelMap(40, 30); }, false},
      {"an open door", -1, 1,
       [] { Level.LevelMap(59, 41) = FixtureCell(NamedTiles.OpenDoor, "Door", true); }, false},
      {"an object", 1, 1, [] { AddFixtureObject("Apple", 61, 41); }, false},
      {"a monster", -1, -1, [] { AddFixtureMonster("Kobold", 59, 39); }, false},
      {"off the map", -2, 1, [] { PlaceAndCentre(1, 40); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // A single summon, so the draws start with the square and no count is drawn.
    MagicFx.MonsterCasting = true;
    c.arrange();
    const int16_t before = Level.MonstCount;
    std::vector<long long> draws = SquareDraws(c.dx, c.dy);
    if (c.comes) {
      // On a taken square, the 1 lets the kind range reach one past the cap of 20, and the kind is
      // drawn next. A refused square adds nothing, so its case scripts only the four square draws.
      Append(draws, {1, fly});
      Append(draws, SpawnDraws(fly));
    }
    {
      ScriptedRandom r{draws};
      Run(Effect::SummonMonsters);
    }
    if (c.comes) {
      EXPECT_EQ(NewMonsters(before), std::vector<std::string>{"Floating Eye " + Spot(c.dx, c.dy)});
      EXPECT_EQ(MessagesShownInColour(),
                std::vector<std::string>{">A monster appears out of thin air next to you !|Red"});
      // At least one present shows the new monster.
      EXPECT_GE(presents_, 1);
    } else {
      EXPECT_EQ(Level.MonstCount, before);
      EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{kCrackle});
    }
    // Neither a summon nor a refusal plays a sound here.
    EXPECT_TRUE(sys->played.empty()) << "no sound";
    // The monster list's links must stay consistent after an append and after a refusal.
    EXPECT_EQ(MonsterLinkProblems(), std::vector<std::string>{});
  }
}

// The count of the monster list is 16-bit: a list that full stays as it is.
TEST_F(SummonTest, AFullMonsterListTakesNobodyMore) {
  AddFixtureMonster("Kobold", 45, 45);
  // The list holds only the head and one kobold, but its 16-bit count is at its largest. Both
  // effects must leave the count and the list alone rather than wrap the count.
  Level.MonstCount = INT16_MAX;
  for (Effect e : {Effect::SummonMonsters, Effect::SummonUndead}) {
    SCOPED_TRACE(EffectName(e));
    Quiet();
    // Cap 40 puts undead kinds within range, so the undead summon has something to find and is
    // refused only because the list is full.
    Gen.MonsterDepthCap = 40;
    Run(e);
    EXPECT_EQ(Level.MonstCount, INT16_MAX);
    EXPECT_EQ(Level.MonsterList.size(), 2u);
    EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{kCrackle});
  }
}

// Rock on both sides of a straight corridor: no summon square is floor.
TEST_F(SummonTest, InAOneWideCorridorNobodyComesAndTheAirCrackles) {
  // A 9-wide row corridor on row 39, then a 7-tall column corridor at x 58. An offset on either
  // axis is never 0, so every summon square falls in rock.
  const std::string rock(9, ' ');
  for (const std::vector<std::string>& corridor :
       {std::vector<std::string>{rock, rock, ":::::::::", rock, rock},
        std::vector<std::string>{"  :  ", "  :  ", "  :  ", "  :  ", "  :  ", "  :  ", "  :  "}}) {
    for (Effect e : {Effect::SummonMonsters, Effect::SummonUndead}) {
      SCOPED_TRACE(std::string(EffectName(e)) + " in a corridor of " + std::to_string(corridor.size()) + " rows");
      BuildFixtureLevel(corridor, 56, 37);
      PlaceAndCentre(60, 39);
      // The column corridor's floor is x 58, so the player is moved onto it.
      if (corridor.size() == 7) PlaceAndCentre(58, 40);
      Gen.MonsterDepthCap = 40;  // undead among the kinds
      Quiet();
      // Real draws are used, and twenty runs cover many squares. None of them may bring a monster.
      for (int tries = 0; tries < 20; ++tries) Run(e);
      EXPECT_EQ(Level.MonstCount, 0);
      const std::vector<std::string> lines = MessagesShownInColour();
      // Each run says only the crackle. Repeats fold into the set.
      EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), std::set<std::string>{kCrackle});
    }
  }
}

TEST_F(SummonTest, AScrollBringsEachMonsterOfItsOwnKindAndNoneOnASquareTakenTwice) {
  const int16_t eye = Kind("Floating Eye"), grub = Kind("Cellar Grub");
  // For a scroll, a count is drawn first. The test reads 1 as four monsters.
  std::vector<long long> draws{1};  // four monsters drawn
  Append(draws, SquareDraws(2, 2));
  Append(draws, {1, eye});
  Append(draws, SpawnDraws(eye));
  // The second monster draws the eye's square. It is refused, so it draws no kind.
  Append(draws, SquareDraws(2, 2));  // the eye stands there now
  Append(draws, SquareDraws(-1, 2));
  // The 4 lets the range reach four past the cap, and the grub is drawn within it.
  Append(draws, {4, grub});
  Append(draws, SpawnDraws(grub));
  // The fourth monster also draws a taken square, so only two arrive. The message is still the
  // plural one.
  Append(draws, SquareDraws(-1, 2));  // the grub's
  const int16_t before = Level.MonstCount;
  {
    ScriptedRandom r{draws};
    Run(Effect::SummonMonsters);
  }
  EXPECT_EQ(NewMonsters(before),
            (std::vector<std::string>{"Floating Eye " + Spot(2, 2), "Cellar Grub " + Spot(-1, 2)}));
  EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">Monsters appear out of thin air around you !|Red"});
  EXPECT_GE(presents_, 2) << "shown one by one";
  EXPECT_EQ(MonsterLinkProblems(), std::vector<std::string>{});
}

TEST_F(SummonTest, ASummonDrawsKindsUpToFivePastTheLevelsOwnAndNeverPastTheLastKind) {
  struct Case {
    int16_t cap;
    long long roll;
    std::string range;
  };
  // The kind count as text, the highest kind a range may end on.
  const std::string last = std::to_string(MonsterTypeCount());
  // The range's top is the cap plus the roll, kept within 15 and the kind count. So 14 + 1 gives
  // 15, 20 + 3 gives 23, count - 2 + 5 is held to the count, and 0 + 2 is raised to 15.
  const Case cases[] = {
      {14, 1, "RandomRange 15..15"},
      {20, 3, "RandomRange 15..23"},
      {static_cast<int16_t>(MonsterTypeCount() - 2), 5, "RandomRange 15.." + last},
      {0, 2, "RandomRange 15..15"},  // before any level set the cap
  };
  // The only kind inside 15..15, so it is a valid draw in every case.
  const int16_t kobold = kFirstSummonKind;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    Gen.MonsterDepthCap = c.cap;
    MagicFx.MonsterCasting = true;
    std::vector<long long> draws = SquareDraws(1, 1);
    Append(draws, {c.roll, kobold});
    Append(draws, SpawnDraws(kobold));
    // The list is not rebuilt between cases. The new monster's index is the old count, but at
    // least 1, since the first summon also creates element 0.
    const int16_t before = std::max<int16_t>(Level.MonstCount, 1);  // the first also makes the head
    {
      ScriptedRandom r{draws};
      Run(Effect::SummonMonsters);
      // Four square draws and the roll come before the kind draw at index 5, which logs the range.
      ASSERT_GE(r.Log().size(), 6u);
      EXPECT_EQ(r.Log()[5], c.range);
    }
    ASSERT_EQ(Level.MonstCount, before + 1);
    // Every case uses the square (61, 41). Moving this monster to x 0 frees that square but keeps
    // it in the count.
    Level.MonsterList[static_cast<size_t>(before)].LevelX = 0;  // the next case's square is free
  }
}

TEST_F(SummonTest, AMonstersSummonBringsOneAndSaysSo) {
  const int16_t ghost = Kind("Candle Ghost"), eye = Kind("Floating Eye");
  struct Case {
    Effect effect;
    std::vector<long long> draws;
    std::string message;
    std::vector<int> sounds;
  };
  std::vector<long long> monster = SquareDraws(-2, 1);
  Append(monster, {2, eye});
  Append(monster, SpawnDraws(eye));
  // For undead, the ceiling and the kind search come before the square, the reverse of the monster
  // order above.
  std::vector<long long> undead{2, ghost};  // the ceiling, then the kind at the first draw
  Append(undead, SquareDraws(-2, 1));
  Append(undead, SpawnDraws(ghost));
  const Case cases[] = {
      {Effect::SummonMonsters, monster, ">A monster appears out of thin air next to you !|Red", {}},
      {Effect::SummonUndead, undead, ">An undead monster appears out of thin air next to you !|Red", {}},
  };
  // Cap 40 lets the monster range reach the eye and gives the undead search its kinds.
  Gen.MonsterDepthCap = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(EffectName(c.effect));
    Quiet();
    MagicFx.MonsterCasting = true;
    const int16_t before = std::max<int16_t>(Level.MonstCount, 1);
    {
      ScriptedRandom r{c.draws};
      Run(c.effect);
    }
    ASSERT_EQ(Level.MonstCount, before + 1);
    // The square at offset -2 lies at x 58.
    EXPECT_EQ(Level.MonsterList[static_cast<size_t>(before)].LevelX, 58);
    EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{c.message});
    // A monster's single summon plays no sound, either kind.
    EXPECT_EQ(sys->played, c.sounds);
    // Frees the square (58, 41) for the next case.
    Level.MonsterList[static_cast<size_t>(before)].LevelX = 0;  // out of the way
  }
}

TEST_F(SummonTest, TheUndeadOfOneSummonShareOneKindFoundAmongTheDrawnKinds) {
  const int16_t eye = Kind("Floating Eye"), skeleton = Kind("Barrow Skeleton");
  Gen.MonsterDepthCap = 40;
  std::vector<long long> draws{5, 1, eye, eye, skeleton};  // six undead; the third kind drawn is undead
  // Six different squares, so no undead is refused for a taken square. Each one makes only its
  // square and spawn draws, reusing the kind found once.
  const int offsets[][2] = {{1, 1}, {-1, -1}, {2, -2}, {-2, 2}, {1, -2}, {-1, 2}};
  for (const auto& o : offsets) {
    Append(draws, SquareDraws(o[0], o[1]));
    Append(draws, SpawnDraws(skeleton));
  }
  const int16_t before = Level.MonstCount;
  {
    ScriptedRandom r{draws};
    Run(Effect::SummonUndead);
  }
  std::vector<std::string> expected;
  for (const auto& o : offsets) expected.push_back("Barrow Skeleton " + Spot(o[0], o[1]));
  EXPECT_EQ(NewMonsters(before), expected);
  EXPECT_EQ(MessagesShownInColour(),
            std::vector<std::string>{">Undead monsters appear out of thin air around you !|Red"});
  // A scroll's undead summon plays the low event sound once.
  EXPECT_EQ(sys->played, std::vector<int>{SoundBufferFor("EventLow")});
  EXPECT_EQ(MonsterLinkProblems(), std::vector<std::string>{});
}

// 201 draws look for an undead kind: on the last one it still comes, after
// it nobody does.
TEST_F(SummonTest, AnUndeadKindIsLookedForInTwoHundredAndOneDrawsAtMost) {
  const int16_t eye = Kind("Floating Eye"), skeleton = Kind("Barrow Skeleton");
  Gen.MonsterDepthCap = 40;
  for (bool lastIsUndead : {true, false}) {
    SCOPED_TRACE(lastIsUndead ? "undead on the last draw" : "no undead drawn");
    Quiet();
    std::vector<long long> draws{1, 1};  // two undead wanted
    // The first 200 kinds are all eyes. The 201st is the one that decides.
    for (int i = 1; i < kUndeadKindDraws; ++i) draws.push_back(eye);
    draws.push_back(lastIsUndead ? skeleton : eye);
    if (lastIsUndead) {
      Append(draws, SquareDraws(2, 1));
      Append(draws, SpawnDraws(skeleton));
      // The second undead draws the skeleton's square and is refused. The message is still the
      // plural one, since two were wanted.
      Append(draws, SquareDraws(2, 1));  // taken by the first
    }
    const int16_t before = Level.MonstCount;
    {
      ScriptedRandom r{draws};
      Run(Effect::SummonUndead);
    }
    if (lastIsUndead) {
      EXPECT_EQ(NewMonsters(before), std::vector<std::string>{"Barrow Skeleton " + Spot(2, 1)});
      EXPECT_EQ(MessagesShownInColour(),
                std::vector<std::string>{">Undead monsters appear out of thin air around you !|Red"});
    } else {
      EXPECT_EQ(Level.MonstCount, before);
      EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{kCrackle});
      // A failed search plays no sound.
      EXPECT_TRUE(sys->played.empty());
    }
  }
}

TEST_F(SummonTest, TrapsAreHiddenInEveryNeighbourOnTheMapWallsAndOldTrapsAlike) {
  struct Case {
    const char* name;
    int x, y;
    std::vector<std::pair<int, int>> squares;  // in the order they are drawn
  };
  // Neighbours are visited column by column, each column top to bottom. On x 1 the neighbours at x
  // 0 are off the map, so only five are visited.
  const Case cases[] = {
      {"beside the west wall",
       41,
       35,
       {{40, 34}, {40, 35}, {40, 36}, {41, 34}, {41, 36}, {42, 34}, {42, 35}, {42, 36}}},
      {"on the map's west edge", 1, 60, {{1, 59}, {1, 61}, {2, 59}, {2, 60}, {2, 61}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceAndCentre(c.x, c.y);
    // An old trap on the second square, which the new one must replace.
    Level.LevelMap(c.squares[1].first, c.squares[1].second).TrapKind = 9;
    // A snapshot of every map square's Seen value, to prove the new traps stay hidden.
    const std::vector<int16_t> seenBefore = [] {
      std::vector<int16_t> s;
      for (int y = 1; y <= kMapHeight; ++y)
        for (int x = 1; x <= kMapWidth; ++x) s.push_back(Level.LevelMap(x, y).Seen);
      return s;
    }();
    Quiet();
    std::vector<long long> kinds;
    // The kinds 16, 15, 14 and so on are all different, so each square's trap shows which draw it
    // took.
    for (size_t i = 0; i < c.squares.size(); ++i) kinds.push_back(static_cast<long long>(16 - i));
    {
      ScriptedRandom r{kinds};
      Run(Effect::CreateTraps);
    }
    for (size_t i = 0; i < c.squares.size(); ++i)
      EXPECT_EQ(Level.LevelMap(c.squares[i].first, c.squares[i].second).TrapKind, kinds[i]) << i;
    // The player's own square is never given a trap.
    EXPECT_EQ(Level.LevelMap(c.x, c.y).TrapKind, 0) << "not under the player";
    std::vector<int16_t> seenAfter;
    for (int y = 1; y <= kMapHeight; ++y)
      for (int x = 1; x <= kMapWidth; ++x) seenAfter.push_back(Level.LevelMap(x, y).Seen);
    EXPECT_EQ(seenAfter, seenBefore) << "nothing revealed";
    EXPECT_TRUE(MessagesShownInColour().empty());
    EXPECT_TRUE(sys->played.empty());
    EXPECT_EQ(presents_, 0);
  }
}

TEST_F(SummonTest, FoodLiesOnAboutHalfTheNeighboursWithoutAnObjectWallsIncluded) {
  // Beside the west wall at (41, 35); a coin lies at (42, 34). In the order
  // visited: (40,34) (40,35) (40,36) (41,34) (41,36) (42,34) (42,35) (42,36).
  Level.LevelObjectList.assign(1, LevelObject{});
  Level.NextObjectIndex = 0;  // no object yet: the first food is still element 1
  PlaceAndCentre(41, 35);
  // The coin's square keeps the coin and gets no food. Its chance is still drawn, though, which is
  // why a draw of 1 falls there.
  const int coin = AddFixtureObject("Gold Coins", 42, 34);
  Quiet();
  {
    //                (40,34) (40,35) (40,36) (41,34) (41,36) (42,34) (42,35) (42,36)
    ScriptedRandom r{{1, 1, 2, 1, 2, 2, 1, 2, 1, 2, 1, 2}};
    Run(Effect::CreateFood);
  }
  struct Made {
    std::string name;
    int x, y;
  };
  const Made made[] = {{"Meat", 40, 34}, {"Apple", 40, 36}, {"Apple", 41, 36}, {"Apple", 42, 36}};
  // The coin at 1, then four foods.
  ASSERT_EQ(Level.NextObjectIndex, coin + 1 + 4);
  EXPECT_EQ(coin, 1);
  for (size_t i = 0; i < std::size(made); ++i) {
    SCOPED_TRACE(made[i].name + " at " + std::to_string(made[i].x) + "," + std::to_string(made[i].y));
    const LevelObject& o = Level.LevelObjectList[static_cast<size_t>(coin + 1) + i];
    const ItemKind& kind = ItemKinds[ItemIndexByName(made[i].name)];
    EXPECT_EQ(o.Type, "Food");
    EXPECT_EQ(o.Name, made[i].name);
    EXPECT_EQ(o.FullName, made[i].name);
    EXPECT_EQ(o.TileID, GetTileIndex(made[i].name));
    EXPECT_EQ(o.Passable, kind.Passable);
    EXPECT_EQ(o.Weight, kind.Weight);
    EXPECT_EQ(o.Value, kind.Value);
    EXPECT_TRUE(o.Identified);
    EXPECT_EQ(o.LevelX, made[i].x);
    EXPECT_EQ(o.LevelY, made[i].y);
    EXPECT_EQ(o.TileUnder, Level.LevelMap(made[i].x, made[i].y).TileID);
    // Playfield positions follow from the player's view position plus the offset from (41, 35).
    EXPECT_EQ(o.PlayfieldX, View.PFPlayerX + made[i].x - 41);
    EXPECT_EQ(o.PlayfieldY, View.PFPlayerY + made[i].y - 35);
  }
  EXPECT_EQ(Level.LevelObjectList[0].LevelX, 0) << "element 0 is never an object";
  EXPECT_EQ(Level.LevelObjectList[static_cast<size_t>(coin)].Name, "Gold Coins");
  EXPECT_TRUE(MessagesShownInColour().empty());
  EXPECT_TRUE(sys->played.empty());
  EXPECT_GE(presents_, 1);
}

}  // namespace
}  // namespace vx
