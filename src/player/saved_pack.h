// The pack in a saved game: the filled slots, the keys of the worn items, the
// turn, the briefing flag and which magic and monster kinds the player knows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/save_codec.h"
#include "player/pack.h"
#include "treasure/treasure.h"

namespace vx {

constexpr int kWornSlots = 11;
// The worn-item slots in the order their keys are saved (not the take-off
// letters' order).
inline constexpr char kSavedWornLetters[kWornSlots + 1] = "FEJGBCHIAKD";

// A slot's 62 fields in saved order. `io` is a FieldWriter or FieldReader.
template <typename Io, typename Item>
void InvItemFields(Io& io, Item& it) {
  io.Text(it.Name);
  io.Text(it.FullName);
  io.Text(it.Type);
  io.OneByte(it.DamRoll);
  io.OneByte(it.DamSides);
  io.Int16(it.PTH);
  io.Int16(it.PTD);
  io.Int16(it.PAC);
  io.OneByte(it.AC);
  io.Text(it.SpareText);
  io.OneByte(it.Charges);
  io.Flag(it.SustainAll);
  io.Flag(it.SeeInv);
  io.Flag(it.SlayUndead);
  io.Flag(it.SlayEvil);
  io.Flag(it.SlayAnimal);
  io.Flag(it.SlayDragon);
  io.Flag(it.FrostBrand);
  io.Flag(it.FlameTongue);
  io.Flag(it.ResistCold);
  io.Flag(it.ResistAcid);
  io.Flag(it.ResistFire);
  io.Flag(it.ResistLightning);
  io.Flag(it.Stealthy);
  io.Flag(it.FeatherFall);
  io.Flag(it.FreeAction);
  io.Flag(it.Regeneration);
  io.OneByte(it.SenseRadius);
  io.OneByte(it.SpareBonus);
  io.Int16(it.ModSTR);
  io.Int16(it.ModINT);
  io.Int16(it.ModWIS);
  io.Int16(it.ModCON);
  io.Int16(it.ModDEX);
  io.Int16(it.ModCHA);
  io.Int16(it.StealthBonus);
  io.Int16(it.SearchBonus);
  io.Flag(it.SustainSTR);
  io.Flag(it.SustainCON);
  io.Flag(it.SustainWIS);
  io.Flag(it.SustainDEX);
  io.Flag(it.SustainCHA);
  io.Flag(it.SustainINT);
  io.Flag(it.ImmuneFire);
  io.Flag(it.ImmuneAcid);
  io.Flag(it.ImmuneCold);
  io.Flag(it.DespairFlag);
  io.Flag(it.Aggravation);
  io.Flag(it.BlindCurse);
  io.OneByte(it.SpeedBonus);
  io.Int32(it.Weight);
  io.Flag(it.Cursed);
  io.Text(it.CurseKind);
  io.OneByte(it.SpareNumber);
  io.Flag(it.SpareFlag);
  io.OneByte(it.Quantity);
  io.Flag(it.Used);
  io.Flag(it.Identified);
  io.Text(it.Passable);
  io.OneByte(it.Level);
  io.Int16(it.Value);
  io.Text(it.ItemKey);
}

// The smallest slot record: its ten one-byte fields, twelve 16-bit ones,
// the weight, 32 flags and seven empty texts.
constexpr std::size_t kSavedSlotMinBytes = 77;

struct SavedPack {
  std::vector<InvItem> Items;  // the filled slots in slot order; they go back into slots 1..n
  std::array<std::string, kWornSlots> WornKeys;  // in kSavedWornLetters order; "" = nothing worn
  int32_t Turn = 0;
  bool BriefingShown = false;
  std::array<bool, kMagicSlots> MagicKnown{};       // MagicTres 1..196
  std::array<bool, kMaxMonsterTypes> MonsterKnown{};  // MonsterTypes 1..187
};

// Writes the running game's pack, worn keys, turn, briefing flag and known kinds.
void WritePackSection(SaveWriter& out);
// Decodes and checks the section into `staged`; throws SaveError, never
// touches the game.
void ReadPackSection(SaveReader& in, SavedPack& staged);
// Empties the pack and fills it from `staged`: the worn slots from their
// keys, a pack list row for every item not worn, the carrying capacity and
// load, the turn, the briefing flag and the known kinds.
void CommitPackSection(const SavedPack& staged);

}  // namespace vx
