// Teleports of the player and of a monster with scripted draws: which
// squares qualify, the phase door's window, the bounded searches and what
// is said, heard and drawn.
#include "magic/teleportation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "kit/scripted_random.h"
#include "magic/beams.h"
#include "magic/effects.h"
#include "monsters/combat_test.h"
#include "platform/sound.h"
#include "player/player.h"

namespace vx {
namespace {

using Draws = std::vector<long long>;

// Open floor everywhere (a "Floor" square) at depth 5, the player at (60, 40).
class TeleportTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // Only the head element remains, and the count is 0, so new monsters start at index 1.
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    FloorEverywhere();
    PlaceAndCentre(60, 40);
    // Cleared so no spell name left from another test changes a scroll's teleport.
    SpellFx.CurrentEffect.clear();
    Quiet();
  }
  void Quiet() {
    Messages = MessageState{};
    sys->played.clear();
    // Sleeps are cleared too, since the thief's smoke pause is checked.
    sys->sleeps.clear();
  }
  static Monster& Mon(int i) { return Level.MonsterList[static_cast<size_t>(i)]; }
  std::vector<int> Sounds(std::initializer_list<const char*> events) const {
    std::vector<int> ids;
    for (const char* e : events) ids.push_back(SoundBufferFor(e));
    return ids;
  }
  // The draws that make the player's candidate (x, y).
  static Draws Square(int x, int y) { return {x - 4, y - 4}; }
  // Then the arrival's 100 columns, drawn for real.
  static Draws Landing(std::initializer_list<Draws> squares) {
    Draws d;
    for (const Draws& s : squares) d.insert(d.end(), s.begin(), s.end());
    // After the landing, one draw of any value for each of the 100 columns.
    d.insert(d.end(), 100, ScriptedRandom::Any);
    return d;
  }
  static void Teleport(int16_t distance, EffectSource source = EffectSource::Scroll) {
    EffectArgs a = PlayerEffect(source);
    a.Distance = distance;
    RunEffect(Effect::TeleportPlayer, a);
  }
  // One monster try: signs (1 = plus) and the jump on each axis.
  static Draws Try(int sx, int sy, int jx, int jy) { return {sx > 0 ? 1 : 2, sy > 0 ? 1 : 2, jx, jy}; }
};

TEST_F(TeleportTest, ThePlayerLandsOnTheFirstFarFreeFloorSquareDrawn) {
  Level.LevelMap(80, 40) = FixtureCell(NamedTiles.OpenDoor, "Door", true);
  AddFixtureObject("Chest", 81, 40);
  AddFixtureObject("Blood", 82, 40);
  AddFixtureMonster("Orc", 83, 40);
  struct Case {
    const char* what;
    int16_t distance;
    EffectSource source;
    const char* effect;
    Draws draws;
    int x, y;
    const char* message;
  };
  // A square counts as far when it is more than the distance away on at least one axis: (74, 54)
  // is 14 each way from (60, 40), (75, 40) is 15. The phase door spell also refuses squares more
  // than 20 away on either axis.
  const Case cases[] = {
      {"too near on both axes", 14, EffectSource::Scroll, "", Landing({Square(74, 54), Square(75, 40)}), 75, 40,
       ">You go through the portal."},
      {"far on the rows alone", 20, EffectSource::Scroll, "", Landing({Square(60, 61)}), 60, 61,
       ">You go through the portal."},
      {"a door, an impassable object and a monster are passed over; a passable object is not", 14,
       EffectSource::Scroll, "", Landing({Square(80, 40), Square(81, 40), Square(83, 40), Square(82, 40)}), 82, 40,
       ">You go through the portal."},
      {"the phase door spell keeps within 20 squares", 14, EffectSource::Spell, "Phase Door",
       Landing({Square(81, 45), Square(60, 61), Square(80, 55)}), 80, 55, ">You go through the portal."},
      {"the scroll has no window, whatever the spell book left behind", 14, EffectSource::Scroll, "Phase Door",
       Landing({Square(90, 40)}), 90, 40, ">You go through the portal."},
      {"a long teleport blurs", 40, EffectSource::Spell, "Teleport Self", Landing({Square(101, 40)}), 101, 40,
       ">Everything goes into a blur of colour and sounds for a few seconds."},
  };
  // The playfield column of the centred player. After the teleport, the view must be centred on
  // the player again.
  const int16_t centredX = View.PFPlayerX;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaceAndCentre(60, 40);
    SpellFx.CurrentEffect = c.effect;
    Quiet();
    {
      ScriptedRandom r(c.draws);
      Teleport(c.distance, c.source);
    }
    EXPECT_EQ(Player.PlayerX, c.x);
    EXPECT_EQ(Player.PlayerY, c.y);
    EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{std::string(c.message) + "|Red"});
    EXPECT_EQ(sys->played, Sounds({"Teleport"}));
    EXPECT_FALSE(Arrival.RecentreTeleport);
    EXPECT_EQ(View.PFPlayerX, centredX) << "the view is centred on the player again";
    // The view's left edge plus the player's playfield column, less 1, gives the player's map
    // column.
    EXPECT_EQ(View.ViewLeft + View.PFPlayerX - 1, c.x);
  }
}

TEST_F(TeleportTest, ThePortalCollapsesAfterItsHundredAndSecondDraw) {
  // From column 64 a jump of more than 40 lands in columns 5..23 only; the
  // draws keep to column 24.
  PlaceAndCentre(64, 40);
  Draws draws;
  // Column 24 is exactly 40 from 64, never more, so each of the tries is refused. The rows vary
  // between 5 and 74.
  for (int i = 0; i < kPlayerTeleportTries; ++i) {
    const Draws s = Square(24, 5 + i % 70);
    draws.insert(draws.end(), s.begin(), s.end());
  }
  {
    ScriptedRandom r(draws);
    Teleport(40, EffectSource::Staff);
  }
  EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">The portal has collapsed !|Red"});
  EXPECT_TRUE(sys->played.empty());
  EXPECT_EQ(Player.PlayerX, 64);
  EXPECT_EQ(Player.PlayerY, 40);
}

TEST_F(TeleportTest, AShortMonsterTeleportOfThreeSquaresGivesUpSilently) {
  // Distance 3: each of the ten tries jumps exactly 3 on both axes, which is never more than 3, so
  // none is taken.
  const int imp = AddMonster("Orc", 40, 30);
  Mon(imp).SleepCount = 9;
  Draws draws;
  for (int i = 0; i < 10; ++i) {
    const Draws t = Try(i % 2 ? 1 : -1, 1, 3, 3);
    draws.insert(draws.end(), t.begin(), t.end());
  }
  {
    // Ten tries, then it gives up with no widening to a larger jump.
    ScriptedRandom r(draws);  // a draw more would fail the test
    World.CurMonstPoint = static_cast<int16_t>(imp);
    TeleportMonster(3, "TS");
  }
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_TRUE(sys->played.empty());
  EXPECT_EQ(Mon(imp).LevelX, 40);
  EXPECT_EQ(Mon(imp).LevelY, 30);
  // A failed teleport leaves the monster asleep.
  EXPECT_EQ(Mon(imp).SleepCount, 9);
}

TEST_F(TeleportTest, TheTeleportAwayWandSearchesOnAtTwentyFiveWhenNoJumpOfTwentyIsFarEnough) {
  struct Case {
    const char* what;
    const char* effect;
    Draws draws;
    int x, y;
  };
  Draws away;
  for (int i = 0; i < 10; ++i) {
    const Draws t = Try(1, -1, 20, 20);
    away.insert(away.end(), t.begin(), t.end());
  }
  // The eleventh try is the first at 25. It lands at (86, 42), 25 columns from 61.
  const Draws at25 = Try(1, 1, 25, 2);
  away.insert(away.end(), at25.begin(), at25.end());
  const Case cases[] = {
      {"the wand", "Teleport Away", away, 86, 42},
      {"the wand of wonder's teleport jumps more than 3", "", Try(1, -1, 20, 20), 81, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    const int orc = AddMonster("Orc", 61, 40);
    Mon(orc).SleepCount = 30;
    Cmd.Direction = "right";
    SpellFx.CurrentEffect = c.effect;
    Quiet();
    {
      ScriptedRandom r(c.draws);
      EffectArgs a = PlayerEffect(EffectSource::Wand);
      a.Distance = 20;
      a.Code = "TL";
      RunEffect(Effect::TeleportAwayBeam, a);
      if (c.draws.size() > 4) {
        // Draws 40 and 41 are the eleventh try's signs. Draw 42 is its first jump, now from 1 to
        // 25.
        EXPECT_EQ(r.Log()[42], "RandomInt 1..25");
      }
    }
    EXPECT_EQ(Mon(orc).LevelX, c.x);
    EXPECT_EQ(Mon(orc).LevelY, c.y);
    EXPECT_EQ(Mon(orc).SleepCount, 0) << "it wakes";
    EXPECT_EQ(Mon(orc).TileUnder, NamedTiles.Floor);
    EXPECT_EQ(sys->played, Sounds({"Impact"})) << "no smoke";
    EXPECT_TRUE(MessagesShown().empty());
  }
}

TEST_F(TeleportTest, AMonsterWithNowhereToGoFailsAloudAfterWideningToThirtyFive) {
  // In the corner every jump to the right and down leaves the map.
  const int orc = AddMonster("Orc", 125, 77);
  Draws draws;
  // Four rounds of ten tries, widening 20, 25, 30 and 35. Each try leaves the map from (125, 77).
  for (int distance : {20, 25, 30, 35})
    for (int i = 0; i < 10; ++i) {
      const Draws t = Try(1, 1, distance, distance);
      draws.insert(draws.end(), t.begin(), t.end());
    }
  for (const char* code : {"TL", "SO"}) {
    SCOPED_TRACE(code);
    Quiet();
    {
      ScriptedRandom r(draws);
      World.CurMonstPoint = static_cast<int16_t>(orc);
      TeleportMonster(20, code);
    }
    EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">The Teleport Away spell failed.|Red"});
    EXPECT_TRUE(sys->played.empty());
    EXPECT_EQ(Mon(orc).LevelX, 125);
  }
}

TEST_F(TeleportTest, AThiefLandsOnFloorWithoutAMonsterThePlayerOrABlockingObjectAndLeavesSmoke) {
  const int thief = AddMonster("Orc", 40, 30);
  Mon(thief).SleepCount = 5;
  // Stairs are not plain floor, so the first try is refused.
  Level.LevelMap(45, 31) = FixtureCell(NamedTiles.StairsDown, "Stairs", true);
  AddFixtureObject("Chest", 45, 35);
  AddFixtureMonster("Kobold", 35, 25);
  AddFixtureObject("Blood", 35, 35);
  PlaceAndCentre(45, 25);
  Draws draws;
  // Stairs, a chest, a kobold, the player: only the blood's square is left.
  for (const Draws& t : {Try(1, 1, 5, 1), Try(1, 1, 5, 5), Try(-1, -1, 5, 5), Try(1, -1, 5, 5), Try(-1, 1, 5, 5)})
    draws.insert(draws.end(), t.begin(), t.end());
  {
    ScriptedRandom r(draws);
    World.CurMonstPoint = static_cast<int16_t>(thief);
    TeleportMonster(20, "SO");
  }
  EXPECT_EQ(Mon(thief).LevelX, 35);
  EXPECT_EQ(Mon(thief).LevelY, 35);
  EXPECT_EQ(Mon(thief).SleepCount, 0);
  EXPECT_EQ(Mon(thief).TileUnder, NamedTiles.Floor);
  EXPECT_EQ(sys->played, Sounds({"Smoke"}));
  // The smoke sound is followed by a pause of 100.
  EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{100});
  EXPECT_TRUE(MessagesShown().empty());
  // Teleporting the thief leaves the current monster pointer on it.
  EXPECT_EQ(World.CurMonstPoint, thief);
}

}  // namespace
}  // namespace vx
