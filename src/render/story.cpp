/*
 * Draws each story screen into the back buffer and shows it with BlitPrimSurf. TellLines sets the
 * pace of the briefing and victory texts: a negative wait draws a line without showing it, so it
 * appears with the next one, 0 shows it at once, and a positive wait shows it, pauses and then
 * handles events. FadeIn, MissionBriefing and VictoryScreen each raise their Screens flag while
 * they run and lower it before returning, except VictoryScreen, which ends by asking the program
 * to quit. The briefing is given once a run: RunCells.BriefingShown is checked by both BriefingDue
 * and MissionBriefing.
 */
#include "render/story.h"

#include <string>

#include "core/gamedata.h"
#include "core/state.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "player/player.h"
#include "render/playfield.h"
#include "render/status_panel.h"

namespace vx {

namespace {

// Text on the back buffer, in view pixels; `bg` null draws no background.
void ViewText(const std::string& text, const FontSpec& font, int x, int y, Color fg, const Color* bg) {
  // With no back buffer there is nothing to draw on, so the text is dropped without a word.
  if (Display.BackBuffer.Empty()) return;
  // Clips every text to the 800x640 view, so a long line never spills onto the panel.
  const Rect view{0, 0, 800, 640};
  Sys().DrawText(Display.BackBuffer, x, y, text, font, fg, bg, &view);
}

// A named tile's picture enlarged into (336,16)-(464,144) of the view.
void Portrait(int16_t tile, int size, bool keyed) {
  // A tile index outside 1..kMaxTiles draws nothing rather than reading past the table.
  if (tile < 1 || tile > kMaxTiles) return;
  const TileEntry& t = TileTable[tile];
  // The source is a size-by-size square, and the destination is always 128x128: a 32-pixel tile is
  // drawn four times its size, a 64-pixel one twice.
  const Rect src{t.XCoord, t.YCoord, t.XCoord + size, t.YCoord + size};
  Blit(Display.BackBuffer, {336, 16, 464, 144}, Display.SpriteSheet, src, keyed ? &Display.ColorKey : nullptr);
}

struct StoryLine {
  int y;
  const char* text;
  int waitMs;  // -1: shown with the next line; 0: shown, no wait
};

// Draws the lines at x = 60, showing and pausing as each line says.
void TellLines(const StoryLine* lines, size_t count, const FontSpec& font, Color fg, const std::string& first = {}) {
  const Color black{0, 0, 0};
  for (size_t i = 0; i < count; ++i) {
    const StoryLine& l = lines[i];
    // When `first` is given it replaces the first line's text; the briefing's first line is "", so
    // the greeting with the player's name is drawn at y 160.
    ViewText(i == 0 && !first.empty() ? first : l.text, font, 60, l.y, fg, &black);
    // A negative wait draws without showing: the line comes up together with the next one, as the
    // two halves of a sentence do.
    if (l.waitMs < 0) continue;
    BlitPrimSurf();
    if (l.waitMs > 0) {
      PauseFor(static_cast<uint32_t>(l.waitMs));
      DoEvents();
    }
  }
}

}  // namespace

void FadeIn() {
  DoEvents();
  Screens.FadeInRunning = true;
  ShowWindow(ZandrekWin());
  PlaySound("Arrival");
  // The view appears at once: the dissolve of the oldest systems is not kept.
  MakePlayfield();
  BlitPrimSurf();
  Screens.FadeInRunning = false;
}

// True only at depth 0, with PlayerX in 84..90 and PlayerY in 23..26, both ranges inclusive.
bool BriefingDue() {
  return !World.PlayerDeadFlag && World.CurrentDepth == 0 && Player.PlayerX >= 84 && Player.PlayerX <= 90 &&
         Player.PlayerY >= 23 && Player.PlayerY <= 26 && !RunCells.BriefingShown;
}

void MissionBriefing() {
  // A second call does nothing once the briefing has been given.
  if (RunCells.BriefingShown) return;
  Screens.BriefingRunning = true;
  ClearPF({}, 0);
  BlitPrimSurf();
  Portrait(NamedTiles.LordNargoth, 32, true);
  static const StoryLine kLines[] = {
      {160, "", 3000},
      {190, "We are being threatened by a sinister force!", 3000},
      {240, "Orcs and hordes of other foul creatures have taken over,", -1},
      {270, "invading and destroying everything I have built underground.", 5000},
      {300, "It has been months since anyone has come back out alive.", 3000},
      {350, "Meanwhile, this demon's horde is creeping closer and closer,", -1},
      {380, "right to the very gates of my castle.", 5000},
      {430, "It is up to you to go down into the mine and hunt down ", -1},
      {460, "this mortal threat and restore order to my domain.", 5000},
      {510, "Do this and I will grant you your freedom.", 3000},
      {560, "Now, go !", 3000},
  };
  const std::string greeting = " At last you are here, " + ZandrekWin()["PlayerName"].Caption + ".";
  TellLines(kLines, std::size(kLines), {"Arial", 18, true}, {15, 195, 15}, greeting);
  // Marked as given after the last line and before the ten-second pause that follows it.
  RunCells.BriefingShown = true;
  PauseFor(10000);
  DoEvents();
  Screens.BriefingRunning = false;
}

void GameOver() {
  Surface& view = Display.BackBuffer;
  // Clears every other pixel row (y 1, 3, ... 639, x 1 to 800) to 0, so the play field stays
  // visible behind dark stripes.
  if (!view.Empty())
    for (int y = 1; y < 640; y += 2) Fill(view, {1, y, 801, y + 1}, 0);
  BlitPrimSurf();
  const FontSpec title{"Courier New", 75, true};
  ViewText("GAME OVER", title, 120, 140, {224, 224, 224}, nullptr);
  // The red title is drawn 2 pixels right of and below the grey one, which shows as a shadow along
  // its top-left edge.
  ViewText("GAME OVER", title, 122, 142, {200, 0, 0}, nullptr);
  const FontSpec small{"Courier New", 20, true};
  const std::string texts[] = {"You were slain in combat", "by a " + World.KillerName,
                               " on Level " + std::to_string(World.CurrentDepth)};
  const int ys[] = {340, 440, 540};
  const int xs[] = {170, 150, 190};
  for (int i = 0; i < 3; ++i) ViewText(texts[i], small, xs[i], ys[i], {84, 77, 74}, nullptr);
  // The yellow texts go 2 pixels right of the dark ones drawn first, giving them the same kind of
  // shadow.
  for (int i = 0; i < 3; ++i) ViewText(texts[i], small, xs[i] + 2, ys[i], {223, 213, 84}, nullptr);
  BlitPrimSurf();
}

void VictoryScreen() {
  Screens.VictoryRunning = true;
  ClearPF({}, 0);
  BlitPrimSurf();
  // The victory picture is 64x64: drawn twice its size.
  Portrait(GetTileIndex("Victory"), kVictoryPictureSize, false);
  static const StoryLine kLines[] = {
      {160, "     You have defeated the demonic preacher !", 5000},
      {210, "The evil horde is retreating back to the dark regions", 0},
      {240, "deep under the earth.", 5000},
      {290, "Surely the Lord of Zandrek Mountain will now grant you", 0},
      {320, "your freedom.", 5000},
      {370, "You will at last be able to return to your homeland.", 5000},
      {420, "But will the Lord of the Tower be true to his word ?", 5000},
      {470, "Find out in...    Vexholm II", 3000},
  };
  TellLines(kLines, std::size(kLines), {"Arial", 18, true}, {222, 222, 222});
  // The last line stays up for 25 seconds, then the program is asked to end.
  PauseFor(25000);
  DoEvents();
  RequestQuit();
}

}  // namespace vx
