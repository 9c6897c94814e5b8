/*
 * Makes one loot object at element Level.NextObjectIndex and lays it beside its source.
 * GenerateTreasure saves any element at that index, appends, and lets MakeLoot fill the object by
 * source: monster gold, a fixed book, or a kind drawn from the source's allowed types. It then
 * asks SourceSquare for the source's square and FindDropSpot for a free square near it. If any
 * step fails, the list is restored. Shared state goes through the globals Loot, Gen, World and
 * Cmd, so callers must set Loot.TreasureSource, and Loot.DropKind or the loot square, before the
 * call.
 */
#include "dungeon/loot.h"

#include <algorithm>
#include <optional>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "dungeon/objects.h"
#include "dungeon/village.h"
#include "player/item_names.h"
#include "player/player.h"
#include "render/playfield.h"
#include "treasure/magic_depth.h"
#include "treasure/object_magic.h"
#include "treasure/treasure.h"

namespace vx {

// The only instance; its cells carry arguments in and drop-spot answers out.
LootState Loot;

namespace {

using TypeList = std::vector<std::string>;

const TypeList kMonsterTypes = {"Potion", "Ring",  "Armor",  "Wand",   "Amulet", "Scroll",
                                "Sword",  "Helm",  "Shield", "Hafted", "Cloak"};
const TypeList kSmallChestTypes = {"Potion", "Ring", "Book", "Amulet", "Scroll", "Wand", "Gem"};
const TypeList kBigChestTypes = {"Cloak",  "Book",   "Potion", "Armor", "Sword", "Helm", "Digging",
                                 "Amulet", "Scroll", "Shield", "Gold",  "Gem",   "Hafted"};
const TypeList kRubbleTypes = {"Sword", "Armor", "Helm", "Digging", "Gold", "Hafted", "Shield", "Spike", "Bones"};
const TypeList kAltarTypes = {"Ring", "Gold", "Amulet", "Gem", "Bones"};
const TypeList kTombTypes = {"Shield", "Sword", "Armor", "Amulet", "Gold", "Gem",
                             "Bones",  "Ring",  "Helm",  "Hafted", "Cloak"};
const TypeList kQuartzTypes = {"Gem"};
const TypeList kNoTypes = {};

bool Allowed(const TypeList& types, const std::string& type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// The object being made; valid only after GenerateTreasure has grown the list to cover
// NextObjectIndex.
LevelObject& Made() { return Level.LevelObjectList[static_cast<size_t>(Level.NextObjectIndex)]; }

// Element 0 of the monster list is the head, so valid monster indices start at 1.
bool IsMonsterIndex(long long i) { return i >= 1 && i < static_cast<long long>(Level.MonsterList.size()); }

// Whether the kind just drawn (Gen.DrawnItem) may be the loot: of an allowed
// type and not too magic for the depth.
bool DrawnKindAccepted(const TypeList& types) {
  // The drawn kind's type is written onto the object before CheckMagicDepth runs; a rejected draw
  // leaves its type there until the next draw overwrites it.
  Made().Type = ItemKinds[Gen.DrawnItem].Type;
  CheckMagicDepth();
  return Allowed(types, Made().Type) && !TreasureMagic.MagicDepthReject;
}

// The draw loop: kinds among the first `limit` rows until one is accepted.
// Game data without such a kind would keep it drawing for ever (with a limit
// of 0 or 1 without even drawing), so after kMaxLootDraws the first
// acceptable row is taken; false when there is none.
bool DrawLootKind(long long limit, const TypeList& types) {
  for (int draw = 0; draw < kMaxLootDraws; ++draw) {
    Gen.DrawnItem = RandomInt(limit);
    if (DrawnKindAccepted(types)) return true;
  }
  // Fallback rows run from 1 to limit, capped at the number of kinds: a limit of 0 tries only row
  // 1; a limit of 50 with 40 kinds tries rows 1 to 40.
  const long long last = std::min<long long>(std::max<long long>(limit, 1), ItemKindCount());
  for (long long r = 1; r <= last; ++r) {
    Gen.DrawnItem = static_cast<int16_t>(r);
    if (DrawnKindAccepted(types)) return true;
  }
  return false;
}

// Tile, passability, weight and value of row DrawnItem.
void BasicValues() {
  const ItemKind& k = ItemKinds[Gen.DrawnItem];
  LevelObject& o = Made();
  o.TileID = GetTileIndex(k.Name);
  o.Passable = k.Passable;
  o.Weight = k.Weight;
  // Clamp16 keeps a kind value that is too large for the 16-bit field within range.
  o.Value = Clamp16(k.Value);
}

void NamingAndMagic() {
  const ItemKind& k = ItemKinds[Gen.DrawnItem];
  LevelObject& o = Made();
  o.Name = k.Name;
  o.FullName = k.Name;
  const std::string& t = o.Type;
  if (t == "Helm" || t == "Armor" || t == "Shield" || t == "Cloak") {
    o.AC = k.AC;
    // Armour types take the kind's AC before ApplyObjectMagic; types outside both groups, books
    // and potions for example, go to ChooseMagicKind instead.
    ApplyObjectMagic(Level.NextObjectIndex);
  } else if (t == "Sword" || t == "Hafted") {
    // The weapon's dice scale its damage bonus.
    o.DamRoll = k.DamRoll;
    o.DamSides = k.DamSides;
    ApplyObjectMagic(Level.NextObjectIndex);
  } else {
    ChooseMagicKind();
  }
}

bool IsWeaponDiceType(const std::string& t) {
  // Broader than NamingAndMagic's weapon group: Staff, Digging and Pole also get their dice copied
  // in GenerateTreasure.
  return t == "Hafted" || t == "Sword" || t == "Staff" || t == "Digging" || t == "Pole";
}

// Fills the object being made for the source; false when the source gives
// nothing (a kind the data lacks, no acceptable kind, no such source).
bool MakeLoot() {
  const std::string& source = Loot.TreasureSource;
  const int depth = World.CurrentDepth;
  if (source == "Monster") {
    if (!IsMonsterIndex(World.CurMonstPoint)) return false;
    const Monster& m = Level.MonsterList[static_cast<size_t>(World.CurMonstPoint)];
    if (Loot.DropKind == "Gold") {
      const int16_t k = FindItemType("Gold Coins");
      if (!IsItemKind(k)) return false;
      long long value = 0;
      // A monster whose attack types contain "SM" gives back its stolen gold plus a depth roll
      // plus 1; any other monster gives RandomInt(depth + 2) + 1.
      if (InStrNoCase(m.AttackTypes, "SM") > 0) {
        value = m.StolenGold;
        value += RandomInt(2LL * depth);
        value += 1;
      } else {
        value = RandomInt(depth + 2LL) + 1LL;
      }
      LevelObject& o = Made();
      o.Name = "Gold Coins";
      o.TileID = GetTileIndex("Gold Coins");
      // A gold drop is never worth less than 3: a roll giving 2 becomes 3.
      o.Value = Clamp16(std::max(value, 3LL));
      o.Type = ItemKinds[k].Type;
      o.Passable = "Yes";
      o.Weight = 0;
      return true;
    }
    if (m.Name == "Novice Mage") {
      const int16_t k = FindItemType("Beginner's Magik");
      if (!IsItemKind(k)) return false;
      // The fixed book skips the depth check: the reject flag is cleared by hand, and the row is
      // set so BasicValues and NamingAndMagic read it.
      Made().Type = "Book";
      Made().Name = "Beginner's Magik";
      Gen.DrawnItem = k;
      TreasureMagic.MagicDepthReject = false;
    } else if (!DrawLootKind(Gen.ItemDrawLimit, kMonsterTypes)) {
      return false;
    }
    BasicValues();
    Made().Identified = false;
    NamingAndMagic();
    return true;
  }
  if (source == "Chest" || source == "Rubble" || source == "Tomb" || source == "Altar") {
    bool small = false;
    if (source == "Chest") {
      if (!IsObjectIndex(Cmd.TargetObject)) return false;
      // Only a chest named "Open Small Iron Chest" uses the small list; any other chest name uses
      // the big one.
      small = Level.LevelObjectList[static_cast<size_t>(Cmd.TargetObject)].Name == "Open Small Iron Chest";
    }
    if (!DrawLootKind(Gen.DepthItemCount, LootTypes(source, small))) return false;
    Made().Identified = false;
    BasicValues();
    const std::string type = Made().Type;
    if (source == "Altar") {
      // Altar loot takes only the kind's name: no AC, no dice and no ApplyObjectMagic; only rings
      // and amulets get ChooseMagicKind.
      Made().Name = ItemKinds[Gen.DrawnItem].Name;
      Made().FullName = Made().Name;
      if (type == "Amulet" || type == "Ring") ChooseMagicKind();
      if (type == "Gem" || type == "Gold") ValueGoldOrGem();
      return true;
    }
    NamingAndMagic();
    // Rubble gems keep their kind's name and value; gold from any of these sources, and gems not
    // from rubble, are revalued.
    if (type == "Gold" || (type == "Gem" && source != "Rubble")) ValueGoldOrGem();
    return true;
  }
  if (source == "Quartz") {
    if (depth > 7) {
      if (!DrawLootKind(Gen.DepthItemCount, kQuartzTypes)) return false;
      // BasicValues is not called for quartz, so the kind value is set here; ValueGoldOrGem uses
      // it as the range of its roll.
      Made().Value = Clamp16(ItemKinds[Gen.DrawnItem].Value);
    } else {
      // At depth 7 or less quartz gives gold without a draw; ValueGoldOrGem then fills its tile,
      // value and flags.
      Made().Type = "Gold";
      Made().Name = "Gold Coins";
    }
    ValueGoldOrGem();
    return true;
  }
  return false;
}

// The square the loot lies next to; false when the source is gone.
bool SourceSquare(int16_t& x, int16_t& y) {
  const std::string& source = Loot.TreasureSource;
  if (source == "Chest") {
    if (!IsObjectIndex(Cmd.TargetObject)) return false;
    const LevelObject& c = Level.LevelObjectList[static_cast<size_t>(Cmd.TargetObject)];
    x = c.LevelX;
    y = c.LevelY;
    return true;
  }
  if (source == "Monster") {
    if (!IsMonsterIndex(World.CurMonstPoint)) return false;
    const Monster& m = Level.MonsterList[static_cast<size_t>(World.CurMonstPoint)];
    x = m.LevelX;
    y = m.LevelY;
    return true;
  }
  // Rubble, altar, tomb and quartz lie at the dug square the caller left in Loot.
  x = Loot.LootX;
  y = Loot.LootY;
  return true;
}

}  // namespace

bool SearchBlock(int16_t x, int16_t y, int reach, int& foundDx, int& foundDy) {
  for (int dx = -reach; dx <= reach; ++dx) {
    for (int dy = -reach; dy <= reach; ++dy) {
      if (dx == 0 && dy == 0) continue;
      // The square is stored before the map test, so an off-map candidate still becomes the last
      // square tested.
      Store16(Loot.DropX, x + dx);
      Store16(Loot.DropY, y + dy);
      if (!LevelMapGrid::IsOnMap(Loot.DropX, Loot.DropY)) continue;
      if (!IsDropSpotFree()) continue;
      foundDx = dx;
      foundDy = dy;
      return true;
    }
  }
  return false;
}

const std::vector<std::string>& LootTypes(const std::string& source, bool smallChest) {
  if (source == "Monster") return kMonsterTypes;
  if (source == "Chest") return smallChest ? kSmallChestTypes : kBigChestTypes;
  if (source == "Rubble") return kRubbleTypes;
  if (source == "Altar") return kAltarTypes;
  if (source == "Tomb") return kTombTypes;
  if (source == "Quartz") return kQuartzTypes;
  return kNoTypes;
}

const char* GemOfRank(long long rank) {
  if (rank <= 8) return "Opal";
  if (rank <= 14) return "Sapphire";
  if (rank <= 22) return "Ruby";
  if (rank <= 30) return "Diamond";
  return "Emerald";
}

void GenerateTreasure() {
  if (Level.NextObjectIndex <= 0) Level.NextObjectIndex = 1;
  auto& list = Level.LevelObjectList;
  const size_t index = static_cast<size_t>(Level.NextObjectIndex);
  const size_t oldSize = list.size();
  std::optional<LevelObject> displaced;
  // Copied before AppendObject so that a failed attempt can put the earlier element back.
  if (index < oldSize) displaced = list[index];
  AppendObject();

  bool placed = MakeLoot();
  if (placed) {
    LevelObject& o = Made();
    if (IsWeaponDiceType(o.Type)) {
      // Runs after MakeLoot, so these dice replace any that NamingAndMagic already copied, and
      // also cover Staff, Digging and Pole.
      o.DamRoll = ItemKinds[Gen.DrawnItem].DamRoll;
      o.DamSides = ItemKinds[Gen.DrawnItem].DamSides;
    }
    int16_t x = 0, y = 0;
    placed = SourceSquare(x, y);
    if (placed) FindDropSpot(x, y);
    placed = placed && Loot.DropSpotFound;
  }
  if (!placed) {
    // Lost without a trace: the list is as it was.
    if (displaced) list[index] = *displaced;
    // The list returns to its old length, but never below one element.
    list.resize(std::max<size_t>(oldSize, 1));
    return;
  }
  LevelObject& o = Made();
  // The tile under the object is recorded from the map before the object lies on it.
  o.TileUnder = Level.LevelMap(Loot.DropX, Loot.DropY).TileID;
  o.LevelX = Loot.DropX;
  o.LevelY = Loot.DropY;
  o.PlayfieldX = Loot.DropViewX;
  o.PlayfieldY = Loot.DropViewY;
  // The index moves on only after a placed object, so the next call fills the following element.
  Store16(Level.NextObjectIndex, Level.NextObjectIndex + 1);
}

void ValueGoldOrGem() {
  // The object must exist; GenerateTreasure's element at NextObjectIndex satisfies this.
  if (!IsObjectIndex(Level.NextObjectIndex)) return;
  const long long depth = World.CurrentDepth;
  LevelObject& o = Made();
  if (o.Type == "Gold") {
    if (o.Name == "Gold Coins") {
      const long long value = RandomInt(depth + 2) + 1LL;
      o.Value = Clamp16(std::max(value, 3LL));
    } else if (o.Name == "Bag of Gold Coins") {
      // Coin types other than these two names keep their value but still get name, tile and flags
      // set.
      o.Value = Clamp16(RandomRange(8, 3 * depth) + 4LL);
    }
    o.FullName = o.Name;
    o.Identified = true;
    o.TileID = GetTileIndex(o.Name);
    o.Passable = "Yes";
    o.Weight = 0;
  } else if (o.Type == "Gem") {
    const long long a = RandomInt(depth + 2);
    long long rank = a + 1;
    if (RandomInt(12) == 1) {
      // Usually the rank is a + 1. When RandomInt(12) gives 1 it is a + RandomInt(depth) + 2: at
      // depth 20 with a = 10 and a roll of 15, the rank is 27, a Diamond, where 11 would give a
      // Sapphire.
      rank = a + RandomInt(depth);
      rank += 2;
    }
    o.Name = GemOfRank(rank);
    o.FullName = o.Name;
    // The kind's base value is the range of the roll: at depth 10 with RandomInt(50) = 20 and
    // RandomInt(8) = 3 the gem is worth 203, clamped to 16 bits.
    long long value = depth * RandomInt(o.Value);
    value += RandomInt(8);
    o.Value = Clamp16(value);
    o.Identified = true;
    o.TileID = GetTileIndex(o.Name);
    o.Passable = "Yes";
    o.Weight = 0;
  }
}

void FindDropSpot(int16_t x, int16_t y) {
  int dx = 0, dy = 0;
  // The 5x5 search retests the inner ring first, so it finds only outer squares the first search
  // did not.
  Loot.DropSpotFound = SearchBlock(x, y, 1, dx, dy) || SearchBlock(x, y, 2, dx, dy);
  if (!Loot.DropSpotFound) {
    // All four cells are zeroed so that no failed search leaves a stale square behind.
    Loot.DropX = Loot.DropY = Loot.DropViewX = Loot.DropViewY = 0;
    return;
  }
  if (Loot.TreasureSource == "Chest" && IsObjectIndex(Cmd.TargetObject)) {
    const LevelObject& c = Level.LevelObjectList[static_cast<size_t>(Cmd.TargetObject)];
    Store16(Loot.DropViewX, c.PlayfieldX + dx);
    Store16(Loot.DropViewY, c.PlayfieldY + dy);
  } else if (Loot.TreasureSource == "Monster" && IsMonsterIndex(World.CurMonstPoint)) {
    const Monster& m = Level.MonsterList[static_cast<size_t>(World.CurMonstPoint)];
    const int vx = m.PlayfieldX + dx, vy = m.PlayfieldY + dy;
    // A monster's drop only moves the view cell when the shifted cell lies within the view;
    // otherwise the earlier view cell stays.
    if (vx >= 1 && vx <= kViewColumns && vy >= 1 && vy <= kViewRows) {
      Loot.DropViewX = static_cast<int16_t>(vx);
      Loot.DropViewY = static_cast<int16_t>(vy);
    }
  }
}

bool IsDropSpotFree() {
  const int16_t x = Loot.DropX, y = Loot.DropY;
  if (x == Player.PlayerX && y == Player.PlayerY) return false;
  // A tile whose terrain flag is "No" counts as blocked.
  if (GetTerrainFlag(Level.LevelMap(x, y).TileID) == "No") return false;
  // Element 0 too, unlike ObjectAtXY.
  for (const LevelObject& o : Level.LevelObjectList)
    if (o.LevelX == x && o.LevelY == y) return false;
  return true;
}

int16_t CountItemsUpToMonsterLevel() {
  if (!IsMonsterIndex(World.CurMonstPoint)) return 0;
  const int16_t level = Level.MonsterList[static_cast<size_t>(World.CurMonstPoint)].Level;
  const int last = ItemKindCount();
  for (int r = 1; r <= last; ++r)
    if (ItemKinds[r].Level > level) return static_cast<int16_t>(r - 1);
  return static_cast<int16_t>(last);
}

}  // namespace vx
