// The fields an item keeps wherever it goes: on the floor, in a shop's
// stock or its working list, and in the pack. One list, so a new field is
// carried everywhere at once.
#pragma once

namespace vx {

// The fields every copy between the floor, a shop and the pack carries.
template <class From, class To>
void CopyItemBody(const From& f, To& t) {
  t.Type = f.Type;
  t.DamRoll = f.DamRoll;
  t.DamSides = f.DamSides;
  t.PTH = f.PTH;
  t.PTD = f.PTD;
  t.PAC = f.PAC;
  t.AC = f.AC;
  t.SpareText = f.SpareText;
  t.Charges = f.Charges;
  t.Weight = f.Weight;
  t.Value = f.Value;
  t.Passable = f.Passable;
  t.SustainAll = f.SustainAll;
  t.SeeInv = f.SeeInv;
  t.SlayUndead = f.SlayUndead;
  t.SlayEvil = f.SlayEvil;
  t.SlayAnimal = f.SlayAnimal;
  t.SlayDragon = f.SlayDragon;
  t.FrostBrand = f.FrostBrand;
  t.FlameTongue = f.FlameTongue;
  t.ResistCold = f.ResistCold;
  t.ResistAcid = f.ResistAcid;
  t.ResistFire = f.ResistFire;
  t.ResistLightning = f.ResistLightning;
  t.Stealthy = f.Stealthy;
  t.FeatherFall = f.FeatherFall;
  t.FreeAction = f.FreeAction;
  t.Regeneration = f.Regeneration;
  t.SenseRadius = f.SenseRadius;
  t.ModSTR = f.ModSTR;
  t.ModINT = f.ModINT;
  t.ModWIS = f.ModWIS;
  t.ModCON = f.ModCON;
  t.ModDEX = f.ModDEX;
  t.ModCHA = f.ModCHA;
  t.StealthBonus = f.StealthBonus;
  t.SearchBonus = f.SearchBonus;
  t.SustainSTR = f.SustainSTR;
  t.SustainCON = f.SustainCON;
  t.SustainWIS = f.SustainWIS;
  t.SustainDEX = f.SustainDEX;
  t.SustainCHA = f.SustainCHA;
  t.SustainINT = f.SustainINT;
  t.ImmuneFire = f.ImmuneFire;
  t.ImmuneAcid = f.ImmuneAcid;
  t.ImmuneCold = f.ImmuneCold;
  t.SpeedBonus = f.SpeedBonus;
}

}  // namespace vx
