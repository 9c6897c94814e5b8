/*
 * Rolls the magic of armour as it is made: ArmourMagic for body armour and shields, HelmMagic for
 * helms and crowns, CloakMagic for cloaks. Each first tests the Magic chance, then the Special
 * chance for a named ego; helms and cloaks that fail Magic test Curse instead. The results go
 * straight into the object: protection (PAC), flags, stat modifiers, price and FullName. Sums are
 * computed wide and written to the 16-bit fields through Store16. The local helpers map a roll to
 * an ego or a curse and return the name suffix.
 */
#include "core/random.h"
#include "core/numbers_text.h"
#include "treasure/magic_depth.h"
#include "treasure/object_magic.h"

namespace vx {

namespace {

// Rolls map as follows: 1 is Resistance, 2 is Acid, 3 or 4 is Fire, 5 or 6 is Cold, and any larger
// roll is Lightning. Each sets the price outright, replacing the PAC-based price.
const char* ApplyArmourEgo(LevelObject& o, int r) {
  if (r == 1) {
    o.ResistAcid = o.ResistFire = o.ResistCold = o.ResistLightning = true;
    Store16(o.PAC, o.PAC + 5LL);
    o.Value = 2500;
    return " of Resistance";
  }
  if (r == 2) {
    o.ResistAcid = true;
    o.Value = 1000;
    return " of Resist Acid";
  }
  if (r <= 4) {
    o.ResistFire = true;
    o.Value = 600;
    return " of Resist Fire";
  }
  if (r <= 6) {
    o.ResistCold = true;
    o.Value = 600;
    return " of Resist Cold";
  }
  o.ResistLightning = true;
  o.Value = 500;
  return " of Resist Lightning";
}

// The crown egos: the suffix and the name group of the number shown ("" for
// Vitality, which shows none).
std::string ApplyCrownEgo(LevelObject& o, int r) {
  // m is rolled only for the four stat egos; Intuition rolls its own die and Vitality uses none.
  // Examples: Might with m = 2 costs 2 * 500 + 1000 = 2000, Grace with m = 2 costs 2 * 50 + 750 =
  // 850, and Intuition with a die of 3 gets a search bonus of 20 and costs 20 * 50 + 1000 = 2000.
  int16_t m = 0;
  if (r <= 4) m = RandomInt(3);
  switch (r) {
    case 1:
      o.FreeAction = true;
      o.ModSTR = o.ModCON = o.ModDEX = m;
      Store16(o.Value, m * 500LL + 1000);
      return " of Might" + PlusGroup(o.ModSTR);
    case 2:
      o.ModCHA = o.ModWIS = m;
      Store16(o.Value, m * 500LL + 1000);
      return " of Judgment" + PlusGroup(o.ModWIS);
    case 3:
      o.ModINT = m;
      o.ResistLightning = o.ResistCold = o.ResistAcid = o.ResistFire = true;
      Store16(o.Value, m * 500LL + 3000);
      return " of the Overseer" + PlusGroup(o.ModINT);
    case 4:
      o.ModCHA = m;
      Store16(o.Value, m * 50LL + 750);
      return " of Grace" + PlusGroup(o.ModCHA);
    case 5: {
      o.SeeInv = true;
      const long long die = RandomInt(4);
      Store16(o.SearchBonus, (die + 1) * 5);
      Store16(o.Value, o.SearchBonus * 50LL + 1000);
      return " of Intuition" + PlusGroup(o.SearchBonus);
    }
    default:
      o.Regeneration = true;
      o.Value = 1500;
      return " of Vitality";
  }
}

// The cursed helms: the suffix and the group of the penalty shown, if any.
std::string ApplyHelmCurse(LevelObject& o, int r) {
  // n is rolled only for rolls 1, 2, 5 and 7; the default branch stores -n, which stays 0 for any
  // other roll.
  int16_t n = 0;
  if (r == 1 || r == 2 || r == 5 || r == 7) n = RandomInt(5);
  switch (r) {
    case 1:
      Store16(o.ModINT, -static_cast<long long>(n));
      return " of Stupidity" + NumberGroup(o.ModINT);
    case 2:
      Store16(o.ModWIS, -static_cast<long long>(n));
      return " of Dullness" + NumberGroup(o.ModWIS);
    case 3:
      o.CurseKind = "Blindness";
      return " of Blindness";
    case 4:
      o.CurseKind = "Shyness";
      return " of Shyness";
    case 5:
      Store16(o.ModSTR, -static_cast<long long>(n));
      o.CurseKind = "Weakness";
      return " of Weakness" + NumberGroup(o.ModSTR);
    case 6:
      o.CurseKind = "Teleportation";
      return " of Teleportation";
    default:
      Store16(o.ModCHA, -static_cast<long long>(n));
      o.CurseKind = "Ugliness";
      return " of Ugliness" + NumberGroup(o.ModCHA);
  }
}

}  // namespace

// PAC is replaced, not added to, and the price grows by 50 a point. Example: a price of 100 and a
// PAC of 4 give 300; an ego then sets its own fixed price over that, and its suffix goes before
// the plus group.
void ArmourMagic(LevelObject& o, int depth, const MagicChances& c) {
  // Body armour and shields are never cursed.
  if (!CheckChance(c.Magic)) return;
  o.Identified = false;
  o.PAC = RandNor(1, 30, depth);
  o.FullName = o.Name + PlusGroup(o.PAC);
  Store16(o.Value, static_cast<long long>(o.Value) + o.PAC * 50LL);
  if (CheckChance(c.Special)) {
    const char* suffix = ApplyArmourEgo(o, RandomInt(9));
    o.FullName = o.Name + suffix + PlusGroup(o.PAC);
  }
}

// c is taken by value, so a crown's higher chances do not reach the caller's record. Example:
// Magic 10 on a crown worth 350 gives 10 + 3.5 = 13.5, which rounds half to even to 14; Special is
// doubled.
void HelmMagic(LevelObject& o, int depth, MagicChances c) {
  // Crowns are worth more and more often magic; the name decides, in any case.
  const bool crown = InStrNoCase(o.Name, "Crown") > 0;
  if (crown) {
    Store16(c.Magic, static_cast<long long>(RoundHalfEven(c.Magic + static_cast<double>(o.Value) / 100.0)));
    Store16(c.Special, c.Special * 2LL);
  }
  if (CheckChance(c.Magic)) {
    o.Identified = false;
    // Unlike body armour, a helm's roll is added to its base PAC, and its price becomes 50 a point
    // of the total.
    Store16(o.PAC, static_cast<long long>(o.PAC) + RandNor(1, 20, depth));
    Store16(o.Value, o.PAC * 50LL);
    o.FullName = o.Name + PlusGroup(o.PAC);
    if (!CheckChance(c.Special)) return;
    if (crown) {
      o.FullName = o.Name + ApplyCrownEgo(o, RandomInt(6));
      return;
    }
    // r picks the stat and s is its bonus; the price becomes s * 500, replacing the PAC-based
    // price.
    const int16_t r = RandomInt(2);
    const int16_t s = RandomInt(2);
    if (r == 1) {
      o.ModINT = s;
      o.FullName = o.Name + " of Intelligence";
    } else {
      o.ModWIS = s;
      o.FullName = o.Name + " of Wisdom";
    }
    Store16(o.Value, s * 500LL);
    return;
  }
  // Tried only when the Magic check failed: a helm is either magic or cursed, never both.
  if (CheckChance(c.Curse)) {
    o.Identified = false;
    Store16(o.PAC, -static_cast<long long>(RandNor(1, 45, depth)));
    o.Cursed = true;
    o.Value = 0;
    o.FullName = o.Name + ApplyHelmCurse(o, RandomInt(7));
  }
}

// Protection and Stealth keep the base price and add 250 or 500 to it, while a plain magic cloak
// is priced 50 a point of PAC.
void CloakMagic(LevelObject& o, int depth, const MagicChances& c) {
  if (CheckChance(c.Magic)) {
    o.Identified = false;
    if (CheckChance(c.Special)) {
      if (RandomInt(2) == 1) {
        o.PAC = RandNor(2, 40, depth);
        o.FullName = o.Name + " of Protection" + PlusGroup(o.PAC);
        Store16(o.Value, static_cast<long long>(o.Value) + 250);
      } else {
        o.PAC = RandNor(1, 20, depth);
        o.Stealthy = true;
        o.StealthBonus = RandomInt(3);
        o.FullName = o.Name + " of Stealth" + PlusGroup(o.StealthBonus);
        Store16(o.Value, static_cast<long long>(o.Value) + 500);
      }
      return;
    }
    o.PAC = RandNor(1, 20, depth);
    o.FullName = o.Name + PlusGroup(o.PAC);
    Store16(o.Value, o.PAC * 50LL);
    return;
  }
  // The three curses all lower PAC; Irritation and Enveloping also lower to-hit and damage, and
  // Vulnerability rolls deeper (depth + 50) for a larger loss. Each ends cursed and priceless.
  if (!CheckChance(c.Curse)) return;
  o.Identified = false;
  const int16_t r = RandomInt(3);
  if (r == 1) {
    Store16(o.PAC, -static_cast<long long>(RandNor(1, 10, depth)));
    Store16(o.PTH, -static_cast<long long>(RandNor(1, 10, depth)));
    Store16(o.PTD, -static_cast<long long>(RandNor(1, 10, depth)));
    o.FullName = o.Name + " of Irritation" + NumberGroup(o.PTH) + NumberGroup(o.PTD);
  } else if (r == 2) {
    Store16(o.PAC, -static_cast<long long>(RandNor(10, 100, depth + 50LL)));
    o.FullName = o.Name + " of Vulnerability" + NumberGroup(o.PAC);
  } else {
    Store16(o.PAC, -static_cast<long long>(RandNor(1, 10, depth)));
    Store16(o.PTH, -static_cast<long long>(RandNor(2, 40, depth + 10LL)));
    Store16(o.PTD, -static_cast<long long>(RandNor(2, 40, depth + 10LL)));
    o.FullName = o.Name + " of Enveloping" + NumberGroup(o.PTH) + NumberGroup(o.PTD);
  }
  o.Cursed = true;
  o.Value = 0;
}

}  // namespace vx
