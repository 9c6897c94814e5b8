/*
 * Exercises trap effects: each floor trap kind, traps that kill, chest traps, trapdoors to the
 * next level, opening chests and disarming. Outcomes are fixed by ScriptedRandom draws and by
 * HitAnswers for to-hit rolls. Effects are read back from the recorders: coloured messages, played
 * sounds and the recorded calls (Calls). TrapTest places the trap or chest beside the player at
 * (60, 40) and sets the shared TrapCells and Cmd state that TriggerTrap, OpenTargetChest and
 * DisarmTrap read. Many tests also check that those flags and modes are cleared afterwards.
 */
#include "dungeon/traps.h"

#include <gtest/gtest.h>

#include "dungeon/builder.h"
#include "dungeon/feature_test.h"
#include "dungeon/loot.h"

namespace vx {
namespace {

using Strings = std::vector<std::string>;

// Fixture over FeatureTest that places traps and chests one square east of the player and triggers
// them through the shared trap state.
class TrapTest : public FeatureTest {
 protected:
  // One square east of the player, whom the cases put on (60, 40).
  static constexpr int kTrapX = 61, kTrapY = 40;
  // Floor trap `kind` next to the player, set off as a step sets it off.
  static void StepOnTrap(int16_t kind) {
    Cell(kTrapX, kTrapY).TrapKind = kind;
    // Raising FloorTrap first makes TriggerTrap treat the square as a floor trap rather than as a
    // chest. The tests expect it lowered again afterwards.
    TrapCells.FloorTrap = true;
    TriggerTrap(kTrapX, kTrapY);
  }
  // A chest next to the player, in view.
  static int AddChest(const char* name, const std::string& trap, const std::string& state) {
    // The chest shares the trap square, so a chest trap and a floor trap are set off at the same
    // coordinates.
    const int i = AddFixtureObject(name, kTrapX, kTrapY);
    Obj(i).Type = "Chest";
    Obj(i).TrapName = trap;
    Obj(i).TrapState = state;
    // Rebuilt after the object is added, so the chest is on the playfield and in view.
    MakePlayfield();
    // Target object and target square both point at the chest, which is what OpenTargetChest,
    // DisarmTrap and a chest TriggerTrap act on.
    Cmd.TargetObject = static_cast<int16_t>(i);
    Cmd.TargetX = kTrapX;
    Cmd.TargetY = kTrapY;
    return i;
  }
};

// One floor trap kind with the rolls that decide it and the outputs it must produce.
struct TrapCase {
  const char* what;
  int16_t kind;
  std::vector<bool> hits;         // answers of the to-hit rolls
  std::vector<long long> draws;   // the trap's own draws
  Strings messages;               // "text|Colour"
  Strings sounds;
  Strings calls;                  // the recorders, in order
  void (*before)();               // sets the player up; may be null
  void (*check)();                // what the trap changed; may be null
};

// Set-up functions for TrapCase::before. Each starts a status count or resistance that a case then
// expects to be added to, overwritten or to weaken the damage.
void PoisonedFour() { Player.PoisonedTurns = 4; }
void BlindThree() { Player.BlindTurns = 3; }
void ConfusedTwo() { Player.ConfusedTurns = 2; }
void AsleepTwo() { Player.AsleepTurns = 2; }
void FireResistant() { Player.ResistFire = true; }
void AcidResistant() { Player.ResistAcid = true; }
void AcidImmune() { Player.ImmuneAcid = true; }

// Kinds 1 to 17 except 15, which is the trapdoor and is tested on its own below. Where a trap
// deals damage, the damage in the DamagePlayer call equals the draw, except where resistance or
// immunity changes it. For example, fire resistance turns a draw of 5 into 2, and the open pit's
// two draws of 3 and 4 deal 7.
const TrapCase kTrapCases[] = {
    {"arrow hits", 1, {true}, {3}, {">An arrow hits you.|Red"}, {"Arrow"},
     {"MonsterHitRoll 125 trap", "DamagePlayer 3 Arrow Trap"}, nullptr, nullptr},
    {"arrow misses", 1, {false}, {}, {">An arrow barely misses you.|Red"}, {"Arrow"}, {"MonsterHitRoll 125 trap"},
     nullptr, nullptr},
    {"poison dart adds to the poison", 2, {true}, {2, 2},
     {">A small dart hits you.|Red", ">You feel very ill.|Green"}, {"Dart"},
     {"MonsterHitRoll 125 trap", "DamagePlayer 2 Poison Dart"}, PoisonedFour,
     [] {
       // The 4 turns already poisoned remain: the dart adds 6 plus its second draw, 2.
       EXPECT_EQ(Player.PoisonedTurns, 4 + 6 + 2);
       EXPECT_EQ(Combat.HarmSource, "Poison Dart");
     }},
    {"poison dart misses", 2, {false}, {}, {">A small dart narrowly misses you.|Red"}, {"Dart"},
     {"MonsterHitRoll 125 trap"}, PoisonedFour, [] { EXPECT_EQ(Player.PoisonedTurns, 4); }},
    {"poison gas never misses", 3, {}, {4, 3},
     {">A strong smelling yellow gas envelops you.|Red", ">You feel very ill.|Green"}, {"Gas"},
     {"DamagePlayer 4 Poison Gas"}, PoisonedFour,
     [] {
       // The gas adds 12 plus its second draw, 3, to the 4 turns already poisoned.
       EXPECT_EQ(Player.PoisonedTurns, 4 + 12 + 3);
       EXPECT_EQ(Combat.HarmSource, "Poison Gas");
     }},
    {"teleport", 4, {}, {}, {}, {}, {"RandomTeleport 50 Trap attacking"}, nullptr, nullptr},
    {"fire burns", 5, {true}, {7},
     {">A ball of fire explodes in your face!|Red", ">You are badly burnt.|Red"}, {"Fire"},
     {"MonsterHitRoll 125 trap", "DamagePlayer 7 Fire Trap"}, nullptr, nullptr},
    {"fire singes the resistant", 5, {true}, {5},
     {">A ball of fire explodes in your face!|Red", ">Your eyebrows are slightly singed.|Red"}, {"Fire"},
     {"MonsterHitRoll 125 trap", "DamagePlayer 2 Fire Trap"}, FireResistant, nullptr},
    {"fire misses", 5, {false}, {}, {">A ball of fire explodes in your face!|Red"}, {"Fire"},
     {"MonsterHitRoll 125 trap"}, nullptr, nullptr},
    {"acid, and the pack is hit", 6, {}, {8, 3}, {">You are splashed with acid!|Red"}, {"Acid"},
     {"PackAttack Acid", "DamagePlayer 8 Acid Trap"}, nullptr, nullptr},
    {"acid on the resistant", 6, {}, {5, 4}, {">You are splashed with acid!|Red"}, {"Acid"},
     {"DamagePlayer 2 Acid Trap"}, AcidResistant, nullptr},
    {"acid on the immune", 6, {}, {8, 100}, {">You are splashed with acid!|Red"}, {"Acid"},
     {"DamagePlayer 0 Acid Trap"}, AcidImmune, nullptr},
    {"blind gas sets the count", 7, {}, {6},
     {">A stinging gas envelops you! You are covered by a veil of darkness.|Yellow"}, {"Smoke", "Gas"}, {},
     BlindThree, [] { EXPECT_EQ(Player.BlindTurns, 10); }},
    {"confusing smoke sets the count", 8, {}, {12},
     {">A swirling pink smoke envelops you! You are confused. You smile stupidly.|Yellow"}, {"Smoke", "Gas"}, {},
     ConfusedTwo, [] { EXPECT_EQ(Player.ConfusedTurns, 15); }},
    {"corroding gas", 9, {}, {}, {">A stinging orange gas swirls about you.|Red"}, {"Smoke", "Gas"},
     {"CorrodeArmor"}, nullptr, nullptr},
    {"summoning", 10, {}, {}, {">A blinding flash erupts around you!|Yellow"}, {"EventLow"}, {"SummonMonsters"},
     nullptr, nullptr},
    {"strength dart", 11, {true}, {2}, {">A small dart hits you.|Yellow", ">You feel weaker.|Green"}, {"Dart"},
     {"MonsterHitRoll 125 trap", "DamagePlayer 2 STR Dart", "LowerStat STR -1 Mod"}, nullptr, nullptr},
    {"strength dart misses", 11, {false}, {}, {">A small dart narrowly misses you.|Red"}, {"Dart"},
     {"MonsterHitRoll 125 trap"}, nullptr, nullptr},
    {"constitution dart says weaker too", 12, {true}, {1},
     {">A small dart hits you.|Yellow", ">You feel weaker.|Green"}, {"Dart"},
     {"MonsterHitRoll 125 trap", "DamagePlayer 1 CON Dart", "LowerStat CON -1 Mod"}, nullptr, nullptr},
    {"sleeping gas sets the count", 13, {}, {10}, {">A nauseating gas envelops you! You fall asleep.|Yellow"},
     {"Smoke", "Gas"}, {}, AsleepTwo, [] { EXPECT_EQ(Player.AsleepTurns, 14); }},
    {"open pit", 14, {true}, {3, 4}, {">There is a concealed pit !|Brown", ">You fall into it!|Red"},
     {"TrapBlows"}, {"MonsterHitRoll 125 trap", "DamagePlayer 7 Open Pit"}, nullptr, nullptr},
    {"open pit held on to", 14, {false}, {},
     {">There is a concealed pit !|Brown", ">You manage to hold on and climb out unharmed.|Red"}, {"TrapBlows"},
     {"MonsterHitRoll 125 trap"}, nullptr, nullptr},
    {"falling rock", 16, {true}, {5},
     {">You hear a strange noise. A large rock is falling from the ceiling!|Yellow",
      ">You are hit by the falling rock!|Red"},
     {"Rubble"}, {"MonsterHitRoll 100 trap", "DamagePlayer 5 Falling Rock"}, nullptr,
     [] {
       // Only the rubble is in the list, in slot 1, on the player's own square.
       ASSERT_EQ(Level.NextObjectIndex, 2);
       EXPECT_EQ(Level.LevelObjectList[1].Name, "Rubble");
       EXPECT_EQ(Level.LevelObjectList[1].LevelX, Player.PlayerX);
       EXPECT_EQ(Level.LevelObjectList[1].LevelY, Player.PlayerY);
     }},
    {"falling rock dodged", 16, {false}, {},
     {">You hear a strange noise. A large rock is falling from the ceiling!|Yellow",
      ">You jump to one side and avoid it.|Red"},
     {"Rubble"}, {"MonsterHitRoll 100 trap"}, nullptr, nullptr},
    {"a kind of no trap", 17, {}, {}, {}, {}, {}, nullptr, nullptr},
};

// Every case resets messages, sounds, recorded calls, the player and combat state, so one trap's
// effects cannot satisfy the next case's expectations.
TEST_F(TrapTest, EveryFloorTrapDoesItsEffectThenGoes) {
  for (const TrapCase& c : kTrapCases) {
    SCOPED_TRACE(c.what);
    Messages = MessageState{};
    sys->played.clear();
    sys->now += 1000;  // earlier sounds are over
    Recorded().clear();
    Player = PlayerState{};
    Player.PlayerX = 60;
    Player.PlayerY = 40;
    Player.HitPoints = 30;
    Combat = CombatState{};
    // Applied after the player reset, so the set-up survives into the trigger.
    if (c.before) c.before();
    HitAnswers().assign(c.hits.begin(), c.hits.end());
    {
      // The scripted draws last only for the trigger, so any draw the trap makes afterwards does
      // not come from them.
      ScriptedRandom draws{std::vector<long long>(c.draws)};
      StepOnTrap(c.kind);
    }
    EXPECT_EQ(MessagesShownInColour(), c.messages);
    EXPECT_EQ(Played(), Sounds(c.sounds));
    EXPECT_EQ(Calls(), c.calls);
    if (c.check) c.check();
    EXPECT_EQ(Cell(kTrapX, kTrapY).TrapKind, 0) << "the trap is used up";
    EXPECT_FALSE(TrapCells.FloorTrap);
    EXPECT_FALSE(TrapCells.TrapAttacking);
    EXPECT_FALSE(World.PlayerDeadFlag);
    // Drops any rubble a falling rock left, so the next case starts with an empty object list.
    Level.LevelObjectList.resize(1);
    Level.NextObjectIndex = 0;
  }
}

// With 1 hit point, each case's damage draw kills the player. No later message, poison or stat
// loss may follow.
TEST_F(TrapTest, ATrapThatKillsStopsThere) {
  struct Case {
    int16_t kind;
    std::vector<bool> hits;
    std::vector<long long> draws;
    Strings messages;
  };
  const Case cases[] = {
      {1, {true}, {4}, {}},
      {2, {true}, {3}, {}},
      {3, {}, {4}, {}},
      {5, {true}, {8}, {">A ball of fire explodes in your face!|Red", ">You are badly burnt.|Red"}},
      {6, {}, {8, 50}, {">You are splashed with acid!|Red"}},
      {11, {true}, {3}, {}},
      {14, {true}, {6, 6}, {">There is a concealed pit !|Brown"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Messages = MessageState{};
    Recorded().clear();
    World.PlayerDeadFlag = false;
    // Poison is zeroed so that the check below shows the killing dart or gas added none.
    Player.HitPoints = 1;
    Player.PoisonedTurns = 0;
    HitAnswers().assign(c.hits.begin(), c.hits.end());
    {
      ScriptedRandom draws{std::vector<long long>(c.draws)};
      StepOnTrap(c.kind);
    }
    EXPECT_TRUE(World.PlayerDeadFlag);
    EXPECT_EQ(MessagesShownInColour(), c.messages) << "nothing after the killing blow";
    EXPECT_EQ(Player.PoisonedTurns, 0);
    // rfind with position 0 tests whether a call starts with "LowerStat". None may, so the
    // strength dart lowers no stat once it has killed.
    for (const auto& call : Calls()) EXPECT_EQ(call.rfind("LowerStat", 0), std::string::npos);
    EXPECT_EQ(Cell(kTrapX, kTrapY).TrapKind, c.kind) << "the reset game is not touched";
  }
}

// The trap square is made the command target too. Summoning may move the target cells, but the
// trap square must still be the one that gets cleared.
TEST_F(TrapTest, TheTrapsSquareIsKeptWhateverTheEffectDoesToTheTargetCells) {
  Cmd.TargetX = kTrapX;
  Cmd.TargetY = kTrapY;
  StepOnTrap(10);
  EXPECT_EQ(Calls(), (Strings{"SummonMonsters"}));
  EXPECT_EQ(Cell(kTrapX, kTrapY).TrapKind, 0);
  // (3, 3) is an unrelated square: clearing must not follow the target cells elsewhere.
  EXPECT_EQ(Cell(3, 3).TrapKind, 0);
}

// With FloorTrap lowered, TriggerTrap acts on the chest that Cmd.TargetObject names.
TEST_F(TrapTest, AChestTrapIsMarkedSetOffAndKeepsItsName) {
  const int chest = AddChest("Chest", "Summon Monster", "Primed");
  TrapCells.FloorTrap = false;
  TriggerTrap(kTrapX, kTrapY);
  EXPECT_EQ(Calls(), (Strings{"SummonMonsters"}));
  EXPECT_EQ(Obj(chest).TrapState, "Disarmed") << "the chest it started with, though summoning moved TargetObject";
  EXPECT_EQ(Obj(chest).TrapName, "Summon Monster");
}

TEST_F(TrapTest, MultipleHasOnlyTheCommonEnding) {
  const int chest = AddChest("Chest", "Multiple", "Primed");
  TrapCells.FloorTrap = false;
  {
    // No draws are scripted, so "Multiple" makes no random draw and does nothing beyond marking
    // the chest.
    ScriptedRandom none{};
    TriggerTrap(kTrapX, kTrapY);
  }
  EXPECT_TRUE(MessagesShownInColour().empty());
  EXPECT_TRUE(Played().empty());
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Obj(chest).TrapState, "Disarmed");
}

TEST_F(TrapTest, AcidIsDrawnOnTheTrapsCellAndLeftThere) {
  // The screen cell of 32 x 32 pixels that the test takes to be the trap square's, worked out from
  // the player's playfield position.
  const Rect cell{(View.PFPlayerX) * 32, (View.PFPlayerY - 1) * 32, (View.PFPlayerX + 1) * 32, View.PFPlayerY * 32};
  Surface want(32, 32, 0);
  // The expected image starts as that cell's current back-buffer pixels.
  Blit(want, {0, 0, 32, 32}, Display.BackBuffer, cell);
  const TileEntry& acid = TileTable[GetTileIndex("Acid")];
  // The acid sprite from the sprite sheet goes on top through the colour key, so the key colour
  // leaves the background showing.
  Blit(want, {0, 0, 32, 32}, Display.SpriteSheet, {acid.XCoord, acid.YCoord, acid.XCoord + 32, acid.YCoord + 32},
       &Display.ColorKey);
  ScriptedRandom draws{1, 50};
  StepOnTrap(6);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      ASSERT_EQ(Display.BackBuffer.At(cell.Left + x, cell.Top + y), want.At(x, y)) << x << "," << y;
}

TEST_F(TrapTest, AChestOutOfViewIsNotDrawnOn) {
  const int chest = AddChest("Chest", "Acid Trap", "Primed");
  // Moving the chest to playfield (0, 0) puts it out of view; the acid trap must then leave every
  // back-buffer pixel unchanged.
  Obj(chest).PlayfieldX = 0;
  Obj(chest).PlayfieldY = 0;
  const Surface before = Display.BackBuffer;
  TrapCells.FloorTrap = false;
  ScriptedRandom draws{1, 50};
  TriggerTrap(kTrapX, kTrapY);
  EXPECT_TRUE(Display.BackBuffer.px == before.px);
}

// ---- Trapdoor ----------------------------------------------------------------

void LayLandingLevel() {
  // Rock, with floor on columns 20..30 of row 20 and a monster on (22, 20).
  Level.LevelMap.Fill(FixtureCell(NamedTiles.Earth, "Wall", false));
  // A single lit row of floor, so only the draws that name row 20 can land on floor.
  for (int x = 20; x <= 30; ++x) Level.LevelMap(x, 20) = FixtureCell(NamedTiles.Floor, "Floor", true);
  AddFixtureMonster("Kobold", 22, 20);
}

// LayNewLevel is the hook the fall calls to lay out the next level; here it installs
// LayLandingLevel.
TEST_F(TrapTest, ATrapdoorDropsThePlayerOnARandomFreeFloorSquareOfTheNextLevel) {
  World.CurrentDepth = 24;
  LayNewLevel() = LayLandingLevel;
  {
    // (11, 11) is rock, (22, 20) holds a monster, (25, 20) is free; then 2d6.
    ScriptedRandom draws{1, 1, 12, 10, 15, 10, 3, 4};
    StepOnTrap(15);
  }
  EXPECT_EQ(World.CurrentDepth, 25);
  EXPECT_EQ(Calls(), (Strings{"BuildLevel 25 fall", "DamagePlayer 7 Trapdoor"}));
  // The scripted draws map to squares as 10 + draw: (1, 1) gives rock at (11, 11), (12, 10) gives
  // the monster's (22, 20), and (15, 10) gives (25, 20), where the player lands. The 2d6 draws 3
  // and 4 give the 7 damage.
  EXPECT_EQ(Player.PlayerX, 25);
  EXPECT_EQ(Player.PlayerY, 20);
  EXPECT_EQ(MessagesShownInColour(), (Strings{">You fell through a trap door!|Brown", ">You hit the floor flat on your face!|Red"}));
  EXPECT_EQ(Played(), Sounds({"TrapBlows", "FallingDownLevel", "FlatOnFace"}));
  EXPECT_NE(std::find(Recorded().begin(), Recorded().end(), "Label Depth 25"), Recorded().end());
  EXPECT_FALSE(Arrival.RecentreFall);
  EXPECT_FALSE(TrapCells.FloorTrap);
  EXPECT_FALSE(TrapCells.TrapAttacking);
  // Either the view is asked to recentre, or its left edge is already at or left of the landing
  // column.
  EXPECT_TRUE(View.RecentreLevel || View.ViewLeft <= 25);
}

TEST_F(TrapTest, FeatherFallLandsWithoutHarm) {
  World.CurrentDepth = 3;
  Player.FeatherFall = true;
  {
    // With no LayNewLevel set, these draws land on (10 + 40, 10 + 30), giving (50, 40). Feather
    // fall adds no damage draws.
    ScriptedRandom draws{40, 30};
    StepOnTrap(15);
  }
  EXPECT_EQ(Calls(), (Strings{"BuildLevel 4 fall"}));
  EXPECT_EQ(Player.PlayerX, 50);
  EXPECT_EQ(Player.PlayerY, 40);
  EXPECT_EQ(MessagesShownInColour(), (Strings{">You fell through a trap door!|Brown", ">You gently float down...|Brown"}));
}

TEST_F(TrapTest, OnTheDeepestLevelATrapdoorFailsAndStays) {
  World.CurrentDepth = 25;
  Arrival.RecentreFall = true;
  {
    ScriptedRandom none{};
    StepOnTrap(15);
  }
  EXPECT_EQ(World.CurrentDepth, 25);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(MessagesShownInColour(), (Strings{">The trap fails completely.|Brown"}));
  // The trapdoor is not used up here, unlike the floor traps in the table.
  EXPECT_EQ(Cell(kTrapX, kTrapY).TrapKind, 15);
  EXPECT_FALSE(TrapCells.FloorTrap);
  EXPECT_FALSE(Arrival.RecentreFall);

  // On the deepest level a chest trapdoor fails in the same way, so the chest stays primed.
  const int chest = AddChest("Chest", "Trapdoor", "Primed");
  TrapCells.FloorTrap = false;
  TriggerTrap(kTrapX, kTrapY);
  EXPECT_EQ(Obj(chest).TrapState, "Primed");
}

// No draws are scripted. The comment below says the random landings only reach rock, which forces
// the fallbacks.
TEST_F(TrapTest, ALandingTheDrawsCannotFindTakesTheFirstFreeFloorElseTheArrivalStairs) {
  World.CurrentDepth = 6;
  Player.FeatherFall = true;
  LayNewLevel() = [] {
    Level.LevelMap.Fill(FixtureCell(NamedTiles.Earth, "Wall", false));
    Level.LevelMap(5, 70) = FixtureCell(NamedTiles.Floor, "Floor", true);
    AddFixtureMonster("Kobold", 5, 70);
    Level.LevelMap(120, 75) = FixtureCell(NamedTiles.Floor, "Floor", true);
  };
  // The draws land only on squares 11..100 by 11..60, all rock here.
  StepOnTrap(15);
  // (5, 70) is floor but holds the kobold, so the fall passes it and lands on the free floor at
  // (120, 75).
  EXPECT_EQ(Player.PlayerX, 120);
  EXPECT_EQ(Player.PlayerY, 75);

  // The first fall took the depth to 7, so it is set back to 6 before falling again.
  World.CurrentDepth = 6;
  LayNewLevel() = [] {
    Level.LevelMap.Fill(FixtureCell(NamedTiles.Earth, "Wall", false));
    Level.LevelMap(100, 77) = FixtureCell(NamedTiles.StairsUp, "Stairs", true);
  };
  StepOnTrap(15);
  // With no floor at all on the new level, the player is put on the up stairs.
  EXPECT_EQ(Player.PlayerX, 100);
  EXPECT_EQ(Player.PlayerY, 77);
}

// ---- Chests ------------------------------------------------------------------

TEST_F(TrapTest, APrimedChestIsSensedWhenPerceptionBeatsTheDraw) {
  // With the fixture's default Perception, a draw of 10 senses the trap.
  const int chest = AddChest("Chest", "Arrow Trap", "Primed");
  Cmd.Pending.Set(PendingCommand::Open);
  {
    ScriptedRandom draws{10};
    OpenTargetChest();
  }
  EXPECT_EQ(MessagesShownInColour(), (Strings{">You sense a trap.|Yellow"}));
  EXPECT_EQ(Obj(chest).TileID, NamedTiles.Chest);
  EXPECT_EQ(Obj(chest).TrapState, "Primed");
  // Sensing ends the open: the chest stays shut and primed, no trap effect is recorded, and open
  // mode is cleared.
  EXPECT_FALSE(Cmd.OpenMode());
  EXPECT_TRUE(Calls().empty());
}

TEST_F(TrapTest, AChestTrapSetOffByOpeningLeavesItClosedThenItAlwaysGivesLoot) {
  Player.Perception = 5;
  const int chest = AddChest("Chest", "Arrow Trap", "Primed");
  HitAnswers() = {false};
  Cmd.Pending.Set(PendingCommand::Open);
  {
    // A draw equal to Perception, 5, does not sense the trap, so opening sets it off. The scripted
    // to-hit answer makes the arrow miss.
    ScriptedRandom draws{5};
    OpenTargetChest();
  }
  EXPECT_EQ(MessagesShownInColour(), (Strings{">An arrow barely misses you.|Red"}));
  EXPECT_EQ(Obj(chest).TileID, NamedTiles.Chest);
  EXPECT_EQ(Obj(chest).TrapState, "Disarmed");
  EXPECT_EQ(Obj(chest).TrapName, "Arrow Trap");
  EXPECT_FALSE(Cmd.OpenMode());

  Recorded().clear();
  Messages = MessageState{};
  sys->played.clear();
  sys->sleeps.clear();
  Cmd.Pending.Set(PendingCommand::Open);
  {
    // The sense draw is made whatever the trap's state; then the count.
    ScriptedRandom draws{1, 2};
    OpenTargetChest();
  }
  EXPECT_EQ(MessagesShownInColour(), (Strings{">You open the chest.|Brown"}));
  EXPECT_EQ(Played(), Sounds({"OpenChest", "Treasure"}));
  // The count draw of 2 gives two treasure rolls.
  EXPECT_EQ(Calls(), (Strings{"GenerateTreasure Chest 0,0", "GenerateTreasure Chest 0,0"}));
  EXPECT_EQ(Loot.TreasureSource, "Chest");
  EXPECT_EQ(Obj(chest).TileID, NamedTiles.OpenChest);
  EXPECT_EQ(Obj(chest).Name, "Chest");
  // One pause of 1000 is recorded while the chest opens.
  EXPECT_EQ(sys->sleeps, (std::vector<uint32_t>{1000}));
  EXPECT_FALSE(Cmd.OpenMode());
}

// The fixture's defaults give INT and DEX 10 and experience level 1, as the formula in the comment
// below works through.
TEST_F(TrapTest, AChestDisarmedByHandOpensAsAnUntrappedOne) {
  const int chest = AddChest("Small Iron Chest", "Poison Gas", "Primed");
  Cmd.Pending.Set(PendingCommand::Disarm);
  {
    // Disarm = 2 x 10 + 2 x 10 + 1 - 20 = 21: a draw of 21 does not beat it.
    ScriptedRandom draws{21};
    DisarmTrap();
  }
  EXPECT_EQ(Player.Disarm, 21);
  EXPECT_EQ(MessagesShownInColour(), (Strings{">You have disarmed the trap.|Yellow"}));
  EXPECT_EQ(Played(), Sounds({"Disarming"}));
  EXPECT_EQ(Obj(chest).TrapState, "Disarmed");
  EXPECT_EQ(Obj(chest).TrapName, "");
  EXPECT_FALSE(Cmd.DisarmMode());

  Recorded().clear();
  Messages = MessageState{};
  {
    ScriptedRandom draws{2};  // RandomInt(2) is not 1: nothing inside
    OpenTargetChest();
  }
  EXPECT_TRUE(Calls().empty());
  // An opened chest takes an "Open " name and the open tile of its own kind.
  EXPECT_EQ(Obj(chest).Name, "Open Small Iron Chest");
  EXPECT_EQ(Obj(chest).TileID, NamedTiles.OpenSmallIronChest);
}

TEST_F(TrapTest, AnUntrappedChestGivesLootOneTimeInTwo) {
  AddChest("Chest", "", "");
  {
    // 1 means there is loot, and the next draw, 3, gives three treasure calls.
    ScriptedRandom draws{1, 3};
    OpenTargetChest();
  }
  EXPECT_EQ(Calls().size(), 3u);
}

// ---- Disarming ---------------------------------------------------------------

TEST_F(TrapTest, DisarmingAFloorTrapAtTheSkillsBounds) {
  // Disarm = 2 x INT + 2 x DEX + level - 20, and a draw above it sets the trap off. For example,
  // 30/30/20 gives 120, which the draw of 120 does not beat; 5/5/0 gives 0, and 3/3/0 gives -8.
  struct Case {
    int16_t INT, DEX, level;
    long long draw;
    bool setOff;
  };
  const Case cases[] = {
      {10, 10, 1, 21, false},  {10, 10, 1, 22, true},    // Disarm 21
      {30, 30, 20, 120, false},                          // Disarm 120 never sets off
      {5, 5, 0, 1, true},                                // Disarm 0 always does
      {3, 3, 0, 1, true},                                // below 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.INT << "/" << c.DEX << "/" << c.level << " draw " << c.draw);
    Player.INT = c.INT;
    Player.DEX = c.DEX;
    Player.ExpLevel = c.level;
    Player.HitPoints = 30;
    Messages = MessageState{};
    Recorded().clear();
    Cell(kTrapX, kTrapY).TrapKind = 1;
    Cmd.TargetX = kTrapX;
    Cmd.TargetY = kTrapY;
    Cmd.Pending.Set(PendingCommand::Disarm);
    // The set-off arrow trap's to-hit answer is a miss, so set-off cases can compare exact
    // messages.
    HitAnswers() = {false};
    {
      ScriptedRandom draws{c.draw};
      DisarmTrap();
    }
    EXPECT_EQ(Player.Disarm, 2 * c.INT + 2 * c.DEX + c.level - 20);
    // The floor trap is gone whether it was disarmed or set off.
    EXPECT_EQ(Cell(kTrapX, kTrapY).TrapKind, 0);
    EXPECT_FALSE(Cmd.DisarmMode());
    EXPECT_FALSE(TrapCells.FloorTrap);
    if (c.setOff) {
      EXPECT_EQ(MessagesShownInColour(), (Strings{">You have set off the trap!|Yellow", ">An arrow barely misses you.|Red"}));
    } else {
      EXPECT_EQ(MessagesShownInColour(), (Strings{">You have disarmed the trap.|Yellow"}));
    }
  }
}

TEST_F(TrapTest, AnObjectOnTheSquareHidesItsFloorTrap) {
  AddFixtureObject("Bones", kTrapX, kTrapY);
  // The square's object is taken as the disarm target, so the floor trap beneath it is neither
  // found nor cleared.
  Cell(kTrapX, kTrapY).TrapKind = 3;
  Cmd.TargetX = kTrapX;
  Cmd.TargetY = kTrapY;
  {
    ScriptedRandom none{};
    DisarmTrap();
  }
  EXPECT_EQ(MessagesShownInColour(), (Strings{">There is nothing to disarm here.|Brown"}));
  EXPECT_EQ(Cell(kTrapX, kTrapY).TrapKind, 3);
}

TEST_F(TrapTest, AnEarlierTargetObjectDoesNotStandInForAnEmptySquare) {
  AddChest("Chest", "Fire Trap", "Primed");  // on (61, 40): TargetObject points at it
  // The disarm target is a different square from the chest, and the stale TargetObject must not be
  // used for it.
  Cell(59, 40).TrapKind = 13;
  Cmd.TargetX = 59;
  Cmd.TargetY = 40;
  {
    ScriptedRandom draws{1};
    DisarmTrap();
  }
  EXPECT_EQ(MessagesShownInColour(), (Strings{">You have disarmed the trap.|Yellow"}));
  EXPECT_EQ(Cell(59, 40).TrapKind, 0);

  Messages = MessageState{};
  // A square with no trap and no object reports nothing to disarm, even though TargetObject still
  // names the chest.
  Cmd.TargetX = 60;
  Cmd.TargetY = 41;
  DisarmTrap();
  EXPECT_EQ(MessagesShownInColour(), (Strings{">There is nothing to disarm here.|Brown"}));
}

TEST_F(TrapTest, AFailedDisarmSetsOffTheChestTrapButLeavesTheChestShut) {
  Player.INT = Player.DEX = 5;
  Player.ExpLevel = 0;
  const int chest = AddChest("Chest", "Sleep Gas", "Primed");
  {
    // Disarm works out to 10 + 10 + 0 - 20 = 0, so the first draw, 1, beats it and sets the trap
    // off. The 7 is the sleep gas's own draw.
    ScriptedRandom draws{1, 7};
    DisarmTrap();
  }
  EXPECT_EQ(MessagesShownInColour(), (Strings{">You have set off the trap!|Yellow",
                              ">A nauseating gas envelops you! You fall asleep.|Yellow"}));
  EXPECT_EQ(Player.AsleepTurns, 11);
  // A failed disarm marks the chest trap set off but keeps its name, and the chest stays shut.
  EXPECT_EQ(Obj(chest).TrapState, "Disarmed");
  EXPECT_EQ(Obj(chest).TrapName, "Sleep Gas");
  EXPECT_EQ(Obj(chest).TileID, NamedTiles.Chest);

  Messages = MessageState{};
  // Once it has been set off, the chest trap is no longer something to disarm.
  DisarmTrap();
  EXPECT_EQ(MessagesShownInColour(), (Strings{">There is nothing to disarm here.|Brown"}));
}

TEST_F(TrapTest, MarkingOnlyChangesAPrimedTrap) {
  const int chest = AddChest("Chest", "Fire Trap", "Disarmed");
  // On a chest already disarmed, marking leaves the trap name in place.
  MarkChestTrapDisarmed();
  EXPECT_EQ(Obj(chest).TrapName, "Fire Trap");
  Obj(chest).TrapState = "Primed";
  // On a primed trap, marking clears the name and sets the state to Disarmed.
  MarkChestTrapDisarmed();
  EXPECT_EQ(Obj(chest).TrapName, "");
  EXPECT_EQ(Obj(chest).TrapState, "Disarmed");
}

}  // namespace
}  // namespace vx
