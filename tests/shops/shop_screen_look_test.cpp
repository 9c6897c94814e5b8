// The shop screen as the player sees it, drawn with the real fonts: its
// picture behind the list, the shop's own picture, the lit mode caption and
// the pictures of the goods.
#include <gtest/gtest.h>

#include "core/windows.h"
#include "kit/sdl_text.h"
#include "platform/display.h"
#include "player/screens.h"
#include "render/render_test.h"
#include "shops/shop_screen.h"
#include "shops/shops.h"

namespace vx {
namespace {

class ShopScreenLookTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    sys = &InstallTextBySdl();
    Display.MediaFolder = VEXHOLM_SOURCE_DIR "/media";
    LoadItemIcons();
  }
  // Pixels of `colour` in a control's rectangle on the screen.
  static int CountIn(const Surface& screen, const Control& c, Pixel colour) {
    int n = 0;
    for (int y = kShopPlace.Top + c.Top; y < kShopPlace.Top + c.Top + c.Height; ++y)
      for (int x = kShopPlace.Left + c.Left; x < kShopPlace.Left + c.Left + c.Width; ++x)
        n += screen.At(x, y) == colour;
    return n;
  }
};

TEST_F(ShopScreenLookTest, TheShopsPictureTheLitModeAndTheGoodsPictures) {
  Stocks.ArmoryStock.assign(1, LevelObject{});
  for (const char* name : {"Longsword", "Rapier"}) {
    LevelObject& row = Stocks.ArmoryStock.emplace_back();
    row.Name = row.FullName = name;
    row.Value = 42;
  }
  Player.PlayerX = 33;
  Player.PlayerY = 13;
  LocateShop();
  ASSERT_EQ(Shops.ShopName, "Armory");
  Shops.ShopStartUp = false;
  Stocks.ShopTurn = World.Turn;
  SupplyShop();
  SetScreenCaption(kShopWindow, kShopTitleLabel, Shops.ShopName);
  ShowShopScreen();
  Window& w = ShopWindow();
  Surface screen(1024, 768, 0);
  DrawWindow(screen, w);

  // The background picture frames the list: its left edge comes from it.
  ASSERT_EQ(w.Picture.w, 690);
  ASSERT_EQ(w.Picture.h, 628);
  int fromPicture = 0;
  for (int y = 0; y < 628; y += 7)
    for (int x = 0; x < 16; x += 3) fromPicture += screen.At(172 + x, 119 + y) == w.Picture.At(x, y);
  EXPECT_EQ(fromPicture, 6 * 90);

  // The Armory's own picture fills MainPic.
  const Control& pic = w[kShopPicture];
  const Surface& armory = w["Armory"].Picture;
  int same = 0;
  for (int y = 0; y < armory.h; y += 5)
    for (int x = 0; x < armory.w; x += 5)
      same += screen.At(kShopPlace.Left + pic.Left + x, kShopPlace.Top + pic.Top + y) == armory.At(x, y);
  EXPECT_EQ(same, ((armory.h + 4) / 5) * ((armory.w + 4) / 5));

  // Buying: ">Buy" lit in yellow, "Sell" in green, the title in yellow.
  const Pixel yellow = kModeOn.ToPixel(), green = kModeOff.ToPixel();
  EXPECT_GT(CountIn(screen, w[kShopBuyLabel], yellow), 20);
  EXPECT_EQ(CountIn(screen, w[kShopBuyLabel], green), 0);
  EXPECT_GT(CountIn(screen, w[kShopSellLabel], green), 20);
  EXPECT_EQ(CountIn(screen, w[kShopSellLabel], yellow), 0);
  EXPECT_GT(CountIn(screen, w[kShopTitleLabel], yellow), 20);

  // The first row's picture is the longsword's; the second row's text is
  // drawn on the list's black.
  const Control& list = w[kShopListView];
  const int left = kShopPlace.Left + list.Left + 1, top = kShopPlace.Top + list.Top + list.RowHeight;
  int drawn = 0;
  for (int y = top; y < top + 32; ++y)
    for (int x = left; x < left + 32; ++x) drawn += screen.At(x, y) != list.BackColor.ToPixel();
  EXPECT_GT(drawn, 100);
  int text = 0;
  for (int y = top + list.RowHeight; y < top + 2 * list.RowHeight; ++y)
    for (int x = left + 34; x < left + 300; ++x) text += screen.At(x, y) != list.BackColor.ToPixel();
  EXPECT_GT(text, 20);
}

}  // namespace
}  // namespace vx
