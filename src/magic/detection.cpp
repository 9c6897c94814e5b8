#include "magic/detection.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "core/gamedata.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "magic/flags.h"
#include "magic/scroll_effects.h"
#include "magic/tile_drawing.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "player/player.h"
#include "render/messages.h"
#include "render/minimap.h"
#include "render/playfield.h"

namespace vx {

namespace {

constexpr uint32_t kDetectionPauseMs = 1000;
constexpr uint32_t kEvilPauseMs = 200;
constexpr int kDotWidth = 2;

constexpr std::string_view kTreasureTypes[] = {"Gold", "Gem", "Chest", "Altar"};
constexpr std::string_view kLocatedObjectTypes[] = {"Ring",  "Potion", "Wand",  "Amulet", "Scroll", "Staff", "Armor",
                                                    "Helm",  "Shield", "Cloak", "Sword",  "Hafted", "Pole"};

template <size_t N>
bool TypeIsOneOf(const std::string& type, const std::string_view (&types)[N]) {
  for (std::string_view t : types)
    if (type == t) return true;
  return false;
}

// Nearer than `reach` on both axes.
bool WithinReach(int x, int y, int reach) {
  return std::abs(x - Player.PlayerX) < reach && std::abs(y - Player.PlayerY) < reach;
}

void Redraw() {
  MakePlayfield();
  BlitPrimSurf();
}

// The marker reaches the screen the moment it is drawn.
void Flash(int16_t Tile, int Column, int Row) {
  DrawTileAt(Tile, static_cast<int16_t>(Column), static_cast<int16_t>(Row));
  BlitPrimSurf();
}

// The map square under view cell (c, r); false where the view overhangs the map.
bool ViewSquare(int c, int r, int& x, int& y) {
  x = View.ViewLeft + c - 1;
  y = View.ViewTop + r - 1;
  return LevelMapGrid::IsOnMap(x, y);
}

// Calls `found` with the view cell of each object in the view whose trap is
// still armed.
template <typename Fn>
void ForEachTrappedObjectInView(Fn found) {
  for (const LevelObject& o : Level.LevelObjectList) {
    if (o.PlayfieldX == 0 || o.PlayfieldY == 0) continue;
    if (!LevelMapGrid::IsOnMap(o.LevelX, o.LevelY)) continue;  // taken since the last redraw
    if (o.TrapName.empty() || o.TrapState == "Disarmed") continue;
    found(o.PlayfieldX, o.PlayfieldY);
  }
}

// Marks the squares of the objects within reach that `wanted` accepts;
// true when one was marked.
template <typename Pred>
bool MarkObjects(Pred wanted) {
  const int reach = ScrollFx.SpellRange + kTreasureReachBeyondRange;
  bool found = false;
  for (const LevelObject& o : Level.LevelObjectList) {
    if (!LevelMapGrid::IsOnMap(o.LevelX, o.LevelY)) continue;
    if (!wanted(o) || !WithinReach(o.LevelX, o.LevelY, reach)) continue;
    Level.LevelMap(o.LevelX, o.LevelY).Seen = 1;
    found = true;
  }
  return found;
}

void AnnounceObjects(bool found, const char* message) {
  if (found) {
    ShowMessage(message, "Red");
    PlaySound("Detected");
  }
  Redraw();
  Wait(kDetectionPauseMs);
}

// Dots for the objects `wanted` accepts; they last until the mini-map's next
// repaint.
template <typename Pred>
void PlotObjects(Pred wanted) {
  for (const LevelObject& o : Level.LevelObjectList)
    if (LevelMapGrid::IsOnMap(o.LevelX, o.LevelY) && wanted(o))
      PlotMiniMapPoint(o.LevelX, o.LevelY, kTreasureDot, kDotWidth);
  MarkScreenDirty();
}

}  // namespace

void DetectMonsters(const EffectArgs&) {
  MagicFx.MonstersDetected = false;
  const int reach = ScrollFx.SpellRange;
  for (const Monster& m : Level.MonsterList) {
    if (!LevelMapGrid::IsOnMap(m.LevelX, m.LevelY)) continue;
    if (!WithinReach(m.LevelX, m.LevelY, reach)) continue;
    if (ScrollFx.DetectInvisibleOnly && !m.Invisible) continue;
    Level.LevelMap(m.LevelX, m.LevelY).Seen = 1;
    MagicFx.MonstersDetected = true;
  }
  if (MagicFx.MonstersDetected) {
    ShowMessage(">You sense the presence of monsters nearby !", "Red");
    PlaySound("Detected");
  }
  // The monsters show for the pause only; the next redraw hides again the
  // ones the player cannot see.
  Redraw();
  Wait(kDetectionPauseMs);
  MagicFx.MonstersDetected = false;
}

void DetectTreasure(const EffectArgs&) {
  const bool found = MarkObjects([](const LevelObject& o) { return TypeIsOneOf(o.Type, kTreasureTypes); });
  AnnounceObjects(found, ">You sense treasure nearby !");
}

void DetectObjects(const EffectArgs&) {
  const bool found = MarkObjects([](const LevelObject&) { return true; });
  AnnounceObjects(found, ">You sense objects nearby !");
}

void DetectEvil(const EffectArgs&) {
  int count = 0;
  for (const Monster& m : Level.MonsterList) {
    if (m.PlayfieldX == 0 || m.PlayfieldY == 0) continue;
    if (!LevelMapGrid::IsOnMap(m.LevelX, m.LevelY)) continue;  // died since the last redraw
    if (InStrNoCase(m.Def, "HSE") == 0) continue;
    Level.LevelMap(m.LevelX, m.LevelY).Seen = 1;
    ++count;
  }
  if (count > 0) {
    PlaySound("EventLow");
    ShowMessage(">The end of the staff lights up with a pale green light.", "Red");
    ShowMessage(">You sense the presence of evil creatures.", "Red");
  }
  Redraw();
  Wait(kEvilPauseMs);
}

void FindHiddenTrapsDoors(const EffectArgs&) {
  const auto marked = [](int16_t Tile, int c, int r) {
    Flash(Tile, c, r);
    PlaySound("Detected");
  };
  int x = 0, y = 0;
  // A game data without the secret door's picture has no secret doors; tile
  // 0 would otherwise match every cell beyond the map.
  if (NamedTiles.SecretDoor != 0) {
    for (int c = 1; c <= kViewColumns; ++c)
      for (int r = 1; r <= kViewRows; ++r)
        if (ViewSquare(c, r, x, y) &&
            View.ViewTiles[static_cast<size_t>(c)][static_cast<size_t>(r)] == NamedTiles.SecretDoor)
          marked(NamedTiles.DetectDoor, c, r);
  }
  for (int c = 1; c <= kViewColumns; ++c)
    for (int r = 1; r <= kViewRows; ++r)
      if (ViewSquare(c, r, x, y) && Level.LevelMap(x, y).TrapKind != 0) marked(NamedTiles.DetectTrap, c, r);
  ForEachTrappedObjectInView([&](int c, int r) { marked(NamedTiles.DetectTrap, c, r); });
  Wait(kDetectionPauseMs);
  Redraw();
}

void LocateTraps(const EffectArgs&) {
  int marks = 0;
  int x = 0, y = 0;
  for (int c = 1; c <= kViewColumns; ++c)
    for (int r = 1; r <= kViewRows; ++r)
      if (ViewSquare(c, r, x, y) && Level.LevelMap(x, y).TrapKind != 0) {
        Flash(NamedTiles.DetectTrap, c, r);
        ++marks;
      }
  ForEachTrappedObjectInView([&](int c, int r) {
    Flash(NamedTiles.DetectTrap, c, r);
    ++marks;
  });
  if (marks > 0) PlaySound("Detected");
}

void ShowChestsOnMap(const EffectArgs&) {
  PlotObjects([](const LevelObject& o) { return o.Type == "Chest"; });
}

void ShowObjectsOnMap(const EffectArgs&) {
  PlotObjects([](const LevelObject& o) { return TypeIsOneOf(o.Type, kLocatedObjectTypes); });
}

void ShowStairsOnMap(const EffectArgs&) {
  // A name the game data lacks (tile 0) plots nothing.
  for (int x = 1; x <= kMapWidth; ++x)
    for (int y = 1; y <= kMapHeight; ++y) {
      const int16_t tile = Level.LevelMap(x, y).TileID;
      if (TileIsOneOf(tile, {NamedTiles.StairsDown}))
        PlotMiniMapPoint(x, y, kStairsDownDot, kDotWidth);
      else if (TileIsOneOf(tile, {NamedTiles.StairsUp}))
        PlotMiniMapPoint(x, y, kStairsUpDot, kDotWidth);
    }
  MarkScreenDirty();
}

}  // namespace vx
