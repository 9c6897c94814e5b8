/*
 * Keeps the item picture list (an icon sheet plus its key manifest) and draws those pictures on
 * the inventory silhouette. Writes label captions and colours to the main or inventory window. The
 * ShowLabels, ShowInventoryLabels and DrawOnSilhouette entry points forward to the PlayerScreens
 * hooks and do nothing when a hook is empty.
 */
#include "player/screens.h"

#include <algorithm>

#include <fstream>
#include <sstream>

#include "platform/display.h"
#include "platform/events.h"
#include "player/cells.h"
#include "player/inventory_window.h"
#include "player/pack_screen.h"
#include "render/status_panel.h"

namespace vx {

ItemIconState ItemIcons;
PlayerScreenHooks PlayerScreens;

bool HasItemIcon(std::string_view Key) {
  return std::find(ItemIcons.Keys.begin(), ItemIcons.Keys.end(), Key) != ItemIcons.Keys.end();
}

std::string ItemIconFor(std::string_view Text) { return HasItemIcon(Text) ? std::string(Text) : kNoPictureKey; }

// Each manifest line is a key, a tab, and a cell index; the last tab splits them. A sheet 256
// pixels wide holds 8 icons per row, so index 10 maps to the rectangle (64, 32, 96, 64). Trailing
// carriage returns are stripped. A missing manifest ends the program through FatalBox.
void LoadItemIcons() {
  ImageList& list = ItemIcons.Pictures;
  list = ImageList{};
  ItemIcons.Keys.clear();
  LoadMediaPicture("ui/icons.bmp", list.Sheet);
  list.IconWidth = list.IconHeight = 32;
  const std::string manifest = MediaPath("ui/icons.txt");
  std::ifstream in(manifest);
  if (!in) FatalBox("What now ?!? Error number 53: File not found or unreadable: " + manifest);
  const int perRow = list.Sheet.w / 32;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t tab = line.rfind('\t');
    if (tab == std::string::npos) continue;
    int index = std::atoi(line.c_str() + tab + 1);
    // Skips negative indexes, sheets narrower than one icon, and cells whose row would reach below
    // the sheet's bottom.
    if (index < 0 || perRow <= 0 || (index / perRow + 1) * 32 > list.Sheet.h) continue;
    std::string key = line.substr(0, tab);
    list.Keys[key] = {index % perRow * 32, index / perRow * 32, index % perRow * 32 + 32, index / perRow * 32 + 32};
    ItemIcons.Keys.push_back(key);
  }
}

void DrawIconOnSilhouette(const std::string& IconKey, int x, int y) {
  Control& s = InventoryWindow()[kPackSilhouette];
  const ImageList& list = ItemIcons.Pictures;
  auto it = list.Keys.find(IconKey);
  // An unknown key, or a silhouette without a picture, draws nothing.
  if (it == list.Keys.end() || s.Picture.Empty()) return;
  Blit(s.Picture, {x, y, x + list.IconWidth, y + list.IconHeight}, list.Sheet, it->second);
  MarkScreenDirty();
}

namespace {

void WriteLabels(Window& w, const std::vector<LabelText>& labels) {
  for (const LabelText& l : labels) {
    Control& c = w[l.Label];
    // A ColourOnly entry leaves the caption as it is and may change the colour alone.
    if (!l.ColourOnly) c.Caption = l.Caption;
    if (l.ForeColor) c.ForeColor = *l.ForeColor;
  }
  MarkScreenDirty();
}

}  // namespace

void ShowPanelLabels(const std::vector<LabelText>& labels) { WriteLabels(ZandrekWin(), labels); }

void ShowInventoryWindowLabels(const std::vector<LabelText>& labels) { WriteLabels(InventoryWindow(), labels); }

void PaintFullBars() {
  PaintBar(ZandrekWin()["HPBar"], {255, 51, 51}, {255, 168, 168}, 1.0);
  PaintBar(ZandrekWin()["ManaBar"], {51, 51, 255}, {168, 168, 255}, 1.0);
}

void LetEventsRun() { DoEvents(); }

// An empty hook makes this call do nothing.
void DrawOnSilhouette(const std::string& IconKey, int x, int y) {
  if (PlayerScreens.DrawOnSilhouette) PlayerScreens.DrawOnSilhouette(IconKey, x, y);
}

void ShowLabels(const std::vector<LabelText>& labels) {
  if (PlayerScreens.ShowLabels) PlayerScreens.ShowLabels(labels);
}

void ShowInventoryLabels(const std::vector<LabelText>& labels) {
  if (PlayerScreens.ShowInventoryLabels) PlayerScreens.ShowInventoryLabels(labels);
}


}  // namespace vx
