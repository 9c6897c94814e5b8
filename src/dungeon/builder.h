// The level builder: makes the level of the current depth, the village at
// depth 0 or a dungeon level of rooms, corridors and stairs below it.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/level.h"

namespace vx {

// A corridor's direction, one of the words "North", "East", "South" and
// "West" (None before the first corridor), kept as one byte: the digger
// reads it at every step. It compares equal to its word and prints as it.
enum class Heading : uint8_t { None, North, East, South, West };
std::string_view HeadingText(Heading h);
// The heading a word names; None for any other text.
Heading HeadingOf(std::string_view word);
inline bool operator==(Heading h, std::string_view word) { return HeadingText(h) == word; }
std::ostream& operator<<(std::ostream& out, Heading h);

// The generator's working cells and the argument cells of the placement
// routines that outlive a build. Wiped only at start-up: several of them (the
// site, the plan and room sizes, the jog factors, DepthItemCount,
// ItemDrawLimit) keep their last values from one level into the next, and the
// next build reads them. What one build alone uses is in BuildCells.
struct GenState {
  // Cursor: the corner of the room being laid out, the head of the corridor
  // being dug, or the square a staircase is tried on.
  int16_t SiteX = 0, SiteY = 0;
  int16_t PlanWidth = 0, PlanHeight = 0;
  // The size the population step fills (special rooms one more each way).
  int16_t RoomWidth = 0, RoomHeight = 0;
  bool AreaOK = false;
  int16_t StairsTries = 0;
  // Builds the last BuildLevel made, the kept one included.
  int32_t BuildCount = 0;
  // True exactly while BuildLevel runs: the magic routines then work on
  // NewItemKind instead of the loot's DrawnItem.
  bool LevelBuilding = false;

  // The corridor being dug.
  Heading CorridorDir = Heading::None;
  int16_t DoorX = 0, DoorY = 0;
  bool CorridorDone = false, DoorWanted = false, RoomAtEnd = false, FirstStep = false, WallAhead = false;
  int16_t CorridorSteps = 0;
  // Set by every completed jog and never reset: rooms read them in their
  // bounds test, also on later levels.
  int16_t JogFactorX = 0, JogFactorY = 0;
  int16_t StepX = 0, StepY = 0;  // the square StepInDirection found

  // The newest room became a special room.
  bool IsSpecialRoom = false;
  std::string SpecialRoomName;
  int16_t SpecialKind = 0;

  // Arguments of SpawnMonster and PlaceObject.
  int16_t NewMonsterKind = 0;
  int16_t NewItemKind = 0;
  int16_t PlaceX = 0, PlaceY = 0;
  int16_t MonsterDepthCap = 0;
  // Item-kind rows the room objects of this level (and the loot of chests,
  // rubble and tombs) are drawn from.
  int16_t DepthItemCount = 0;
  // Item-kind rows a treasure draw may use; a monster's drop changes it.
  int16_t ItemDrawLimit = 0;
  // The loot's item kind being made (read by the magic routines outside a build).
  int16_t DrawnItem = 0;
  // The question of CheckSquareFree (its answer is BuildCells.FreeSquareAnswer).
  int16_t FreeSquareX = 0, FreeSquareY = 0;

  // Tile numbers plus one of the monster and item kinds' pictures, looked up
  // once per BuildLevel (0: not yet); the game data cannot change meanwhile.
  std::array<int16_t, 188> MonsterTileCache{};
  std::array<int16_t, 110> ItemTileCache{};
  // What the builder looks up about kinds, kept for the level under way
  // (used only while LevelBuilding; wiped by BuildLevel, and by StartBuild
  // outside BuildLevel: the builds of one BuildLevel share them, so they are
  // not wiped with BuildCells): neither the game data nor the depth changes
  // meanwhile. 0 is "not looked up yet".
  struct KindLookups {
    int16_t WinnerKind = 0, GuardKind = 0;  // the kind plus one
    int16_t DepthItemCount = 0;              // CountItemsUpToDepth plus one
    std::array<int8_t, 188> MonsterMaxHP{};  // 1 when the kind's Def holds "MHP", else 2
    std::array<uint8_t, 110> ItemFacts{};     // see ItemFactsOf in objects.cpp
  };
  KindLookups Lookups;
  bool KeepLookups = false;  // BuildLevel's builds share the look-ups

  // Set by BuildLevel while it tries a dungeon layout: SpawnMonster then
  // leaves out the texts a monster takes from its kind and notes the kind
  // here (by MonsterList index, -1 for none); CompleteMonsterTexts fills them
  // in once a layout is kept. Nearly every layout is thrown away.
  bool DeferMonsterTexts = false;
};

extern GenState Gen;

// The cells one build of a level starts from afresh: wiped by ResetLevel,
// which every build calls first (StartBuild).
struct BuildCellState {
  std::string FreeSquareAnswer = "No";  // the answer of CheckSquareFree
  int16_t CorridorCount = 0;  // corridors of this build that ended against something
  int32_t BuildAttempts = 0;  // corridor-start attempts of this build
  bool ArrivalStairsPlaced = false;
  int16_t StairsBuilt = 0;
  bool LevelBuilt = false;
  // From the guard room's walls to the end of its population.
  bool FillingGuardRoom = false;

  // The squares that hold a monster or an object of the build under way,
  // one bit each, marked for list elements 0 .. Covered - 1 (see
  // PopulateRoom). Used only within BuildLevel, where nothing moves a
  // monster or an object once placed; wiped with the build.
  struct SquareMarks {
    std::array<uint64_t, kMapWidth * kMapHeight / 64> Bits{};
    size_t Covered = 0;
  };
  SquareMarks MonsterSquares, ObjectSquares;

  // The kinds of the monsters whose texts wait for CompleteMonsterTexts.
  std::vector<int16_t> DeferredMonsterKinds;
};
extern BuildCellState BuildCells;

// How the player comes to the level being built or shown: the staircase
// taken (the monsters wait for the first key after it), a trapdoor's fall, a
// teleport, a recall. Wiped with the game.
struct ArrivalState {
  bool WentDown = false, WentUp = false;
  bool RecentreFall = false, RecentreTeleport = false, RecallArrival = false;
};
extern ArrivalState Arrival;

// Builds the level of World.CurrentDepth (0..25), reading the arrival flags
// Arrival.WentUp, Arrival.RecentreFall and Arrival.RecallArrival. Unless
// RecentreFall is set the player ends on the arrival square. Draws nothing on the screen.
void BuildLevel();

// A rejected dungeon build is made again; after this many builds of one
// level the game data cannot give a level and the program ends with a box.
constexpr int kMaxLevelBuilds = 2000;

// The steps of one dungeon build, exposed for the tests: the layout (rock,
// veins, rooms, corridors) with its acceptance check, then the stairs and
// chests. Each answers false when the build must be made again.
bool BuildDungeonLayout();
bool AcceptLayout();
bool FinishDungeon();
// What a build resets before it starts (steps shared by dungeon and village).
void StartBuild();
// The rock every dungeon level starts from.
void FillWithRock();
// Copies the kind's texts into every monster SpawnMonster made while
// Gen.DeferMonsterTexts was set.
void CompleteMonsterTexts();

}  // namespace vx
