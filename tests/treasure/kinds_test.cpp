/*
 * Checks the magic-kind table MagicTres and the functions that read it: its fixed contents and
 * unbroken category ranges, exact-name lookups with and without made-name aliases, the kind part
 * of an item name, depth limits on base items, and the random draw of a kind. Tests fix randomness
 * with ScriptedRandom or ForcedDraws, so each expected slot follows from the listed draws. The
 * Known flags are state shared between tests and resets. ChooseKindTest builds an object the way
 * the level builder appends one, then lets ChooseMagicKind complete it from Gen.NewItemKind,
 * Gen.DrawnItem and Gen.LevelBuilding.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/objects.h"
#include "startup/resets.h"
#include "treasure/magic_depth.h"
#include "treasure/treasure_test.h"

namespace vx {
namespace {

using KindsTest = TreasureTest;

// Spot-checks slots at category borders, such as 29 and 30 for ring and amulet, and samples inside
// each category. It then checks that slots 195 and 196 are blank, that every slot of each
// KindRange holds only its own type, and that no slot starts Known.
TEST_F(KindsTest, TableHoldsEveryCategoryInItsSlots) {
  struct Slot {
    int slot;
    const char* name;
    const char* type;
    int value, level;
  };
  // Slots 189 and 190 share name and type but differ in level, so a lookup by name must settle on
  // one of them; the lookup test expects 189.
  const Slot slots[] = {
      {1, "Gain Strength", "Ring", 400, 30},         {13, "Lordly Protection (FIRE)", "Ring", 1200, 50},
      {16, "WOE", "Ring", 0, 50},                    {29, "Slaying", "Ring", 1000, 50},
      {30, "Wisdom", "Amulet", 300, 20},             {37, "the Overseer", "Amulet", 5000, 50},
      {38, "DOOM", "Amulet", 0, 50},                 {39, "Identify", "Scroll", 50, 0},
      {46, "Fyl's Eye", "Scroll", 175, 8},           {72, "Door/Stair Location", "Scroll", 35, 5},
      {87, "*Enchant Weapon*", "Scroll", 500, 50},   {93, "*Destruction*", "Scroll", 250, 40},
      {94, "Slime Mold Juice", "Potion", 2, 1},      {138, "Infra-Vision", "Potion", 20, 3},
      {141, "Slow Poison", "Potion", 25, 0},         {142, "Light", "Wand", 200, 2},
      {165, "Frost Bolts", "Wand", 800, 20},         {166, "Light", "Staff", 250, 5},
      {189, "Darkness", "Staff", 0, 50},             {190, "Darkness", "Staff", 0, 5},
      {191, "Beginner's Magik", "Book", 25, 0},      {194, "Vadivi's Guide to Power", "Book", 800, 40},
  };
  for (const Slot& s : slots) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(MagicTres[s.slot].Name, s.name);
    EXPECT_EQ(MagicTres[s.slot].Type, s.type);
    EXPECT_EQ(MagicTres[s.slot].Value, s.value);
    EXPECT_EQ(MagicTres[s.slot].Level, s.level);
  }
  for (int slot : {195, 196}) {
    EXPECT_EQ(MagicTres[slot].Name, "");
    EXPECT_EQ(MagicTres[slot].Type, "");
    EXPECT_EQ(MagicTres[slot].Value, 0);
    EXPECT_EQ(MagicTres[slot].Level, 0);
  }
  // Each category is one unbroken range: the draws depend on it.
  struct Range {
    KindRange range;
    const char* type;
  };
  for (const Range& r : {Range{kRingKinds, "Ring"}, Range{kAmuletKinds, "Amulet"}, Range{kScrollKinds, "Scroll"},
                         Range{kPotionKinds, "Potion"}, Range{kWandKinds, "Wand"}, Range{kStaffKinds, "Staff"},
                         Range{kBookKinds, "Book"}})
    for (int s = r.range.First; s <= r.range.Last; ++s) EXPECT_EQ(MagicTres[s].Type, r.type) << "slot " << s;
  // After fixture setup, every slot from 1 through kMagicSlots must be unknown.
  for (int s = 1; s <= kMagicSlots; ++s) EXPECT_FALSE(MagicTres[s].Known) << "slot " << s;
}

// A result of 0 means no match. The match is case-sensitive on both name and type, and the whole
// name must match. "Light" exists for wand, staff and scroll, so the type picks the slot.
TEST_F(KindsTest, LookUpsTakeTheFirstExactNameOfTheType) {
  struct Case {
    const char* name;
    const char* type;
    int slot;
  };
  const Case cases[] = {
      {"Identify", "Scroll", 39},  {"Darkness", "Staff", 189},  {"Light", "Wand", 142},
      {"Light", "Staff", 166},     {"Light", "Scroll", 40},     {"Light", "Ring", 0},
      {"identify", "Scroll", 0},   {"Identify (x2)", "Scroll", 0}, {"Identify", "scroll", 0},
      {"Searching", "Amulet", 32}, {"Searching", "Ring", 6},
  };
  for (const Case& c : cases) EXPECT_EQ(FindMagicKind(c.name, c.type), c.slot) << c.name << " / " << c.type;
}

// Known flags survive ResetGame and ResetLevel, and only ResetRun clears them. The Name check
// shows that ResetRun clears the flag without blanking the table entry.
TEST_F(KindsTest, KnownKindsOutliveTheGameButNotTheRun) {
  MagicTres[39].Known = true;
  ResetGame();
  ResetLevel();
  EXPECT_TRUE(MagicTres[39].Known);
  ResetRun();
  EXPECT_FALSE(MagicTres[39].Known);
  EXPECT_EQ(MagicTres[39].Name, "Identify");
}

// Rings and amulets made under another name than the table's are priced and
// learned as the table's kind.
TEST_F(KindsTest, MadeNamesMapToTheirTableKinds) {
  struct Case {
    const char* made;
    const char* type;
    int slot;
  };
  // FindMagicKind knows only table names and returns 0 for made names. FindKindOrAlias maps made
  // names to their table slots. An alias holds only for its own type and exact case, so the ring
  // name as an amulet and the lowercase name both give 0.
  for (const Case& c : {Case{"Dragonscale (FIRE)", "Ring", 13}, Case{"Dragonscale (ACID)", "Ring", 14},
                        Case{"Dragonscale (COLD)", "Ring", 15}, Case{"Despair", "Ring", 16},
                        Case{"the Dragon's Eye", "Amulet", 37}, Case{"Misery", "Amulet", 38},
                        Case{"Dragonscale (FIRE)", "Amulet", 0}, Case{"dragonscale (FIRE)", "Ring", 0}}) {
    SCOPED_TRACE(c.made);
    EXPECT_EQ(FindMagicKind(c.made, c.type), 0);
    EXPECT_EQ(FindKindOrAlias(c.made, c.type), c.slot);
  }
  // GetKindValue takes the type from TreasureMagic.TresItemType, not from an argument, so that
  // field must be set before each call. An alias is priced as its table kind (1200 for ACID). A
  // bonus group such as (+3) leaves the name unmatched and the value 0.
  TreasureMagic.TresItemType = "Ring";
  EXPECT_EQ(GetKindValue("Dragonscale (ACID)"), 1200);
  EXPECT_EQ(GetKindValue("Lordly Protection (ACID)"), 1200);
  EXPECT_EQ(GetKindValue("Protection"), 100);
  EXPECT_EQ(GetKindValue("Protection (+3)"), 0);
  TreasureMagic.TresItemType = "Amulet";
  EXPECT_EQ(GetKindValue("the Dragon's Eye"), 5000);
  EXPECT_EQ(GetKindValue("Dragonscale (ACID)"), 0);
}

// The cases show that IsKindIdentified reports the Known flag of the first slot that matches the
// name's kind part under TresItemType. Slot 109 counts and slot 139 does not, and a case mismatch
// ("identify") finds no slot.
TEST_F(KindsTest, KindIdentifiedReadsTheKindPartOfAName) {
  struct Case {
    const char* name;
    const char* type;
    int knownSlot;  // the slot made known first
    bool known;
  };
  const Case cases[] = {
      {"Red Potion of Cure Light Wounds", "Potion", 109, true},
      {"Red Potion of Cure Light Wounds", "Potion", 139, false},  // the first slot of the name counts
      {"Wand of Light (x12)", "Wand", 142, true},
      {"Wand of Light (x12)", "Staff", 142, false},
      {"Gold Ring of Protection (+3)", "Ring", 20, true},
      {"Gold Ring of Protection (-3)", "Ring", 20, false},  // a penalty stays on the name
      {"Gold Ring of Teleportation *Cursed*", "Ring", 7, false},
      {"Gold Ring of Dragonscale (COLD)", "Ring", 15, true},
      {"Bone Amulet of Misery", "Amulet", 38, true},
      {"Scroll of identify", "Scroll", 39, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reloading the table before each case clears the flag set in the previous case, so only
    // knownSlot is known.
    LoadTreasureList();
    MagicTres[c.knownSlot].Known = true;
    TreasureMagic.TresItemType = c.type;
    EXPECT_EQ(IsKindIdentified(c.name), c.known);
  }
}

TEST_F(KindsTest, KindPartDropsChargeAndBonusGroupsOnly) {
  struct Case {
    const char* name;
    const char* part;
  };
  // Charge groups like (x12) and positive bonus groups are dropped, while negative groups stay.
  // The text up to " of " is cut in any letter case, as in "Pint of Ale" and "Wand OF Light".
  for (const Case& c : {Case{"Wand of Light (x12)", "Light"}, Case{"Ring of Slaying (+3) (+4)", "Slaying"},
                        Case{"Ring of Slaying (-3) (-4)", "Slaying (-3) (-4)"}, Case{"Potion of A (x2)", "Potion of"},
                        Case{"Staff (x10)", "Staff"}, Case{"Pint of Ale", "Ale"}, Case{"Wand OF Light", "Light"}})
    EXPECT_EQ(KindPartOfName(c.name), c.part) << c.name;
}

// CheckChance draws an integer in 1..100 and passes only when the draw is below p. With p 100, a
// draw of 99 passes and 100 fails; with p 101, a draw of 100 passes. A p of zero or less fails,
// yet the log check shows the draw is still made.
TEST_F(KindsTest, ChanceIsBelowTheDraw) {
  struct Case {
    int p;
    long long draw;
    bool passes;
  };
  const Case cases[] = {{1, 1, false},   {1, 100, false}, {2, 1, true},    {100, 99, true},
                        {100, 100, false}, {101, 100, true}, {0, 1, false}, {-5, 1, false}};
  for (const Case& c : cases) {
    ScriptedRandom r{c.draw};
    EXPECT_EQ(CheckChance(c.p), c.passes) << c.p << " with " << c.draw;
    EXPECT_EQ(r.Log()[0], "RandomInt 1..100");
  }
}

// Amulets are vetoed below depth 14, wands below 2, staffs below 5 and rings below 7. Types match
// case-sensitively, so "ring" at depth 0 is allowed. Potions and scrolls are allowed even at depth
// 0.
TEST_F(KindsTest, DepthVetoesMagicBaseItemsBelowTheirDepths) {
  struct Case {
    const char* type;
    int depth;
    bool vetoed;
  };
  const Case cases[] = {
      {"Amulet", 13, true}, {"Amulet", 14, false}, {"Wand", 1, true},    {"Wand", 2, false},
      {"Staff", 4, true},   {"Staff", 5, false},   {"Ring", 6, true},    {"Ring", 7, false},
      {"Ring", -1, true},   {"ring", 0, false},    {"Potion", 0, false}, {"Scroll", 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TooMagicForDepth(c.type, c.depth), c.vetoed) << c.type << " " << c.depth;
}

// Outside a build (loot), CheckMagicDepth judges Gen.DrawnItem. A Bone Amulet at depth 13 is
// vetoed, sets MagicDepthReject and replaces NewItemKind. During a build, with food as
// NewItemKind, it returns false and leaves DrawnItem alone.
TEST_F(KindsTest, LootItemReplacesTheBuildersKindOutsideABuild) {
  const int16_t amulet = ItemIndexByName("Bone Amulet");
  const int16_t food = ItemIndexByName("Apple");
  ASSERT_TRUE(IsItemKind(amulet));
  ASSERT_TRUE(IsItemKind(food));
  World.CurrentDepth = 13;
  Gen.LevelBuilding = false;
  Gen.NewItemKind = food;
  Gen.DrawnItem = amulet;
  EXPECT_TRUE(CheckMagicDepth());
  EXPECT_TRUE(TreasureMagic.MagicDepthReject);
  EXPECT_EQ(Gen.NewItemKind, amulet);
  Gen.LevelBuilding = true;
  Gen.NewItemKind = food;
  EXPECT_FALSE(CheckMagicDepth());
  EXPECT_EQ(Gen.DrawnItem, amulet);
}

// Which slots a depth allows: a slot drawn first is kept exactly when its
// level is at most the depth (otherwise the draw goes on).
std::set<int> AllowedSlots(KindRange range, int depth) {
  std::set<int> kept;
  for (int s = range.First; s <= range.Last; ++s) {
    // Only the first draw is forced, so a kept slot shows the depth accepted it on the first try.
    ForcedDraws first({s});
    if (DrawMagicKind(range, depth) == s) kept.insert(s);
  }
  return kept;
}

TEST_F(KindsTest, DrawKeepsOnlyKindsTheDepthAllows) {
  // At depth 0 only level-0 kinds stay: potion 141 (level 0) is kept, while 138 (level 3) is not.
  // Depth 2 adds kinds of levels 1 and 2, such as 94 at level 1.
  EXPECT_EQ(AllowedSlots(kPotionKinds, 0), (std::set<int>{109, 139, 140, 141}));
  EXPECT_EQ(AllowedSlots(kScrollKinds, 0), (std::set<int>{39, 40, 41, 42, 43, 44, 45, 47, 56, 67, 68}));
  EXPECT_EQ(AllowedSlots(kWandKinds, 2), (std::set<int>{142, 143, 144, 145, 146, 147, 148}));
  EXPECT_EQ(AllowedSlots(kStaffKinds, 5), (std::set<int>{166, 169, 170, 180, 181, 190}));
  EXPECT_EQ(AllowedSlots(kPotionKinds, 2), (std::set<int>{94, 95, 96, 109, 110, 111, 117, 118, 119, 121, 122, 127, 129,
                                                          132, 133, 135, 139, 140, 141}));
  // A kind whose level equals the depth is allowed.
  EXPECT_EQ(AllowedSlots(kScrollKinds, 10).count(53), 1u);  // "Identify" of level 10
  EXPECT_EQ(AllowedSlots(kPotionKinds, 25).size(), 39u);
  EXPECT_EQ(AllowedSlots(kScrollKinds, 25).size(), 43u);
  EXPECT_EQ(AllowedSlots(kWandKinds, 25).size(), 18u);
  EXPECT_EQ(AllowedSlots(kStaffKinds, 25).size(), 16u);
}

// No wand is allowed at depth 0, no staff at 4 and no amulet at 13. The empty script means no draw
// is expected: the first slot of the range's lowest level is returned at once.
TEST_F(KindsTest, DrawWithoutAnAllowedKindTakesTheShallowestAtOnce) {
  ScriptedRandom none{};
  EXPECT_EQ(DrawMagicKind(kWandKinds, 0), 142);
  EXPECT_EQ(DrawMagicKind(kStaffKinds, 4), 166);
  EXPECT_EQ(DrawMagicKind(kAmuletKinds, 13), 32);  // the first of the level-14 amulets
}

TEST_F(KindsTest, DrawThatKeepsMissingEndsAmongTheAllowedKinds) {
  ForcedDraws draws;
  draws.Always(142, 165, 163).Always(1, 7, 3);  // always "Fire Balls" (level 50); then the 3rd allowed
  const uint64_t before = RandomDrawCount();
  EXPECT_EQ(DrawMagicKind(kWandKinds, 2), 144);
  // The count is one draw per try up to kMaxMagicKindDraws, plus the one draw among the allowed
  // kinds.
  EXPECT_EQ(RandomDrawCount() - before, static_cast<uint64_t>(kMaxMagicKindDraws) + 1);
}

class ChooseKindTest : public TreasureTest {
 protected:
  // An object of the item kind `name` appended at depth `depth` the way the
  // builder appends it, then completed.
  LevelObject& Choose(const char* name, int depth) {
    StartLevel(depth);
    const int16_t index = AppendObject();
    const int16_t kind = ItemIndexByName(name);
    EXPECT_TRUE(IsItemKind(kind)) << name;
    LevelObject& o = Level.LevelObjectList[static_cast<size_t>(index)];
    // Name and FullName both start as the base item's name. The tests below show that
    // ChooseMagicKind extends only FullName.
    o.Name = o.FullName = ItemKinds[kind].Name;
    o.Type = ItemKinds[kind].Type;
    Gen.NewItemKind = kind;
    // ChooseMagicKind takes the base kind from Gen.NewItemKind and completes the object just
    // appended.
    ChooseMagicKind();
    return Level.LevelObjectList[static_cast<size_t>(index)];
  }
};

// The potion's Name keeps the base name while FullName gains the kind. Value and Level come from
// the table: slot 139 has value 15 and level 0. For the scroll at depth 10, slots 54 and 66 lie
// too deep and are drawn again, and 53 is kept with level 10.
TEST_F(ChooseKindTest, PotionAndScrollTakeTheKindsNameValueAndLevel) {
  {
    ScriptedRandom r{139};
    const LevelObject& o = Choose("Red Potion", 0);
    EXPECT_EQ(o.Name, "Red Potion");
    EXPECT_EQ(o.FullName, "Red Potion of Cure Light Wounds");
    EXPECT_EQ(o.Value, 15);
    EXPECT_EQ(o.Level, 0);
    EXPECT_EQ(o.Charges, 0);
    EXPECT_EQ(TreasureMagic.MagicKindIndex, 139);
  }
  {
    ScriptedRandom r{54, 66, 53};  // level 30, level 50, then level 10
    const LevelObject& o = Choose("Scroll", 10);
    EXPECT_EQ(o.FullName, "Scroll of Identify");
    EXPECT_EQ(o.Value, 50);
    EXPECT_EQ(o.Level, 10);
    EXPECT_EQ(TreasureMagic.MagicKindIndex, 53);
  }
}

// As loot, ChooseMagicKind uses Gen.DrawnItem and copies it into NewItemKind. The draw 41 then
// names the scroll.
TEST_F(ChooseKindTest, LootUsesTheDrawnItem) {
  StartLevel(3);
  Gen.LevelBuilding = false;
  const int16_t index = AppendObject();
  Level.LevelObjectList[static_cast<size_t>(index)].Type = "Scroll";
  Gen.DrawnItem = ItemIndexByName("Scroll");
  Gen.NewItemKind = ItemIndexByName("Apple");
  ScriptedRandom r{41};
  ChooseMagicKind();
  EXPECT_EQ(Gen.NewItemKind, Gen.DrawnItem);
  EXPECT_EQ(Level.LevelObjectList[static_cast<size_t>(index)].FullName, "Scroll of Phase Door");
}

// Food has no magic kind: no draw is made, and value and level stay 0.
TEST_F(ChooseKindTest, OtherTypesAreLeftAlone) {
  ScriptedRandom none{};
  const LevelObject& o = Choose("Apple", 5);
  EXPECT_EQ(o.FullName, "Apple");
  EXPECT_EQ(o.Value, 0);
  EXPECT_EQ(o.Level, 0);
}

}  // namespace
}  // namespace vx
