/*
 * Runs the current monster's melee turn. MonsterAttack splits the monster's attack descriptions
 * and attack codes, builds one Attack per description and hands each to CarryOut, which picks a
 * handler by the code. Most handlers start from MonsterHitRoll, which leaves its verdict in the
 * shared Combat.HitFlag. They then set Combat.PlayerDamage before showing it and taking it through
 * DamagePlayer. The blows stop as soon as World.PlayerDeadFlag is set, and a monster with spells
 * casts once after them. The file also holds the saving throw, the poison tick, the shriek that
 * wakes the level and the acid that wears down worn armour.
 */
#include "monsters/melee.h"

#include <algorithm>
#include <vector>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "dungeon/spores.h"
#include "dungeon/traps.h"
#include "magic/effects.h"
#include "magic/monster_spells.h"
#include "magic/projectile.h"
#include "magic/tile_drawing.h"
#include "monsters/cells.h"
#include "monsters/damage_display.h"
#include "monsters/player_death.h"
#include "monsters/services.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "player/armour_class.h"
#include "player/cells.h"
#include "player/pack.h"
#include "player/pack_harm.h"
#include "player/player.h"
#include "player/screens.h"
#include "player/stat_changes.h"
#include "render/light.h"
#include "render/messages.h"
#include "render/playfield.h"

namespace vx {

namespace {

// Splits at every separator and keeps empty pieces: "a,,b" gives three parts, and "a," gives "a"
// and "". An empty text gives no parts at all, so a monster with an empty AttackDesc makes no
// attacks.
std::vector<std::string> SplitText(const std::string& s, char sep) {
  std::vector<std::string> parts;
  if (s.empty()) return parts;
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// A verb number as written; anything but a plain number is no verb (0).
long long VerbNumber(const std::string& text) {
  // Takes at most four characters after trimming, so the value stays within 9999. A sign, an inner
  // blank or any other character gives 0, which AttackDescription turns into an empty verb.
  const std::string t = Trim(text);
  if (t.empty() || t.size() > 4) return 0;
  long long n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// One attack of the current monster: its number, code and verb, and what
// lasts across the attacks of one call.
struct Attack {
  // 1-based position of the attack in the monster's list. Handlers that pass it to RollPair pick
  // their dice pair by it.
  int Number = 1;
  std::string Code;
  long long Verb = 0;
  // Points at one flag owned by MonsterAttack for the whole call. Once a disenchantment lowers
  // something, every later disenchantment that hits in the same call shows the discharge too, even
  // if its own pick lowers nothing.
  bool* Discharged = nullptr;
};

// The monster's display name followed by the sentence for a.Verb; a verb of 0 leaves the name
// alone.
std::string AttackLine(const Attack& a) { return ">" + Combat.MonsterDisplayName + AttackDescription(a.Verb); }
void ShowAttackLine(const Attack& a) { ShowMessage(AttackLine(a), "Red"); }
void ShowDamageLine(const Attack& a) {
  ShowMessage(AttackLine(a) + " (for " + std::to_string(Combat.PlayerDamage) + " HP)", "Red");
}

// Dice pair k of the monster; attacks past the third reuse the third.
int16_t RollPair(int k) {
  const Monster& m = CurMonst();
  // A k of 0 or below also falls to the first pair.
  if (k <= 1) return RollDice(m.DamRoll, m.DamSides);
  if (k == 2) return RollDice(m.Dam2Roll, m.Dam2Sides);
  return RollDice(m.Dam3Roll, m.Dam3Sides);
}

// Uses whatever Combat.PlayerDamage holds, so handlers set and reduce it first. The killer
// recorded is the monster's Name, not its display name.
void ApplyDamage() {
  ShowPlayerDamage();
  DamagePlayer(Combat.PlayerDamage, CurMonst().Name);
}

// A resisted blow keeps a third of its damage, rounded half to even: 10 becomes 3, 4 becomes 1, 3
// becomes 1.
void ReduceFor(bool resist) {
  if (resist) Store16(Combat.PlayerDamage, static_cast<long long>(RoundHalfEven(Combat.PlayerDamage / 3.0)));
}

void ShowImpact(const std::string& picture) {
  Projectile.PFSpx = View.PFPlayerX;
  Projectile.PFSpy = View.PFPlayerY;
  DrawImpactSprite(picture);
  BlitPrimSurf();
}

// True when the 100-sided draw is at most n.
bool Chance(int n) { return RandomInt(100) <= n; }

// A roll that lands sets the damage from the attack's pair; a miss shows
// the attack line with no damage.
bool RollForDamage(const Attack& a, long long power, int pair) {
  // The power feeds MonsterRollValue, so a negative power such as the strength drain's -3 lowers
  // the value and makes the blow harder to land.
  MonsterHitRoll(power);
  if (Combat.HitFlag) {
    Combat.PlayerDamage = RollPair(pair);
    return true;
  }
  Combat.PlayerDamage = 0;
  ShowAttackLine(a);
  return false;
}

void PlainBlow(const Attack& a) {
  // On a miss the attack line follows whatever miss message MonsterHitRoll printed. A hit whose
  // dice give 0 shows nothing.
  MonsterHitRoll(60);
  Combat.PlayerDamage = Combat.HitFlag ? RollPair(a.Number) : 0;
  if (!Combat.HitFlag) ShowAttackLine(a);
  if (Combat.HitFlag && Combat.PlayerDamage != 0) {
    ShowDamageLine(a);
    ApplyDamage();
  }
}

void Confusion(const Attack& a) {
  MonsterHitRoll(12);
  // A miss shows nothing beyond MonsterHitRoll's own message.
  if (!Combat.HitFlag) return;
  ShowAttackLine(a);
  if (CurMonst().Name == "Grey Mushroom Patch") ShowSporeCloud();
  if (Player.ConfusedTurns < 1) {
    ShowMessage(">You feel confused.", "Yellow");
    // A fresh confusion gets no added 3, unlike fear and paralysis, so it lasts only the depth
    // draw. An existing one grows by 3 instead.
    Player.ConfusedTurns = RandomInt(World.CurrentDepth);
  } else {
    Store16(Player.ConfusedTurns, Player.ConfusedTurns + 3);
  }
}

void StrengthDrain(const Attack& a) {
  // RollForDamage has already shown the attack line on a miss.
  if (!RollForDamage(a, -3, 1)) return;
  ShowDamageLine(a);
  Wait(100);
  ApplyDamage();
  // Either sustain blocks only the stat loss; the hit points are already gone.
  if (Player.SustainSTR || Player.SustainAll) {
    ShowMessage(">You feel weaker for a moment, but it passes.", "Red");
  } else {
    ShowMessage(">You feel weaker.", "Yellow");
    LowerStat("STR", -1, "Mod");
  }
}

void Fear(const Attack& a) {
  MonsterHitRoll(12);
  // The save is taken before the hit is checked, so a passed save shows the resist message even
  // when the blow missed.
  if (SavingThrow()) {
    ShowMessage(">You resist the effects!", "Brown");
    return;
  }
  if (!Combat.HitFlag) return;
  ShowAttackLine(a);
  if (CurMonst().Name == "Yellow Mushroom Patch") ShowSporeCloud();
  if (Player.AfraidTurns < 1) {
    ShowMessage(">You feel afraid.", "Yellow");
    const int16_t turns = RandomInt(World.CurrentDepth);
    Store16(Player.AfraidTurns, turns + 3);
  } else {
    Store16(Player.AfraidTurns, Player.AfraidTurns + 3);
  }
  // Goes straight to DamagePlayer without ShowPlayerDamage, so no damage figure or damage line
  // appears, only the hit-point display.
  Combat.PlayerDamage = RollPair(1);
  DamagePlayer(Combat.PlayerDamage, CurMonst().Name);
}

void FireTouch(const Attack& a) {
  // Resistance cuts the damage to a third before immunity zeroes it.
  if (!RollForDamage(a, 10, 1)) return;
  ReduceFor(Player.ResistFire);
  if (Player.ImmuneFire) Combat.PlayerDamage = 0;
  ShowAttackLine(a);
  ShowImpact("Fire");
  PlaySound("Fire");
  ShowDamageLine(a);
  Wait(200);
  ApplyDamage();
  // Only a landed touch risks the pack here, since a miss returned above.
  if (Chance(3)) PackAttack("Fire");
}

void AcidTouch(const Attack& a) {
  // No hit roll: acid always lands and always takes the damage path, even at 0 after immunity.
  ShowAttackLine(a);
  PlaySound("Acid");
  Combat.PlayerDamage = RollPair(a.Number);
  ReduceFor(Player.ResistAcid);
  if (Player.ImmuneAcid) Combat.PlayerDamage = 0;
  ShowDamageLine(a);
  Wait(200);
  ApplyDamage();
  if (Chance(3)) PackAttack("Acid");
}

void ColdTouch(const Attack& a) {
  // Like acid it needs no hit roll. It always rolls the first dice pair whatever its position, and
  // its pack threshold is 5 rather than 3.
  ShowAttackLine(a);
  Combat.PlayerDamage = RollPair(1);
  ReduceFor(Player.ResistCold);
  if (Player.ImmuneCold) Combat.PlayerDamage = 0;
  ShowImpact("Frost");
  PlaySound("Cold");
  ShowDamageLine(a);
  Wait(200);
  ApplyDamage();
  if (Chance(5)) PackAttack("Frost");
}

void Lightning(const Attack& a) {
  // Resistance is the only reduction lightning gets.
  if (RollForDamage(a, 60, 1)) {
    ReduceFor(Player.ResistLightning);
    ShowImpact("MagicMissile");
    PlaySound("ElectricShock");
    ShowDamageLine(a);
    Wait(200);
    ApplyDamage();
  }
  // This pack roll sits outside the hit test, so it runs on misses too.
  if (Chance(3)) PackAttack("Lightning");
}

void CorrosiveGas(const Attack&) {
  // Power 0 leaves the value to the monster's level and AC and the player's level and dexterity.
  // The gas uses its own RandomInt(8), not the monster's dice, and skips the damage display.
  // Armour corrodes only on a hit.
  MonsterHitRoll(0);
  if (!Combat.HitFlag) return;
  ShowMessage(">A stinging orange gas swirls about you.", "Red");
  const int16_t d = RandomInt(8);
  DamagePlayer(d, CurMonst().Name);
  CorrodeArmor();
}

void Blindness(const Attack&) {
  // The stinging message comes before the roll, so it shows on a miss too.
  ShowMessage(">Your eyes are stinging.", "Yellow");
  MonsterHitRoll(2);
  if (!Combat.HitFlag) return;
  ShowImpact("Blindness");
  PlaySound("Blind");
  Wait(200);
  // A fresh blindness starts at 10 plus a draw. Later hits add 4 only while the count is under 40,
  // so 39 becomes 43 and then stops growing.
  if (Player.BlindTurns < 1) {
    const int16_t turns = RandomInt(3);
    Player.BlindTurns = static_cast<int16_t>(turns + 10);
  } else if (Player.BlindTurns < 40) {
    Player.BlindTurns = static_cast<int16_t>(Player.BlindTurns + 4);
  }
  // The seen map is saved and the playfield blanked on every landed blindness, including one that
  // only extends it.
  SaveSeenMap();
  BlindPlayfield();
}

void Paralysis(const Attack& a) {
  // The attack line shows before the roll, so it appears even on a miss.
  ShowAttackLine(a);
  MonsterHitRoll(2);
  if (!Combat.HitFlag) return;
  const bool saved = SavingThrow();
  // Free action counts the same as a passed save.
  if (saved || Player.FreeAction) {
    ShowMessage(">You resist the effects!", "Brown");
    return;
  }
  const int16_t turns = RandomInt(World.CurrentDepth);
  // Paralysis stacks: each hit adds the depth draw plus 3 to what remains.
  Store16(Player.ParalysedTurns, static_cast<long long>(Player.ParalysedTurns) + turns + 3);
  ShowMessage(">You are paralysed.", "Yellow");
  PlaySound("Blind");
}

// The thief's grab fails against a quick hand, unless the player cannot move.
bool PlayerGuards() {
  // Higher MaxDEX wins more draws: with MaxDEX 18, only draws below 18 guard.
  const int16_t r = RandomInt(124);
  return r < Player.MaxDEX && Player.ParalysedTurns < 1;
}

void StealMoney(const Attack& a) {
  ShowAttackLine(a);
  MonsterHitRoll(10);
  if (Combat.HitFlag) {
    if (PlayerGuards()) {
      ShowMessage(">You quickly protect your money pouch!", "Brown");
    } else {
      const int16_t extra = RandomInt(25);
      // The take is a tenth of the gold plus the extra draw, rounded half to even. With 235 gold
      // and an extra of 7, 30.5 gives 30, leaving 205.
      const long long m = static_cast<long long>(RoundHalfEven(Player.GoldPieces / 10.0 + extra));
      // When the take exceeds the purse, the purse is emptied, and the message shows only if there
      // was gold in it.
      if (Player.GoldPieces < m) {
        const bool had = Player.GoldPieces > 0;
        Player.GoldPieces = 0;
        if (had) ShowMessage(">Your pouch feels lighter.", "Brown");
      } else {
        Player.GoldPieces = Clamp32(Player.GoldPieces - m);
        ShowMessage(">Your pouch feels lighter.", "Brown");
      }
      // StolenGold records the computed take m in both branches.
      Store16(CurMonst().StolenGold, m);
      ShowLabels({{"Gold", std::to_string(Player.GoldPieces), {}}});
    }
  }
  // The thief may vanish whether or not the grab landed; StolenGold is cleared after the teleport.
  if (RandomInt(2) == 1) {
    TeleportMonster(20, "SM");
    CurMonst().StolenGold = 0;
  }
}

void StealObject(const Attack& a) {
  ShowAttackLine(a);
  MonsterHitRoll(5);
  if (Combat.HitFlag) {
    if (PlayerGuards())
      ShowMessage(">You grab hold of your backpack!", "Brown");
    else
      PackAttack("Steal");
  }
  // As with money, the vanishing roll runs whether or not the grab hit.
  if (RandomInt(2) == 1) TeleportMonster(20, "SO");
}

void Poison(const Attack& a) {
  // Damage is shown and taken before the attack line, the reverse of most handlers here.
  MonsterHitRoll(5);
  Combat.PlayerDamage = Combat.HitFlag ? RollPair(a.Number) : 0;
  if (!Combat.HitFlag) return;
  const Monster& m = CurMonst();
  // The name is kept to be stored in Combat.HarmSource, which PoisonAttack names as killer if a
  // later tick finishes the player.
  const std::string name = m.Name;
  ShowPlayerDamage();
  DamagePlayer(Combat.PlayerDamage, name);
  // Poison builds only while under 75 turns. Each hit adds a draw up to the monster's level plus
  // 5, so a count of 74 can still jump past 75.
  if (Player.PoisonedTurns < 75) {
    const int16_t turns = RandomInt(CurMonst().Level);
    Store16(Player.PoisonedTurns, static_cast<long long>(Player.PoisonedTurns) + turns + 5);
  }
  ShowAttackLine(a);
  ShowMessage(">You feel very sick.", "Green");
  PlaySound("Poison");
  Combat.HarmSource = name;
}

// The drains of DEX, CON, INT and WIS.
struct Drain {
  const char* Code;
  int Power;
  const char* Stat;
  // A member pointer into PlayerState, so one StatDrain reads each row's own sustain flag from
  // Player; SustainAll blocks every row as well.
  bool PlayerState::*Sustain;
  const char* Resisted;
  const char* Drained;
};
// CarryOut scans these rows in order and takes the first whose Code matches exactly. DEX and CON
// drains roll with power 0, INT and WIS with 2.
constexpr Drain kDrains[] = {
    {"LD", 0, "DEX", &PlayerState::SustainDEX, ">You feel clumsy for a moment, but it passes.", ">You feel more clumsy."},
    {"LC", 0, "CON", &PlayerState::SustainCON, ">You feel nauseous for a moment, but it passes.",
     ">You feel less robust."},
    {"LIN", 2, "INT", &PlayerState::SustainINT, ">You feel nauseous for a moment, but it passes.",
     ">You feel less clever."},
    {"LW", 2, "WIS", &PlayerState::SustainWIS, ">You feel nauseous for a moment, but it passes.",
     ">You feel less wise."},
};

// Unlike the strength drain, a miss shows no attack line. The damage always comes from the first
// dice pair.
void StatDrain(const Attack& a, const Drain& d) {
  MonsterHitRoll(d.Power);
  if (!Combat.HitFlag) return;
  Combat.PlayerDamage = RollPair(1);
  ShowDamageLine(a);
  Wait(100);
  ApplyDamage();
  if (Player.*d.Sustain || Player.SustainAll) {
    ShowMessage(d.Resisted, "Red");
  } else {
    LowerStat(d.Stat, -1, "Mod");
    ShowMessage(d.Drained, "Red");
  }
}

// Drains the first pair's roll plus twice a hundredth of the experience, rounded half to even.
// With 1250 experience and a roll of 4, that is 4 + 2 × 12 = 28. A roll of 0 or below drains and
// shows nothing.
void LifeDrain(const Attack&) {
  MonsterHitRoll(5);
  if (!Combat.HitFlag) return;
  const int16_t a = RollPair(1);
  if (a <= 0) return;
  DrainExperience(a + 2 * static_cast<long long>(RoundHalfEven(Player.ExpPoints / 100.0)));
  ShowMessage(">You feel your life draining away !", "Brown");
}

void Shriek(const Attack& a) {
  // No hit roll; AggravateMonsters does the waking and counts the shriek.
  ShowAttackLine(a);
  AggravateMonsters();
}

// One worn slot loses up to one point of each bonus it still has.
bool Disenchant(EquipSlot& slot) {
  // An empty slot keeps nothing to lose, whatever its old fields say.
  if (slot.Name.empty()) return false;
  // PlayerItemKey is set before GetInvRefNum, which takes no argument. InvIndexNum is left
  // pointing at this item.
  PlayerItemKey = slot.ItemKey;
  InvIndexNum = GetInvRefNum();
  // When the slot's item is not in the pack, only the worn copy is lowered.
  InvItem* item = IsPackSlot(InvIndexNum) ? &Inventory[InvIndexNum] : nullptr;
  bool lowered = false;
  const struct {
    int16_t EquipSlot::*Worn;
    int16_t InvItem::*Packed;
  } kBonuses[] = {{&EquipSlot::PAC, &InvItem::PAC}, {&EquipSlot::PTH, &InvItem::PTH}, {&EquipSlot::PTD, &InvItem::PTD}};
  // Each positive bonus loses a draw, floored at 0, and the pack copy loses the same amount so
  // both agree. A bonus at 0 or below is left alone. lowered turns true once any bonus qualifies,
  // even if its draw was 0.
  for (const auto& b : kBonuses) {
    if (slot.*b.Worn <= 0) continue;
    const int16_t loss = RandomInt(2);
    slot.*b.Worn = static_cast<int16_t>(std::max(slot.*b.Worn - loss, 0));
    if (item) item->*b.Packed = static_cast<int16_t>(std::max(item->*b.Packed - loss, 0));
    lowered = true;
  }
  return lowered;
}

void Disenchantment(const Attack& a) {
  MonsterHitRoll(20);
  if (!Combat.HitFlag) return;
  ShowAttackLine(a);
  EquipSlot* const kSlots[] = {&EquipWeapon, &EquipHelm, &EquipCloak, &EquipArmor, &EquipShield};
  // Picks 1 to 5 name weapon, helm, cloak, armour and shield in that order; higher picks touch
  // nothing.
  const int16_t pick = RandomInt(7);
  if (pick <= 5 && Disenchant(*kSlots[pick - 1])) *a.Discharged = true;
  if (*a.Discharged) {
    ShowMessage(">A static discharge runs over your body !", "Yellow");
    PlaySound("Static");
  }
}

void EatFood(const Attack& a) {
  ShowAttackLine(a);
  // Puts the projectile position on the player and blits with no sprite drawn. Only the small
  // chance below reaches the pack.
  Projectile.PFSpx = View.PFPlayerX;
  Projectile.PFSpy = View.PFPlayerY;
  BlitPrimSurf();
  if (Chance(3)) {
    PlaySound("Eat");
    PackAttack("Eat");
  }
}

// Codes are compared exactly and in order. A code that matches none, such as a bare "+" text, does
// nothing. "EC" only makes the hit roll, so it may print a miss but never hurts.
void CarryOut(const Attack& a) {
  const std::string& c = a.Code;
  if (c == "N") return PlainBlow(a);
  if (c == "C") return Confusion(a);
  if (c == "PS") return StrengthDrain(a);
  if (c == "F") return Fear(a);
  if (c == "FI") return FireTouch(a);
  if (c == "AC") return AcidTouch(a);
  if (c == "CO") return ColdTouch(a);
  if (c == "LI") return Lightning(a);
  if (c == "CR") return CorrosiveGas(a);
  if (c == "BL") return Blindness(a);
  if (c == "PA") return Paralysis(a);
  if (c == "SM") return StealMoney(a);
  if (c == "SO") return StealObject(a);
  if (c == "P") return Poison(a);
  for (const Drain& d : kDrains)
    if (c == d.Code) return StatDrain(a, d);
  if (c == "LE") return LifeDrain(a);
  if (c == "AG") return Shriek(a);
  if (c == "DI") return Disenchantment(a);
  if (c == "EC") return MonsterHitRoll(15);
  if (c == "EF") return EatFood(a);
}

}  // namespace

std::string AttackDescription(long long n) {
  static const char* const kVerbs[] = {"",
                                       " hits you.",
                                       " bites you.",
                                       " claws you.",
                                       " stings you.",
                                       " touches you.",
                                       " kicks you.",
                                       " gazes at you.",
                                       " breathes on you.",
                                       " spits on you.",
                                       " makes a horrible wail.",
                                       " embraces you.",
                                       " crawls on you.",
                                       " releases a cloud of spores.",
                                       " begs you for money.",
                                       " has slimed you.",
                                       " crushes you.",
                                       " tramples you.",
                                       " drools on you.",
                                       "",
                                       " is repelled."};
  static const char* const kInsults[] = {"",
                                         " insults you!",
                                         " insults your mother!",
                                         " gives you the finger!",
                                         " humiliates you!",
                                         " wets on your leg!",
                                         " farts in your general direction!",
                                         " dances around you!",
                                         " makes obscene gestures!",
                                         " moons you!!!"};
  // Verb 19 draws an insult instead of a fixed verb. Other values from 1 to 20 index kVerbs, and
  // anything else gives an empty text.
  if (n == 19) return kInsults[RandomInt(9)];
  if (n < 1 || n > 20) return "";
  return kVerbs[n];
}

void MonsterAttack() {
  // Cleared up front, so a monster with no attacks leaves HitFlag false.
  Combat.HitFlag = false;
  const Monster& m = CurMonst();
  if (m.AttackTypes == "none") return;
  ShowMonsterMoves();
  const std::string types = m.AttackTypes;
  // The number of attacks comes from the descriptions, not the codes. "1,2,3" with "N+PS" makes
  // three attacks: N, then PS twice.
  const std::vector<std::string> verbs = SplitText(m.AttackDesc, ',');
  const std::vector<std::string> codes = SplitText(types, '+');
  const int count = static_cast<int>(verbs.size());
  bool discharged = false;
  for (int k = 1; k <= count; ++k) {
    Attack a;
    a.Number = k;
    a.Verb = VerbNumber(verbs[static_cast<size_t>(k - 1)]);
    a.Discharged = &discharged;
    // One code serves every attack, and so does a "+" text for a single
    // attack (which is no code at all); with more attacks than codes the
    // last code goes on.
    if (count == 1 || codes.size() <= 1)
      a.Code = types;
    else
      a.Code = codes[std::min(codes.size(), static_cast<size_t>(k)) - 1];
    // MonsterKnown runs before each attack is carried out.
    MonsterKnown();
    CarryOut(a);
    // A death ends the blows at once and skips the spell as well.
    if (World.PlayerDeadFlag) return;
  }
  // A Spells text of "0" means none; any other text casts once after all blows.
  if (CurMonst().Spells != "0") MonsterCastSpell();
}

long long MonsterRollValue(long long p) {
  // With index 0 the power is the whole value.
  if (World.CurMonstPoint == 0) return p;
  const Monster& m = CurMonst();
  // For example, level 5, power 60 and AC 20 against player level 3 with MaxDEX 14 give 5 + 60 +
  // 20 - 3 - 4 = 78. A higher monster AC raises its to-hit value.
  return static_cast<long long>(m.Level) + p + m.AC - Player.ExpLevel - (Player.MaxDEX - 10);
}

bool MonsterBlowLands(long long d20, long long roll, long long value, long long armour) {
  // A d20 of 20 always lands. Otherwise the value must be positive and the roll must beat the
  // armour strictly, so a roll equal to the armour misses.
  return d20 == 20 || (value > 0 && roll > armour);
}

void MonsterHitRoll(long long p) {
  // Set on every roll, hit or miss.
  MonsterTurn.MonsterRolledToHit = true;
  const long long v = MonsterRollValue(p);
  const int16_t a = RandomInt(20);
  // Invulnerability doubles the armour for the roll only.
  const long long armour = Player.Invulnerable > 0 ? 2LL * Player.ArmourClass : Player.ArmourClass;
  const int16_t b = RandomInt(v);
  const Monster& m = CurMonst();
  const std::string misses = ">" + Combat.MonsterDisplayName + " misses.";
  if (!MonsterBlowLands(a, b, v, armour)) {
    Combat.HitFlag = false;
    // A trap's miss gets its own line. A monster with no damage dice, or with neither a weapon nor
    // movement, misses silently.
    if (TrapCells.TrapAttacking)
      ShowMessage(">You quickly jump to one side and avoid the trap!", "Red");
    else if (m.DamRoll != 0 && !(m.Weapon == "none" && m.MoveType == "none"))
      ShowMessage(misses, "Red");
    return;
  }
  // Luck can turn a landed blow, even a natural 20, into a miss. A point is spent only when the
  // draw calls on it.
  if (Player.Luck > 0 && RandomInt(2) == 1) {
    --Player.Luck;
    Combat.HitFlag = false;
    if (TrapCells.TrapAttacking)
      ShowMessage(">The trap fails completely ! You are unscathed.", "Red");
    else if (m.DamRoll != 0)
      ShowMessage(misses, "Red");
    return;
  }
  Combat.HitFlag = true;
}

bool SavingThrow() {
  // Wisdom and constitution each count twice their distance from 10. WIS 14, CON 12, base 20 and
  // level 5 give a threshold of 8 + 20 + 4 + 5 = 37.
  const long long value = 2LL * (Player.WIS - 10) + Player.SavingBase + 2LL * (Player.CON - 10) + Player.ExpLevel;
  return RandomInt(100) <= value;
}

void DamagePlayer(long long d, const std::string& killer) {
  // A dead player or a queued victory takes no more damage, so a second killing blow cannot run
  // PlayerDead twice. A negative d heals through the same subtraction.
  if (World.PlayerDeadFlag || Combat.VictoryQueued) return;
  Store16(Player.HitPoints, static_cast<long long>(Player.HitPoints) - d);
  ShowHitPoints();
  // Exactly 0 hit points already kills.
  if (Player.HitPoints > 0) return;
  ShowMessage(">You were killed !", "Brown");
  World.KillerName = killer;
  World.PlayerDeadFlag = true;
  PlayerDead();
}

void PoisonAttack() {
  // Each tick costs one hit point. The killer is the last poisoner in Combat.HarmSource, and
  // unlike DamagePlayer no death message is shown.
  if (World.PlayerDeadFlag || Combat.VictoryQueued) return;
  Store16(Player.HitPoints, static_cast<long long>(Player.HitPoints) - 1);
  ShowHitPoints();
  if (Player.HitPoints > 0) return;
  World.KillerName = Combat.HarmSource;
  World.PlayerDeadFlag = true;
  PlayerDead();
}

void AggravateMonsters() {
  if (CurMonst().Name == "Shrieker Mushroom") PlaySound("Shriek");
  // Once the count is above 1, shrieks only count up. From a count of 0, the first two shrieks
  // wake the level.
  if (Level.ShriekCount > 1) {
    Store16(Level.ShriekCount, Level.ShriekCount + 1);
    return;
  }
  auto& list = Level.MonsterList;
  // Only the elements made so far: the list may be longer than the level's monsters.
  const size_t end = std::min(list.size(), static_cast<size_t>(std::max<int16_t>(Level.MonstCount, 1)));
  int woken = 0;
  for (size_t i = 0; i < end; ++i) {
    Monster& m = list[i];
    // Retreating, dead and confused monsters are skipped, as is any monster whose attack code is
    // "AG", so the shrieker is not sped up.
    if (m.State == "Retreat" || m.State == "Dead" || m.State == "Confused" || m.AttackTypes == "AG") continue;
    m.SleepCount = 0;
    // Each wake adds 1 to speed, so the two waking shrieks can speed a monster twice.
    Store16(m.Speed, m.Speed + 1);
    m.State = "Attack";
    ++woken;
  }
  // The pause and sound come only when at least one monster woke.
  if (woken > 0) {
    Wait(1000);
    PlaySound("EvilHumanoid");
  }
  Store16(Level.ShriekCount, Level.ShriekCount + 1);
}

void CorrodeArmor() {
  // An empty slot is skipped. Otherwise the armour bonus drops by a draw floored at 0 and
  // StripQuantity rewrites the name. The pack copy found through PlayerItemKey then gets the same
  // name and bonus.
  auto corrode = [](EquipSlot& slot) {
    if (slot.Name.empty()) return;
    const int16_t loss = RandomInt(3);
    slot.PAC = static_cast<int16_t>(std::max(slot.PAC - loss, 0));
    PlayerItemKey = slot.ItemKey;
    slot.Name = StripQuantity(slot.Name);
    InvIndexNum = GetInvRefNum();
    if (!IsPackSlot(InvIndexNum)) return;
    Inventory[InvIndexNum].Name = slot.Name;
    Inventory[InvIndexNum].PAC = slot.PAC;
  };
  corrode(EquipCloak);
  // The cloak takes the acid first; an empty cloak slot shields nothing.
  if (EquipCloak.Name.empty() || EquipCloak.PAC == 0) {
    corrode(EquipHelm);
    corrode(EquipArmor);
  }
  // Ring and boots corrode whatever the cloak did.
  corrode(EquipRing1);
  corrode(EquipBoots);
  // Armour class is recomputed once, after every slot has changed.
  UpdateAC();
  // The smell shows only when DamageInvItems reports at least one damaged item.
  if (DamageInvItems("Armor", 5) > 0) ShowMessage(">There is an acrid smell coming from your pack.", "Red");
}

}  // namespace vx
