/*
 * Gives a new ring or amulet its kind and magic. The depth caps a draw of the kind number, and a
 * switch on that number sets the full name, any granted properties or stat changes, the value and,
 * for some kinds, a curse test against c.Curse. The kind numbers here follow their own ladder, not
 * the MagicTres slot order; the part of the full name after " of " is what links the item to its
 * table kind. Shared helpers cover the kinds whose bonus shows in the name.
 */
#include <algorithm>

#include "core/random.h"
#include "core/numbers_text.h"
#include "treasure/magic_depth.h"
#include "treasure/object_magic.h"

namespace vx {

namespace {

// Every bonus of a ring or amulet: 1 plus a spread that grows with the depth
// up to m.
int16_t R(long long m, int depth) { return RandNor(1, m, depth); }

// A cursed item is worth nothing, so each Curse call comes after the value is set and wipes it.
void Curse(LevelObject& o) {
  o.Cursed = true;
  o.Value = 0;
}

// Kinds 13 to 16: the curse test comes first; a cursed one keeps its base
// name, an uncursed one shows the bonus.
void GainRing(LevelObject& o, int depth, const MagicChances& c, int16_t LevelObject::*mod, const char* part) {
  if (CheckChance(c.Curse)) {
    Store16(o.*mod, -static_cast<long long>(R(20, depth)));
    Curse(o);
    return;
  }
  // A bonus of 3 reads "... of Gain Strength (+3)" and is worth 100 x 3 + 400 = 700.
  o.*mod = R(10, depth);
  o.FullName = o.Name + part + BonusGroup(o.*mod);
  Store16(o.Value, 100LL * (o.*mod) + 400);
}

// Kinds 11 and 12: the bonus shows; cursed, the penalty does.
void IncreaseRing(LevelObject& o, int depth, const MagicChances& c, int16_t LevelObject::*bonus, const char* part) {
  // The bonus is drawn once. A curse flips its sign, so +4 becomes -4 and the name shows " (-4)",
  // while Curse zeroes the 500 the value held.
  o.*bonus = R(20, depth);
  o.FullName = o.Name + part + BonusGroup(o.*bonus);
  Store16(o.Value, 100LL * (o.*bonus) + 100);
  if (CheckChance(c.Curse)) {
    Store16(o.*bonus, -static_cast<long long>(o.*bonus));
    o.FullName = o.Name + part + BonusGroup(o.*bonus);
    Curse(o);
  }
}

// Amulet kinds 4 and 5: a cursed one draws its penalty anew.
void AttributeAmulet(LevelObject& o, int depth, const MagicChances& c, int16_t LevelObject::*mod, const char* part) {
  o.*mod = R(10, depth);
  o.FullName = o.Name + part + BonusGroup(o.*mod);
  Store16(o.Value, 100LL * (o.*mod) + 300);
  // Unlike IncreaseRing, the penalty is a fresh R(20) draw, not the drawn bonus negated.
  if (CheckChance(c.Curse)) {
    Store16(o.*mod, -static_cast<long long>(R(20, depth)));
    o.FullName = o.Name + part + BonusGroup(o.*mod);
    Curse(o);
  }
}

}  // namespace

// Later tests overwrite earlier ones, so the highest threshold reached wins: depth 45 gives 23,
// depth 13 gives 8.
int RingDrawLimit(int depth) {
  int limit = 0;
  if (depth >= 1) limit = 8;
  if (depth >= 14) limit = 10;
  if (depth >= 20) limit = 12;
  if (depth >= 30) limit = 14;
  if (depth >= 40) limit = 16;
  if (depth >= 44) limit = 23;
  if (depth >= 50) limit = 29;
  return limit;
}

// Depths below 14 get 0; depth 22 gives 5; depth 50 and deeper give 8.
int AmuletDrawLimit(int depth) {
  int limit = 0;
  if (depth >= 14) limit = 2;
  if (depth >= 16) limit = 3;
  if (depth >= 20) limit = 5;
  if (depth >= 24) limit = 6;
  if (depth >= 50) limit = 8;
  return limit;
}

void RingMagic(LevelObject& o, int depth, const MagicChances& c) {
  const int limit = RingDrawLimit(depth);
  int kind = RandomInt(limit);
  // From depth 14 the better of two draws is taken, which weights deeper kinds: draws of 3 and 9
  // give kind 9.
  if (depth >= 14) {
    const int second = RandomInt(limit);
    kind = std::max(kind, second);
  }
  // Every ring is left unidentified, whatever kind the draw gives; a kind with no case changes
  // nothing more.
  o.Identified = false;
  const std::string& n = o.Name;
  switch (kind) {
    case 1:
      // A roll of 4 gives a bonus of 20 and a value of 5 x 20 + 250 = 350. A curse negates it to
      // -20, and the name stays without a number.
      Store16(o.SearchBonus, 5LL * R(20, depth));
      o.FullName = n + " of Searching";
      Store16(o.Value, 5LL * o.SearchBonus + 250);
      if (CheckChance(c.Curse)) {
        Store16(o.SearchBonus, -static_cast<long long>(o.SearchBonus));
        Curse(o);
      }
      break;
    case 2:
      // Kinds 2, 5, 6 and 8 are always cursed, record a CurseKind and end worth 0.
      o.FullName = n + " of Teleportation";
      o.CurseKind = "Teleportation";
      Curse(o);
      break;
    case 3:
      o.FullName = n + " of Feather Falling";
      o.FeatherFall = true;
      o.Value = 200;
      break;
    case 4:
      o.FullName = n + " of Adornment";
      o.Value = 20;
      break;
    case 5:
      o.FullName = n + " of Weakness";
      o.CurseKind = "Weakness";
      Store16(o.ModSTR, -static_cast<long long>(RandomInt(5)));
      Curse(o);
      break;
    case 6:
      o.FullName = n + " of Stupidity";
      o.CurseKind = "Stupidity";
      Store16(o.ModINT, -static_cast<long long>(RandomInt(5)));
      Curse(o);
      break;
    case 7:
      // A bonus of 5 reads " (+5)" and is worth 600; a cursed one keeps a -5 bonus, but its name
      // loses the group.
      o.PAC = R(20, depth);
      o.FullName = n + " of Protection" + BonusGroup(o.PAC);
      Store16(o.Value, 100LL * o.PAC + 100);
      if (CheckChance(c.Curse)) {
        Store16(o.PAC, -static_cast<long long>(o.PAC));
        o.FullName = n + " of Protection";
        Curse(o);
      }
      break;
    case 8:
      o.FullName = n + " of Aggravate Monster";
      o.CurseKind = "Aggravate";
      Curse(o);
      break;
    case 9:
      o.FullName = n + " of Resist Fire";
      o.ResistFire = true;
      o.Value = 250;
      break;
    case 10:
      o.FullName = n + " of Resist Cold";
      o.ResistCold = true;
      o.Value = 250;
      break;
    case 11: IncreaseRing(o, depth, c, &LevelObject::PTD, " of Increase Damage"); break;
    case 12: IncreaseRing(o, depth, c, &LevelObject::PTH, " of Increase To-Hit"); break;
    case 13: GainRing(o, depth, c, &LevelObject::ModSTR, " of Gain Strength"); break;
    case 14: GainRing(o, depth, c, &LevelObject::ModDEX, " of Gain Dexterity"); break;
    case 15: GainRing(o, depth, c, &LevelObject::ModCON, " of Gain Constitution"); break;
    case 16: GainRing(o, depth, c, &LevelObject::ModINT, " of Gain Intelligence"); break;
    case 17:
      o.FullName = n + " of See Invisible";
      o.SeeInv = true;
      o.Value = 350;
      break;
    case 18:
      o.FullName = n + " of Sustain Strength";
      o.SustainSTR = true;
      o.Value = 750;
      break;
    case 19:
      o.FullName = n + " of Sustain Intelligence";
      o.SustainINT = true;
      o.Value = 600;
      break;
    case 20:
      o.FullName = n + " of Sustain Wisdom";
      o.SustainWIS = true;
      o.Value = 600;
      break;
    case 21:
      o.FullName = n + " of Sustain Constitution";
      o.SustainCON = true;
      o.Value = 750;
      break;
    case 22:
      o.FullName = n + " of Sustain Dexterity";
      o.SustainDEX = true;
      o.Value = 750;
      break;
    case 23:
      o.FullName = n + " of Sustain Charisma";
      o.SustainCHA = true;
      o.Value = 500;
      break;
    case 24:
      o.FullName = n + " of Dragonscale (FIRE)";
      o.ImmuneFire = true;
      o.Value = 1200;
      break;
    case 25:
      o.FullName = n + " of Dragonscale (ACID)";
      o.ImmuneAcid = true;
      o.Value = 1200;
      break;
    case 26:
      o.FullName = n + " of Dragonscale (COLD)";
      o.ImmuneCold = true;
      o.Value = 1200;
      break;
    case 27:
      o.FullName = n + " of Despair";
      // Always cursed: aggravation, plus a wisdom penalty of 3 x R(25) and a search penalty of 5 x
      // R(20), with no CurseKind set.
      o.DespairFlag = true;
      o.Aggravation = true;
      Store16(o.ModWIS, -3LL * R(25, depth));
      Store16(o.SearchBonus, -5LL * R(20, depth));
      Curse(o);
      break;
    case 28:
      // Bonuses of 3 and 4 read " (+3) (+4)" and are worth 100 x 7 + 1000 = 1700; a curse draws
      // both penalties anew and shows them.
      o.PTH = R(25, depth);
      o.PTD = R(25, depth);
      o.FullName = n + " of Slaying" + BonusGroup(o.PTH) + BonusGroup(o.PTD);
      Store16(o.Value, 100LL * (o.PTH + o.PTD) + 1000);
      if (CheckChance(c.Curse)) {
        Store16(o.PTH, -static_cast<long long>(R(25, depth)));
        Store16(o.PTD, -static_cast<long long>(R(25, depth)));
        o.FullName = n + " of Slaying" + BonusGroup(o.PTH) + BonusGroup(o.PTD);
        Curse(o);
      }
      break;
    case 29:
      o.FullName = n + " of Speed";
      o.SpeedBonus = 1;
      o.Value = 3000;
      break;
    default: break;
  }
}

void AmuletMagic(LevelObject& o, int depth, const MagicChances& c) {
  const int limit = AmuletDrawLimit(depth);
  o.Identified = false;
  // Amulets take a single draw, with no second-draw weighting.
  const int kind = RandomInt(limit);
  const std::string& n = o.Name;
  switch (kind) {
    case 1:
      Store16(o.SearchBonus, 5LL * R(25, depth));
      o.FullName = n + " of Searching";
      // Amulets price searching at 50 per point against the ring's 5: a roll of 2 gives 10 points,
      // worth 750.
      Store16(o.Value, 50LL * o.SearchBonus + 250);
      if (CheckChance(c.Curse)) {
        Store16(o.SearchBonus, -5LL * R(25, depth));
        Curse(o);
      }
      break;
    case 2:
      o.FullName = n + " of Teleportation";
      o.CurseKind = "Teleportation";
      Curse(o);
      break;
    case 3:
      o.FullName = n + " of Adornment";
      o.Value = 20;
      break;
    case 4: AttributeAmulet(o, depth, c, &LevelObject::ModWIS, " of Wisdom"); break;
    case 5: AttributeAmulet(o, depth, c, &LevelObject::ModCHA, " of Charisma"); break;
    case 6:
      o.FullName = n + " of Resist Acid";
      o.ResistAcid = true;
      o.Value = 300;
      break;
    case 7:
      o.FullName = n + " of the Dragon's Eye";
      o.SeeInv = true;
      o.FreeAction = true;
      // Never cursed here; a search bonus of 15 prices it at 20 x 15 + 5000 = 5300.
      Store16(o.SearchBonus, 5LL * R(25, depth));
      Store16(o.Value, 20LL * o.SearchBonus + 5000);
      break;
    case 8: {
      o.FullName = n + " of Misery";
      // One penalty, drawn once, is given to all six stats.
      const int16_t m = Clamp16(-static_cast<long long>(R(20, depth)));
      o.ModSTR = o.ModCON = o.ModINT = o.ModCHA = o.ModWIS = o.ModDEX = m;
      Store16(o.SearchBonus, -5LL * R(25, depth));
      Curse(o);
      break;
    }
    default: break;
  }
}

}  // namespace vx
