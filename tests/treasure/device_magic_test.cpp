/*
 * Checks how ApplyMagic fills in wands and staves: their charges, the charge group in the full
 * name and the value. EveryDrawAt installs itself as the draw script for its lifetime, so each
 * random draw returns the low or high end of its range. CheckRange uses that to test each kind
 * slot of a wand or staff range against a table of fewest and most charges. Two further tests use
 * ScriptedRandom for one worked value and for a kind with no charge row.
 */
#include <gtest/gtest.h>

#include "treasure/treasure_test.h"

namespace vx {
namespace {

// Forces every draw to the lowest or the highest value it can give.
class EveryDrawAt : public DrawScript {
 public:
  // The script in force is saved and replaced, so these can nest; the destructor puts the saved
  // one back.
  explicit EveryDrawAt(bool highest) : highest_(highest) {
    previous_ = CurrentDrawScript();
    SetDrawScript(this);
  }
  ~EveryDrawAt() override { SetDrawScript(previous_); }
  EveryDrawAt(const EveryDrawAt&) = delete;
  EveryDrawAt& operator=(const EveryDrawAt&) = delete;
  // The draw's name is ignored, and true is returned for every draw.
  bool ForceDraw(const char*, long long lo, long long hi, long long& value) override {
    value = highest_ ? hi : lo;
    // Counted so a test can check that a device's charges take exactly one draw.
    ++draws_;
    return true;
  }
  int Draws() const { return draws_; }

 private:
  bool highest_;
  int draws_ = 0;
  DrawScript* previous_ = nullptr;
};

struct Charges {
  const char* kind;
  int fewest, most;
  bool worthless;
};

class DeviceMagicTest : public TreasureTest {
 protected:
  // A device of the kind in `slot`, as ChooseMagicKind leaves it.
  static LevelObject Device(const char* type, int slot) {
    // Priced at the kind's table value, named "Type of Kind" and unidentified.
    LevelObject o = Made(type, type, MagicTres[slot].Value);
    o.FullName = std::string(type) + " of " + MagicTres[slot].Name;
    o.Identified = false;
    return o;
  }
  static void CheckRange(const char* type, KindRange range, const std::vector<Charges>& table) {
    for (int slot = range.First; slot <= range.Last; ++slot) {
      const std::string kind = MagicTres[slot].Name;
      SCOPED_TRACE(std::string(type) + " of " + kind);
      const Charges* row = nullptr;
      // The last row with the kind's name wins; a kind in the range with no row fails the check.
      for (const Charges& c : table)
        if (kind == c.kind) row = &c;
      ASSERT_NE(row, nullptr);
      for (bool highest : {false, true}) {
        EveryDrawAt at(highest);
        LevelObject o = Device(type, slot);
        ApplyMagic(o, 25, static_cast<int16_t>(slot));
        const int charges = highest ? row->most : row->fewest;
        EXPECT_EQ(at.Draws(), 1);
        EXPECT_EQ(o.Charges, charges);
        EXPECT_EQ(o.FullName, std::string(type) + " of " + kind + " (x" + std::to_string(charges) + ")");
        EXPECT_EQ(o.Name, type);
        // Worthless kinds are priced 0 whatever their charges. The rest add 5 per charge to the
        // kind's table value, so a table value of 100 with 7 charges gives 135.
        EXPECT_EQ(o.Value, row->worthless ? 0 : MagicTres[slot].Value + 5 * charges);
        EXPECT_FALSE(o.Cursed);
      }
    }
  }
};

TEST_F(DeviceMagicTest, EveryWandKindDrawsItsOwnCharges) {
  CheckRange("Wand", kWandKinds,
             {{"Light", 7, 16, false},          {"Wonder", 13, 24, false},          {"Heal Monster", 13, 32, true},
              {"Haste Monster", 13, 32, true},  {"Slow Monster", 7, 16, false},     {"Confuse Monster", 7, 18, false},
              {"Magic Missile", 7, 16, false},  {"Stinking Cloud", 7, 14, false},   {"Sleep Monster", 13, 22, false},
              {"Trap/Door Destruction", 7, 14, false}, {"Stone to Mud", 4, 7, false}, {"Lightning Bolts", 7, 14, false},
              {"Clone Monster", 4, 8, false},   {"Frost Bolts", 7, 11, false},      {"Polymorph", 7, 14, false},
              {"Teleport Away", 7, 11, false},  {"Disarming", 5, 9, false},         {"Wall Building", 4, 8, false},
              {"Fire Bolts", 7, 14, false},     {"Lightning Balls", 5, 12, false},  {"Cold Balls", 3, 8, false},
              {"Acid Balls", 3, 7, false},      {"Drain Life", 4, 6, false},        {"Fire Balls", 3, 6, false}});
}

TEST_F(DeviceMagicTest, EveryStaffKindDrawsItsOwnCharges) {
  CheckRange("Staff", kStaffKinds,
             {{"Light", 13, 32, false},           {"Treasure Location", 13, 32, false}, {"Object Location", 7, 21, false},
              {"Cure Light Wounds", 7, 11, false}, {"Detect Invisible", 13, 22, false}, {"Darkness", 7, 16, true},
              {"Stair Location", 7, 14, false},   {"Trap Location", 7, 11, false},      {"Summoning", 2, 4, true},
              {"Slow Monsters", 7, 11, false},    {"Haste Monsters", 13, 22, true},     {"Sleep Monsters", 7, 11, false},
              {"Teleportation", 6, 9, false},     {"Starlight", 7, 11, false},          {"Detect Evil", 13, 22, false},
              {"Curing", 5, 7, false},            {"Earthquakes", 4, 8, false},         {"Speed", 5, 7, false},
              {"Slowness", 7, 11, false},         {"Mass Polymorph", 7, 11, false},     {"Remove Curse", 5, 7, false},
              {"Dispel Evil", 5, 7, false},       {"*Destruction*", 2, 4, false}});
}

TEST_F(DeviceMagicTest, LightWandWithTwelveChargesIsWorthTwoHundredSixty) {
  ScriptedRandom r{6};
  // The scripted 6 yields 12 charges; 260 is the table value plus 5 * 12, so Light's table value
  // is 200.
  LevelObject o = Device("Wand", 142);
  // Knowing the kind does not identify this wand: Identified stays false.
  MagicTres[142].Known = true;
  ApplyMagic(o, 2, 142);
  EXPECT_EQ(o.FullName, "Wand of Light (x12)");
  EXPECT_EQ(o.Value, 260);
  EXPECT_FALSE(o.Identified);
}

TEST_F(DeviceMagicTest, KindWithoutChargeRowGetsNone) {
  // Nothing is scripted, since no draw is expected.
  ScriptedRandom none{};
  LevelObject o = Device("Wand", 39);  // "Identify" has no wand row
  ApplyMagic(o, 2, 39);
  EXPECT_EQ(o.Charges, 0);
  EXPECT_EQ(o.FullName, "Wand of Identify");
  // The value stays the kind's table value of 50, with no charges added.
  EXPECT_EQ(o.Value, 50);
}

}  // namespace
}  // namespace vx
