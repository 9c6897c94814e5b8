// The stairs: D and U through the real level builder, from the village to
// the deepest level and back.
#include "command_test.h"
#include "core/gamedata.h"
#include "dungeon/builder.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "render/status_panel.h"
#include "render/walk.h"

namespace vx {
namespace {

// SetUp fills the staircase surface with this colour. A recorded present that holds it means the
// staircase picture was on the primary surface at that moment.
constexpr Pixel kStaircasePicture = 0x00AB12CD;

// What the screen showed in the middle of the play field at each present.
std::vector<Pixel>& Presented() {
  // This is a function-local static so the capture-less PresentHook lambda can reach it. SetUp and
  // Fresh clear it, so each press is judged only by the presents it caused.
  static std::vector<Pixel> shown;
  return shown;
}

class StairKeyTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    Display.MediaFolder = VEXHOLM_SOURCE_DIR "/media";
    Display.StaircaseSurface = Surface(800, 640, kStaircasePicture);
    Presented().clear();
    // Each present samples one pixel of the primary surface. StaircasesShown then searches these
    // samples for kStaircasePicture.
    PresentHook = [] { Presented().push_back(Display.PrimarySurface.At(173 + 400, 119 + 320)); };
  }
  void TearDown() override {
    // The hook is shared game state. It is cleared before the base teardown so later tests do not
    // keep recording into this list.
    PresentHook = nullptr;
    CommandTest::TearDown();
  }
  // The level of `depth` as the stairs leave it, the player on its first
  // square of `tile`, the view centred.
  static void StandOnStairsAt(int depth, int16_t tile) {
    // The depth is set before BuildLevel, which builds the level for World.CurrentDepth.
    World.CurrentDepth = static_cast<int16_t>(depth);
    ResetDisplayFlags();
    BuildLevel();
    bool found = false;
    // Rows are scanned top to bottom and each row left to right. The !found in both loop
    // conditions stops both loops at the first match.
    for (int y = 1; y <= kMapHeight && !found; ++y)
      for (int x = 1; x <= kMapWidth && !found; ++x)
        if (Level.LevelMap(x, y).TileID == tile) {
          // The current and previous positions are set to the same square.
          Player.PlayerX = Player.PrevPlayerX = static_cast<int16_t>(x);
          Player.PlayerY = Player.PrevPlayerY = static_cast<int16_t>(y);
          found = true;
        }
    // With no such tile on the map, the player keeps the square BuildLevel left them on, and that
    // square is overwritten with the tile.
    if (!found) {
      // The village has no way up and the deepest level none down: the
      // staircase is laid by hand.
      Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID = tile;
    }
    // Recentring is requested before MakePlayfield so the view is rebuilt around the player. The
    // down test checks the resulting PFPlayerX and PFPlayerY.
    View.RecentreLevel = true;
    MakePlayfield();
  }
  // Resets what one press may change. It runs after StandOnStairsAt, so the build's own messages,
  // sounds, sleeps and presents don't count. The clock moves on by 1000 so each press starts at a
  // new time.
  void Fresh() {
    ResetCommandCells();
    Screens.InventoryOpen = false;
    Messages = MessageState{};
    Recorded().clear();
    sys->now += 1000;
    sys->played.clear();
    sys->sleeps.clear();
    Presented().clear();
    // Turn 40 makes 41 the expected turn after a press. AfraidTurns 6 is a counter: a finished
    // turn lowers it to 5, as the U tests expect and the D tests don't.
    World.Turn = 40;
    Player.AfraidTurns = 6;
    Player.BlindTurns = 0;
    // The player starts facing left so the switch to WizardDown1 and "down" after a stair key can
    // be seen.
    Player.WalkFrame = NamedTiles.WizardLeft3;
    Walk.LastDirection = "left";
  }
  static int SeenSquares() {
    int n = 0;
    for (int y = 1; y <= kMapHeight; ++y)
      for (int x = 1; x <= kMapWidth; ++x) n += Level.LevelMap(x, y).Seen == 1;
    return n;
  }
  static int16_t TileUnderPlayer() { return Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID; }
  bool StaircasesShown() const {
    for (Pixel p : Presented())
      if (p == kStaircasePicture) return true;
    return false;
  }
};

TEST_F(StairKeyTest, DownFromTheVillageToTheDeepestLevel) {
  // Depth 0 is the village and 24 is the last level from which D still leads down. Depth 25
  // belongs to the no-stairs test.
  for (int depth : {0, 1, 24}) {
    SCOPED_TRACE("down from depth " + std::to_string(depth));
    StandOnStairsAt(depth, NamedTiles.StairsDown);
    Fresh();
    // SupplyShopCalls serves as a count of level builds, so a difference of 1 means the press
    // built exactly one level.
    const int32_t builds = SupplyShopCalls();
    Press("DIK_D");
    EXPECT_EQ(World.CurrentDepth, depth + 1);
    EXPECT_EQ(World.PreviousDepth, depth);
    EXPECT_EQ(SupplyShopCalls() - builds, 1) << "one level built";
    EXPECT_EQ(LastMessage(), ">You go through a maze of staircases.");
    EXPECT_EQ(Played(), std::vector<int>{SoundOf("DownStairs")});
    EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{1000});
    EXPECT_TRUE(StaircasesShown());
    // D reports NoTurn, yet World.Turn still rises to 41 and AfraidTurns stays at 6.
    EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
    EXPECT_EQ(Player.AfraidTurns, 6) << "no countdown";
    EXPECT_EQ(CountOf("LevelObjects"), 0);
    EXPECT_EQ(World.Turn, 41);
    EXPECT_EQ(Cmd.Direction, "down");
    EXPECT_EQ(Walk.LastDirection, "down");
    EXPECT_EQ(Player.WalkFrame, NamedTiles.WizardDown1);
    EXPECT_EQ(TileUnderPlayer(), NamedTiles.StairsUp) << "the player arrives on the way back up";
    EXPECT_EQ(ZandrekWin()["Depth"].Caption, std::to_string(depth + 1));
    EXPECT_EQ(View.PFPlayerX, Player.PlayerX - View.ViewLeft + 1);
    EXPECT_EQ(View.PFPlayerY, Player.PlayerY - View.ViewTop + 1);
    EXPECT_TRUE(Input.NoKeyPending) << "the key that took the stairs does not act again";
  }
}

TEST_F(StairKeyTest, UpFromTheDeepestLevelToTheVillage) {
  // 25 is the deepest level. From depth 1 the stairs lead to the village, which gives the
  // fresh-air message.
  for (int depth : {25, 24, 1}) {
    SCOPED_TRACE("up from depth " + std::to_string(depth));
    StandOnStairsAt(depth, NamedTiles.StairsUp);
    Fresh();
    const int32_t builds = SupplyShopCalls();
    Press("DIK_U");
    EXPECT_EQ(World.CurrentDepth, depth - 1);
    EXPECT_EQ(World.PreviousDepth, depth);
    EXPECT_EQ(SupplyShopCalls() - builds, 1);
    EXPECT_EQ(LastMessage(), depth == 1 ? ">You feel a draft of fresh air." : ">You go through a maze of staircases.");
    EXPECT_EQ(Played(), std::vector<int>{SoundOf("UpStairs")});
    EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{1000});
    EXPECT_TRUE(StaircasesShown());
    EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
    EXPECT_EQ(Player.AfraidTurns, 5) << "U ends the turn";
    EXPECT_TRUE(Arrival.WentUp) << "the monsters of the new level do not act on it";
    EXPECT_EQ(World.Turn, 41);
    EXPECT_EQ(Player.WalkFrame, NamedTiles.WizardDown1);
    EXPECT_EQ(TileUnderPlayer(), NamedTiles.StairsDown) << "the player arrives on the way back down";
    EXPECT_EQ(ZandrekWin()["Depth"].Caption, std::to_string(depth - 1));
  }
}

TEST_F(StairKeyTest, NoStairsLeadBeyondTheVillageOrTheDeepestLevel) {
  struct Case {
    const char* key;
    int depth;
    int16_t tile;
    DispatchExit exit;
  };
  // Depth 25 has no way down and the village has no way up, so StandOnStairsAt lays the tile by
  // hand. The ASSERT confirms the player stands on it.
  for (const Case& c : {Case{"DIK_D", 25, NamedTiles.StairsDown, DispatchExit::NoTurn},
                        Case{"DIK_U", 0, NamedTiles.StairsUp, DispatchExit::Turn}}) {
    SCOPED_TRACE(c.key);
    StandOnStairsAt(c.depth, c.tile);
    ASSERT_EQ(TileUnderPlayer(), c.tile);
    Fresh();
    const int32_t builds = SupplyShopCalls();
    Press(c.key);
    EXPECT_EQ(World.CurrentDepth, c.depth);
    EXPECT_EQ(SupplyShopCalls(), builds);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(Dispatch.Exit, c.exit);
  }
  // This is checked after the loop, so it covers only the last case: U in the village.
  EXPECT_EQ(LastMessage(), "") << "U anywhere but on a way up passes the turn silently";
}

TEST_F(StairKeyTest, UpOffTheStairsIsASilentTurn) {
  StandOnStairsAt(3, NamedTiles.StairsUp);
  // The up staircase becomes floor, so U is pressed away from any staircase on an ordinary level.
  Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID = NamedTiles.Floor;
  Fresh();
  const int32_t builds = SupplyShopCalls();
  Press("DIK_U");
  EXPECT_EQ(World.CurrentDepth, 3);
  EXPECT_EQ(SupplyShopCalls(), builds);
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
  EXPECT_EQ(CountOf("LevelObjects"), 1);
  EXPECT_EQ(Player.AfraidTurns, 5);
}

TEST_F(StairKeyTest, DownWithThePackOpenStillDescends) {
  StandOnStairsAt(2, NamedTiles.StairsDown);
  Fresh();
  // The pack is opened and Drop made pending after Fresh, so the press meets both.
  Screens.InventoryOpen = true;
  Cmd.Pending.Set(PendingCommand::Drop);
  Press("DIK_D");
  EXPECT_EQ(World.CurrentDepth, 3);
  EXPECT_TRUE(Screens.InventoryOpen) << "the pack stays open on the new level";
  EXPECT_TRUE(Cmd.DropMode());
}

TEST_F(StairKeyTest, BlindnessGoesDownAndUpWithThePlayer) {
  StandOnStairsAt(4, NamedTiles.StairsDown);
  Fresh();
  Player.BlindTurns = 6;
  Press("DIK_D");
  ASSERT_EQ(World.CurrentDepth, 5);
  // A blind player's new level is not revealed around them; only their own square has Seen 1.
  EXPECT_EQ(SeenSquares(), 1) << "only the player's own square";
  EXPECT_EQ(Level.LevelMap(Player.PlayerX, Player.PlayerY).Seen, 1);
  EXPECT_EQ(Player.BlindTurns, 6);

  // Up to the village, all of which is known to a player who can see.
  StandOnStairsAt(1, NamedTiles.StairsUp);
  Fresh();
  Player.BlindTurns = 6;
  Press("DIK_U");
  ASSERT_EQ(World.CurrentDepth, 0);
  EXPECT_EQ(SeenSquares(), 1);
  // D left BlindTurns at 6 while U lowers it, matching the turn exits of the two keys above.
  EXPECT_EQ(Player.BlindTurns, 5) << "U's turn counts it down";
}

}  // namespace
}  // namespace vx
