#include "monsters/pathfind.h"

#include <algorithm>
#include <functional>
#include <random>

#include "core/random.h"
#include "dungeon/builder.h"
#include "dungeon/monster_place.h"
#include "monster_test.h"
#include "monsters/actions.h"
#include "monsters/services.h"
#include "monsters/movement.h"
#include "monsters/square_index.h"
#include "path_reference.h"

namespace vx {
namespace {

class PathTest : public MonsterTest {
 protected:
  // The search for monster `i` toward the player within `radius`.
  static PathStep StepFor(int i, int radius) {
    const Monster& m = Mon(i);
    PathSearch q;
    q.StartX = q.BoxX = m.LevelX;
    q.StartY = q.BoxY = m.LevelY;
    q.Radius = static_cast<int16_t>(radius);
    q.GoalX = Player.PlayerX;
    q.GoalY = Player.PlayerY;
    q.ThroughDoor = m.ThroughDoor;
    q.ThroughWall = m.ThroughWall;
    q.Digs = m.Digs;
    return FindFirstStep(q);
  }
  static std::pair<int, int> At(const PathStep& s) { return {s.X, s.Y}; }
};

TEST_F(PathTest, AGoalTwoSquaresAwayIsApproachedByTheSquareBetweenDiagonallyWhenTheGoalIsDiagonal) {
  Build({".......",
         ".......",
         "...@...",
         ".......",
         "......."});
  struct Case { int dx, dy; std::pair<int, int> step; };
  const Case cases[] = {{-2, -2, {41, 30}}, {2, 2, {45, 34}}, {-2, 2, {41, 34}}, {2, -2, {45, 30}},
                        {-2, 0, {41, 32}},  {0, -2, {43, 30}}};
  for (const Case& c : cases) {
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    const int i = AddMonster(43 + c.dx, 32 + c.dy);
    // The monster starts two squares from the player; the step lies between.
    const PathStep s = StepFor(i, 10);
    EXPECT_EQ(At(s), std::make_pair(43 + c.dx / 2, 32 + c.dy / 2)) << c.dx << "," << c.dy;
  }
}

TEST_F(PathTest, OfTwoOpenNodesWithEqualFAndHTheOneAddedLaterIsExpandedFirst) {
  // The square straight toward the goal is walled: the nodes above and below
  // it tie, and the lower one (added later, column then row) leads.
  Build({"....",
         "..#@",
         "...."});
  const int i = AddMonster(41, 31);
  Player.PlayerX = 43;
  Player.PlayerY = 31;
  EXPECT_EQ(At(StepFor(i, 10)), std::make_pair(42, 32));
}

TEST_F(PathTest, AMonsterAtADeadEndFindsItsWayOut) {
  Build({"#######",
         "#.....#",
         "#.###.#",
         "#@#...#",
         "#######"});
  const int i = AddMonster(43, 33);
  const PathStep s = StepFor(i, 10);
  // Away from the player first: the only way round.
  EXPECT_EQ(At(s), std::make_pair(44, 33));
}

TEST_F(PathTest, DoorsArePlannedThroughOnlyByMonstersThatOpenThem) {
  Build({"#####",
         "#.+@#",
         "#####"});
  const int i = AddMonster(41, 31);
  EXPECT_EQ(At(StepFor(i, 10)), std::make_pair(41, 31)) << "a closed door blocks a monster that cannot open it";
  Mon(i).ThroughDoor = true;
  EXPECT_EQ(At(StepFor(i, 10)), std::make_pair(42, 31));
  Level.LevelMap(42, 31).TileID = NamedTiles.SecretDoor;
  EXPECT_EQ(At(StepFor(i, 10)), std::make_pair(42, 31)) << "a secret door too";
}

TEST_F(PathTest, DiggersPlanThroughRockButNotThroughOtherImpassableTiles) {
  // Water all round: the only rock is the square between.
  Build({"~~~~~",
         "~.#@~",
         "~~~~~"});
  const int i = AddMonster(41, 31);
  Mon(i).Digs = true;
  const int16_t tiles[] = {NamedTiles.Wall, NamedTiles.Earth, NamedTiles.DamagedWall};
  for (int16_t tile : tiles) {
    Level.LevelMap(42, 31).TileID = tile;
    EXPECT_EQ(At(StepFor(i, 10)), std::make_pair(42, 31)) << tile;
  }
  Level.LevelMap(42, 31).TileID = NamedTiles.Water;
  EXPECT_EQ(At(StepFor(i, 10)), std::make_pair(41, 31));
}

TEST_F(PathTest, APlayerBeyondTheSearchBoxIsNeverFound) {
  std::vector<std::string> rows(3, std::string(30, '.'));
  rows[1][25] = '@';
  Build(rows);
  const int i = AddMonster(40, 31);
  const PathStep far = StepFor(i, 20);
  EXPECT_EQ(At(far), std::make_pair(40, 31));
  EXPECT_TRUE(far.Asked);
  EXPECT_EQ(At(StepFor(i, 25)), std::make_pair(41, 31)) << "one square more and it is";
}

TEST_F(PathTest, TheSearchLeavesTheAnswerAboutItsLastSquareInMoveAnswer) {
  // Next to the player the search ends with the start's last neighbour
  // (column +1, row +1).
  Build({".@.",
         "...",
         "..."});
  const int i = AddMonster(40, 30);
  World.CurMonstPoint = static_cast<int16_t>(i);
  MonsterTurn.MoveTargetX = 40;
  MonsterTurn.MoveTargetY = 30;
  MonsterTurn.PathRadius = 10;
  MonsterTurn.MoveAnswer = "Yes";
  FindPath();
  EXPECT_EQ(MonsterTurn.MoveTargetX, 40);
  EXPECT_EQ(MonsterTurn.MoveTargetY, 30);
  EXPECT_EQ(MonsterTurn.MoveAnswer, "Yes") << "(41,31) is floor, though the search ended at the player";
  Level.LevelMap(41, 31).Passable = false;
  FindPath();
  EXPECT_EQ(MonsterTurn.MoveAnswer, "No");
}

TEST_F(PathTest, NoSearchLeavesTheMapOrEntersItsOuterRing) {
  // Open floor right up to the map's edge, the monster in the corner.
  Level.LevelMap.Fill(FixtureCell(NamedTiles.Floor, "Floor", true));
  const int i = AddMonster(2, 2);
  Player.PlayerX = 4;
  Player.PlayerY = 1;  // on the ring: reachable only through it
  EXPECT_EQ(At(StepFor(i, 30)), std::make_pair(3, 2)) << "beside the ring, not onto it";
  Player.PlayerX = 1;
  Player.PlayerY = 1;
  EXPECT_EQ(At(StepFor(i, 30)), std::make_pair(2, 2)) << "the corner's neighbours are all on the ring but this one";
}

// Random little worlds: walls, rock, doors, water, monsters (some dead, some
// unlinked), objects that block or not, monsters that open, dig and pass
// walls, goals near and far, boxes that cross the map's edge.
struct RandomWorld {
  std::mt19937 rng;
  explicit RandomWorld(uint32_t seed) : rng(seed) {}
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  // The window the last world drew on, put back to rock before the next.
  int lastX1 = 1, lastY1 = 1, lastX2 = kMapWidth, lastY2 = kMapHeight;

  PathSearch Make() {
    const int span = Pick(3, 14);
    const bool nearEdge = Pick(1, 6) == 1;
    const int cx = nearEdge ? Pick(1, 6) : Pick(20, 108), cy = nearEdge ? Pick(75, 80) : Pick(20, 60);
    const int openness = Pick(50, 95);
    const int16_t others[] = {NamedTiles.Wall,       NamedTiles.Earth, NamedTiles.DamagedWall, NamedTiles.Door,
                              NamedTiles.SecretDoor, NamedTiles.Water, NamedTiles.OpenDoor};
    const MapCell rock = FixtureCell(NamedTiles.Earth, "Wall", false);
    for (int y = lastY1; y <= lastY2; ++y)
      for (int x = lastX1; x <= lastX2; ++x) Level.LevelMap(x, y) = rock;
    lastX1 = cx - span - 2;
    lastY1 = cy - span - 2;
    lastX2 = cx + span + 2;
    lastY2 = cy + span + 2;
    for (int y = lastY1; y <= lastY2; ++y)
      for (int x = lastX1; x <= lastX2; ++x) {
        if (!LevelMapGrid::IsOnMap(x, y)) continue;
        MapCell& c = Level.LevelMap(x, y);
        if (Pick(1, 100) <= openness) {
          c = FixtureCell(NamedTiles.Floor, "Floor", true);
        } else {
          const int16_t t = others[Pick(0, 6)];
          c = FixtureCell(t, t == NamedTiles.Door || t == NamedTiles.OpenDoor ? "Door" : "Wall",
                          t == NamedTiles.OpenDoor);
        }
      }
    const auto near = [&](int c, int lo, int hi) { return std::min(std::max(c + Pick(-span, span), lo), hi); };
    // The head, then monsters: the searcher is element 1.
    Level.MonsterList.assign(1, Monster{});
    Level.MonsterList[0].IsHead = true;
    Level.MonsterList[0].IsLast = true;
    Level.MonstCount = 1;
    const int count = Pick(1, 25);
    for (int k = 0; k < count; ++k) {
      const int x = k == 0 ? near(cx, 1, kMapWidth) : near(cx, 1, kMapWidth);
      const int y = near(cy, 1, kMapHeight);
      auto& list = Level.MonsterList;
      const int n = Level.MonstCount;
      Monster m;
      m.LevelX = static_cast<int16_t>(x);
      m.LevelY = static_cast<int16_t>(y);
      m.State = Pick(1, 8) == 1 ? "Dead" : "Attack";
      m.PrevIndex = static_cast<int16_t>(n - 1);
      m.IsLast = true;
      list[static_cast<size_t>(n - 1)].IsLast = false;
      list[static_cast<size_t>(n - 1)].NextIndex = static_cast<int16_t>(n);
      list.push_back(m);
      Level.MonstCount = static_cast<int16_t>(n + 1);
    }
    // A few taken out of the links (never the searcher).
    for (int k = 2; k + 1 < Level.MonstCount; ++k) {
      if (Pick(1, 6) != 1) continue;
      auto& list = Level.MonsterList;
      Monster& m = list[static_cast<size_t>(k)];
      list[static_cast<size_t>(m.PrevIndex)].NextIndex = m.NextIndex;
      list[static_cast<size_t>(m.NextIndex)].PrevIndex = m.PrevIndex;
      m.NextIndex = m.PrevIndex = 9999;
    }
    const int objects = Pick(0, 20);
    Level.LevelObjectList.assign(1, LevelObject{});
    for (int k = 0; k < objects; ++k) {
      LevelObject o;
      const bool taken = Pick(1, 5) == 1;
      o.LevelX = static_cast<int16_t>(taken ? 0 : near(cx, 1, kMapWidth));
      o.LevelY = static_cast<int16_t>(taken ? 0 : near(cy, 1, kMapHeight));
      o.Passable = Pick(1, 2) == 1 ? "Yes" : "No";
      Level.LevelObjectList.push_back(o);
    }
    Level.NextObjectIndex = static_cast<int16_t>(Level.LevelObjectList.size());

    Monster& me = Level.MonsterList[1];
    me.ThroughDoor = Pick(1, 2) == 1;
    me.ThroughWall = Pick(1, 4) == 1;
    me.Digs = Pick(1, 4) == 1;
    if (Pick(1, 4) == 1 && LevelMapGrid::IsOnMap(me.LevelX, me.LevelY)) {
      // A ghost inside a wall: its own square can come back into the search
      // as a node, and the trace back may run through it.
      Level.LevelMap(me.LevelX, me.LevelY) = FixtureCell(NamedTiles.Wall, "Wall", false);
      me.ThroughWall = true;
    }
    PathSearch q;
    q.StartX = q.BoxX = me.LevelX;
    q.StartY = q.BoxY = me.LevelY;
    const int r = Pick(1, 10);
    q.Radius = static_cast<int16_t>(r <= 7 ? Pick(0, 12) : r <= 9 ? Pick(13, 20) : 30);
    const bool far = Pick(1, 5) == 1;
    q.GoalX = static_cast<int16_t>(far ? Pick(1, kMapWidth) : near(cx, 1, kMapWidth));
    q.GoalY = static_cast<int16_t>(far ? Pick(1, kMapHeight) : near(cy, 1, kMapHeight));
    q.ThroughDoor = me.ThroughDoor;
    q.ThroughWall = me.ThroughWall;
    q.Digs = me.Digs;
    return q;
  }
};

TEST_F(PathTest, TheFastSearchTakesTheSameFirstStepAsTheSearchReadStraightFromItsDescription) {
  RandomWorld world(20240611);
  int moved = 0, found = 0, throughStart = 0;
  for (int n = 0; n < 3000; ++n) {
    const PathSearch q = world.Make();
    ReferenceSearch ref;
    const PathStep want = ref.Run(q);
    const PathStep got = FindFirstStep(q);
    ASSERT_EQ(std::make_pair(got.X, got.Y), std::make_pair(want.X, want.Y))
        << "case " << n << ": start (" << q.StartX << "," << q.StartY << ") goal (" << q.GoalX << "," << q.GoalY
        << ") radius " << q.Radius;
    ASSERT_EQ(got.Asked, want.Asked) << "case " << n;
    ASSERT_EQ(got.LastAnswer, want.LastAnswer) << "case " << n;
    moved += got.X != q.StartX || got.Y != q.StartY;
    found += ref.Found;
    for (size_t k = 1; k < ref.PathList.size(); ++k)
      throughStart += ref.PathList[k].X == q.StartX && ref.PathList[k].Y == q.StartY;
  }
  // The worlds are varied enough to exercise both outcomes.
  EXPECT_GT(moved, 1000);
  EXPECT_GT(found, 1000);
  EXPECT_LT(found, 2900);
  EXPECT_GT(throughStart, 0) << "no trace ran back through the start's square";
}

// During the monsters' turn a fast monster that found no way asks the same
// question again at its next action, and is given the kept answer unless
// something changed since: a monster moved, a square of the map changed, an
// object came or went.
TEST_F(PathTest, AKeptAnswerGivesWayToEveryChangeOfTheTurn) {
  // The searcher at (41, 31), the player at (45, 31), the way through (43, 31).
  Build({"########",
         "#..#.@.#",
         "########"});
  const int searcher = AddMonster(41, 31);
  const MapCell floor = FixtureCell(NamedTiles.Floor, "Floor", true);
  int other = 0;
  struct Case {
    const char* what;
    std::function<void()> block, unblock;
  };
  const Case cases[] = {
      {"a monster steps out of the way",
       [&] {
         Level.LevelMap(43, 31) = floor;
         other = AddMonster(43, 31);
       },
       [&] { PlaceMonsterOn(static_cast<int16_t>(other), 46, 31); }},
      {"a door is opened",
       [&] { Level.LevelMap(43, 31) = FixtureCell(NamedTiles.Door, "Door", false); },
       [&] {
         Level.LevelMap(43, 31) = FixtureCell(NamedTiles.OpenDoor, "Door", true);
         NoteSquareChanged();
       }},
      {"a boulder is taken away",
       [&] {
         Level.LevelMap(43, 31) = floor;
         LevelObject o;
         o.LevelX = 43;
         o.LevelY = 31;
         o.Passable = "No";
         Level.LevelObjectList.assign(2, o);
         Level.NextObjectIndex = 2;
       },
       [&] {
         Level.LevelObjectList[1].LevelX = Level.LevelObjectList[1].LevelY = 0;
         MarkSquareIndexStale();
       }},
  };
  for (const Case& c : cases) {
    Level.LevelObjectList.assign(1, LevelObject{});
    c.block();
    PathSearch q;
    q.StartX = q.BoxX = 41;
    q.StartY = q.BoxY = 31;
    q.Radius = 10;
    q.GoalX = 45;
    q.GoalY = 31;
    q.Remember = true;
    SquareIndexScope turn;  // as during the monsters' turn
    EXPECT_EQ(At(FindFirstStep(q)), std::make_pair(41, 31)) << c.what << ": walled off";
    EXPECT_EQ(At(FindFirstStep(q)), std::make_pair(41, 31)) << c.what << ": asked again";
    c.unblock();
    ReferenceSearch ref;
    const PathStep want = ref.Run(q);
    const PathStep got = FindFirstStep(q);
    EXPECT_EQ(At(got), std::make_pair(42, 31)) << c.what;
    EXPECT_EQ(At(got), At(want)) << c.what;
    EXPECT_EQ(got.LastAnswer, want.LastAnswer) << c.what;
    // Back to the start for the next case.
    Level.MonsterList.resize(static_cast<size_t>(searcher) + 1);
    Level.MonsterList[static_cast<size_t>(searcher)].IsLast = true;
    Level.MonsterList[static_cast<size_t>(searcher)].NextIndex = 0;
    Level.MonstCount = static_cast<int16_t>(searcher + 1);
  }
}

}  // namespace
}  // namespace vx


namespace vx {
namespace {

// Before every action of a crowded turn, the monster's search toward the
// player is made both ways: the square index kept through the moves, doors
// and digging of the monsters before it must give what the lists give.
int compared = 0, differing = 0;
void CompareThenAct() {
  const Monster& m = Level.MonsterList[static_cast<size_t>(World.CurMonstPoint)];
  PathSearch q;
  q.StartX = q.BoxX = m.LevelX;
  q.StartY = q.BoxY = m.LevelY;
  q.Radius = m.DetectRadius;
  q.GoalX = Player.PlayerX;
  q.GoalY = Player.PlayerY;
  q.ThroughDoor = m.ThroughDoor;
  q.ThroughWall = m.ThroughWall;
  q.Digs = m.Digs;
  ReferenceSearch ref;
  const PathStep want = ref.Run(q);
  SquareIndexScope keep;  // as inside the turn: no rebuild for the fast search
  const PathStep got = FindFirstStep(q);
  ++compared;
  if (got.X != want.X || got.Y != want.Y || got.LastAnswer != want.LastAnswer) ++differing;
  ProcessCurState();
}

TEST_F(PathTest, ThroughACrowdedTurnTheSquareIndexAgreesWithTheLists) {
  // Every monster of the level awake and hunting, and more of them near the
  // player, some of them breeders, diggers and door-openers: on the first
  // level from seed 147 on whose arrival leaves room for a crowd.
  int crowd = 0;
  for (int seed = 147; crowd < 15 && seed < 300; ++seed) {
    SeedRandomWith(static_cast<uint64_t>(seed));
    World.CurrentDepth = 10;
    ResetDisplayFlags();
    ASSERT_NO_THROW(BuildLevel());
    crowd = 0;
    for (int n = 0; n < 60; ++n) {
      const int x = Player.PlayerX + RandomRange(-7, 7), y = Player.PlayerY + RandomRange(-7, 7);
      if (!LevelMapGrid::IsOnMap(x, y) || !Level.LevelMap(x, y).Passable || MonsterAtXY(x, y)) continue;
      if (x == Player.PlayerX && y == Player.PlayerY) continue;
      Gen.PlaceX = static_cast<int16_t>(x);
      Gen.PlaceY = static_cast<int16_t>(y);
      Gen.NewMonsterKind = static_cast<int16_t>(RandomRange(15, 60));
      SpawnMonster();
      ++crowd;
    }
  }
  ASSERT_GE(crowd, 15);
  // The crowd's blows are real: the player must outlast ten turns of them.
  Player.HitPoints = Player.MaxHitPoints = INT16_MAX;
  for (Monster& m : Level.MonsterList) {
    if (m.IsHead) continue;
    m.SleepCount = 0;
    m.State = "Attack";
    m.Digs = m.Digs || RandomInt(6) == 1;
    m.ThroughDoor = m.ThroughDoor || RandomInt(3) == 1;
    m.Multiply = m.Multiply || RandomInt(10) == 1;
  }
  View.RecentreLevel = true;
  MakePlayfield();
  std::vector<std::pair<int, int>> before;
  for (const Monster& m : Level.MonsterList) before.push_back({m.LevelX, m.LevelY});
  compared = differing = 0;
  for (int turn = 0; turn < 10; ++turn) LetMonstersAct(CompareThenAct);
  int moved = 0;
  for (size_t i = 0; i < before.size(); ++i)
    moved += before[i] != std::make_pair<int, int>(Level.MonsterList[i].LevelX, Level.MonsterList[i].LevelY);
  EXPECT_GT(compared, 200);
  EXPECT_GT(moved, 5);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(MonsterLinksProblem(), "");
}

}  // namespace
}  // namespace vx
