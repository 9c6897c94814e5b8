/*
 * Checks the effects that move the player or drop something beside them: random teleports that
 * look for a distant free slab floor, the pull that sets the player diagonally beside the current
 * monster, vomit laid on a neighbouring square, and the spore cloud's drawing. Each test works on
 * the FeatureTest fixture's level and steers randomness with ForcedDraws. It then checks the
 * player's square, the coloured messages, the sounds and the number of draws taken.
 */
#include "dungeon/level_effects.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "dungeon/builder.h"
#include "dungeon/dungeon_test.h"
#include "dungeon/feature_test.h"
#include "dungeon/spores.h"
#include "dungeon/traps.h"

namespace vx {
namespace {

using Strings = std::vector<std::string>;

class LevelEffectsTest : public FeatureTest {};

TEST_F(LevelEffectsTest, NoCandidateIsFarEnoughFromTheMiddleOfTheMap) {
  // Every square becomes slab floor, so only the distance can reject a candidate. The call gives
  // up after 22 candidates at two draws each.
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) Cell(x, y).TileID = NamedTiles.SlabFloor;
  Player.PlayerX = 55;
  Player.PlayerY = 40;
  TrapCells.TrapAttacking = true;
  const uint64_t before = RandomDrawCount();
  RandomTeleport(50, "Trap");
  EXPECT_EQ(RandomDrawCount() - before, 22u * 2) << "22 candidates, the last tested but not looked at";
  EXPECT_EQ(Player.PlayerX, 55);
  EXPECT_EQ(Player.PlayerY, 40);
  EXPECT_EQ(MessagesShownInColour(), (Strings{">You hit a teleport trap but it failed !|Red"}));
  // A failed trap teleport still clears the trap flag.
  EXPECT_FALSE(TrapCells.TrapAttacking);

  Messages = MessageState{};
  RandomTeleport(40 + 15, "Item");
  EXPECT_TRUE(MessagesShownInColour().empty()) << "a worn curse fails silently";
}

TEST_F(LevelEffectsTest, ATeleportLandsOnAFarFreeSlabFloorSquare) {
  Player.PlayerX = 10;
  Player.PlayerY = 10;
  // Each forced pair lands 4 squares further on both axes. For example, draws 66, 16 give (70,
  // 20), and 76, 11 give (80, 15).
  for (auto [x, y] : {std::pair{70, 20}, std::pair{30, 30}, std::pair{80, 15}, std::pair{20, 65}})
    Cell(x, y).TileID = NamedTiles.SlabFloor;
  AddFixtureMonster("Kobold", 70, 20);
  {
    // (70, 20) holds a monster; (30, 30) is too near; (90, 15) is no slab
    // floor; (80, 15) is free.
    ForcedDraws r{{66, 16, 26, 26, 86, 11, 76, 11}};  // then the arrival's own draws
    RandomTeleport(50, "Trap");
  }
  EXPECT_EQ(Player.PlayerX, 80);
  EXPECT_EQ(Player.PlayerY, 15);
  EXPECT_EQ(MessagesShownInColour(), (Strings{">You hit a teleport trap !|Red"}));
  EXPECT_EQ(Played(), Sounds({"Teleport"}));
  EXPECT_FALSE(Arrival.RecentreTeleport);

  // Far on one axis is enough.
  {
    // This teleport starts from (80, 15), where the first one left the player. Draws 16, 61 give
    // (20, 65).
    ForcedDraws r{{16, 61}};
    RandomTeleport(50, "Item");
  }
  EXPECT_EQ(Player.PlayerX, 20);
  EXPECT_EQ(Player.PlayerY, 65);
}

TEST_F(LevelEffectsTest, APullLandsDiagonallyNextToTheMonsterInItsOrder) {
  World.CurMonstPoint = static_cast<int16_t>(AddFixtureMonster("Kobold", 40, 30));
  // The diagonals are tried up-left, then down-left, then up-right. Once the first two are
  // refused, (41, 29) is taken.
  AddFixtureObject("Chest", 39, 29);                 // (-1, -1): blocked
  Put(39, 31, NamedTiles.Wall, "Wall", false);       // (-1, +1): no floor
  PullPlayerToMonster();
  EXPECT_EQ(Player.PlayerX, 41);
  EXPECT_EQ(Player.PlayerY, 29);
  EXPECT_EQ(MessagesShownInColour(), (Strings{">You feel a tremendous pull tearing at your very being !|Red"}));
  EXPECT_EQ(Played(), Sounds({"Teleport"}));

  // No free diagonal: nothing happens, though the sides are free.
  Messages = MessageState{};
  Player.PlayerX = 60;
  Player.PlayerY = 40;
  // With both right diagonals walled too, no diagonal is free. The free squares straight beside
  // the monster are never used.
  for (auto [x, y] : {std::pair{41, 29}, std::pair{41, 31}}) Put(x, y, NamedTiles.Wall, "Wall", false);
  PullPlayerToMonster();
  EXPECT_EQ(Player.PlayerX, 60);
  EXPECT_TRUE(MessagesShownInColour().empty());
}

TEST_F(LevelEffectsTest, APullByAMonsterAtTheMapsCornerLooksOnlyOnTheMap) {
  // From (1, 1) three diagonals lie off the map, which leaves (2, 2).
  World.CurMonstPoint = static_cast<int16_t>(AddFixtureMonster("Kobold", 1, 1));
  PullPlayerToMonster();
  EXPECT_EQ(Player.PlayerX, 2);
  EXPECT_EQ(Player.PlayerY, 2);
}

TEST_F(LevelEffectsTest, VomitGoesOnTheFirstFreeNeighbourUnlessThatIsADoorway) {
  // The first neighbour tried is up-left of the player, (59, 39). Once that holds vomit, the
  // square below it, (59, 40), is next.
  DropVomit();
  ASSERT_EQ(Level.NextObjectIndex, 2);
  const LevelObject& v = Obj(1);
  EXPECT_EQ(v.Name, "Vomit");
  EXPECT_EQ(v.FullName, "Vomit");
  EXPECT_EQ(v.LevelX, 59);
  EXPECT_EQ(v.LevelY, 39);
  EXPECT_EQ(v.PlayfieldX, View.PFPlayerX - 1);
  EXPECT_EQ(v.PlayfieldY, View.PFPlayerY - 1);
  EXPECT_EQ(v.TileID, GetTileIndex("Vomit"));
  EXPECT_EQ(v.TileUnder, NamedTiles.Floor);
  EXPECT_TRUE(v.Identified);

  // The vomit now lies there: the next goes to (59, 40).
  DropVomit();
  EXPECT_EQ(Obj(2).LevelY, 40);

  // When the first free neighbour is one of these doorway tiles, no vomit is made at all, rather
  // than moving on to the next square.
  for (int16_t doorway : {NamedTiles.OpenDoor, NamedTiles.StairsDown, NamedTiles.StairsUp, NamedTiles.BrokenDoor,
                          NamedTiles.OpenSecretDoor}) {
    Level.LevelObjectList.resize(1);
    Level.NextObjectIndex = 0;
    Put(59, 39, doorway, "Door", true);
    DropVomit();
    EXPECT_EQ(Level.NextObjectIndex, 0) << TileTable[doorway].Name;
  }
}

TEST_F(LevelEffectsTest, TheSporeCloudStaysInsideTheViewAndHangsForASecond) {
  const int m = AddFixtureMonster("Grey Mushroom Patch", 61, 40);
  World.CurMonstPoint = static_cast<int16_t>(m);
  // On the view's right edge: a third column would lie beyond the play field.
  Level.MonsterList[static_cast<size_t>(m)].PlayfieldX = kViewColumns;
  Level.MonsterList[static_cast<size_t>(m)].PlayfieldY = 5;
  for (int y = 0; y < 768; ++y)
    for (int x = kViewColumns * kTileSize; x < 1024; ++x) Display.BackBuffer.At(x, y) = 0x123456;
  ShowSporeCloud();
  EXPECT_EQ(sys->sleeps, (std::vector<uint32_t>{1000}));
  for (int y = 0; y < 768; ++y)
    for (int x = kViewColumns * kTileSize; x < 1024; ++x) ASSERT_EQ(Display.BackBuffer.At(x, y), 0x123456u) << x << "," << y;
}

}  // namespace
}  // namespace vx
