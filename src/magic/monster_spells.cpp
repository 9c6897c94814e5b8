/*
 * Runs a monster's spell turn: the current monster's Spells text is parsed, one draw against its
 * Chance decides whether it casts, and a code picked from its list is performed. Perform maps each
 * code to a helper. Most helpers first need MonstFindFireDir to succeed, which leaves the
 * direction and the projectile that the bolt or breath then uses, and they return without casting
 * when it fails. Those helpers set MagicFx.MonsterSpellCast through Cast once the spell is
 * resolved, resisted or not. CastingScope and KeepCurMonstPoint are held for the whole turn, so
 * MonsterCasting is cleared on every return.
 */
#include "magic/monster_spells.h"

#include <algorithm>
#include <string>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level_effects.h"
#include "magic/effects.h"
#include "magic/flags.h"
#include "magic/monster_fire.h"
#include "magic/projectile.h"
#include "monsters/cells.h"
#include "monsters/damage_display.h"
#include "monsters/melee.h"
#include "monsters/services.h"
#include "platform/sound.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/light.h"
#include "render/messages.h"
#include "render/status_panel.h"

namespace vx {

namespace {

// MonsterCasting is set for exactly as long as the spell turn lasts, however
// it ends.
class CastingScope {
 public:
  CastingScope() { MagicFx.MonsterCasting = true; }
  ~CastingScope() { MagicFx.MonsterCasting = false; }
  CastingScope(const CastingScope&) = delete;
  CastingScope& operator=(const CastingScope&) = delete;
};

void Announce() {
  ShowMessage(">" + Combat.MonsterDisplayName + " casts a spell.", "Red");
  PlaySound("CastWoosh");
}

// True when the player resists, with its message.
bool Resisted(const std::string& message = ">You resist the effects of the spell.") {
  // SavingThrow decides. The default message can be replaced, as the summoning spell does with its
  // own.
  if (!SavingThrow()) return false;
  ShowMessage(message, "Brown");
  return true;
}

void Cast() { MagicFx.MonsterSpellCast = true; }

void ShowMana() {
  ShowLabels({{"CurMana", std::to_string(Player.ManaPoints), {}}});
  DrawManaBar();
}

void DrainMana() {
  // A player with no mana gets neither the message nor a drain.
  if (Player.ManaPoints <= 0) return;
  ShowMessage(">" + Combat.MonsterDisplayName + " draws psychic energy from you !", "Red");
  // The draw is RandomInt(depth / 2 + 1), so depth 10 gives RandomInt(6). A draw above the
  // player's mana only empties it and heals nothing. Otherwise mana falls by r and the monster
  // gains 6 × r HP; for example, r = 4 from 10 mana leaves 6 and heals 24.
  const int16_t r = RandomInt(Clamp16(World.CurrentDepth / 2 + 1LL));
  if (r > Player.ManaPoints) {
    Player.ManaPoints = 0;
    ShowMana();
    return;
  }
  Store16(Player.ManaPoints, static_cast<long long>(Player.ManaPoints) - r);
  ShowMana();
  Monster& m = CurMonst();
  Store16(m.HP, static_cast<long long>(m.HP) + 6LL * r);
  ShowMessage(">" + Combat.MonsterDisplayName + " appears healthier.", "Red");
}

void MagicBolt(int16_t dice, int16_t sides) {
  if (!MonstFindFireDir()) return;
  Announce();
  // Dice and sides are stored before the flight; the damage itself is rolled only after the save
  // fails.
  MagicFx.MonstSpellDice = dice;
  MagicFx.MonstSpellSides = sides;
  MonsterFireBolt("MagicMissile");
  // The bolt flies whether or not the player then resists.
  if (!Resisted()) {
    Combat.PlayerDamage = RollDice(dice, sides);
    ShowPlayerDamage();
    DamagePlayer(Combat.PlayerDamage, CurMonst().Name);
    // A killed player hears no more of it.
    if (EffectCutShort()) return;
    ShowMessage(">The spell hits you for " + std::to_string(Combat.PlayerDamage) + " HP!", "Red");
  }
  Cast();
}

void Curse(const char* boltName, int16_t& counter, int16_t sides, int16_t least, int16_t cap, int16_t rise) {
  if (!MonstFindFireDir()) return;
  Announce();
  MonsterFireBolt(boltName);
  // On a failed save the counter follows CursedCounter. A confusion at 0 becomes RandomInt(5) + 3,
  // one at 10 becomes 12, and one at 30 stays 30.
  if (!Resisted()) counter = CursedCounter(counter, sides, least, cap, rise);
  Cast();
}

void Blind() {
  if (!MonstFindFireDir()) return;
  Announce();
  MonsterFireBolt("Blindness");
  if (!Resisted()) {
    Player.BlindTurns = CursedCounter(Player.BlindTurns, 3, 12, 40, 4);
    // A player already blind keeps the map as the first blindness saved it.
    SaveSeenMap();
    BlindPlayfield();
  }
  Cast();
}

// A spell with no bolt: the line of fire, the announce, the save, then `effect`.
template <typename Effect>
void Sent(Effect effect, const std::string& resistMessage = ">You resist the effects of the spell.") {
  // Nothing is flown here, unlike the bolts, but the line of fire is still required.
  if (!MonstFindFireDir()) return;
  Announce();
  if (!Resisted(resistMessage)) effect();
  Cast();
}

void Slow() {
  int16_t& t = Player.SlowedTurns;
  // A slow at 30 or more is left as it is, with no message. Above 0 it rises by 2; at 0 or below
  // it starts at RandomInt(3) + 5.
  if (t > 0 && t >= 30) return;
  t = t > 0 ? Clamp16(t + 2LL) : Clamp16(RandomInt(3) + 5LL);
  ShowMessage(">You feel slowed down.", "Yellow");
}

void Paralyse() {
  int16_t& t = Player.ParalysedTurns;
  // A counter at 0 or below is no paralysis: it starts again from 0.
  const long long now = std::max<long long>(t, 0);
  // Below 30 the rise grows with depth, RandomInt(depth) + 3; at 30 or more it is only
  // RandomInt(3). For example, a counter of −2 at depth 5 starts from 0 and becomes RandomInt(5) +
  // 3.
  const long long rise = now < 30 ? RandomInt(World.CurrentDepth) + 3LL : RandomInt(3);
  Store16(t, now + rise);
  ShowMessage(">You are paralysed.", "Yellow");
  PlaySound("Blind");
}

void Breathe(long long divisor, const char* element) {
  // Both are tested every time: the line of fire leaves its direction and
  // the projectile's cells even for a breath too close to blow.
  const bool far = MonsterDistance() > 2;
  const bool inLine = MonstFindFireDir();
  if (!far || !inLine) return;
  // Damage comes from the breather's current HP. 90 HP over 3 is 30; over 4 it is 22.5, which
  // rounds to the even 22.
  Combat.PlayerDamage = BreathDamage(CurMonst().HP, divisor);
  MagicFx.BreathElement = element;
  MonsterBreath();
  Cast();
}

// The effect row runs as a monster spell, with CurMonstPoint as its source.
void Summon(Effect row) { RunEffect(row, MonsterEffect(EffectSource::MonsterSpell, World.CurMonstPoint)); }

void Perform(const std::string& code) {
  // A code that is not listed does nothing and leaves MonsterSpellCast as it was.
  if (code == "DM") return DrainMana();
  if (code == "CLW") return MagicBolt(3, 8);
  if (code == "CSW") return MagicBolt(8, 8);
  if (code == "TS") return TeleportMonster(RandomRange(3, 5), "TS");
  if (code == "TL") return TeleportMonster(RandomRange(15, 20), "TL");
  if (code == "TPM") return Sent([] { PullPlayerToMonster(); });
  if (code == "CC") return Curse("Confusion", Player.ConfusedTurns, 5, 3, 30, 2);
  if (code == "CF") return Curse("Fear", Player.AfraidTurns, 5, 3, 30, 2);
  if (code == "CB") return Blind();
  if (code == "SM") return Sent([] { Summon(Effect::SummonMonsters); }, ">The spell fails.");
  if (code == "SU") return Sent([] { Summon(Effect::SummonUndead); });
  if (code == "SP") return Sent(Slow);
  if (code == "PA") return Sent(Paralyse);
  if (code == "BL") return Breathe(4, "Lightning");
  if (code == "BG") return Breathe(3, "Gas");
  if (code == "BA") return Breathe(3, "Acid");
  if (code == "FR") return Breathe(3, "Frost");
  if (code == "FI") return Breathe(3, "Fire");
}

}  // namespace

int16_t CursedCounter(int16_t counter, int16_t sides, int16_t least, int16_t cap, int16_t rise) {
  // Worked: counter 5 with cap 30 and rise 2 gives 7; counter 30 stays 30; counter 0 with sides 5
  // and least 3 gives RandomInt(5) + 3.
  if (counter > 0) return counter >= cap ? counter : Clamp16(static_cast<long long>(counter) + rise);
  return Clamp16(static_cast<long long>(RandomInt(sides)) + least);
}

int16_t BreathDamage(long long hitPoints, long long divisor) {
  if (divisor <= 0) return 0;
  // C++ division truncates toward zero, so a negative remainder is moved into 0..divisor−1 and q
  // lowered by one: −5 / 3 gives q −2, rem 1. Then a remainder over half rounds up, and exactly
  // half rounds to the even q: 10 / 4 gives 2, and 14 / 4 gives 4.
  long long q = hitPoints / divisor, rem = hitPoints % divisor;
  if (rem < 0) {
    rem += divisor;
    --q;
  }
  if (2 * rem > divisor || (2 * rem == divisor && q % 2 != 0)) ++q;
  return Clamp16(q);
}

void MonsterCastSpell() {
  const CastingScope casting;
  const KeepCurMonstPoint keep;
  const std::string spells = CurMonst().Spells;
  MonsterKnown();
  const MonsterSpellList list = ParseMonsterSpells(spells);
  // Only a draw of exactly 1 from RandomInt(Chance) casts; any other draw ends the turn with
  // MonsterSpellRolled false.
  if (RandomInt(list.Chance) != 1) {
    MagicFx.MonsterSpellRolled = false;
    return;
  }
  MagicFx.MonsterSpellRolled = true;
  // The count is capped at 32767 so that it fits int16_t for RandomInt; a single code skips the
  // draw.
  const auto count = static_cast<int16_t>(std::min<size_t>(list.Codes.size(), 32767));
  const std::string code = count == 1 ? list.Codes[0] : list.Codes[static_cast<size_t>(RandomInt(count) - 1)];
  MagicFx.CurMonstSpell = code;
  Perform(code);
}

}  // namespace vx
