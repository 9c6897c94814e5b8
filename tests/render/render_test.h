// Fixture for the play-field tests: the shipped game data and sprite sheet,
// a display with its surfaces, and checks of what a view cell shows.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/gamedata.h"
#include "kit/shipped_gamedata.h"
#include "core/state.h"
#include "game_test.h"
#include "level_fixture.h"
#include "platform/display.h"
#include "platform/surface.h"
#include "player/player.h"
#include "render/playfield.h"

namespace vx {

inline const Surface& ShippedSpriteSheet() {
  static const Surface sheet = [] {
    Surface s;
    std::string err;
    if (!LoadBmp(std::string(VEXHOLM_SOURCE_DIR) + "/media/essentials.bmp", s, err))
      ADD_FAILURE() << "essentials.bmp: " << err;
    return s;
  }();
  return sheet;
}

class RenderTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseShippedGameData();
    Display.PrimarySurface = Surface(1024, 768, 0);
    Display.BackBuffer = Surface(1024, 768, 0);
    Display.ScreenClipper = {PlayFieldRect, MessageAreaRect};
    Display.ColorKey = RGBPixel(0, 0, 255);
    Display.SpriteSheet = ShippedSpriteSheet();
    Display.Created = true;
    Screens.GameRunning = true;
    Player.WalkFrame = NamedTiles.WizardDown1;  // a new character's picture
  }

  // A level of open floor everywhere.
  static void FloorEverywhere() { Level.LevelMap.Fill(FixtureCell(NamedTiles.Floor, "Floor", true)); }

  // The player on square (x, y) of a fresh view: the next redraw re-centres.
  static void PlaceAndCentre(int x, int y) {
    Player.PlayerX = static_cast<int16_t>(x);
    Player.PlayerY = static_cast<int16_t>(y);
    View.RecentreLevel = true;
    MakePlayfield();
  }

  // The player's step as the step code makes it: the map square and the
  // view cell move together and the square left is remembered.
  static void MovePlayerBy(int dx, int dy) {
    Player.PrevPlayerX = Player.PlayerX;
    Player.PrevPlayerY = Player.PlayerY;
    Player.PlayerX = static_cast<int16_t>(Player.PlayerX + dx);
    Player.PlayerY = static_cast<int16_t>(Player.PlayerY + dy);
    View.PFPlayerX = static_cast<int16_t>(View.PFPlayerX + dx);
    View.PFPlayerY = static_cast<int16_t>(View.PFPlayerY + dy);
  }

  // The 32x32 picture of `base` with `overlay` keyed over it, as the sheet has them.
  static Surface Composed(int16_t base, std::optional<int16_t> overlay = std::nullopt) {
    Surface s(32, 32, 0);
    const TileEntry& b = TileTable[base];
    Blit(s, {0, 0, 32, 32}, Display.SpriteSheet, {b.XCoord, b.YCoord, b.XCoord + 32, b.YCoord + 32});
    if (overlay) {
      const TileEntry& o = TileTable[*overlay];
      Blit(s, {0, 0, 32, 32}, Display.SpriteSheet, {o.XCoord, o.YCoord, o.XCoord + 32, o.YCoord + 32},
           &Display.ColorKey);
    }
    return s;
  }

  // Whether view cell (c, r) of the back buffer shows exactly that picture.
  static ::testing::AssertionResult CellShows(int c, int r, int16_t base, std::optional<int16_t> overlay = std::nullopt) {
    const Surface want = Composed(base, overlay);
    const int x0 = (c - 1) * 32, y0 = (r - 1) * 32;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (Display.BackBuffer.At(x0 + x, y0 + y) != want.At(x, y))
          return ::testing::AssertionFailure()
                 << "cell (" << c << "," << r << ") differs at (" << x << "," << y << "): want tile "
                 << TileTable[base].Name << (overlay ? " + " + TileTable[*overlay].Name : std::string());
    return ::testing::AssertionSuccess();
  }
};

}  // namespace vx
