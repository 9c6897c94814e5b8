/*
 * Rolls the magic of freshly made weapons, bows and digging tools. Each function first passes a
 * chance from MagicChances, then rolls bonuses with RandNor scaled by depth and rebuilds FullName
 * from Name and the bonus groups. A magic weapon may then take an ego from ApplyWeaponEgo or,
 * failing that, a curse.
 */
#include "core/random.h"
#include "core/numbers_text.h"
#include "treasure/magic_depth.h"
#include "treasure/object_magic.h"

namespace vx {

namespace {

// Exact division, then half to even, as the bonus rolls' levels and bounds want.
long long Rounded(double v) { return static_cast<long long>(RoundHalfEven(v)); }

// The sum is formed in long long before Store16 writes it back, so a negative by lowers the field.
void Raise(int16_t& field, long long by) { Store16(field, static_cast<long long>(field) + by); }

// One of the eight weapon egos, row r of 1..16: flags, bonus changes, value.
const char* ApplyWeaponEgo(LevelObject& o, int r) {
  // Rows 1 and 2 each take one row. Rows 3-4, 5-6, 7-8 and 9-10 take two each, and 11-13 take
  // three. Any other row falls through to Frost Brand.
  if (r == 1) {
    o.SeeInv = o.SustainAll = o.SlayEvil = o.SlayUndead = true;
    Raise(o.PTH, 5);
    Raise(o.PTD, 5);
    o.PAC = RandomInt(4);
    o.ModSTR = RandomInt(4);
    Store16(o.Value, o.ModSTR * 500LL + 10000);
    return " of Sacred Avenger";
  }
  if (r == 2) {
    o.FeatherFall = o.SeeInv = o.FreeAction = o.ResistAcid = o.ResistFire = o.ResistCold = o.ResistLightning =
        o.Regeneration = o.Stealthy = true;
    Raise(o.PTH, 3);
    Raise(o.PTD, 3);
    Store16(o.PAC, RandomInt(5) + 5LL);
    o.StealthBonus = RandomInt(3);
    Store16(o.Value, o.StealthBonus * 500LL + 7500);
    return " of Defender";
  }
  if (r <= 4) {
    o.SlayAnimal = true;
    Raise(o.PTH, 3);
    Raise(o.PTD, 3);
    o.Value = 5000;
    return " of Slay Animal";
  }
  if (r <= 6) {
    o.SlayDragon = true;
    Raise(o.PTH, 3);
    Raise(o.PTD, 3);
    o.Value = 4000;
    return " of Slay Dragon";
  }
  if (r <= 8) {
    o.SlayEvil = true;
    Raise(o.PTH, 3);
    Raise(o.PTD, 3);
    o.Value = 4000;
    return " of Slay Evil";
  }
  if (r <= 10) {
    o.SlayUndead = o.SeeInv = true;
    Raise(o.PTH, 2);
    Raise(o.PTD, 2);
    o.Value = 3000;
    return " of Slay Undead";
  }
  if (r <= 13) {
    o.FlameTongue = true;
    Raise(o.PTH, 1);
    Raise(o.PTD, 3);
    o.Value = 2000;
    return " of Flame Tongue";
  }
  o.FrostBrand = true;
  Raise(o.PTH, 1);
  Raise(o.PTD, 1);
  o.Value = 1200;
  return " of Frost Brand";
}

}  // namespace

void WeaponMagic(LevelObject& o, int depth, const MagicChances& c) {
  if (!CheckChance(c.Magic)) return;
  o.Identified = false;
  o.PTH = RandNor(1, 40, depth);
  // The dice decide the scale of the damage bonus.
  const long long t = static_cast<long long>(Clamp16(static_cast<long long>(o.DamSides) * o.DamRoll));
  // Half-to-even rounding: depth 5 with a 1x3 weapon gives 1.5, so level 2. Depth 5 with a 1x1
  // weapon gives 0.5, so level 0.
  const long long level = Rounded(static_cast<double>(depth) * static_cast<double>(t) / 10.0);
  o.PTD = RandNor(1, 4 * t, level);
  Store16(o.Value, static_cast<long long>(o.Value) + o.PTH * 50LL);
  Store16(o.Value, static_cast<long long>(o.Value) + o.PTD * 50LL);
  o.FullName = o.Name + PlusGroup(o.PTH) + PlusGroup(o.PTD);
  // Egos get half again the special chance: Special 5 gives 7.5, rounded to 8; Special 3 gives
  // 4.5, rounded to 4.
  if (CheckChance(Rounded(static_cast<double>(c.Special) * 3.0 / 2.0))) {
    // The ego raises the bonuses just rolled and replaces the value priced from them.
    const char* suffix = ApplyWeaponEgo(o, RandomInt(16));
    o.FullName = o.Name + suffix + PlusGroup(o.PTH) + PlusGroup(o.PTD);
    return;
  }
  // Reached only when magic passed and no ego came; the bonuses are replaced outright, not
  // lowered.
  if (CheckChance(c.Curse)) {
    Store16(o.PTH, -static_cast<long long>(RandNor(1, 55, depth)));
    // The bound is t*11/2: t = 10 gives 55, and t = 3 gives 16.5, rounded to 16.
    Store16(o.PTD, -static_cast<long long>(RandNor(1, Rounded(static_cast<double>(t) * 11.0 / 2.0), level)));
    o.FullName = o.Name + NumberGroup(o.PTH) + NumberGroup(o.PTD);
    o.Cursed = true;
    o.Value = 0;
  }
}

void BowMagic(LevelObject& o, int depth, const MagicChances& c) {
  if (CheckChance(c.Magic)) {
    o.Identified = false;
    o.PTH = RandNor(1, 30, depth);
    o.PTD = RandNor(1, 20, depth);
    o.FullName = o.Name + PlusGroup(o.PTH) + PlusGroup(o.PTD);
    return;
  }
  // Tried only when the magic chance failed; unlike the weapon curse, this lowers the existing
  // bonuses.
  if (CheckChance(c.Curse)) {
    o.Identified = false;
    Raise(o.PTH, -static_cast<long long>(RandNor(1, 50, depth)));
    Raise(o.PTD, -static_cast<long long>(RandNor(1, 30, depth)));
    o.FullName = o.Name + NumberGroup(o.PTH) + NumberGroup(o.PTD);
    o.Cursed = true;
    o.Value = 0;
  }
}

void DiggingMagic(LevelObject& o, int depth, const MagicChances& c) {
  if (!CheckChance(c.Magic)) return;
  o.Identified = false;
  const int16_t r = RandomInt(3);
  // Any roll but 1 improves digging; a roll of 1 leaves only the curse chance.
  if (r != 1) {
    Raise(o.PTH, RandNor(0, 25, depth));
    o.FullName = o.Name + PlusGroup(o.PTH);
    return;
  }
  // A bad tool digs worse but is neither marked cursed nor cheaper.
  if (CheckChance(c.Curse)) {
    Raise(o.PTH, -static_cast<long long>(RandNor(1, 30, depth)));
    o.FullName = o.Name + NumberGroup(o.PTH);
  }
}

}  // namespace vx
