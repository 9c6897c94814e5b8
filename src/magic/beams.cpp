/*
 * Implements beam and bolt effects aimed at a single monster. Each effect flies an undrawn bolt
 * through FlyBeam. On a hit it acts on CurMonst, then redraws unless the effect was cut short.
 * KeepCurMonstPoint in each one gives the caller its current monster back afterwards. Starlight
 * reuses LightBeam with per-step redrawing and the final redraw left out. Cloning and polymorphing
 * are refused at depth 0 before any bolt flies.
 */
#include "magic/beams.h"

#include <algorithm>
#include <string>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "dungeon/monster_place.h"
#include "magic/projectile.h"
#include "magic/tile_drawing.h"
#include "monsters/breeding.h"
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

// Under Starlight, LightBeam skips the per-step and final redraws and uses a hearing message
// instead of naming the monster.
bool UnderStarlight() { return SpellFx.CurrentEffect == "Starlight"; }

// The beam itself is never drawn. True when it met a monster, which is then
// CurMonstPoint; false for a wall, the end of its range or a death on the way.
bool FlyBeam(const EffectArgs& args, void (*freeStep)(const std::string& Direction) = nullptr) {
  return FlyBolt(args.FromX, args.FromY, args.Direction, kBeamRange, freeStep) && Projectile.BoltHitMonster;
}

// Nothing is drawn once EffectCutShort reports true.
void Redraw() {
  if (EffectCutShort()) return;
  MakePlayfield();
  BlitPrimSurf();
}

void ImpactFlash() {
  const Monster& m = CurMonst();
  DrawTileAt("MagicMissile", m.PlayfieldX, m.PlayfieldY);
  BlitPrimSurf();
  Wait(100);
}

void Say(const std::string& text) { ShowMessage(">" + Combat.MonsterDisplayName + text, "Red"); }

bool RefusedInTheVillage() {
  if (World.CurrentDepth != 0) return false;
  PlaySound("SpellFails");
  ShowMessage(">The wand refuses to work. Powerful magic is blocking its effect.", "Red");
  return true;
}

// Each square the light crosses is seen at once; the plain beam shows the
// line growing.
void LightStep(const std::string&) {
  // Every crossed square is marked seen, even under Starlight where the view is not redrawn.
  Level.LevelMap(Projectile.BoltX, Projectile.BoltY).Seen = 1;
  if (UnderStarlight()) return;
  MakePlayfield();
  BlitPrimSurf();
}

void LightStrikes() {
  MonsterKnown();
  PlaySound("Impact");
  // Only a monster whose Def contains "HLW" is hurt; a 0 answer from InStrNoCase means none, and
  // the light only reveals it.
  if (InStrNoCase(CurMonst().Def, "HLW") == 0) return;
  // 2d8 damage. The number is placed at the monster's view cell corner, as the ball's numbers are.
  Combat.MonsterDamage = RollDice(2, 8);
  if (UnderStarlight())
    ShowMessage(">You hear something hissing under the bright light.", "Red");
  else
    Say(" cringes under the intense light.");
  Monster& m = CurMonst();
  Store16(m.HP, static_cast<long long>(m.HP) - Combat.MonsterDamage);
  ImpactFlash();
  Store16(Combat.MonsterNumberX, (static_cast<long long>(CurMonst().PlayfieldX) - 1) * kTileSize);
  Store16(Combat.MonsterNumberY, (static_cast<long long>(CurMonst().PlayfieldY) - 1) * kTileSize);
  ShowMonsterDamage();
  Wait(100);
  // A survivor wakes; one at 0 HP or below is killed.
  if (CurMonst().HP > 0)
    CurMonst().SleepCount = 0;
  else
    KillCurrentMonster();
}

// The fields a monster takes from its kind when it turns into it: all that
// make it fight, rest and weigh its chances as one of that kind.
void BecomeKind(Monster& m, const MonsterType& t, int16_t kind) {
  // HP is rolled fresh for the new kind and becomes its full HP, so a wounded monster can come out
  // whole. The monster wakes and attacks.
  m.TileID = MonsterTileNumber(kind);
  m.HP = RollDice(t.HPRoll, t.HPSides);
  m.FullHP = m.HP;
  TakeKindTraits(m, t);
  CopyKindTexts(m, t);
  m.Sleep = t.Sleep;
  m.TileUnder = Level.LevelMap(m.LevelX, m.LevelY).TileID;
  m.State = "Attack";
  m.SleepCount = 0;
}

}  // namespace

// Starts at 1, so the answer is at least 1 even when no kind has a higher speed.
int16_t FastestMonsterSpeed() {
  int16_t fastest = 1;
  for (int k = 1; k <= MonsterTypeCount(); ++k) fastest = std::max(fastest, MonsterTypes[k].Speed);
  return fastest;
}

void LightBeam(const EffectArgs& args) {
  const KeepCurMonstPoint keep;
  if (FlyBeam(args, LightStep)) LightStrikes();
  if (!UnderStarlight()) Redraw();
}

void HealMonsterBeam(const EffectArgs& args) {
  const KeepCurMonstPoint keep;
  if (FlyBeam(args)) {
    MonsterKnown();
    PlaySound("Impact");
    ImpactFlash();
    Monster& m = CurMonst();
    // A monster at full HP is left alone, with no message. Otherwise it gains 4d6, capped at
    // FullHP, and wakes.
    if (m.HP < m.FullHP) {
      Say(" looks healthier.");
      Store16(m.HP, std::min<long long>(static_cast<long long>(m.HP) + RollDice(4, 6), m.FullHP));
      m.SleepCount = 0;
    }
  }
  Redraw();
}

void HasteMonsterBeam(const EffectArgs& args) {
  const KeepCurMonstPoint keep;
  if (FlyBeam(args)) {
    MonsterKnown();
    Say(" looks agitated.");
    PlaySound("Impact");
    ImpactFlash();
    Monster& m = CurMonst();
    // No kind is faster than the fastest of the game data; a monster already
    // past it keeps its speed.
    const int16_t fastest = FastestMonsterSpeed();
    // One step per hit. For example, with the fastest kind at 3, a speed-2 monster becomes 3 and
    // later hits leave it at 3.
    if (m.Speed < fastest) m.Speed = static_cast<int16_t>(m.Speed + 1);
    m.SleepCount = 0;
  }
  Redraw();
}

void SlowMonsterBeam(const EffectArgs& args) {
  const KeepCurMonstPoint keep;
  if (FlyBeam(args)) {
    MonsterKnown();
    Say(" looks less limber.");
    PlaySound("Impact");
    ImpactFlash();
    Monster& m = CurMonst();
    // Speed never falls below 1.
    m.Speed = static_cast<int16_t>(std::max<long long>(static_cast<long long>(m.Speed) - 1, 1));
    m.SleepCount = 0;
  }
  Redraw();
}

void SleepMonsterBolt(const EffectArgs& args) {
  const KeepCurMonstPoint keep;
  if (FlyBeam(args)) {
    PlaySound("Impact");
    ImpactFlash();
    MonsterKnown();
    // A Def containing "CCS" resists. Any other monster sleeps for RandomRange(4, 7) turns.
    if (InStrNoCase(CurMonst().Def, "CCS") > 0) {
      Say(" looks unaffected.");
    } else {
      Say(" falls asleep.");
      Monster& m = CurMonst();
      m.SleepCount = RandomRange(4, 7);
      m.State = "Asleep";
    }
  }
  Redraw();
}

void TeleportAwayBeam(const EffectArgs& args) {
  const KeepCurMonstPoint keep;
  if (FlyBeam(args)) {
    MonsterKnown();
    PlaySound("Impact");
    ImpactFlash();
    // The teleport effect gets the same arguments, with the struck monster as its caster.
    EffectArgs away = args;
    away.Caster = World.CurMonstPoint;
    RunEffect(Effect::TeleportMonster, away);
  }
  Redraw();
}

void CloneMonster(const EffectArgs& args) {
  if (RefusedInTheVillage()) return;
  const KeepCurMonstPoint keep;
  if (!FlyBeam(args)) return Redraw();
  PlaySound("Impact");
  ImpactFlash();
  const int16_t bx = Projectile.BoltX, by = Projectile.BoltY;
  // Up to nine draws around the struck square, each axis offset by RandomInt(3) - 2. The first
  // draw on the map, off the target square and on a free cell gets the copy; if none does, no copy
  // is made.
  for (int tries = 0; tries < 9; ++tries) {
    const long long x = static_cast<long long>(bx) + RandomInt(3) - 2;
    const long long y = static_cast<long long>(by) + RandomInt(3) - 2;
    if (!LevelMapGrid::IsOnMap(x, y) || (x == bx && y == by) || !IsFreeCell(x, y)) continue;
    PlaySound("Polymorph");
    AppendMonsterCopy(World.CurMonstPoint, static_cast<int16_t>(x), static_cast<int16_t>(y));
    return Redraw();
  }
}

void PolymorphMonster(const EffectArgs& args) {
  if (RefusedInTheVillage()) return;
  const KeepCurMonstPoint keep;
  if (!FlyBeam(args)) return Redraw();
  PlaySound("Impact");
  ImpactFlash();
  // This name is immune, and the effect returns after the flash.
  if (CurMonst().Name == "Preacher Troll") {
    ShowMessage(">Nothing happens.", "Red");
    return;
  }
  // A single draw: the monster changes only if the drawn kind exists and its level is deeper than
  // the current depth. Otherwise it is called unaffected.
  const int16_t kind = RandomRange(kFirstPolymorphKind, kMaxMonsterTypes);
  if (IsMonsterKind(kind) && MonsterTypes[kind].Level > World.CurrentDepth) {
    PlaySound("Polymorph");
    BecomeKind(CurMonst(), MonsterTypes[kind], kind);
    Wait(200);
  } else {
    MonsterKnown();
    Say(" appears unaffected.");
  }
  Redraw();
}

}  // namespace vx
