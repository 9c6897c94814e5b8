/*
 * Moves an unseen projectile step by step from the caster's square, with PlaceProjectile and then
 * StepBolt per step. At each square a per-beam predicate decides whether the beam acts there and
 * ends. NextStepOnMap is checked before each step, so the projectile never leaves the map. Objects
 * on a square are found through Cmd's target fields. Mud is added as a level object whose
 * TileUnder keeps the floor beneath it. The aimed-scroll table maps a scroll name to its catalogue
 * row for FireAimedScroll.
 */
#include "magic/map_beams.h"

#include <algorithm>
#include <string>

#include "core/gamedata.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "dungeon/objects.h"
#include "magic/projectile.h"
#include "magic/scroll_effects.h"
#include "magic/spells.h"
#include "magic/tile_drawing.h"
#include "monsters/cells.h"
#include "monsters/monster_death.h"
#include "monsters/services.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "player/find_object.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "render/walk.h"

namespace vx {

namespace {

constexpr int16_t kStoneToMudDamage = 100;
constexpr int32_t kMudWeight = 200000;

struct AimedScroll {
  std::string_view Name;
  Effect Row;
};
// Names must match exactly, case included; a scroll missing here is read and used up but fires
// nothing.
constexpr AimedScroll kAimedScrolls[] = {
    {"Trap/Door Destruction", Effect::TrapDoorDestruction},
    {"Door Creation", Effect::DoorCreation},
};

void Redraw() {
  MakePlayfield();
  BlitPrimSurf();
}

void Impact(int16_t Column, int16_t Row) {
  PlaySound("Impact");
  DrawTileAt("MagicMissile", Column, Row);
  BlitPrimSurf();
  Wait(100);
}

void ImpactHere() { Impact(Projectile.PFSpx, Projectile.PFSpy); }

// The next step in `Direction` stays on the map. The beams that pass through
// walls can reach the map's edge; beyond it there is nothing to read.
bool NextStepOnMap(const std::string& Direction) {
  int dx = 0, dy = 0;
  DirectionDelta(Direction, dx, dy);
  // The sum is taken in long long so a step off either edge near the 16-bit limits is tested
  // rather than wrapped.
  return LevelMapGrid::IsOnMap(static_cast<long long>(Projectile.BoltX) + dx,
                               static_cast<long long>(Projectile.BoltY) + dy);
}

MapCell& BoltCell() { return Level.LevelMap(Projectile.BoltX, Projectile.BoltY); }

// The first object 1..last on the projectile's square; 0 for none (an object
// without a picture counts as none).
int16_t ObjectUnderBolt() {
  // Writes the bolt's square into the player's command target, overwriting whatever target Cmd
  // held before.
  Cmd.TargetX = Projectile.BoltX;
  Cmd.TargetY = Projectile.BoltY;
  FindObjectAt();
  return Cmd.TargetObjectTile != 0 && IsObjectIndex(Cmd.TargetObject) ? Cmd.TargetObject : int16_t{0};
}

// The end of the door and trap beams, stopped or not: a wand's aim is over.
void FinishDoorBeam() {
  Redraw();
  Cmd.Pending.Clear(PendingCommand::Aim);
}

// True when the step at the projectile's square ends the beam.
bool BreaksOrDisarms() {
  ProjectileState& p = Projectile;
  MapCell& cell = BoltCell();
  // The checks run in this order, so on one square a door wins over a floor trap, and a floor trap
  // over an object; a wall that is not a door lets the beam go on.
  if (p.BoltHitWall && TileIsOneOf(cell.TileID, {NamedTiles.Door})) {
    // The lock stays as it was: a broken door no longer shuts.
    cell.TileID = NamedTiles.BrokenDoor;
    cell.Passable = true;
    ImpactHere();
    return true;
  }
  if (cell.TrapKind != 0) {
    cell.TrapKind = 0;
    ImpactHere();
    return true;
  }
  // Any object met ends the beam and is marked disarmed, whether or not it had a trap name.
  if (const int16_t o = ObjectUnderBolt()) {
    LevelObject& obj = ObjectAt(o);
    obj.TrapName.clear();
    obj.TrapState = "Disarmed";
    ImpactHere();
    return true;
  }
  return p.BoltHitMonster;
}

bool MakesDoor() {
  ProjectileState& p = Projectile;
  MapCell& cell = BoltCell();
  if (p.BoltHitWall && TileIsOneOf(cell.TileID, {NamedTiles.Wall, NamedTiles.DamagedWall, NamedTiles.SecretDoor})) {
    cell.TileID = NamedTiles.Door;
    cell.Passable = false;
    ImpactHere();
    return true;
  }
  return p.BoltHitMonster;
}

bool Dissolves(int16_t tile) {
  const NamedTileSet& t = NamedTiles;
  if (tile == 0) return false;
  return tile == t.Wall || tile == t.SecretDoor || (tile == t.DamagedWall && World.CurrentDepth != 0);
}

void StrikeStoneMonster() {
  Monster& m = CurMonst();
  if (InStrNoCase(m.Def, "HSM") == 0) return;
  // Hit points floor at 0, which the kill test below relies on: 150 becomes 50 and the monster
  // wakes to attack, while 80 becomes 0 and it dies.
  Store16(m.HP, std::max<long long>(0, static_cast<long long>(m.HP) - kStoneToMudDamage));
  MonsterKnown();
  if (m.HP != 0) {
    ShowMessage(">" + Combat.MonsterDisplayName + " grunts in pain.", "Red");
    PlaySound("Impact");
    m.SleepCount = 0;
    m.State = "Attack";
    return;
  }
  ShowMessage(">" + Combat.MonsterDisplayName + " turns to mud!", "Red");
  PlaySound("Impact");
  SpellFx.CurrentEffect = "StoneToMud";
  KillCurrentMonster();
  if (EffectCutShort()) return;
  // Skipped when the kill cut the action short; otherwise the mud lies over whatever tile the
  // square shows after the kill.
  AppendMud(Projectile.BoltX, Projectile.BoltY, BoltCell().TileID);
}

}  // namespace

void AppendMud(int16_t x, int16_t y, int16_t TileUnder) {
  LevelObject& o = ObjectAt(AppendObject());
  o.Name = o.FullName = o.Type = "Mud";
  o.Passable = "Yes";
  o.Weight = kMudWeight;
  o.TileID = NamedTiles.Mud;
  o.TileUnder = TileUnder;
  o.LevelX = x;
  o.LevelY = y;
  Store16(Level.NextObjectIndex, static_cast<long long>(Level.NextObjectIndex) + 1);
}

void TrapDoorDestruction(const EffectArgs& args) {
  const KeepCurMonstPoint keep;
  PlaceProjectile(args.FromX, args.FromY);
  // At most 18 steps; a step that would leave the map ends the beam early, and FinishDoorBeam runs
  // on every path, so the wand's aim is always cleared.
  for (int16_t step = 1; step <= kMapBeamRange; ++step) {
    if (!NextStepOnMap(args.Direction)) break;
    StepBolt(args.Direction);
    if (BreaksOrDisarms()) break;
  }
  FinishDoorBeam();
}

void DoorCreation(const EffectArgs& args) {
  if (World.CurrentDepth == 0) return;
  const KeepCurMonstPoint keep;
  PlaceProjectile(args.FromX, args.FromY);
  for (int16_t step = 1; step <= kMapBeamRange; ++step) {
    if (!NextStepOnMap(args.Direction)) break;
    StepBolt(args.Direction);
    if (MakesDoor()) break;
  }
  FinishDoorBeam();
}

void StoneToMud(const EffectArgs& args) {
  const KeepCurMonstPoint keep;
  PlaceProjectile(args.FromX, args.FromY);
  // One step only: if the caster stands at the map's edge facing out, nothing but a redraw
  // happens.
  if (!NextStepOnMap(args.Direction)) return Redraw();
  StepBolt(args.Direction);
  ProjectileState& p = Projectile;
  if (p.BoltHitWall) {
    MapCell& cell = BoltCell();
    if (!Dissolves(cell.TileID)) {
      ImpactHere();
      return Redraw();
    }
    // The square keeps its closed flag: the mud on it lets walkers through,
    // while bolts still stop there.
    cell.TileID = NamedTiles.SlabFloor;
    AppendMud(p.BoltX, p.BoltY, NamedTiles.SlabFloor);
    ImpactHere();
  }
  if (p.BoltHitMonster) {
    StrikeStoneMonster();
    if (EffectCutShort()) return;
  }
  Redraw();
}

void DisarmingBeam(const EffectArgs& args) {
  const KeepCurMonstPoint keep;
  PlaceProjectile(args.FromX, args.FromY);
  ProjectileState& p = Projectile;
  for (int16_t step = 1; step <= kMapBeamRange; ++step) {
    // Leaving the map, meeting a monster or an unlocked closed square, or flying all 18 steps ends
    // the beam without a redraw.
    if (!NextStepOnMap(args.Direction)) return;
    StepBolt(args.Direction);
    MapCell& cell = BoltCell();
    if (p.BoltHitWall) {
      if (!cell.Locked) return;
      cell.Locked = false;
      ImpactHere();
      return Redraw();
    }
    if (p.BoltHitMonster) return;
    // Floor traps are wiped on every open square passed, with no impact shown.
    cell.TrapKind = 0;
    // Here the trap name is kept and only the state changes, unlike the door beam; an object
    // without a trap name lets the beam go on.
    if (const int16_t o = ObjectUnderBolt(); o != 0 && !ObjectAt(o).TrapName.empty()) {
      LevelObject& obj = ObjectAt(o);
      obj.TrapState = "Disarmed";
      Impact(obj.PlayfieldX, obj.PlayfieldY);
      return Redraw();
    }
  }
}

std::optional<Effect> AimedScrollEffect(std::string_view Name) {
  for (const AimedScroll& s : kAimedScrolls)
    if (s.Name == Name) return s.Row;
  return std::nullopt;
}

// The scroll was used up when it was read, before its direction was asked.
void FireAimedScroll() {
  ScrollFx.SpellRange = kAimedScrollRange;
  if (const std::optional<Effect> row = AimedScrollEffect(ScrollFx.PendingScrollName))
    RunEffect(*row, PlayerEffect(EffectSource::Scroll));
  // Cleared even when the name matched no row, so the pending aim never lingers.
  Cmd.Pending.Clear(PendingCommand::ScrollAim);
}

}  // namespace vx
