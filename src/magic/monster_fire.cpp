/*
 * Finds a monster's straight line of fire to the player and flies its bolt or breath along it,
 * using the shared Projectile both for the test and for the pictures. MonstFindFireDir picks a
 * direction word from the monster's and the player's view cells, then calls MonstCheckPath, which
 * walks the projectile and leaves its answer in Projectile.BoltPathAnswer. MonsterFireBolt and
 * MonsterBreath restart the projectile on the monster and step it along MagicFx.MonstFireDir
 * without testing, so that direction must have been found free just before. MonsterBreath also
 * takes its range from ScrollFx.SpellRange, which MonstCheckPath set.
 */
#include "magic/monster_fire.h"

#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "magic/balls.h"
#include "magic/flags.h"
#include "magic/projectile.h"
#include "magic/scroll_effects.h"
#include "magic/tile_drawing.h"
#include "monsters/cells.h"
#include "monsters/damage_display.h"
#include "monsters/melee.h"
#include "monsters/services.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "player/player.h"
#include "render/playfield.h"
#include "render/walk.h"

namespace vx {

namespace {

// Starts the projectile on the current monster, on both its map square and its view cell, so later
// steps move the two together.
void PutProjectileOnMonster() {
  ProjectileState& p = Projectile;
  const Monster& m = CurMonst();
  p.BoltX = m.LevelX;
  p.BoltY = m.LevelY;
  p.PFSpx = m.PlayfieldX;
  p.PFSpy = m.PlayfieldY;
}

// Moves the projectile one square and one cell along MonstFireDir, without
// testing anything: the line was found free just before.
void StepAlongFireDir() {
  ProjectileState& p = Projectile;
  int dx = 0, dy = 0;
  DirectionDelta(MagicFx.MonstFireDir, dx, dy);
  Store16(p.BoltX, static_cast<long long>(p.BoltX) + dx);
  Store16(p.BoltY, static_cast<long long>(p.BoltY) + dy);
  Store16(p.PFSpx, static_cast<long long>(p.PFSpx) + dx);
  Store16(p.PFSpy, static_cast<long long>(p.PFSpy) + dy);
}

bool OnPlayersCell() { return Projectile.PFSpx == View.PFPlayerX && Projectile.PFSpy == View.PFPlayerY; }

// Gives the sound of each of the five breath elements and nullptr for any other text;
// IsBreathElement tests that nullptr, so the two share one list.
const char* BreathSound(const std::string& element) {
  if (element == "Lightning") return "LightningBolt";
  if (element == "Gas") return "Gas";
  if (element == "Acid") return "Acid";
  if (element == "Frost") return "FrostBolt";
  if (element == "Fire") return "Fire";
  return nullptr;
}

}  // namespace

bool IsBreathElement(const std::string& Element) { return BreathSound(Element) != nullptr; }

bool MonstFindFireDir() {
  const Monster& m = CurMonst();
  const int16_t mc = m.PlayfieldX, mr = m.PlayfieldY;
  const int16_t pc = View.PFPlayerX, pr = View.PFPlayerY;
  // A view cell of 0 means the monster is out of the view or dead, so no line is sought.
  if (mc == 0 || mr == 0) return false;
  if (mc == pc && mr == pr) return false;  // no line from the player's own cell
  std::string& dir = MagicFx.MonstFireDir;
  // On the same column, a monster with a larger row is below the player on screen and fires "up".
  // Off the column and row, only an exact diagonal counts, by MonsterDistanceX equalling
  // MonsterDistanceY. For example, monster cell (10, 5) and player (13, 8) give not right and
  // above, so "downright".
  if (pc == mc) {
    dir = mr > pr ? "up" : "down";
  } else if (pr == mr) {
    dir = mc > pc ? "left" : "right";
  } else {
    if (MonsterDistanceX() != MonsterDistanceY()) return false;
    const bool right = mc > pc, above = mr < pr;
    if (right && above)
      dir = "downleft";
    else if (above)
      dir = "downright";
    else if (right)
      dir = "upleft";
    else
      dir = "upright";
  }
  // The direction alone is not enough: the walk must also reach the player's cell with no monster
  // or wall between.
  MonstCheckPath();
  return Projectile.BoltPathAnswer == "Yes";
}

void MonstCheckPath() {
  ProjectileState& p = Projectile;
  p.BoltPathAnswer = "Yes";
  p.BoltHitMonster = false;
  p.BoltHitWall = false;
  // SpellRange is set to kMonsterFireRange here, and MonsterBreath later reads it as its own
  // range.
  p.RangeCount = 1;
  ScrollFx.SpellRange = kMonsterFireRange;
  PutProjectileOnMonster();
  int dx = 0, dy = 0;
  DirectionDelta(MagicFx.MonstFireDir, dx, dy);
  const auto& list = Level.MonsterList;
  while (p.RangeCount <= ScrollFx.SpellRange) {
    const long long x = static_cast<long long>(p.BoltX) + dx, y = static_cast<long long>(p.BoltY) + dy;
    const int16_t c = Clamp16(static_cast<long long>(p.PFSpx) + dx);
    const int16_t r = Clamp16(static_cast<long long>(p.PFSpy) + dy);
    // The player's cell is tested before anything else, and reaching it returns before the
    // projectile enters it, with the answer still "Yes" and the projectile on the last free cell.
    if (c == View.PFPlayerX && r == View.PFPlayerY) return;
    // Monsters out of the view and the dead hold cell (0, 0).
    for (size_t i = 1; i < list.size(); ++i) {
      if (list[i].PlayfieldX == 0 || list[i].PlayfieldX != c || list[i].PlayfieldY != r) continue;
      // Monsters are matched by view cell, not map square, so only monsters in the view block; the
      // projectile stops on the blocker's square and cell.
      StopProjectileAt(x, y, c, r);
      p.BoltHitMonster = true;
      return;
    }
    // The map's edge blocks like a wall, the projectile staying on the map;
    // nothing beyond it is read.
    if (!LevelMapGrid::IsOnMap(x, y)) {
      StopProjectileAt(p.BoltX, p.BoltY, p.PFSpx, p.PFSpy);
      p.BoltHitWall = true;
      return;
    }
    if (!Level.LevelMap(static_cast<int16_t>(x), static_cast<int16_t>(y)).Passable) {
      StopProjectileAt(x, y, c, r);
      p.BoltHitWall = true;
      return;
    }
    p.BoltX = static_cast<int16_t>(x);
    p.BoltY = static_cast<int16_t>(y);
    p.PFSpx = c;
    p.PFSpy = r;
    // A free step moves the square and the cell together and counts one more step toward the
    // range.
    Store16(p.RangeCount, p.RangeCount + 1LL);
  }
}

// The name is ignored. The picture flies at most kMonsterFireRange steps and stops on the player's
// cell with the impact picture.
void MonsterFireBolt(const std::string&) {
  ProjectileState& p = Projectile;
  p.RangeCount = 1;
  ScrollFx.SpellRange = kMonsterFireRange;
  PutProjectileOnMonster();
  while (p.RangeCount <= kMonsterFireRange) {
    StepAlongFireDir();
    // The test comes after the step, so the bolt picture is never drawn on the player's cell; the
    // impact is drawn there instead.
    if (OnPlayersCell()) {
      DrawImpactSprite("MagicMissile");
      PlaySound("MagicMissileHit");
      BlitPrimSurf();
      Wait(50);
      break;
    }
    // Composed away at once: a single bolt picture moves.
    DrawBoltSprite(MagicFx.MonstFireDir);
    BlitPrimSurf();
    MakePlayfield();
    Store16(p.RangeCount, p.RangeCount + 1LL);
  }
  // One more rebuild and present after the loop clears the impact picture or the last bolt
  // picture.
  MakePlayfield();
  BlitPrimSurf();
}

void MonsterBreath() {
  // The breather's index and name are taken first: BallExplosion may point CurMonstPoint at the
  // monsters it hits, and the killer named to DamagePlayer must still be the breather.
  const int16_t breather = World.CurMonstPoint;
  const std::string killer = CurMonst().Name;
  const std::string element = MagicFx.BreathElement;
  // Blindness is read once at the start. A blind player sees no ball and no burst, and no other
  // monster is hurt, but the player still takes the damage.
  const bool blind = Player.BlindTurns > 0;
  ProjectileState& p = Projectile;
  p.RangeCount = 1;
  // The blast list is emptied before the flight so that ShowBlastAftermath shows only this burst's
  // hits.
  Blast.BlastHits.clear();
  Blast.BlastCount = 0;
  PutProjectileOnMonster();
  if (const char* sound = BreathSound(element)) PlaySound(sound);
  // The range is whatever MonstCheckPath left in ScrollFx.SpellRange, which is kMonsterFireRange
  // when MonstFindFireDir ran just before, as Breathe does.
  while (p.RangeCount <= ScrollFx.SpellRange) {
    StepAlongFireDir();
    if (!OnPlayersCell()) {
      // No redraw between steps: the ball leaves a trail.
      if (!blind) {
        DrawBallSprite();
        BlitPrimSurf();
      }
      Store16(p.RangeCount, p.RangeCount + 1LL);
      continue;
    }
    MakePlayfield();
    BlitPrimSurf();
    if (!blind) {
      // The monsters caught take what the player takes.
      BallExplosion(BreathBurst(element, Combat.PlayerDamage));
      World.CurMonstPoint = breather;
      // A death or victory caused by the burst returns here, before the player is damaged.
      if (EffectCutShort()) return;
      // Each number over the monster it belongs to, whatever CastMode says.
      ShowBlastAftermath();
    }
    World.CurMonstPoint = breather;
    ShowPlayerDamage();
    DamagePlayer(Combat.PlayerDamage, killer);
    break;
  }
  // When the range runs out without reaching the player, no damage is dealt, and only this restore
  // and the redraw run.
  World.CurMonstPoint = breather;
  if (EffectCutShort()) return;
  MakePlayfield();
  BlitPrimSurf();
}

}  // namespace vx
