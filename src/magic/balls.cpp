/*
 * Handles ball projectiles that burst over a small area. CastStinkingCloud flies the ball with
 * BallStep, builds a BallBurst with PlayerBallBurst, and runs BallExplosion. BallExplosion tests
 * each square around the centre with InBurstArea and calls HurtMonster for every monster standing
 * there. Each hit is recorded in the shared Blast. ShowBlastAftermath later replays those records
 * as damage numbers, so it must follow the burst it shows. BreathBurst supplies a monster breath's
 * burst to the same BallExplosion.
 */
#include "magic/balls.h"

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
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
#include "player/player.h"
#include "render/light.h"
#include "render/messages.h"
#include "render/playfield.h"

namespace vx {

// Cleared at the start of each BallExplosion and read by ShowBlastAftermath.
BlastState Blast;

namespace {

constexpr const char* kStinkingCloud = "Stinking Cloud";

bool PlayerBlind() { return Player.BlindTurns > 0; }

// The ball is seen on every square it passes; the view is not composed
// between steps, so it leaves a trail until the burst.
void BallStep(const std::string&) {
  if (PlayerBlind()) return;
  DrawBallSprite();
  BlitPrimSurf();
}

bool InBurstArea(const BallBurst& b, long long x, long long y) {
  return Distance(b.X, b.Y, x, y) <= 2 && LevelMapGrid::IsOnMap(x, y) &&
         LineOfSight(b.X, b.Y, static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// One monster caught in the burst. False when its death won the game.
bool HurtMonster(const BallBurst& b, size_t index, int16_t column, int16_t row) {
  // Pointing CurMonstPoint at the victim makes CurMonst and KillCurrentMonster act on it.
  // BallExplosion's KeepCurMonstPoint restores the caller's value. With DamRoll 0 each monster
  // takes the fixed Damage; otherwise each takes its own roll.
  World.CurMonstPoint = static_cast<int16_t>(index);
  ProjectileState& p = Projectile;
  p.BoltDamage = b.DamRoll > 0 ? RollDice(b.DamRoll, b.DamSides) : b.Damage;
  Monster& m = CurMonst();
  if (m.Name != "Lord Nargoth") Store16(m.HP, static_cast<long long>(m.HP) - p.BoltDamage);
  if (World.CurrentDepth == 0) AlertTowerGuards();
  m.SleepCount = 0;
  m.State = "Attack";
  Blast.BlastHits.push_back({column, row, p.BoltDamage});
  // BlastCount always mirrors the number of hit records.
  Store16(Blast.BlastCount, static_cast<long long>(Blast.BlastHits.size()));
  if (m.HP < 1) {
    KillCurrentMonster();
    Store16(Blast.BlastKills, Blast.BlastKills + 1LL);
    // A false answer makes BallExplosion return at once, skipping the messages.
    if (EffectCutShort()) return false;
  }
  return true;
}

}  // namespace

// The ball bursts on the previous bolt square and view cell, not on the square that stopped it.
BallBurst PlayerBallBurst(int16_t DamRoll, int16_t DamSides) {
  const ProjectileState& p = Projectile;
  BallBurst b;
  b.X = p.PrevBoltX;
  b.Y = p.PrevBoltY;
  b.Column = p.PrevPFSpx;
  b.Row = p.PrevPFSpy;
  b.DamRoll = DamRoll;
  b.DamSides = DamSides;
  return b;
}

BallBurst BreathBurst(const std::string& Element, int16_t Damage) {
  ProjectileState& p = Projectile;
  // The previous square is moved onto the stop, so later code reading PrevBolt sees the burst
  // centre.
  p.PrevBoltX = p.BoltX;
  p.PrevBoltY = p.BoltY;
  BallBurst b;
  b.X = p.BoltX;
  b.Y = p.BoltY;
  b.Column = p.PFSpx;
  b.Row = p.PFSpy;
  b.BreathElement = Element;
  b.Damage = Damage;
  return b;
}

// An empty element is the player's ball and uses the cloud picture, as "Gas" does. "Lightning"
// borrows the missile picture.
std::string BurstTile(const std::string& BreathElement) {
  if (BreathElement.empty()) return "StinkingCloud";
  if (BreathElement == "Lightning") return "Magic Missile";
  if (BreathElement == "Gas") return "StinkingCloud";
  if (BreathElement == "Acid" || BreathElement == "Frost" || BreathElement == "Fire") return BreathElement;
  return "";
}

void BallExplosion(const BallBurst& burst) {
  const KeepCurMonstPoint keep;
  Blast.BlastHits.clear();
  Blast.BlastCount = 0;
  Blast.BlastKills = 0;
  const int16_t tile = GetTileIndex(BurstTile(burst.BreathElement));
  auto& list = Level.MonsterList;
  // dx is the outer loop, so squares are taken column by column, each column top to bottom.
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      const long long x = static_cast<long long>(burst.X) + dx, y = static_cast<long long>(burst.Y) + dy;
      if (!InBurstArea(burst, x, y)) continue;
      const int16_t column = Clamp16(static_cast<long long>(burst.Column) + dx);
      const int16_t row = Clamp16(static_cast<long long>(burst.Row) + dy);
      DrawTileAt(tile, column, row);
      // The head and the dead lie on (0, 0), off the map; a monster killed
      // here is taken off its square and met no more.
      for (size_t i = 1; i < list.size(); ++i) {
        if (list[i].LevelX != x || list[i].LevelY != y) continue;
        if (!HurtMonster(burst, i, column, row)) return;
      }
    }
  }
  // The envelop message comes only for the player's ball: one wording for a single creature,
  // another for two or more.
  if (burst.BreathElement.empty()) {
    const std::string& name = SpellFx.CurrentEffect;
    if (Blast.BlastCount == 1) ShowMessage(">The " + name + " envelops a creature.", "Red");
    if (Blast.BlastCount >= 2) ShowMessage(">The " + name + " envelops several creatures.", "Red");
  }
  if (Blast.BlastKills >= 1) {
    ShowMessage(Blast.BlastKills == 1 ? ">There is a scream of agony !" : ">There are several screams of agony !",
                "Red");
    PlaySound("MonsterDies");
  }
}

// Each number is drawn at the pixel of its view cell's corner. For example, PFx 3 gives x = 2 *
// kTileSize.
void ShowBlastAftermath() {
  BlitPrimSurf();
  Wait(200);
  MakePlayfield();
  BlitPrimSurf();
  for (const BlastHit& h : Blast.BlastHits) {
    Combat.MonsterDamage = h.Damage;
    ShowMonsterDamageAt(Clamp16((h.PFx - 1LL) * kTileSize), Clamp16((h.PFy - 1LL) * kTileSize));
  }
  if (!Blast.BlastHits.empty()) Wait(100);
}

// Restore holds a reference to previousEffect. Its destructor puts the old name back on every
// return path, the early ones too.
void CastStinkingCloud(const EffectArgs& args) {
  const KeepCurMonstPoint keep;
  // The messages, the picture and the silent deaths all go by this name,
  // whoever fired the ball.
  const std::string previousEffect = SpellFx.CurrentEffect;
  SpellFx.CurrentEffect = kStinkingCloud;
  struct Restore {
    const std::string& name;
    ~Restore() { SpellFx.CurrentEffect = name; }
  } restore{previousEffect};

  Blast.BlastCount = 0;
  PlaySound("Light");
  const int16_t row = FindSpellIndex();
  if (row > 0) SpellFx.ChosenSpellIndex = row;
  int16_t rolls = args.DamRoll, sides = args.DamSides;
  // Dice from the args win. Only when they bring no rolls is the spell row used, and only if
  // FindSpellIndex found one.
  if (rolls <= 0 && row > 0) {
    rolls = SpellTable[row].DamRoll;
    sides = SpellTable[row].DamSides;
  }

  if (FlyBolt(args.FromX, args.FromY, args.Direction, ScrollFx.SpellRange, BallStep)) {
    MakePlayfield();
    BlitPrimSurf();
    PlaySound("Explosion");
    // A blind player gets the sound only. No burst is applied, so no monster is hurt.
    if (!PlayerBlind()) {
      BallExplosion(PlayerBallBurst(rolls, sides));
      if (EffectCutShort()) return;
      ShowBlastAftermath();
    }
  }
  if (EffectCutShort()) return;
  MakePlayfield();
  BlitPrimSurf();
}

}  // namespace vx
