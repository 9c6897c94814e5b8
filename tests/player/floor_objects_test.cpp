/*
 * Tests picking up objects from the floor by direction, dropping them, buying into a pack slot and
 * finding the object on a square. Each Get sets the pending Get command and calls GetInDirection
 * with a ScriptedRandom, so the monster refusals and the keys of new rows can be predicted. In
 * these tests the key is the second draw plus the first, so {7, 1000} gives "1007". A level object
 * whose LevelX and LevelY are both zero has been taken off the floor; the player stands at 60,40,
 * so "right" looks at 61,40 and "left" at 59,40.
 */
#include "player/floor_objects.h"
#include "player/find_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "kit/scripted_random.h"
#include "level_fixture.h"
#include "player/cells.h"
#include "player/item_names.h"
#include "player/pack.h"
#include "player/pack_test.h"
#include "player/player.h"
#include "player/screens.h"
#include "treasure/treasure.h"

namespace vx {
namespace {

class FloorTest : public PackTest {
 protected:
  // G, then the direction: the key of the new row (if any) comes from the
  // scripted draws `key` (RandomInt(256), then RandomIntLong).
  static void Get(const std::string& direction, const std::vector<long long>& draws = {}) {
    // The scripted draws hold only for this call; a test with no draws expects none to be made.
    ScriptedRandom r{draws};
    Cmd.Pending.Set(PendingCommand::Get);
    GetInDirection(direction);
  }
  static void FillPack() {
    // Fills every pack slot from 1 to kPackSlots with a spike keyed "k1", "k2" and so on.
    for (int i = 1; i <= kPackSlots; ++i) CarryItem("Iron Spike", "Iron Spike", "Spike", "k" + std::to_string(i));
  }
  static const LevelObject& Obj(int i) { return Level.LevelObjectList[static_cast<size_t>(i)]; }
  // A taken object keeps its list entry, with both coordinates set to zero.
  static bool OnFloor(int i) { return Obj(i).LevelX != 0 || Obj(i).LevelY != 0; }
};

TEST_F(FloorTest, AMonsterInTheWayIsRefusedWithOneOfFourWords) {
  const char* const refusals[] = {">Eeew ! It's too ugly !", ">Are you nuts ?!", ">Come on...",
                                  ">Excited, aren't we ?"};
  for (int k = 1; k <= 4; ++k) {
    Level = LevelState{};
    FloorEverywhere();
    Messages = MessageState{};
    const int potion = LayObject(61, 39, "Red Potion", "Red Potion of Healing", "Potion");
    AddFixtureMonster("Kobold", 61, 39);
    // The first draw picks the refusal: k from 1 to 4 gives refusals[k - 1].
    Get("upright", {k});
    EXPECT_EQ(MessagesShown(), std::vector<std::string>{refusals[k - 1]});
    EXPECT_FALSE(Cmd.GetMode());
    EXPECT_TRUE(OnFloor(potion));
    EXPECT_EQ(CurInv.Count(), 0);
  }
  // A refused pick-up does not record the level's objects, which a successful one does (see the
  // full-pack test).
  EXPECT_FALSE(PackRecorded("LevelObjects")) << "a refusal takes no monsters' turn";
}

TEST_F(FloorTest, NothingThereEndsTheCommandAndAStrangeWordLeavesItWaiting) {
  Get("left");
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">There is nothing here !"});
  EXPECT_FALSE(Cmd.GetMode());

  Messages = MessageState{};
  LayObject(60, 40, "Apple", "Apple", "Food");  // under the player, not next to it
  // "north" is not one of the direction words, so nothing is looked at, nothing is said and Get
  // stays pending.
  Get("north");
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_TRUE(Cmd.GetMode()) << "only the eight words end the command";
}

TEST_F(FloorTest, TooHeavyIsRefusedPastTheCapacityButRingsAndScrollsAlwaysFit) {
  struct Case {
    const char* type;
    int32_t weight;
    bool taken;
  };
  const Case cases[] = {
      {"Sword", 1500, false}, {"Sword", 1000, true}, {"Armor", 1001, false}, {"Ring", 9000, true},
      {"Amulet", 9000, true}, {"Scroll", 9000, true}, {"Gem", 9000, true},   {"Food", 1500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.weight));
    EmptyPack();
    Level = LevelState{};
    FloorEverywhere();
    Messages = MessageState{};
    // With 19 already carried, a 1000-weight sword is taken while 1001 and 1500 are refused;
    // rings, amulets, scrolls and gems at 9000 are all taken.
    Player.CarriedWeight = 19;
    const int i = LayObject(61, 40, "Thing", "Thing", c.type, c.weight);
    // Draws are given only to the cases that are taken, since only a new row uses them.
    Get("right", c.taken ? std::vector<long long>{1, 1000} : std::vector<long long>{});
    EXPECT_EQ(OnFloor(i), !c.taken);
    EXPECT_EQ(CurInv.Count(), c.taken ? 1 : 0);
    EXPECT_FALSE(Cmd.GetMode());
    if (!c.taken) {
      EXPECT_EQ(MessagesShown(),
                std::vector<std::string>{">You strain your puny muscles to no avail. It is too heavy for you."});
    }
  }
}

TEST_F(FloorTest, AFullPackTakesOnlyGoldCoinsAndNeverLosesAnItem) {
  FillPack();
  PackFull = true;
  const int coins = LayObject(61, 40, "Gold Coins", "Gold Coins", "Gold");
  // The pile is worth 2, below the floor of 3.
  Level.LevelObjectList[static_cast<size_t>(coins)].Value = 2;
  Player.GoldPieces = 20;
  Get("right");
  EXPECT_FALSE(OnFloor(coins));
  EXPECT_EQ(Player.GoldPieces, 23) << "a pile worth less than 3 gives 3";
  EXPECT_EQ(LabelsWritten()["Gold"], "23");
  EXPECT_EQ(MessagesShown(), (std::vector<std::string>{">You pick up 3 gold.", ">You pick up the Gold Coins"}));
  EXPECT_EQ(TimesPlayed("Gold"), 1);
  EXPECT_EQ(CurInv.Count(), kPackSlots) << "gold never enters the pack";
  EXPECT_TRUE(PackRecorded("LevelObjects"));

  // Other gold, or anything else, waits for a free slot.
  Messages = MessageState{};
  // Only Gold Coins are taken into a full pack; a Gold Nugget, though typed Gold, is refused.
  const int nugget = LayObject(59, 40, "Gold Nugget", "Gold Nugget", "Gold");
  Get("left");
  EXPECT_TRUE(OnFloor(nugget));
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">You have no more space in your pack."});

  // A full pack that PackFull has not caught up with still refuses: the
  // object stays on the floor and no row is made without a slot.
  Messages = MessageState{};
  // Every slot is still in use; the pick-up finds no free slot, refuses, and sets PackFull again.
  PackFull = false;
  const int apple = LayObject(60, 41, "Apple", "Apple", "Food");
  Get("down");
  EXPECT_TRUE(OnFloor(apple));
  EXPECT_EQ(CurInv.Count(), kPackSlots);
  EXPECT_TRUE(PackFull);
  EXPECT_FALSE(Cmd.GetMode());
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">You have no more space in your pack."});
}

TEST_F(FloorTest, RemainsAreNotTaken) {
  for (const char* type : {"Cadaver", "Blood", "Vomit"}) {
    Messages = MessageState{};
    Level = LevelState{};
    FloorEverywhere();
    const int i = LayObject(61, 40, "Dead Kobold", "Dead Kobold", type);
    Get("right");
    EXPECT_TRUE(OnFloor(i)) << type;
    // Cadaver, Blood and Vomit objects are refused and set PickUpRefused.
    EXPECT_TRUE(PickUpRefused);
    EXPECT_EQ(MessagesShown(), std::vector<std::string>{">Tempting, but no."});
  }
}

TEST_F(FloorTest, AKnownKindIsNamedInFullAndAnUnknownOneByItsLooks) {
  const int16_t healing = FindMagicKind("Healing", "Potion");
  // FindMagicKind returns 0 when it finds no such kind, so the test stops there.
  ASSERT_NE(healing, 0);
  MagicTres[healing].Known = true;
  const int known = LayObject(61, 40, "Red Potion", "Red Potion of Healing", "Potion", 400, false);
  const int unknown = LayObject(59, 40, "Red Potion", "Red Potion of Sleep", "Potion", 400, false);
  const int gem = LayObject(60, 41, "Ruby", "Ruby of Fire", "Gem", 10, false);

  Get("right", {7, 1000});
  ASSERT_EQ(CurInv.Count(), 1);
  EXPECT_EQ(CurInv.Row(1)->Text, "Red Potion of Healing");
  EXPECT_EQ(CurInv.Row(1)->Icon, "Red Potion") << "the picture of the base name";
  // The draws {7, 1000} give the key "1007".
  EXPECT_EQ(CurInv.Row(1)->SubItem(kKeySubItem), "1007");
  // The last slot filled is the one before the first free slot.
  const int slot = FirstFreeSlot() - 1;
  EXPECT_EQ(Inventory[slot].Name, "Red Potion of Healing");
  EXPECT_TRUE(Inventory[slot].Identified);
  EXPECT_EQ(Inventory[slot].ItemKey, "1007");
  // Picking up a known kind also renames the floor object.
  EXPECT_EQ(Obj(known).Name, "Red Potion of Healing") << "the floor object learned its name too";
  EXPECT_EQ(MessagesShown().back(), ">You pick up the Red Potion of Healing");
  EXPECT_EQ(TimesPlayed("PickUp"), 1);

  Get("left", {1, 5000});
  EXPECT_EQ(CurInv.Row(2)->Text, "Red Potion");
  EXPECT_EQ(Inventory[slot + 1].Name, "Red Potion");
  // An unknown kind is named by its looks in the slot and the row, while FullName keeps the true
  // name.
  EXPECT_EQ(Inventory[slot + 1].FullName, "Red Potion of Sleep");
  EXPECT_FALSE(Inventory[slot + 1].Identified);
  EXPECT_TRUE(Obj(unknown).LevelX == 0);

  // A gem is known at once, though its row keeps the floor's name.
  Get("down", {1, 6000});
  EXPECT_EQ(CurInv.Row(3)->Text, "Ruby");
  EXPECT_EQ(Inventory[slot + 2].Name, "Ruby of Fire");
  EXPECT_TRUE(Inventory[slot + 2].Identified);
  EXPECT_FALSE(OnFloor(gem));
}

TEST_F(FloorTest, TheRowsPictureIsFoundByTheNameThatComesFirst) {
  // Into an empty list the row is named first and pictured by the base of
  // that name; later rows are pictured first, from the name without charges.
  LayObject(61, 40, "Staff (x10)", "Staff (x10)", "Digging");
  Get("right", {1, 1000});
  // The base of "Staff (x10)" has no picture, so the first row gets kNoPictureKey.
  EXPECT_EQ(CurInv.Row(1)->Icon, kNoPictureKey);
  LayObject(59, 40, "Staff (x10)", "Staff (x10)", "Digging");
  Get("left", {1, 2000});
  // For the second row the "(x10)" is cut first, so "Staff" is found, while the row's text keeps
  // the count.
  EXPECT_EQ(CurInv.Row(2)->Icon, "Staff");
  EXPECT_EQ(CurInv.Row(2)->Text, "Staff (x10)");
  LayObject(60, 41, "Pint of Ale", "Pint of Ale", "Ale");
  Get("down", {1, 3000});
  EXPECT_EQ(CurInv.Row(3)->Icon, "Pint of Ale") << "the ale is sought by its whole name";
}

TEST_F(FloorTest, ADroppedItemComesBackWithANewKeyAndKeepsItsCurseAndBonuses) {
  const int sword = LayObject(61, 40, "Sabre", "Sabre (+2) (-3)", "Sword", 1200, true);
  {
    LevelObject& o = Level.LevelObjectList[static_cast<size_t>(sword)];
    o.PTH = 2;
    o.PTD = -3;
    o.Cursed = true;
    o.CurseKind = "Weakness";
    o.ModSTR = -2;
    // A spare bonus of 4 on the floor object, which the pick-up must not copy.
    o.SpareBonus = 4;
    o.Value = 55;
  }
  Player.CarriedWeight = 0;
  // The draws {3, 4000} give the key "4003".
  Get("right", {3, 4000});
  ASSERT_EQ(CurInv.Count(), 1);
  const int slot = 1;
  EXPECT_EQ(Inventory[slot].ItemKey, "4003");
  EXPECT_EQ(Inventory[slot].Name, "Sabre (+2) (-3)") << "identified: the slot takes the full name";
  // The row shows the floor object's Name, while the slot takes the FullName.
  EXPECT_EQ(CurInv.Row(1)->Text, "Sabre");
  EXPECT_EQ(Inventory[slot].SpareBonus, 0) << "a pick-up copies no spare bonus";
  EXPECT_EQ(Player.CarriedWeight, 1);

  // Step onto the square the sword lay on and drop it there.
  MovePlayerBy(1, 0);
  Messages = MessageState{};
  SelectedInvRow = 1;
  // The drop uses the list entry at NextObjectIndex and moves NextObjectIndex on by one.
  const int16_t next = Level.NextObjectIndex;
  DropObject();
  ASSERT_EQ(Level.NextObjectIndex, next + 1);
  const LevelObject& dropped = Obj(next);
  EXPECT_EQ(dropped.Name, "Sabre");
  EXPECT_EQ(dropped.FullName, "Sabre (+2) (-3)");
  // A dropped object has no item key; it gets a new one when it is picked up again.
  EXPECT_EQ(dropped.ItemKey, "");
  EXPECT_EQ(dropped.LevelX, 61);
  EXPECT_EQ(dropped.LevelY, 40);
  EXPECT_EQ(dropped.PlayfieldX, View.PFPlayerX);
  EXPECT_EQ(dropped.TileID, GetTileIndex("Sabre"));
  EXPECT_EQ(dropped.TileUnder, NamedTiles.Floor);
  EXPECT_TRUE(dropped.Cursed);
  EXPECT_EQ(dropped.CurseKind, "Weakness");
  EXPECT_EQ(dropped.PTH, 2);
  EXPECT_EQ(dropped.PTD, -3);
  EXPECT_EQ(dropped.ModSTR, -2);
  EXPECT_TRUE(dropped.Identified);
  EXPECT_EQ(CurInv.Count(), 0);
  // The slot's name is blanked, the pack is no longer full and the carried weight goes back to 0.
  EXPECT_EQ(Inventory[slot].Name, "");
  EXPECT_FALSE(PackFull);
  EXPECT_EQ(Player.CarriedWeight, 0);
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">You drop the Sabre."});
  EXPECT_EQ(TimesPlayed("Thud"), 1);

  MovePlayerBy(-1, 0);
  // Picking the sword up again gives the new key "7009" to both the slot and the row, and its
  // curse and bonuses come back with it.
  Get("right", {9, 7000});
  EXPECT_EQ(Inventory[slot].ItemKey, "7009");
  EXPECT_EQ(CurInv.Row(1)->SubItem(kKeySubItem), "7009");
  EXPECT_TRUE(Inventory[slot].Cursed);
  EXPECT_EQ(Inventory[slot].CurseKind, "Weakness");
  EXPECT_EQ(Inventory[slot].PTH, 2);
  EXPECT_EQ(Inventory[slot].PTD, -3);
  EXPECT_EQ(Inventory[slot].ModSTR, -2);
}

TEST_F(FloorTest, ADropIsRefusedOnATakenSquareWithNothingChosenOrWithALostKey) {
  CarryItem("Apple", "Apple", "Food", "111");
  SelectedInvRow = 1;
  Cmd.Pending.Set(PendingCommand::Drop);
  // The bread lies on the player's own square, 60,40, so the drop there is refused and drop mode
  // ends.
  LayObject(60, 40, "Bread", "Bread", "Food");
  DropObject();
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">There already is an object here !"});
  EXPECT_FALSE(Cmd.DropMode());
  EXPECT_EQ(CurInv.Count(), 1);

  // A square where a taken object once lay is free.
  Level.LevelObjectList.back().LevelX = Level.LevelObjectList.back().LevelY = 0;
  Messages = MessageState{};
  // There is no row 2.
  SelectedInvRow = 2;
  DropObject();
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">You have nothing to drop !"});

  Messages = MessageState{};
  // The row now names no pack slot, so two error messages are shown, no object is added and the
  // row stays.
  CurInv.Row(1)->SubItem(kKeySubItem) = "999";
  SelectedInvRow = 1;
  const size_t objects = Level.LevelObjectList.size();
  DropObject();
  EXPECT_EQ(MessagesShown(), (std::vector<std::string>{">GetInvRefNum ERROR : Could not find item in inventory !!!",
                                                       ">Error : could not find item name !!!"}));
  EXPECT_EQ(Level.LevelObjectList.size(), objects);
  EXPECT_EQ(CurInv.Count(), 1);

  Messages = MessageState{};
  CurInv.Row(1)->SubItem(kKeySubItem) = "111";
  DropObject();
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">You drop the Apple."});
}

TEST_F(FloorTest, AShopRowIsCopiedAsBoughtAndAPickUpOverwritesWhatASlotHeld) {
  // A slot freed by use keeps old fields; the new item must not inherit them.
  const int slot = CarryItem("Scroll", "Scroll of Curse Armor", "Scroll", "1");
  // Values set on the slot before it is freed, to see whether the purchase clears them.
  Inventory[slot].Charges = 7;
  Inventory[slot].SpareBonus = 3;
  // PlayerItemKey and the selected row name the item that RemoveFromCurInv takes out.
  PlayerItemKey = "1";
  SelectedInvRow = 1;
  RemoveFromCurInv();
  // Freeing the slot leaves its Charges in place.
  ASSERT_EQ(Inventory[slot].Charges, 7);

  LevelObject stock;
  stock.Name = stock.FullName = "Leather Gloves";
  stock.Type = "Gloves";
  stock.PAC = 2;
  stock.Cursed = true;
  stock.Level = 4;
  stock.SpareFlag = true;
  stock.Value = 40;
  // The purchase takes its key from the row at NewInvRow, here "555".
  CurInv.Add().SubItem(kKeySubItem) = "555";
  NewInvRow = CurInv.Count();
  // The name passed in replaces the stock's name in both Name and FullName; the last argument
  // becomes Quantity.
  AddShopItemToInventory(stock, "Leather Gloves (+2)", 1);
  const InvItem& it = Inventory[slot];
  EXPECT_EQ(it.Name, "Leather Gloves (+2)");
  EXPECT_EQ(it.FullName, "Leather Gloves (+2)");
  EXPECT_EQ(it.PAC, 2);
  EXPECT_EQ(it.Value, 40);
  EXPECT_TRUE(it.SpareFlag);
  EXPECT_FALSE(it.Cursed) << "a purchase copies no curse";
  // The stock's level of 4 is not copied; PAC, Value and SpareFlag are.
  EXPECT_EQ(it.Level, 0);
  EXPECT_EQ(it.Charges, 0);
  EXPECT_EQ(it.SpareBonus, 0);
  EXPECT_TRUE(it.Identified);
  EXPECT_EQ(it.Quantity, 1);
  EXPECT_EQ(it.ItemKey, "555");
}

TEST_F(FloorTest, FindObjectAtGivesTheFirstObjectOnTheSquareOrNoTile) {
  const int bread = LayObject(62, 40, "Bread", "Bread", "Food");
  LayObject(62, 40, "Apple", "Apple", "Food");
  Cmd.TargetX = 62;
  Cmd.TargetY = 40;
  FindObjectAt();
  // Both objects lie on 62,40, and the bread, laid first, is the one found.
  EXPECT_EQ(Cmd.TargetObject, bread);
  EXPECT_EQ(Cmd.TargetObjectTile, GetTileIndex("Bread"));

  Cmd.TargetX = 63;
  FindObjectAt();
  // A miss sets the tile to 0 but leaves TargetObject alone, so only the tile tells a hit from a
  // miss.
  EXPECT_EQ(Cmd.TargetObjectTile, 0);
  EXPECT_EQ(Cmd.TargetObject, bread) << "a miss keeps the last answer";

  // Element 0 counts as an object when it lies on the square.
  Level.LevelObjectList[0].LevelX = 63;
  Level.LevelObjectList[0].LevelY = 40;
  Level.LevelObjectList[0].TileID = GetTileIndex("Apple");
  FindObjectAt();
  // The search includes index 0, so TargetObject 0 with a nonzero tile is a hit.
  EXPECT_EQ(Cmd.TargetObject, 0);
  EXPECT_EQ(Cmd.TargetObjectTile, GetTileIndex("Apple"));
}

}  // namespace
}  // namespace vx
