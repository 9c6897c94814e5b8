/*
 * Checks the pack routines against a table of every item field. Each freeing routine must blank
 * exactly its own field set, lookups by key act on the lowest matching slot, and missing keys
 * return failure values without indexing any table. The load, column widths, new item keys and
 * worn-slot lookups are each pinned to worked numbers. Fields() lets FullItem build a record with
 * no blank field, and lets ChangedFields compare two records field by field as text. Carry keeps a
 * slot and its pack-list row in step through a shared key, which the routines reach through
 * PlayerItemKey, SelectedInvRow and FoundInvSlot.
 */
#include "player/pack.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kit/scripted_random.h"
#include "core/state.h"
#include "game_test.h"
#include "player/cells.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"
#include "shops/shops.h"

namespace vx {
namespace {

// Every field of a pack slot in record order: how to fill it with a value
// that is not its blank one, and how to read it back as text.
struct Field {
  // Spelled exactly as the member, so the expected sets in the tests can name fields as plain
  // strings.
  const char* name;
  // Writes a value that differs from the blank record's, so the field shows up as changed when a
  // routine blanks it.
  std::function<void(InvItem&)> fill;
  // Renders the field as text so fields of every type compare the same way.
  std::function<std::string(const InvItem&)> show;
};
// Text fields get "x" followed by the field name, so each holds a distinct, non-empty value.
#define VX_TEXT(f) Field{#f, [](InvItem& i) { i.f = "x" #f; }, [](const InvItem& i) { return i.f; }}
// Numbers get 7; the first test asserts that this differs from every blank value.
#define VX_NUM(f) Field{#f, [](InvItem& i) { i.f = 7; }, [](const InvItem& i) { return std::to_string(i.f); }}
// Flags become true and read back as "T" or "F".
#define VX_FLAG(f) Field{#f, [](InvItem& i) { i.f = true; }, [](const InvItem& i) { return std::string(i.f ? "T" : "F"); }}

// Built once, on the first call. A field left out of this list would go unchecked by every test
// that compares records.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      VX_TEXT(Name),        VX_TEXT(FullName),     VX_TEXT(Type),         VX_NUM(DamRoll),      VX_NUM(DamSides),
      VX_NUM(PTH),          VX_NUM(PTD),           VX_NUM(PAC),           VX_NUM(AC),           VX_TEXT(SpareText),
      VX_NUM(Charges),      VX_FLAG(SustainAll),   VX_FLAG(SeeInv),       VX_FLAG(SlayUndead),  VX_FLAG(SlayEvil),
      VX_FLAG(SlayAnimal),  VX_FLAG(SlayDragon),   VX_FLAG(FrostBrand),   VX_FLAG(FlameTongue), VX_FLAG(ResistCold),
      VX_FLAG(ResistAcid),  VX_FLAG(ResistFire),   VX_FLAG(ResistLightning), VX_FLAG(Stealthy), VX_FLAG(FeatherFall),
      VX_FLAG(FreeAction),  VX_FLAG(Regeneration), VX_NUM(SenseRadius),   VX_NUM(SpareBonus),   VX_NUM(ModSTR),
      VX_NUM(ModINT),       VX_NUM(ModWIS),        VX_NUM(ModCON),        VX_NUM(ModDEX),       VX_NUM(ModCHA),
      VX_NUM(StealthBonus), VX_NUM(SearchBonus),   VX_FLAG(SustainSTR),   VX_FLAG(SustainCON),  VX_FLAG(SustainWIS),
      VX_FLAG(SustainDEX),  VX_FLAG(SustainCHA),   VX_FLAG(SustainINT),   VX_FLAG(ImmuneFire),  VX_FLAG(ImmuneAcid),
      VX_FLAG(ImmuneCold),  VX_FLAG(DespairFlag),  VX_FLAG(Aggravation),  VX_FLAG(BlindCurse),  VX_NUM(SpeedBonus),
      VX_NUM(Weight),       VX_FLAG(Cursed),       VX_TEXT(CurseKind),    VX_NUM(SpareNumber),  VX_FLAG(SpareFlag),
      VX_NUM(Quantity),     VX_FLAG(Used),         VX_FLAG(Identified),   VX_TEXT(Passable),    VX_NUM(Level),
      VX_NUM(Value),        VX_TEXT(ItemKey)};
  return fields;
}
#undef VX_TEXT
#undef VX_NUM
#undef VX_FLAG

// An item with every field set to something other than blank.
InvItem FullItem(const std::string& key) {
  InvItem it;
  // Fills every field first. The key is set afterwards, so the caller chooses which key the
  // routines will search for.
  for (const Field& f : Fields()) f.fill(it);
  it.ItemKey = key;
  return it;
}

// The fields whose value differs between two records.
std::set<std::string> ChangedFields(const InvItem& before, const InvItem& after) {
  std::set<std::string> changed;
  // Compares through show, so a routine counts as changing a field only if its text form differs.
  // The sorted set compares directly with a Case's expected set.
  for (const Field& f : Fields())
    if (f.show(before) != f.show(after)) changed.insert(f.name);
  return changed;
}

// Unions several name sets; a name repeated across parts appears once.
std::set<std::string> Join(std::initializer_list<std::set<std::string>> parts) {
  std::set<std::string> all;
  for (const auto& p : parts) all.insert(p.begin(), p.end());
  return all;
}

// Blanked by three of the four freeing routines. RemoveInvItem blanks Name, Type and ItemKey but
// keeps FullName.
const std::set<std::string> kIdentity = {"Name", "FullName", "Type", "ItemKey"};
// The magical properties and stat modifiers. RemoveFromCurInv and RemoveSoldItem blank them all;
// the other two routines leave them.
const std::set<std::string> kProperties = {
    "SustainAll", "SeeInv",      "SlayUndead",   "SlayEvil",    "SlayAnimal", "SlayDragon", "FrostBrand",
    "FlameTongue", "ResistCold", "ResistAcid",   "ResistFire",  "ResistLightning", "Stealthy", "FeatherFall",
    "FreeAction", "Regeneration", "SenseRadius", "ModSTR",      "ModINT",     "ModWIS",     "ModCON",
    "ModDEX",     "ModCHA",      "StealthBonus", "SearchBonus", "SustainSTR", "SustainCON", "SustainWIS",
    "SustainDEX", "SustainCHA",  "SustainINT",   "ImmuneFire",  "ImmuneAcid", "ImmuneCold", "SpeedBonus"};

// The helpers are static because they only read and write the global pack tables.
class PackTest : public GameTest {
 protected:
  // A carried item in `slot` with its pack-list row appended.
  static void Carry(int slot, const std::string& name, const std::string& key, const std::string& type = "Potion") {
    // Writes into the slot without clearing it first, so any field set earlier in that slot
    // survives.
    InvItem& it = Inventory[slot];
    it.Name = it.FullName = name;
    it.Type = type;
    it.ItemKey = key;
    it.Quantity = 1;
    // The row's text is the name and its key sub-item is the key; the routines match a row to its
    // slot through that key.
    ListRow& row = CurInv.Add();
    row.Text = name;
    row.SubItem(kKeySubItem) = key;
  }
  // Row texts in list order, used to see which row a removal took out.
  static std::vector<std::string> RowTexts() {
    std::vector<std::string> texts;
    for (const ListRow& r : CurInv.Rows) texts.push_back(r.Text);
    return texts;
  }
  // A slot counts as free by an empty Name alone, whatever its other fields still hold.
  static int FreeSlots() {
    int n = 0;
    for (const InvItem& it : Inventory) n += it.Name.empty() ? 1 : 0;
    return n;
  }
};

TEST_F(PackTest, EachFreeingRoutineBlanksExactlyItsOwnFields) {
  struct Case {
    const char* routine;
    std::function<void()> run;
    std::set<std::string> blanked;
  };
  // For each routine, the exact set of fields it must return to blank.
  const Case cases[] = {
      {"RemoveFromCurInv", [] { RemoveFromCurInv("ignored"); },
       Join({kIdentity, kProperties,
             {"CurseKind", "PTH", "PTD", "PAC", "DespairFlag", "Aggravation", "Cursed", "SpareNumber"}})},
      {"RemoveSoldItem", [] { RemoveSoldItem(); },
       Join({kIdentity, kProperties,
             {"SpareText", "Passable", "DamRoll", "DamSides", "PTH", "PTD", "PAC", "AC", "Charges", "SpareBonus",
              "SpareFlag", "Level", "Value", "Weight", "Identified", "Used"}})},
      {"RemoveInvItem", [] { RemoveInvItem(); },
       {"Name", "Type", "ItemKey", "Passable", "Quantity", "Cursed", "DamRoll", "DamSides", "Identified", "Used",
        "Weight"}},
      {"ClearInventory", [] { ClearInventory(); },
       Join({kIdentity,
             {"Passable", "Quantity", "Cursed", "DamRoll", "DamSides", "Identified", "Used", "Weight"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    // Each case starts from a fresh game, because every run frees the slot and drops the row.
    ResetAll();
    const InvItem full = FullItem("501");
    // Guards the table itself: a filler that wrote its field's blank value would make that field
    // invisible to every check below.
    ASSERT_EQ(ChangedFields(InvItem{}, full).size(), Fields().size());
    // Slot 4 holds key 501, and one row carries the same key. Row 1, the player's key and the
    // found slot all point at it, so every routine can reach it.
    Inventory[4] = full;
    CurInv.Add().SubItem(kKeySubItem) = "501";
    SelectedInvRow = 1;
    PlayerItemKey = "501";
    FoundInvSlot = 4;
    c.run();
    // An exact set, so blanking one field too many or too few fails the case.
    EXPECT_EQ(ChangedFields(full, Inventory[4]), c.blanked);
    for (const Field& f : Fields()) {
      if (!c.blanked.count(f.name)) continue;
      // Blanked fields must equal the blank record's value, except Passable after RemoveInvItem.
      const std::string want = std::string(c.routine) == "RemoveInvItem" && std::string(f.name) == "Passable"
                                   ? "False"  // what a spent spike's slot holds
                                   : f.show(InvItem{});
      EXPECT_EQ(f.show(Inventory[4]), want) << f.name;
    }
    // Every routine also drops the one row and leaves PackFull false.
    EXPECT_EQ(CurInv.Count(), 0);
    EXPECT_FALSE(PackFull);
  }
}

TEST_F(PackTest, TwoSlotsWithOneKeyActOnTheLowerSlotOnly) {
  Carry(3, "Potion of Healing", "77");
  Carry(7, "Potion of Sleep", "77");
  Inventory[3].Value = 40;
  Inventory[7].Value = 5;
  Inventory[7].Identified = true;
  PlayerItemKey = "77";
  // Key 77 is in slots 3 and 7. Every lookup answers from slot 3: value 40, its name, and its
  // unset Identified flag. The row lookup gives row 1, the first row added.
  EXPECT_EQ(GetInvRefNum(), 3);
  EXPECT_EQ(GetInvValueByKey(), 40);
  EXPECT_EQ(GetInvFullNameByKey(), "Potion of Healing");
  EXPECT_FALSE(CheckInvID());
  EXPECT_EQ(GetListRefNum("77"), 1);

  SelectedInvRow = 1;
  // Removing row 1 frees slot 3, after which the same key resolves to slot 7.
  RemoveFromCurInv();
  EXPECT_EQ(Inventory[3].Name, "");
  EXPECT_EQ(Inventory[7].Name, "Potion of Sleep");
  // Now the upper slot answers.
  EXPECT_EQ(GetInvRefNum(), 7);
  EXPECT_EQ(GetInvValueByKey(), 5);
  EXPECT_TRUE(CheckInvID());
}

TEST_F(PackTest, AnEmptyKeyFindsTheFirstFreeSlot) {
  Carry(1, "Iron Spike", "11", "Spike");
  Carry(2, "Scroll", "12", "Scroll");
  PlayerItemKey = "";
  // Slots 1 and 2 are filled, so the empty-key lookup lands on slot 3, the same slot FirstFreeSlot
  // gives.
  EXPECT_EQ(GetInvRefNum(), 3);
  EXPECT_EQ(FirstFreeSlot(), 3);
}

TEST_F(PackTest, MissingKeysAndNamesAnswerTheirFailureValuesWithoutIndexing) {
  Carry(1, "Scroll", "12", "Scroll");
  PlayerItemKey = "999999";
  // Preset to 5 so the test can see that a failed name search leaves it alone.
  FoundInvSlot = 5;
  // The failed key lookup returns kNoSlot and writes a red error line as message 1.
  EXPECT_EQ(GetInvRefNum(), kNoSlot);
  EXPECT_EQ(MessageLines[1].Text, ">GetInvRefNum ERROR : Could not find item in inventory !!!");
  EXPECT_EQ(MessageLines[1].Colour, "Red");
  EXPECT_EQ(GetListRefNum("999999"), kNoRow);
  EXPECT_EQ(GetInvValueByKey(), kNoValue);
  EXPECT_EQ(GetInvFullNameByKey(), "None!");
  EXPECT_FALSE(CheckInvID());
  EXPECT_EQ(GetInvTypeByName("Potion"), "None!");
  // Name lookups go by Name: only slot 1's "Scroll" matches, and its type comes back.
  EXPECT_EQ(GetInvTypeByName("Scroll"), "Scroll");
  EXPECT_FALSE(FindInvByName("Potion"));
  EXPECT_EQ(FoundInvSlot, 5);
  EXPECT_TRUE(FindInvByName("Scroll"));
  EXPECT_EQ(FoundInvSlot, 1);

  // Removals with a key nobody holds change nothing, and 99 reaches no table.
  const InvItem before = Inventory[1];
  // Row 1 and slot 1 hold key 12 while the player's key is 999999, so none of the three removals
  // may touch them.
  SelectedInvRow = 1;
  RemoveFromCurInv();
  RemoveInvItem();
  // Set beforehand so the sale's clearing of it can be seen.
  PackFull = true;
  RemoveSoldItem();
  EXPECT_EQ(Inventory[1], before);
  EXPECT_EQ(RowTexts(), std::vector<std::string>{"Scroll"});
  EXPECT_FALSE(PackFull);  // a sale clears it, matched or not
  // No bad index was taken on the pack table through all the failed lookups and removals.
  EXPECT_EQ(Inventory.BadIndexCount(), 0);
}

TEST_F(PackTest, UsingUpAnItemRemovesTheScrollsRowWhileAnIdentifyWaits) {
  Carry(1, "Scroll", "21", "Scroll");
  Carry(2, "Potion", "22");
  Carry(3, "Ring", "23", "Ring");
  // With neither identify nor remove-curse pending, the selected row 3 (the ring) goes. With
  // either pending, row 1 (the scroll at IDItemRefNum) goes instead. Slot 3 is freed in all three
  // cases.
  struct Case { bool identify, removeCurse; std::vector<std::string> rowsLeft; };
  for (Case c : {Case{false, false, {"Scroll", "Potion"}}, {true, false, {"Potion", "Ring"}},
                 {false, true, {"Potion", "Ring"}}}) {
    // Copied here and restored after each case, so every case starts with all three rows and
    // slots.
    const PackState saved = Pack;
    Cmd.Pending.Set(PendingCommand::Identify, c.identify);
    Cmd.Pending.Set(PendingCommand::RemoveCurse, c.removeCurse);
    SelectedInvRow = 3;
    IDItemRefNum = 1;
    PlayerItemKey = "23";  // the ring is the item the scroll acts on; its slot goes either way
    RemoveFromCurInv();
    EXPECT_EQ(RowTexts(), c.rowsLeft) << c.identify << c.removeCurse;
    EXPECT_EQ(Inventory[3].Name, "");
    Pack = saved;
  }
}

TEST_F(PackTest, ASaleRemovesTheShopRowWhileConfirmingAndThePackRowByKey) {
  Carry(1, "Scroll", "31", "Scroll");
  Carry(2, "Potion", "32");
  for (const char* text : {"Scroll", "Potion"}) ShopList.Add().Text = text;
  Shops.ShopConfirmPending = true;
  // Shop row 2 and pack key 32 both name the potion. With a confirmation pending, the sale drops
  // shop row 2 and the pack row keyed 32.
  ShopListRow = 2;
  PlayerItemKey = "32";
  RemoveSoldItem();
  ASSERT_EQ(ShopList.Count(), 1);
  EXPECT_EQ(ShopList.Row(1)->Text, "Scroll");
  EXPECT_EQ(RowTexts(), std::vector<std::string>{"Scroll"});
  EXPECT_EQ(Inventory[2].Name, "");

  // Without a pending confirmation the shop's list stays.
  Shops.ShopConfirmPending = false;
  // The second sale drops the pack row keyed 31 but leaves the shop list at one row.
  PlayerItemKey = "31";
  RemoveSoldItem();
  EXPECT_EQ(ShopList.Count(), 1);
  EXPECT_EQ(CurInv.Count(), 0);
}

TEST_F(PackTest, ASpentSpikeFreesTheFoundSlotOnlyWhenItsRowExists) {
  Carry(1, "Potion", "41");
  Carry(2, "Iron Spike", "42", "Spike");
  // Leaves FoundInvSlot at 2, the slot that RemoveInvItem then frees.
  ASSERT_TRUE(FindInvByName("Iron Spike"));
  PlayerItemKey = "42";
  RemoveInvItem();
  EXPECT_EQ(Inventory[2].Name, "");
  EXPECT_EQ(Inventory[2].Passable, "False");
  EXPECT_EQ(Inventory[2].FullName, "Iron Spike");  // kept, as written
  // Only the spike's row goes; the potion's row stays.
  EXPECT_EQ(RowTexts(), std::vector<std::string>{"Potion"});

  // A worn item has no row: nothing happens at all.
  Inventory[3].Name = "Iron Spike";
  Inventory[3].ItemKey = "43";
  // Slot 3 has a name, a key and the found slot, but no pack-list row.
  FoundInvSlot = 3;
  PlayerItemKey = "43";
  RemoveInvItem();
  EXPECT_EQ(Inventory[3].Name, "Iron Spike");
}

TEST_F(PackTest, ANewItemNeverInheritsFromTheSlotsEarlierOccupant) {
  // A sold cursed item leaves its curse fields in the slot, as the sale's field set says.
  Carry(5, "Ring of Teleportation", "51", "Ring");
  // Slots 1 to 4 are filled so that the sold slot 5 becomes the first free slot.
  for (int i = 1; i <= 4; ++i) Carry(i, "Potion", std::to_string(i));
  Inventory[5].Cursed = true;
  Inventory[5].CurseKind = "Teleportation";
  Inventory[5].Aggravation = true;
  PlayerItemKey = "51";
  RemoveSoldItem();
  ASSERT_TRUE(Inventory[5].Cursed);
  ASSERT_EQ(FirstFreeSlot(), 5);
  // Resets the whole slot to a blank record and returns a reference into the table, as the address
  // check shows.
  InvItem& fresh = NewSlotItem(FirstFreeSlot());
  EXPECT_EQ(fresh, InvItem{});
  EXPECT_EQ(&fresh, &Inventory[5]);
  // A slot number outside the pack reaches no slot.
  NewSlotItem(kNoSlot).Name = "nowhere";
  NewSlotItem(0).Name = "nowhere";
  for (const InvItem& it : Inventory) EXPECT_NE(it.Name, "nowhere");
  EXPECT_EQ(Inventory.BadIndexCount(), 0);
}

TEST_F(PackTest, ClearingThePackBlanksWornSlotsNamesAndKeysAndRedrawsTheEmptyPlaces) {
  std::vector<std::tuple<std::string, int, int>> drawn;
  // Records each silhouette draw as key and position, in call order.
  PlayerScreens.DrawOnSilhouette = [&drawn](const std::string& key, int x, int y) { drawn.emplace_back(key, x, y); };
  Carry(1, "Potion", "61");
  Inventory[2] = FullItem("62");
  // A worn armour entry keyed 62. Its AC of 8 and its cursed flag are expected to survive the
  // clearing.
  EquipArmor = {"Soft Leather Armor", "Armor", 0, 0, 8, 0, 0, 2, 8000, true, 0, "62"};
  PackFull = true;
  ClearInventory();
  EXPECT_EQ(CurInv.Count(), 0);
  // Every slot from 1 to kPackSlots ends free, including slot 2, which was filled with every field
  // set.
  EXPECT_EQ(FreeSlots(), kPackSlots);
  EXPECT_FALSE(PackFull);
  // Worn entries are addressed by letters A to K; each loses its name and key.
  for (char letter = 'A'; letter <= 'K'; ++letter) {
    EXPECT_EQ(EquipByLetter(letter)->Name, "") << letter;
    EXPECT_EQ(EquipByLetter(letter)->ItemKey, "") << letter;
  }
  EXPECT_EQ(EquipArmor.AC, 8);  // the other slot fields stay
  EXPECT_TRUE(EquipArmor.Cursed);
  // Eleven slab draws, one for each letter from A to K, expected in exactly this order.
  const std::vector<std::tuple<std::string, int, int>> slabs = {
      {"StoneSlab", 135, 28},  {"StoneSlab", 135, 140}, {"StoneSlab", 135, 90}, {"StoneSlab", 20, 302},
      {"StoneSlab", 230, 81},  {"StoneSlab", 213, 156}, {"StoneSlab", 60, 157}, {"StoneSlab", 40, 82},
      {"StoneSlab", 40, 40},   {"StoneSlab", 255, 156}, {"StoneSlab", 130, 264}};
  EXPECT_EQ(drawn, slabs);
}

TEST_F(PackTest, TheLoadCountsOccupiedSlotsWornOnesTooAndRoundsHalvesToEven) {
  struct Case { std::vector<std::pair<int32_t, int16_t>> items; int32_t load; };
  // Weight times quantity, summed, over 1000, with halves rounded to even. 12500 gives 12.5 and
  // rounds to 12, while 13500 gives 13.5 and rounds to 14. 2500 × 5 also gives 12. 1000 + 1499
  // gives 2.499 and rounds to 2. The last case's product of 4294000000 lies beyond int32, so the
  // expected 4294000 requires a wider type for the sum.
  for (const Case& c : {Case{{}, 0}, Case{{{12500, 1}}, 12}, Case{{{13500, 1}}, 14}, Case{{{2500, 5}}, 12},
                        Case{{{499, 1}}, 0}, Case{{{1500, 1}}, 2}, Case{{{1000, 1}, {1499, 1}}, 2},
                        Case{{{2147000000, 2}}, 4294000}}) {
    ResetAll();
    // The maximum shows after the slash in the label text.
    Player.MaxWeight = 20;
    int slot = 1;
    for (auto [weight, quantity] : c.items) {
      Inventory[slot].Name = "Thing";
      Inventory[slot].Weight = weight;
      Inventory[slot].Quantity = quantity;
      // Slot 1 is worn in every non-empty case and must still count.
      Inventory[slot].Used = slot == 1;  // worn items weigh too
      ++slot;
    }
    // A freed slot keeps its weight but does not count.
    Inventory[kPackSlots].Weight = 90000;
    Inventory[kPackSlots].Quantity = 1;
    CalcPackWeight();
    EXPECT_EQ(Player.CarriedWeight, c.load);
    // The label is the load, " / ", the maximum, and a trailing space.
    EXPECT_EQ(Pack.CurWeight, std::to_string(c.load) + " / 20 ");
  }
}

TEST_F(PackTest, TheValueColumnNarrowsAtFifteenPackRowsAndFourteenShopRows) {
  struct Case { int rows; int16_t pack, shop; };
  // The pack column narrows from 64 to 48 at 15 rows, the shop column at 14. At 14 rows only the
  // shop column is narrow.
  for (Case c : {Case{0, 64, 64}, {13, 64, 64}, {14, 64, 48}, {15, 48, 48}, {22, 48, 48}}) {
    CurInv.Clear();
    ShopList.Clear();
    for (int i = 0; i < c.rows; ++i) {
      CurInv.Add();
      ShopList.Add();
    }
    SetInvColumnWidth();
    SetShopColumnWidth();
    EXPECT_EQ(CurInv.Columns[1].Width, c.pack) << c.rows;
    EXPECT_EQ(ShopList.Columns[1].Width, c.shop) << c.rows;
    // The first column stays 320 wide and the third stays 0, whatever the row count.
    EXPECT_EQ(CurInv.Columns[0].Width, 320);
    EXPECT_EQ(CurInv.Columns[2].Width, 0);
  }
}

TEST_F(PackTest, TypesAndFreeSlotsCountWornItems) {
  Inventory[9].Name = "Broadsword";
  Inventory[9].Type = "Sword";
  Inventory[9].Used = true;
  // The type match is case-sensitive, and a worn item counts as held.
  EXPECT_TRUE(HasItemOfType("Sword"));
  EXPECT_FALSE(HasItemOfType("sword"));
  EXPECT_FALSE(HasItemOfType("Ring"));
  // Worn slot 9 is occupied, but other slots remain free.
  EXPECT_TRUE(HasFreeSlot());
  for (int i = 1; i <= kPackSlots; ++i) Inventory[i].Name = "Rock";
  EXPECT_FALSE(HasFreeSlot());
  // With every slot from 1 to kPackSlots named, no slot is free.
  EXPECT_EQ(FirstFreeSlot(), kNoSlot);
}

TEST_F(PackTest, AKeyThatACarriedItemOrAPackRowHoldsIsDrawnAgain) {
  Inventory[3].Name = "Torch";
  Inventory[3].ItemKey = "300";
  CurInv.Add().SubItem(kKeySubItem) = "500";
  // A freed slot's old key is free again.
  Inventory[4].ItemKey = "700";
  // The draws pair up as 100 + 200, 250 + 250 and 200 + 500, giving 300, 500 and 700. Slot 3 holds
  // 300 and a row holds 500. Slot 4 holds 700 but has no name, so 700 is used.
  ScriptedRandom r{100, 200, 250, 250, 200, 500};
  // 300 and 500 are taken: the third pair gives the key.
  EXPECT_EQ(NewItemKey(), "700");
}

TEST_F(PackTest, AKeyIsTwoDrawsAddedInDecimal) {
  // Pairs sum to 256 + 2147000000, 1 + 1 and 17 + 4000. The log shows the first draw ranging to
  // 256 and the second, a long draw, ranging to 2147000000.
  ScriptedRandom r{256, 2147000000, 1, 1, 17, 4000};
  EXPECT_EQ(NewItemKey(), "2147000256");
  EXPECT_EQ(NewItemKey(), "2");
  EXPECT_EQ(NewItemKey(), "4017");
  EXPECT_EQ(r.Log()[0], "RandomInt 1..256");
  EXPECT_EQ(r.Log()[1], "RandomIntLong 1..2147000000");
}

TEST_F(PackTest, WornSlotsAreFoundByLetterWithTheirSilhouettePlaces) {
  struct Case { char letter; EquipSlot* slot; int16_t x, y; };
  // Lower-case letters find the same entries, as 'b' shows.
  for (Case c : {Case{'A', &EquipHelm, 135, 28}, {'b', &EquipAmulet, 135, 90}, {'E', &EquipSecondWeapon, 40, 40},
                 {'F', &EquipWeapon, 40, 82}, {'G', &EquipRing2, 60, 157}, {'I', &EquipShield, 230, 80},
                 {'J', &EquipRing1, 213, 156}, {'K', &EquipGloves, 255, 156}}) {
    EXPECT_EQ(EquipByLetter(c.letter), c.slot) << c.letter;
    EXPECT_EQ(SilhouettePlaceOf(c.letter).X, c.x) << c.letter;
    EXPECT_EQ(SilhouettePlaceOf(c.letter).Y, c.y) << c.letter;
  }
  // Letters outside A to K, including '@' just below 'A', find no entry.
  EXPECT_EQ(EquipByLetter('L'), nullptr);
  EXPECT_EQ(EquipByLetter('@'), nullptr);
}

}  // namespace
}  // namespace vx
