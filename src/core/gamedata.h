// The tables "Liste.xml" fills at start-up: tiles, the tile-name index, the
// named tiles, item kinds, monster kinds and spells, with the look-ups by
// name. Filled once by LoadGameData (core/gamedata_reader.h); afterwards only
// Known, Learned and Forgotten change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers_text.h"

namespace vx {

constexpr int kMaxTiles = 490;
constexpr int kMaxMonsterTypes = 187;
constexpr int kMaxSpells = 16;
// Only the first 109 item entries of the file can become item kinds.
constexpr int kMaxItemKinds = 109;
// What the name look-ups answer for a missing name. Neither is a row: test
// with IsMonsterKind/IsItemKind/IsTile before indexing.
constexpr int16_t kNoKind = 999;
constexpr int16_t kNoTile = 0;

// One picture of the sprite sheet, and its name.
struct TileEntry {
  std::string Name;
  std::string SourceBMP;  // kept, never read: every sprite comes from "essentials.bmp"
  int16_t XCoord = 0;
  int16_t YCoord = 0;
  std::string Passable;   // as written: "Yes" or "No"
  int16_t Level = 0;      // monster and item entries only; nothing reads it
  std::string Type;       // "Terrain" entries only; nothing reads it
};

struct TileNameEntry {
  std::string Name;
  int16_t Number = 0;
  std::string Passable;  // "No" stops light
};

struct ItemKind {
  std::string Name;
  int16_t Number = 0;    // position among the file's item entries, from 1
  std::string Passable;
  int16_t Level = 0;
  int16_t DamRoll = 0;
  int16_t DamSides = 0;
  std::string Type;
  int16_t AC = 0;
  int32_t Weight = 0;    // thousandths of the load unit
  int32_t Value = 0;
};

struct MonsterType {
  std::string Name;
  int16_t Number = 0;
  int16_t Level = 0;
  std::string ExtraText;  // never in the file; copied into each monster
  int16_t HPRoll = 0, HPSides = 0;
  int16_t DamRoll = 0, DamSides = 0;
  int16_t Dam2Roll = 0, Dam2Sides = 0;
  int16_t Dam3Roll = 0, Dam3Sides = 0;
  std::string Weapon;
  int16_t AC = 0;
  int16_t Sleep = 0;
  int16_t DetectRadius = 0;
  int16_t ExpForKill = 0;
  std::string AttackTypes;
  std::string AttackDesc;
  std::string Spells;
  std::string MoveType;
  std::string Carries;
  std::string MaxGoldObj;
  bool Invisible = false;
  bool Multiply = false;
  bool ThroughDoor = false;
  bool ThroughWall = false;
  bool ThroughCreat = false;
  bool PicksUp = false;
  bool Digs = false;
  std::string Def;
  int16_t Speed = 0;
  bool Known = false;  // not from the file: killed below ground; saved; cleared on death
  int16_t Intel = 0;
};

struct SpellInfo {
  std::string Name;  // the Name attribute, not the tile name
  int16_t Number = 0;
  int16_t Level = 0;
  int16_t DamRoll = 0, DamSides = 0;
  int16_t Range = 0;
  int16_t ManaCost = 0;
  bool Learned = false;    // not from the file; saved; cleared on death
  bool Forgotten = false;  // not from the file; saved; cleared on death
  int16_t SpellFail = 0;
};

// A growable table with rows 0..Last(); row 0 is no kind. Like Array1, an
// index outside the rows reads an empty record and writes a spare one.
template <typename T>
class RowTable {
 public:
  RowTable() : rows_(1) {}
  T& operator[](long long i) {
    if (i < 0 || i > Last()) { ++bad_index_; spare_ = T{}; return spare_; }
    return rows_[static_cast<size_t>(i)];
  }
  const T& operator[](long long i) const {
    if (i < 0 || i > Last()) { ++bad_index_; return empty_; }
    return rows_[static_cast<size_t>(i)];
  }
  long long Last() const { return static_cast<long long>(rows_.size()) - 1; }
  // Rows 0..last, keeping those that fit.
  void Resize(long long last) { rows_.resize(static_cast<size_t>(last < 0 ? 1 : last + 1)); }
  long long BadIndexCount() const { return bad_index_; }

 private:
  std::vector<T> rows_;
  T spare_{};
  inline static const T empty_{};
  mutable long long bad_index_ = 0;
};

// The 158 names the code uses directly: the field, then the exact tile name.
// The first 86 are read through NamedTiles by other parts.
#define VX_NAMED_TILES(X)                                                                                            \
  X(WizardRight1, "WizardRight1") X(WizardRight2, "WizardRight2") X(WizardRight3, "WizardRight3")                    \
  X(WizardRight4, "WizardRight4") X(WizardRight5, "WizardRight5") X(WizardRight6, "WizardRight6")                    \
  X(WizardRight7, "WizardRight7") X(WizardRight8, "WizardRight8")                                                    \
  X(WizardLeft1, "WizardLeft1") X(WizardLeft2, "WizardLeft2") X(WizardLeft3, "WizardLeft3")                          \
  X(WizardLeft4, "WizardLeft4") X(WizardLeft5, "WizardLeft5") X(WizardLeft6, "WizardLeft6")                          \
  X(WizardLeft7, "WizardLeft7") X(WizardLeft8, "WizardLeft8")                                                        \
  X(WizardUp1, "WizardUp1") X(WizardUp2, "WizardUp2") X(WizardUp3, "WizardUp3") X(WizardUp4, "WizardUp4")            \
  X(WizardUp5, "WizardUp5") X(WizardUp6, "WizardUp6") X(WizardUp7, "WizardUp7") X(WizardUp8, "WizardUp8")            \
  X(WizardDown1, "WizardDown1") X(WizardDown2, "WizardDown2") X(WizardDown3, "WizardDown3")                          \
  X(WizardDown4, "WizardDown4") X(WizardDown5, "WizardDown5") X(WizardDown6, "WizardDown6")                          \
  X(WizardDown7, "WizardDown7") X(WizardDown8, "WizardDown8")                                                        \
  X(Earth, "Earth") X(Wall, "Wall") X(Floor, "Floor") X(Door, "Door") X(OpenDoor, "OpenDoor")                        \
  X(StairsDown, "StairsDown") X(StairsUp, "StairsUp") X(FloorBoards, "FloorBoards") X(Chest, "Chest")                \
  X(OpenChest, "Open Chest") X(Chair, "Chair") X(ChairBlank, "Chair ") X(BrokenDoor, "BrokenDoor")                   \
  X(Tombstone, "Tombstone") X(StoneFloor, "StoneFloor") X(DamagedWall, "DamagedWall") X(BrokenWall, "BrokenWall")    \
  X(SecretDoor, "SecretDoor") X(OpenSecretDoor, "OpenSecretDoor") X(SlabFloor, "SlabFloor")                          \
  X(LimeStoneWall, "LimeStoneWall") X(GreyFloor, "GreyFloor") X(Grass, "Grass") X(Water, "Water")                    \
  X(PillarBase, "PillarBase") X(PillarTop, "PillarTop") X(Table, "Table") X(SmallIronChest, "Small Iron Chest")      \
  X(OpenSmallIronChest, "Open Small Iron Chest") X(RockHeap, "RockHeap") X(Black, "Black")                           \
  X(TorchWall, "TorchWall") X(Fountain, "Fountain") X(Quartz, "Quartz") X(Mud, "Mud") X(RedCarpet, "RedCarpet")      \
  X(FloorVariant1, "FloorVariant1") X(StoneFloorVariant1, "StoneFloorVariant1") X(FloorVariant2, "FloorVariant2")    \
  X(StoneFloorVariant2, "StoneFloorVariant2") X(SlabFloorVariant1, "SlabFloorVariant1")                              \
  X(SlabFloorVariant2, "SlabFloorVariant2") X(FloorVariant3, "FloorVariant3") X(AltarLeft, "AltarLeft")              \
  X(AltarRight, "AltarRight") X(BrokenAltarLeft, "BrokenAltarLeft") X(BrokenAltarRight, "BrokenAltarRight")          \
  X(Barrel, "Barrel") X(EmptyBarrel, "Empty Barrel") X(Tombstone2, "Tombstone2") X(StatueHead, "StatueHead")         \
  X(TombDebris, "TombDebris") X(DetectTrap, "DetectTrap") X(DetectDoor, "DetectDoor")                                \
  X(Wizard, "Wizard") X(BlackKnight, "Black Knight") X(Orc, "Orc") X(GreenDragon, "Green Dragon") X(Bones, "Bones")  \
  X(DaggerBodkin, "Dagger (Bodkin)") X(ThrustingSwordBilbo, "Thrusting Sword (Bilbo)") X(IronHelm, "Iron Helm")      \
  X(RedPotion, "Red Potion") X(GelatinousCube, "Gelatinous Cube") X(MassOfWorms, "Mass of Worms")                    \
  X(SkeletonWarrior, "Skeleton Warrior") X(RedMushroom, "Red Mushroom") X(BluePotion, "Blue Potion")                 \
  X(FilthyStreetUrchin, "Filthy Street Urchin") X(GiantYellowCentipede, "Giant Yellow Centipede")                    \
  X(LargeBrownSnake, "Large Brown Snake") X(FloatingEye, "Floating Eye")                                             \
  X(BattleScarredVeteran, "Battle-Scarred Veteran") X(ClearIckyThing, "Clear Icky-Thing")                            \
  X(WhiteIckyThing, "White Icky-Thing") X(GiantWhiteCentipede, "Giant White Centipede")                              \
  X(LargeWhiteSnake, "Large White Snake") X(GiantWhiteMouse, "Giant White Mouse") X(Kobold, "Kobold")                \
  X(GreyMushroomPatch, "Grey Mushroom Patch") X(Cloak, "Cloak") X(SoftLeatherArmor, "Soft Leather Armor")            \
  X(DwarvenPick, "Dwarven Pick") X(DwarvenShovel, "Dwarven Shovel") X(BeginnersMagik, "Beginner's Magik")            \
  X(Rubble, "Rubble") X(MagicMissile, "Magic Missile") X(GoldCoins, "Gold Coins") X(GoldRing, "Gold Ring")           \
  X(AncientRubyAmulet, "Ancient Ruby Amulet") X(StinkingCloud, "Stinking Cloud") X(ArmorySign, "ArmorySign")         \
  X(StepsVert, "StepsVert") X(Counter, "Counter") X(Jurgor, "Jurgor") X(Fozzath, "Fozzath")                          \
  X(AlchemySign, "AlchemySign") X(ArmorSign, "ArmorSign") X(LordNargoth, "Lord Nargoth") X(InnSign, "InnSign")       \
  X(MagicSign, "MagicSign") X(GenStoreSign, "GenStoreSign") X(Fumbleril, "Fumbleril") X(Grobozz, "Grobozz")          \
  X(SilverCrown, "Silver Crown") X(GreenJelly, "Green Jelly") X(GreenPotion, "Green Potion") X(Bash, "Bash")         \
  X(Stardust, "Stardust") X(ShadedWall, "ShadedWall") X(TowerGateLeft, "TowerGateLeft")                              \
  X(TowerGateCenter, "TowerGateCenter") X(TowerGateRight, "TowerGateRight")                                          \
  X(HappySingingDrunk, "Happy Singing Drunk") X(One, "One") X(Two, "Two") X(Three, "Three") X(Four, "Four")          \
  X(Five, "Five") X(Six, "Six") X(Seven, "Seven") X(Eight, "Eight") X(Nine, "Nine") X(Zero, "Zero")                  \
  X(Minus, "Minus") X(Plus, "Plus")

// Tile numbers of the named tiles: each the LAST tile of that exact name
// (case and blanks count; ChairBlank is "Chair " with one trailing blank),
// 0 when the file has none.
struct NamedTileSet {
#define VX_NAMED_TILE_FIELD(field, name) int16_t field = 0;
  VX_NAMED_TILES(VX_NAMED_TILE_FIELD)
#undef VX_NAMED_TILE_FIELD
};

struct NamedTileName {
  const char* Name;
  int16_t NamedTileSet::*Field;
};
// The 158 names in their listed order.
const std::vector<NamedTileName>& NamedTileNames();

// Everything "Liste.xml" gives, as one value: the reader builds one and
// installs it; tests and tools can hold their own.
struct GameDataTables {
  Array1<TileEntry, kMaxTiles> TileTable;
  Array1<TileNameEntry, kMaxTiles> TileNameIndex;
  NamedTileSet NamedTiles;
  RowTable<ItemKind> ItemKinds;
  Array1<MonsterType, kMaxMonsterTypes> MonsterTypes;
  Array1<SpellInfo, kMaxSpells> SpellTable;
  // Entries read: tiles, monster kinds and spells filled, item entries seen
  // (ItemKinds.Last() is the number of item kinds kept).
  int16_t TileCount = 0;
  int16_t MonsterCount = 0;
  int16_t SpellCount = 0;
  int16_t ItemEntryCount = 0;
};

// Per run: the loaded game data. Only tests wipe it (ResetGameData, via ResetAll).
extern GameDataTables GameData;
inline Array1<TileEntry, kMaxTiles>& TileTable = GameData.TileTable;
inline Array1<TileNameEntry, kMaxTiles>& TileNameIndex = GameData.TileNameIndex;
inline NamedTileSet& NamedTiles = GameData.NamedTiles;
inline RowTable<ItemKind>& ItemKinds = GameData.ItemKinds;
inline Array1<MonsterType, kMaxMonsterTypes>& MonsterTypes = GameData.MonsterTypes;
inline Array1<SpellInfo, kMaxSpells>& SpellTable = GameData.SpellTable;

void ResetGameData();
// Replaces the loaded game data.
void InstallGameData(const GameDataTables& tables);
void InstallGameData(GameDataTables&& tables);

// Rows actually filled. Scans over the kinds stay within these.
int16_t MonsterTypeCount();
int16_t ItemKindCount();
int16_t SpellCount();
int16_t TileCount();
bool IsMonsterKind(long long k);  // 1..MonsterTypeCount()
bool IsItemKind(long long k);     // 1..ItemKindCount()
bool IsTile(long long t);         // 1..TileCount()

// Cuts a name suffix that starts with `marker` (found ignoring letter case):
// the marker and all after it go, then trailing characters while the last two
// hold a blank, never looking before the first character.
std::string CutNameSuffix(std::string_view Name, std::string_view marker);
// The name without its charges suffix " (x..)" and then its bonus suffix
// " (+..)"; markers are found ignoring letter case.
std::string StripQuantity(std::string_view Name);
// The FIRST filled TileTable row whose name equals StripQuantity(Name); 0 when
// none.
int16_t GetTileIndex(std::string_view Name);
// TileNameIndex rows whose name equals Name exactly: the first and the last; 0
// when none. (Object placement takes the first, a monster's picture the last.)
// Like GetTileIndex they look only at the rows the file filled.
int16_t TileIndexFirst(std::string_view Name);
int16_t TileIndexLast(std::string_view Name);
// The named tile of an exact name from the list of 158; 0 for any other name.
int16_t NamedTileByName(std::string_view Name);
// The first monster kind 1..MonsterTypeCount() / item kind 1..ItemKindCount()
// (at most 109) of exactly that name; kNoKind (999) when none.
int16_t MonsterIndexByName(std::string_view Name);
int16_t ItemIndexByName(std::string_view Name);

// A monster's Spells text: the chance N (the text before the first comma,
// 0 without a comma: every draw succeeds) and the codes after it (the whole
// text without a comma). "0" is a kind that casts nothing.
struct MonsterSpellList {
  int16_t Chance = 0;
  std::vector<std::string> Codes;
};
MonsterSpellList ParseMonsterSpells(std::string_view Text);
// The codes a monster can cast, in the order they are matched.
const std::vector<std::string>& MonsterSpellCodes();
// "0", a whole number, or a whole number followed by one to eight known
// codes, all separated by commas without blanks.
bool MonsterSpellsTextValid(std::string_view Text);

// Names later parts look up at run time and cannot do without: a missing one
// would be tile 0 drawn, or row 999 or 0 used as a kind.
enum class NameKind { Tile, Monster, Item, Spell };
struct RequiredName {
  NameKind Kind;
  const char* Name;
};
const std::vector<RequiredName>& RequiredGameDataNames();
// One line per missing required name (and for spell row 1 not being "Magic
// Missile", for a monster kind with no tile of its name and for a Spells text
// that is not valid); empty when the
// tables serve the game. LoadGameData refuses data with problems; the content
// checker reports them.
std::vector<std::string> GameDataProblems(const GameDataTables& tables);

// The pictures the tiles name on the sprite sheet: 32 x 32 pixels, but the
// victory screen's "Victory", which is 64 x 64.
constexpr int kTilePictureSize = 32;
constexpr int kVictoryPictureSize = 64;
// One line per tile whose picture does not lie wholly inside the sprite
// sheet `sheet` of `width` x `height` pixels, naming the tile; empty when
// all do. LoadGameData refuses data with such a tile.
std::vector<std::string> TileSheetProblems(const GameDataTables& tables, int width, int height,
                                           const std::string& sheet);

// The six stocks of the village in restock order: the five shops, then the inn.
inline constexpr int kShopCount = 6;
inline constexpr const char* kShopNames[kShopCount] = {"Armor Shoppe", "Alchemist's",   "Magik Shoppe",
                                                       "General Store", "Armory", "The Cock and Camel"};
// Whether a restock of shop `shop` (1..6, as kShopNames) may put an item of
// this kind on its shelves. The load-time check and the restock share it.
bool ShopStocksKind(int shop, const ItemKind& kind);

}  // namespace vx
