/*
 * Animates the two visible bolts and applies their hit. FlyBolt moves the sprite one step at a
 * time through a step callback, and when it returns true the impact picture and sound follow.
 * Projectile.BoltHitMonster then decides whether the current monster is struck. The missile's
 * strike rolls or takes the damage, shows the number over the monster, and either wakes it into
 * attack or kills it; the confusion bolt only sets confusion. Both end with a redraw unless
 * EffectCutShort reports true.
 */
#include "magic/bolts.h"

#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "magic/projectile.h"
#include "magic/scroll_effects.h"
#include "magic/tile_drawing.h"
#include "monsters/cells.h"
#include "monsters/combat.h"
#include "monsters/damage_display.h"
#include "monsters/monster_death.h"
#include "monsters/services.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "render/messages.h"
#include "render/playfield.h"

namespace vx {

namespace {

// Only the missile's head is ever seen: each step's picture is shown and
// then composed away.
void MissileStep(const std::string& Direction) {
  DrawBoltSprite(Direction);
  BlitPrimSurf();
  MakePlayfield();
}

// The confusion bolt is not composed away between steps: it leaves a trail
// until the view is redrawn at its end.
void ConfusionStep(const std::string& Direction) {
  DrawBoltSprite(Direction);
  BlitPrimSurf();
  Wait(5);
}

void MissileStrikes(const EffectArgs& args, const std::string& Name) {
  MonsterKnown();
  ProjectileState& p = Projectile;
  // A positive DamRoll means a spell's dice are rolled now, e.g. 3d4 gives 3..12; otherwise the
  // device's Damage, already rolled by Fire in devices.cpp, is used as it is.
  p.BoltDamage = args.DamRoll > 0 ? RollDice(args.DamRoll, args.DamSides) : args.Damage;
  const std::string damage = std::to_string(p.BoltDamage);
  ShowMessage(">The " + Name + " strikes " + Combat.MonsterDisplayName + " (for " + damage + " HP).", "Red");
  Monster& m = CurMonst();
  // This monster loses no hit points: its HP is unchanged, so the check below still gives the pain
  // line and the attack state.
  if (m.Name == "Lord Nargoth")
    ShowMessage(">Your death wish will be granted fool !", "Red");
  else
    Store16(m.HP, static_cast<long long>(m.HP) - p.BoltDamage);
  // At depth 0 every missile hit alerts the tower guards, whatever the monster.
  if (World.CurrentDepth == 0) AlertTowerGuards();

  // Pixel origin of the monster's cell for the damage number: cell 3 starts at 2 * kTileSize.
  Store16(Combat.MonsterNumberX, (static_cast<long long>(m.PlayfieldX) - 1) * kTileSize);
  Store16(Combat.MonsterNumberY, (static_cast<long long>(m.PlayfieldY) - 1) * kTileSize);
  Combat.MonsterDamage = p.BoltDamage;
  Wait(200);
  ShowMonsterDamage();
  Wait(100);
  MakePlayfield();
  BlitPrimSurf();

  Monster& struck = CurMonst();
  if (struck.HP > 0) {
    ShowMessage(">" + Combat.MonsterDisplayName + " screams in pain.", "Red");
    struck.SleepCount = 0;
    struck.State = "Attack";
  } else {
    KillCurrentMonster();
  }
}

}  // namespace

void CastMagicMissile(const EffectArgs& args, const std::string& Name) {
  const KeepCurMonstPoint keep;
  PlaySound("MagicMissile");
  if (FlyBolt(args.FromX, args.FromY, args.Direction, ScrollFx.SpellRange, MissileStep)) {
    DrawImpactSprite("MagicMissile");
    PlaySound("MagicMissileHit");
    BlitPrimSurf();
    Wait(50);
    // When FlyBolt returns true but BoltHitMonster is false, the impact is still shown and nothing
    // is struck.
    if (Projectile.BoltHitMonster) MissileStrikes(args, Name);
  }
  // Returning here skips only the closing redraw; any hit has already been applied.
  if (EffectCutShort()) return;
  MakePlayfield();
  BlitPrimSurf();
}

void CastMagicMissile(const EffectArgs& args) {
  CastMagicMissile(args, args.Source == EffectSource::Spell ? "Magic Missile" : "MagicMissile");
}

void ConfuseMonsterBolt(const EffectArgs& args) {
  const KeepCurMonstPoint keep;
  if (FlyBolt(args.FromX, args.FromY, args.Direction, ScrollFx.SpellRange, ConfusionStep)) {
    DrawImpactSprite("MagicMissile");
    PlaySound("Confusion");
    BlitPrimSurf();
    if (Projectile.BoltHitMonster) {
      MonsterKnown();
      ShowMessage(">" + Combat.MonsterDisplayName + " appears confused.", "Red");
      Monster& m = CurMonst();
      m.State = "Confused";
      // Five turns of confusion; setting SleepCount to 0 wakes a sleeping target.
      m.ConfusedCount = 5;
      m.SleepCount = 0;
    }
  }
  if (EffectCutShort()) return;
  MakePlayfield();
  BlitPrimSurf();
}

}  // namespace vx
