/*
 * Tests the mini map: the colour and dot size of each terrain, which squares are plotted, the
 * marks for the player and the previous square, the whole-map mode, and the picture's clearing and
 * size. The fixture fills the level with earth and sets the player's current and previous
 * positions to (100,70). Most tests mark squares Seen, call DrawMiniMap or MakePlayfield, and then
 * read MiniMapPicture at the same x and y as the map squares.
 */
#include "render/minimap.h"

#include "render/light.h"
#include "render_test.h"

namespace vx {
namespace {

class MiniMapTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Level.LevelMap.Fill(FixtureCell(NamedTiles.Earth, "Wall", false));
    Player.PlayerX = Player.PrevPlayerX = 100;
    Player.PlayerY = Player.PrevPlayerY = 70;
  }
  static Pixel At(int x, int y) { return MiniMapPicture().At(x, y); }
  static Pixel Of(Color c) { return c.ToPixel(); }
  const Pixel background = kMiniMapBackground.ToPixel();
};

TEST_F(MiniMapTest, EachKnownTerrainGetsItsColourAndWidth) {
  // tile is a pointer to a member of NamedTileSet, so each case reads its tile number from
  // NamedTiles when it is placed.
  struct Case { int16_t NamedTileSet::*tile; Color colour; int width; };
  const Case cases[] = {
      {&NamedTileSet::Wall, {200, 200, 200}, 1},       {&NamedTileSet::SecretDoor, {200, 200, 200}, 1},
      {&NamedTileSet::LimeStoneWall, {204, 153, 102}, 1}, {&NamedTileSet::Floor, {126, 115, 96}, 1},
      {&NamedTileSet::SlabFloor, {112, 112, 122}, 1},  {&NamedTileSet::FloorBoards, {120, 77, 27}, 1},
      {&NamedTileSet::Black, {0, 0, 0}, 1},            {&NamedTileSet::StairsDown, {0, 238, 0}, 2},
      {&NamedTileSet::StairsUp, {0, 0, 238}, 2},       {&NamedTileSet::Door, {255, 255, 0}, 2},
      {&NamedTileSet::Grass, {0, 134, 0}, 1},          {&NamedTileSet::Water, {34, 34, 166}, 1},
      {&NamedTileSet::GreyFloor, {153, 153, 153}, 1},  {&NamedTileSet::RockHeap, {0, 0, 0}, 1},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Cases sit four columns apart on row 20, so a two-pixel dot never touches the next case.
    const int x = 10 + 4 * static_cast<int>(i), y = 20;
    Level.LevelMap(x, y).TileID = NamedTiles.*(cases[i].tile);
    Level.LevelMap(x, y).Seen = 1;
  }
  DrawMiniMap();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int x = 10 + 4 * static_cast<int>(i), y = 20;
    const Pixel want = Of(cases[i].colour);
    EXPECT_EQ(At(x, y), want) << "case " << i;
    // A width of 2 also fills the pixel below and to the right, while a width of 1 leaves it as
    // background.
    EXPECT_EQ(At(x + 1, y + 1), cases[i].width == 2 ? want : background) << "case " << i;
    EXPECT_EQ(At(x - 1, y), background) << "case " << i;
  }
}

TEST_F(MiniMapTest, OnlySeenSquaresShowAndOpenDoorsLeaveBackground) {
  BuildFixtureLevel({"#######",
                      "#.....#",
                      "#..@..'",
                      "#######"},
                     40, 30);
  Level.LevelMap(46, 32).Seen = 1;  // the open door
  Level.LevelMap(41, 31).Seen = 1;
  Level.LevelMap(40, 30).Seen = 1;
  DrawMiniMap();
  EXPECT_EQ(At(41, 31), Of({126, 115, 96}));
  EXPECT_EQ(At(40, 30), Of({200, 200, 200}));
  EXPECT_EQ(At(42, 31), background) << "unseen floor";
  EXPECT_EQ(At(46, 32), background) << "an open door plots nothing";
  // The player at (43,32) shows as a red mark that also covers (44,33).
  EXPECT_EQ(At(43, 32), Of({200, 0, 0}));
  EXPECT_EQ(At(44, 33), Of({200, 0, 0}));
}

TEST_F(MiniMapTest, ThePlayersLastSquareIsABlackDotUntilTheNextStep) {
  BuildFixtureLevel({"........", "...@....", "........"}, 60, 40, true);
  // The previous position (62,40) is floor yet is drawn black, while its neighbours keep the floor
  // colour and the player's square stays red.
  Player.PrevPlayerX = 62;
  Player.PrevPlayerY = 40;
  DrawMiniMap();
  EXPECT_EQ(At(62, 40), Of({0, 0, 0}));
  EXPECT_EQ(At(61, 40), Of({126, 115, 96}));
  EXPECT_EQ(At(63, 41), Of({200, 0, 0}));
  EXPECT_EQ(At(65, 40), Of({126, 115, 96}));
}

TEST_F(MiniMapTest, TheWholeMapKnownShowsUnseenSquaresAndPillars) {
  BuildFixtureLevel({"#####", "#...#", "#####"}, 20, 20);
  // The pillar sits on a floor square and is shown in wall colour only once the whole map is
  // known.
  AddFixtureObject("PillarTop", 22, 21);
  DrawMiniMap();
  EXPECT_EQ(At(20, 20), background);
  EXPECT_EQ(At(22, 21), background) << "no pillars while the map is not known";
  View.WholeMapKnown = true;
  DrawMiniMap();
  EXPECT_EQ(At(20, 20), Of({200, 200, 200}));
  EXPECT_EQ(At(21, 21), Of({126, 115, 96}));
  EXPECT_EQ(At(22, 21), Of({200, 200, 200}));
  EXPECT_EQ(At(1, 1), background) << "rock plots nothing";
}

TEST_F(MiniMapTest, EveryRedrawStartsFromBackground) {
  // A point plotted by hand must be gone after the next DrawMiniMap.
  PlotMiniMapPoint(5, 5, {1, 2, 3}, 1);
  EXPECT_EQ(At(5, 5), RGBPixel(1, 2, 3));
  DrawMiniMap();
  EXPECT_EQ(At(5, 5), background);
  EXPECT_EQ(MiniMapPicture().w, 131);
  EXPECT_EQ(MiniMapPicture().h, 83);
}

TEST_F(MiniMapTest, MakePlayfieldRedrawsItWithTheLitSquares) {
  BuildFixtureLevel({"#########", "#.......#", "#...@...#", "#.......#", "#########"}, 30, 30);
  View.RecentreLevel = true;
  // MakePlayfield lights the room and redraws the mini map in one call, so lit floor and walls
  // appear without a separate DrawMiniMap.
  MakePlayfield();
  EXPECT_EQ(At(31, 31), Of({126, 115, 96}));
  EXPECT_EQ(At(30, 30), Of({200, 200, 200}));
  EXPECT_EQ(At(34, 32), Of({200, 0, 0}));
}

}  // namespace
}  // namespace vx
