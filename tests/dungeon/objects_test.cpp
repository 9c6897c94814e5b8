/*
 * Tests how generated objects are put on a level: PlaceObject takes the kind and square from Gen,
 * EnsureChests makes sure a level has two chests, and CheckSquareFree answers whether a square can
 * be entered. Further tests cover the depth counts of item kinds and the checks on game data. Each
 * test starts a level through the DungeonTest fixture and scripts the random draws with
 * ScriptedRandom, so each kind, magic and trap choice is fixed. It then reads
 * Level.LevelObjectList, whose element 0 stays an empty placeholder. Tests that edit data install
 * a changed copy of the shipped tables before building.
 */
#include "dungeon/objects.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/gamedata.h"
#include "kit/scripted_random.h"
#include "dungeon/data_checks.h"
#include "dungeon/dungeon_test.h"
#include "dungeon/monster_place.h"

namespace vx {
namespace {

class ObjectsTest : public DungeonTest {
 protected:
  // Scans kinds 1 to ItemKindCount() in order and returns the lowest index whose Type matches, or
  // 0 when none does; callers assert a nonzero result before using it.
  static int FirstOfType(const char* type) {
    for (int k = 1; k <= ItemKindCount(); ++k)
      if (ItemKinds[k].Type == type) return k;
    return 0;
  }
  // The kind and square are narrowed to int16_t because Gen stores them that way; PlaceObject
  // reads them only after all three are set.
  static void Place(int kind, int x, int y) {
    Gen.NewItemKind = static_cast<int16_t>(kind);
    Gen.PlaceX = static_cast<int16_t>(x);
    Gen.PlaceY = static_cast<int16_t>(y);
    PlaceObject();
  }
  // Each edit starts again from the shipped tables, not from an earlier edit, so tests cannot leak
  // data changes into one another.
  static void EditData(const std::function<void(GameDataTables&)>& edit) {
    GameDataTables t = ShippedGameData();
    edit(t);
    InstallGameData(std::move(t));
  }
  // Indexes the level's list with operator[], so there is no bounds check; callers must only ask
  // for elements that exist.
  static LevelObject& Obj(size_t i) { return Level.LevelObjectList[i]; }
};

// With no scripted draws the food is placed as asked; the list grows to two because element 0 is
// the blank placeholder, and NextObjectIndex moves to 2.
TEST_F(ObjectsTest, FirstObjectOfALevelIsElementOne) {
  StartLevel(3);
  // A single floor square, so the object records Floor as the tile under it.
  Lay(30, 30, {","});
  const int food = FirstOfType("Food");
  ASSERT_NE(food, 0);
  ScriptedRandom r{};
  Place(food, 30, 30);
  ASSERT_EQ(Level.LevelObjectList.size(), 2u);
  EXPECT_EQ(Level.NextObjectIndex, 2);
  EXPECT_EQ(Obj(0).Name, "");
  EXPECT_EQ(Obj(0).LevelX, 0);
  const ItemKind& k = ItemKinds[food];
  const LevelObject& o = Obj(1);
  EXPECT_EQ(o.Name, k.Name);
  EXPECT_EQ(o.FullName, k.Name);
  EXPECT_EQ(o.TileID, TileIndexFirst(k.Name));
  EXPECT_EQ(o.Type, "Food");
  EXPECT_EQ(o.Value, k.Value);
  EXPECT_EQ(o.Level, k.Level);
  EXPECT_EQ(o.Weight, k.Weight);
  EXPECT_EQ(o.Passable, k.Passable);
  EXPECT_TRUE(o.Identified);
  EXPECT_EQ(o.LevelX, 30);
  EXPECT_EQ(o.LevelY, 30);
  EXPECT_EQ(o.TileUnder, NamedTiles.Floor);
  EXPECT_EQ(o.TrapName, "");
}

// Each of these kinds is replaced by a new draw of RandomInt 1..DepthItemCount, here 1..40,
// scripted to land on the first food kind.
TEST_F(ObjectsTest, GoldGemsAndRemainsAreNeverPlacedHere) {
  const int food = FirstOfType("Food");
  for (const char* name : {"Gold Coins", "Dead Kobold", "Mud", "Blood", "Vomit", "Opal"}) {
    SCOPED_TRACE(name);
    StartLevel(3);
    Gen.DepthItemCount = 40;
    // The scripted draw must fall inside 1..40, or the food could not be what the redraw picks.
    ASSERT_LE(food, 40);
    ScriptedRandom r{food};
    Place(ItemIndexByName(name), 30, 30);
    EXPECT_EQ(Obj(1).Name, ItemKinds[food].Name);
    EXPECT_EQ(r.Log()[0], "RandomInt 1..40");
  }
}

// One level above its first depth, a magic kind is redrawn, and the scripted food index replaces
// it; at the first depth it is kept, its magic draws set the full name, and it is left
// unidentified.
TEST_F(ObjectsTest, MagicWaitsForItsDepth) {
  struct Case {
    const char* type;
    int first;  // the first depth that keeps it
    std::vector<long long> magic;  // the draws of its magic there
    const char* kindPart;          // what its full name adds to the name
  };
  const int food = FirstOfType("Food");
  const Case cases[] = {
      {"Ring", 7, {4}, " of Adornment"},                 // ring kind 4 of 1..8
      {"Wand", 2, {142, 5}, " of Light (x11)"},          // slot 142, then 5 + 6 charges
      {"Staff", 5, {166, 1}, " of Light (x13)"},         // slot 166, then 1 + 12 charges
      {"Amulet", 14, {2}, " of Teleportation"},          // amulet kind 2 of 1..2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const int kind = FirstOfType(c.type);
    ASSERT_NE(kind, 0);
    // One level shallower than the first depth that keeps the kind.
    StartLevel(c.first - 1);
    Gen.DepthItemCount = 40;
    {
      ScriptedRandom r{food};
      Place(kind, 30, 30);
    }
    EXPECT_EQ(Obj(1).Name, ItemKinds[food].Name);
    StartLevel(c.first);
    {
      ScriptedRandom r(c.magic);
      Place(kind, 30, 30);
    }
    EXPECT_EQ(Obj(1).Name, ItemKinds[kind].Name);
    EXPECT_EQ(Obj(1).FullName, ItemKinds[kind].Name + c.kindPart);
    EXPECT_EQ(Obj(1).Type, c.type);
    EXPECT_FALSE(Obj(1).Identified);
  }
}

// At depth 25 each piece keeps its kind's dice, AC, value and level and is identified; helms and
// cloaks use up one more draw than the others.
TEST_F(ObjectsTest, WeaponsAndArmourWithoutMagicAreKnownAndKeepTheirKindsValues) {
  for (const char* type : {"Sword", "Hafted", "Pole", "Armor", "Helm", "Shield", "Cloak"}) {
    SCOPED_TRACE(type);
    const int kind = FirstOfType(type);
    ASSERT_NE(kind, 0);
    StartLevel(25);
    // The magic test fails; helms and cloaks then fail their curse test too.
    const std::string t = type;
    ScriptedRandom r(t == "Helm" || t == "Cloak" ? std::vector<long long>{100, 100} : std::vector<long long>{100});
    Place(kind, 30, 30);
    const ItemKind& k = ItemKinds[kind];
    EXPECT_EQ(Obj(1).Type, type);
    EXPECT_TRUE(Obj(1).Identified);
    EXPECT_EQ(Obj(1).DamRoll, k.DamRoll);
    EXPECT_EQ(Obj(1).DamSides, k.DamSides);
    EXPECT_EQ(Obj(1).AC, k.AC);
    EXPECT_EQ(Obj(1).Value, k.Value);
    EXPECT_EQ(Obj(1).Level, k.Level);
  }
}

// The dice are on the weapon when its magic is rolled: they scale the
// damage bonus (3d5 at depth 25: RandNor(1, 60, 38)).
TEST_F(ObjectsTest, WeaponsRollTheirDamageBonusOnTheirDice) {
  const int rapier = ItemIndexByName("Duskglass Rapier");
  ASSERT_TRUE(IsItemKind(rapier));
  // The dice product of 15 (3d5) is what widens the damage bonus range to RandNor(1, 60, 38); a
  // rapier with other dice would make the expected +6 wrong.
  ASSERT_EQ(ItemKinds[rapier].DamRoll * ItemKinds[rapier].DamSides, 15);
  StartLevel(25);
  // 20000 / 32767 and a plus sign: RandNor(1, 40, 25) gives 4, RandNor(1, 60, 38) gives 6
  // (without the dice it would be RandNor(1, 0, 0), always 1).
  ScriptedRandom r{1, 20000, 2, 20000, 2, 100, 100};
  Place(rapier, 30, 30);
  EXPECT_EQ(Obj(1).PTH, 4);
  EXPECT_EQ(Obj(1).PTD, 6);
  EXPECT_EQ(Obj(1).FullName, "Duskglass Rapier (+4) (+6)");
}

// One chest placement: the chest kind, the depth, the scripted draws and the expected trap name,
// where an empty name means untrapped.
struct TrapCase {
  const char* chest;
  int depth;
  std::vector<long long> draws;
  const char* trap;
};

// A first draw of 1 traps the chest and 2 leaves it bare; in these cases the next draw is always
// depth + 1, and at depths 13 and 20 a third draw follows.
TEST_F(ObjectsTest, ChestsAreTrappedOneTimeInTwoByDepth) {
  const TrapCase cases[] = {
      {"Chest", 0, {1}, "Arrow Trap"},
      {"Chest", 0, {2}, ""},
      {"Chest", 12, {1, 13}, "Fire Trap"},
      {"Chest", 13, {1, 14, 1}, "Poison Gas"},
      {"Chest", 13, {1, 14, 2}, "Summon Monster"},
      {"Chest", 20, {1, 21, 3}, "Fire Trap"},
      {"Small Iron Chest", 5, {1, 6}, "Blind Gas"},
      {"Small Iron Chest", 8, {1, 9}, "Open Pit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chest << " depth " << c.depth << " " << c.trap);
    StartLevel(c.depth);
    ScriptedRandom r(c.draws);
    Place(ItemIndexByName(c.chest), 30, 30);
    EXPECT_EQ(Obj(1).Name, c.chest);
    EXPECT_EQ(Obj(1).Type, "Chest");
    EXPECT_EQ(Obj(1).TrapName, c.trap);
    // The trap state is "Primed" only when a trap name was set, and empty otherwise.
    EXPECT_EQ(Obj(1).TrapState, *c.trap ? "Primed" : "");
  }
}

// Renaming the food's row in the tile name index leaves the kind without a picture; an element is
// still appended at the square, with the kind's weight and passable but an empty name and type and
// tile 0.
TEST_F(ObjectsTest, KindWithoutAPictureGivesAnEmptyObjectOnItsSquare) {
  const int food = FirstOfType("Food");
  const std::string name = ShippedGameData().ItemKinds[food].Name;
  EditData([&name](GameDataTables& t) {
    for (auto& row : t.TileNameIndex)
      if (row.Name == name) row.Name = "renamed";
  });
  StartLevel(3);
  ScriptedRandom r{};
  Place(food, 30, 31);
  EXPECT_EQ(Obj(1).Name, "");
  EXPECT_EQ(Obj(1).Type, "");
  EXPECT_EQ(Obj(1).TileID, 0);
  EXPECT_EQ(Obj(1).LevelY, 31);
  EXPECT_EQ(Obj(1).Weight, ItemKinds[food].Weight);
  EXPECT_EQ(Obj(1).Passable, ItemKinds[food].Passable);
  // The object index still advances, so the empty element counts as placed.
  EXPECT_EQ(Level.NextObjectIndex, 2);
}

// When every kind is Gold, nothing can lie at depth 3; PlaceObject throws ProgramExit after a
// message box that names the depth, and does not redraw forever.
TEST_F(ObjectsTest, DataWithoutAPlaceableKindEndsTheProgramClearly) {
  EditData([](GameDataTables& t) {
    for (long long k = 1; k <= t.ItemKinds.Last(); ++k) t.ItemKinds[k].Type = "Gold";
  });
  StartLevel(3);
  // Bounds the redraw range to 1..10.
  Gen.DepthItemCount = 10;
  Gen.NewItemKind = 1;
  EXPECT_THROW(PlaceObject(), ProgramExit);
  ASSERT_FALSE(sys->messageBoxes.empty());
  EXPECT_NE(sys->messageBoxes.back().find("no item kind that can lie on a level at depth 3"), std::string::npos);
}

// Starts every test at depth 10 with four hand-built objects, so EnsureChests has exactly one
// chest to top up.
class EnsureChestsTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    StartWithObjects(10);
  }
  // Objects: 1 a chest, 2 a heavy object, 3 and 4 light ones.
  void StartWithObjects(int depth) {
    StartLevel(depth);
    AddObject("Chest", "Chest", 40000);
    AddObject("Anvil", "Junk", 30000);
    AddObject("Bread", "Food", 300);
    AddObject("Bone", "Bones", 2000);
  }
  // Each object gets its own square on the diagonal, taken from NextObjectIndex + 20 before the
  // index is advanced; Value 7 shows which fields a conversion keeps.
  static void AddObject(const char* name, const char* type, int32_t weight) {
    LevelObject& o = Obj(static_cast<size_t>(AppendObject()));
    o.Name = o.FullName = name;
    o.Type = type;
    o.Weight = weight;
    o.Value = 7;
    o.LevelX = o.LevelY = static_cast<int16_t>(Level.NextObjectIndex + 20);
    ++Level.NextObjectIndex;
  }
};

// Draw 2 picks the 30000-weight Anvil, which is skipped, and draw 3 picks the Bread. The Bread
// takes the chest's name, tile, weight, type, level, identified and passable, but keeps its
// FullName and Value 7, and its neighbours are untouched.
TEST_F(EnsureChestsTest, OneChestGetsExactlyOneMoreNeverFromAHeavyObject) {
  // The heavy object is drawn and skipped; then a big chest without a trap.
  ScriptedRandom r{2, 3, 1, 2};
  ASSERT_TRUE(EnsureChests());
  const LevelObject& o = Obj(3);
  EXPECT_EQ(o.Name, "Chest");
  EXPECT_EQ(o.TileID, NamedTiles.Chest);
  EXPECT_EQ(o.Weight, 40000);
  EXPECT_EQ(o.Type, "Chest");
  EXPECT_EQ(o.Level, 1);
  EXPECT_TRUE(o.Identified);
  EXPECT_EQ(o.Passable, "No");
  EXPECT_EQ(o.FullName, "Bread");
  EXPECT_EQ(o.Value, 7);
  EXPECT_EQ(o.TrapName, "");
  EXPECT_EQ(Obj(2).Name, "Anvil");
  EXPECT_EQ(Obj(4).Name, "Bone");
}

// Draws: object 4, the small iron chest, trapped, then trap k; at depth 10 the trap draw is
// RandomInt 1..14, the fourth logged draw.
TEST_F(EnsureChestsTest, ItsTrapsComeFromTheirOwnTable) {
  const std::pair<long long, const char*> cases[] = {{13, "Fire Trap"}, {14, "Poison Gas"}, {3, "Trapdoor"}};
  for (const auto& [k, name] : cases) {
    SCOPED_TRACE(name);
    StartWithObjects(10);
    ScriptedRandom r{4, 2, 1, k};
    ASSERT_TRUE(EnsureChests());
    EXPECT_EQ(Obj(4).Name, "Small Iron Chest");
    EXPECT_EQ(Obj(4).TileID, NamedTiles.SmallIronChest);
    EXPECT_EQ(Obj(4).Weight, 5000);
    EXPECT_EQ(Obj(4).TrapName, name);
    EXPECT_EQ(Obj(4).TrapState, "Primed");
    EXPECT_EQ(r.Log()[3], "RandomInt 1..14");
  }
  // One level deeper, a trap draw of 15 gives "Multiple".
  StartWithObjects(11);
  ScriptedRandom r{4, 2, 1, 15};
  ASSERT_TRUE(EnsureChests());
  EXPECT_EQ(Obj(4).TrapName, "Multiple");
}

// A second chest already present satisfies the check without any draw.
TEST_F(EnsureChestsTest, TwoChestsAreEnough) {
  AddObject("Small Iron Chest", "Chest", 5000);
  ScriptedRandom r{};
  EXPECT_TRUE(EnsureChests());
}

// With every other object at 30000 weight there is nothing to convert, so the call returns false
// without drawing; on an empty level it returns false too.
TEST_F(EnsureChestsTest, TooFewCandidatesAreReportedNotSearchedForever) {
  Obj(3).Weight = Obj(4).Weight = 30000;
  ScriptedRandom r{};
  EXPECT_FALSE(EnsureChests());
  StartLevel(10);
  EXPECT_FALSE(EnsureChests());
}

// Object 1 is passable at (30, 30), furniture at (31, 30) has a blank Passable, and objects 3 and
// 4 share (32, 30) as No then Yes. A monster also stands at (30, 30).
TEST_F(ObjectsTest, FreeSquareAnswer) {
  StartLevel(3);
  LevelObject& yes = Obj(static_cast<size_t>(AppendObject()));
  yes.LevelX = yes.LevelY = 30;
  yes.Passable = "Yes";
  ++Level.NextObjectIndex;
  // The furniture becomes element 2, which the next line edits.
  AppendFurniture(31, 30, NamedTiles.PillarTop, NamedTiles.GreyFloor, 200000);
  Obj(2).Passable = "";
  LevelObject& no = Obj(static_cast<size_t>(AppendObject()));
  no.LevelX = 32;
  no.LevelY = 30;
  no.Passable = "No";
  ++Level.NextObjectIndex;
  LevelObject& later = Obj(static_cast<size_t>(AppendObject()));
  later.LevelX = 32;
  later.LevelY = 30;
  later.Passable = "Yes";
  ++Level.NextObjectIndex;
  Gen.NewMonsterKind = 20;
  Gen.PlaceX = 30;
  Gen.PlaceY = 30;
  SpawnMonster();
  // The monster's square reads "No" despite the passable object, the furniture's blank value comes
  // back as it is, the later "Yes" object at 32 wins over the earlier "No", and the empty square
  // 33 is "Yes".
  const std::pair<int, const char*> cases[] = {{30, "No"}, {31, ""}, {32, "Yes"}, {33, "Yes"}};
  for (const auto& [x, answer] : cases) {
    SCOPED_TRACE(x);
    Gen.FreeSquareX = static_cast<int16_t>(x);
    Gen.FreeSquareY = 30;
    CheckSquareFree();
    EXPECT_EQ(BuildCells.FreeSquareAnswer, answer);
  }
}

// The kinds up to a depth are the first n rows: every row to n is no deeper than the depth, and
// row n + 1, if any, is deeper.
TEST_F(ObjectsTest, ItemsOfADepthAreTheShallowestRows) {
  for (int depth : {0, 1, 7, 25}) {
    SCOPED_TRACE(depth);
    World.CurrentDepth = static_cast<int16_t>(depth);
    const int n = CountItemsUpToDepth();
    for (int k = 1; k <= n; ++k) EXPECT_LE(ItemKinds[k].Level, depth);
    if (n < ItemKindCount()) {
      EXPECT_GT(ItemKinds[n + 1].Level, depth);
    }
  }
  // Counting all kinds sets the draw limit to the full table size.
  CountItemKinds();
  EXPECT_EQ(Gen.ItemDrawLimit, ItemKindCount());
}

TEST_F(ObjectsTest, ShippedDataCanBuildEveryLevel) {
  // Every problem found in the shipped data is reported as a separate failure.
  for (const auto& p : DungeonDataProblems(ShippedGameData())) ADD_FAILURE() << p;
}

// Making every kind of level 1 or less a "Cadaver" leaves no placeable kind up to depth 1 while
// depth 25 still has one.
TEST_F(ObjectsTest, DataProblemsAreNamed) {
  GameDataTables t = ShippedGameData();
  t.MonsterTypes[15].Level = 3;
  t.MonsterTypes[40].Level = 0;
  for (long long k = 1; k <= t.ItemKinds.Last(); ++k)
    if (t.ItemKinds[k].Level <= 1) t.ItemKinds[k].Type = "Cadaver";
  const auto problems = DungeonDataProblems(t);
  auto has = [&problems](const std::string& part) {
    for (const auto& p : problems)
      if (p.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("monster kind 15"));
  EXPECT_TRUE(has("monster kind 40"));
  // The trailing space keeps this from matching depths 10 to 19.
  EXPECT_TRUE(has("no item kind up to depth 1 "));
  EXPECT_FALSE(has("no item kind up to depth 25"));
}

}  // namespace
}  // namespace vx
