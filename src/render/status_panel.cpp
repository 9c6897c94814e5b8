#include "render/status_panel.h"

#include "core/gamedata.h"
#include "core/random.h"
#include "core/numbers_text.h"

#include <algorithm>
#include "core/windows.h"
#include "platform/display.h"
#include "platform/events.h"
#include "player/player.h"
#include "render/playfield.h"

namespace vx {

// The size of the hit and mana points on the panel.
constexpr double kPanelPointsSize = 10.5;

static Control& PanelLabel(Window& w, const std::string& name, int x, int y, int width, int height,
                           const std::string& caption, Color fg, Align align = Align::Left, double size = 12) {
  Control& c = w.Add(name, ControlKind::Label, x, y, width, height);
  c.Caption = caption;
  c.ForeColor = fg;
  c.BackColor = {0, 0, 0};
  c.BackTransparent = true;
  c.Font = {"Courier New", size, false};
  c.Alignment = align;
  return c;
}

Window& ZandrekWin() {
  if (Window* w = FindWindow(kMainWindow)) return *w;
  Window& w = CreateWindow(kMainWindow);
  w.Caption = "Vexholm";
  w.Place = {0, 0, 1024, 768};
  w.BackColor = {0, 0, 0};
  const Color white{255, 255, 255}, pale{192, 192, 255}, green{0, 255, 0};
  PanelLabel(w, "PlayerName", 24, 120, 137, 20, "", pale);
  PanelLabel(w, "PlayerTitle", 25, 152, 137, 20, "", pale, Align::Left, 11.25);
  PanelLabel(w, "PlayerClass", 24, 176, 137, 20, "Mage ", pale, Align::Left, 11.25);
  PanelLabel(w, "Label5", 24, 216, 57, 25, "LEVEL", white);
  PanelLabel(w, "PlayerLevel", 96, 216, 57, 17, "", green, Align::Right);
  PanelLabel(w, "Label6", 24, 240, 57, 25, "EXP", white);
  // Nine digits from just past "EXP": a level 40 character has eight.
  PanelLabel(w, "Exp", 56, 240, 97, 17, "", green, Align::Right);
  const char* stats[] = {"STR :", "INT :", "WIS :", "DEX :", "CON :", "CHA :"};
  const char* values[] = {"Str", "Int", "Wis", "Dex", "Con", "Cha"};
  for (int i = 0; i < 6; ++i) {
    PanelLabel(w, "Label" + std::to_string(7 + i), 24, 272 + 24 * i, 57, 25, stats[i], green);
    PanelLabel(w, values[i], 96, 272 + 24 * i, 57, 17, "", white, Align::Right);
  }
  PanelLabel(w, "Label13", 24, 432, 57, 25, "AC", white);
  PanelLabel(w, "AC", 96, 432, 57, 17, "", white, Align::Right);
  PanelLabel(w, "Label14", 24, 456, 57, 25, "Gold", white);
  PanelLabel(w, "Gold", 72, 456, 81, 17, "", white, Align::Right);
  // "MANA 32767 /32767" is wider than the panel in the 12-point face: the
  // points and their maxima take a smaller one, each label wide enough for
  // five digits and lowered to stand on the line of "HP" and "MANA".
  PanelLabel(w, "Label3", 25, 494, 57, 25, "HP", {255, 0, 0});
  PanelLabel(w, "CurHP", 64, 498, 43, 17, "", white, Align::Right, kPanelPointsSize);
  PanelLabel(w, "MaxHP", 113, 498, 49, 17, "", white, Align::Left, kPanelPointsSize);
  PanelLabel(w, "Label2", 24, 520, 57, 25, "MANA", {128, 128, 255});
  PanelLabel(w, "CurMana", 64, 522, 43, 17, "", white, Align::Right, kPanelPointsSize);
  PanelLabel(w, "MaxMana", 113, 522, 49, 17, "", white, Align::Left, kPanelPointsSize);
  PanelLabel(w, "Label15", 24, 552, 57, 25, "Depth", {192, 192, 192});
  PanelLabel(w, "Depth", 80, 552, 73, 17, "0", white, Align::Right);
  Control& hp = w.Add("HPBar", ControlKind::PictureBox, 56, 33, 141, 7);
  hp.Picture = Surface(141, 7, 0);
  Control& mana = w.Add("ManaBar", ControlKind::PictureBox, 56, 57, 141, 7);
  mana.Picture = Surface(141, 7, 0);
  Control& map = w.Add("Map", ControlKind::PictureBox, 27, 639, 131, 83);
  map.Picture = Surface(131, 83, 0);
  map.ForeColor = {255, 255, 128};
  Control& dash = w.Add("Dashboard", ControlKind::PictureBox, 0, 0, 0, 0);
  dash.Visible = false;
  return w;
}

void PaintBar(Control& bar, Color colour, Color highlight, double fraction) {
  Surface& p = bar.Picture;
  if (p.Empty()) return;
  Fill(p, {}, 0);
  // The bar's scale is 5 units high over its pixel rows; a point of row r
  // lands on the pixel row r scales to, so some pixel rows stay dark.
  const double rowScale = static_cast<double>(p.h) / 5.0;
  const int width = static_cast<int>(RoundHalfEven(std::clamp(fraction, 0.0, 1.0) * p.w));
  for (int r = 0; r <= 5; ++r) {
    int y = static_cast<int>(RoundHalfEven(r * rowScale));
    if (y < 0 || y >= p.h) continue;
    Pixel px = (r == 1 ? highlight : colour).ToPixel();
    for (int x = 0; x < width && x < p.w; ++x) p.At(x, y) = px;
  }
  MarkScreenDirty();
}

namespace {

// A bar drawn point by point on its grid of 5 units: the columns up to and
// including `filled` in `fill` with a light line on unit row 1, the rest
// black with a grey line. A negative `filled` leaves every column empty.
void DrawPointBar(Surface& p, Color fill, Color light, double filled) {
  constexpr int kUnits = 5;
  const Pixel lit = fill.ToPixel(), lineLit = light.ToPixel();
  const Pixel black = Color{0, 0, 0}.ToPixel(), grey = Color{192, 192, 196}.ToPixel();
  Fill(p, {}, black);
  // A point on unit row r lands on the pixel row r scales to, as the bar's
  // grid of 5 units over its pixel rows gives it.
  for (int x = 0; x < p.w; ++x) {
    const bool full = x <= filled;
    for (int r = 0; r <= kUnits; ++r) {
      const int y = static_cast<int>(RoundHalfEven(r * static_cast<double>(p.h) / kUnits));
      if (y >= p.h) continue;
      p.At(x, y) = r == 1 ? (full ? lineLit : grey) : (full ? lit : black);
    }
  }
  MarkScreenDirty();
}

}  // namespace

void DrawHPBar() {
  Surface& p = ZandrekWin()["HPBar"].Picture;
  if (p.Empty()) return;
  // Without a maximum there is no share to show: the bar is all lost.
  const double filled =
      Player.MaxHitPoints > 0 ? static_cast<double>(p.w) / Player.MaxHitPoints * Player.HitPoints : -1.0;
  DrawPointBar(p, {255, 51, 51}, {255, 168, 168}, filled);
}

void DrawManaBar() {
  Surface& p = ZandrekWin()["ManaBar"].Picture;
  if (p.Empty()) return;
  // Without a maximum there is no share to show: the bar is all empty.
  const double filled =
      Player.MaxManaPoints > 0 ? static_cast<double>(Player.ManaPoints) * p.w / Player.MaxManaPoints : -1.0;
  DrawPointBar(p, {51, 51, 255}, {168, 168, 255}, filled);
}

void BeamMeDown() {
  int16_t frame = Player.WalkFrame;
  const TileEntry& t = TileTable[frame];
  for (int i = 0; i < 100; ++i) {
    int c = RandomInt(32) - 1;
    int x = (View.PFPlayerX - 1) * 32 + c;
    int y = (View.PFPlayerY - 1) * 32;
    TileBlitColorKey({t.XCoord + c, t.YCoord, t.XCoord + c + 1, t.YCoord + 32}, {x, y, x + 1, y + 32});
    BlitPrimSurf();
    Wait(10);
  }
  MakePlayfield();
  BlitPrimSurf();
}

}  // namespace vx
