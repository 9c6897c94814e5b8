/*
 * Lays objects on a level as it is built. PlaceObject fills a slot from AppendObject with an item
 * kind, draws a new kind when the one asked for may not lie at this depth, adds magic or a chest
 * trap, and only then advances Level.NextObjectIndex. While Gen.LevelBuilding is set, answers for
 * each kind are kept in Gen.ItemTileCache and Gen.Lookups.ItemFacts. EnsureChests turns ordinary
 * objects into chests until the level has two, and CheckSquareFree reports in
 * BuildCells.FreeSquareAnswer whether a square is free.
 */
#include "dungeon/objects.h"

#include <algorithm>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "platform/display.h"
#include "player/item_names.h"
#include "treasure/magic_depth.h"
#include "treasure/object_magic.h"
#include "treasure/treasure.h"

namespace vx {

namespace {

// Replacement draws of one PlaceObject before it gives up; a level's kinds
// are checked before the first draw, so only a damaged random source gets there.
constexpr int kMaxKindDraws = 100000;
// Candidates EnsureChests draws before it gives the build up.
constexpr int kMaxChestDraws = 100000;

// The cache holds tile + 1, so 0 means not yet looked up. A kind whose tile is 57 is stored as 58.
// A kind with no tile (0) is stored as 1, so it still answers 0 without a second search. Outside a
// build, or for a kind beyond the cache, the name is searched every time.
int16_t ItemTile(int16_t kind) {
  const bool cached = Gen.LevelBuilding && kind >= 0 && kind < static_cast<int>(Gen.ItemTileCache.size());
  if (cached && Gen.ItemTileCache[static_cast<size_t>(kind)] > 0)
    return static_cast<int16_t>(Gen.ItemTileCache[static_cast<size_t>(kind)] - 1);
  const int16_t tile = TileIndexFirst(ItemKinds[kind].Name);
  if (cached) Gen.ItemTileCache[static_cast<size_t>(kind)] = static_cast<int16_t>(tile + 1);
  return tile;
}

// Whether PlaceObject keeps the kind: not one of the nine types it never
// places, not too magic for the depth, and a row of the table at all.
bool LookUpKindPlaceable(int16_t kind) {
  if (!IsItemKind(kind)) return false;
  if (IsNeverPlacedType(ItemKinds[kind].Type)) return false;
  // CheckMagicDepth reads the kind from Gen.NewItemKind, so the kind being asked about is put
  // there for the call and the caller's kind is restored afterwards.
  const int16_t asked = Gen.NewItemKind;
  Gen.NewItemKind = kind;
  const bool reject = CheckMagicDepth();
  Gen.NewItemKind = asked;
  return !reject;
}

bool IsArmourType(const std::string& t) { return t == "Helm" || t == "Armor" || t == "Shield" || t == "Cloak"; }
bool IsWeaponType(const std::string& t) { return t == "Hafted" || t == "Sword" || t == "Pole"; }

// What PlaceObject and PopulateRoom ask about a kind, in one byte.
constexpr uint8_t kFactsKnown = 0x80, kPlaceable = 0x01, kPillarName = 0x02;
constexpr uint8_t kArmour = 0x04, kWeapon = 0x08, kMagic = 0x10, kChestKind = 0x20;

uint8_t LookUpItemFacts(int16_t kind) {
  // kFactsKnown is set in every answer, so a stored byte is never 0 and ItemFactsOf can treat 0 as
  // a kind not yet looked up.
  uint8_t f = kFactsKnown;
  if (LookUpKindPlaceable(kind)) f |= kPlaceable;
  const ItemKind& k = ItemKinds[IsItemKind(kind) ? kind : 0];
  if (k.Name == "PillarBase" || k.Name == "PillarTop") f |= kPillarName;
  if (IsChestName(k.Name) && k.Type == "Chest") f |= kChestKind;
  if (IsArmourType(k.Type)) f |= kArmour;
  else if (IsWeaponType(k.Type)) f |= kWeapon;
  else if (HasMagicKind(k.Type)) f |= kMagic;
  return f;
}

// Looked up once per kind and level while a level is built. CheckMagicDepth's
// answer for the kind finally placed is set again after the choice.
uint8_t ItemFactsOf(int16_t kind) {
  auto& known = Gen.Lookups.ItemFacts;
  if (!Gen.LevelBuilding || kind < 0 || kind >= static_cast<int>(known.size())) return LookUpItemFacts(kind);
  uint8_t& f = known[static_cast<size_t>(kind)];
  if (f == 0) f = LookUpItemFacts(kind);
  return f;
}

bool KindPlaceable(int16_t kind) { return (ItemFactsOf(kind) & kPlaceable) != 0; }

}  // namespace

bool IsNeverPlacedType(const std::string& t) {
  return t == "Treasure" || t == "Gold" || t == "Gem" || t == "Mud" || t == "Cadaver" || t == "Pillar" ||
         t == "Blood" || t == "Vomit" || t == "Altar";
}

bool IsChestName(const std::string& name) { return name == "Chest" || name == "Small Iron Chest"; }

bool IsPillarKind(int16_t kind) { return (ItemFactsOf(kind) & kPillarName) != 0; }

// A k of 1 to 13 reads the table, and its element 0 is never used. A k of 14 or more makes a new
// draw: 1 gives Poison Gas, 2 gives Summon Monster, and any other value gives Fire Trap.
std::string PlaceObjectTrapName(int k) {
  static const char* const kNames[] = {"",          "Arrow Trap",    "Poison Dart",   "Trapdoor",     "Teleport Trap",
                                       "Sleep Gas", "Blind Gas",     "Summon Monster", "Falling Rock", "Open Pit",
                                       "Confuse Smoke", "Acid Trap", "Corrode Gas",    "Fire Trap"};
  if (k >= 1 && k <= 13) return kNames[k];
  if (k < 1) return "";
  const int16_t r = RandomInt(3);
  return r == 1 ? "Poison Gas" : r == 2 ? "Summon Monster" : "Fire Trap";
}

// Shares 1 to 13 with PlaceObject's table, where no draw happens; above that the names are fixed.
std::string EnsureChestsTrapName(int k) {
  if (k >= 1 && k <= 13) return PlaceObjectTrapName(k);
  if (k == 14) return "Poison Gas";
  if (k > 14) return "Multiple";
  return "";
}

// Does not advance NextObjectIndex; each caller does that after filling the slot, so until then
// AppendObject hands out the same slot again. If the index is past the end, the list grows and any
// gap is blanked too: index 5 on a three-element list gives six elements, with 3 to 5 blank.
int16_t AppendObject() {
  if (Level.NextObjectIndex <= 0) Level.NextObjectIndex = 1;
  const size_t index = static_cast<size_t>(Level.NextObjectIndex);
  auto& list = Level.LevelObjectList;
  if (list.size() <= index)
    list.resize(index + 1);
  else
    list[index] = LevelObject{};
  return Level.NextObjectIndex;
}

void LayKindObject(const std::string& name, int16_t x, int16_t y, int16_t viewX, int16_t viewY, int16_t tileUnder) {
  const int16_t k = FindItemType(name);
  // A fault of the game data: nothing rather than an empty object.
  if (!IsItemKind(k)) return;
  LevelObject& o = ObjectAt(AppendObject());
  const ItemKind& kind = ItemKinds[k];
  o.Name = o.FullName = name;
  o.TileID = GetTileIndex(name);
  o.Passable = kind.Passable;
  o.Weight = kind.Weight;
  o.Type = kind.Type;
  o.Value = Clamp16(kind.Value);
  o.Identified = true;
  o.TileUnder = tileUnder;
  o.LevelX = x;
  o.LevelY = y;
  o.PlayfieldX = viewX;
  o.PlayfieldY = viewY;
  Store16(Level.NextObjectIndex, Level.NextObjectIndex + 1);
}

bool IsDoorwayOrStairs(int16_t tile) {
  const NamedTileSet& t = NamedTiles;
  for (int16_t doorway : {t.OpenDoor, t.StairsDown, t.StairsUp, t.BrokenDoor, t.OpenSecretDoor})
    if (tile == doorway) return true;
  return false;
}

void AppendFurniture(int x, int y, int16_t tile, int16_t tileUnder, int32_t weight) {
  LevelObject& o = ObjectAt(AppendObject());
  o.LevelX = Clamp16(x);
  o.LevelY = Clamp16(y);
  o.TileID = tile;
  o.TileUnder = tileUnder;
  o.Passable = "No";
  o.Weight = weight;
  ++Level.NextObjectIndex;
}

// Stops at the first row deeper than the current depth, so only the leading run of rows counts.
// Row levels 1, 1, 3, 2 at depth 2 give 2, because the level-2 row after the 3 is never reached.
int16_t CountItemsUpToDepth() {
  const int last = ItemKindCount();
  for (int r = 1; r <= last; ++r)
    if (ItemKinds[r].Level > World.CurrentDepth) return static_cast<int16_t>(r - 1);
  return static_cast<int16_t>(last);
}

void CountItemKinds() { Gen.ItemDrawLimit = ItemKindCount(); }

void PlaceObject() {
  const int16_t index = AppendObject();
  const int depth = World.CurrentDepth;

  // A kind already in Gen.NewItemKind is kept as it is when placeable; only a refused kind is
  // replaced.
  if (!KindPlaceable(Gen.NewItemKind)) {
    // Gold, gems, remains and furniture come from other creators, and some
    // magic waits for deeper levels: another kind of this depth is drawn.
    const int16_t pool = std::max<int16_t>(Gen.DepthItemCount, 1);
    bool any = false;
    for (int16_t k = 1; k <= pool && !any; ++k) any = KindPlaceable(k);
    if (!any)
      FatalBox("The game data has no item kind that can lie on a level at depth " + std::to_string(depth) +
               ": every kind of the first " + std::to_string(pool) +
               " is gold, a gem, remains, furniture or too magic for the depth.");
    int draws = 0;
    do {
      if (++draws > kMaxKindDraws) FatalBox("No item kind could be drawn for a level at depth " + std::to_string(depth) + ".");
      Gen.NewItemKind = RandomInt(Gen.DepthItemCount);
    } while (!KindPlaceable(Gen.NewItemKind));
  }
  // Its answer is not used here, because the kind is already known to pass; the call now runs with
  // Gen.NewItemKind holding the final kind.
  CheckMagicDepth();

  const int16_t kindRow = Gen.NewItemKind;
  const ItemKind& kind = ItemKinds[kindRow];
  // A kind whose name has no tile gets no name, type or magic. It still takes its index, its
  // square and the kind's values set below.
  const int16_t tile = ItemTile(kindRow);
  if (tile != 0) {
    LevelObject& o = ObjectAt(index);
    o.TileID = tile;
    o.Name = kind.Name;
    o.FullName = kind.Name;
    o.Passable = kind.Passable;
    o.Weight = kind.Weight;
    const std::string& type = kind.Type;
    const uint8_t facts = ItemFactsOf(kindRow);
    if (facts & kArmour) {
      o.AC = kind.AC;
      o.Type = type;
      o.Level = kind.Level;
      o.Value = Clamp16(kind.Value);
      o.Identified = true;
      ApplyObjectMagic(index);
    } else if (facts & kWeapon) {
      o.Type = type;
      o.Level = kind.Level;
      o.Value = Clamp16(kind.Value);
      // The weapon's dice scale its damage bonus.
      o.DamRoll = kind.DamRoll;
      o.DamSides = kind.DamSides;
      o.Identified = true;
      ApplyObjectMagic(index);
    } else if (facts & kMagic) {
      o.Type = type;
      o.Identified = false;
      ChooseMagicKind();
    } else {
      o.Level = kind.Level;
      o.Type = type;
      o.Value = Clamp16(kind.Value);
      o.Identified = true;
    }

    LevelObject& chest = ObjectAt(index);
    // An object of the other types has its kind's name and type still.
    const bool isChest = facts & (kArmour | kWeapon | kMagic) ? IsChestName(chest.Name) && chest.Type == "Chest"
                                                              : (facts & kChestKind) != 0;
    if (isChest) {
      // Half the chests get a primed trap, numbered from RandomInt(depth + 1), a range that widens
      // with depth. The rest get an empty trap state.
      if (RandomInt(2) == 1) {
        const int16_t k = RandomInt(depth + 1);
        chest.TrapName = PlaceObjectTrapName(k);
        chest.TrapState = "Primed";
      } else {
        chest.TrapState = "";
      }
    }
  }

  LevelObject& o = ObjectAt(index);
  o.LevelX = Gen.PlaceX;
  o.LevelY = Gen.PlaceY;
  o.TileUnder = Level.LevelMap(Gen.PlaceX, Gen.PlaceY).TileID;
  // The kind's own values once more, after whatever the magic did.
  o.Passable = kind.Passable;
  o.DamRoll = kind.DamRoll;
  o.DamSides = kind.DamSides;
  o.AC = kind.AC;
  o.Weight = kind.Weight;
  ++Level.NextObjectIndex;
}

// Chests are counted by name, while candidates are objects that are neither of type Chest nor
// 30000 or more in weight. Each conversion sets Type to Chest, so the same object is never
// converted twice.
bool EnsureChests() {
  auto& list = Level.LevelObjectList;
  const size_t last = list.size() - 1;
  int chests = 0, candidates = 0;
  for (size_t i = 1; i <= last; ++i) {
    if (IsChestName(list[i].Name)) ++chests;
    else if (list[i].Type != "Chest" && list[i].Weight < 30000) ++candidates;
  }
  if (chests >= 2) return true;
  // Too few objects that can become a chest: the level cannot have its two.
  if (candidates < 2 - chests) return false;

  const int depth = World.CurrentDepth;
  int draws = 0;
  // Example: one chest and three candidates need one conversion; a draw that lands on a chest or a
  // heavy object is simply drawn again.
  while (chests < 2) {
    if (++draws > kMaxChestDraws) return false;
    const int16_t i = RandomInt(static_cast<long long>(last));
    LevelObject& o = list[static_cast<size_t>(i)];
    if (o.Type == "Chest" || o.Weight >= 30000) continue;
    if (RandomInt(2) == 1) {
      o.Name = "Chest";
      o.TileID = NamedTiles.Chest;
      o.Weight = 40000;
    } else {
      o.Name = "Small Iron Chest";
      o.TileID = NamedTiles.SmallIronChest;
      o.Weight = 5000;
    }
    o.Type = "Chest";
    o.Identified = true;
    o.Level = 1;
    o.Passable = "No";
    // The trap number reads EnsureChestsTrapName's table, so it can name Poison Gas or Multiple.
    // With no trap, the trap fields keep what the object had.
    if (RandomInt(2) == 1) {
      const int16_t k = RandomInt(depth + 4);
      o.TrapName = EnsureChestsTrapName(k);
      o.TrapState = "Primed";
    }
    ++chests;
  }
  return true;
}

// A monster on the square answers No at once. Otherwise each object there sets the answer to its
// Passable word, and the last one in the list wins: a No furniture piece followed by Yes rubble
// answers Yes.
void CheckSquareFree() {
  BuildCells.FreeSquareAnswer = "Yes";
  const auto& monsters = Level.MonsterList;
  for (size_t i = 1; i < monsters.size(); ++i) {
    if (monsters[i].LevelX == Gen.FreeSquareX && monsters[i].LevelY == Gen.FreeSquareY) {
      BuildCells.FreeSquareAnswer = "No";
      return;
    }
  }
  const auto& objects = Level.LevelObjectList;
  for (size_t i = 1; i < objects.size(); ++i)
    if (objects[i].LevelX == Gen.FreeSquareX && objects[i].LevelY == Gen.FreeSquareY)
      BuildCells.FreeSquareAnswer = objects[i].Passable;
}

}  // namespace vx
