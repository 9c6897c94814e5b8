// Reading scrolls: what each kind does, which are used up, which close the
// screen and which wait for a second choice or a direction.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "core/timers.h"
#include "dungeon/dungeon_test.h"
#include "dungeon/builder.h"
#include "kit/scripted_random.h"
#include "level_fixture.h"
#include "magic/effects.h"
#include "magic/scroll_effects.h"
#include "player/cells.h"
#include "player/inventory_window.h"
#include "player/pack.h"
#include "player/pack_commands.h"
#include "player/pack_test.h"
#include "player/player.h"
#include "platform/display.h"
#include "startup/resets.h"

namespace vx {
namespace {

// What the level builder saw when it was called.
struct BuildSeen {
  // Copies of the arrival flags, and whether the whole map was no longer known, taken at the
  // moment the builder ran.
  bool RecallArrival = false, RecentreTeleport = false, MapForgotten = false;
};
BuildSeen g_build;
void NoteBuild() {
  // Logs the build with the depth already in force at build time, so a test sees which level was
  // built.
  RecordPack("BuildLevel " + std::to_string(World.CurrentDepth));
  // Taken inside the build call, so a test can tell which flags were set or reset before building
  // rather than after.
  g_build = {Arrival.RecallArrival, Arrival.RecentreTeleport, !View.WholeMapKnown};
}

// Adds a DetectMonsters stub that logs whether the effect was asked for invisible monsters only.
class ReadTest : public PackTest {
 protected:
  void SetUp() override {
    PackTest::SetUp();
    Effects[Effect::DetectMonsters] = [](const EffectArgs&) {
      RecordPack(ScrollFx.DetectInvisibleOnly ? "DetectMonsters invisible only" : "DetectMonsters");
    };
  }
  // A scroll of `kind` carried as row 1 and chosen in the open read screen.
  static int ReadyScroll(const std::string& kind, const std::string& shown = "Scroll") {
    // All scrolls are carried under key 77, which the enchant test expects PlayerItemKey to hold
    // after reading.
    const int slot = CarryItem(shown, "Scroll of " + kind, "Scroll", "77");
    OpenForReading();
    return slot;
  }
  static void OpenForReading() {
    // Recreates what choosing the read command leaves behind: row 1 selected, the inventory screen
    // open and visible with the read prompt, and Read pending.
    SelectedInvRow = 1;
    Screens.InventoryOpen = true;
    Cmd.Pending.Set(PendingCommand::Read);
    Window& w = InventoryWindow();
    w.Visible = true;
    w["SpecOp"].Caption = "READ - Which scroll ?";
  }
  static bool ScreenShown() { return InventoryWindow().Visible; }
  static std::string Prompt() { return InventoryWindow()["SpecOp"].Caption; }
};

TEST_F(ReadTest, EveryScrollKindDoesItsOwnThing) {
  struct Case {
    const char* kind;
    std::vector<long long> draws;
    std::vector<std::string> calls;     // the outside routines, in order
    bool usedUp;
    bool closed;
    std::vector<std::string> messages;
    std::function<void()> check;
  };
  auto none = [] {};
  // For each kind: scripted draws, the outside calls in order, whether the scroll is used up,
  // whether the screen closes, the messages shown, and an extra check. Identify, Remove Curse and
  // Recharging keep the scroll and the screen. The lower-case "light" matches no kind and does
  // nothing.
  const Case cases[] = {
      {"Identify", {}, {}, false, false, {},
       [] {
         EXPECT_TRUE(Cmd.IdentifyMode());
         EXPECT_EQ(IDItemRefNum, 1);
         EXPECT_EQ(Prompt(), "*IDENTIFY* - Which Item ?");
       }},
      {"Light", {}, {"LightArea"}, true, true, {}, none},
      {"Phase Door", {}, {"TeleportPlayer 14"}, true, true, {}, none},
      {"Magic Mapping", {}, {}, true, true, {">You feel more aware of your surroundings."},
       [] { EXPECT_TRUE(View.WholeMapKnown); }},
      {"Treasure Detection", {}, {"DetectTreasure"}, true, true, {}, [] { EXPECT_EQ(ScrollFx.SpellRange, 12); }},
      {"Object Detection", {}, {"DetectObjects"}, true, true, {}, [] { EXPECT_EQ(ScrollFx.SpellRange, 12); }},
      {"Detect Invisible", {}, {"DetectMonsters invisible only"}, true, true, {},
       [] { EXPECT_FALSE(ScrollFx.DetectInvisibleOnly); }},
      {"Luck", {3}, {}, true, true, {">You feel like taking a chance."}, [] { EXPECT_EQ(Player.Luck, 8); }},
      {"Remove Curse", {}, {}, false, false, {},
       [] {
         EXPECT_TRUE(Cmd.RemoveCurseMode());
         EXPECT_EQ(Prompt(), "*REMOVE CURSE* - Which Item ?");
       }},
      {"Summon Monster", {}, {"SummonMonsters"}, true, true, {}, none},
      {"Teleport", {}, {"TeleportPlayer 20"}, true, true, {}, none},
      {"Monster Confusion", {}, {"ConfuseMonsters"}, true, true, {}, none},
      {"Fyl's Eye", {}, {}, true, true, {">You suddenly see your map complete itself !"},
       [] { EXPECT_TRUE(View.WholeMapKnown); }},
      {"Sleep Monster", {}, {"SleepMonsters"}, true, true, {}, none},
      {"Trap Detection", {}, {"LocateTraps"}, true, true, {}, none},
      {"Door/Stair Location", {}, {"ShowStairsOnMap"}, true, true, {}, none},
      {"Aggravate Monster", {}, {"HasteMonsterBeam"}, true, true, {}, none},
      {"Trap Creation", {}, {"CreateTraps"}, true, true, {}, none},
      {"Trap/Door Destruction", {}, {}, true, true, {">This is a Trap/Door Destruction Scroll - Aim and Fire - Dir ?"},
       [] {
         EXPECT_TRUE(Cmd.ScrollAimMode());
         EXPECT_EQ(ScrollFx.PendingScrollName, "Trap/Door Destruction");
       }},
      {"Door Creation", {}, {}, true, true, {">This is a Create Door Scroll - Aim and Fire - Dir ?"},
       [] {
         EXPECT_TRUE(Cmd.ScrollAimMode());
         EXPECT_EQ(ScrollFx.PendingScrollName, "Door Creation");
       }},
      {"Darkness", {}, {"DarkenRoom"}, true, true, {}, none},
      {"Create Food", {}, {"CreateFood"}, true, true, {}, none},
      {"Summon Undead", {}, {"SummonUndead"}, true, true, {}, none},
      {"Dispel Undead", {}, {}, true, true, {}, none},
      {"Curse Weapon", {}, {}, true, true, {}, none},
      {"*Enchant Armor*", {}, {}, true, true, {}, none},
      {"Curse Armor", {}, {}, true, true, {}, none},
      {"Recharging", {}, {}, false, false, {}, none},
      {"*Enchant Weapon*", {}, {}, true, true, {}, none},
      {"Protection from Evil", {}, {}, true, true, {}, none},
      {"Genocide", {}, {}, true, true, {}, none},
      {"Rune of Protection", {}, {}, true, true, {}, none},
      {"Mass Genocide", {}, {}, true, true, {}, none},
      {"*Destruction*", {}, {}, true, true, {}, none},
      {"light", {}, {}, false, false, {}, none},  // kinds match exactly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The reset clears more than the read needs, so the view, the player's place, call recording
    // and the detect stub are set up again.
    ResetGame();
    View = ViewState{};
    PlaceAndCentre(60, 40);
    RecordPackCalls();
    Effects[Effect::DetectMonsters] = [](const EffectArgs&) {
      RecordPack(ScrollFx.DetectInvisibleOnly ? "DetectMonsters invisible only" : "DetectMonsters");
    };
    const int slot = ReadyScroll(c.kind);
    {
      // The scripted source lives only for the read itself.
      ScriptedRandom r{c.draws};
      ProcessRead();
    }
    EXPECT_EQ(PackRecord(), c.calls);
    EXPECT_EQ(Inventory[slot].Name.empty(), c.usedUp);
    // A used-up scroll takes its single row with it.
    EXPECT_EQ(CurInv.Count(), c.usedUp ? 0 : 1);
    EXPECT_EQ(Screens.InventoryOpen, !c.closed);
    EXPECT_EQ(ScreenShown(), !c.closed);
    if (c.closed) {
      EXPECT_EQ(Prompt(), "");
    }
    // Read mode ends whether the scroll was used up or kept.
    EXPECT_FALSE(Cmd.ReadMode());
    EXPECT_EQ(MessagesShown(), c.messages);
    c.check();
  }
}

TEST_F(ReadTest, AScrollSetsOffItsEffectAsThePlayersScrollInTheLastDirection) {
  // Logs the source, caster, start point, direction and distance each effect was given.
  const auto note = [](const EffectArgs& a) {
    RecordPack(std::string(SourceName(a.Source)) + " caster " + std::to_string(a.Caster) + " from " +
               std::to_string(a.FromX) + "," + std::to_string(a.FromY) + " " + a.Direction + " distance " +
               std::to_string(a.Distance));
  };
  Effects[Effect::TeleportPlayer] = note;
  Effects[Effect::HasteMonsterBeam] = note;
  // The last direction chosen. Both scrolls pass it on even though neither was aimed.
  Cmd.Direction = "downright";
  ReadyScroll("Teleport");
  ProcessRead();
  ReadyScroll("Aggravate Monster");
  ProcessRead();
  // Both effects start at the player's place, 60,40, with caster 0. Teleport gets distance 20 and
  // Aggravate Monster gets 0.
  EXPECT_EQ(PackRecord(), (std::vector<std::string>{"Scroll caster 0 from 60,40 downright distance 20",
                                                    "Scroll caster 0 from 60,40 downright distance 0"}));
}

TEST_F(ReadTest, AnUnidentifiedScrollOfLightLeavesTheOthersOfItsKindUnnamed) {
  ReadyScroll("Light");
  // A second Light scroll, under key 78, still shown only as "Scroll".
  const int other = CarryItem("Scroll", "Scroll of Light", "Scroll", "78");
  ProcessRead();
  EXPECT_TRUE(PackRecorded("LightArea"));
  // Only the read scroll's row goes. The other scroll keeps its unknown name and stays
  // unidentified.
  ASSERT_EQ(CurInv.Count(), 1);
  EXPECT_EQ(CurInv.Row(1)->Text, "Scroll");
  EXPECT_EQ(Inventory[other].Name, "Scroll");
  EXPECT_FALSE(Inventory[other].Identified);
}

TEST_F(ReadTest, WhatIsNoScrollIsRefusedOnThePromptAndStays) {
  const int slot = CarryItem("Apple", "Apple", "Food", "5");
  OpenForReading();
  // Measured on the simulated clock, so the wait takes no real time.
  const uint64_t before = sys->now;
  ProcessRead();
  EXPECT_GE(sys->now - before, 1000u) << "the refusal stays a second";
  EXPECT_EQ(Inventory[slot].Name, "Apple");
  // The refusal closes the screen and clears the prompt, but adds nothing to the message log.
  EXPECT_FALSE(Screens.InventoryOpen);
  EXPECT_EQ(Prompt(), "");
  EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(ReadTest, TeleportLevelGoesOneUpOrDownButNeverLeavesTheDungeon) {
  struct Case {
    int16_t depth;
    long long draw;  // 1 up, 2 down
    int16_t after;
  };
  // Depth 0 goes to 1 either way. At 1, going up stays at 1, and at 25, going down stays at 25.
  // Elsewhere each draw moves one level.
  const Case cases[] = {{0, 1, 1}, {0, 2, 1}, {1, 1, 1}, {1, 2, 2}, {12, 1, 11}, {12, 2, 13}, {25, 2, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.depth) + " draw " + std::to_string(c.draw));
    EmptyPack();
    RecordPackCalls();
    World.CurrentDepth = c.depth;
    // Set so the build can show that the map was forgotten before it ran.
    View.WholeMapKnown = true;
    FeatureCalls.BuildLevel = [] {
      NoteBuild();
      // A level whose one paved square is (50, 30).
      Level.LevelMap.Fill(FixtureCell(NamedTiles.Floor, "Floor", true));
      Level.LevelMap(50, 30).TileID = NamedTiles.SlabFloor;
      Player.PlayerX = 20;
      Player.PlayerY = 20;
    };
    ReadyScroll("Teleport Level");
    {
      // The level, then draws until the paved square: one miss, one hit.
      ScriptedRandom r{c.draw, 1, 1, 40, 20};
      ProcessRead();
    }
    EXPECT_EQ(World.CurrentDepth, c.after);
    // The build is the only outside call, made at the new depth.
    EXPECT_EQ(PackRecord(), std::vector<std::string>{"BuildLevel " + std::to_string(c.after)});
    EXPECT_TRUE(g_build.MapForgotten) << "the display flags are reset before the build";
    EXPECT_EQ(Player.PlayerX, 50);
    EXPECT_EQ(Player.PlayerY, 30);
    EXPECT_FALSE(Arrival.RecentreFall);
    EXPECT_EQ(LabelsWritten()["Depth"], std::to_string(c.after));
    EXPECT_EQ(CurInv.Count(), 0);
    EXPECT_FALSE(Screens.InventoryOpen);
  }
}

TEST_F(ReadTest, ARandomArrivalWithoutAPavedSquareStaysWhereTheBuilderPutThePlayer) {
  // A level with no paved square: the random search finds nowhere to put the player.
  FeatureCalls.BuildLevel = [] {
    Level.LevelMap.Fill(FixtureCell(NamedTiles.Floor, "Floor", true));
    Player.PlayerX = 33;
    Player.PlayerY = 44;
  };
  ReadyScroll("Teleport Level");
  ProcessRead();
  EXPECT_EQ(Player.PlayerX, 33);
  EXPECT_EQ(Player.PlayerY, 44);

  // A paved square with a monster on it is no arrival either.
  EmptyPack();
  FeatureCalls.BuildLevel = [] {
    // Reset first, so the monster list holds only the kobold on the paved square.
    Level = LevelState{};
    Level.LevelMap.Fill(FixtureCell(NamedTiles.Floor, "Floor", true));
    Level.LevelMap(50, 30).TileID = NamedTiles.SlabFloor;
    AddFixtureMonster("Kobold", 50, 30);
    Player.PlayerX = 33;
    Player.PlayerY = 44;
  };
  ReadyScroll("Teleport Level");
  {
    ForcedDraws d;
    d.Always(1, 90, 40).Always(1, 50, 20);
    ProcessRead();
  }
  EXPECT_EQ(Player.PlayerX, 33);
  EXPECT_EQ(Player.PlayerY, 44);
}

TEST_F(ReadTest, WordOfRecallGoesToTheVillageOrBackDown) {
  // The build only records, leaving the village map as it was.
  FeatureCalls.BuildLevel = NoteBuild;
  World.CurrentDepth = 7;
  View.WholeMapKnown = true;
  ReadyScroll("Word-of-Recall");
  ProcessRead();
  EXPECT_EQ(World.CurrentDepth, 0);
  // The build runs at depth 0 and then BeamMeDown, in that order.
  EXPECT_EQ(PackRecord(), (std::vector<std::string>{"BuildLevel 0", "BeamMeDown"}));
  EXPECT_TRUE(g_build.RecallArrival);
  EXPECT_TRUE(g_build.RecentreTeleport);
  EXPECT_TRUE(g_build.MapForgotten);
  // Set for the build and cleared afterwards.
  EXPECT_FALSE(Arrival.RecentreTeleport);
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">You feel yourself drawn upwards."});
  EXPECT_EQ(LabelsWritten()["Depth"], "0");
  EXPECT_EQ(CurInv.Count(), 0);
  EXPECT_FALSE(Screens.InventoryOpen);

  // From the village to the deepest level reached, on a random paved square.
  EmptyPack();
  RecordPackCalls();
  Messages = MessageState{};
  FeatureCalls.BuildLevel = [] {
    NoteBuild();
    // The one paved square, at (80, 50), where the scripted pair below places the player.
    Level.LevelMap(80, 50).TileID = NamedTiles.SlabFloor;
  };
  // The way down goes to the deepest depth reached, here 9.
  Player.DeepestDepth = 9;
  ReadyScroll("Word-of-Recall");
  {
    ScriptedRandom r{70, 40};
    ProcessRead();
  }
  EXPECT_EQ(World.CurrentDepth, 9);
  EXPECT_FALSE(g_build.RecallArrival) << "only the way up asks the village for a random square";
  EXPECT_EQ(Player.PlayerX, 80);
  EXPECT_EQ(Player.PlayerY, 50);
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">You feel yourself drawn downwards."});
}

TEST_F(ReadTest, WordOfRecallInAFreshVillageBuildsTheVillageAgain) {
  Display.MediaFolder = std::string(VEXHOLM_SOURCE_DIR) + "/media";
  // Builds the real level from the media files; BeamMeDown is stubbed out so only the build acts.
  FeatureCalls.BuildLevel = BuildLevel;
  PackCalls.BeamMeDown = [] {};
  World.CurrentDepth = 0;
  Player.DeepestDepth = 0;
  ReadyScroll("Word-of-Recall");
  ProcessRead();
  EXPECT_EQ(World.CurrentDepth, 0);
  EXPECT_GT(Level.MonsterList.size(), 1u) << "the village was built with its people";
  const MapCell& under = Level.LevelMap(Player.PlayerX, Player.PlayerY);
  EXPECT_EQ(under.TileID, NamedTiles.SlabFloor) << "(" << Player.PlayerX << "," << Player.PlayerY << ")";
  EXPECT_TRUE(under.Passable);
}

class EnchantTest : public ReadTest {
 protected:
  // A worn item in slot `letter`, carried under `key`.
  static int Wear(EquipSlot& worn, const std::string& name, const std::string& type, const std::string& key) {
    // Places the item in the first free slot, worn and identified, and copies its name, type and
    // key to the worn entry so the scroll can find the slot from the worn key.
    const int slot = FirstFreeSlot();
    InvItem& it = NewSlotItem(slot);
    it.Name = it.FullName = name;
    it.Type = type;
    it.Quantity = 1;
    it.Used = true;
    it.Identified = true;
    it.ItemKey = key;
    worn.Name = name;
    worn.Type = type;
    worn.ItemKey = key;
    return slot;
  }
};

TEST_F(EnchantTest, AWeaponIsEnchantedByItsBaseNameEvenBelowZero) {
  const int dagger = Wear(EquipWeapon, "Dagger (Bodkin)", "Sword", "900");
  // PTH goes from -2 to -1. The name is printed with "+" before the number, giving "+-1". The
  // value rises from 10 to 60.
  Inventory[dagger].PTH = -2;
  Inventory[dagger].Value = 10;
  const int scroll = ReadyScroll("Enchant Weapon To-Hit");
  ProcessRead();
  EXPECT_EQ(Inventory[dagger].PTH, -1);
  EXPECT_EQ(Inventory[dagger].Name, "Dagger (Bodkin) (+-1) (+0)");
  EXPECT_EQ(Inventory[dagger].FullName, "Dagger (Bodkin) (+-1) (+0)");
  EXPECT_EQ(Inventory[dagger].Value, 60);
  EXPECT_EQ(EquipWeapon.PTH, -1);
  EXPECT_EQ(EquipWeapon.Name, "Dagger (Bodkin) (+-1) (+0)");
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">Your weapon glows strangely for a short while."});
  EXPECT_EQ(Inventory[scroll].Name, "") << "the scroll, not the weapon, is used up";
  // The player's key ends as the scroll's 77, not the weapon's 900.
  EXPECT_EQ(PlayerItemKey, "77");
  EXPECT_FALSE(Screens.InventoryOpen);

  // Again for damage: the name is made afresh from the base.
  EmptyPack();
  Messages = MessageState{};
  // Starting from PTH 1 and PTD 2, the damage scroll raises PTD to 3. The name is rebuilt as
  // "Sabre (+1) (+3)" rather than having a suffix appended.
  const int sword = Wear(EquipWeapon, "Sabre (+1) (+2)", "Sword", "901");
  Inventory[sword].PTH = 1;
  Inventory[sword].PTD = 2;
  ReadyScroll("Enchant Weapon To-Dam");
  ProcessRead();
  EXPECT_EQ(Inventory[sword].Name, "Sabre (+1) (+3)");
  EXPECT_EQ(EquipWeapon.PTD, 3);
}

TEST_F(EnchantTest, ACursedOrMissingWeaponUsesTheScrollUpForNothing) {
  const int dagger = Wear(EquipWeapon, "Dagger (Bodkin)", "Sword", "900");
  Inventory[dagger].Cursed = true;
  ReadyScroll("Enchant Weapon To-Hit");
  // A cursed weapon gains nothing, but the scroll is still used up and its row removed.
  ProcessRead();
  EXPECT_EQ(Inventory[dagger].PTH, 0);
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">Your weapon suddenly heats up!"});
  EXPECT_EQ(CurInv.Count(), 0);

  struct Case {
    const char* what;
    std::function<void()> worn;
    std::vector<std::string> messages;
  };
  // With no weapon, a wand, or a worn key that no slot holds, the scroll is used up and the screen
  // closes. Only the lost key adds a message.
  const Case cases[] = {
      {"nothing wielded", [] { EquipWeapon = EquipSlot{}; }, {}},
      {"a wand wielded", [] { Wear(EquipWeapon, "Wand", "Wand", "902"); }, {}},
      {"a weapon whose key no slot holds",
       [] {
         EquipWeapon.Name = "Spear";
         EquipWeapon.Type = "Pole";
         EquipWeapon.ItemKey = "lost";
       },
       {">GetInvRefNum ERROR : Could not find item in inventory !!!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyPack();
    Messages = MessageState{};
    c.worn();
    const int scroll = ReadyScroll("Enchant Weapon To-Hit");
    ProcessRead();
    EXPECT_EQ(Inventory[scroll].Name, "");
    EXPECT_EQ(MessagesShown(), c.messages);
    EXPECT_FALSE(Screens.InventoryOpen);
  }
}

TEST_F(EnchantTest, UnidentifiedArmourGainsItsBonusUnderItsOldName) {
  for (bool identified : {false, true}) {
    SCOPED_TRACE(identified ? "identified" : "unidentified");
    EmptyPack();
    Messages = MessageState{};
    const int armour = Wear(EquipArmor, "Soft Leather Armor", "Armor", "910");
    // FullName always gains "(+1)". Name and the value's rise from 18 to 68 follow only when the
    // armour is identified.
    Inventory[armour].Identified = identified;
    Inventory[armour].Value = 18;
    EquipArmor.AC = 8;
    ReadyScroll("Enchant Armor");
    ProcessRead();
    EXPECT_EQ(Inventory[armour].PAC, 1);
    EXPECT_EQ(Inventory[armour].FullName, "Soft Leather Armor (+1)");
    EXPECT_EQ(Inventory[armour].Name, identified ? "Soft Leather Armor (+1)" : "Soft Leather Armor");
    EXPECT_EQ(Inventory[armour].Value, identified ? 68 : 18);
    EXPECT_EQ(EquipArmor.PAC, 1);
    // 9 plus the armour's AC of 8 plus the new bonus of 1 gives 18, and the AC label shows the
    // same.
    EXPECT_EQ(Player.ArmourClass, 9 + 8 + 1);
    EXPECT_EQ(LabelsWritten()["AC"], "18");
    EXPECT_EQ(MessagesShown(), std::vector<std::string>{">Your armor glows strangely for a short while."});
    EXPECT_EQ(CurInv.Count(), 0);
  }
}

}  // namespace
}  // namespace vx
