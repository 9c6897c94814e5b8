/*
 * Moves the shared Projectile one map square at a time and records where and why it stopped.
 * StepBolt looks at the next square and stops on a monster there, naming it in CurMonstPoint, or
 * on an impassable square; otherwise it moves square and view cell together. StopProjectileAt is
 * the one place a stop is written, and it keeps the previous square. FlyBolt places the projectile
 * through PlaceProjectile, then repeats StepBolt up to a range, checking EffectCutShort before
 * each step.
 */
#include "magic/projectile.h"

#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "monsters/cells.h"
#include "player/player.h"
#include "render/playfield.h"
#include "render/walk.h"

namespace vx {

ProjectileState Projectile;


void StopProjectileAt(long long x, long long y, int16_t c, int16_t r) {
  ProjectileState& p = Projectile;
  p.BoltPathAnswer = "No";
  // The position is copied before the move, so the previous fields name the square and cell in
  // front of the stop.
  p.PrevBoltX = p.BoltX;
  p.PrevBoltY = p.BoltY;
  p.PrevPFSpx = p.PFSpx;
  p.PrevPFSpy = p.PFSpy;
  p.BoltX = Clamp16(x);
  p.BoltY = Clamp16(y);
  p.PFSpx = c;
  p.PFSpy = r;
}

void StepBolt(const std::string& Direction) {
  ProjectileState& p = Projectile;
  p.BoltPathAnswer = "Yes";
  // CurMonstPoint is cleared on every step, so a free step leaves 0 and only a hit names a
  // monster.
  World.CurMonstPoint = 0;
  p.BoltHitMonster = false;
  p.BoltHitWall = false;

  int dx = 0, dy = 0;
  DirectionDelta(Direction, dx, dy);
  const long long x = static_cast<long long>(p.BoltX) + dx, y = static_cast<long long>(p.BoltY) + dy;
  int16_t c = 0, r = 0;
  Store16(c, static_cast<long long>(p.PFSpx) + dx);
  Store16(r, static_cast<long long>(p.PFSpy) + dy);

  // The map's edge stops it like a wall, but on the square it stands on:
  // nothing lies beyond to stand on.
  if (!LevelMapGrid::IsOnMap(x, y)) {
    StopProjectileAt(p.BoltX, p.BoltY, p.PFSpx, p.PFSpy);
    p.BoltHitWall = true;
    return;
  }
  const auto nx = static_cast<int16_t>(x), ny = static_cast<int16_t>(y);

  // Monsters before the square: one standing in an open doorway is met, and
  // every monster counts, asleep or invisible. The head and the dead lie on
  // (0, 0), off the map.
  const auto& list = Level.MonsterList;
  for (size_t i = 1; i < list.size(); ++i) {
    if (list[i].LevelX != nx || list[i].LevelY != ny) continue;
    StopProjectileAt(nx, ny, c, r);
    World.CurMonstPoint = static_cast<int16_t>(i);
    p.BoltHitMonster = true;
    return;
  }

  if (!Level.LevelMap(nx, ny).Passable) {
    StopProjectileAt(nx, ny, c, r);
    p.BoltHitWall = true;
    return;
  }
  p.BoltX = nx;
  p.BoltY = ny;
  p.PFSpx = c;
  p.PFSpy = r;
}

void StepBolt() { StepBolt(Cmd.Direction); }

void PlaceProjectile(int16_t FromX, int16_t FromY) {
  ProjectileState& p = Projectile;
  p.BoltX = FromX;
  p.BoltY = FromY;
  // The cell is the player's cell shifted by the square's offset from the player. A player on (40,
  // 30) at cell (13, 10), flying from (42, 29), gives cell (15, 9).
  Store16(p.PFSpx, static_cast<long long>(View.PFPlayerX) + FromX - Player.PlayerX);
  Store16(p.PFSpy, static_cast<long long>(View.PFPlayerY) + FromY - Player.PlayerY);
}

bool FlyBolt(int16_t FromX, int16_t FromY, const std::string& Direction, int16_t Range,
             void (*drawStep)(const std::string& Direction)) {
  ProjectileState& p = Projectile;
  PlaceProjectile(FromX, FromY);
  for (int step = 1; step <= Range; ++step) {
    // RangeCount is set before the check so that it names the step being flown, even when the
    // flight is cut short there.
    p.RangeCount = static_cast<int16_t>(step);
    if (EffectCutShort()) return false;
    StepBolt(Direction);
    if (p.BoltPathAnswer == "No") return true;
    if (drawStep) drawStep(Direction);
  }
  return false;
}

bool EffectCutShort() { return World.PlayerDeadFlag || Combat.VictoryQueued; }

}  // namespace vx
