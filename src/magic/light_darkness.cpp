#include "magic/light_darkness.h"

#include <optional>

#include "core/state.h"
#include "dungeon/level.h"
#include "magic/projectile.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "player/player.h"
#include "render/light.h"
#include "render/playfield.h"

namespace vx {

namespace {

// The lowest-numbered room holding the player; a doorway in a wall counts
// only when `wallsCount`.
std::optional<size_t> RoomAtPlayer(bool wallsCount) {
  const int px = Player.PlayerX, py = Player.PlayerY;
  for (size_t i = 1; i < Level.Rooms.size(); ++i) {
    const Room& r = Level.Rooms[i];
    const bool inside = wallsCount ? r.X1 <= px && px <= r.X2 && r.Y1 <= py && py <= r.Y2
                                   : r.X1 < px && px < r.X2 && r.Y1 < py && py < r.Y2;
    if (inside) return i;
  }
  return std::nullopt;
}

void Redraw() {
  MakePlayfield();
  BlitPrimSurf();
}

}  // namespace

void LightArea(const EffectArgs&) {
  const std::optional<size_t> i = RoomAtPlayer(true);
  if (!i) return;
  Room& room = Level.Rooms[*i];
  MarkSeenRect(room.X1, room.Y1, room.X2, room.Y2);
  room.Lit = true;
  room.Revealed = true;
  PlaySound("Ping");
  Redraw();
}

void DarkenRoom(const EffectArgs&) {
  if (const std::optional<size_t> i = RoomAtPlayer(false)) {
    Room& room = Level.Rooms[*i];
    // Revealed stays: the room was shown once, it is merely dark now.
    room.Lit = false;
    ClearSeenRect(room.X1, room.Y1, room.X2, room.Y2);
  }
  Redraw();
}

void Starlight(const EffectArgs& args) {
  static constexpr const char* kWords[] = {"up", "down", "left", "right", "upleft", "upright", "downleft", "downright"};
  EffectArgs beam = args;
  beam.FromX = Player.PlayerX;
  beam.FromY = Player.PlayerY;
  for (const char* word : kWords) {
    Cmd.Direction = word;
    beam.Direction = word;
    RunEffect(Effect::LightBeam, beam);
    // A winning kill or the player's death: the sequence runs once the
    // action unwinds.
    if (EffectCutShort()) return;
  }
  Redraw();
}

}  // namespace vx
