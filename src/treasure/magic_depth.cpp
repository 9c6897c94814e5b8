/*
 * Finishes a new magic object. CheckMagicDepth vetoes a magic base item that is too shallow a find
 * for its type. ChooseMagicKind draws a kind from the item's MagicTres range, then names and
 * prices the object and passes wands, staffs, rings and amulets to ApplyObjectMagic, which reads
 * the drawn slot back from TreasureMagic.MagicKindIndex.
 */
#include "treasure/magic_depth.h"

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "treasure/object_magic.h"

namespace vx {

bool CheckChance(long long p) { return RandomInt(100) < p; }

bool TooMagicForDepth(const std::string& type, int depth) {
  return (type == "Amulet" && depth < 14) || (type == "Wand" && depth < 2) || (type == "Staff" && depth < 5) ||
         (type == "Ring" && depth < 7);
}

bool CheckMagicDepth() {
  if (!Gen.LevelBuilding) Gen.NewItemKind = Gen.DrawnItem;
  const int16_t kind = Gen.NewItemKind;
  // A kind outside the item table is never rejected, whatever the depth.
  TreasureMagic.MagicDepthReject = IsItemKind(kind) && TooMagicForDepth(ItemKinds[kind].Type, World.CurrentDepth);
  return TreasureMagic.MagicDepthReject;
}

int16_t DrawMagicKind(KindRange range, int depth) {
  int allowed = 0;
  int16_t lowest = range.First;
  // One pass counts the slots the depth allows and finds the lowest-level slot; the strict < keeps
  // the first of equal levels.
  for (int16_t s = range.First; s <= range.Last; ++s) {
    if (MagicTres[s].Level <= depth) ++allowed;
    if (MagicTres[s].Level < MagicTres[lowest].Level) lowest = s;
  }
  if (allowed == 0) return lowest;
  for (int draw = 0; draw < kMaxMagicKindDraws; ++draw) {
    const int16_t slot = RandomRange(range.First, range.Last);
    if (MagicTres[slot].Level <= depth) return slot;
  }
  int pick = RandomInt(allowed);
  // Walks the allowed slots counting from 1 and returns the one at which pick runs down to zero;
  // if that never happens, the lowest slot is returned below.
  for (int16_t s = range.First; s <= range.Last; ++s)
    if (MagicTres[s].Level <= depth && --pick == 0) return s;
  return lowest;
}

void ChooseMagicKind() {
  if (!Gen.LevelBuilding) Gen.NewItemKind = Gen.DrawnItem;
  const int16_t index = Level.NextObjectIndex;
  if (!IsItemKind(Gen.NewItemKind) || index < 0 || static_cast<size_t>(index) >= Level.LevelObjectList.size()) return;
  const ItemKind& base = ItemKinds[Gen.NewItemKind];
  const std::string& type = base.Type;
  const int depth = World.CurrentDepth;

  auto takeKind = [&](KindRange range) {
    const int16_t slot = DrawMagicKind(range, depth);
    // Set before ApplyObjectMagic runs, since a wand or staff reads its kind from here.
    TreasureMagic.MagicKindIndex = slot;
    LevelObject& o = Level.LevelObjectList[static_cast<size_t>(index)];
    o.Name = base.Name;
    o.FullName = base.Name + " of " + MagicTres[slot].Name;
    o.Value = MagicTres[slot].Value;
    o.Level = MagicTres[slot].Level;
  };

  if (type == "Potion") {
    takeKind(kPotionKinds);
    return;
  }
  if (type == "Scroll") {
    takeKind(kScrollKinds);
    return;
  }
  if (type == "Amulet" || type == "Ring") {
    Level.LevelObjectList[static_cast<size_t>(index)].Name = base.Name;
  } else if (type == "Wand") {
    takeKind(kWandKinds);
  } else if (type == "Staff") {
    takeKind(kStaffKinds);
  } else {
    return;
  }
  ApplyObjectMagic(index);
}

}  // namespace vx
