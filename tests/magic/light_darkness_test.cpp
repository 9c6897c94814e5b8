// Lighting and darkening the player's room in a large room with a doorway
// in its east wall and a corridor beyond, rooms that overlap, and the
// staff's starlight with its eight beams.
#include "magic/light_darkness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "kit/call_log.h"
#include "magic/effects.h"
#include "monsters/combat.h"
#include "monsters/combat_test.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "render/light.h"

namespace vx {
namespace {

// Room A's walls run from (20, 30) to (50, 44), an open door at (50, 37)
// leads into a corridor along row 37 to column 62. Room B (40, 30)-(60, 44)
// is a record only: it overlaps A from column 40 to 50.
constexpr int kAX1 = 20, kAY1 = 30, kAX2 = 50, kAY2 = 44;
// Room B's walls, which share columns 40 to 50 with room A.
constexpr int kBX1 = 40, kBY1 = 30, kBX2 = 60, kBY2 = 44;

// Replaces PresentHook so that redraws are counted instead of drawn. TearDown puts the saved hook
// back.
class RoomLightTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    Fresh();
    present_ = PresentHook;
    PresentHook = [this] { ++presents_; };
  }
  void TearDown() override {
    PresentHook = present_;
    Recorded().clear();
    CombatTest::TearDown();
  }
  // The level as new, without rooms.
  static void Fresh() {
    // 31 columns cover 20 to 50 and 15 rows cover 30 to 44, which are room A's walls and floor.
    const std::string wall(31, '#'), floor = "#" + std::string(29, '.') + "#";
    std::vector<std::string> rows{wall};
    for (int y = kAY1 + 1; y < kAY2; ++y) rows.push_back(floor);
    rows.push_back(wall);
    // On row 37, column 50 of the east wall becomes the door "'", and 12 corridor squares follow
    // it, at columns 51 to 62.
    rows[37 - kAY1] = floor.substr(0, 30) + "'" + std::string(12, ':');
    BuildFixtureLevel(rows, kAX1, kAY1);
    SpellFx.CurrentEffect.clear();
  }
  // The rooms in the order given, each unlit and never shown.
  static void AddRooms(const std::vector<char>& order) {
    // Rooms are added in the order given, so the first one listed becomes Rooms[1].
    for (char r : order) {
      if (r == 'A') AddFixtureRoom(kAX1, kAY1, kAX2, kAY2, false);
      if (r == 'B') AddFixtureRoom(kBX1, kBY1, kBX2, kBY2, false);
    }
  }
  void Stand(int x, int y) {
    PlaceAndCentre(x, y);
    // Clears sounds and the redraw count after moving, so later checks see only what the effect
    // did.
    sys->played.clear();
    presents_ = 0;
  }
  // Checks the rectangle inclusively, walls included. It is true only if every square's Seen
  // equals seen.
  static bool RectSeen(int x1, int y1, int x2, int y2, int16_t seen) {
    for (int x = x1; x <= x2; ++x)
      for (int y = y1; y <= y2; ++y)
        if (Level.LevelMap(x, y).Seen != seen) return false;
    return true;
  }
  // Takes the whole map's Seen values in row order, so that two snapshots can be compared for any
  // change.
  static std::vector<int16_t> SeenMap() {
    std::vector<int16_t> seen;
    for (int y = 1; y <= kMapHeight; ++y)
      for (int x = 1; x <= kMapWidth; ++x) seen.push_back(Level.LevelMap(x, y).Seen);
    return seen;
  }
  static void SeeEverything() {
    for (int y = 1; y <= kMapHeight; ++y)
      for (int x = 1; x <= kMapWidth; ++x) Level.LevelMap(x, y).Seen = 1;
  }
  // Starts at index 1, so Rooms[0] is skipped. Each pair is (Lit, Revealed).
  static std::vector<std::pair<bool, bool>> LitRevealed() {
    std::vector<std::pair<bool, bool>> rooms;
    for (size_t i = 1; i < Level.Rooms.size(); ++i) rooms.push_back({Level.Rooms[i].Lit, Level.Rooms[i].Revealed});
    return rooms;
  }

  int presents_ = 0;
  std::function<void()> present_;
};

TEST_F(RoomLightTest, LightAreaLightsTheFirstRoomWhoseWallsHoldThePlayerAndNothingInACorridor) {
  struct Case {
    const char* name;
    std::vector<char> rooms;
    int x, y;
    int lit;  // the room index lit, 0 for none
  };
  // The doorway at 50,37 lies on A's wall and still counts. 58,37 is in the corridor. At 45,37
  // both rooms hold the player, and in both orders index 1, the first listed, is the one lit.
  const Case cases[] = {
      {"on the floor", {'A'}, 22, 32, 1},
      {"in the doorway of the east wall", {'A'}, 50, 37, 1},
      {"in the corridor", {'A'}, 58, 37, 0},
      {"where two rooms overlap, the first listed", {'A', 'B'}, 45, 37, 1},
      {"where two rooms overlap, the larger listed first", {'B', 'A'}, 45, 37, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    AddRooms(c.rooms);
    Stand(c.x, c.y);
    const std::vector<int16_t> before = SeenMap();
    RunEffect(Effect::LightArea, PlayerEffect(EffectSource::Spell));
    // In the corridor the map is unchanged, the single room stays unlit and unrevealed, and there
    // is no sound and no redraw.
    if (c.lit == 0) {
      EXPECT_EQ(SeenMap(), before);
      EXPECT_EQ(LitRevealed(), (std::vector<std::pair<bool, bool>>{{false, false}}));
      EXPECT_TRUE(sys->played.empty()) << "no ping";
      EXPECT_EQ(presents_, 0) << "no redraw";
    } else {
      const Room lit = Level.Rooms[static_cast<size_t>(c.lit)];
      EXPECT_TRUE(RectSeen(lit.X1, lit.Y1, lit.X2, lit.Y2, 1)) << "walls and floor seen";
      std::vector<std::pair<bool, bool>> rooms(c.rooms.size(), {false, false});
      rooms[static_cast<size_t>(c.lit - 1)] = {true, true};
      EXPECT_EQ(LitRevealed(), rooms);
      // The later room's own squares, far from the player's own light, stay unseen.
      if (c.rooms.size() == 2) {
        // When B is listed first, B is the room lit, so A's square 22,43 stays unseen. Otherwise A
        // is lit and B's 58,43 stays unseen.
        const bool bFirst = c.rooms[0] == 'B';
        EXPECT_EQ(Level.LevelMap(bFirst ? 22 : 58, 43).Seen, 0);
      }
      EXPECT_EQ(sys->played, std::vector<int>{SoundBufferFor("Ping")});
      EXPECT_GE(presents_, 1);
    }
  }
}

TEST_F(RoomLightTest, DarkenRoomDarkensOnlyARoomWhoseFloorHoldsThePlayerAndAlwaysRedraws) {
  struct Case {
    const char* name;
    std::vector<char> rooms;
    int x, y;
    int darkened;  // the room index darkened, 0 for none
  };
  // DarkenRoom needs the player on a floor square, so the doorway on the wall darkens nothing,
  // unlike LightArea.
  const Case cases[] = {
      {"on the floor", {'A'}, 22, 32, 1},
      {"in the doorway of the east wall", {'A'}, 50, 37, 0},
      {"in the corridor", {'A'}, 58, 37, 0},
      {"where two rooms overlap", {'A', 'B'}, 45, 37, 1},
      {"where two rooms overlap, the other listed first", {'B', 'A'}, 45, 37, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    AddRooms(c.rooms);
    // Every room starts lit and revealed, and the whole map seen, so any change comes from the
    // effect.
    for (size_t i = 1; i < Level.Rooms.size(); ++i) Level.Rooms[i].Lit = Level.Rooms[i].Revealed = true;
    Stand(c.x, c.y);
    SeeEverything();
    RunEffect(Effect::DarkenRoom, PlayerEffect(EffectSource::Scroll));
    // Rooms that are not darkened stay (true, true). The darkened room loses Lit but stays
    // Revealed.
    std::vector<std::pair<bool, bool>> rooms(c.rooms.size(), {true, true});
    if (c.darkened != 0) {
      rooms[static_cast<size_t>(c.darkened - 1)] = {false, true};
      const Room dark = Level.Rooms[static_cast<size_t>(c.darkened)];
      // Beyond the player's own light the room is unseen again, its walls too.
      for (auto [x, y] : {std::pair{dark.X1, dark.Y1}, {dark.X2, dark.Y2}, {dark.X1, dark.Y2}, {dark.X2, dark.Y1}})
        if (std::abs(x - c.x) > kLightRadius || std::abs(y - c.y) > kLightRadius) {
          EXPECT_EQ(Level.LevelMap(x, y).Seen, 0) << x << "," << y;
        }
      if (c.rooms.size() == 1) {
        EXPECT_FALSE(FindRoomAtPlayer()) << "no longer shown whole on entry";
      }
      // The square just west of the darkened room's wall is outside it and keeps its Seen.
      EXPECT_EQ(Level.LevelMap(dark.X1 - 1, dark.Y1).Seen, 1) << "outside stays seen";
    } else {
      // When nothing is darkened, all of room A stays seen.
      EXPECT_TRUE(RectSeen(kAX1, kAY1, kAX2, kAY2, 1));
    }
    EXPECT_EQ(LitRevealed(), rooms);
    EXPECT_TRUE(sys->played.empty());
    EXPECT_GE(presents_, 1) << "redrawn in every case";
  }
}

TEST_F(RoomLightTest, StarlightSendsABeamFromThePlayerEveryWayAndLeavesDirectionDownright) {
  // Records each beam's direction, Cmd.Direction at that moment and the beam's starting square.
  Effects[Effect::LightBeam] = [](const EffectArgs& a) {
    Record(a.Direction + " " + Cmd.Direction + " " + std::to_string(a.FromX) + "," + std::to_string(a.FromY));
  };
  Stand(30, 37);
  Cmd.Direction = "left";
  EffectArgs a = PlayerEffect(EffectSource::Staff);
  a.FromX = a.FromY = 0;  // the beams start from the player whatever the caller gave
  RunEffect(Effect::Starlight, a);
  // Beams go in the order up, down, left, right, then the four diagonals. Cmd.Direction is set to
  // each beam's direction before the beam, which is why the caller's "left" ends as "downright".
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"up up 30,37", "down down 30,37", "left left 30,37",
                                                  "right right 30,37", "upleft upleft 30,37", "upright upright 30,37",
                                                  "downleft downleft 30,37", "downright downright 30,37"}));
  EXPECT_EQ(Cmd.Direction, "downright");
  EXPECT_EQ(presents_, 1) << "one redraw after the eight beams";
}

TEST_F(RoomLightTest, UnderTheStaffTheEightBeamsLightTheirLinesAndShowInOneRedraw) {
  // Uses the real LightBeam, with every square made unseen first so that only the beams light
  // squares.
  Stand(35, 37);
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) Level.LevelMap(x, y).Seen = 0;
  SpellFx.CurrentEffect = "Starlight";
  RunEffect(Effect::Starlight, PlayerEffect(EffectSource::Staff));
  // Six squares out, beyond the player's own light, on each line.
  const std::pair<int, int> steps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  // Six steps from 35,37 along each of the eight directions must be seen.
  for (auto [dx, dy] : steps) EXPECT_EQ(Level.LevelMap(35 + 6 * dx, 37 + 6 * dy).Seen, 1) << dx << "," << dy;
  // 41,40 is 6 across and 3 down, which lies on none of the eight lines.
  EXPECT_EQ(Level.LevelMap(35 + 6, 37 + 3).Seen, 0) << "off every line";
  EXPECT_EQ(presents_, 1);
  EXPECT_EQ(Cmd.Direction, "downright");
}

TEST_F(RoomLightTest, AWinningKillEndsStarlightAtOnce) {
  // Queues a victory during the third beam ("left").
  Effects[Effect::LightBeam] = [](const EffectArgs& a) {
    Record(a.Direction);
    if (a.Direction == "left") Combat.VictoryQueued = true;
  };
  Stand(30, 37);
  RunEffect(Effect::Starlight, PlayerEffect(EffectSource::Staff));
  // No beam follows "left", so Starlight checks for a queued victory after each beam and stops
  // without its redraw.
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"up", "down", "left"}));
  EXPECT_EQ(presents_, 0) << "the victory sequence draws next";
}

}  // namespace
}  // namespace vx
