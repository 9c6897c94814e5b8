// The effects on every monster near the player: which monsters the slow,
// haste and sleep reach, the speeds and timers they leave, the sleep's draws
// and resistances, the confusion's reach, and the pictures, sounds and waits.
#include "magic/mass_effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "kit/scripted_random.h"
#include "magic/effects.h"
#include "monsters/combat_test.h"
#include "monsters/turn.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "platform/surface.h"

namespace vx {
namespace {

// A wide lit room, from column 40 to 80 and row 30 to 52; the player stands
// at (60, 41), so the view reaches 12 columns either side.
class MassEffectTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // The rows are 43 wide: 41 floor cells between two walls. With 23 floor rows and the origin
    // (39, 29), the floor runs from column 39 + 1 = 40 to 39 + 41 = 80, and from row 30 to 52.
    const std::string wall(43, '#'), floor = "#" + std::string(41, '.') + "#";
    std::vector<std::string> rows{wall};
    for (int r = 0; r < 23; ++r) rows.push_back(floor);
    rows.push_back(wall);
    BuildFixtureLevel(rows, 39, 29, true);
    PlaceAndCentre(60, 41);
    // Depth 5 is the bar for the sleep's first draw in the tests that leave the depth alone. In
    // the stardust test, a draw of 1 falls below it and resists.
    World.CurrentDepth = 5;
    // The fixture's own present hook is saved here and put back in TearDown, so this counting hook
    // lasts only for one test. It copies the back buffer only on the first present after each
    // Quiet, which is how the stardust frame is caught before the redraw covers it.
    present_ = PresentHook;
    PresentHook = [this] {
      if (presents_++ == 0) firstShown_ = Display.BackBuffer;
    };
    // Each test starts with no messages, sounds, waits or presents recorded, so what it counts
    // comes from its effect alone.
    Quiet();
  }
  void TearDown() override {
    PresentHook = present_;
    CombatTest::TearDown();
  }

  // Setting presents_ back to 0 also re-arms the first-frame capture, because the hook copies the
  // back buffer only while the count is 0.
  void Quiet() {
    Messages = MessageState{};
    sys->played.clear();
    sys->sleeps.clear();
    presents_ = 0;
  }
  // An orc the player knows, asleep, at (x, y), in the view as the last
  // redraw left it.
  int AddSleeper(int x, int y, const std::string& kind = "Orc") {
    const int i = AddMonster(kind, x, y);
    // SleepCount 30 is the untouched value the tables compare against. A monster the slow or haste
    // reaches reads 0 afterwards.
    Mon(i).SleepCount = 30;
    Mon(i).State = "Asleep";
    // A known kind is named in the sleep's resist message; the sleep test overrides this flag for
    // each monster.
    Learn(kind);
    return i;
  }
  static Monster& Mon(int i) { return Level.MonsterList[static_cast<size_t>(i)]; }
  // Every effect in these tests runs as if from the player's staff.
  static void Run(Effect e) { RunEffect(e, PlayerEffect(EffectSource::Staff)); }

  int presents_ = 0;
  Surface firstShown_;  // the back buffer as the effect first showed it
  std::function<void()> present_;
};

// Bundles the five fields the speed effects write, so one EXPECT_EQ compares them all and
// operator<< prints them on failure.
struct Speeds {
  int16_t Speed, OldSpeed, HasteTimer, SlowTimer, SleepCount;
  bool operator==(const Speeds&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Speeds& s) {
  return os << "speed " << s.Speed << " old " << s.OldSpeed << " haste " << s.HasteTimer << " slow " << s.SlowTimer
            << " sleep " << s.SleepCount;
}
Speeds Of(const Monster& m) { return {m.Speed, m.OldSpeed, m.HasteTimer, m.SlowTimer, m.SleepCount}; }

TEST_F(MassEffectTest, SlowAndHasteChangeSpeedsWithinTheirLimitsAndWakeEveryMonsterInView) {
  struct Case {
    const char* what;
    Effect effect;
    Speeds before;
    std::vector<long long> draws;  // the timer's RandomInt(30), if any
    Speeds after;
  };
  // Fields run Speed, OldSpeed, HasteTimer, SlowTimer, SleepCount. Each new timer is 15 plus the
  // draw: 1 gives 16 and 30 gives 45. The slow never lowers a speed of 8 or less. The haste leaves
  // a speed of 14 or more alone and draws nothing. A running opposite timer is undone first: 12
  // hasted from 11, then slowed, goes back to 11 and on to 10, keeping 11 as the old speed.
  const Case cases[] = {
      {"slow 9 to 8", Effect::SlowMonsters, {9, 0, 0, 0, 30}, {1}, {8, 9, 0, 16, 0}},
      {"slow 8: speed kept, a timer all the same", Effect::SlowMonsters, {8, 0, 0, 0, 30}, {30}, {8, 8, 0, 45, 0}},
      {"slow 5: speed kept", Effect::SlowMonsters, {5, 0, 0, 0, 30}, {7}, {5, 5, 0, 22, 0}},
      {"slow a hasted monster: the haste ends first", Effect::SlowMonsters, {12, 11, 9, 0, 30}, {2},
       {10, 11, 0, 17, 0}},
      {"slow at 8 ends a running haste", Effect::SlowMonsters, {9, 8, 4, 0, 30}, {3}, {8, 8, 0, 18, 0}},
      {"a second slow keeps the slowed speed as the old one", Effect::SlowMonsters, {9, 10, 0, 5, 30}, {4},
       {8, 9, 0, 19, 0}},
      {"haste 13 to 14", Effect::HasteMonsters, {13, 0, 0, 0, 30}, {1}, {14, 13, 16, 0, 0}},
      {"haste 10 to 11", Effect::HasteMonsters, {10, 0, 0, 0, 30}, {30}, {11, 10, 45, 0, 0}},
      {"haste 14: only woken, its timers kept", Effect::HasteMonsters, {14, 15, 0, 6, 30}, {}, {14, 15, 0, 6, 0}},
      {"haste 20: only woken", Effect::HasteMonsters, {20, 0, 3, 0, 30}, {}, {20, 0, 3, 0, 0}},
      {"slowed 14 to 13, hasted: the slow ends, then one more", Effect::HasteMonsters, {13, 14, 0, 9, 30}, {5},
       {15, 14, 20, 0, 0}},
      {"a second haste keeps the hasted speed as the old one", Effect::HasteMonsters, {11, 10, 3, 0, 30}, {6},
       {12, 11, 21, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh list holding only entry 0, with one sleeper three squares east of the
    // player.
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    const int i = AddSleeper(63, 41);
    Monster& m = Mon(i);
    m.Speed = c.before.Speed;
    m.OldSpeed = c.before.OldSpeed;
    m.HasteTimer = c.before.HasteTimer;
    m.SlowTimer = c.before.SlowTimer;
    {
      // The scope keeps the scripted draws to this single run of the effect.
      ScriptedRandom r(c.draws);
      Run(c.effect);
    }
    EXPECT_EQ(Of(m), c.after);
    EXPECT_EQ(m.State, "Asleep") << "the state is the monsters' turn's to change";
  }
}

// What the monsters' turn makes of the timers: the speed before the spell
// comes back on the timer's last turn.
TEST_F(MassEffectTest, ASpeedComesBackWhenItsTimerRunsOut) {
  struct Case {
    const char* what;
    std::vector<Effect> effects;
    int16_t speed, oldSpeed, slowTimer;
    std::vector<long long> draws;
    int16_t during, after;
  };
  // In the hasted-then-slowed case, the old speed survives both spells. 10 is hasted to 11; the
  // slow undoes the haste back to 10 and slows to 9; 10 returns when the 16-turn slow timer ends.
  // In the last case, the slow from 14 is undone before the haste, so 13 becomes 15 and falls back
  // to 14.
  const Case cases[] = {
      {"a fresh monster hasted once", {Effect::HasteMonsters}, 11, 0, 0, {1}, 12, 11},
      {"a fresh monster slowed once", {Effect::SlowMonsters}, 9, 0, 0, {1}, 8, 9},
      {"hasted, then slowed", {Effect::HasteMonsters, Effect::SlowMonsters}, 10, 0, 0, {1, 1}, 9, 10},
      {"slowed from 14, then hasted", {Effect::HasteMonsters}, 13, 14, 9, {1}, 15, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    // The monster stands two squares east of the player, well inside the view.
    const int i = AddSleeper(62, 41);
    Mon(i).Speed = c.speed;
    Mon(i).OldSpeed = c.oldSpeed;
    Mon(i).SlowTimer = c.slowTimer;
    {
      ScriptedRandom r(c.draws);
      for (Effect e : c.effects) Run(e);
    }
    // 16 turns: the last of them gives the speed back.
    for (int turn = 1; turn <= 15; ++turn) LetMonstersAct([] {});
    EXPECT_EQ(Mon(i).Speed, c.during);
    LetMonstersAct([] {});
    EXPECT_EQ(Mon(i).Speed, c.after);
    EXPECT_EQ(Mon(i).HasteTimer, 0);
    EXPECT_EQ(Mon(i).SlowTimer, 0);
  }
}

// A monster stands in the view when the last redraw gave it a view cell and
// it lies on the map; the three effects on the view agree on it.
TEST_F(MassEffectTest, OnlyMonstersTheLastRedrawPutInTheViewAreReached) {
  struct Case {
    const char* what;
    std::function<void(Monster&)> place;  // after the redraw
    bool reached;
  };
  // Reach follows the view cell recorded at the last redraw and a non-zero LevelX. It does not
  // follow where the monster now stands, or whether its square is seen. Moving it to column 78
  // still reaches it, while zeroing either view coordinate or its level position does not.
  const Case cases[] = {
      {"on a seen square of the view", [](Monster&) {}, true},
      {"on an unseen square of the view", [](Monster& m) { Level.LevelMap(m.LevelX, m.LevelY).Seen = 0; }, true},
      {"moved off the view since the redraw", [](Monster& m) { m.LevelX = 78; }, true},
      {"beyond the view's edge at the redraw", [](Monster& m) { m.PlayfieldX = m.PlayfieldY = 0; }, false},
      {"with a column but no row", [](Monster& m) { m.PlayfieldY = 0; }, false},
      {"with a row but no column", [](Monster& m) { m.PlayfieldX = 0; }, false},
      {"killed, its cell not yet cleared", [](Monster& m) { m.LevelX = m.LevelY = 0; }, false},
  };
  struct Pass {
    Effect effect;
    std::vector<long long> drawsWhenReached;
    std::function<bool(const Monster&)> touched;
  };
  // At the fixture's depth 5, sleep takes two draws: 40 clears the depth check and 150 becomes the
  // new SleepCount. Slow and haste take one draw each, for a 16-turn timer.
  const Pass passes[] = {
      {Effect::SlowMonsters, {1}, [](const Monster& m) { return m.SlowTimer == 16; }},
      {Effect::HasteMonsters, {1}, [](const Monster& m) { return m.HasteTimer == 16; }},
      {Effect::SleepMonsters, {40, 150}, [](const Monster& m) { return m.SleepCount == 150; }},
  };
  for (const Pass& run : passes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(EffectName(run.effect)) + ": " + c.what);
      Level.MonsterList.resize(1);
      Level.MonstCount = 0;
      // The whole room is marked seen so that only each case's own change to Seen differs.
      for (int y = 30; y <= 52; ++y)
        for (int x = 40; x <= 80; ++x) Level.LevelMap(x, y).Seen = 1;
      const int i = AddSleeper(64, 44);
      Monster& m = Mon(i);
      m.Speed = 10;
      // The monster must have a view cell before the case moves it, or the "no column" and "no
      // row" cases would prove nothing.
      ASSERT_NE(m.PlayfieldX, 0);
      c.place(m);
      const Speeds before = Of(m);
      {
        // Unreached cases script no draws, since the effect is expected to draw nothing for a
        // monster out of reach.
        ScriptedRandom r(c.reached ? run.drawsWhenReached : std::vector<long long>{});
        Run(run.effect);
      }
      if (c.reached)
        EXPECT_TRUE(run.touched(m)) << Of(m);
      else
        EXPECT_EQ(Of(m), before);
    }
  }
}

TEST_F(MassEffectTest, SleepDrawsForEveryMonsterInViewAndNamesThoseThatResist) {
  struct Monsters {
    const char* what;
    const char* kind;
    bool known;
    const char* def;  // "" keeps the kind's
    std::vector<long long> draws;
    int16_t sleepAfter;  // 30 when untouched
  };
  struct Case {
    const char* what;
    int16_t depth;
    std::vector<Monsters> monsters;
    std::vector<std::string> messages;
    bool impact;
  };
  // Monsters stand in a row from (58, 38) eastward, and their draws are joined in that order. For
  // each one, the first draw is held against the depth, and one that does not resist takes a
  // second draw as its SleepCount. At depth 10, 9 resists and 10 sleeps. An unknown kind is named
  // "It", except at depth 0. A "ccs" in Def, or the Floating Eye's own kind, resists despite a
  // draw of 40, but still takes that draw. Impact plays only when some monster fell asleep.
  const Case cases[] = {
      {"depth 10: the draw decides, each monster in turn",
       10,
       {{"draws 40", "Orc", true, "", {40, 100}, 100},
        {"draws 9, below the depth", "Orc", true, "", {9}, 30},
        {"draws 10, the depth", "Kobold", false, "", {10, 200}, 200},
        {"draws 1 but unknown", "Kobold", false, "", {1}, 30}},
       {">Orc seems unaffected.|Red", ">It seems unaffected.|Red"},
       true},
      {"a Def with ccs in lower case resists whatever the draw",
       10,
       {{"ccs", "Orc", true, "HSE ccs", {40}, 30}, {"CCS kind", "Floating Eye", false, "", {40}, 30}},
       {">Orc seems unaffected.|Red", ">It seems unaffected.|Red"},
       false},
      {"depth 1 never resists by depth", 1, {{"draws 1", "Orc", true, "", {1, 123}, 123}}, {}, true},
      {"depth 0 names every kind",
       0,
       {{"CCS kind", "Floating Eye", false, "", {1}, 30}, {"draws 1", "Kobold", false, "", {1, 111}, 111}},
       {">Floating Eye seems unaffected.|Red"},
       true},
      {"depth 25 resists below 25",
       25,
       {{"draws 24", "Kobold", false, "", {24}, 30}, {"draws 25", "Orc", true, "", {25, 177}, 177}},
       {">It seems unaffected.|Red"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    // Every kind starts unknown, so only each monster's known flag decides how its message names
    // it.
    for (int k = 1; k <= MonsterTypeCount(); ++k) MonsterTypes[k].Known = false;
    World.CurrentDepth = c.depth;
    std::vector<long long> draws;
    std::vector<int> placed;
    int x = 58;
    for (const Monsters& mc : c.monsters) {
      const int i = AddSleeper(x++, 38, mc.kind);
      MonsterTypes[MonsterIndexByName(mc.kind)].Known = mc.known;
      // An empty Def string leaves the kind's own Def in place.
      if (*mc.def) Mon(i).Def = mc.def;
      placed.push_back(i);
      draws.insert(draws.end(), mc.draws.begin(), mc.draws.end());
    }
    // The current monster is set to 0 here and checked afterwards, to show the effect leaves the
    // caller's current monster alone while it walks the list.
    World.CurMonstPoint = 0;
    Quiet();
    {
      ScriptedRandom r(draws);
      Run(Effect::SleepMonsters);
    }
    for (size_t n = 0; n < placed.size(); ++n) {
      SCOPED_TRACE(c.monsters[n].what);
      EXPECT_EQ(Mon(placed[n]).SleepCount, c.monsters[n].sleepAfter);
      EXPECT_EQ(Mon(placed[n]).State, "Asleep");
    }
    EXPECT_EQ(MessagesShownInColour(), c.messages);
    EXPECT_EQ(WasPlayed("Impact"), c.impact);
    EXPECT_EQ(World.CurMonstPoint, 0) << "the caller's monster stays current";
  }
}

// The player at (60, 41); a wall piece on row 37, columns 59..61, hides what
// stands north behind it.
TEST_F(MassEffectTest, ConfusionReachesMonstersInSightFewerThanSevenSquaresAway) {
  struct Case {
    const char* what;
    int x, y;
    bool confused;
  };
  // Reach needs the larger of the column and row distances to be under 7, and a clear line. (54,
  // 47) is 6 both ways and is reached; (58, 48) is 7 rows off and is not. (60, 35) is 6 north but
  // hidden by the wall on row 37, while (57, 35) passes beside the wall's end.
  const Case cases[] = {
      {"6 east", 66, 41, true},
      {"7 east", 67, 41, false},
      {"6 west, out of the view's", 54, 41, true},
      {"6 south-west diagonally", 54, 47, true},
      {"6 north, 3 west, past the wall's end", 57, 35, true},
      {"6 north behind the wall", 60, 35, false},
      {"adjacent", 61, 42, true},
      {"7 south, 2 west", 58, 48, false},
      {"far beyond the view", 78, 51, false},
  };
  // The wall and the monsters go in before MakePlayfield, so the redraw is made with them in
  // place.
  for (int x = 59; x <= 61; ++x) Level.LevelMap(x, 37) = FixtureCell(NamedTiles.Wall, "Wall", false);
  std::vector<int> placed;
  for (const Case& c : cases) {
    placed.push_back(AddSleeper(c.x, c.y));
    // ConfusedCount starts at 0, so the 10 the effect sets shows up plainly.
    Mon(placed.back()).ConfusedCount = 0;
  }
  MakePlayfield();
  // This monster stands adjacent to the player. Its level position is zeroed after the redraw, so
  // it must be passed over as dead.
  const int killed = AddSleeper(61, 41);
  Mon(killed).LevelX = Mon(killed).LevelY = 0;  // the dead lie off the map
  // The current monster is set to 3 and checked afterwards to be unchanged.
  World.CurMonstPoint = 3;
  Quiet();
  {
    ScriptedRandom none{};
    Run(Effect::ConfuseMonsters);
  }
  for (size_t n = 0; n < placed.size(); ++n) {
    SCOPED_TRACE(cases[n].what);
    const Monster& m = Mon(placed[n]);
    EXPECT_EQ(m.State, cases[n].confused ? "Confused" : "Asleep");
    EXPECT_EQ(m.ConfusedCount, cases[n].confused ? 10 : 0);
    EXPECT_EQ(m.SleepCount, cases[n].confused ? 0 : 30);
  }
  EXPECT_EQ(Mon(killed).State, "Asleep");
  EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">A shining aura appears around you.|Red"});
  EXPECT_EQ(sys->played, std::vector<int>{SoundBufferFor("EventHigh")});
  EXPECT_EQ(World.CurMonstPoint, 3);
  EXPECT_EQ(presents_, 0) << "no redraw";

  // With no one in reach the aura still shows and sounds.
  Level.MonsterList.resize(1);
  // With only entry 0 left, no monster remains to confuse.
  Level.MonstCount = 0;
  Quiet();
  Run(Effect::ConfuseMonsters);
  EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">A shining aura appears around you.|Red"});
  EXPECT_EQ(sys->played, std::vector<int>{SoundBufferFor("EventHigh")});
}

// Each affected monster on a seen square gets the stardust; all of them are
// shown together, then the view is redrawn over them.
TEST_F(MassEffectTest, TheStardustShowsOverAffectedMonstersOnSeenSquaresAtOnce) {
  struct Case {
    Effect effect;
    std::vector<long long> draws;  // for the seen, the unseen and the third monster
    int16_t thirdSpeed;
    bool thirdSparkles;
    uint32_t waitMs;
  };
  // Slow makes one timer draw for each of the three monsters. Haste draws for two: the third runs
  // at 14 and draws nothing, yet still sparkles. For sleep, the first two draw 40 then 100, and
  // the third draws 1, below depth 5, so it resists and gets no dust. Sleep waits 200 ms; slow and
  // haste wait 100.
  const Case cases[] = {
      {Effect::SlowMonsters, {1, 1, 1}, 10, true, 100},
      {Effect::HasteMonsters, {1, 1}, 14, true, 100},  // the fast one sparkles, unchanged
      {Effect::SleepMonsters, {40, 100, 40, 100, 1}, 10, false, 200},  // the third resists
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EffectName(c.effect));
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    World.CurrentDepth = 5;
    for (int y = 30; y <= 52; ++y)
      for (int x = 40; x <= 80; ++x) Level.LevelMap(x, y).Seen = 1;
    // The unseen one stands beyond the light around the player.
    Level.LevelMap(70, 48).Seen = 0;
    // The seen monster and the third stand near the player; the unseen one stands at the square
    // left unseen above.
    const int seen = AddSleeper(62, 40), unseen = AddSleeper(70, 48), third = AddSleeper(57, 44);
    Mon(seen).Speed = Mon(unseen).Speed = 10;
    Mon(third).Speed = c.thirdSpeed;
    MakePlayfield();
    // The redraw must leave (70, 48) unseen, or the unseen monster would be lit like the others.
    ASSERT_EQ(Level.LevelMap(70, 48).Seen, 0);
    // The view before the effect is the baseline. A cell that should not sparkle must match it
    // pixel for pixel in the first frame shown.
    const Surface before = Display.BackBuffer;
    Quiet();
    {
      ScriptedRandom r(c.draws);
      Run(c.effect);
    }
    EXPECT_EQ(presents_, 2) << "the stardust, then the redrawn view";
    EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{c.waitMs});
    EXPECT_EQ(sys->played, std::vector<int>{SoundBufferFor("Impact")});
    const TileEntry& dust = TileTable[NamedTiles.Stardust];
    // Compares a monster's 32-pixel cell in the first frame shown with the baseline. When sparkles
    // is set, the stardust tile is first drawn over the baseline through the sprite sheet's colour
    // key. View cells count from 1, hence the minus one.
    const auto cellShown = [&](int idx, bool sparkles) -> ::testing::AssertionResult {
      const Monster& m = Mon(idx);
      Surface want = before;
      const int x0 = (m.PlayfieldX - 1) * 32, y0 = (m.PlayfieldY - 1) * 32;
      if (sparkles)
        Blit(want, {x0, y0, x0 + 32, y0 + 32}, Display.SpriteSheet,
             {dust.XCoord, dust.YCoord, dust.XCoord + 32, dust.YCoord + 32}, &Display.ColorKey);
      for (int y = y0; y < y0 + 32; ++y)
        for (int x = x0; x < x0 + 32; ++x)
          if (firstShown_.At(x, y) != want.At(x, y))
            return ::testing::AssertionFailure() << "monster " << idx << " differs at (" << x << "," << y << ")";
      return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(cellShown(seen, true));
    EXPECT_TRUE(cellShown(unseen, false));
    EXPECT_TRUE(cellShown(third, c.thirdSparkles));
    EXPECT_FALSE(cellShown(unseen, true));  // the stardust would show on it
  }
}

TEST_F(MassEffectTest, WithNobodyInViewTheViewIsStillShownAndRedrawnWithoutAnImpact) {
  struct Case {
    Effect effect;
    uint32_t waitMs;
  };
  const Case cases[] = {{Effect::SlowMonsters, 100}, {Effect::HasteMonsters, 100}, {Effect::SleepMonsters, 200}};
  // This lone monster stays for all three effects, and Quiet clears the counts between them.
  AddSleeper(78, 51);  // beyond the view
  for (const Case& c : cases) {
    SCOPED_TRACE(EffectName(c.effect));
    Quiet();
    {
      ScriptedRandom none{};
      Run(c.effect);
    }
    // No monster is reached, so no Impact sound plays and no message is shown, yet the wait and
    // both presents still happen.
    EXPECT_TRUE(sys->played.empty());
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{c.waitMs});
    EXPECT_EQ(presents_, 2);
  }
}

}  // namespace
}  // namespace vx
