// The player character, its level titles and experience thresholds, and the
// spells it has learned.
#pragma once

#include <cstdint>
#include <string>

#include "core/numbers_text.h"

namespace vx {

constexpr int kMaxExpLevel = 40;
constexpr int kMaxCharNameLength = 13;

// Per game: wiped with the game (ResetGame, which death and a new character
// call). Every field starts as at program start; InitNewPlayer sets a new
// character's values.
struct PlayerState {
  // Identity and position.
  std::string CharName;
  int16_t PlayerX = 0, PlayerY = 0;          // map square; written only by PlacePlayer
  int16_t PrevPlayerX = 0, PrevPlayerY = 0;  // the square before the last step
  int16_t WalkFrame = 0;                     // tile number of the player's picture
  int16_t DeepestDepth = 0;

  // Level and points.
  int16_t ExpLevel = 0;
  int32_t ExpPoints = 0;
  int32_t ExpCap = 10000000;  // read only by the potion of experience
  int32_t GoldPieces = 0;
  int16_t HitPoints = 0, MaxHitPoints = 0;
  int16_t ManaPoints = 0, MaxManaPoints = 0;
  int16_t ArmourClass = 0;

  // Statistics: permanent values, current values (a saved game lists them in
  // these two orders), and the last roll of the creation screen.
  int16_t MaxSTR = 0, MaxINT = 0, MaxWIS = 0, MaxDEX = 0, MaxCON = 0, MaxCHA = 0;
  int16_t STR = 0, DEX = 0, INT = 0, WIS = 0, CON = 0, CHA = 0;
  int16_t RolledSTR = 0, RolledINT = 0, RolledWIS = 0, RolledDEX = 0, RolledCON = 0, RolledCHA = 0;

  // Skills, load and spells.
  int16_t Fighting = 0, Disarm = 0, Perception = 0, Searching = 0, Stealth = 0, Saving = 0;
  int16_t SavingBase = 0;
  int16_t PerceptionBase = 0;
  int16_t Luck = 0;
  int32_t RatingColour = 0;   // colour of the skill rating worked out last
  int32_t MaxWeight = 0;      // carrying capacity in load units
  int32_t CarriedWeight = 0;  // load of the pack in load units
  int16_t SpellsAllowed = 0;
  int16_t SpellsKnown = 0;    // leading entries of LearnedSpells remembered
  int16_t SpellsToLearn = 0;
  int16_t Drunkenness = 0;
  int16_t HPRegenCount = 0, ManaRegenCount = 0;
  int16_t HPRegenInterval = 0, ManaRegenInterval = 0;

  // Status counters: turns left, 0 = off.
  int16_t AsleepTurns = 0;
  int16_t PoisonedTurns = 0;
  int16_t ParalysedTurns = 0;
  int16_t BlindTurns = 0;  // no light is cast meanwhile
  int16_t ConfusedTurns = 0;
  int16_t WeakenedTurns = 0;
  int16_t PlayerSpeed = 0;
  int16_t HastedTurns = 0, SlowedTurns = 0;
  int16_t AfraidTurns = 0;
  int16_t Invulnerable = 0;
  int16_t HeroismTurns = 0, AwesomenessTurns = 0;
  int16_t SeeInvisibleTurns = 0, ResistFireTurns = 0, ResistColdTurns = 0;

  // Effects of the worn items.
  bool SeeInvisible = false;  // invisible monsters show
  bool Stealthy = false, Regeneration = false, FreeAction = false, Aggravation = false, FeatherFall = false;
  bool ResistFire = false, ResistAcid = false, ResistCold = false, ResistLightning = false;
  bool ImmuneAcid = false, ImmuneCold = false, ImmuneFire = false;
  bool SustainSTR = false, SustainINT = false, SustainWIS = false, SustainCON = false, SustainDEX = false,
       SustainCHA = false, SustainAll = false;
  bool SpareWornFlag = false;
  int16_t SenseRadius = 0;  // monsters marked "CSI" show within it
  int16_t WornModSTR = 0, WornModINT = 0, WornModCHA = 0, WornModCON = 0, WornModDEX = 0, WornModWIS = 0;
  int16_t WornSearch = 0, WornStealth = 0;
  bool BlindCurse = false, TeleportCurse = false;
};

extern PlayerState Player;

// Per game: the names of the spells learned, in the order learned; "" where
// none. Entries past SpellsKnown were forgotten with a lost level and come
// back when it is regained.
extern Array1<std::string, 16> LearnedSpells;

// The title and the experience threshold of each level 1..40. Fixed tables:
// a level outside 1..40 reads "" and 0.
extern const Array1<std::string, kMaxExpLevel> Titles;
extern const Array1<int32_t, kMaxExpLevel> ExpTable;
// The experience a character of `level` must exceed to rise a level. Level
// 40 has no next threshold: the answer is then the largest 32-bit number,
// which no experience total exceeds.
int32_t NextLevelExp(long long level);
// Titles(level) for a level within 1..40, clamped into it otherwise.
const std::string& TitleOf(long long level);

// Puts the player on map square (x, y): the one writer of PlayerX and
// PlayerY, for a step, a run, a landing, a teleport, a new level and the
// death. The view and PrevPlayerX/PrevPlayerY are the caller's.
void PlacePlayer(long long x, long long y);

// The hit points on the status panel: the CurHP label, then the bar.
void ShowHitPoints();
// Up to x hit points back, never past the maximum, and shown.
void HealPlayer(long long x);

// MaxWeight from STR: (STR - 10) x 3.125 + 20, halves to even.
void UpdateMaxWeight();

}  // namespace vx
