/*
 * Holds the effect catalogue: each Effect value indexes a routine in Effects, filled once by
 * GameEffects, and kEffectNames gives each value its text name in the same order. Callers build an
 * EffectArgs with PlayerEffect or MonsterEffect, adjust it, and call RunEffect by value or by
 * name; FindEffect maps a name back to its value. TeleportMonster wraps its catalogue row for
 * callers holding only a distance and a code. FindSpellIndex looks up the spell row named by
 * SpellFx.CurrentEffect.
 */
#include "magic/effects.h"

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/level.h"
#include "dungeon/level_effects.h"
#include "magic/balls.h"
#include "magic/beams.h"
#include "magic/bolts.h"
#include "magic/cures.h"
#include "magic/detection.h"
#include "magic/map_beams.h"
#include "magic/mass_effects.h"
#include "magic/light_darkness.h"
#include "magic/lightning_frost.h"
#include "magic/spells.h"
#include "magic/summoning.h"
#include "magic/teleportation.h"
#include "platform/sound.h"
#include "player/player.h"
#include "render/messages.h"

namespace vx {

SpellEffectState SpellFx;

namespace {

// In the order of Effect.
constexpr std::string_view kEffectNames[] = {
    // Built elsewhere.
    "RandomTeleport", "PullPlayerToMonster", "DropVomit", "TeleportMonster",
    // Bolts, balls and beams.
    "CastMagicMissile", "ConfuseMonsterBolt", "CastStinkingCloud", "LightBeam", "HealMonsterBeam",
    "HasteMonsterBeam", "SlowMonsterBeam", "SleepMonsterBolt", "TeleportAwayBeam", "CloneMonster",
    "PolymorphMonster", "FireLightningBolt", "FireFrostBolt",
    // Beams on the map.
    "TrapDoorDestruction", "DoorCreation", "StoneToMud", "DisarmingBeam",
    // Detection and maps.
    "DetectMonsters", "DetectTreasure", "DetectObjects", "DetectEvil", "FindHiddenTrapsDoors", "LocateTraps",
    "ShowChestsOnMap", "ShowObjectsOnMap", "ShowStairsOnMap",
    // Light and darkness.
    "LightArea", "DarkenRoom", "Starlight",
    // Teleportation of the player.
    "TeleportPlayer",
    // Summoning and creation.
    "SummonMonsters", "SummonUndead", "CreateTraps", "CreateFood",
    // All monsters in view, and cures.
    "ConfuseMonsters", "SlowMonsters", "HasteMonsters", "SleepMonsters", "CureLightWounds", "CurePoison",
    "PromptRemoveCurse",
};
// Only the count is checked; an entry out of the enum's order would give EffectName and FindEffect
// the wrong row without any error.
static_assert(std::size(kEffectNames) == kEffectCount, "one name per row");

// In the order of EffectSource.
constexpr std::string_view kSourceNames[] = {
    "Spell", "Wand", "Staff", "Scroll", "Potion", "Trap", "MonsterSpell", "MonsterAttack", "Item", "Tombstone",
    "Drunkenness",
};
// Ties the table's length to Drunkenness being the last source.
static_assert(std::size(kSourceNames) == static_cast<size_t>(EffectSource::Drunkenness) + 1, "one name per source");

// What a row does before a routine is put in it.
void Nothing(const EffectArgs&) {}

// Rows for routines of other subsystems, which take their own arguments.
void RandomTeleportRow(const EffectArgs& a) { RandomTeleport(a.Distance, std::string(SourceName(a.Source))); }
void PullPlayerRow(const EffectArgs&) { PullPlayerToMonster(); }
void DropVomitRow(const EffectArgs&) { DropVomit(); }

}  // namespace

// The array is indexed without a check, so the source must be a declared EffectSource value.
std::string_view SourceName(EffectSource source) { return kSourceNames[static_cast<size_t>(source)]; }

EffectArgs PlayerEffect(EffectSource source) {
  EffectArgs a;
  a.Source = source;
  a.Caster = kPlayerCaster;
  a.FromX = Player.PlayerX;
  a.FromY = Player.PlayerY;
  // Player effects start on the player's square and fly in Cmd.Direction, with Caster set to
  // kPlayerCaster.
  a.Direction = Cmd.Direction;
  return a;
}

EffectArgs MonsterEffect(EffectSource source, int16_t index) {
  EffectArgs a;
  a.Source = source;
  a.Caster = index;
  // An index outside the monster list leaves FromX and FromY at their defaults, while Caster still
  // holds the index.
  if (index >= 0 && static_cast<size_t>(index) < Level.MonsterList.size()) {
    a.FromX = Level.MonsterList[static_cast<size_t>(index)].LevelX;
    a.FromY = Level.MonsterList[static_cast<size_t>(index)].LevelY;
  }
  return a;
}

EffectCatalogue GameEffects() {
  EffectCatalogue c;
  // Filling with Nothing first means any row not assigned below runs silently; each of the 45
  // named effects is assigned here.
  c.Rows.fill(Nothing);
  c[Effect::RandomTeleport] = RandomTeleportRow;
  c[Effect::PullPlayerToMonster] = PullPlayerRow;
  c[Effect::DropVomit] = DropVomitRow;
  // The cast selects the one-argument overload, the one that chooses between "Magic Missile" and
  // "MagicMissile".
  c[Effect::CastMagicMissile] = static_cast<EffectRoutine>(CastMagicMissile);
  c[Effect::ConfuseMonsterBolt] = ConfuseMonsterBolt;
  c[Effect::TrapDoorDestruction] = TrapDoorDestruction;
  c[Effect::DoorCreation] = DoorCreation;
  c[Effect::StoneToMud] = StoneToMud;
  c[Effect::DisarmingBeam] = DisarmingBeam;
  c[Effect::CastStinkingCloud] = CastStinkingCloud;
  c[Effect::FireLightningBolt] = FireLightningBolt;
  c[Effect::FireFrostBolt] = FireFrostBolt;
  // The cast picks the overload taking EffectArgs, not the two-argument wrapper below, which
  // itself runs this row.
  c[Effect::TeleportMonster] = static_cast<EffectRoutine>(TeleportMonster);
  c[Effect::TeleportPlayer] = TeleportPlayer;
  c[Effect::LightBeam] = LightBeam;
  c[Effect::HealMonsterBeam] = HealMonsterBeam;
  c[Effect::HasteMonsterBeam] = HasteMonsterBeam;
  c[Effect::SlowMonsterBeam] = SlowMonsterBeam;
  c[Effect::SleepMonsterBolt] = SleepMonsterBolt;
  c[Effect::TeleportAwayBeam] = TeleportAwayBeam;
  c[Effect::CloneMonster] = CloneMonster;
  c[Effect::PolymorphMonster] = PolymorphMonster;
  c[Effect::ConfuseMonsters] = ConfuseMonsters;
  c[Effect::SlowMonsters] = SlowMonsters;
  c[Effect::HasteMonsters] = HasteMonsters;
  c[Effect::SleepMonsters] = SleepMonsters;
  c[Effect::CureLightWounds] = CureLightWounds;
  c[Effect::CurePoison] = CurePoison;
  c[Effect::SummonMonsters] = SummonMonsters;
  c[Effect::SummonUndead] = SummonUndead;
  c[Effect::CreateTraps] = CreateTraps;
  c[Effect::CreateFood] = CreateFood;
  c[Effect::LightArea] = LightArea;
  c[Effect::DarkenRoom] = DarkenRoom;
  c[Effect::Starlight] = Starlight;
  c[Effect::PromptRemoveCurse] = PromptRemoveCurse;
  c[Effect::DetectMonsters] = DetectMonsters;
  c[Effect::DetectTreasure] = DetectTreasure;
  c[Effect::DetectObjects] = DetectObjects;
  c[Effect::DetectEvil] = DetectEvil;
  c[Effect::FindHiddenTrapsDoors] = FindHiddenTrapsDoors;
  c[Effect::LocateTraps] = LocateTraps;
  c[Effect::ShowChestsOnMap] = ShowChestsOnMap;
  c[Effect::ShowObjectsOnMap] = ShowObjectsOnMap;
  c[Effect::ShowStairsOnMap] = ShowStairsOnMap;
  return c;
}

EffectCatalogue Effects = GameEffects();

std::string_view EffectName(Effect e) { return kEffectNames[static_cast<size_t>(e)]; }

std::optional<Effect> FindEffect(std::string_view name) {
  // A linear scan over all names: the first equal name gives its index, cast back to Effect.
  for (size_t i = 0; i < kEffectCount; ++i)
    if (kEffectNames[i] == name) return static_cast<Effect>(i);
  return std::nullopt;
}

void RunEffect(Effect e, const EffectArgs& args) { Effects[e](args); }

bool RunEffect(std::string_view name, const EffectArgs& args) {
  const std::optional<Effect> e = FindEffect(name);
  // An unknown name runs nothing and returns false.
  if (!e) return false;
  RunEffect(*e, args);
  return true;
}

void TeleportMonster(int16_t Distance, const std::string& Code) {
  // Codes "SO" and "SM" count as a monster's attack; any other code, such as "TL", counts as its
  // spell.
  const EffectSource source = Code == "SO" || Code == "SM" ? EffectSource::MonsterAttack : EffectSource::MonsterSpell;
  // The caster is the current monster, World.CurMonstPoint, so the teleport starts from its
  // square.
  EffectArgs a = MonsterEffect(source, World.CurMonstPoint);
  a.Distance = Distance;
  a.Code = Code;
  RunEffect(Effect::TeleportMonster, a);
}

int16_t FindSpellIndex() {
  int16_t found = 0;
  if (SpellFx.CurrentEffect.empty()) return 0;  // unfilled rows have no name either
  for (int i = 1; i <= kMaxSpells; ++i)
    if (SpellTable[i].Name == SpellFx.CurrentEffect) found = static_cast<int16_t>(i);
  return found;
}

}  // namespace vx
