/*
 * These tests call CheckPassable, which reads the step direction in Cmd.Direction from the
 * player's square and returns whether the step may go ahead. Along the way it notes gold pickups,
 * attacks and triggered traps in the call log. The fixture's helpers add level objects: gold is
 * typed Gold and marked passable Yes, and furniture is marked No. Each case rebuilds the floor and
 * resets monsters, objects, fear and traps first, so nothing set up in one case reaches the next.
 */
#include "commands/passable.h"

#include "command_test.h"
#include "dungeon/traps.h"

namespace vx {
namespace {

class PassableTest : public CommandTest {
 protected:
  static int Object(const std::string& name, int x, int y) { return AddFixtureObject(name, x, y); }
  static int Gold(int x, int y) {
    const int i = AddFixtureObject("Gold Coins", x, y);
    Level.LevelObjectList[static_cast<size_t>(i)].Type = "Gold";
    Level.LevelObjectList[static_cast<size_t>(i)].Passable = "Yes";
    return i;
  }
  static int Furniture(const std::string& name, int x, int y) {
    const int i = AddFixtureObject(name, x, y);
    Level.LevelObjectList[static_cast<size_t>(i)].Passable = "No";
    return i;
  }
};

TEST_F(PassableTest, WhatLiesOnTheSquareDecidesTheStepInOrder) {
  // The target of every case is (61, 40), to the player's right.
  struct Case {
    const char* what;
    void (*set)();
    bool passable;
    std::vector<std::string> calls;
    std::vector<std::string> messages;
  };
  // Objects on the target square are taken in the order they were added. Gold before a blocking
  // object is still picked up, but gold after a pillar or table is not reached. A monster blocks
  // the step and draws an attack unless the player is afraid, and only the first monster on the
  // square is attacked. A trap blocks the step, and its trigger is noted after any attack.
  const Case cases[] = {
      {"floor", [] {}, true, {}, {}},
      {"wall", [] { Put(61, 40, NamedTiles.Wall, "Wall", false); }, false, {}, {}},
      {"closed door", [] { Put(61, 40, NamedTiles.Door, "Door", false); }, false, {}, {}},
      {"locked door",
       [] {
         Put(61, 40, NamedTiles.Door, "Door", false);
         Cell(61, 40).Locked = true;
       },
       false, {}, {}},
      {"open door", [] { Put(61, 40, NamedTiles.OpenDoor, "Door", true); }, true, {}, {}},
      {"gold", [] { Gold(61, 40); }, true, {"PickUpObject 1"}, {}},
      {"two heaps of gold", [] { Gold(61, 40), Gold(61, 40); }, true, {"PickUpObject 1", "PickUpObject 2"}, {}},
      {"gold elsewhere", [] { Gold(62, 40); }, true, {}, {}},
      {"pillar then gold", [] { Furniture("PillarBase", 61, 40), Gold(61, 40); }, false, {}, {}},
      {"gold then pillar", [] { Gold(61, 40), Furniture("PillarBase", 61, 40); }, false, {"PickUpObject 1"}, {}},
      {"furniture then gold", [] { Furniture("Table", 61, 40), Gold(61, 40); }, false, {}, {}},
      {"an item on a wall", [] { Put(61, 40, NamedTiles.Wall, "Wall", false), Gold(61, 40); }, true,
       {"PickUpObject 1"}, {}},
      {"an odd passable text goes on looking",
       [] {
         const int i = Object("Table", 61, 40);
         Level.LevelObjectList[static_cast<size_t>(i)].Passable = "Maybe";
         Gold(61, 40);
       },
       true, {"PickUpObject 2"}, {}},
      {"an odd passable text last",
       [] {
         Gold(61, 40);
         Level.LevelObjectList[static_cast<size_t>(Object("Table", 61, 40))].Passable = "";
       },
       false, {"PickUpObject 1"}, {}},
      {"monster", [] { AddFixtureMonster("Kobold", 61, 40); }, false, {"PlayerAttack 1"}, {}},
      {"afraid of a monster",
       [] {
         AddFixtureMonster("Kobold", 61, 40);
         Player.AfraidTurns = 3;
       },
       false, {}, {">You are too afraid !"}},
      {"gold under a monster", [] { Gold(61, 40), AddFixtureMonster("Kobold", 61, 40); }, false,
       {"PickUpObject 1", "PlayerAttack 1"}, {}},
      {"the first of two monsters",
       [] {
         AddFixtureMonster("Kobold", 70, 40);
         AddFixtureMonster("Floating Eye", 61, 40);
         AddFixtureMonster("Kobold", 61, 40);
       },
       false, {"PlayerAttack 2"}, {}},
      {"trap", [] { Cell(61, 40).TrapKind = 4; }, false, {"TriggerTrap 61,40 floor"}, {}},
      {"trap under a monster",
       [] {
         Cell(61, 40).TrapKind = 16;
         AddFixtureMonster("Kobold", 61, 40);
       },
       false, {"PlayerAttack 1", "TriggerTrap 61,40 floor"}, {}},
  };
  // Each case resets every piece of state the case table may set, before building its own square.
  for (const Case& c : cases) {
    FloorEverywhere();
    Level.MonsterList.resize(1);
    Level.MonsterList[0] = Monster{};
    Level.MonstCount = 0;
    Level.LevelObjectList.resize(1);
    Level.NextObjectIndex = 0;
    Player.AfraidTurns = 0;
    TrapCells.FloorTrap = false;
    World.CurMonstPoint = 0;
    Messages = MessageState{};
    Recorded().clear();
    c.set();
    Cmd.Direction = "right";
    // The script holds no values, so these cases are expected to roll no dice.
    ScriptedRandom none{std::vector<long long>{}};
    EXPECT_EQ(CheckPassable(), c.passable) << c.what;
    EXPECT_EQ(Recorded(), c.calls) << c.what;
    EXPECT_EQ(MessagesShown(), c.messages) << c.what;
  }
}

TEST_F(PassableTest, TheMapsBorderAndBeyondAreNeverEntered) {
  struct Case {
    int px, py;
    const char* direction;
    bool passable;
  };
  // Columns 2 to 127 and rows 2 to 79 can be entered; a step onto column 1 or 128, row 1 or 80, or
  // beyond them, is refused.
  const Case cases[] = {
      {3, 40, "left", true},    {2, 40, "left", false},      {127, 40, "right", false}, {126, 40, "right", true},
      {60, 2, "up", false},     {60, 79, "down", false},     {60, 78, "down", true},    {2, 2, "upleft", false},
      {1, 40, "left", false},   {128, 80, "downright", false},
  };
  for (const Case& c : cases) {
    FloorEverywhere();
    Player.PlayerX = static_cast<int16_t>(c.px);
    Player.PlayerY = static_cast<int16_t>(c.py);
    Cmd.Direction = c.direction;
    EXPECT_EQ(CheckPassable(), c.passable) << c.px << "," << c.py << " " << c.direction;
    EXPECT_TRUE(MessagesShown().empty());
  }
}

TEST_F(PassableTest, ASquareOffTheMapHoldsNothingTakenOrDead) {
  // Taken gold and a dead monster lie at (0, 0); a player pushed onto the
  // corner must not pick the gold up again or strike the dead.
  const int gold = Gold(5, 5);
  Level.LevelObjectList[static_cast<size_t>(gold)].LevelX = 0;
  Level.LevelObjectList[static_cast<size_t>(gold)].LevelY = 0;
  const int dead = AddFixtureMonster("Kobold", 6, 6);
  Level.MonsterList[static_cast<size_t>(dead)].LevelX = 0;
  Level.MonsterList[static_cast<size_t>(dead)].LevelY = 0;
  Level.MonsterList[static_cast<size_t>(dead)].State = "Dead";
  Player.PlayerX = 1;
  Player.PlayerY = 1;
  Cmd.Direction = "upleft";
  EXPECT_FALSE(CheckPassable());
  EXPECT_TRUE(Recorded().empty());
  // The dead monster at 0,0 was never made the current monster.
  EXPECT_EQ(World.CurMonstPoint, 0);
}

TEST_F(PassableTest, AnUnknownDirectionWordEntersNothing) {
  // An unknown word names no target square, so even gold on the player's own square is not picked
  // up.
  Gold(60, 40);
  Cmd.Direction = "sideways";
  EXPECT_FALSE(CheckPassable());
  EXPECT_TRUE(Recorded().empty());
}

}  // namespace
}  // namespace vx
