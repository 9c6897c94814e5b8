#include "player/item_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gamedata.h"
#include "game_test.h"
#include "player/cells.h"

namespace vx {
namespace {

class ItemNamesTest : public GameTest {
 protected:
  // A few tiles and item kinds, including two kinds of one name.
  static void SmallTables() {
    GameDataTables t;
    const std::vector<std::string> tiles = {"Potion", "Wand of Light", "Wand", "Pint of Ale", "Dagger (Bodkin)"};
    for (size_t i = 0; i < tiles.size(); ++i) t.TileTable[static_cast<long long>(i + 1)].Name = tiles[i];
    t.TileCount = static_cast<int16_t>(tiles.size());
    struct Kind { const char* name; const char* type; };
    const std::vector<Kind> kinds = {{"Potion", "Potion"},         {"Wand", "Wand"},   {"Pint of Ale", "Food"},
                                     {"Dagger (Bodkin)", "Sword"}, {"Wand", "Staff"}, {"Ring", "Ring"}};
    t.ItemKinds.Resize(static_cast<long long>(kinds.size()));
    for (size_t i = 0; i < kinds.size(); ++i) {
      t.ItemKinds[static_cast<long long>(i + 1)].Name = kinds[i].name;
      t.ItemKinds[static_cast<long long>(i + 1)].Type = kinds[i].type;
    }
    t.ItemEntryCount = static_cast<int16_t>(kinds.size());
    InstallGameData(std::move(t));
  }
};

// One row per name: what each function takes it apart into.
TEST_F(ItemNamesTest, NamesComeApartAtTheirMarkers) {
  struct Case {
    const char* name;
    const char* stripQuantity;
    const char* stripBonus;
    const char* baseName;
    const char* afterOf;
    int16_t bonus;
  };
  const Case cases[] = {
      {"Potion of Healing", "Potion of Healing", "Potion of Healing", "Potion", "Healing", 0},
      {"Wand of Light (x12)", "Wand of Light", "Wand of Light (x12)", "Wand", "Light (x12)", 0},
      {"Leather Armor (+3)", "Leather Armor", "Leather Armor", "Leather Armor", "Leather Armor (+3)", 3},
      {"Dagger (Bodkin) (+2,+3)", "Dagger (Bodkin)", "Dagger (Bodkin)", "Dagger (Bodkin)", "Dagger (Bodkin) (+2,+3)",
       2},
      // A negative bonus: StripQuantity leaves it, StripBonus cuts it, no "+" means no bonus.
      {"Ring of Protection (-5)", "Ring of Protection (-5)", "Ring of Protection", "Ring", "Protection (-5)", 0},
      {"Cutlass (-1,-2)", "Cutlass (-1,-2)", "Cutlass", "Cutlass", "Cutlass (-1,-2)", 0},
      // The curse mark stays with the part after "of ".
      {"Ring of Teleportation *Cursed*", "Ring of Teleportation *Cursed*", "Ring of Teleportation *Cursed*", "Ring",
       "Teleportation *Cursed*", 0},
      {"Leather Armor (+3) *Cursed*", "Leather Armor", "Leather Armor", "Leather Armor",
       "Leather Armor (+3) *Cursed*", 3},
      // A plain name that holds "of ".
      {"Pint of Ale", "Pint of Ale", "Pint of Ale", "Pint", "Ale", 0},
      // "of " inside a word counts too; before position 3 it leaves no base.
      {"Hoof Boots", "Hoof Boots", "Hoof Boots", "H", "Boots", 0},
      {"of Doom", "of Doom", "of Doom", "", "Doom", 0},
      {"Xof Y", "Xof Y", "Xof Y", "", "Y", 0},
      {"POTION OF CURING", "POTION OF CURING", "POTION OF CURING", "POTION", "CURING", 0},
      // Quantities: a one-letter word goes with its blank; the cut never
      // looks before the first character; no blank before the marker, no cut.
      {"Potion of A (x2)", "Potion of", "Potion of A (x2)", "Potion", "A (x2)", 0},
      {"A (x2)", "A", "A (x2)", "A (x2)", "A (x2)", 0},
      {"Arrow(x5)", "Arrow(x5)", "Arrow(x5)", "Arrow(x5)", "Arrow(x5)", 0},
      {"Staff (X10)", "Staff", "Staff (X10)", "Staff (X10)", "Staff (X10)", 0},
      {"Staff of Light (x10)", "Staff of Light", "Staff of Light (x10)", "Staff", "Light (x10)", 0},
      {"Wand of Fire (x3) (+2)", "Wand of Fire", "Wand of Fire (x3)", "Wand", "Fire (x3) (+2)", 2},
      // Malformed bonuses read as 0; a missing ")" still gives the number.
      {"Sword (+)", "Sword", "Sword", "Sword", "Sword (+)", 0},
      {"Sword (+abc)", "Sword", "Sword", "Sword", "Sword (+abc)", 0},
      {"Elixir+ (+3)", "Elixir+", "Elixir+", "Elixir+", "Elixir+ (+3)", 0},
      {"Sword (+12", "Sword", "Sword", "Sword", "Sword (+12", 12},
      {"Sword (+99999)", "Sword", "Sword", "Sword", "Sword (+99999)", 32767},
      {"", "", "", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StripQuantity(c.name), c.stripQuantity);
    EXPECT_EQ(StripBonus(c.name), c.stripBonus);
    EXPECT_EQ(BaseName(c.name), c.baseName);
    EXPECT_EQ(NameAfterOf(c.name), c.afterOf);
    EXPECT_EQ(ParseBonus(c.name), c.bonus);
  }
}

TEST_F(ItemNamesTest, KindLookupsUseTheBaseNameAndAnswerZeroOrEmptyWhenMissing) {
  SmallTables();
  struct Case { const char* lookup; int16_t row; };
  for (Case c : {Case{"Potion of Healing", 1}, {"Potion", 1}, {"Wand of Light (x12)", 2},
                 {"Dagger (Bodkin) (+2,+3)", 4}, {"Ring of Teleportation *Cursed*", 6},
                 // Its base is "Pint": the kind of the whole name is not found.
                 {"Pint of Ale", 0}, {"potion", 0}, {"Staff (x10)", 0}, {"", 0}}) {
    EXPECT_EQ(FindItemType(c.lookup), c.row) << c.lookup;
    EXPECT_EQ(LookupItemName, c.lookup);
  }
  // The form without arguments reads the cell.
  LookupItemName = "Wand of Fire (x3)";
  EXPECT_EQ(FindItemType(), 2);
  // Row 0, where a miss points, is no kind.
  EXPECT_EQ(ItemKinds[FindItemType("Nothing")].Type, "");

  EXPECT_EQ(GetItemType("Wand"), "Wand");  // the first of two kinds so named
  EXPECT_EQ(GetItemType("Pint of Ale"), "Food");
  EXPECT_EQ(GetItemType("Potion of Healing"), "");  // exact names only
  EXPECT_EQ(GetItemType("ring"), "");
}

TEST_F(ItemNamesTest, TilesAreFoundWithoutChargesOrBonus) {
  SmallTables();
  EXPECT_EQ(GetTileIndex("Wand of Light (x12)"), 2);
  EXPECT_EQ(GetTileIndex("Wand (x7)"), 3);
  EXPECT_EQ(GetTileIndex("Dagger (Bodkin) (+1,+1)"), 5);
  EXPECT_EQ(GetTileIndex("Pint of Ale"), 4);
  // A negative bonus is not cut, so such a name has no tile.
  EXPECT_EQ(GetTileIndex("Wand (-1)"), 0);
  EXPECT_EQ(GetTileIndex("Scroll"), 0);
}

}  // namespace
}  // namespace vx
