// The detections and the location magic on an open level: how far each
// reaches, what it marks, says and plays, its markers over the view and its
// dots on the mini-map.
#include "magic/detection.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/level.h"
#include "level_fixture.h"
#include "magic/effects.h"
#include "magic/flags.h"
#include "magic/scroll_effects.h"
#include "magic/spells.h"
#include "monsters/combat_test.h"
#include "platform/display.h"
#include "platform/surface.h"
#include "render/light.h"
#include "render/minimap.h"
#include "render/playfield.h"

namespace vx {
namespace {

// Quiet paints this into the view's corner cell, and Redrawn reads it back to tell whether the
// view was composed since.
constexpr Pixel kPatch = 0x00123456;
// From here the view starts at map column 53 and row 31, since view column 12 = 64 − 53 + 1 and
// row 10 = 40 − 31 + 1.
constexpr int kPX = 64, kPY = 40;  // the player, view cell (12, 10)

// Open floor everywhere, nothing seen, the player blind so no light marks
// squares behind the detections' backs.
class DetectionTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    OpenLevel(kPX, kPY);
  }
  // Starts the level over from empty state, so cases run in a loop never see an earlier case's
  // monsters, objects or seen squares.
  void OpenLevel(int px, int py) {
    Level = LevelState{};
    FloorEverywhere();
    Player.BlindTurns = 1;
    PlaceAndCentre(px, py);
    Quiet();
  }
  // Forgets what was shown, played and waited so far, and paints a patch
  // the game never draws on the view's corner cell: a redraw composes it away.
  void Quiet() {
    Messages = MessageState{};
    sys->played.clear();
    sys->sleeps.clear();
    // The first 32 by 32 pixels of the back buffer are view cell (1, 1).
    Fill(Display.BackBuffer, {0, 0, 32, 32}, kPatch);
  }
  // Samples the middle of the corner cell; any composing of the view replaces the patch there.
  static bool Redrawn() { return Display.BackBuffer.At(16, 16) != kPatch; }
  // Every effect here runs as the player's own, from a scroll.
  static void Run(Effect e) { RunEffect(e, PlayerEffect(EffectSource::Scroll)); }
  static int16_t Seen(int x, int y) { return Level.LevelMap(x, y).Seen; }
  static LevelObject& Obj(int i) { return Level.LevelObjectList[static_cast<size_t>(i)]; }
  static Monster& Mon(int i) { return Level.MonsterList[static_cast<size_t>(i)]; }
  // Gives the 1-based view column of map column x, so ViewLeft itself is column 1; Row does the
  // same for rows.
  static int Column(int x) { return static_cast<int>(x - View.ViewLeft + 1); }
  static int Row(int y) { return static_cast<int>(y - View.ViewTop + 1); }

  // Whether view cell (c, r) of the back buffer shows the cell of `before`,
  // with `marker` keyed over it when one is given.
  static ::testing::AssertionResult CellIs(const Surface& before, int c, int r, std::optional<int16_t> marker) {
    // The expected cell is cut from before at the cell's pixel corner; for example, cell (12, 10)
    // starts at (352, 288). The marker's sprite is keyed over it, so its transparent pixels keep
    // the floor beneath.
    const int x0 = (c - 1) * 32, y0 = (r - 1) * 32;
    Surface want(32, 32, 0);
    Blit(want, {0, 0, 32, 32}, before, {x0, y0, x0 + 32, y0 + 32});
    if (marker) {
      const TileEntry& t = TileTable[*marker];
      Blit(want, {0, 0, 32, 32}, Display.SpriteSheet, {t.XCoord, t.YCoord, t.XCoord + 32, t.YCoord + 32},
           &Display.ColorKey);
    }
    // Reports the first pixel that differs, so a failure names the cell and the spot within it.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (Display.BackBuffer.At(x0 + x, y0 + y) != want.At(x, y))
          return ::testing::AssertionFailure() << "cell (" << c << "," << r << ") differs at (" << x << "," << y
                                               << ")" << (marker ? " from its marker" : " from before");
    return ::testing::AssertionSuccess();
  }
};

TEST_F(DetectionTest, EachDetectionReachesJustShortOfItsRangeOnEitherAxis) {
  struct Case {
    const char* what;
    Effect effect;
    int16_t range;
    bool invisibleOnly;
    const char* monster;  // else an object of `type`
    const char* type;
    bool invisible;
    int dx, dy;
    const char* message;  // nullptr: nothing found
  };
  const char* objects = ">You sense objects nearby !|Red";
  const char* treasure = ">You sense treasure nearby !|Red";
  const char* monsters = ">You sense the presence of monsters nearby !|Red";
  // With a range of 12, objects and treasure are found 21 squares away on either axis or both, and
  // missed at 22. Monsters with a range of 7 are missed at 7 on either axis and found at 6 on
  // both. Treasure is gold, a gem, a chest or an altar, and the type is compared exactly as
  // written.
  const Case cases[] = {
      {"object 21 east", Effect::DetectObjects, 12, false, nullptr, "Sword", false, 21, 0, objects},
      {"object 22 east", Effect::DetectObjects, 12, false, nullptr, "Sword", false, 22, 0, nullptr},
      {"object 21 up and left", Effect::DetectObjects, 12, false, nullptr, "Potion", false, -21, -21, objects},
      {"object 22 down", Effect::DetectObjects, 12, false, nullptr, "Potion", false, 3, 22, nullptr},
      {"object 22 west", Effect::DetectObjects, 12, false, nullptr, "Potion", false, -22, 0, nullptr},
      {"gold at the corner of the reach", Effect::DetectTreasure, 12, false, nullptr, "Gold", false, 21, 21, treasure},
      {"gem", Effect::DetectTreasure, 12, false, nullptr, "Gem", false, 0, -21, treasure},
      {"chest", Effect::DetectTreasure, 12, false, nullptr, "Chest", false, -5, 2, treasure},
      {"altar", Effect::DetectTreasure, 12, false, nullptr, "Altar", false, 1, 1, treasure},
      {"gold 22 up", Effect::DetectTreasure, 12, false, nullptr, "Gold", false, 0, -22, nullptr},
      {"a sword is no treasure", Effect::DetectTreasure, 12, false, nullptr, "Sword", false, 1, 1, nullptr},
      {"the type is read as written", Effect::DetectTreasure, 12, false, nullptr, "gold", false, 1, 1, nullptr},
      {"monster exactly the range east", Effect::DetectMonsters, 7, false, "Orc", "", false, 7, 0, nullptr},
      {"monster exactly the range up", Effect::DetectMonsters, 7, false, "Orc", "", false, 2, -7, nullptr},
      {"monster one nearer on both axes", Effect::DetectMonsters, 7, false, "Orc", "", false, -6, 6, monsters},
      {"invisible only: a visible monster", Effect::DetectMonsters, 12, true, "Orc", "", false, 2, 2, nullptr},
      {"invisible only: an invisible one", Effect::DetectMonsters, 12, true, "Orc", "", true, 2, 2, monsters},
      {"invisible ones too without the flag", Effect::DetectMonsters, 12, false, "Orc", "", true, 2, 2, monsters},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenLevel(kPX, kPY);
    const int x = kPX + c.dx, y = kPY + c.dy;
    if (c.monster) {
      Mon(AddFixtureMonster(c.monster, x, y)).Invisible = c.invisible;
    } else {
      // Any object serves here; only the type written over it decides whether it counts.
      Obj(AddFixtureObject("Dagger (Bodkin)", x, y)).Type = c.type;
    }
    ScrollFx.SpellRange = c.range;
    ScrollFx.DetectInvisibleOnly = c.invisibleOnly;
    Run(c.effect);
    // ScrollFx is shared state, so the invisible-only flag is put back before the next case.
    ScrollFx.DetectInvisibleOnly = false;

    const bool found = c.message != nullptr;
    // A found thing's square is marked seen; a missed one stays unseen.
    EXPECT_EQ(Seen(x, y), found ? 1 : 0);
    EXPECT_EQ(MessagesShownInColour(), found ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(TimesPlayed("Detected"), found ? 1 : 0);
    EXPECT_EQ(sys->played.size(), found ? 1u : 0u);
    // Found or not, the view is redrawn and held for a second.
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{1000});
    // Detecting leaves the monsters-detected flag unset.
    EXPECT_FALSE(MagicFx.MonstersDetected);
  }
}

TEST_F(DetectionTest, TheSpellReachesJustShortOfTheRangeTheGameDataGivesIt) {
  // The spell is looked up by name in slots 1 to kMaxSpells; 0 means it was not found.
  int16_t spell = 0;
  for (int i = 1; i <= kMaxSpells; ++i)
    if (SpellTable[i].Name == "Detect Monsters") spell = static_cast<int16_t>(i);
  ASSERT_NE(spell, 0);
  const int range = SpellTable[spell].Range;
  ASSERT_GT(range, 1);
  // One monster stands exactly the range away to the west and one a square short of it to the
  // south. Only the second is found.
  const int missed = AddFixtureMonster("Orc", kPX - range, kPY);
  const int found = AddFixtureMonster("Kobold", kPX, kPY + range - 1);
  RunSpellEffect(spell);
  EXPECT_EQ(Seen(Mon(missed).LevelX, Mon(missed).LevelY), 0);
  EXPECT_EQ(Seen(Mon(found).LevelX, Mon(found).LevelY), 1);
  EXPECT_EQ(MessagesShownInColour(), (std::vector<std::string>{">You cast Detect Monsters.|Red",
                                                               ">You sense the presence of monsters nearby !|Red"}));
}

TEST_F(DetectionTest, ThingsOffTheMapAreNeverFoundNearTheTopLeftCorner) {
  // From (2, 2) the square (0, 0) is two squares away on each axis, inside every reach, so
  // anything there would be found if it counted.
  OpenLevel(2, 2);
  // A taken dagger and bar of gold, and a dead orc: all left at 0, 0, which
  // lies within every reach from here.
  for (const char* type : {"Sword", "Gold"}) {
    LevelObject& o = Obj(AddFixtureObject("Dagger (Bodkin)", 3, 3));
    o.Type = type;
    o.LevelX = o.LevelY = 0;
  }
  // The orc is both moved to (0, 0) and marked dead.
  Monster& dead = Mon(AddFixtureMonster("Orc", 3, 3));
  dead.LevelX = dead.LevelY = 0;
  dead.State = "Dead";
  ScrollFx.SpellRange = 12;
  for (Effect e : {Effect::DetectObjects, Effect::DetectTreasure, Effect::DetectMonsters}) {
    SCOPED_TRACE(std::string(EffectName(e)));
    Quiet();
    Run(e);
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_TRUE(sys->played.empty());
    // Neither the square where things were placed nor the corner next to (0, 0) gets marked.
    EXPECT_EQ(Seen(3, 3), 0);
    EXPECT_EQ(Seen(1, 1), 0);
  }
}

TEST_F(DetectionTest, ADetectedInvisibleMonsterIsDrawnForTheSecondAndHiddenByTheNextRedraw) {
  // Out of sight of a blind player, and invisible: never drawn otherwise.
  const int orc = AddFixtureMonster("Orc", kPX + 4, kPY - 2);
  Mon(orc).Invisible = true;
  MakePlayfield();
  const int c = Column(kPX + 4), r = Row(kPY - 2);
  // The player is blind and the monster invisible, so the unseen square draws black.
  ASSERT_TRUE(CellShows(c, r, NamedTiles.Black));

  bool shownInPause = false, onScreenInPause = false;
  // Runs inside the effect's pause. At that moment the cell must show the floor with the orc's
  // tile over it, and the back buffer's cell must match the primary surface offset by (173, 119).
  sys->onSleep = [&](uint32_t) {
    shownInPause = CellShows(c, r, NamedTiles.Floor, Mon(orc).TileID);
    // The view reached the screen as composed.
    onScreenInPause = true;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (Display.PrimarySurface.At(173 + (c - 1) * 32 + x, 119 + (r - 1) * 32 + y) !=
            Display.BackBuffer.At((c - 1) * 32 + x, (r - 1) * 32 + y))
          onScreenInPause = false;
  };
  ScrollFx.SpellRange = 12;
  ScrollFx.DetectInvisibleOnly = true;
  Run(Effect::DetectMonsters);
  ScrollFx.DetectInvisibleOnly = false;
  sys->onSleep = nullptr;
  EXPECT_TRUE(shownInPause);
  EXPECT_TRUE(onScreenInPause);

  // A fresh view of the square, which is now seen.
  MakePlayfield();
  EXPECT_TRUE(CellShows(c, r, NamedTiles.Floor)) << "the square stays known, the monster goes unseen again";
}

// A lit view holding a secret door, two floor traps, a chest with a primed
// trap, a disarmed chest and an untrapped one; a third floor trap lies out
// of view.
class TrapMarkerTest : public DetectionTest {
 protected:
  void SetUp() override {
    DetectionTest::SetUp();
    // Every square is seen and the view is drawn before any marker, so before_ holds the plain
    // cells the markers are compared against.
    MarkSeenRect(1, 1, 128, 80);
    Level.LevelMap(55, 33).TileID = NamedTiles.SecretDoor;
    Level.LevelMap(60, 35).TrapKind = 3;
    Level.LevelMap(70, 45).TrapKind = 5;
    // Column 30 lies left of the view's first column, 53.
    Level.LevelMap(30, 40).TrapKind = 1;
    Chest(66, 38, "Poison Gas", "Primed");
    Chest(62, 42, "Poison Gas", "Disarmed");
    // A chest with neither trap nor state.
    Chest(58, 44, "", "");
    MakePlayfield();
    // Taken before Quiet, so the corner patch is not in it.
    before_ = Display.BackBuffer;
    Quiet();
  }
  static void Chest(int x, int y, const char* trap, const char* state) {
    LevelObject& o = Obj(AddFixtureObject("Chest", x, y));
    o.TrapName = trap;
    o.TrapState = state;
  }
  // Each square in view, with the marker it gets.
  struct Expect {
    int x, y;
    std::optional<int16_t> marker;
  };
  // The door gets its marker only from finding, not from locating. The primed chest gets a trap
  // marker; the disarmed and untrapped chests get none, and neither does the square (64, 41) just
  // below the player.
  std::vector<Expect> Marks(bool doors) const {
    return {{55, 33, doors ? std::optional<int16_t>(NamedTiles.DetectDoor) : std::nullopt},
            {60, 35, NamedTiles.DetectTrap},
            {70, 45, NamedTiles.DetectTrap},
            {66, 38, NamedTiles.DetectTrap},
            {62, 42, std::nullopt},
            {58, 44, std::nullopt},
            {64, 41, std::nullopt}};
  }
  ::testing::AssertionResult ShowsMarks(bool doors) const {
    // Stops at the first square whose cell differs and adds that square to the failure message.
    for (const Expect& e : Marks(doors)) {
      ::testing::AssertionResult r = CellIs(before_, Column(e.x), Row(e.y), e.marker);
      if (!r) return r << " at square (" << e.x << "," << e.y << ")";
    }
    return ::testing::AssertionSuccess();
  }
  Surface before_;
};

TEST_F(TrapMarkerTest, FindingFlashesEveryMarkerWithItsOwnSoundAndChangesNothing) {
  bool marked = false;
  // The markers are checked during the single 1000 ms pause; afterwards the view is redrawn
  // without them.
  sys->onSleep = [&](uint32_t) { marked = ShowsMarks(true); };
  Run(Effect::FindHiddenTrapsDoors);
  sys->onSleep = nullptr;
  EXPECT_TRUE(marked);
  EXPECT_EQ(TimesPlayed("Detected"), 4) << "a door and three traps";
  EXPECT_EQ(sys->played.size(), 4u);
  EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{1000});
  // The markers are gone, and the door and the traps are as they were.
  EXPECT_TRUE(Redrawn());
  for (const Expect& e : Marks(true)) EXPECT_TRUE(CellIs(before_, Column(e.x), Row(e.y), std::nullopt));
  EXPECT_EQ(Level.LevelMap(55, 33).TileID, NamedTiles.SecretDoor);
  EXPECT_EQ(Level.LevelMap(60, 35).TrapKind, 3);
  EXPECT_EQ(Obj(1).TrapState, "Primed");
  EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(TrapMarkerTest, LocatingMarksTheTrapsWithOneSoundAndLeavesThemForTheNextRedraw) {
  // Locating keys the trap markers straight onto the back buffer with a single sound, and neither
  // pauses nor redraws.
  Run(Effect::LocateTraps);
  EXPECT_TRUE(ShowsMarks(false));
  EXPECT_EQ(TimesPlayed("Detected"), 1);
  EXPECT_EQ(sys->played.size(), 1u);
  EXPECT_TRUE(sys->sleeps.empty());
  EXPECT_FALSE(Redrawn());
}

TEST_F(TrapMarkerTest, LocatingNothingIsSilent) {
  // With both floor traps gone and the primed chest disarmed, nothing in view is trapped. No sound
  // plays, no cell changes, and the secret door is not marked either.
  Level.LevelMap(60, 35).TrapKind = 0;
  Level.LevelMap(70, 45).TrapKind = 0;
  Obj(1).TrapState = "Disarmed";
  Run(Effect::LocateTraps);
  EXPECT_TRUE(sys->played.empty());
  for (const Expect& e : Marks(false)) EXPECT_TRUE(CellIs(before_, Column(e.x), Row(e.y), std::nullopt));
}

TEST_F(DetectionTest, AViewOverhangingTheMapIsReadOnlyWhereItLiesOnTheMap) {
  OpenLevel(124, 76);
  MarkSeenRect(1, 1, 128, 80);
  Level.LevelMap(128, 80).TrapKind = 2;
  MakePlayfield();
  // A window left over the map's corner, with stale tiles in every cell: 9
  // columns by 11 rows of it are map.
  View.ViewLeft = 120;
  View.ViewRight = 144;
  View.ViewTop = 70;
  View.ViewBottom = 89;
  // Every cell holds a stale secret door tile. Finding plays once for each of the 99 on-map cells
  // and once more for the trap, 100 in all, while off-map cells such as (10, 1) and (1, 12) stay
  // unmarked.
  for (auto& column : View.ViewTiles) column.fill(NamedTiles.SecretDoor);
  const Surface before = Display.BackBuffer;

  Run(Effect::LocateTraps);
  EXPECT_TRUE(CellIs(before, 9, 11, NamedTiles.DetectTrap));
  EXPECT_TRUE(CellIs(before, 10, 11, std::nullopt));
  EXPECT_EQ(TimesPlayed("Detected"), 1);

  Quiet();
  bool beyondUnmarked = false;
  sys->onSleep = [&](uint32_t) {
    beyondUnmarked = CellIs(before, 10, 1, std::nullopt) && CellIs(before, 1, 12, std::nullopt);
  };
  Run(Effect::FindHiddenTrapsDoors);
  sys->onSleep = nullptr;
  EXPECT_TRUE(beyondUnmarked);
  EXPECT_EQ(TimesPlayed("Detected"), 9 * 11 + 1);
  // The redraw after it shows nothing but black beyond the map.
  EXPECT_TRUE(CellShows(10, 1, NamedTiles.Black));
  // The redraw sets the off-map tile entries to 0.
  EXPECT_EQ(View.ViewTiles[10][1], 0);
}

TEST_F(DetectionTest, EvilMonstersInTheViewAreMarkedAndAnnounced) {
  struct Case {
    const char* what;
    const char* def;
    int dx, dy;
    bool marked;
  };
  // A definition holding HSE, in either case, marks a monster as evil; HSU does not. Cell (1, 1)
  // is 11 left of and 9 above the player, while 14 to the right falls past the view's last column.
  const Case cases[] = {
      {"evil in view", "HSE,CSI", 3, 3, true},
      {"written small, in the view's corner", "hlw,hse", -11, -9, true},
      {"not evil", "HSU", 2, 0, false},
      {"evil just beyond the view", "HSE", 14, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenLevel(kPX, kPY);
    Mon(AddFixtureMonster("Orc", kPX + c.dx, kPY + c.dy)).Def = c.def;
    MakePlayfield();
    Quiet();
    Run(Effect::DetectEvil);
    EXPECT_EQ(Seen(kPX + c.dx, kPY + c.dy), c.marked ? 1 : 0);
    EXPECT_EQ(MessagesShownInColour(),
              c.marked ? (std::vector<std::string>{">The end of the staff lights up with a pale green light.|Red",
                                                   ">You sense the presence of evil creatures.|Red"})
                       : std::vector<std::string>{});
    EXPECT_EQ(TimesPlayed("EventLow"), c.marked ? 1 : 0);
    EXPECT_EQ(sys->played.size(), c.marked ? 1u : 0u);
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{200});
  }
}

TEST_F(DetectionTest, TheLocationStaffsPlotTheirDotsUntilTheMiniMapIsRepainted) {
  struct Thing {
    const char* type;
    int x, y;
    bool chests, objects;  // plotted by ShowChestsOnMap, by ShowObjectsOnMap
  };
  // The treasure staff plots chests only. The object staff plots potions, poles and amulets, but
  // not gold, food or chests.
  const Thing things[] = {
      {"Chest", 30, 20, true, false},  {"Potion", 50, 30, false, true}, {"Pole", 90, 60, false, true},
      {"Amulet", 100, 10, false, true}, {"Gold", 40, 50, false, false}, {"Food", 20, 70, false, false},
  };
  for (const Thing& t : things) Obj(AddFixtureObject("Dagger (Bodkin)", t.x, t.y)).Type = t.type;
  // A disarmed chest is still a chest; a taken one is nowhere.
  const int disarmed = AddFixtureObject("Chest", 110, 40);
  Obj(disarmed).Type = "Chest";
  Obj(disarmed).TrapName = "Poison Gas";
  Obj(disarmed).TrapState = "Disarmed";
  LevelObject& taken = Obj(AddFixtureObject("Chest", 5, 5));
  taken.Type = "Chest";
  taken.LevelX = taken.LevelY = 0;

  const Pixel gold = kTreasureDot.ToPixel();
  // A dot is a 2 by 2 block of one colour; anything else returns a value taken as no dot.
  const auto dot = [](int x, int y) {
    const Surface& pic = MiniMapPicture();
    const Pixel p = pic.At(x, y);
    const bool square = pic.At(x + 1, y) == p && pic.At(x, y + 1) == p && pic.At(x + 1, y + 1) == p;
    return square ? p : Pixel{0xFFFFFFFF};
  };
  // The taken chest sits at (0, 0), so an unchanged corner pixel shows it was not plotted.
  const Pixel corner = MiniMapPicture().At(0, 0);
  for (Effect e : {Effect::ShowChestsOnMap, Effect::ShowObjectsOnMap}) {
    SCOPED_TRACE(std::string(EffectName(e)));
    MakePlayfield();
    Run(e);
    for (const Thing& t : things) {
      SCOPED_TRACE(t.type);
      const bool plotted = e == Effect::ShowChestsOnMap ? t.chests : t.objects;
      EXPECT_EQ(dot(t.x, t.y) == gold, plotted);
    }
    // The disarmed chest is plotted by the treasure staff only.
    EXPECT_EQ(dot(110, 40) == gold, e == Effect::ShowChestsOnMap);
    EXPECT_EQ(MiniMapPicture().At(0, 0), corner);
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_TRUE(sys->played.empty());
  }
  // Repainting the mini-map drops the dots.
  MakePlayfield();
  EXPECT_EQ(MiniMapPicture().At(30, 20), kMiniMapBackground.ToPixel());
}

TEST_F(DetectionTest, StairsArePlottedOnSquaresNeverSeenUntilTheNextRedraw) {
  Level.LevelMap(100, 70).TileID = NamedTiles.StairsDown;
  Level.LevelMap(10, 5).TileID = NamedTiles.StairsUp;
  Level.LevelMap(40, 60).TileID = NamedTiles.StairsUp;
  // Only this staircase has been seen.
  Level.LevelMap(40, 60).Seen = 1;
  MakePlayfield();
  const Surface& pic = MiniMapPicture();
  // An unseen staircase starts out absent from the mini-map.
  ASSERT_EQ(pic.At(100, 70), kMiniMapBackground.ToPixel());
  Run(Effect::ShowStairsOnMap);
  struct Stair {
    int x, y;
    Color colour;
  };
  for (const Stair& s : {Stair{100, 70, kStairsDownDot}, Stair{10, 5, kStairsUpDot}, Stair{40, 60, kStairsUpDot}}) {
    SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
    // d from 0 to 3 walks the 2 by 2 dot at offsets (0, 0), (1, 0), (0, 1) and (1, 1).
    for (int d = 0; d < 4; ++d) EXPECT_EQ(MiniMapPicture().At(s.x + d % 2, s.y + d / 2), s.colour.ToPixel());
  }
  MakePlayfield();
  EXPECT_EQ(MiniMapPicture().At(100, 70), kMiniMapBackground.ToPixel());
  EXPECT_EQ(MiniMapPicture().At(10, 5), kMiniMapBackground.ToPixel());
  EXPECT_EQ(MiniMapPicture().At(40, 60), kStairsUpDot.ToPixel()) << "a seen staircase is the mini-map's own";
}

}  // namespace
}  // namespace vx
