/*
 * Checks how a monster moves. Covered are CanMoveTo's answer for a target square, RandomMove's
 * single step, and MonsterMoves handling doors, digging, detect radius and getting stuck. Ask sets
 * the current monster and target, then reads MoveAnswer; Move sets the current monster and runs
 * MonsterMoves; Where reads its position. ScriptedRandom feeds draws in order, and some tests open
 * a SquareIndexScope to see that changing a door or rock bumps SquareIndexVersion.
 */
#include "monsters/movement.h"

#include "kit/scripted_random.h"
#include "monster_test.h"
#include "monsters/square_index.h"

namespace vx {
namespace {

class MovementTest : public MonsterTest {
 protected:
  // CanMoveTo reads its monster from World.CurMonstPoint and its target from MonsterTurn, so both
  // must be set before the call.
  static std::string Ask(int i, int x, int y) {
    World.CurMonstPoint = static_cast<int16_t>(i);
    MonsterTurn.MoveTargetX = static_cast<int16_t>(x);
    MonsterTurn.MoveTargetY = static_cast<int16_t>(y);
    CanMoveTo();
    return MonsterTurn.MoveAnswer;
  }
  static void Move(int i) {
    World.CurMonstPoint = static_cast<int16_t>(i);
    MonsterMoves();
  }
  static std::pair<int, int> Where(int i) { return {Mon(i).LevelX, Mon(i).LevelY}; }
};

// The rows cover the player, a living monster, a dead but still linked monster, the mover's own
// square, objects, floor, wall, the outer ring and (0, 0).
TEST_F(MovementTest, CanMoveToAppliesItsRulesInOrder) {
  Build({"...#.....",
         ".@.#.....",
         "...#....."});
  const int me = AddMonster(44, 31);
  const int other = AddMonster(46, 31);
  const int dead = AddMonster(47, 31);
  Mon(dead).State = "Dead";  // killed this turn, still linked
  const int yesOnWall = AddFixtureObject("Bones", 43, 30);  // passable object on a wall
  Level.LevelObjectList[static_cast<size_t>(yesOnWall)].Passable = "Yes";
  const int noFirst = AddFixtureObject("Bones", 45, 30);
  Level.LevelObjectList[static_cast<size_t>(noFirst)].Passable = "No";
  const int yesFirst = AddFixtureObject("Bones", 45, 32);
  Level.LevelObjectList[static_cast<size_t>(yesFirst)].Passable = "Yes";
  // Added after the passable Bones on (45, 32), so this blocking object is second there and must
  // be ignored.
  const int noSecond = AddFixtureObject("Bones", 45, 32);
  Level.LevelObjectList[static_cast<size_t>(noSecond)].Passable = "No";
  const int taken = AddFixtureObject("Bones", 0, 0);
  Level.LevelObjectList[static_cast<size_t>(taken)].Passable = "Yes";

  struct Case { int x, y; const char* answer; const char* why; };
  const Case cases[] = {
      {41, 31, "No", "the player's square"},
      {46, 31, "No", "another monster"},
      {47, 31, "No", "a dead monster still linked"},
      {44, 31, "No", "its own square"},
      {43, 30, "Yes", "a passable object on a wall"},
      {45, 30, "No", "a blocking object on floor"},
      {45, 32, "Yes", "only the first object counts"},
      {45, 31, "Yes", "plain floor"},
      {43, 31, "No", "a wall"},
      {1, 31, "No", "the map's outer ring"},
      {0, 0, "No", "off the map, where taken objects lie"},
  };
  for (const Case& c : cases) EXPECT_EQ(Ask(me, c.x, c.y), c.answer) << c.why;

  // Unlinked, the dead one stops blocking.
  Monster& d = Mon(dead);
  // Relinked the way RemoveDeadMonsters leaves a removed tail: its predecessor becomes last with
  // next 0, and 9999 in both links marks it out of the list.
  Mon(d.PrevIndex).IsLast = true;
  Mon(d.PrevIndex).NextIndex = 0;
  d.IsLast = false;
  d.NextIndex = d.PrevIndex = 9999;
  EXPECT_EQ(Ask(me, 47, 31), "Yes");
  (void)other;
}

// A ThroughWall monster may enter a plain wall, but not a damaged wall or the rock beyond the
// built row.
TEST_F(MovementTest, AGhostEntersWallsButNotDamagedWallsOrRock) {
  Build({"@.#"});
  const int g = AddMonster(41, 30);
  EXPECT_EQ(Ask(g, 42, 30), "No");
  Mon(g).ThroughWall = true;
  EXPECT_EQ(Ask(g, 42, 30), "Yes");
  Level.LevelMap(42, 30).TileID = NamedTiles.DamagedWall;
  EXPECT_EQ(Ask(g, 42, 30), "No");
  EXPECT_EQ(Ask(g, 41, 29), "No") << "rock (Earth)";
}

// The monster starts on (41, 31) beside the player on (42, 32). The first draw picks the column
// step and the second the row step. Traced: (3, 1) aims at the player's square and stays put, and
// the second (2, 3) would leave the map from (40, 30), so it stays too.
TEST_F(MovementTest, ARandomStepMovesOneSquareAtMostAndOnlyWhereAllowed) {
  Build({"...",
         "...",
         "..@"});
  const int i = AddMonster(41, 31);
  World.CurMonstPoint = static_cast<int16_t>(i);
  struct Case { int16_t column, row; std::pair<int, int> to; };
  // 1 is +1, 2 is -1, 3 is 0.
  const Case cases[] = {{1, 3, {42, 31}}, {3, 1, {42, 31}} /* the player's square */, {2, 2, {41, 30}},
                        {3, 3, {41, 30}} /* no step at all */, {2, 3, {40, 30}}, {2, 3, {40, 30}} /* rock */};
  for (const Case& c : cases) {
    ScriptedRandom r{c.column, c.row};
    MonsterTurn.MoveTargetX = Mon(i).LevelX;
    MonsterTurn.MoveTargetY = Mon(i).LevelY;
    RandomMove();
    EXPECT_EQ(Where(i), c.to) << c.column << "," << c.row;
  }
  EXPECT_EQ(Mon(i).TileUnder, NamedTiles.Floor);
}

// Traced with a level 5 monster: two spikes give odds 3, and the failed bash still removes a
// spike. One spike gives odds 2, and draw 2 fails without removing it. Draw 1 breaks the door,
// which uses the action, and the next move steps onto the broken door.
TEST_F(MovementTest, ANormalMonsterBashesASpikedDoorWithOddsFromItsLevelAndTheSpikes) {
  Build({"#####",
         "#.+@#",
         "#####"});
  const int i = AddMonster(41, 31);
  Mon(i).ThroughDoor = true;
  Mon(i).Level = 5;  // strength 1.5 -> 2
  MapCell& door = Level.LevelMap(42, 31);
  door.Spikes = 2;
  {
    ScriptedRandom r{2, 2};  // no random step (1 in 200), then the bash fails at odds 3
    Move(i);
    EXPECT_EQ(r.Log().back(), "RandomInt 1..3");
  }
  EXPECT_EQ(door.Spikes, 1);
  EXPECT_EQ(door.TileID, NamedTiles.Door);
  EXPECT_TRUE(WasShown(">Kobold tries to break the door down!"));
  EXPECT_TRUE(WasShown(">The door cracks and creaks but still holds."));
  EXPECT_TRUE(WasPlayed("Pounding"));
  {
    ScriptedRandom r{2, 2};  // odds 3 / 2 = 1.5 -> 2: fails again, the last spike stays
    Move(i);
    EXPECT_EQ(r.Log().back(), "RandomInt 1..2");
  }
  EXPECT_EQ(door.Spikes, 1);
  {
    ScriptedRandom r{2, 1};
    Move(i);
  }
  EXPECT_EQ(door.Spikes, 0);
  EXPECT_EQ(door.TileID, NamedTiles.BrokenDoor);
  EXPECT_TRUE(door.Passable);
  EXPECT_TRUE(WasShown(">Kobold has broken the door!"));
  EXPECT_TRUE(WasPlayed("DoorBreaks"));
  EXPECT_EQ(Where(i), std::make_pair(41, 31)) << "breaking the door took the action";
  {
    ScriptedRandom r{2};
    Move(i);
  }
  EXPECT_EQ(Where(i), std::make_pair(42, 31));
  EXPECT_EQ(Mon(i).TileUnder, NamedTiles.BrokenDoor);
}

// A "Normal" monster opens an unspiked door after one draw. A "Normal+N" type opens a door with
// three spikes at once after the draw N+1. "AttackOnly" draws nothing. In every case the door
// becomes an open, passable door with its spikes kept, and the monster stays in place.
TEST_F(MovementTest, AnUnspikedDoorOpensAndOtherMoveTypesOpenSpikedDoorsAtOnce) {
  struct Case { const char* type; int16_t spikes; std::vector<long long> draws; };
  const Case cases[] = {{"Normal", 0, {2}},       {"Normal+20", 3, {21}}, {"Normal+40", 3, {41}},
                        {"Normal+75", 3, {76}},   {"AttackOnly", 3, {}}};
  for (const Case& c : cases) {
    Build({"#####",
           "#.+@#",
           "#####"});
    const int i = AddMonster(41, 31);
    Mon(i).ThroughDoor = true;
    Mon(i).MoveType = c.type;
    Level.LevelMap(42, 31).Spikes = c.spikes;
    // The sounds are cleared and the clock is moved on so that WasPlayed sees this row's OpenDoor
    // sound.
    sys->played.clear();
    sys->now += 1000;  // the last door's sound has ended
    {
      ScriptedRandom r(c.draws);
      // A fresh index inside the scope gives a version to compare, so a door change that forgot to
      // invalidate it would show.
      SquareIndexScope turn;  // as during the monsters' turn
      FreshSquareIndex();
      const uint64_t version = SquareIndexVersion();
      Move(i);
      EXPECT_NE(SquareIndexVersion(), version) << c.type << ": a path search kept before must not outlive the door";
    }
    EXPECT_EQ(Level.LevelMap(42, 31).TileID, NamedTiles.OpenDoor) << c.type;
    EXPECT_TRUE(Level.LevelMap(42, 31).Passable) << c.type;
    EXPECT_EQ(Level.LevelMap(42, 31).Spikes, c.spikes) << c.type;
    EXPECT_TRUE(WasPlayed("OpenDoor")) << c.type;
    EXPECT_EQ(Where(i), std::make_pair(41, 31)) << c.type;
  }
}

// Only a "Normal" mover turns a secret door into an open secret door. "Normal+20" leaves it
// secret. Neither enters the square.
TEST_F(MovementTest, OnlyANormalMonsterOpensSecretDoorsAndNoOtherWalksIntoOne) {
  for (const char* type : {"Normal", "Normal+20"}) {
    Build({"#####",
           "#.+@#",
           "#####"});
    Level.LevelMap(42, 31).TileID = NamedTiles.SecretDoor;
    const int i = AddMonster(41, 31);
    Mon(i).ThroughDoor = true;
    Mon(i).MoveType = type;
    {
      ScriptedRandom r{std::string(type) == "Normal" ? 2 : 21};
      Move(i);
    }
    const bool normal = std::string(type) == "Normal";
    EXPECT_EQ(Level.LevelMap(42, 31).TileID, normal ? NamedTiles.OpenSecretDoor : NamedTiles.SecretDoor) << type;
    EXPECT_EQ(Where(i), std::make_pair(41, 31)) << type;
  }
}

// Digging turns the wall into passable slab floor of kind "Floor", plays Rubble, and lays passable
// Rubble on the digger's own square without moving it. The next move steps in.
TEST_F(MovementTest, ADiggerSpendsAnActionOnTheWallAndMovesInOnTheNext) {
  Build({"~~~~~",
         "~.#@~",
         "~~~~~"});
  const int i = AddMonster(41, 31);
  Mon(i).Digs = true;
  {
    ScriptedRandom r{2};
    Move(i);
  }
  const MapCell& dug = Level.LevelMap(42, 31);
  EXPECT_EQ(dug.TileID, NamedTiles.SlabFloor);
  EXPECT_TRUE(dug.Passable);
  EXPECT_EQ(dug.CellKind, "Floor");
  EXPECT_TRUE(WasPlayed("Rubble"));
  EXPECT_EQ(Where(i), std::make_pair(41, 31));
  const LevelObject& rubble = Level.LevelObjectList[static_cast<size_t>(Level.NextObjectIndex - 1)];
  EXPECT_EQ(rubble.Name, "Rubble");
  EXPECT_EQ(rubble.LevelX, 41);
  EXPECT_EQ(rubble.LevelY, 31);
  EXPECT_EQ(rubble.Passable, "Yes");
  {
    ScriptedRandom r{2};
    Move(i);
  }
  EXPECT_EQ(Where(i), std::make_pair(42, 31));
  EXPECT_EQ(Mon(i).TileUnder, NamedTiles.SlabFloor);
}

// Earth dug by a digger becomes Black, no object is added, and the square index version changes.
TEST_F(MovementTest, RockThatIsNotWallOrEarthStaysAndEarthBecomesBlackWithoutRubble) {
  Build({"~~~~~",
         "~.#@~",
         "~~~~~"});
  const int i = AddMonster(41, 31);
  Mon(i).Digs = true;
  Level.LevelMap(42, 31).TileID = NamedTiles.Earth;
  const int16_t objects = Level.NextObjectIndex;
  {
    ScriptedRandom r{2};
    SquareIndexScope turn;
    FreshSquareIndex();
    const uint64_t version = SquareIndexVersion();
    Move(i);
    EXPECT_NE(SquareIndexVersion(), version) << "a path search kept before must not outlive the rock";
  }
  EXPECT_EQ(Level.LevelMap(42, 31).TileID, NamedTiles.Black);
  EXPECT_EQ(Level.NextObjectIndex, objects);
  EXPECT_EQ(Where(i), std::make_pair(41, 31));
}

// The player is on (40, 30) and the monster 8 squares away. Radius 7 keeps it still, while radius
// 8 lets it step one square closer.
TEST_F(MovementTest, AnAttackOnlyMonsterMovesOnlyWithinItsDetectRadius) {
  Build({"@........"});
  const int i = AddMonster(48, 30);
  Mon(i).MoveType = "AttackOnly";
  Mon(i).DetectRadius = 7;
  Move(i);
  EXPECT_EQ(Where(i), std::make_pair(48, 30));
  Mon(i).DetectRadius = 8;
  Move(i);
  EXPECT_EQ(Where(i), std::make_pair(47, 30));
}

// The retreat target (44, 31) lies beyond the wall on (42, 31), and the player is far away. With
// the first step blocked, RetreatFrom is set to the monster's own square and the answer is "No".
TEST_F(MovementTest, ANormalMonsterWhoseFirstStepToItsDestinationIsBlockedMarksItselfStuck) {
  Build({"#######",
         "#.#...#",
         "#######"}, 40, 30);
  Player.PlayerX = 60;
  Player.PlayerY = 60;
  const int i = AddMonster(41, 31);
  Mon(i).State = "Random";
  Mon(i).RetreatX = 44;
  Mon(i).RetreatY = 31;
  Mon(i).RetreatFromX = 10;
  Mon(i).RetreatFromY = 10;
  {
    ScriptedRandom r{2};
    Move(i);
  }
  EXPECT_EQ(Mon(i).RetreatFromX, 41);
  EXPECT_EQ(Mon(i).RetreatFromY, 31);
  EXPECT_EQ(MonsterTurn.MoveAnswer, "No");
}

// The path through the wall is valid for a ghost, but the monster standing in the wall must stop
// the step.
TEST_F(MovementTest, AMonsterNeverStepsOntoAnotherThoughItsPathRunsThroughOne) {
  // Two ghosts: the second stands inside the wall on the first one's path.
  Build({"~~~~~",
         "~.#@~",
         "~~~~~"});
  const int g = AddMonster(41, 31);
  Mon(g).ThroughWall = true;
  AddMonster(42, 31);
  {
    ScriptedRandom r{2};
    Move(g);
  }
  EXPECT_EQ(Where(g), std::make_pair(41, 31));
}

}  // namespace
}  // namespace vx
