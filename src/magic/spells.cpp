/*
 * Casts the spell chosen on the spell book and runs its effect. CastSpell checks the index and
 * confusion, rolls SpellFailure against RandomInt(100), and then either pays the mana or lets
 * OverreachFaints settle a shortfall. RunSpellEffect then finds the spell's name in kSpellEffects
 * and fills EffectArgs from SpellTable. Every path goes through EndCast, which clears the pending
 * cast and CurrentEffect, gives the monsters their turn when the cast took one, and puts Timer1
 * back at the play rate.
 */
#include "magic/spells.h"

#include <algorithm>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/screens.h"
#include "core/timers.h"
#include "core/numbers_text.h"
#include "magic/flags.h"
#include "magic/spell_book.h"
#include "monsters/melee.h"
#include "monsters/turn.h"
#include "player/pack_commands.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/status_panel.h"
#include "core/state.h"
#include "magic/scroll_effects.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "render/messages.h"

namespace vx {

namespace {

// In the order of the spell books.
constexpr SpellEffectRow kSpellEffects[] = {
    {"Magic Missile", false, "", Effect::CastMagicMissile},
    {"Detect Monsters", true, "", Effect::DetectMonsters},
    {"Phase Door", true, "", Effect::TeleportPlayer, 14},
    {"Light Area", true, "", Effect::LightArea},
    {"Cure Light Wounds", true, "", Effect::CureLightWounds},
    {"Find Hidden Traps/Doors", true, "", Effect::FindHiddenTrapsDoors},
    {"Stinking Cloud", false, "", Effect::CastStinkingCloud},
    {"Confusion", false, "", Effect::ConfuseMonsterBolt},
    {"Lightning Bolt", false, "", Effect::FireLightningBolt},
    {"Trap/Door Destruction", true, "Light", Effect::TrapDoorDestruction},
    {"Sleep I", false, "Light", Effect::SleepMonsterBolt},
    {"Cure Poison", true, "", Effect::CurePoison},
    {"Teleport Self", true, "", Effect::TeleportPlayer, 40},
    {"Remove Curse", true, "", Effect::PromptRemoveCurse},
    {"Frost Bolt", true, "", Effect::FireFrostBolt},
    {"Stone to Mud", true, "", Effect::StoneToMud},
};

}  // namespace

// Example: SpellFail 30 on a level 5 spell at ExpLevel 9 gives 30 - 12 = 18. With 2 mana against a
// cost of 4, it becomes 18 + 10 = 28, and MaxINT 16 brings it to 28 - 8 = 20. MaxINT 10 to 12
// leaves it alone. The sum is kept in long long so that wide gaps cannot overflow before the
// clamp.
int16_t SpellFailure(const SpellInfo& s, int16_t ExpLevel, int16_t ManaPoints, int16_t MaxINT) {
  long long f = static_cast<long long>(s.SpellFail) - 3LL * (ExpLevel - s.Level);
  if (static_cast<long long>(ManaPoints) - s.ManaCost < 0) f += 5LL * (s.ManaCost - ManaPoints);
  if (MaxINT > 12) f -= 2LL * (MaxINT - 12);
  if (MaxINT < 10) f += 2LL * (12 - MaxINT);
  return static_cast<int16_t>(std::clamp(f, 5LL, 95LL));
}

namespace {

void ShowMana() {
  ShowLabels({{"CurMana", std::to_string(Player.ManaPoints), {}}});
}

// Every cast ends here: the monsters' turn must see CastMode false, or it
// does nothing.
void EndCast(bool monstersTurn) {
  Cmd.Pending.Clear(PendingCommand::Cast);
  SpellFx.CurrentEffect.clear();
  if (monstersTurn && !World.PlayerDeadFlag) MonstersTurn();
  MainTimers().Timer1.SetInterval(kTimer1Play);
}

// A spell beyond the mana: a faint (true, the cast is over), or the spell
// goes off, perhaps at the cost of health.
bool OverreachFaints(const SpellInfo& s) {
  // The deficit is taken before ManaPoints is zeroed below, so paralysis is drawn from five times
  // the missing mana.
  const long long deficit = static_cast<long long>(s.ManaCost) - Player.ManaPoints;
  if (Player.Luck < RandomInt(20)) {
    ShowMessage(">You faint from the effort!", "Brown");
    Store16(Player.ParalysedTurns, RandomInt(5 * deficit));
    Player.ManaPoints = 0;
    ShowMana();
    DrawManaBar();
    return true;
  }
  // A spell that goes off this way hurts only when RandomInt(3) draws 1, and the damage equals the
  // spell's mana cost.
  if (RandomInt(3) == 1) {
    ShowMessage(">You have damaged your health !", "Red");
    // The one way to die: the death sequence runs once the cast has unwound.
    DamagePlayer(s.ManaCost, s.Name);
  }
  Player.ManaPoints = 0;
  ShowMana();
  return false;
}

}  // namespace

void CancelCast() { EndCast(false); }

void CastSpell() {
  const int16_t index = SpellFx.ChosenSpellIndex;
  // An index outside 1..kMaxSpells ends the cast with no mana spent and no monsters' turn.
  if (index < 1 || index > kMaxSpells) return EndCast(false);
  const SpellInfo& s = SpellTable[index];
  const int16_t failure = SpellFailure(s, Player.ExpLevel, Player.ManaPoints, Player.MaxINT);
  // Confusion refuses the cast before any roll, so it costs neither mana nor a turn.
  if (Player.ConfusedTurns > 0) {
    ShowMessage(">You are too confused.", "Yellow");
    return EndCast(false);
  }
  // A failed spell still takes its full cost and the monsters still get their turn.
  if (RandomInt(100) < failure) {
    ShowMessage(">You failed to get the spell off!", "Red");
    Store16(Player.ManaPoints, static_cast<long long>(Player.ManaPoints) - s.ManaCost);
    ShowMana();
    DrawManaBar();
    PlaySound("SpellFails");
    return EndCast(true);
  }
  // With enough mana the cost is simply paid; otherwise OverreachFaints zeroes the mana, and a
  // faint ends the cast without a turn.
  if (Player.ManaPoints >= s.ManaCost) {
    Store16(Player.ManaPoints, static_cast<long long>(Player.ManaPoints) - s.ManaCost);
    ShowMana();
  } else if (OverreachFaints(s)) {
    return EndCast(false);
  }
  DrawManaBar();
  // Overreach damage may have killed the player, so the effect is skipped then, while EndCast
  // still guards the monsters' turn by the same flag.
  if (!World.PlayerDeadFlag) RunSpellEffect(index);
  EndCast(true);
}

void PromptRemoveCurse(const EffectArgs&) {
  // The spell book is taken down first so that the pack screen, told by RemoveCurseBySpell that a
  // spell asked, opens alone.
  if (Screens.SpellsOpen) CloseSpellBook();
  MagicFx.RemoveCurseBySpell = true;
  OpenPackScreen(PackMode::RemoveCurse);
  Wait(1000);
}

// Exact, case-sensitive name match over the table, first row wins; a SpellTable name with no row
// makes RunSpellEffect do nothing.
const SpellEffectRow* FindSpellEffect(std::string_view spell) {
  for (const SpellEffectRow& r : kSpellEffects)
    if (r.Spell == spell) return &r;
  return nullptr;
}

bool RunSpellEffect(int16_t index) {
  const SpellInfo& s = SpellTable[index];
  const SpellEffectRow* row = FindSpellEffect(s.Name);
  if (!row) return false;
  // SpellRange is set before RunEffect, so the effect reads this spell's range.
  ScrollFx.SpellRange = s.Range;
  if (row->CastLine) ShowMessage(">You cast " + s.Name + ".", "Red");
  if (!row->Sound.empty()) PlaySound(std::string(row->Sound));
  EffectArgs a = PlayerEffect(EffectSource::Spell);
  a.DamRoll = s.DamRoll;
  a.DamSides = s.DamSides;
  // Distance is 14 for Phase Door, 40 for Teleport Self and 0 for every other row.
  a.Distance = row->Distance;
  RunEffect(row->Row, a);
  return true;
}

}  // namespace vx
