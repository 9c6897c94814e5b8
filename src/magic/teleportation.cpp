/*
 * Moves the player or one monster to a randomly drawn floor square. TeleportPlayer draws squares
 * across the map until one lies far enough off on floor and CheckSquareFree answers other than
 * "No" through BuildCells.FreeSquareAnswer. LandPlayerByTeleport then puts the player there.
 * TeleportMonster draws around the monster's own square, asks MayEnter, widens its reach after
 * failed draws and moves it with PlaceMonsterOn. Both searches stop after a bounded number of
 * draws.
 */
#include "magic/teleportation.h"

#include <cstdlib>

#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "dungeon/level_effects.h"
#include "dungeon/objects.h"
#include "magic/tile_drawing.h"
#include "monsters/movement.h"
#include "monsters/services.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "player/player.h"
#include "render/messages.h"
#include "render/playfield.h"

namespace vx {

namespace {

bool IsFloor(long long x, long long y) {
  return LevelMapGrid::IsOnMap(x, y) && Level.LevelMap(x, y).CellKind == CellKindCode::Floor;
}

// -1 or +1, one draw.
int DrawSign() { return RandomInt(2) == 1 ? 1 : -1; }

}  // namespace

void TeleportPlayer(const EffectArgs& args) {
  const long long distance = args.Distance;
  // Only the spell keeps a phase door short: CurrentEffect may still hold a
  // spell's name from the spell book long after a cast.
  const bool phaseDoor = args.Source == EffectSource::Spell && SpellFx.CurrentEffect == "Phase Door";
  // The answer stays "No" until a square passes every check, so a draw that fails keeps the loop
  // going.
  std::string answer = "No";
  for (int tries = 0;; ++tries) {
    const long long x = RandomInt(100) + 4LL;
    const long long y = RandomInt(70) + 4LL;
    const long long dx = std::llabs(Player.PlayerX - x), dy = std::llabs(Player.PlayerY - y);
    // Far enough on either axis is enough. Example: with distance 14 and the player at (50,30), a
    // draw at (60,46) has dy 16 > 14 and qualifies.
    if ((dx > distance || dy > distance) && IsFloor(x, y)) {
      Store16(Gen.FreeSquareX, x);
      Store16(Gen.FreeSquareY, y);
      CheckSquareFree();
      answer = BuildCells.FreeSquareAnswer;
    }
    // A spell-cast phase door also refuses a square more than 20 away on either axis. The draw
    // (60,46) is kept, but (75,30), with dx 25, is refused even when free.
    if (phaseDoor && (dx > kPhaseDoorReach || dy > kPhaseDoorReach)) answer = "No";
    if (answer != "No") break;
    if (tries + 1 >= kPlayerTeleportTries) {
      ShowMessage(">The portal has collapsed !", "Red");
      return;
    }
  }
  // The message depends only on the distance: Phase Door's 14 tells of a portal, Teleport Self's
  // 40 of a blur.
  LandPlayerByTeleport(Gen.FreeSquareX, Gen.FreeSquareY,
                       distance <= 20 ? ">You go through the portal."
                                      : ">Everything goes into a blur of colour and sounds for a few seconds.");
}

void TeleportMonster(const EffectArgs& args) {
  const int16_t index = args.Caster;
  if (index < 1 || static_cast<size_t>(index) >= Level.MonsterList.size()) return;
  // CurMonst() follows CurMonstPoint, which points at the moved monster while keep lives.
  const KeepCurMonstPoint keep;
  World.CurMonstPoint = index;
  // The wand's teleport throws farther; a monster's own or a thief's jump
  // needs only to leave the neighbourhood.
  const long long least = args.Source == EffectSource::Wand && SpellFx.CurrentEffect == "Teleport Away" ? 20 : 3;
  long long distance = args.Distance;
  int16_t x = 0, y = 0;
  for (int tries = 0;;) {
    const Monster& m = CurMonst();
    const int sx = DrawSign();
    const int sy = DrawSign();
    const long long tx = m.LevelX + sx * static_cast<long long>(RandomInt(distance));
    const long long ty = m.LevelY + sy * static_cast<long long>(RandomInt(distance));
    // A target within `least` on both axes is too close. For the wand, a step of 20 on each axis
    // is still refused.
    const bool far = std::llabs(m.LevelY - ty) > least || std::llabs(m.LevelX - tx) > least;
    if (far && IsFloor(tx, ty) && MayEnter(m, tx, ty)) {
      x = static_cast<int16_t>(tx);
      y = static_cast<int16_t>(ty);
      break;
    }
    // After ten failed draws the reach widens by 5. Starting at 10, it searches at 15, 20, 25, 30
    // and 35, and fails once it reaches 40.
    if (++tries > 9) {
      // Code "TS" gives up here silently, without widening or a message.
      if (args.Code == "TS") return;
      tries = 0;
      distance += kMonsterTeleportWidening;
    }
    if (distance > kMonsterTeleportReach) {
      ShowMessage(">The Teleport Away spell failed.", "Red");
      return;
    }
  }

  // The smoke is drawn on the monster's old view cell before it moves.
  if (args.Code == "SO" || args.Code == "SM") {
    PlaySound("Smoke");
    DrawSmoke(CurMonst().PlayfieldX, CurMonst().PlayfieldY);
    BlitPrimSurf();
    Wait(100);
  }
  PlaceMonsterOn(index, x, y);
  Monster& moved = CurMonst();
  // The tile under the monster is taken from its new square, and SleepCount 0 leaves it awake.
  moved.TileUnder = Level.LevelMap(x, y).TileID;
  moved.SleepCount = 0;
  MakePlayfield();
  BlitPrimSurf();
}

}  // namespace vx
