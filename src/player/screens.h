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

namespace vx {

// Per run: the keys of the item picture list in stored order, filled by
// whoever loads the pictures.
struct ItemIconState {
  std::vector<std::string> Keys;
};
extern ItemIconState ItemIcons;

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
};

// Per run: installed once the windows exist.
struct PlayerScreenHooks {
  // Draws the picture keyed IconKey on the inventory screen's Silhouette with
  // its top-left corner at (x, y).
  std::function<void(const std::string& IconKey, int x, int y)> DrawOnSilhouette;
  // Writes captions (and colours) of the main window's labels.
  std::function<void(const std::vector<LabelText>& labels)> ShowLabels;
  // Paints HPBar and ManaBar full.
  std::function<void()> PaintFullBars;
  // Lets pending window events run once.
  std::function<void()> LetEventsRun;
};
extern PlayerScreenHooks PlayerScreens;

void DrawOnSilhouette(const std::string& IconKey, int x, int y);
void ShowLabels(const std::vector<LabelText>& labels);

// The argument cells, the picture keys and the hooks: everything the player
// code keeps for the whole run.
void ResetPlayerRun();

}  // namespace vx
