#include "player/screens.h"

#include <algorithm>

#include "player/cells.h"

namespace vx {

ItemIconState ItemIcons;
PlayerScreenHooks PlayerScreens;

bool HasItemIcon(std::string_view Key) {
  return std::find(ItemIcons.Keys.begin(), ItemIcons.Keys.end(), Key) != ItemIcons.Keys.end();
}

std::string ItemIconFor(std::string_view Text) { return HasItemIcon(Text) ? std::string(Text) : kNoPictureKey; }

void DrawOnSilhouette(const std::string& IconKey, int x, int y) {
  if (PlayerScreens.DrawOnSilhouette) PlayerScreens.DrawOnSilhouette(IconKey, x, y);
}

void ShowLabels(const std::vector<LabelText>& labels) {
  if (PlayerScreens.ShowLabels) PlayerScreens.ShowLabels(labels);
}

void ResetPlayerRun() {
  PackCells = PackCellState{};
  ItemIcons = ItemIconState{};
  PlayerScreens = PlayerScreenHooks{};
}

}  // namespace vx
