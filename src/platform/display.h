// The display: the primary surface (the 1024x768 screen), the back buffer the
// view is composed in, the sprite sheets, and the drawing primitives every
// screen draws with.
#pragma once

#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/ui.h"

namespace vx {

// Per run: created by Init, released by Form_Terminate.
struct DisplayState {
  Surface PrimarySurface;    // the screen as the game draws it (1024x768)
  Surface BackBuffer;        // 1024x768; the view is composed in its top-left 800x640
  Surface SpriteSheet;       // "essentials.bmp"
  Surface StaircaseSurface;  // "staircases.bmp"
  Pixel ColorKey = 0;        // pure blue: raw pixel 255 on our 32-bit surfaces
  std::vector<Rect> ScreenClipper;  // the play field and the message area
  bool Created = false;
  std::string MediaFolder;   // where the media files were found
  Surface Screen;            // the picture as presented (but for OnScreenOnly)
  Rect Dirty{};              // what the game drew on the screen since the last present
  // Part of the primary surface whose pixels only the screen holds: the view
  // went there straight from the back buffer. Taken back before the primary
  // surface is drawn on or composed there.
  Rect OnScreenOnly{};
};
extern DisplayState Display;

constexpr Rect PlayFieldRect{172, 118, 972, 758};
constexpr Rect MessageAreaRect{250, 10, 996, 89};
constexpr Color Beige{218, 210, 195};

// The main window: drawn under everything, the display regions over it.
inline constexpr const char* kMainWindowName = "ZandrekWin";

void LocateMediaFolder(const std::string& FileName);
// Where a media file is opened from: the media folder found by
// LocateMediaFolder, falling back to a case-insensitive match.
std::string MediaPath(const std::string& FileName);
// Loads a picture from the media folder; a missing or bad file is a
// start-up fault that names its full path.
void LoadMediaPicture(const std::string& file, Surface& into);
// Loads a picture of the screens from the media folder's "ui" folder.
Surface LoadUiPicture(const std::string& file);
// A file in the program folder ("sound", "Save"), matched case-insensitively.
std::string ProgramPath(const std::string& relative);

void BlitPrimSurf();
void TileBlit(Rect SourceRect, Rect DestRect);
void TileBlitColorKey(Rect SourceRect, Rect DestRect);
void ClearPF(Rect DestRect, Pixel BlitColor);
void WipeBMText();
void DText(const std::string& CurText, const std::string& FontName, int16_t FontSize, bool FontBold, int16_t StartX,
           int16_t StartY, Color TColor);
void StaircasesBlit();

// Leaves full-screen mode, shows the box and ends the program with status 1.
[[noreturn]] void FatalBox(const std::string& text);

// Composes the main window, the display regions and the top-most windows,
// then presents them.
void PresentScreen();
// Drawing on the primary surface changed `r` of the screen.
void MarkPrimaryDirty(Rect r);
void ReleaseDisplay();
// Forgets the display, the windows and the pump (tests, new run).
void ResetDisplay();

}  // namespace vx
