// The level's objects in a saved game, and the object record that the shop
// stocks use too: every LevelObject field but SenseRadius.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/save_codec.h"
#include "dungeon/level.h"

namespace vx {

// An object's 67 saved fields in order. `io` is a FieldWriter or FieldReader.
template <typename Io, typename O>
void ObjectFields(Io& io, O& o) {
  io.Text(o.Name);
  io.Text(o.FullName);
  io.Text(o.ItemKey);
  io.Int16(o.TileID);
  io.Int16(o.LevelX);
  io.Int16(o.LevelY);
  io.Text(o.Passable);
  io.Int16(o.PlayfieldX);
  io.Int16(o.PlayfieldY);
  io.Int16(o.TileUnder);
  io.Text(o.TrapName);
  io.Int16(o.PTH);
  io.Int16(o.PTD);
  io.Int16(o.PAC);
  io.Text(o.SpareText);
  io.Int16(o.Charges);
  io.Flag(o.Cursed);
  io.Text(o.CurseKind);
  io.Int16(o.SpareNumber);
  io.Int16(o.Value);
  io.Text(o.Type);
  io.Int16(o.DamRoll);
  io.Int16(o.DamSides);
  io.Int32(o.Weight);
  io.Int16(o.AC);
  io.Int16(o.Level);
  io.Text(o.TrapState);
  io.Flag(o.Identified);
  io.Flag(o.SustainAll);
  io.Flag(o.SeeInv);
  io.Flag(o.SlayUndead);
  io.Flag(o.SlayEvil);
  io.Flag(o.SlayAnimal);
  io.Flag(o.SlayDragon);
  io.Flag(o.FrostBrand);
  io.Flag(o.FlameTongue);
  io.Flag(o.ResistCold);
  io.Flag(o.ResistAcid);
  io.Flag(o.ResistFire);
  io.Flag(o.ResistLightning);
  io.Flag(o.Stealthy);
  io.Flag(o.FeatherFall);
  io.Flag(o.FreeAction);
  io.Flag(o.Regeneration);
  io.Int16(o.SpareBonus);
  io.Int16(o.ModSTR);
  io.Int16(o.ModINT);
  io.Int16(o.ModWIS);
  io.Int16(o.ModCON);
  io.Int16(o.ModDEX);
  io.Int16(o.ModCHA);
  io.Int16(o.StealthBonus);
  io.Int16(o.SearchBonus);
  io.Flag(o.SustainSTR);
  io.Flag(o.SustainCON);
  io.Flag(o.SustainWIS);
  io.Flag(o.SustainDEX);
  io.Flag(o.SustainCHA);
  io.Flag(o.SustainINT);
  io.Flag(o.ImmuneFire);
  io.Flag(o.ImmuneAcid);
  io.Flag(o.ImmuneCold);
  io.Flag(o.DespairFlag);
  io.Flag(o.Aggravation);
  io.Flag(o.BlindCurse);
  io.Int16(o.SpeedBonus);
  io.Flag(o.SpareFlag);
}

// The smallest object record: 26 two-byte numbers, the weight, 31 flags and
// nine empty texts.
constexpr std::size_t kSavedObjectMinBytes = 96;
// The highest index a saved list may have: one more must still fit the
// 16-bit NextObjectIndex.
constexpr int kMostSavedObjectIndex = INT16_MAX - 1;

void WriteObjectRecord(SaveWriter& out, const LevelObject& o);
// Reads one record and checks it: a place that is (0,0) or on the map, tile
// numbers of the table or 0, Passable "Yes" or "No" ("" allowed on a nameless
// element), a trap state of "", "Primed" or "Disarmed". Throws SaveError
// naming `where`.
void ReadObjectRecord(SaveReader& in, LevelObject& o, const std::string& where);

struct SavedObjects {
  std::vector<LevelObject> Objects;  // elements 0..N of LevelObjectList
};

// Writes LevelObjectList's highest index, then elements 0 to it.
void WriteObjectsSection(SaveWriter& out);
// Decodes and checks the section into `staged`; throws SaveError, never
// touches the game.
void ReadObjectsSection(SaveReader& in, SavedObjects& staged);
// Replaces LevelObjectList by the staged elements; NextObjectIndex follows them.
void CommitObjectsSection(const SavedObjects& staged);

}  // namespace vx
