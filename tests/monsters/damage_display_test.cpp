/*
 * Checks how damage numbers are drawn into the back buffer and how the hit-point bar is painted.
 * DamageNumberTest fills the buffer with a fixed background colour, then compares 8 x 10 blocks
 * pixel by pixel against the sprite sheet. That makes each number's position, spacing and overdraw
 * exact. ShowMonsterDamage and ShowPlayerDamage run against CombatTest's room with an orc beside
 * the player. HPBarTest reads the bar picture's first two pixel rows as red or black columns and
 * as edge-line colours.
 */
#include "monsters/damage_display.h"

#include <vector>

#include "combat_test.h"
#include "core/state.h"
#include "monsters/cells.h"
#include "platform/events.h"
#include "render/status_panel.h"

namespace vx {
namespace {

class DamageNumberTest : public CombatTest {
 protected:
  // Painted under every draw so that any pixel a digit did not write can be recognised as
  // untouched.
  static constexpr Pixel kBackground = RGBPixel(20, 40, 60);

  // Whether the 8 x 10 picture of digit tile `name` shows at back-buffer
  // pixel (x, y), keyed over the background.
  // With `over`, only the picture's own pixels count (it was drawn over others).
  static ::testing::AssertionResult DigitAt(const std::string& name, int x, int y,
                                            const Surface& s = Display.BackBuffer, bool over = false) {
    const TileEntry& t = TileTable[GetTileIndex(name)];
    for (int j = 0; j < 10; ++j)
      for (int i = 0; i < 8; ++i) {
        const Pixel sprite = Display.SpriteSheet.At(t.XCoord + i, t.YCoord + j);
        // In over mode, colour-key pixels are holes through which earlier digits still show, so
        // they are skipped.
        if (over && sprite == Display.ColorKey) continue;
        // Otherwise a colour-key pixel must have let the background through, because digits are
        // drawn keyed.
        const Pixel want = sprite == Display.ColorKey ? kBackground : sprite;
        if (s.At(x + i, y + j) != want)
          return ::testing::AssertionFailure() << name << " not at (" << x << "," << y << "), differs at +" << i
                                               << ",+" << j;
      }
    return ::testing::AssertionSuccess();
  }
  static bool Untouched(int x, int y) {
    for (int j = 0; j < 10; ++j)
      for (int i = 0; i < 8; ++i)
        if (Display.BackBuffer.At(x + i, y + j) != kBackground) return false;
    return true;
  }
  void Draw(const std::string& text, const std::string& who = "Monster") {
    Fill(Display.BackBuffer, {}, kBackground);
    Combat.DamageText = text;
    // Both positions start at (100, 50), so the test can tell which of the two DrawDamageNumber
    // moved.
    Combat.MonsterNumberX = Combat.PlayerNumberX = 100;
    Combat.MonsterNumberY = Combat.PlayerNumberY = 50;
    DrawDamageNumber(who);
  }
};

TEST_F(DamageNumberTest, DigitsStepEightPixelsAndTheFourthPlaceTakesTheRest) {
  Draw("-7");
  EXPECT_TRUE(DigitAt("Minus", 100, 50));
  EXPECT_TRUE(DigitAt("Seven", 108, 50));
  EXPECT_TRUE(Untouched(116, 50));
  // The stored x ends on the last character drawn, 100 + 8, not one step past it.
  EXPECT_EQ(Combat.MonsterNumberX, 108) << "the position stays moved";

  Draw("-123");
  EXPECT_TRUE(DigitAt("Minus", 100, 50));
  EXPECT_TRUE(DigitAt("One", 108, 50));
  EXPECT_TRUE(DigitAt("Two", 116, 50));
  EXPECT_TRUE(DigitAt("Three", 124, 50));
  EXPECT_TRUE(Untouched(132, 50));

  // Drawing for the player moves only PlayerNumberX, and MonsterNumberX keeps its 100.
  Draw("-0", "Player");
  EXPECT_TRUE(DigitAt("Minus", 100, 50));
  EXPECT_TRUE(DigitAt("Zero", 108, 50));
  EXPECT_EQ(Combat.PlayerNumberX, 108);
  EXPECT_EQ(Combat.MonsterNumberX, 100);

  // Five characters: the first three take 100, 108 and 116, and everything from the fourth on is
  // drawn at 124, the 5 landing over the 4, so nothing reaches 132.
  Draw("-12345");
  EXPECT_TRUE(DigitAt("Five", 124, 50, Display.BackBuffer, true));
  EXPECT_TRUE(Untouched(132, 50));
  EXPECT_EQ(Combat.MonsterNumberX, 124);

  // A character with no picture repeats the one before it.
  Draw("+4x");
  // The x has no picture, so the Four drawn at 108 is repeated at 116.
  EXPECT_TRUE(DigitAt("Plus", 100, 50));
  EXPECT_TRUE(DigitAt("Four", 116, 50));
}

TEST_F(DamageNumberTest, TheMonstersNumberSitsOnItsViewCellUnlessASpellPlacedIt) {
  const int orc = AddMonster("Orc");
  const Monster& m = Current(orc);
  // The orc stands one view cell east of the player.
  ASSERT_EQ(m.PlayfieldX, View.PFPlayerX + 1);
  // View cells are 32 pixels square and numbered from 1, so cell c starts at pixel (c - 1) x 32.
  const int x = (m.PlayfieldX - 1) * 32, y = (m.PlayfieldY - 1) * 32;
  Fill(Display.BackBuffer, {}, kBackground);
  Combat.MonsterDamage = 7;
  // A MonsterDamage of 7 becomes the text -7, drawn from the top left of the orc's cell.
  ShowMonsterDamage();
  EXPECT_EQ(Combat.DamageText, "-7");
  EXPECT_TRUE(DigitAt("Minus", x, y));
  EXPECT_TRUE(DigitAt("Seven", x + 8, y));

  // With a Cast pending, the preset MonsterNumberX and MonsterNumberY are used as they stand, and
  // the orc's cell is left blank.
  Cmd.Pending.Set(PendingCommand::Cast);
  Combat.MonsterNumberX = 40;
  Combat.MonsterNumberY = 64;
  Fill(Display.BackBuffer, {}, kBackground);
  ShowMonsterDamage();
  EXPECT_TRUE(DigitAt("Minus", 40, 64));
  EXPECT_TRUE(Untouched(x, y));
}

TEST_F(DamageNumberTest, ThePlayersNumberShowsForATenthOfASecondThenTheViewIsRedrawn) {
  std::vector<Surface> shown;
  // Keeps a copy of the screen at every present, so the frame with the number and the frame after
  // the redraw can both be checked.
  PresentHook = [&] { shown.push_back(Display.PrimarySurface); };
  Fill(Display.BackBuffer, {}, kBackground);
  Combat.PlayerDamage = 12;
  ShowPlayerDamage();
  // At least two presents: one showing the number and one after the view is redrawn.
  ASSERT_GE(shown.size(), 2u);
  // The view is shown on the screen from (173, 119).
  const int x = (View.PFPlayerX - 1) * 32, y = (View.PFPlayerY - 1) * 32;
  // The first present shows -12 over the player's cell: minus at 0, one at 8 and two at 16 pixels
  // in.
  EXPECT_TRUE(DigitAt("Minus", 173 + x, 119 + y, shown.front()));
  EXPECT_TRUE(DigitAt("Two", 173 + x + 16, 119 + y, shown.front()));
  // The number stays up for a single 100 ms sleep.
  EXPECT_EQ(sys->sleeps, (std::vector<uint32_t>{100}));
  // After the redraw, the player's cell shows floor and the walk frame again.
  EXPECT_TRUE(CellShows(View.PFPlayerX, View.PFPlayerY, NamedTiles.Floor, Player.WalkFrame))
      << "the redraw took the number away";
  // PlayerNumberX is left on the last digit, 16 pixels into the cell.
  EXPECT_EQ(Combat.PlayerNumberX, x + 16);
  // Cleared before shown goes out of scope, since the hook holds a reference to it.
  PresentHook = nullptr;
}

class HPBarTest : public CombatTest {
 protected:
  // The bar's columns (1 = red, 0 = black) along pixel row 0, and the colour
  // of a column's line on pixel row 1.
  static std::string Columns() {
    const Surface& p = ZandrekWin()["HPBar"].Picture;
    std::string s;
    // A pixel that is neither bar red nor black reads as ?, so any stray colour fails the
    // comparison.
    for (int x = 0; x < p.w; ++x) s += p.At(x, 0) == RGBPixel(255, 51, 51) ? '1' : p.At(x, 0) == 0 ? '0' : '?';
    return s;
  }
  static Pixel Line(int x) { return ZandrekWin()["HPBar"].Picture.At(x, 1); }
};

TEST_F(HPBarTest, FullEmptyAndBeyond) {
  const int w = ZandrekWin()["HPBar"].Picture.w;
  ASSERT_EQ(w, 141);
  // 6 of 12 paints 71 of the 141 columns, 1 of 141 paints 2, and 0 HP still paints one. Negative
  // HP, or a maximum of 0 at any HP, paints none.
  struct Case {
    int hp, max;
    int red;  // columns painted red from the left
  } cases[] = {{12, 12, 141}, {6, 12, 71}, {1, 141, 2}, {0, 12, 1}, {-3, 12, 0}, {5, 0, 0}, {-1, 0, 0}};
  for (const Case& c : cases) {
    Player.HitPoints = static_cast<int16_t>(c.hp);
    Player.MaxHitPoints = static_cast<int16_t>(c.max);
    DrawHPBar();
    EXPECT_EQ(Columns(), std::string(static_cast<size_t>(c.red), '1') + std::string(static_cast<size_t>(w - c.red), '0'))
        << c.hp << "/" << c.max;
    if (c.red > 0) {
      // Row 1 carries a light red line at column 0 whenever any column is red.
      EXPECT_EQ(Line(0), RGBPixel(255, 168, 168));
    }
    if (c.red < w) {
      // The last column carries a grey line whenever the bar is not full.
      EXPECT_EQ(Line(w - 1), RGBPixel(192, 192, 196));
    }
  }
}

}  // namespace
}  // namespace vx
