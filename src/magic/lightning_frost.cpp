/*
 * Carries out the lightning and frost bolts. FlyBolt moves the unseen projectile from the caster's
 * square; the Fire routine then either strikes the monster it stopped on or hits the closed
 * square, which may crack or break. A strike rolls or takes the damage and doubles or quarters it.
 * It then shows the message and the number over the monster, lowers its hit points, and kills it
 * at zero or below, the lord excepted. The projectile, the current monster and Combat's damage
 * fields are shared through globals. For that reason the strike routines are only called right
 * after a FlyBolt that reported a monster.
 */
#include "magic/lightning_frost.h"

#include <string>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "magic/projectile.h"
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

void Redraw() {
  MakePlayfield();
  BlitPrimSurf();
}

// The bolt's damage before the monster's nature changes it.
int16_t SourceDamage(const EffectArgs& args) {
  // Dice win whenever DamRoll is positive, so a device must leave DamRoll at 0 for its Damage to
  // count; with 3 and 6 the hit rolls 3d6 and Damage is ignored.
  return args.DamRoll > 0 ? RollDice(args.DamRoll, args.DamSides) : args.Damage;
}

// Doubled, or a quarter with halves going to the even neighbour.
int16_t Scaled(int16_t damage, bool doubles) {
  // The product is formed in long long and clamped to 16 bits, so a large roll cannot wrap
  // negative; 12 becomes 24 when doubled, or 3 when not.
  if (doubles) return Clamp16(2LL * damage);
  return Clamp16(static_cast<long long>(RoundHalfEven(damage / 4.0)));
}

bool CastsNoSpells(const Monster& m) { return m.Spells == "0"; }

// The struck rock: a plain wall cracks below the village, a cracked one
// breaks into passable rubble anywhere; anything else stands.
void CrackWall() {
  Wait(100);
  MapCell& cell = Level.LevelMap(Projectile.BoltX, Projectile.BoltY);
  if (cell.TileID == NamedTiles.Wall && World.CurrentDepth != 0) {
    cell.TileID = NamedTiles.DamagedWall;
  } else if (cell.TileID == NamedTiles.DamagedWall) {
    cell.TileID = NamedTiles.BrokenWall;
    cell.Passable = true;
    PlaySound("Rubble");
  }
  Redraw();
}

// The number goes over the struck monster whether or not a cast is under way.
void ShowBoltDamage(const Monster& m) {
  // Column and row are 1-based on the playfield, so a monster at column 3 gets its number two tile
  // widths from the left edge.
  Store16(Combat.MonsterNumberX, (m.PlayfieldX - 1LL) * kTileSize);
  Store16(Combat.MonsterNumberY, (m.PlayfieldY - 1LL) * kTileSize);
  ShowMonsterDamage();
  Wait(100);
}

void ImpactOnMonster(const char* picture) {
  MonsterKnown();
  PlaySound("Impact");
  const Monster& m = CurMonst();
  DrawTileAt(picture, m.PlayfieldX, m.PlayfieldY);
  BlitPrimSurf();
  Wait(100);
}

void LightningStrikes(const EffectArgs& args) {
  ImpactOnMonster("MagicMissile");
  ProjectileState& p = Projectile;
  p.BoltDamage = Scaled(SourceDamage(args), CastsNoSpells(CurMonst()));
  const std::string& name = Combat.MonsterDisplayName;
  ShowMessage(">The Lightning Bolt strikes " + name + "." + " (for " + std::to_string(p.BoltDamage) + " HP).",
              "Red");
  PlaySound("LightningBolt");
  Combat.MonsterDamage = p.BoltDamage;
  ShowBoltDamage(CurMonst());
  Monster& m = CurMonst();
  Store16(m.HP, static_cast<long long>(m.HP) - Combat.MonsterDamage);
  if (m.Name == "Lord Nargoth") {
    // He cannot be killed this way, however low his hit points fall.
    ShowMessage(">Your weak magic is no match for me !", "Red");
    if (World.CurrentDepth == 0) AlertTowerGuards();
  } else if (m.HP > 0) {
    ShowMessage(">" + name + " howls in pain!", "Red");
  } else {
    ShowMessage(">" + name + " dies in a fit of agony!", "Red");
    KillCurrentMonster();
    // When the kill ends or wins the game, the routine returns without the final redraw.
    if (EffectCutShort()) return;
  }
  Redraw();
}

void FrostStrikes(const EffectArgs& args) {
  ImpactOnMonster("Frost");
  ProjectileState& p = Projectile;
  const Monster& struck = CurMonst();
  const bool doubles = InStrNoCase(struck.Def, "HFR") > 0 || CastsNoSpells(struck);
  p.BoltDamage = Scaled(SourceDamage(args), doubles);
  Combat.MonsterDamage = p.BoltDamage;
  const std::string& name = Combat.MonsterDisplayName;
  ShowMessage(">The Frost Bolt strikes " + name + " (for " + std::to_string(p.BoltDamage) + " HP).", "Red");
  PlaySound("FrostBolt");
  ShowBoltDamage(CurMonst());
  // Unlike lightning, the view is redrawn before the hit points change, and a surviving monster
  // gets no second redraw.
  Redraw();
  Monster& m = CurMonst();
  // The lord is checked before the subtraction, so frost leaves his hit points untouched.
  if (m.Name == "Lord Nargoth") {
    ShowMessage(">You are an impudent fool !", "Red");
    if (World.CurrentDepth == 0) AlertTowerGuards();
    return;
  }
  Store16(m.HP, static_cast<long long>(m.HP) - Combat.MonsterDamage);
  if (m.HP > 0) {
    ShowMessage(">" + name + " howls in pain!", "Red");
    return;
  }
  ShowMessage(">" + name + " dies in a fit of agony!", "Red");
  KillCurrentMonster();
  if (EffectCutShort()) return;
  Redraw();
}

}  // namespace

void FireLightningBolt(const EffectArgs& args) {
  const KeepCurMonstPoint keep;
  // A false return from FlyBolt ends the routine with nothing drawn or changed here.
  if (!FlyBolt(args.FromX, args.FromY, args.Direction, kElementBoltRange, nullptr)) return;
  if (Projectile.BoltHitMonster) return LightningStrikes(args);
  DrawImpactSprite("MagicMissile");
  BlitPrimSurf();
  PlaySound("Impact");
  CrackWall();
}

void FireFrostBolt(const EffectArgs& args) {
  const KeepCurMonstPoint keep;
  if (!FlyBolt(args.FromX, args.FromY, args.Direction, kElementBoltRange, nullptr)) return;
  // Frost plays its sound before its impact picture, lightning after.
  if (Projectile.BoltHitMonster) return FrostStrikes(args);
  PlaySound("FrostBolt");
  DrawImpactSprite("Frost");
  BlitPrimSurf();
  CrackWall();
}

}  // namespace vx
