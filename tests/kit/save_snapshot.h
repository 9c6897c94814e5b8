// Test support: the game state a saved game touches, as one text, so a
// test can compare the whole of it before and after a load (a refused load
// must leave every line as it was). One line a value, named, so a failed
// comparison shows which one moved. Include from tests only.
//
// Covered: every field of the player, the learned spells and the spells'
// flags, the known magic and monster kinds, and the status panel's labels.
// A record a saved game restores gets its lines here.
#pragma once

#include <sstream>
#include <string>
#include <type_traits>

#include "core/gamedata.h"
#include "player/player.h"
#include "render/status_panel.h"
#include "treasure/treasure.h"

namespace vx {

// Every field of PlayerState (a new field belongs here too).
#define VX_PLAYER_FIELDS(X) \
  X(CharName) X(PlayerX) X(PlayerY) X(PrevPlayerX) X(PrevPlayerY) X(WalkFrame) X(DeepestDepth) X(ExpLevel) \
  X(ExpPoints) X(ExpCap) X(GoldPieces) X(HitPoints) X(MaxHitPoints) X(ManaPoints) X(MaxManaPoints) \
  X(ArmourClass) X(MaxSTR) X(MaxINT) X(MaxWIS) X(MaxDEX) X(MaxCON) X(MaxCHA) X(STR) X(DEX) X(INT) X(WIS) \
  X(CON) X(CHA) X(RolledSTR) X(RolledINT) X(RolledWIS) X(RolledDEX) X(RolledCON) X(RolledCHA) X(Fighting) \
  X(Disarm) X(Perception) X(Searching) X(Stealth) X(Saving) X(SavingBase) X(PerceptionBase) X(Luck) \
  X(RatingColour) X(MaxWeight) X(CarriedWeight) X(SpellsAllowed) X(SpellsKnown) X(SpellsToLearn) \
  X(Drunkenness) X(HPRegenCount) X(ManaRegenCount) X(HPRegenInterval) X(ManaRegenInterval) X(AsleepTurns) \
  X(PoisonedTurns) X(ParalysedTurns) X(BlindTurns) X(ConfusedTurns) X(WeakenedTurns) X(PlayerSpeed) \
  X(HastedTurns) X(SlowedTurns) X(AfraidTurns) X(Invulnerable) X(HeroismTurns) X(AwesomenessTurns) \
  X(SeeInvisibleTurns) X(ResistFireTurns) X(ResistColdTurns) X(SeeInvisible) X(Stealthy) X(Regeneration) \
  X(FreeAction) X(Aggravation) X(FeatherFall) X(ResistFire) X(ResistAcid) X(ResistCold) X(ResistLightning) \
  X(ImmuneAcid) X(ImmuneCold) X(ImmuneFire) X(SustainSTR) X(SustainINT) X(SustainWIS) X(SustainCON) \
  X(SustainDEX) X(SustainCHA) X(SustainAll) X(SpareWornFlag) X(SenseRadius) X(WornModSTR) X(WornModINT) \
  X(WornModCHA) X(WornModCON) X(WornModDEX) X(WornModWIS) X(WornSearch) X(WornStealth) X(BlindCurse) \
  X(TeleportCurse)

namespace snapshot_detail {
template <typename T>
auto Shown(const T& v) {
  if constexpr (std::is_arithmetic_v<T>) return +v;
  else return v;
}
}  // namespace snapshot_detail

inline std::string PlayerSnapshot(const PlayerState& p) {
  std::ostringstream out;
#define VX_SNAP(f) out << #f " " << snapshot_detail::Shown(p.f) << '\n';
  VX_PLAYER_FIELDS(VX_SNAP)
#undef VX_SNAP
  return out.str();
}

// `withPanel`: the status panel's labels too (not after a shutdown, which
// unloads the windows).
inline std::string SavedStateSnapshot(bool withPanel = true) {
  std::ostringstream out;
  out << PlayerSnapshot(Player);
  for (int i = 1; i <= 16; ++i) out << "LearnedSpells " << i << " " << LearnedSpells[i] << '\n';
  for (int i = 1; i <= kMaxSpells; ++i)
    out << "Spell " << i << " Learned " << SpellTable[i].Learned << " Forgotten " << SpellTable[i].Forgotten << '\n';
  for (int i = 1; i <= kMaxMonsterTypes; ++i)
    if (MonsterTypes[i].Known) out << "Known monster kind " << i << '\n';
  for (int i = 1; i <= kMagicSlots; ++i)
    if (MagicTres[i].Known) out << "Known magic kind " << i << '\n';
  if (!withPanel) return out.str();
  Window& w = ZandrekWin();
  for (const char* label : {"PlayerName", "PlayerLevel", "PlayerTitle", "Exp", "Gold", "Str", "Int", "Wis", "Dex",
                            "Con", "Cha", "CurHP", "CurMana", "MaxHP", "MaxMana", "AC"}) {
    const Control& c = w[label];
    out << "Label " << label << " '" << c.Caption << "' colour " << +c.ForeColor.r << ',' << +c.ForeColor.g << ','
        << +c.ForeColor.b << '\n';
  }
  return out.str();
}

}  // namespace vx
