#include "render/playfield.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/gamedata.h"
#include "core/screens.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "magic/flags.h"
#include "platform/display.h"
#include "platform/events.h"
#include "player/player.h"
#include "render/light.h"
#include "render/minimap.h"
#include "render/walk.h"

namespace vx {

ViewState View;


namespace {

// Centring on one axis: the player goes to view cell `centre` unless that
// would put the window over an edge of a map of `size` squares; `last` is
// the highest start that keeps the window on the map.
void CentreAxis(int p, int size, int span, int centre, int32_t& lo, int32_t& hi, int16_t& cell) {
  const int last = size - span + 1;
  if (p >= last + centre) {
    lo = last;
    cell = Clamp16(p - last + 1);
  } else if (p <= centre - 1) {
    lo = 1;
    cell = Clamp16(p);
  } else {
    lo = p - centre + 1;
    cell = Clamp16(centre);
  }
  hi = lo + span - 1;
}

// How far a straight step scrolls: 10 cells, or what is left when fewer
// remain. To the left the window jumps all the way when fewer than 15 remain.
int StraightScroll(int remaining, bool left) {
  if (remaining >= (left ? 15 : 10)) return 10;
  return remaining;
}

// A diagonal step scrolls each axis by 5, or by all that is left below 10.
int DiagonalScroll(int remaining) { return remaining >= 10 ? 5 : remaining; }

}  // namespace

ViewWindow RecentreOn(int x, int y) {
  ViewWindow w;
  // Columns: 1..11 keep the window at the left edge, 116..128 at the right,
  // anything between puts the player in view column 12.
  CentreAxis(x, kMapWidth, kViewColumns, 12, w.Left, w.Right, w.PFPlayerX);
  // Rows: 1..9 at the top, 71..80 at the bottom, else view row 10.
  CentreAxis(y, kMapHeight, kViewRows, 10, w.Top, w.Bottom, w.PFPlayerY);
  return w;
}

bool ScrollForStep(const std::string& Direction, int PlayerX, int PlayerY, ViewWindow& w) {
  const bool up = Direction == "up" || Direction == "upleft" || Direction == "upright";
  const bool down = Direction == "down" || Direction == "downleft" || Direction == "downright";
  const bool left = Direction == "left" || Direction == "upleft" || Direction == "downleft";
  const bool right = Direction == "right" || Direction == "upright" || Direction == "downright";
  const bool diagonal = (up || down) && (left || right);
  bool moved = false;

  // dy < 0 scrolls up, dy > 0 down; the player's cell moves the other way.
  int dy = 0, dx = 0;
  if (up && PlayerY - 4 == w.Top) {
    const int rem = w.Top - 1;
    dy = -(diagonal ? DiagonalScroll(rem) : StraightScroll(rem, false));
  } else if (down && PlayerY + 4 == w.Bottom) {
    const int rem = kMapHeight - w.Bottom;
    dy = diagonal ? DiagonalScroll(rem) : StraightScroll(rem, false);
  }
  if (left && PlayerX - 4 == w.Left) {
    const int rem = w.Left - 1;
    dx = -(diagonal ? DiagonalScroll(rem) : StraightScroll(rem, true));
  } else if (right && PlayerX + 4 == w.Right) {
    const int rem = kMapWidth - w.Right;
    dx = diagonal ? DiagonalScroll(rem) : StraightScroll(rem, false);
  }
  if (dy != 0) {
    w.Top += dy;
    w.Bottom += dy;
    w.PFPlayerY = Clamp16(w.PFPlayerY - dy);
    moved = true;
  }
  if (dx != 0) {
    w.Left += dx;
    w.Right += dx;
    w.PFPlayerX = Clamp16(w.PFPlayerX - dx);
    moved = true;
  }
  return moved;
}

void BlitTile(int16_t Tile, int32_t X, int32_t Y, bool Keyed) {
  if (!IsTile(Tile)) {
    // A fault of the game data or of the code that stored the number. No
    // picture rather than a wrong one; a ground tile leaves black, not what
    // the last frame had there.
    if (std::find(View.BadTilesReported.begin(), View.BadTilesReported.end(), Tile) == View.BadTilesReported.end()) {
      View.BadTilesReported.push_back(Tile);
      std::fprintf(stderr, "Vexholm: tile number %d is not in the tile table; nothing drawn for it\n",
                   static_cast<int>(Tile));
    }
    if (!Keyed) ClearPF({X, Y, X + kTileSize, Y + kTileSize}, 0);
    return;
  }
  const TileEntry& t = TileTable[Tile];
  const Rect src{t.XCoord, t.YCoord, t.XCoord + kTileSize, t.YCoord + kTileSize};
  const Rect dst{X, Y, X + kTileSize, Y + kTileSize};
  if (Keyed)
    TileBlitColorKey(src, dst);
  else
    TileBlit(src, dst);
}

bool MonsterShown(const Monster& m) {
  const bool detected = MagicFx.MonstersDetected;
  if (m.Invisible && !detected && !Player.SeeInvisible) return false;
  if (World.CurrentDepth == 0 || detected) return true;
  if (LineOfSight(Player.PlayerX, Player.PlayerY, m.LevelX, m.LevelY)) return true;
  if (Player.SenseRadius > 0 && InStrNoCase(m.Def, "CSI") > 0) {
    const int dist = std::max(std::abs(m.LevelX - Player.PlayerX), std::abs(m.LevelY - Player.PlayerY));
    if (dist <= Player.SenseRadius) return true;
  }
  return false;
}

void MakePlayfield() {
  if (Screens.AtStartMenu) return;

  // A new level, a loaded game or a fall shows a level the seen map put
  // aside by blindness does not belong to.
  const bool otherLevel = Arrival.RecentreFall || Arrival.WentDown || View.RecentreLevel || Screens.LoadingGame;
  if (otherLevel) DropSavedSeenMap();

  ViewWindow w{View.ViewLeft, View.ViewTop, View.ViewRight, View.ViewBottom, View.PFPlayerX, View.PFPlayerY};
  if (otherLevel || Arrival.RecentreTeleport) {
    w = RecentreOn(Player.PlayerX, Player.PlayerY);
    Player.PrevPlayerX = Player.PlayerX;
    Player.PrevPlayerY = Player.PlayerY;
  } else if ((Player.PlayerX != Player.PrevPlayerX || Player.PlayerY != Player.PrevPlayerY) &&
             !World.PlayerDeadFlag) {
    if (ScrollForStep(Cmd.Direction, Player.PlayerX, Player.PlayerY, w)) Steps.ViewScrolled = true;
  }
  View.ViewLeft = w.Left;
  View.ViewTop = w.Top;
  View.ViewRight = w.Right;
  View.ViewBottom = w.Bottom;
  View.PFPlayerX = w.PFPlayerX;
  View.PFPlayerY = w.PFPlayerY;

  const auto inWindow = [&](int x, int y) {
    return x >= w.Left && x <= w.Right && y >= w.Top && y <= w.Bottom;
  };
  for (Monster& m : Level.MonsterList)
    if (m.PlayfieldX != 0 && !inWindow(m.LevelX, m.LevelY)) m.PlayfieldX = m.PlayfieldY = 0;
  for (LevelObject& o : Level.LevelObjectList)
    if (o.PlayfieldX != 0 && !inWindow(o.LevelX, o.LevelY)) o.PlayfieldX = o.PlayfieldY = 0;

  LightAroundPlayer();
  DrawMiniMap();

  // The first thing on each square gets the square's view cell; then the
  // first monster and object (the list head never) that claim a cell are
  // the ones drawn there. One sweep of each list stands for a scan per cell.
  using CellIndex = std::array<std::array<int, kViewRows + 1>, kViewColumns + 1>;
  CellIndex onSquare;
  const auto claimSquares = [&](auto& list) {
    for (auto& col : onSquare) col.fill(-1);
    for (size_t i = 0; i < list.size(); ++i) {
      const auto& e = list[i];
      if (!inWindow(e.LevelX, e.LevelY)) continue;
      int& slot = onSquare[static_cast<size_t>(e.LevelX - w.Left + 1)][static_cast<size_t>(e.LevelY - w.Top + 1)];
      if (slot < 0) slot = static_cast<int>(i);
    }
    for (int c = 1; c <= kViewColumns; ++c)
      for (int r = 1; r <= kViewRows; ++r) {
        const int i = onSquare[static_cast<size_t>(c)][static_cast<size_t>(r)];
        if (i < 0) continue;
        list[static_cast<size_t>(i)].PlayfieldX = static_cast<int16_t>(c);
        list[static_cast<size_t>(i)].PlayfieldY = static_cast<int16_t>(r);
      }
  };
  const auto claimCells = [](const auto& list, CellIndex& inCell) {
    for (auto& col : inCell) col.fill(-1);
    for (size_t i = 1; i < list.size(); ++i) {
      const auto& e = list[i];
      if (e.PlayfieldX < 1 || e.PlayfieldX > kViewColumns || e.PlayfieldY < 1 || e.PlayfieldY > kViewRows) continue;
      int& slot = inCell[static_cast<size_t>(e.PlayfieldX)][static_cast<size_t>(e.PlayfieldY)];
      if (slot < 0) slot = static_cast<int>(i);
    }
  };
  for (int r = 1; r <= kViewRows; ++r)
    for (int c = 1; c <= kViewColumns; ++c)
      View.ViewTiles[static_cast<size_t>(c)][static_cast<size_t>(r)] = Level.LevelMap(w.Left + c - 1, w.Top + r - 1).TileID;
  claimSquares(Level.MonsterList);
  CellIndex monsterIn;
  claimCells(Level.MonsterList, monsterIn);
  claimSquares(Level.LevelObjectList);
  CellIndex objectIn;
  claimCells(Level.LevelObjectList, objectIn);

  const int playerC = Player.PlayerX - w.Left + 1, playerR = Player.PlayerY - w.Top + 1;
  int16_t playerOverlay = Player.WalkFrame;
  bool playerShown = true;
  if (World.PlayerDeadFlag)
    playerOverlay = NamedTiles.Tombstone;
  else if (Arrival.RecentreTeleport || Steps.StepAnimating || (Steps.ViewScrolled && !Cmd.Running() && !Steps.RunStopped))
    playerShown = false;  // the arrival effect or the walk animation draws the player

  for (int r = 1; r <= kViewRows; ++r) {
    for (int c = 1; c <= kViewColumns; ++c) {
      const int x = (c - 1) * kTileSize, y = (r - 1) * kTileSize;
      const MapCell& square = Level.LevelMap(w.Left + c - 1, w.Top + r - 1);
      if (square.Seen != 1) {
        BlitTile(NamedTiles.Black, x, y, false);
        continue;
      }
      int16_t base = View.ViewTiles[static_cast<size_t>(c)][static_cast<size_t>(r)];
      // The player, else a monster, else an object owns the overlay, even
      // when what it shows is nothing (a hidden monster hides the item under it).
      int16_t overlay = 0;
      bool drawOverlay = false;
      const int mi = monsterIn[static_cast<size_t>(c)][static_cast<size_t>(r)];
      const int oi = objectIn[static_cast<size_t>(c)][static_cast<size_t>(r)];
      if (oi >= 0) {
        const LevelObject& o = Level.LevelObjectList[static_cast<size_t>(oi)];
        base = o.TileUnder;
        overlay = o.TileID;
        drawOverlay = true;
      }
      if (mi >= 0) {
        const Monster& m = Level.MonsterList[static_cast<size_t>(mi)];
        if (oi < 0) base = m.TileUnder;
        overlay = m.TileID;
        drawOverlay = MonsterShown(m);
      }
      if (c == playerC && r == playerR) {
        base = square.TileID;
        overlay = playerOverlay;
        drawOverlay = playerShown;
      }
      BlitTile(base, x, y, false);
      if (drawOverlay) BlitTile(overlay, x, y, true);
    }
  }

  View.RecentreLevel = false;
}

void DrawBashEffect() {
  const int idx = World.CurMonstPoint;
  if (idx < 0 || static_cast<size_t>(idx) >= Level.MonsterList.size()) return;
  const Monster& m = Level.MonsterList[static_cast<size_t>(idx)];
  if (m.PlayfieldX == 0 || m.PlayfieldY == 0) return;  // not in view: nothing to draw over
  BlitTile(GetTileIndex("Bash"), (m.PlayfieldX - 1) * kTileSize, (m.PlayfieldY - 1) * kTileSize, true);
}

void CloseScreenWindow(const char* window) {
  HideScreenWindow(window);
  MakePlayfield();
  DoEvents();
  BlitPrimSurf();
  Screens.LastScreenClose = ClockSeconds();
}

}  // namespace vx
