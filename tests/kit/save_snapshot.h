// Test support: the game state a saved game touches, as one text, so a
// test can compare the whole of it before and after a load (a refused load
// must leave every line as it was). One line a value, named, so a failed
// comparison shows which one moved. Include from tests only.
//
// Covered: every field of the player, the learned spells and the spells'
// flags, the known magic and monster kinds, the status panel's labels, and
// the pack, worn items, monsters, level objects and stocks as their
// sections write them (so every saved field), with the pack list, the worn
// slots, the turn and the counts a load rebuilds. A record a saved game
// restores gets its lines here.
#pragma once

#include <sstream>
#include <string>
#include <type_traits>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/gamedata.h"
#include "core/save_codec.h"
#include "core/save_fields.h"
#include "core/state.h"
#include "dungeon/level.h"
#include "dungeon/saved_objects.h"
#include "monsters/saved_monsters.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/saved_pack.h"
#include "shops/saved_stocks.h"
#include "shops/shops.h"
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

inline std::string Hex(const std::vector<uint8_t>& image, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02x", image[i]);
    text += hex;
  }
  return text;
}

// A section's bytes as the save would write them, 32 to a line.
inline void SectionLines(std::ostringstream& out, const char* name, void (*write)(SaveWriter&)) {
  std::vector<uint8_t> image(kSaveFileSize, 0);
  SaveWriter w(image, kSaveDataStart);
  try {
    write(w);
  } catch (const SaveError& e) {
    out << name << " cannot be written: " << e.Number << ' ' << e.Description << '\n';
    return;
  }
  for (std::size_t at = kSaveDataStart; at < w.Pos(); at += 32)
    out << name << ' ' << at - kSaveDataStart << ':' << Hex(image, at, std::min(at + 32, w.Pos())) << '\n';
}

// The monsters of the chain as their saved fields, sorted: a save and a load
// chain them in another order, which nothing in the game depends on.
inline void MonsterLines(std::ostringstream& out) {
  std::vector<std::string> lines;
  const auto& list = Level.MonsterList;
  std::size_t seen = 0;
  for (long long i = list.empty() ? 0 : list[0].NextIndex; i > 0 && static_cast<std::size_t>(i) < list.size() &&
                                                           seen < list.size();
       ++seen) {
    const Monster& m = list[static_cast<std::size_t>(i)];
    std::vector<uint8_t> image(kSaveFileSize, 0);
    SaveWriter w(image, 0);
    FieldWriter f{w};
    try {
      MonsterFields(f, m);
      lines.push_back(Hex(image, 0, w.Pos()));
    } catch (const SaveError& e) {
      lines.push_back("cannot be written: " + e.Description);
    }
    if (m.IsLast) break;
    i = m.NextIndex;
  }
  std::sort(lines.begin(), lines.end());
  for (const std::string& line : lines) out << "Monster" << line << '\n';
}

inline void LevelSnapshot(std::ostringstream& out) {
  SectionLines(out, "Pack section", WritePackSection);
  MonsterLines(out);
  SectionLines(out, "Objects section", WriteObjectsSection);
  SectionLines(out, "Stocks section", WriteStocksSection);
  for (int i = 1; i <= CurInv.Count(); ++i) out << "Pack row " << i << ' ' << CurInv.Row(i)->Text << '\n';
  for (const EquipSlot* e : {&Equip.EquipHelm, &Equip.EquipAmulet, &Equip.EquipArmor, &Equip.EquipBoots,
                             &Equip.EquipSecondWeapon, &Equip.EquipWeapon, &Equip.EquipRing2, &Equip.EquipCloak,
                             &Equip.EquipShield, &Equip.EquipRing1, &Equip.EquipGloves})
    out << "Worn '" << e->Name << "' key '" << e->ItemKey << "'\n";
  out << "PackFull " << PackFull << " CurWeight " << Pack.CurWeight << '\n';
  out << "Turn " << World.Turn << " Depth " << World.CurrentDepth << " ShopTurn " << Stocks.ShopTurn << '\n';
  out << "MonstCount " << Level.MonstCount << " NextObjectIndex " << Level.NextObjectIndex << '\n';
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
  out << "BriefingShown " << RunCells.BriefingShown << '\n';
  LevelSnapshot(out);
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

// Where monsters and objects stand on the screen follows the view, which a
// load centres anew on the player: for as long as it lives it is left out
// of the level's lists (and put back after).
class PlayfieldPlacesHidden {
 public:
  PlayfieldPlacesHidden() : monsters_(Level.MonsterList), objects_(Level.LevelObjectList) {
    for (Monster& m : Level.MonsterList) m.PlayfieldX = m.PlayfieldY = 0;
    for (LevelObject& o : Level.LevelObjectList) o.PlayfieldX = o.PlayfieldY = 0;
  }
  ~PlayfieldPlacesHidden() {
    Level.MonsterList = monsters_;
    Level.LevelObjectList = objects_;
  }
  PlayfieldPlacesHidden(const PlayfieldPlacesHidden&) = delete;
  PlayfieldPlacesHidden& operator=(const PlayfieldPlacesHidden&) = delete;

 private:
  std::vector<Monster> monsters_;
  std::vector<LevelObject> objects_;
};

// What a saved game keeps: the snapshot without what the file does not hold
// (the rolled statistics, the regeneration's counters, the square stepped
// from, and the player's timed effects and curses, which a load leaves as
// the running game has them), without the skills and the load, which a load
// works out afresh from what it read (the running game may have let them
// lag: a new character's fighting was worked out before its pack was
// weighed), and without the screen places of monsters and objects. The load
// chains the saved monsters and lays the objects anew (their lines show them
// all), so the list counts are left out, and a worn slot is rebuilt from
// its pack item, so only its key is compared. The pack list is rebuilt in
// slot order, so its rows are compared as a set.
inline std::string KeptBySave() {
  std::string snapshot;
  {
    const PlayfieldPlacesHidden hidden;
    snapshot = SavedStateSnapshot(false);
  }
  std::istringstream in(snapshot);
  std::string kept, line;
  std::vector<std::string> rows;
  while (std::getline(in, line)) {
    if (line.rfind("Pack row ", 0) == 0) {
      rows.push_back(line.substr(line.find(' ', 9) + 1));
      continue;
    }
    if (line.rfind("Worn '", 0) == 0) line = "Worn" + line.substr(line.rfind(" key "));
    static const char* const kNotKept[] = {
        "Rolled",      "HPRegen",         "ManaRegen",     "Fighting",          "PrevPlayer",
        "MonstCount",  "ExpCap",          "SpellsAllowed", "AsleepTurns",       "WeakenedTurns",
        "Invulnerable", "HeroismTurns",   "AwesomenessTurns", "SeeInvisibleTurns", "ResistFireTurns",
        "ResistColdTurns", "BlindCurse",  "TeleportCurse", "Disarm ",     "Perception ",
        "Searching ",  "Stealth ",        "Saving ",       "MaxWeight",         "CarriedWeight",
        "PackFull"};
    bool keep = true;
    for (const char* prefix : kNotKept) keep = keep && line.rfind(prefix, 0) != 0;
    if (keep) kept += line + "\n";
  }
  std::sort(rows.begin(), rows.end());
  for (const std::string& row : rows) kept += "Pack row " + row + "\n";
  return kept;
}

}  // namespace vx
