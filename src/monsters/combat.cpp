/*
 * Resolves one melee blow by the player against monster CurMonstPoint. PlayerHitTerms gathers the
 * weapon and character terms, PlayerToHit adds the monster's invisibility and whether it is known,
 * and PlayerHitRoll tests the draws with PlayerBlowLands. On a hit, PlayerAttack carries the
 * damage in Combat.MonsterDamage through the slays, the critical roll, the damage display and the
 * monster's hit points, then calls AlertTowerGuards. The death check after either branch removes
 * the monster through KillCurrentMonster.
 */
#include "monsters/combat.h"

#include <string>

#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "monsters/cells.h"
#include "monsters/damage_display.h"
#include "monsters/monster_death.h"
#include "monsters/services.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "player/cells.h"
#include "player/player.h"
#include "render/messages.h"
#include "render/playfield.h"

namespace vx {

namespace {

// Halves, rounding halves to even: 7 gives 4 and 5 gives 2.
long long Halved(long long v) { return static_cast<long long>(RoundHalfEven(v / 2.0)); }

// Invisible and Unknown stay false here, which is how FightingSkill leaves out the monster's
// terms.
HitTerms PlayerHitTerms() {
  const EquipSlot& w = WieldedWeapon();
  HitTerms t;
  t.WeaponWeight = w.Weight;
  t.WeaponPTH = w.PTH;
  t.STR = Player.STR;
  t.DEX = Player.DEX;
  t.ExpLevel = Player.ExpLevel;
  t.CarriedWeight = Player.CarriedWeight;
  t.Weakened = Player.WeakenedTurns > 0;
  t.Heroism = Player.HeroismTurns > 0;
  t.Awesomeness = Player.AwesomenessTurns > 0;
  return t;
}

}  // namespace

const EquipSlot& WieldedWeapon() {
  static const EquipSlot kBareHands{};
  return EquipWeapon.Name.empty() ? kBareHands : EquipWeapon;
}

int16_t HitValue(const HitTerms& t) {
  // Only this weapon-and-strength part is halved below: weight 12000, STR 16, load 45 and PTH 3
  // give 12 + 16 + 4.5 + 3 = 35.5, rounded to 36; one halving makes 18, and DEX 15 with level 4
  // then adds 23 for 41.
  long long v = static_cast<long long>(
      RoundHalfEven(t.WeaponWeight / 1000.0 + t.STR + t.CarriedWeight / 10.0 + t.WeaponPTH));
  if (t.Invisible) v = Halved(v);
  if (t.Unknown) v = Halved(v);
  if (t.Weakened) v = Halved(v);
  if (t.Heroism) v += 12;
  if (t.Awesomeness) v += 24;
  return Clamp16(v + t.DEX + 2LL * t.ExpLevel);
}

int16_t PlayerToHit() {
  HitTerms t = PlayerHitTerms();
  t.Invisible = CurMonst().Invisible;
  t.Unknown = !MonsterKnown();
  return HitValue(t);
}

int16_t FightingSkill() { return HitValue(PlayerHitTerms()); }

bool PlayerBlowLands(long long d20, long long roll, long long skill, long long monsterAC) {
  if (d20 == 1) return false;
  if (d20 == 20) return true;
  return skill > 0 && roll > monsterAC;
}

bool PlayerHitRoll() {
  const int16_t s = PlayerToHit();
  const int16_t a = RandomInt(20);
  const int16_t b = RandomInt(s);
  Monster& m = CurMonst();
  if (!PlayerBlowLands(a, b, s, m.AC)) return false;
  // The blow wakes the monster before any damage is rolled.
  m.SleepCount = 0;
  m.State = "Attack";
  return true;
}

int16_t SlayedDamage(long long damage, const InvItem& weapon, std::string_view def) {
  const struct {
    bool InvItem::*Flag;
    const char* Code;
  } kSlays[] = {{&InvItem::SlayAnimal, "HSA"}, {&InvItem::SlayEvil, "HSE"},     {&InvItem::SlayUndead, "HSU"},
                {&InvItem::SlayDragon, "HSD"}, {&InvItem::FlameTongue, "HFI"}, {&InvItem::FrostBrand, "HFR"}};
  // Each matching flag doubles again: damage 7 against a Def holding both HSE and HFI, with
  // SlayEvil and FlameTongue set, becomes 28.
  for (const auto& s : kSlays)
    if (weapon.*s.Flag && InStrNoCase(def, s.Code) > 0) damage = Clamp16(damage * 2);
  return Clamp16(damage);
}

int16_t CriticalHit() {
  const EquipSlot& w = WieldedWeapon();
  const int16_t r = RandomInt(266);
  const double power = w.Weight / 1000.0 + 2.0 * Player.ExpLevel + 5.0 * w.PTH;
  // Weight 12000, level 4 and PTH 3 give power 35, so a critical needs a draw of 35 or less; any
  // positive luck makes it certain.
  if (!(power >= r || Player.Luck > 0)) return Combat.MonsterDamage;
  const int16_t roll = RandomInt(255);
  // Heavier weapons lean to the higher tiers: a draw of 210 with weight 12000 gives 222, the x4
  // tier.
  const long long severity = roll + static_cast<long long>(RoundHalfEven(w.Weight / 1000.0));
  const long long d = Combat.MonsterDamage, b = w.PTD;
  long long damage = 0;
  const char* message = nullptr;
  if (severity < 125) {
    damage = 2 * d + 5 * b + 5;
    message = ">It was a good hit! (x2 damage)";
  } else if (severity < 220) {
    damage = 3 * d + 5 * b + 10;
    message = ">It was an excellent hit ! (x3 damage)";
  } else if (severity < 260) {
    damage = 4 * d + 5 * b + 15;
    message = ">It was a superb hit ! (x4 damage)";
  } else {
    damage = 5 * d + 5 * b + 20;
    message = ">It was a *GREAT* hit ! (x5 damage)";
  }
  ShowMessage(message, "Brown");
  PlaySound("Critical");
  // Luck is spent on every critical while it lasts, even when the power alone would have been
  // enough.
  if (Player.Luck > 0) --Player.Luck;
  return Clamp16(damage);
}

void AlertTowerGuards() {
  if (World.CurrentDepth != 0) return;
  const std::string name = CurMonst().Name;
  if (name != "Lord Nargoth" && name != "Tower Guard") return;
  auto& list = Level.MonsterList;
  for (size_t i = 1; i < list.size(); ++i) {
    Monster& m = list[i];
    if (m.State == "Dead" || m.Name != "Tower Guard") continue;
    m.State = "Attack";
    m.MoveType = "Normal";
  }
}

void PlayerAttack() {
  MonsterKnown();
  if (PlayerHitRoll()) {
    PlaySound("Slash");
    DrawBashEffect();
    BlitPrimSurf();
    Wait(80);
    MakePlayfield();
    BlitPrimSurf();

    const EquipSlot& w = WieldedWeapon();
    const int16_t rolled = RollDice(w.DamRoll, w.DamSides);
    Store16(Combat.MonsterDamage, static_cast<long long>(rolled) + w.PTD);
    PlayerItemKey = w.ItemKey;
    if (!PlayerItemKey.empty()) {
      const int16_t slot = GetInvRefNum();
      if (IsPackSlot(slot)) Combat.MonsterDamage = SlayedDamage(Combat.MonsterDamage, Inventory[slot], CurMonst().Def);
    }
    if (!w.Name.empty()) {
      Combat.MonsterDamage = CriticalHit();
      ShowMessage(">You hit " + Combat.MonsterDisplayName + " with a " + w.Name + " for " +
                      std::to_string(Combat.MonsterDamage) + " HP.",
                  "Red");
    } else {
      // Bare hands roll by strength and make no critical hit.
      const long long sides = static_cast<long long>(RoundHalfEven(Player.STR / 5.0));
      // STR 17 gives 3.4, so 1d3; this replaces the dice-and-PTD value the empty slot gave above.
      Combat.MonsterDamage = RollDice(1, sides);
      ShowMessage(">You hit " + Combat.MonsterDisplayName + " with your hands for " +
                      std::to_string(Combat.MonsterDamage) + " HP.",
                  "Red");
    }
    Wait(200);
    ShowMonsterDamage();
    Wait(100);
    MakePlayfield();
    BlitPrimSurf();

    Monster& m = CurMonst();
    // Lord Nargoth loses no hit points to a blow but is still woken and raises the alarm.
    if (m.Name != "Lord Nargoth") Store16(m.HP, static_cast<long long>(m.HP) - Combat.MonsterDamage);
    m.SleepCount = 0;
    m.State = "Attack";
    AlertTowerGuards();
  } else {
    ShowMessage(">You missed " + Combat.MonsterDisplayName + ".", "Red");
  }
  // Checked after a miss too, so a monster already at 0 or below is removed then.
  if (CurMonst().HP <= 0) {
    KillCurrentMonster();
    MakePlayfield();
    BlitPrimSurf();
  }
}

}  // namespace vx
