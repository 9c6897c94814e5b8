// The spell-book screen as the player sees it, drawn with the real fonts:
// its picture behind the lists, the spell picture on each row, and a spell
// not yet learned told apart from a learned one.
#include <gtest/gtest.h>

#include "core/windows.h"
#include "kit/sdl_text.h"
#include "magic/effects.h"
#include "magic/spell_book.h"
#include "platform/display.h"
#include "player/pack.h"
#include "player/screens.h"
#include "render/render_test.h"

namespace vx {
namespace {

class SpellBookLookTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    sys = &InstallTextBySdl();
    Display.MediaFolder = VEXHOLM_SOURCE_DIR "/media";
    LoadItemIcons();
  }
};

TEST_F(SpellBookLookTest, ThePictureTheIconsAndAGhostedRow) {
  Inventory[1].Name = "Beginner's Magik";
  Inventory[1].Type = "Book";
  SpellFx.CurrentEffect = "Magic Missile";
  SpellTable[FindSpellIndex()].Learned = true;
  DrawBookList();
  ShowSpellBookWindow();
  Window& w = SpellBookWindow();
  Surface screen(1024, 768, 0);
  DrawWindow(screen, w);

  // The picture covers the back colour: the leather down the left edge.
  ASSERT_FALSE(w.Picture.Empty());
  EXPECT_EQ(w.Picture.w, 850);
  EXPECT_EQ(w.Picture.h, 490);
  int fromPicture = 0, backColour = 0;
  for (int y = 0; y < 490; y += 7)
    for (int x = 0; x < 36; x += 3) {
      fromPicture += screen.At(150 + x, 150 + y) == w.Picture.At(x, y);
      backColour += screen.At(150 + x, 150 + y) == w.BackColor.ToPixel();
    }
  EXPECT_EQ(fromPicture, 12 * 70);
  EXPECT_EQ(backColour, 0);

  // Row r of the spell list, from the left of its text to the list's right.
  const Control& spells = w[kSpellsList];
  const int left = 150 + spells.Left, top = 150 + spells.Top;
  const auto count = [&](int row, int x0, int x1, Pixel colour) {
    int n = 0;
    for (int y = top + (row - 1) * spells.RowHeight; y < top + row * spells.RowHeight; ++y)
      for (int x = x0; x < x1; ++x) n += screen.At(x, y) == colour;
    return n;
  };
  const Pixel black = RGBPixel(0, 0, 0), grey = RGBPixel(128, 128, 128), back = spells.BackColor.ToPixel();
  const int textLeft = left + 1 + 32, right = left + spells.Width;
  EXPECT_GT(count(1, textLeft, right, black), 20) << "a learned spell in black";
  EXPECT_EQ(count(1, textLeft, right, grey), 0);
  EXPECT_GT(count(2, textLeft, right, grey), 20) << "a spell not learned, ghosted";
  EXPECT_EQ(count(2, textLeft, right, black), 0);
  for (int row = 1; row <= 8; ++row)
    EXPECT_LT(count(row, left + 1, left + 33, back), 32 * spells.RowHeight / 2) << "row " << row << "'s picture";

  // The book row shows the book's own picture.
  const Control& books = w[kSpellBooksList];
  int bookPicture = 0;
  for (int y = 150 + books.Top; y < 150 + books.Top + 32; ++y)
    for (int x = 150 + books.Left + 1; x < 150 + books.Left + 33; ++x) bookPicture += screen.At(x, y) != back;
  EXPECT_GT(bookPicture, 100);
}

}  // namespace
}  // namespace vx
