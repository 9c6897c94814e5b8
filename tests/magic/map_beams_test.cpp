// The beams that change the level: where each stops, what it changes there,
// the map's edge, and the aimed scrolls that fire them.
#include "magic/map_beams.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/level.h"
#include "kit/call_log.h"
#include "kit/game_driver.h"
#include "kit/scripted_random.h"
#include "level_fixture.h"
#include "magic/effects.h"
#include "magic/projectile.h"
#include "magic/scroll_effects.h"
#include "magic/spells.h"
#include "monsters/cells.h"
#include "monsters/combat_test.h"
#include "monsters/services.h"
#include "player/pack.h"
#include "player/pack_fixture.h"
#include "player/pack_screen.h"
#include "platform/surface.h"

namespace vx {
namespace {

// The colour that PaintMarker writes and Redrawn compares against.
constexpr Pixel kMarker = 0x00123456;

// Recorded is cleared both before and after each test, so calls logged by the Note recorders in
// one test never reach another test's expectations.
class MapBeamTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    Recorded().clear();
  }
  void TearDown() override { Recorded().clear(); }

  // A level of the rows with the player on '@'; "k" a kobold, "c" a trapped
  // chest, "s" a dagger on the floor.
  BuiltFixture Build(const std::vector<std::string>& rows, int left, int top, int16_t depth = 5) {
    // Besides building the rows, Build primes a Poison Gas trap on every chest, sets the depth (5,
    // below the village, unless one is given), centres the view on the player and clears the
    // messages and sound logs. The marker is painted last, after the centring, so only what runs
    // after Build can erase it.
    LevelFixture f;
    f.rows = rows;
    f.left = left;
    f.top = top;
    f.allSeen = true;
    f.legend = {{'k', {true, "Kobold"}}, {'c', {false, "Chest"}}, {'s', {false, "Dagger (Bodkin)"}}};
    const BuiltFixture b = BuildFixtureLevel(f);
    if (const auto chests = b.objects.find('c'); chests != b.objects.end()) {
      for (int c : chests->second) {
        ObjectAt(static_cast<int16_t>(c)).TrapName = "Poison Gas";
        ObjectAt(static_cast<int16_t>(c)).TrapState = "Primed";
      }
    }
    World.CurrentDepth = depth;
    PlaceAndCentre(b.playerX, b.playerY);
    Messages = MessageState{};
    sys->played.clear();
    sys->sleeps.clear();
    PaintMarker();
    return b;
  }
  // A patch the game never draws, on the view's corner cell: a redraw
  // composes it away.
  static void PaintMarker() { Fill(Display.BackBuffer, {0, 0, 32, 32}, kMarker); }
  // Samples the centre of the 32 by 32 patch.
  static bool Redrawn() { return Display.BackBuffer.At(16, 16) != kMarker; }

  static MapCell& Cell(int x, int y) { return Level.LevelMap(x, y); }
  static Monster& Mon(int i) { return Level.MonsterList[static_cast<size_t>(i)]; }
  // Counts how many times the Impact sound has played since Build cleared the log.
  int Impacts() const { return TimesPlayed("Impact"); }
  // Builds player-sourced arguments carrying the aim direction; the source is a wand unless the
  // caller passes another, as the stone to mud table does with Spell.
  static EffectArgs Aimed(const std::string& direction, EffectSource source = EffectSource::Wand) {
    EffectArgs a = PlayerEffect(source);
    a.Direction = direction;
    return a;
  }
  static void SetTile(int x, int y, int16_t tile) { Cell(x, y).TileID = tile; }
};

// The door and trap beams fly through walls and stop at what they act on.
TEST_F(MapBeamTest, TheDoorBeamsPassWhatTheyCannotChangeAndStopAtWhatTheyChange) {
  struct Case {
    const char* what;
    Effect beam;
    std::string row;  // from (40, 31), the player first, fired right
    std::function<void(const BuiltFixture&)> tweak;
    std::function<void(const BuiltFixture&)> check;
    int impacts;
    int boltX;  // where the beam ended
  };
  const auto door = [](int x) {
    return [x](const BuiltFixture&) {
      EXPECT_EQ(Cell(x, 31).TileID, NamedTiles.Door) << "the door at " << x << " is untouched";
      EXPECT_FALSE(Cell(x, 31).Passable);
    };
  };
  // The player plus 17 floor squares puts the next character on column 58, the beam's 18th step;
  // one more floor square moves it to 59, which is out of reach.
  const std::string far17 = "@" + std::string(17, '.');
  const Case cases[] = {
      {"a trapped chest behind a wall", Effect::TrapDoorDestruction, "@.#..c", nullptr,
       [](const BuiltFixture& b) {
         // The beam passed the wall at 42 and ended on the chest at 45, where it cleared the
         // trap's name as well as disarming it.
         const LevelObject& chest = ObjectAt(static_cast<int16_t>(b.objects.at('c')[0]));
         EXPECT_EQ(chest.TrapName, "");
         EXPECT_EQ(chest.TrapState, "Disarmed");
         EXPECT_EQ(Cell(42, 31).TileID, NamedTiles.Wall);
       },
       1, 45},
      {"a dagger on the floor before a door", Effect::TrapDoorDestruction, "@.s.+", nullptr,
       [door](const BuiltFixture& b) {
         // Any object stops this beam and is marked Disarmed, even a dagger with no trap, so the
         // beam never reaches the door behind it at 44.
         EXPECT_EQ(ObjectAt(static_cast<int16_t>(b.objects.at('s')[0])).TrapState, "Disarmed");
         door(44)(b);
       },
       1, 42},
      {"a locked door breaks and stays locked", Effect::TrapDoorDestruction, "@..+.",
       [](const BuiltFixture&) { Cell(43, 31).Locked = true; },
       [](const BuiltFixture&) {
         // Breaking the door sets the broken-door tile and opens the square, but the Locked flag
         // is left as it was.
         EXPECT_EQ(Cell(43, 31).TileID, NamedTiles.BrokenDoor);
         EXPECT_TRUE(Cell(43, 31).Passable);
         EXPECT_TRUE(Cell(43, 31).Locked);
       },
       1, 43},
      {"a floor trap before a door", Effect::TrapDoorDestruction, "@...+",
       [](const BuiltFixture&) { Cell(42, 31).TrapKind = 7; },
       [door](const BuiltFixture& b) {
         // The floor trap at 42 is removed and the beam ends there, before the door.
         EXPECT_EQ(Cell(42, 31).TrapKind, 0);
         door(44)(b);
       },
       1, 42},
      {"a monster stops it unharmed", Effect::TrapDoorDestruction, "@.k.+", nullptr,
       [door](const BuiltFixture& b) {
         // The Kobold keeps its full HPRoll health: the beam ends on it without harm and without
         // an impact.
         EXPECT_EQ(Mon(b.monsters.at('k')[0]).HP, MonsterTypes[MonsterIndexByName("Kobold")].HPRoll);
         door(44)(b);
       },
       0, 42},
      {"a door at the 18th step breaks", Effect::TrapDoorDestruction, far17 + "+", nullptr,
       [](const BuiltFixture&) { EXPECT_EQ(Cell(58, 31).TileID, NamedTiles.BrokenDoor); }, 1, 58},
      {"a door at the 19th step is out of reach", Effect::TrapDoorDestruction, far17 + ".+", nullptr, door(59), 0,
       58},
      {"a wall behind a closed door becomes a second door", Effect::DoorCreation, "@.+.#", nullptr,
       [door](const BuiltFixture& b) {
         // Door creation passes the closed door at 42 and turns the wall at 44 into a second door.
         door(42)(b);
         door(44)(b);
       },
       1, 44},
      {"rock and a torch wall are passed, a damaged wall becomes a door", Effect::DoorCreation, "@. T.#",
       [](const BuiltFixture&) { SetTile(45, 31, NamedTiles.DamagedWall); },
       [door](const BuiltFixture& b) {
         // A blank in the row is rock at 42 and T is a torch wall at 43; both are passed
         // unchanged, and the damaged wall at 45 becomes a door.
         EXPECT_EQ(Cell(42, 31).TileID, NamedTiles.Earth);
         EXPECT_EQ(Cell(43, 31).TileID, NamedTiles.TorchWall);
         door(45)(b);
       },
       1, 45},
      {"a secret door becomes a closed door", Effect::DoorCreation, "@..#",
       [](const BuiltFixture&) { SetTile(43, 31, NamedTiles.SecretDoor); }, door(43), 1, 43},
      {"a monster stops it", Effect::DoorCreation, "@.k#", nullptr,
       [](const BuiltFixture&) { EXPECT_EQ(Cell(43, 31).TileID, NamedTiles.Wall); }, 0, 42},
      {"a wall at the 19th step is out of reach", Effect::DoorCreation, far17 + ".#", nullptr,
       [](const BuiltFixture&) { EXPECT_EQ(Cell(59, 31).TileID, NamedTiles.Wall); }, 0, 58},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EffectName(c.beam)) + ": " + c.what);
    const BuiltFixture b = Build({c.row}, 40, 31);
    if (c.tweak) c.tweak(b);
    // Aim is left pending and another monster, the Orc at (41, 30), is made current before firing,
    // so the checks can show that the effect ends the aim and makes the caller's monster current
    // again.
    Cmd.Pending.Set(PendingCommand::Aim);
    const int current = AddMonster("Orc", 41, 30);
    Current(current);
    // The marker is painted again just before firing, so a redraw can only come from the beam.
    PaintMarker();
    {
      ScriptedRandom none{};
      RunEffect(c.beam, Aimed("right"));
      // No draw may be served, because these beams act without any random roll.
      EXPECT_EQ(none.Served(), 0u);
    }
    c.check(b);
    EXPECT_EQ(Impacts(), c.impacts);
    // BoltX is where the beam stopped: the square it acted on, the monster in its way, or its 18th
    // step at 58.
    EXPECT_EQ(Projectile.BoltX, c.boltX);
    EXPECT_EQ(Projectile.BoltY, 31);
    EXPECT_TRUE(Redrawn());
    EXPECT_FALSE(Cmd.AimMode()) << "a wand's aim is over";
    EXPECT_EQ(World.CurMonstPoint, current) << "the caller's monster is current again";
    EXPECT_TRUE(MessagesShown().empty());
  }
}

TEST_F(MapBeamTest, DoorCreationDoesNothingAtAllInTheVillage) {
  // In the village door creation returns before doing anything: BoltX keeps the preset 7, no sound
  // plays, nothing is redrawn and the pending aim stays set.
  Build({"@.#"}, 40, 31, 0);
  Cmd.Pending.Set(PendingCommand::Aim);
  Projectile.BoltX = 7;
  RunEffect(Effect::DoorCreation, Aimed("right"));
  EXPECT_EQ(Cell(42, 31).TileID, NamedTiles.Wall);
  EXPECT_EQ(Projectile.BoltX, 7) << "nothing flew";
  EXPECT_TRUE(sys->played.empty());
  EXPECT_FALSE(Redrawn());
  EXPECT_TRUE(Cmd.AimMode());
}

// Beams that pass through rock reach the map's edge: they end on the last
// square of the map, having acted on it like on any other.
TEST_F(MapBeamTest, ABeamThatReachesTheMapsEdgeEndsOnItsLastSquare) {
  struct Case {
    const char* what;
    Effect beam;
    std::vector<std::string> rows;
    int left, top;
    std::string direction;
    std::function<void()> tweak;
    std::function<void()> check;
    int impacts;
    int boltX, boltY;
    bool redrawn;
  };
  // The expected ends show columns running to 128 and rows to 80, with 1 as the first of each.
  // Rock is passed without impact up to the edge. The disarming beam clears the trap at (1, 40)
  // yet plays no impact and draws nothing, and stone to mud fired from column 128 ends on the
  // player's own square without making any mud.
  const Case cases[] = {
      {"trap/door beam into rock on the east edge", Effect::TrapDoorDestruction, {"@.."}, 124, 40, "right", nullptr,
       [] { EXPECT_EQ(Cell(128, 40).TileID, NamedTiles.Earth); }, 0, 128, 40, true},
      {"trap/door beam breaks a door on the last column", Effect::TrapDoorDestruction, {"@..+"}, 125, 40, "right",
       nullptr, [] { EXPECT_EQ(Cell(128, 40).TileID, NamedTiles.BrokenDoor); }, 1, 128, 40, true},
      {"trap/door beam into the north-west corner", Effect::TrapDoorDestruction, {"   ", "   ", "  @"}, 1, 1,
       "upleft", [] { Cell(1, 1).TrapKind = 4; }, [] { EXPECT_EQ(Cell(1, 1).TrapKind, 0); }, 1, 1, 1, true},
      {"door creation through rock to the south edge", Effect::DoorCreation, {"@", "."}, 60, 77, "down", nullptr,
       [] { EXPECT_EQ(Cell(60, 80).TileID, NamedTiles.Earth); }, 0, 60, 80, true},
      {"door creation on a wall of the last row", Effect::DoorCreation, {"@", ".", "#"}, 60, 78, "down", nullptr,
       [] { EXPECT_EQ(Cell(60, 80).TileID, NamedTiles.Door); }, 1, 60, 80, true},
      {"disarming over floor to the west edge", Effect::DisarmingBeam, {"...@"}, 1, 40, "left",
       [] { Cell(1, 40).TrapKind = 2; }, [] { EXPECT_EQ(Cell(1, 40).TrapKind, 0); }, 0, 1, 40, false},
      {"stone to mud from the last column", Effect::StoneToMud, {".@"}, 127, 40, "right", nullptr,
       [] { EXPECT_EQ(Level.NextObjectIndex, 0); }, 0, 128, 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.rows, c.left, c.top);
    if (c.tweak) c.tweak();
    RunEffect(c.beam, Aimed(c.direction));
    c.check();
    EXPECT_EQ(Impacts(), c.impacts);
    EXPECT_EQ(Projectile.BoltX, c.boltX);
    EXPECT_EQ(Projectile.BoltY, c.boltY);
    EXPECT_EQ(Redrawn(), c.redrawn);
  }
}

TEST_F(MapBeamTest, StoneToMudDissolvesTheWallBesideThePlayerIntoMud) {
  struct Case {
    const char* what;
    int16_t depth;
    int16_t tile;  // on (42, 31), beside the player
    bool dissolves;
    int impacts;
  };
  // A wall dissolves in the village as well as below it, a damaged wall only below it, and a
  // secret door below it. A closed door and rock stay as they were, yet each case plays one
  // impact.
  const Case cases[] = {
      {"a wall", 5, NamedTiles.Wall, true, 1},
      {"a wall in the village", 0, NamedTiles.Wall, true, 1},
      {"a damaged wall", 5, NamedTiles.DamagedWall, true, 1},
      {"a damaged wall in the village", 0, NamedTiles.DamagedWall, false, 1},
      {"a secret door", 5, NamedTiles.SecretDoor, true, 1},
      {"a closed door", 5, NamedTiles.Door, false, 1},
      {"rock", 5, NamedTiles.Earth, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The row " @##" from 40 puts the player at 41, with walls at 42 and 43; the case then sets
    // the tile at 42.
    Build({" @##"}, 40, 31, c.depth);
    SetTile(42, 31, c.tile);
    RunEffect(Effect::StoneToMud, Aimed("right", EffectSource::Spell));
    EXPECT_EQ(Impacts(), c.impacts);
    EXPECT_TRUE(Redrawn());
    EXPECT_FALSE(Cell(42, 31).Passable) << "bolts still stop on the dissolved square";
    EXPECT_EQ(Cell(43, 31).TileID, NamedTiles.Wall) << "only the square beside the player";
    EXPECT_EQ(Level.LevelObjectList[0].Name, "") << "element 0 is never an object";
    if (!c.dissolves) {
      EXPECT_EQ(Cell(42, 31).TileID, c.tile);
      EXPECT_EQ(Level.NextObjectIndex, 0);
      continue;
    }
    // A dissolved square becomes slab floor under a new Mud object in list slot 1, and
    // NextObjectIndex becomes 2.
    EXPECT_EQ(Cell(42, 31).TileID, NamedTiles.SlabFloor);
    ASSERT_EQ(Level.NextObjectIndex, 2);
    const LevelObject& mud = Level.LevelObjectList[1];
    EXPECT_EQ(mud.Name, "Mud");
    EXPECT_EQ(mud.FullName, "Mud");
    EXPECT_EQ(mud.Type, "Mud");
    EXPECT_EQ(mud.Passable, "Yes");
    EXPECT_EQ(mud.Weight, 200000);
    EXPECT_EQ(mud.TileID, NamedTiles.Mud);
    EXPECT_EQ(mud.TileUnder, NamedTiles.SlabFloor);
    EXPECT_EQ(mud.LevelX, 42);
    EXPECT_EQ(mud.LevelY, 31);
  }

  // With floor beside the player the spell acts on nothing: the wall one square further, at 42,
  // stays and no impact plays, though the view is still redrawn.
  SCOPED_TRACE("free floor");
  Build({"@.#"}, 40, 31);
  RunEffect(Effect::StoneToMud, Aimed("right"));
  EXPECT_EQ(Impacts(), 0);
  EXPECT_TRUE(Redrawn());
  EXPECT_EQ(Cell(42, 31).TileID, NamedTiles.Wall);
  EXPECT_EQ(Level.NextObjectIndex, 0);
}

TEST_F(MapBeamTest, StoneToMudHurtsOnlyStoneMonstersAndTurnsThemToMud) {
  struct Case {
    const char* kind;
    bool known;
    int16_t hp;
    std::vector<std::string> messages;
    int16_t hpAfter;
    const char* state;
    int muds;  // "Mud" objects on its square
  };
  // The spell takes a flat 100 from a stone monster: 150 falls to 50 and 101 to 1. At 100 or 30 HP
  // the golem dies and leaves two Mud objects. An unknown kind is named It, and a Kobold is
  // untouched, stays asleep and gets no message or impact.
  const Case cases[] = {
      {"Pewter Golem", true, 150, {">Pewter Golem grunts in pain.|Red"}, 50, "Attack", 0},
      {"Pewter Golem", false, 101, {">It grunts in pain.|Red"}, 1, "Attack", 0},
      {"Pewter Golem", true, 100,
       {">Pewter Golem turns to mud!|Red", ">Pewter Golem dies in a fit of agony.|Red"}, 0, "Dead", 2},
      {"Pewter Golem", true, 30,
       {">Pewter Golem turns to mud!|Red", ">Pewter Golem dies in a fit of agony.|Red"}, 0, "Dead", 2},
      {"Kobold", true, 12, {}, 12, "Asleep", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " with " + std::to_string(c.hp));
    Build({"@.#"}, 40, 31);
    const int m = AddMonster(c.kind, 41, 31);
    Mon(m).HP = c.hp;
    Mon(m).SleepCount = 20;
    Mon(m).State = "Asleep";
    Mon(m).ExpForKill = 0;
    // Known is set on the kind's table entry, and that decides whether the lines name the golem or
    // say It.
    MonsterTypes[MonsterIndexByName(c.kind)].Known = c.known;
    // The tile under the monster is kept so that each Mud object can be checked to lie on it.
    const int16_t under = Cell(41, 31).TileID;
    PaintMarker();
    {
      ScriptedRandom none{};
      RunEffect(Effect::StoneToMud, Aimed("right"));
    }
    EXPECT_EQ(MessagesShownInColour(), c.messages);
    EXPECT_EQ(Mon(m).HP, c.hpAfter);
    EXPECT_EQ(Mon(m).State, c.state);
    // A golem that survives the hit is woken, and its sleep count of 20 is cleared.
    if (c.hpAfter > 0 && !c.messages.empty()) {
      EXPECT_EQ(Mon(m).SleepCount, 0);
    }
    EXPECT_EQ(Impacts(), c.messages.empty() ? 0 : 1);
    int muds = 0;
    // Slot 0 is skipped because the list keeps its objects from index 1 on.
    for (size_t i = 1; i < Level.LevelObjectList.size(); ++i) {
      const LevelObject& o = Level.LevelObjectList[i];
      if (o.LevelX != 41 || o.LevelY != 31) continue;
      EXPECT_EQ(o.Name, "Mud");
      EXPECT_EQ(o.TileUnder, under);
      ++muds;
    }
    EXPECT_EQ(muds, c.muds) << "the remains and the mud the spell leaves";
    EXPECT_TRUE(Redrawn());
    // The beam ends on the monster, so the wall at 42 behind it is untouched.
    EXPECT_EQ(Cell(42, 31).TileID, NamedTiles.Wall);
  }
}

// The one monster whose death wins the game: the spell stops at its death,
// leaving neither mud nor a redraw to a game that is over.
TEST_F(MapBeamTest, StoneToMudEndsAtOnceWhenItsKillWinsTheGame) {
  Build({"@.#"}, 40, 31);
  const int m = AddMonster("Pewter Golem", 41, 31);
  // With this Def the golem's death queues victory, and its 40 HP is below the 100 the spell
  // takes, so the hit kills it.
  Mon(m).Def = "HSM,WTG";
  Mon(m).HP = 40;
  PaintMarker();
  RunEffect(Effect::StoneToMud, Aimed("right"));
  EXPECT_TRUE(Combat.VictoryQueued);
  EXPECT_EQ(Mon(m).State, "Dead");
  EXPECT_EQ(Level.NextObjectIndex, 0) << "no mud";
  EXPECT_FALSE(Redrawn());
}

TEST_F(MapBeamTest, TheDisarmingBeamStopsAtAnyClosedSquareAMonsterOrATrappedObject) {
  struct Case {
    const char* what;
    std::string row;  // from (40, 31), fired right
    std::function<void()> tweak;
    std::function<void(const BuiltFixture&)> check;
    int impacts;
    bool redrawn;
  };
  // Reads the chest's trap state, which shows whether the beam reached the chest.
  const auto chestState = [](const BuiltFixture& b) {
    return ObjectAt(static_cast<int16_t>(b.objects.at('c')[0])).TrapState;
  };
  // Unlike the trap/door beam, this beam passes floor traps and clears each one, passes untrapped
  // objects, and leaves a chest's trap name in place. It stops at a wall, a door, a monster, a
  // trapped object or its 18th step. In these cases an impact and a redraw come together, and only
  // when the beam ends on a locked door it unlocks or on a chest it disarms.
  const Case cases[] = {
      {"a plain wall", "@.#", nullptr, [](const BuiltFixture&) { EXPECT_EQ(Cell(42, 31).TileID, NamedTiles.Wall); },
       0, false},
      {"a locked door two squares away", "@.+", [] { Cell(42, 31).Locked = true; },
       [](const BuiltFixture&) {
         EXPECT_FALSE(Cell(42, 31).Locked);
         EXPECT_FALSE(Cell(42, 31).Passable) << "it stays closed";
         EXPECT_EQ(Cell(42, 31).TileID, NamedTiles.Door);
       },
       1, true},
      {"two floor traps, then a trapped chest", "@...c..",
       [] {
         Cell(41, 31).TrapKind = 3;
         Cell(43, 31).TrapKind = 9;
         Cell(45, 31).TrapKind = 5;
       },
       [chestState](const BuiltFixture& b) {
         EXPECT_EQ(Cell(41, 31).TrapKind, 0);
         EXPECT_EQ(Cell(43, 31).TrapKind, 0);
         EXPECT_EQ(Cell(45, 31).TrapKind, 5) << "behind the chest";
         EXPECT_EQ(chestState(b), "Disarmed");
         EXPECT_EQ(ObjectAt(static_cast<int16_t>(b.objects.at('c')[0])).TrapName, "Poison Gas");
       },
       1, true},
      {"a dagger without a trap does not stop it", "@.s.c", nullptr,
       [chestState](const BuiltFixture& b) {
         EXPECT_EQ(ObjectAt(static_cast<int16_t>(b.objects.at('s')[0])).TrapState, "");
         EXPECT_EQ(chestState(b), "Disarmed");
       },
       1, true},
      {"a monster ends it", "@.k.c", [] { Cell(41, 31).TrapKind = 3; },
       [chestState](const BuiltFixture& b) {
         EXPECT_EQ(Cell(41, 31).TrapKind, 0);
         EXPECT_EQ(chestState(b), "Primed");
       },
       0, false},
      {"a chest at the 19th step", "@" + std::string(18, '.') + "c", [] { Cell(58, 31).TrapKind = 3; },
       [chestState](const BuiltFixture& b) {
         EXPECT_EQ(Cell(58, 31).TrapKind, 0) << "the 18th step";
         EXPECT_EQ(chestState(b), "Primed");
       },
       0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BuiltFixture b = Build({c.row}, 40, 31);
    if (c.tweak) c.tweak();
    {
      ScriptedRandom none{};
      RunEffect(Effect::DisarmingBeam, Aimed("right"));
    }
    c.check(b);
    EXPECT_EQ(Impacts(), c.impacts);
    EXPECT_EQ(Redrawn(), c.redrawn);
    EXPECT_TRUE(MessagesShown().empty());
  }
}

// A recorder for row E: its name, source, square and direction.
template <Effect E>
void Note(const EffectArgs& a) {
  // Each entry reads like "TrapDoorDestruction Scroll from 60,41 downleft", the form the scroll
  // cases expect.
  Record(std::string(EffectName(E)) + " " + std::string(SourceName(a.Source)) + " from " + std::to_string(a.FromX) +
         "," + std::to_string(a.FromY) + " " + a.Direction);
}

TEST_F(MapBeamTest, EachAimedScrollFiresItsRowFromThePlayerInTheChosenDirection) {
  struct Case {
    const char* scroll;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"Trap/Door Destruction", {"TrapDoorDestruction Scroll from 60,41 downleft"}},
      {"Door Creation", {"DoorCreation Scroll from 60,41 downleft"}},
      {"Light", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scroll);
    Recorded().clear();
    // The three effect rows are replaced by recorders, so firing logs its arguments instead of
    // changing the level.
    Effects[Effect::TrapDoorDestruction] = Note<Effect::TrapDoorDestruction>;
    Effects[Effect::DoorCreation] = Note<Effect::DoorCreation>;
    Effects[Effect::LightArea] = Note<Effect::LightArea>;
    ScrollFx.PendingScrollName = c.scroll;
    // The range is set to 3 before firing and checked to be 18 afterwards for every scroll,
    // including those that fire nothing.
    ScrollFx.SpellRange = 3;
    Cmd.Pending.Set(PendingCommand::ScrollAim);
    Cmd.Direction = "downleft";
    // Only the two aimed scrolls fire; Light and an empty name record nothing, even though
    // LightArea is hooked as well.
    FireAimedScroll();
    EXPECT_EQ(Recorded(), c.calls);
    EXPECT_EQ(ScrollFx.SpellRange, 18);
    EXPECT_FALSE(Cmd.ScrollAimMode());
  }
}

// Searches slots 1 to kPackSlots, so slot 0 is never consulted.
bool CarriesScroll(const std::string& full) {
  for (int s = 1; s <= kPackSlots; ++s)
    if (Inventory[s].FullName == full) return true;
  return false;
}

// Through the keys: R, the scroll's row, Space, then a direction. The scroll
// is gone before the direction is asked, and the direction fires its beam.
TEST(AimedScrollInPlay, TheScrollIsUsedUpBeforeItsDirectionAndTheDirectionBreaksTheDoor) {
  GameDriver game;
  game.StartNewGame(11);
  game.GoToDepth(3);
  struct Way {
    int key, dx, dy;
  };
  const Way ways[] = {{ScanCode::Right, 1, 0}, {ScanCode::Left, -1, 0}, {ScanCode::Up, 0, -1}, {ScanCode::Down, 0, 1}};
  const Way* way = nullptr;
  const int px = Player.PlayerX, py = Player.PlayerY;
  // Takes the first of the four directions whose next square is open floor with nothing on it and
  // whose second square has no monster or object and is off the outer ring, so a door can be put
  // there for the beam to reach.
  for (const Way& w : ways) {
    const int x1 = px + w.dx, y1 = py + w.dy, x2 = px + 2 * w.dx, y2 = py + 2 * w.dy;
    if (Level.LevelMap(x1, y1).Passable && !MonsterAtXY(x1, y1) && !ObjectAtXY(x1, y1) && !MonsterAtXY(x2, y2) &&
        !ObjectAtXY(x2, y2) && !OnOuterRing(x2, y2)) {
      way = &w;
      break;
    }
  }
  ASSERT_NE(way, nullptr) << "no free square beside the arrival";
  const int dx = px + 2 * way->dx, dy = py + 2 * way->dy;
  // The trap/door beam stops at a floor trap, so a trap on the square in between would keep it
  // from the door; that trap is cleared, and so is any trap on the door's own square.
  Level.LevelMap(px + way->dx, py + way->dy).TrapKind = 0;
  MapCell& door = Level.LevelMap(dx, dy);
  door.TileID = NamedTiles.Door;
  door.Passable = false;
  door.TrapKind = 0;
  const std::string scroll = "Scroll of Trap/Door Destruction";
  CarryItem(scroll, scroll, "Scroll", "TD1");
  // The new scroll is the last item, so the pack count is its row.
  const int row = CurInv.Count();

  ASSERT_TRUE(game.Press(ScanCode::R));
  ASSERT_TRUE(Screens.InventoryOpen);
  // Down is pressed until the cursor reaches the row, at most 30 times, so a cursor that never
  // gets there fails the assert instead of looping.
  for (int presses = 0; PackScreen.InvRow != row && presses < 30; ++presses) ASSERT_TRUE(game.Press(ScanCode::Down));
  ASSERT_EQ(PackScreen.InvRow, row);
  // Reading an aimed scroll asks for a direction: aim mode opens and the scroll has already been
  // removed.
  ASSERT_TRUE(game.Press(ScanCode::Space));
  EXPECT_TRUE(Cmd.ScrollAimMode());
  EXPECT_FALSE(CarriesScroll(scroll)) << "used up before the direction is asked";
  EXPECT_EQ(CurInv.Count(), row - 1);
  EXPECT_EQ(door.TileID, NamedTiles.Door) << "nothing fired yet";

  // The direction key now fires the beam instead of moving the player, and the range is left at
  // 18.
  ASSERT_TRUE(game.Press(way->key));
  EXPECT_FALSE(Cmd.ScrollAimMode());
  EXPECT_EQ(ScrollFx.SpellRange, 18);
  EXPECT_EQ(door.TileID, NamedTiles.BrokenDoor);
  EXPECT_TRUE(door.Passable);
  EXPECT_EQ(Player.PlayerX, px) << "the direction fired, it did not step";
  EXPECT_EQ(Player.PlayerY, py);
  // Any problem the driver logged fails the test, which then prints the recent keys.
  EXPECT_TRUE(game.Problems().empty()) << game.RecentKeysText();
}

}  // namespace
}  // namespace vx
