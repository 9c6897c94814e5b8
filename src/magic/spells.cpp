#include "magic/spells.h"

#include "core/gamedata.h"
#include "core/state.h"
#include "magic/scroll_effects.h"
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

// Spells, wands and scrolls come with the magic; until then each command is
// used up without an effect.
void CastSpell() { Cmd.Pending.Clear(PendingCommand::Cast); }

void ZapWandStaff() { Cmd.Pending.Clear(PendingCommand::Aim); }

void FireAimedScroll() { Cmd.Pending.Clear(PendingCommand::ScrollAim); }

const SpellEffectRow* FindSpellEffect(std::string_view spell) {
  for (const SpellEffectRow& r : kSpellEffects)
    if (r.Spell == spell) return &r;
  return nullptr;
}

bool RunSpellEffect(int16_t index) {
  const SpellInfo& s = SpellTable[index];
  const SpellEffectRow* row = FindSpellEffect(s.Name);
  if (!row) return false;
  ScrollFx.SpellRange = s.Range;
  if (row->CastLine) ShowMessage(">You cast " + s.Name + ".", "Red");
  if (!row->Sound.empty()) PlaySound(std::string(row->Sound));
  EffectArgs a = PlayerEffect(EffectSource::Spell);
  a.DamRoll = s.DamRoll;
  a.DamSides = s.DamSides;
  a.Distance = row->Distance;
  RunEffect(row->Row, a);
  return true;
}

}  // namespace vx
