// Test support for the saved objects and stocks: a LevelObject with every
// field away from its default, told apart by `s`, and valid for a load
// (a place on the map, tiles of the loaded table, "Yes" or "No", a known
// trap state). Include from tests only.
#pragma once

#include <string>

#include "core/gamedata.h"
#include "dungeon/level.h"

namespace vx {

inline LevelObject ScribbledObject(int s) {
  LevelObject o;
  const auto n = static_cast<int16_t>(s);
  auto num = [n](int base) { return static_cast<int16_t>(base * 100 + n); };
  const std::string t = std::to_string(s);
  o.Name = "Helm " + t;
  o.FullName = "Helm of Seeing " + t;
  o.ItemKey = "70" + t;
  o.TileID = static_cast<int16_t>(1 + s % TileCount());
  o.LevelX = static_cast<int16_t>(1 + s % kMapWidth);
  o.LevelY = static_cast<int16_t>(1 + s % kMapHeight);
  o.Passable = s % 2 ? "Yes" : "No";
  o.PlayfieldX = num(1);
  o.PlayfieldY = num(2);
  o.TileUnder = static_cast<int16_t>(TileCount() - s % 5);
  o.TrapName = "Trap " + t;
  o.PTH = static_cast<int16_t>(-num(3));
  o.PTD = num(4);
  o.PAC = static_cast<int16_t>(-num(5));
  o.SpareText = "spare " + t;
  o.Charges = num(6);
  o.Cursed = true;
  o.CurseKind = "Curse " + t;
  o.SpareNumber = num(7);
  o.Value = num(8);
  o.Type = "Helm";
  o.DamRoll = num(9);
  o.DamSides = num(10);
  o.Weight = 100000 + s;
  o.AC = num(11);
  o.Level = num(12);
  o.TrapState = s % 2 ? "Primed" : "Disarmed";
  o.Identified = true;
  o.SustainAll = o.SeeInv = o.SlayUndead = o.SlayEvil = o.SlayAnimal = o.SlayDragon = o.FrostBrand = true;
  o.FlameTongue = o.ResistCold = o.ResistAcid = o.ResistFire = o.ResistLightning = o.Stealthy = true;
  o.FeatherFall = o.FreeAction = o.Regeneration = true;
  o.SenseRadius = num(13);
  o.SpareBonus = num(14);
  o.ModSTR = static_cast<int16_t>(-num(15));
  o.ModINT = num(16);
  o.ModWIS = num(17);
  o.ModCON = num(18);
  o.ModDEX = num(19);
  o.ModCHA = num(20);
  o.StealthBonus = num(21);
  o.SearchBonus = num(22);
  o.SustainSTR = o.SustainCON = o.SustainWIS = o.SustainDEX = o.SustainCHA = o.SustainINT = true;
  o.ImmuneFire = o.ImmuneAcid = o.ImmuneCold = o.DespairFlag = o.Aggravation = o.BlindCurse = true;
  o.SpeedBonus = num(23);
  o.SpareFlag = true;
  return o;
}

// What a load gives back of it: SenseRadius is not saved.
inline LevelObject LoadedObject(LevelObject o) {
  o.SenseRadius = 0;
  return o;
}

}  // namespace vx
