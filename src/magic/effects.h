// The catalogue of effects: one row per effect, from its name to its
// routine. Spells, wands, staffs, scrolls, potions, traps and the monsters
// reach every effect they share through it, each with the same explicit
// arguments. Every row points at the routine of the subsystem that owns it
// (GameEffects in effects.cpp fills them in). Tests swap a row for a
// recorder and ResetAll puts the game's rows back.
//
// Also what combat asks of the magic: the spell or effect being applied, a
// monster's teleport and the spell look-up by name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

// What set the effect off. Some effects say or do a little more for one
// source (a teleport trap tells of itself; the remove-curse scroll is used
// up, the spell is not).
enum class EffectSource : uint8_t {
  Spell,
  Wand,
  Staff,
  Scroll,
  Potion,
  Trap,
  MonsterSpell,
  MonsterAttack,  // a thief's smoke after its blow
  Item,           // a worn item's curse
  Tombstone,      // a tomb broken by digging
  Drunkenness,
};
// "Spell", "Wand", ..., "Trap", "Item": the word an effect's messages and a
// recorder use.
std::string_view SourceName(EffectSource source);

// Caster value of the player; a monster is its MonsterList index.
constexpr int16_t kPlayerCaster = 0;

// The explicit arguments of every effect. A routine reads what it needs and
// leaves the rest at these values.
struct EffectArgs {
  EffectSource Source = EffectSource::Spell;
  int16_t Caster = kPlayerCaster;
  int16_t FromX = 0, FromY = 0;       // the square it starts from
  std::string Direction;              // a direction word; "" for none
  int16_t DamRoll = 0, DamSides = 0;  // dice rolled at the hit, or
  int16_t Damage = 0;                 // the damage rolled before (devices, breath)
  int16_t Distance = 0;               // a teleport's least distance
  std::string Code;                   // a monster teleport's reason: "SO", "SM", "TS", "TL"
};
// The player as caster, from the player's square, in Cmd.Direction.
EffectArgs PlayerEffect(EffectSource source);
// Monster `index` as caster, from its square, toward nothing in particular.
EffectArgs MonsterEffect(EffectSource source, int16_t index);

// The rows, by the names their callers know them by.
enum class Effect : uint8_t {
  // Built elsewhere: the player's and a monster's moves, vomit.
  RandomTeleport,
  PullPlayerToMonster,
  DropVomit,
  TeleportMonster,
  // Bolts, balls and beams.
  CastMagicMissile,
  ConfuseMonsterBolt,
  CastStinkingCloud,
  LightBeam,
  HealMonsterBeam,
  HasteMonsterBeam,
  SlowMonsterBeam,
  SleepMonsterBolt,
  TeleportAwayBeam,
  CloneMonster,
  PolymorphMonster,
  FireLightningBolt,
  FireFrostBolt,
  // Beams on the map.
  TrapDoorDestruction,
  DoorCreation,
  StoneToMud,
  DisarmingBeam,
  // Detection and maps.
  DetectMonsters,
  DetectTreasure,
  DetectObjects,
  DetectEvil,
  FindHiddenTrapsDoors,
  LocateTraps,
  ShowChestsOnMap,
  ShowObjectsOnMap,
  ShowStairsOnMap,
  // Light and darkness.
  LightArea,
  DarkenRoom,
  Starlight,
  // Teleportation of the player.
  TeleportPlayer,
  // Summoning and creation.
  SummonMonsters,
  SummonUndead,
  CreateTraps,
  CreateFood,
  // All monsters in view, and cures.
  ConfuseMonsters,
  SlowMonsters,
  HasteMonsters,
  SleepMonsters,
  CureLightWounds,
  CurePoison,
  // The remove-curse spell hands the choice of the item to the pack screen.
  PromptRemoveCurse,
  Count
};
constexpr size_t kEffectCount = static_cast<size_t>(Effect::Count);

using EffectRoutine = void (*)(const EffectArgs& args);

struct EffectCatalogue {
  std::array<EffectRoutine, kEffectCount> Rows{};
  EffectRoutine& operator[](Effect e) { return Rows[static_cast<size_t>(e)]; }
};
// The game's rows.
EffectCatalogue GameEffects();
// Per run; tests swap rows and ResetAll puts GameEffects() back.
extern EffectCatalogue Effects;

// The row's name, as the enumerator reads ("TeleportPlayer").
std::string_view EffectName(Effect e);
// The row of that exact name; none for an unknown name.
std::optional<Effect> FindEffect(std::string_view name);
void RunEffect(Effect e, const EffectArgs& args);
// False, and nothing runs, for an unknown name.
bool RunEffect(std::string_view name, const EffectArgs& args);

// Per game: the effect being applied. Its pictures go where the projectile
// is (magic/projectile.h).
struct SpellEffectState {
  std::string CurrentEffect;  // "Stinking Cloud" while that spell runs; a spell name for FindSpellIndex
  // The SpellTable row of the spell last chosen on the spell book; its dice
  // are the ones a cast bolt, beam or ball rolls. 0 until one is chosen.
  int16_t ChosenSpellIndex = 0;
};
extern SpellEffectState SpellFx;

// Moves the current monster away (Distance, "SO"/"SM" for a thief's smoke):
// the TeleportMonster row, with the current monster as caster.
void TeleportMonster(int16_t Distance, const std::string& Code);
// The last spell 1..16 named CurrentEffect; 0 when none.
int16_t FindSpellIndex();

}  // namespace vx
