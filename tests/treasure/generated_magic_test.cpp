// Every object the level builder makes carries magic that agrees with itself:
// names, values, bonuses, charges and curses, over many generated levels.
#include <gtest/gtest.h>

#include <set>

#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "treasure/treasure_test.h"

namespace vx {
namespace {

using GeneratedMagicTest = TreasureTest;

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
bool StartsWith(const std::string& s, const std::string& start) { return s.compare(0, start.size(), start) == 0; }

// The kind a potion, scroll, wand or staff was made with: its name after
// Name and " of ", without the charge group.
std::string KindName(const LevelObject& o) {
  std::string kind = o.FullName.substr(std::min(o.FullName.size(), o.Name.size() + 4));
  if (o.Charges != 0) kind = kind.substr(0, kind.rfind(" (x"));
  return kind;
}

// What is wrong with object o of a level at `depth` ("" when nothing).
std::string Problem(const LevelObject& o, int depth) {
  const std::string& t = o.Type;
  // A chest may be an object the chest guarantee turned into one; it keeps
  // what that object was made with, but nobody reads it.
  if (t == "Chest" || t.empty()) return "";
  if (o.Value < 0) return "negative value";
  if (o.FullName.find("(x") != o.FullName.rfind("(x")) return "two charge groups";
  if (o.Cursed && o.Identified) return "cursed but identified";
  if (o.Cursed && o.Value != 0) return "cursed but priced";
  if (!StartsWith(o.FullName, o.Name)) return "full name does not start with the name";
  if (t == "Potion" || t == "Scroll" || t == "Wand" || t == "Staff") {
    if (o.Identified) return "magic kind identified when made";
    if (!StartsWith(o.FullName, o.Name + " of ")) return "no kind in the full name";
    const int16_t slot = FindMagicKind(KindName(o), t);
    if (slot == 0) return "kind not of its type";
    bool allowed = false;
    for (int s = 1; s <= kMagicSlots; ++s)
      allowed = allowed || (MagicTres[s].Name == KindName(o) && MagicTres[s].Type == t && MagicTres[s].Level <= depth);
    if (!allowed) return "kind too deep for the level";
    if (t == "Potion" || t == "Scroll") {
      if (o.Value != MagicTres[slot].Value || o.Charges != 0) return "potion or scroll priced off its kind";
    } else {
      if (o.Charges < 2 || o.Charges > 32) return "charges out of every table";
      if (!EndsWith(o.FullName, " (x" + std::to_string(o.Charges) + ")")) return "charge group missing";
      if (o.Value != 0 && o.Value != MagicTres[slot].Value + 5 * o.Charges) return "device priced off its charges";
    }
    return "";
  }
  if (o.Charges != 0) return "charges on a non-device";
  if (t == "Sword" || t == "Hafted" || t == "Pole") {
    if (o.PTH == 0 && o.PTD == 0) return o.FullName == o.Name && o.Identified ? "" : "plain weapon renamed";
    if (o.Identified) return "magic weapon identified";
    if (o.Cursed) {
      if (o.PTH >= 0 || o.PTD >= 0) return "cursed weapon without penalties";
      return o.FullName == o.Name + NumberGroup(o.PTH) + NumberGroup(o.PTD) ? "" : "cursed weapon misnamed";
    }
    if (o.PTH <= 0 || o.PTD <= 0) return "magic weapon without bonuses";
    return EndsWith(o.FullName, PlusGroup(o.PTH) + PlusGroup(o.PTD)) ? "" : "weapon bonuses not shown";
  }
  if (t == "Armor" || t == "Shield") {
    if (o.Cursed || o.PAC < 0) return "cursed armour";
    if (o.PAC == 0) return o.FullName == o.Name ? "" : "plain armour renamed";
    return EndsWith(o.FullName, PlusGroup(o.PAC)) ? "" : "armour bonus not shown";
  }
  if (t == "Helm" || t == "Cloak") {
    if (o.Cursed && o.PAC >= 0) return "cursed helm or cloak without a penalty";
    if (!o.Cursed && o.PAC < 0) return "penalty without a curse";
    return "";
  }
  if (t == "Ring" || t == "Amulet") {
    if (o.Identified) return "ring or amulet identified when made";
    if (o.Level != 0) return "ring or amulet took a level";
    if (o.FullName == o.Name && !o.Cursed) return "ring or amulet without a kind";
    return "";
  }
  return "";
}

// Depths first..first+4, each built from many seeds: one band per test, so
// the bands run side by side.
class GeneratedMagicBand : public GeneratedMagicTest, public ::testing::WithParamInterface<int> {};

TEST_P(GeneratedMagicBand, EveryObjectOfManyLevelsIsConsistent) {
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
  constexpr int kSeeds = 4;
#else
  constexpr int kSeeds = 80;
#endif
  const int first = GetParam();
  std::set<std::string> types;
  int magicItems = 0, cursed = 0;
  for (int depth = first; depth < first + 5; ++depth) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
      SeedRandomWith(static_cast<uint64_t>(depth * 1000 + seed));
      World.CurrentDepth = static_cast<int16_t>(depth);
      BuildLevel();
      const auto& list = Level.LevelObjectList;
      for (size_t i = 1; i < list.size(); ++i) {
        const LevelObject& o = list[i];
        const std::string problem = Problem(o, depth);
        ASSERT_EQ(problem, "") << "depth " << depth << " seed " << seed << " object " << i << " \"" << o.FullName
                               << "\" (" << o.Type << ", value " << o.Value << ")";
        if (!o.Identified && !o.Type.empty()) ++magicItems;
        if (o.Cursed) ++cursed;
        types.insert(o.Type);
      }
    }
  }
  // The levels did make magic, some of it cursed, of the types the band allows.
  std::vector<const char*> made = {"Potion", "Scroll", "Sword", "Armor", "Helm", "Cloak"};
  if (first >= 2) made.push_back("Wand");
  if (first >= 5) made.push_back("Staff");
  if (first >= 7) made.push_back("Ring");
  if (first >= 14) made.push_back("Amulet");
  for (const char* t : made) EXPECT_EQ(types.count(t), 1u) << t;
  EXPECT_GT(magicItems, 0);
  EXPECT_GT(cursed, 0);
}

INSTANTIATE_TEST_SUITE_P(Depths, GeneratedMagicBand, ::testing::Values(1, 6, 11, 16, 21),
                         [](const ::testing::TestParamInfo<int>& p) { return "From" + std::to_string(p.param); });

}  // namespace
}  // namespace vx
