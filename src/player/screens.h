// What the player code needs of screens it does not own: the keys of the
// item picture list, and hooks the main window and the inventory screen
// install to show what changed. Without the hooks the records change all the
// same (tests, the load path before a window exists).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"
#include "platform/ui.h"

namespace vx {

// Per run: the item pictures (the icon sheet with its keys) and their keys in
// stored order. Start-up loads them; tests may set the keys alone.
struct ItemIconState {
  std::vector<std::string> Keys;
  ImageList Pictures;
};
extern ItemIconState ItemIcons;
// Loads "ui/icons.bmp" and its key list "ui/icons.txt" from the media folder.
void LoadItemIcons();

inline constexpr const char* kNoPictureKey = "What?";
inline constexpr const char* kEmptyPlaceKey = "StoneSlab";

bool HasItemIcon(std::string_view Key);
// The picture key for a row showing `Text`: Text itself when the list holds
// it, else "What?".
std::string ItemIconFor(std::string_view Text);

// One label of the main window with its new caption, and its new text colour
// where it changes.
struct LabelText {
  std::string Label;
  std::string Caption;
  std::optional<Color> ForeColor;
  // Only the colour changes; the caption stays as it is.
  bool ColourOnly = false;
};

// The MaxHP and MaxMana labels: "/" and the maximum ("/37"), left-aligned
// beside the right-aligned current value, so the pair reads "12/37".
inline std::string MaxPointsCaption(int maximum) { return std::string(1, '/').append(std::to_string(maximum)); }

// Per run: where the player code shows what changed. They draw on the real
// windows; tests may put recorders in their place.
void DrawIconOnSilhouette(const std::string& IconKey, int x, int y);
void ShowPanelLabels(const std::vector<LabelText>& labels);
void ShowInventoryWindowLabels(const std::vector<LabelText>& labels);
void PaintFullBars();
void LetEventsRun();
struct PlayerScreenHooks {
  // Draws the picture keyed IconKey on the inventory screen's Silhouette with
  // its top-left corner at (x, y).
  std::function<void(const std::string& IconKey, int x, int y)> DrawOnSilhouette = DrawIconOnSilhouette;
  // Writes captions (and colours) of the main window's labels.
  std::function<void(const std::vector<LabelText>& labels)> ShowLabels = ShowPanelLabels;
  // Writes captions (and colours) of the inventory screen's labels.
  std::function<void(const std::vector<LabelText>& labels)> ShowInventoryLabels = ShowInventoryWindowLabels;
  // Paints HPBar and ManaBar full.
  std::function<void()> PaintFullBars = vx::PaintFullBars;
  // Lets pending window events run once.
  std::function<void()> LetEventsRun = vx::LetEventsRun;
};
extern PlayerScreenHooks PlayerScreens;

void DrawOnSilhouette(const std::string& IconKey, int x, int y);
void ShowLabels(const std::vector<LabelText>& labels);
void ShowInventoryLabels(const std::vector<LabelText>& labels);


}  // namespace vx
