/*
 * Animates the player's step and picks the walking pictures. Four families of eight member
 * pointers into NamedTileSet hold the pictures. FamilyOf maps a direction word to one of them, and
 * diagonal words take the sideways family. Each call to AnimateStep is one tick: it moves the
 * sprite 8 pixels, advances the picture and redraws the play field with the sprite on top. On the
 * fourth tick FinishStep applies any deferred cell move, runs LevelObjects and switches Timer1
 * back on. Walk and Steps hold the state that persists between ticks.
 */
#include "render/walk.h"

#include <array>

#include "core/gamedata.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "core/timers.h"
#include "platform/keyboard.h"
#include "player/player.h"
#include "render/playfield.h"

namespace vx {

WalkState Walk;
StepState Steps;

namespace {

using Family = std::array<int16_t NamedTileSet::*, 8>;
// These are member pointers, so the tile numbers are read from NamedTiles at each use, not when
// the tables are built.
const Family kWalkUp{&NamedTileSet::WizardUp1, &NamedTileSet::WizardUp2, &NamedTileSet::WizardUp3,
                     &NamedTileSet::WizardUp4, &NamedTileSet::WizardUp5, &NamedTileSet::WizardUp6,
                     &NamedTileSet::WizardUp7, &NamedTileSet::WizardUp8};
const Family kWalkDown{&NamedTileSet::WizardDown1, &NamedTileSet::WizardDown2, &NamedTileSet::WizardDown3,
                       &NamedTileSet::WizardDown4, &NamedTileSet::WizardDown5, &NamedTileSet::WizardDown6,
                       &NamedTileSet::WizardDown7, &NamedTileSet::WizardDown8};
const Family kWalkLeft{&NamedTileSet::WizardLeft1, &NamedTileSet::WizardLeft2, &NamedTileSet::WizardLeft3,
                       &NamedTileSet::WizardLeft4, &NamedTileSet::WizardLeft5, &NamedTileSet::WizardLeft6,
                       &NamedTileSet::WizardLeft7, &NamedTileSet::WizardLeft8};
const Family kWalkRight{&NamedTileSet::WizardRight1, &NamedTileSet::WizardRight2, &NamedTileSet::WizardRight3,
                        &NamedTileSet::WizardRight4, &NamedTileSet::WizardRight5, &NamedTileSet::WizardRight6,
                        &NamedTileSet::WizardRight7, &NamedTileSet::WizardRight8};

// Diagonal steps borrow the sideways pictures.
const Family* FamilyOf(const std::string& Direction) {
  if (Direction == "up") return &kWalkUp;
  if (Direction == "down") return &kWalkDown;
  if (Direction == "left" || Direction == "upleft" || Direction == "downleft") return &kWalkLeft;
  if (Direction == "right" || Direction == "upright" || Direction == "downright") return &kWalkRight;
  // Any other word has no family, and NextWalkFrame then leaves the picture as it is.
  return nullptr;
}

}  // namespace

bool IsWalkFrame(int16_t tile) {
  for (const Family* family : {&kWalkUp, &kWalkDown, &kWalkLeft, &kWalkRight})
    for (int16_t NamedTileSet::*frame : *family)
      if (NamedTiles.*frame == tile) return true;
  return false;
}

bool DirectionDelta(const std::string& Direction, int& dx, int& dy) {
  struct Move { const char* word; int dx, dy; };
  // Words must match exactly, case included.
  static constexpr Move kMoves[] = {{"left", -1, 0},   {"right", 1, 0},    {"up", 0, -1},       {"down", 0, 1},
                                    {"upleft", -1, -1}, {"upright", 1, -1}, {"downleft", -1, 1}, {"downright", 1, 1}};
  for (const Move& m : kMoves)
    if (Direction == m.word) {
      dx = m.dx;
      dy = m.dy;
      return true;
    }
  // On false, dx and dy keep whatever they held.
  return false;
}

void NextWalkFrame() {
  const Family* family = FamilyOf(Cmd.Direction);
  if (!family) return;
  // On the first turn or a new direction the frame is reset to picture 1; the loop below then
  // moves it to picture 2, which is the first one shown.
  if (World.Turn == 1 || Cmd.Direction != Walk.LastDirection) Player.WalkFrame = NamedTiles.*(*family)[0];
  for (size_t k = 0; k < family->size(); ++k) {
    // A frame outside the family, with the same direction, finds no match and stays unchanged.
    if (Player.WalkFrame == NamedTiles.*(*family)[k]) {
      // After picture 8 the sequence wraps to picture 1.
      Player.WalkFrame = NamedTiles.*(*family)[(k + 1) % family->size()];
      return;
    }
  }
}

namespace {

// The step is over: the player stands in its cell again and the monsters act.
void FinishStep(int dx, int dy) {
  Steps.StepAnimating = false;
  // Timer4 keeps running when a key is pending, so the next step can follow without a pause.
  if (Input.NoKeyPending) MainTimers().Timer4.SetEnabled(false);
  // A deferred step moves the player's cell only here, after the slide, recording the old cell
  // first; the play-field position moves by the same delta.
  if (Steps.DeferredStep) {
    Player.PrevPlayerX = Player.PlayerX;
    Player.PrevPlayerY = Player.PlayerY;
    PlacePlayer(Player.PlayerX + dx, Player.PlayerY + dy);
    View.PFPlayerX = Clamp16(View.PFPlayerX + dx);
    View.PFPlayerY = Clamp16(View.PFPlayerY + dy);
    Steps.DeferredStep = false;
  }
  Steps.StepTick = 0;
  LevelObjects();
  MainTimers().Timer1.SetEnabled(true);
}

}  // namespace

void AnimateStep() {
  int dx = 0, dy = 0;
  if (!DirectionDelta(Cmd.Direction, dx, dy)) {
    // No way to slide the sprite, but the step happened: end it now rather
    // than leave the keys waiting on a Timer1 that nothing would switch on.
    FinishStep(0, 0);
    return;
  }
  NextWalkFrame();
  Walk.LastDirection = Cmd.Direction;
  // 8 pixels per tick over four ticks adds up to 32 pixels, one cell.
  Walk.SpriteX = Clamp16(Walk.SpriteX + 8 * dx);
  Walk.SpriteY = Clamp16(Walk.SpriteY + 8 * dy);
  // The play field is rebuilt first so the sprite is drawn on top and its old position is covered.
  MakePlayfield();
  BlitTile(Player.WalkFrame, Walk.SpriteX, Walk.SpriteY, true);
  BlitPrimSurf();
  Steps.StepTick = Clamp16(Steps.StepTick + 1);
  // Ticks 1 to 3 return here; only the fourth ends the step.
  if (Steps.StepTick != 4) return;
  FinishStep(dx, dy);
}

}  // namespace vx
