/*
 * Exercises the tunnelling command: how dig power comes from the wielded item and strength, and
 * what one blow does to each kind of rock, furniture square and map edge. TunnelTest builds on
 * FeatureTest. It wields a 2000-weight digging tool with strength 15, so every blow has power 140,
 * and it arms the pending tunnel command. Fresh puts the messages, sounds, recorded calls and
 * level objects back to a clean start between the cases of a looped test. Each blow runs inside a
 * ScriptedRandom scope whose list fixes the random draws in order, so a test can say which draw is
 * the blow, which decides a find and which set traps.
 */
#include "dungeon/tunnel.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "dungeon/feature_test.h"
#include "player/pack.h"

namespace vx {
namespace {

using Strings = std::vector<std::string>;

class TunnelTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    Player.STR = 15;
    Wield("Dwarven Shovel", "Digging", 2000);  // power 2000 / 100 x 5 + 15 + 25 = 140
    // The command is left pending so each test can check whether DigTunnel ends it, so that
    // Cmd.TunnelMode() turns false, or keeps it waiting, as the village refusal does.
    Cmd.Pending.Set(PendingCommand::Tunnel);
  }
  // The whole slot is replaced, so a to-hit bonus, curse or dice from an earlier wield never
  // carries over.
  static void Wield(const char* name, const char* type, int32_t weight, int16_t dice = 0, int16_t sides = 0) {
    EquipWeapon = EquipSlot{};
    EquipWeapon.Name = name;
    EquipWeapon.Type = type;
    EquipWeapon.Weight = weight;
    EquipWeapon.DamRoll = dice;
    EquipWeapon.DamSides = sides;
  }
  // AddFixtureObject only supplies the slot: the object is then blanked, so only the tile,
  // position and impassability set here remain. The returned index lets a test read the object
  // after the dig.
  static int AddFurniture(int16_t tile, int x, int y) {
    const int i = AddFixtureObject("Bones", x, y);
    Obj(i) = LevelObject{};
    Obj(i).TileID = tile;
    Obj(i).LevelX = static_cast<int16_t>(x);
    Obj(i).LevelY = static_cast<int16_t>(y);
    Obj(i).Passable = "No";
    return i;
  }
  // Dropping the object list back to one entry and the next index to 0 removes anything an earlier
  // case created, so rubble left by one case cannot satisfy the next case's check on Obj(1).
  void Fresh() {
    Messages = MessageState{};
    sys->played.clear();
    sys->now += 1000;
    Recorded().clear();
    Level.LevelObjectList.resize(1);
    Level.NextObjectIndex = 0;
    // A blow ends tunnel mode, so the command is armed again for the next case.
    Cmd.Pending.Set(PendingCommand::Tunnel);
  }
};

TEST(DigPower, FromTheWieldedItem) {
  struct Case {
    const char* what;
    const char* type;
    int32_t weight;
    int16_t dice, sides, pth;
    bool cursed;
    int16_t STR;
    // Other item types halve the weight term and add dice x sides and STR, without the 25. A 3000
    // Sword with 2d5 and STR 16 gives 75 + 10 + 16 = 101, and its to-hit of 4 does not appear. A
    // 500 Wand with STR 10 gives 12.5 + 0 + 10 = 22.5, rounded to 22. The last row's sum passes 16
    // bits and is held at 32767.
    int16_t power;
  };
  // Digging tools score weight / 100 x 5 + STR + 25, plus any positive to-hit bonus. For example,
  // 15000 with STR 16 gives 750 + 16 + 25 = 791, and a bonus of 3 gives 794. A cursed tool counts
  // a positive bonus twice (797) and a negative one once (789). Halves round to even: 4010 gives
  // 200.5 + 41 = 241.5 and 4030 gives 242.5, and both end at 242.
  const Case cases[] = {
      {"a pick", "Digging", 15000, 1, 3, 0, false, 16, 750 + 41},
      {"its to-hit bonus", "Digging", 15000, 1, 3, 3, false, 16, 794},
      {"a negative bonus is left out", "Digging", 15000, 1, 3, -2, false, 16, 791},
      {"cursed with a bonus: twice", "Digging", 15000, 1, 3, 3, true, 16, 797},
      {"cursed with a penalty: once", "Digging", 15000, 1, 3, -2, true, 16, 789},
      {"half up to even", "Digging", 4010, 1, 2, 0, false, 16, 242},   // 241.5
      {"half down to even", "Digging", 4030, 1, 2, 0, false, 16, 242}, // 242.5
      {"a weapon: half the weight term and its dice", "Sword", 3000, 2, 5, 4, false, 16, 75 + 10 + 16},
      {"a weapon rounding down", "Sword", 900, 1, 4, 0, false, 10, 36},   // 36.5
      {"a weapon rounding up", "Hafted", 1100, 1, 4, 0, false, 10, 42},   // 41.5
      {"a wand digs as a weapon", "Wand", 500, 0, 0, 0, false, 10, 22},   // 22.5
      {"too heavy to count", "Digging", 10000000, 1, 1, 0, false, 18, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EquipSlot item;
    item.Name = "x";
    item.Type = c.type;
    item.Weight = c.weight;
    item.DamRoll = c.dice;
    item.DamSides = c.sides;
    item.PTH = c.pth;
    item.Cursed = c.cursed;
    EXPECT_EQ(DigPowerOf(item, c.STR), c.power);
  }
}

TEST_F(TunnelTest, EachMaterialGivesWayWhenTheRollIsBelowThePower) {
  struct Case {
    const char* what;
    int16_t tile;
    int resist;
    bool success;
    std::vector<long long> more;  // draws after the blow's
    Strings messages;
    Strings sounds;
    int16_t tileAfter;
    bool passable;
    bool rubble;
  };
  const auto& t = NamedTiles;
  // Broken walls, torch walls, fountains and rock heaps leave rubble and play the rubble sound.
  // Earth and quartz turn into black open ground. A rock heap or quartz that gives way takes one
  // more draw; 2 finds nothing there, while the find test uses 1.
  const Case cases[] = {
      {"wall broken", t.Wall, 1200, true, {}, {">You have broken through the stone wall.|Red"}, {"Digging", "Rubble"},
       t.BrokenWall, true, true},
      {"wall damaged", t.Wall, 1200, false, {}, {">You have damaged the stone wall.|Red"}, {"Digging"},
       t.DamagedWall, false, false},
      {"torch wall broken", t.TorchWall, 1200, true, {}, {">You have broken through the stone wall.|Red"},
       {"Digging", "Rubble"}, t.BrokenWall, true, true},
      {"fountain broken", t.Fountain, 1200, true, {}, {">You have broken through the stone wall.|Red"},
       {"Digging", "Rubble"}, t.BrokenWall, true, true},
      {"damaged wall broken", t.DamagedWall, 800, true, {}, {">You have broken through the stone wall.|Red"},
       {"Digging", "Rubble"}, t.BrokenWall, true, true},
      {"damaged wall holds", t.DamagedWall, 800, false, {}, {">You hack away at the wall.|Red"}, {"Digging"},
       t.DamagedWall, false, false},
      {"earth", t.Earth, 600, true, {}, {">You tunnel through the dark volcanic rock.|Red"}, {"Digging"}, t.Black,
       true, false},
      {"earth holds", t.Earth, 600, false, {}, {">You hack away at the dark rock.|Red"}, {"Digging"}, t.Earth, false,
       false},
      {"rock heap", t.RockHeap, 400, true, {2}, {">You tunnel through the debris.|Red"}, {"Digging", "Rubble"},
       t.SlabFloor, true, true},
      {"rock heap holds", t.RockHeap, 400, false, {}, {">You dig into the mound of rubble.|Red"}, {"Digging"},
       t.RockHeap, false, false},
      {"quartz", t.Quartz, 700, true, {2}, {">You tunnel through the quartz.|Red"}, {"Digging"}, t.Black, true,
       false},
      {"quartz holds", t.Quartz, 700, false, {}, {">You hack away at the quartz rock.|Red"}, {"Digging"}, t.Quartz,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Put(61, 40, c.tile, "Wall", false);
    // The roll is the draw plus 80. A draw of 59 gives 139, below the power of 140, so the
    // material gives way; 60 gives 140, which is not below it. A wall that holds at 140 is still
    // damaged, because 140 is more than 70% of the roll. A damaged wall that holds is only hacked
    // at.
    std::vector<long long> draws{c.success ? 140 - 81 : 140 - 80};
    draws.insert(draws.end(), c.more.begin(), c.more.end());
    {
      ScriptedRandom r{draws};
      DigTunnel(61, 40);
    }
    EXPECT_EQ(Tunnel.DigPower, 140);
    EXPECT_EQ(Tunnel.DigRoll, c.success ? 139 : 140);
    EXPECT_EQ(MessagesShownInColour(), c.messages);
    EXPECT_EQ(Played(), Sounds(c.sounds));
    EXPECT_EQ(Cell(61, 40).TileID, c.tileAfter);
    EXPECT_EQ(Cell(61, 40).Passable, c.passable);
    EXPECT_EQ(Cell(61, 40).CellKind, CellKindCode::Wall) << "dug rock keeps its kind";
    // Rubble becomes object 1 at 60,40, beside the dug square, and only in the cases that expect
    // it.
    EXPECT_EQ(Level.NextObjectIndex == 2 && Obj(1).Name == "Rubble" && Obj(1).LevelX == 60 && Obj(1).LevelY == 40,
              c.rubble);
    // No treasure or summon calls come from plain rock.
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(Cmd.TunnelMode());
  }
}

TEST_F(TunnelTest, AWallIsDamagedWhenThePowerReachesMoreThanSeventyPercentOfTheRoll) {
  // Strength 15 adds 40 to the weight term. 13400 gives 670 + 40 = 710, above 700 (70% of a roll
  // of 1000), so the wall is damaged. 13000 gives 690, and the wall is only hacked at.
  for (const auto& [weight, damaged] : {std::pair{13400, true}, std::pair{13000, false}}) {
    SCOPED_TRACE(weight);
    Fresh();
    Wield("Dwarven Pick", "Digging", weight);  // power 710 or 690
    Put(61, 40, NamedTiles.Wall, "Wall", false);
    {
      ScriptedRandom r{920};  // a roll of 1000
      DigTunnel(61, 40);
    }
    EXPECT_EQ(Cell(61, 40).TileID, damaged ? NamedTiles.DamagedWall : NamedTiles.Wall);
    EXPECT_EQ(MessagesShownInColour(), (Strings{damaged ? ">You have damaged the stone wall.|Red" : ">You hack away at the wall.|Red"}));
  }
}

TEST_F(TunnelTest, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    int depth;
    int x, y;
    bool wielded;
    const char* message;
    bool keepsWaiting;
  };
  // Only the village refusal leaves the command waiting for another direction. The outermost
  // columns and rows (1 and 128, 1 and 80) are refused as impenetrable, and so are open floor and
  // an empty weapon slot. Every refusal prints in brown, plays no sound, runs with an empty draw
  // list and leaves the square as it was.
  const Case cases[] = {
      {"the village", 0, 61, 40, true, ">You deem it wiser not to.", true},
      {"column 1", 5, 1, 40, true, ">Powerful magic renders the rock impenetrable here.", false},
      {"column 128", 5, 128, 40, true, ">Powerful magic renders the rock impenetrable here.", false},
      {"row 1", 5, 61, 1, true, ">Powerful magic renders the rock impenetrable here.", false},
      {"row 80", 5, 61, 80, true, ">Powerful magic renders the rock impenetrable here.", false},
      {"open floor", 5, 59, 40, true, ">You cannot tunnel through here.", false},
      {"bare hands", 5, 61, 40, false, ">Dig Tunnel - With what ? Your bare hands ?", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    World.CurrentDepth = static_cast<int16_t>(c.depth);
    // Every edge square and 61,40 is wall, so what decides each refusal is the position, not the
    // tile.
    for (int x : {1, 61, 128}) Put(x, 40, NamedTiles.Wall, "Wall", false);
    for (int y : {1, 80}) Put(61, y, NamedTiles.Wall, "Wall", false);
    if (!c.wielded) EquipWeapon = EquipSlot{};
    else Wield("Dwarven Shovel", "Digging", 2000);
    {
      ScriptedRandom none{};
      DigTunnel(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y));
    }
    EXPECT_EQ(MessagesShownInColour(), (Strings{std::string(c.message) + "|Brown"}));
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(Cmd.TunnelMode(), c.keepsWaiting);
    EXPECT_EQ(Cell(c.x, c.y).TileID, c.what == std::string("open floor") ? NamedTiles.Floor : NamedTiles.Wall);
  }
}

TEST_F(TunnelTest, TheSecondAndNextToLastColumnsAndRowsCanBeDug) {
  // These lines sit next to the refused edge. A draw of 1 gives a roll of 81, well below 140, so
  // each one gives way.
  for (const auto& [x, y] : {std::pair{2, 40}, std::pair{127, 40}, std::pair{61, 2}, std::pair{61, 79}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    Fresh();
    Put(x, y, NamedTiles.Earth, "Wall", false);
    {
      ScriptedRandom r{1};
      DigTunnel(static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
    EXPECT_EQ(Cell(x, y).TileID, NamedTiles.Black);
  }
}

TEST_F(TunnelTest, ASquareAlreadyDugOnlyMakesTheDiggingSound) {
  // A broken wall or black ground is already open: the blow plays only the digging sound, takes no
  // draw, shows no message and still ends tunnel mode.
  for (int16_t tile : {NamedTiles.BrokenWall, NamedTiles.Black}) {
    Fresh();
    Put(61, 40, tile, "Wall", true);
    {
      ScriptedRandom none{};
      DigTunnel(61, 40);
    }
    EXPECT_TRUE(MessagesShownInColour().empty());
    EXPECT_EQ(Played(), Sounds({"Digging"}));
    EXPECT_EQ(Cell(61, 40).TileID, tile);
    EXPECT_FALSE(Cmd.TunnelMode());
  }
}

TEST_F(TunnelTest, RubbleAndQuartzSometimesHoldAFind) {
  for (const auto& [tile, source] : {std::pair{NamedTiles.RockHeap, "Rubble"}, std::pair{NamedTiles.Quartz, "Quartz"}}) {
    SCOPED_TRACE(source);
    Fresh();
    Put(61, 40, tile, "Wall", false);
    {
      // The first 1 is the blow and the second decides the find. GenerateTreasure is told the
      // source and the dug square.
      ScriptedRandom r{1, 1};
      DigTunnel(61, 40);
    }
    ASSERT_EQ(MessagesShownInColour().size(), 2u);
    EXPECT_EQ(MessagesShownInColour()[1], ">You have found something.|Brown");
    EXPECT_EQ(Calls(), (Strings{std::string("GenerateTreasure ") + source + " 61,40"}));
  }
}

TEST_F(TunnelTest, ADugOutAltarRingsTheDiggerWithEighteenFreshTraps) {
  // The ring is six columns wide and five rows tall, spanning rows 38 to 42. Its left column is 59
  // when the left half of the altar stands at 61,40 and 58 for the right half.
  for (const auto& [tile, left] : {std::pair{NamedTiles.AltarLeft, 59}, std::pair{NamedTiles.AltarRight, 58}}) {
    SCOPED_TRACE(left);
    Fresh();
    // Traps are cleared over a wide box, so any trap set outside the ring shows up as a failure.
    for (int y = 30; y <= 50; ++y)
      for (int x = 50; x <= 70; ++x) Cell(x, y).TrapKind = 0;
    // Weight 30000 gives power 1500 + 40 = 1540, and the draw of 500 makes a roll of 580, well
    // under it.
    Wield("Dwarven Pick", "Digging", 30000);
    const int altar = AddFurniture(tile, 61, 40);
    std::vector<long long> draws{500, 2};  // the blow, two finds
    // Trap draws cycle through 1 to 16, so each square's expected kind shows which draw it took.
    for (int i = 0; i < 22; ++i) draws.push_back(i % 16 + 1);
    {
      ScriptedRandom r{draws};
      DigTunnel(61, 40);
    }
    // The altar turns into its broken half, stays impassable and keeps the type Altar with weight
    // 200000.
    EXPECT_EQ(Obj(altar).TileID, tile == NamedTiles.AltarLeft ? NamedTiles.BrokenAltarLeft : NamedTiles.BrokenAltarRight);
    EXPECT_EQ(Obj(altar).Passable, "No");
    EXPECT_EQ(Obj(altar).Type, "Altar");
    EXPECT_EQ(Obj(altar).Weight, 200000);
    EXPECT_EQ(MessagesShownInColour(), (Strings{">The stone eventually gives way and reveals a hidden space.|Red",
                                ">You have found something.|Brown"}));
    EXPECT_EQ(Played(), Sounds({"Digging", "Rubble"}));
    EXPECT_EQ(Calls(), (Strings{"GenerateTreasure Altar 61,40", "GenerateTreasure Altar 61,40"}));

    // Top and bottom rows first, column by column, then the two sides row by
    // row: the corners keep their second draw.
    std::map<std::pair<int, int>, int16_t> want;
    // d counts 22 draws: 12 for the top and bottom rows and 10 for the sides. The sides cover the
    // four corners again, so only 18 squares end up trapped.
    int d = 0;
    for (int i = 0; i <= 5; ++i) {
      want[{left + i, 38}] = static_cast<int16_t>(d++ % 16 + 1);
      want[{left + i, 42}] = static_cast<int16_t>(d++ % 16 + 1);
    }
    for (int j = 0; j <= 4; ++j) {
      want[{left, 38 + j}] = static_cast<int16_t>(d++ % 16 + 1);
      want[{left + 5, 38 + j}] = static_cast<int16_t>(d++ % 16 + 1);
    }
    ASSERT_EQ(want.size(), 18u);
    for (int y = 30; y <= 50; ++y) {
      for (int x = 50; x <= 70; ++x) {
        auto it = want.find({x, y});
        EXPECT_EQ(Cell(x, y).TrapKind, it == want.end() ? 0 : it->second) << x << "," << y;
      }
    }
    EXPECT_EQ(Cell(60, 40).TrapKind, 0) << "the digger's own square is inside the ring";
  }
}

TEST_F(TunnelTest, AnAltarByTheMapsEdgeTrapsOnlyTheSquaresOnTheMap) {
  Wield("Dwarven Pick", "Digging", 30000);
  Player.PlayerX = 4;
  AddFurniture(NamedTiles.AltarRight, 3, 40);  // the ring starts at column 0
  // The blow and find draws are 1 and each trap draw is 7. The ring's column 0 lies off the map,
  // so the test checks only the five columns on the map, in both rows, and the right side between
  // them.
  std::vector<long long> draws{1, 1};
  for (int i = 0; i < 15; ++i) draws.push_back(7);
  {
    ScriptedRandom r{draws};
    DigTunnel(3, 40);
  }
  for (int x = 1; x <= 5; ++x) {
    EXPECT_EQ(Cell(x, 38).TrapKind, 7);
    EXPECT_EQ(Cell(x, 42).TrapKind, 7);
  }
  for (int y = 39; y <= 41; ++y) EXPECT_EQ(Cell(5, y).TrapKind, 7);
}

TEST_F(TunnelTest, ATombCrumblesWithItsLootAndSometimesItsDead) {
  for (int16_t tile : {NamedTiles.Tombstone, NamedTiles.Tombstone2}) {
    Fresh();
    Wield("Dwarven Pick", "Digging", 30000);
    const int tomb = AddFurniture(tile, 61, 40);
    {
      // 400 is the blow, a roll of 480 against 1540. The next two draws lead to the two finds and
      // the summon that the recorded calls show.
      ScriptedRandom r{400, 2, 1};
      DigTunnel(61, 40);
    }
    // The tomb becomes passable stone debris with weight 50000.
    EXPECT_EQ(Obj(tomb).TileID, NamedTiles.TombDebris);
    EXPECT_EQ(Obj(tomb).Passable, "Yes");
    EXPECT_EQ(Obj(tomb).Type, "Stone");
    EXPECT_EQ(Obj(tomb).Weight, 50000);
    EXPECT_EQ(MessagesShownInColour(), (Strings{">The stone crumbles to pieces.|Red", ">You have found something.|Brown"}));
    EXPECT_EQ(Calls(), (Strings{"GenerateTreasure Tomb 61,40", "GenerateTreasure Tomb 61,40", "SummonUndead"}));
  }

  Fresh();
  Wield("Dwarven Shovel", "Digging", 2000);
  AddFurniture(NamedTiles.Tombstone, 61, 40);
  {
    // A tomb that holds has no damaged stage: it is only hacked at, and nothing is generated.
    ScriptedRandom r{60};  // a roll of 140 against a power of 140
    DigTunnel(61, 40);
  }
  EXPECT_EQ(MessagesShownInColour(), (Strings{">You hack away at the tombstone.|Red"}));
  EXPECT_TRUE(Calls().empty());
}

TEST_F(TunnelTest, AWallBrokenFromASquareWithAnObjectLeavesTheRubbleBesideIt) {
  // The bones occupy 60,40. The rubble is added as the next object, still at column 60, and
  // records floor as the tile beneath it.
  const int bones = AddFixtureObject("Bones", 60, 40);
  Put(61, 40, NamedTiles.Wall, "Wall", false);
  {
    ScriptedRandom r{1};
    DigTunnel(61, 40);
  }
  ASSERT_EQ(Level.NextObjectIndex, bones + 2);
  EXPECT_EQ(Obj(bones + 1).Name, "Rubble");
  EXPECT_EQ(Obj(bones + 1).LevelX, 60);
  EXPECT_EQ(Obj(bones + 1).TileUnder, NamedTiles.Floor);
}

}  // namespace
}  // namespace vx
