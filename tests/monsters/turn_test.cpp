#include "monsters/turn.h"

#include "platform/keyboard.h"
#include "render/render_test.h"
#include "core/timers.h"

namespace vx {
namespace {

class TurnTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    FloorEverywhere();
    PlaceAndCentre(60, 40);
    World.Turn = 10;
  }
};

TEST_F(TurnTest, NoTurnPassesWhileACommandWaitsOrAScreenIsOpenButTheViewIsRedrawn) {
  bool* holds[] = {&Cmd.GetMode,  &Cmd.CloseMode, &Cmd.OpenMode,  &Cmd.QuaffMode,        &Cmd.WieldMode,
                   &Cmd.DropMode, &Cmd.WentDown,  &Cmd.WentUp,    &Cmd.CastMode,         &Cmd.TunnelMode,
                   &Screens.InventoryOpen, &Screens.ShopOpen, &Screens.HelpOpen};
  for (bool* hold : holds) {
    *hold = true;
    MainTimers().Timer1.SetEnabled(false);
    ClearPF({}, RGBPixel(1, 1, 1));
    LevelObjects();
    *hold = false;
    EXPECT_EQ(World.Turn, 10);
    EXPECT_TRUE(MainTimers().Timer1.Enabled());
    EXPECT_TRUE(CellShows(12, 10, NamedTiles.Floor, Player.WalkFrame));
  }
  LevelObjects();
  EXPECT_EQ(World.Turn, 11);
  EXPECT_TRUE(MainTimers().Timer1.Enabled());
}

TEST_F(TurnTest, ResetDisplayFlagsCentresTheNextViewAndForgetsTheRevealedMap) {
  View.WholeMapKnown = true;
  Input.NoKeyPending = false;
  ResetDisplayFlags();
  EXPECT_FALSE(View.WholeMapKnown);
  EXPECT_TRUE(View.RecentreLevel);
  EXPECT_TRUE(Input.NoKeyPending);
  Player.PlayerX = 100;
  MakePlayfield();
  EXPECT_EQ(View.ViewLeft, 89);
  EXPECT_FALSE(View.RecentreLevel);
}

}  // namespace
}  // namespace vx
