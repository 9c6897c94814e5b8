// The pack keys through the dispatcher: the inventory screen opened in each
// mode, its cursor, Space handing the row to the mode and Esc closing it;
// the get command. The screen is read through its control model, and once
// by its pixels.
#include <optional>
#include <string>
#include <vector>

#include "command_test.h"
#include "core/windows.h"
#include "kit/list_look.h"
#include "magic/flags.h"
#include "kit/scripted_random.h"
#include "platform/display.h"
#include "platform/ui.h"
#include "player/cells.h"
#include "player/inventory_window.h"
#include "player/pack.h"
#include "player/pack_commands.h"
#include "player/pack_fixture.h"
#include "player/screens.h"
#include "player/pack_screen.h"

namespace vx {
namespace {

// These tests press pack keys through the dispatcher and read the outcome from the inventory
// window's controls, the command state, two call logs and, in one test, the composed screen
// pixels. SetUp sets up both logs and points the monsters' turn hook at both of them, so each test
// can tell whether a turn ran and whether the dispatcher or the pack ran it. SetUp also sets the
// key timer to its play rate and the carry limit to 20. TearDown clears the pack log after the
// base teardown. The static helpers name the list and prompt controls, and ExpectClosed checks
// every trace an open screen leaves.
class PackKeysTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    RecordPackCalls();
    // One monsters' turn for the dispatcher and the pack: noted in both logs.
    MonstersTurn = [] {
      Record("LevelObjects");
      RecordPack("LevelObjects");
    };
    RecordLabels();
    ItemIcons.Keys = ShippedIconKeys();
    // Each test starts at the play key rate. Opening the screen switches it to kTimer1Pack, and
    // closing must restore it, which ExpectClosed checks.
    MainTimers().Timer1.SetInterval(kTimer1Play);
    Player.MaxWeight = 20;
    // Starts the played list empty, so no earlier entry is left in it.
    sys->played.clear();
  }
  void TearDown() override {
    CommandTest::TearDown();
    // The pack log is cleared after the base teardown, so no test's pack calls carry into the next
    // test.
    PackRecord().clear();
  }

  static Window& Screen() { return InventoryWindow(); }
  static Control& List() { return InventoryWindow()["CurInv"]; }
  static std::string Prompt() { return InventoryWindow()["SpecOp"].Caption; }
  static uint32_t KeyRate() { return MainTimers().Timer1.Interval(); }
  // Holds while any of the eight item-choosing modes is set. GetMode is not one of them, so the
  // get command's state never counts here.
  static bool AnyPackMode() {
    const CommandState& c = Cmd;
    return c.DropMode() || c.EatMode() || c.QuaffMode() || c.ReadMode() || c.WieldMode() || c.TakeOffMode() ||
           c.IdentifyMode() || c.RemoveCurseMode();
  }
  // Carries n food rows named Item 1 to Item n, with keys from 101 upward; n = 3 gives keys 101,
  // 102 and 103.
  static void CarryRows(int n) {
    for (int i = 1; i <= n; ++i) CarryItem("Item " + std::to_string(i), "Item " + std::to_string(i), "Food",
                                           std::to_string(100 + i));
  }
  // Checks every trace a closed screen must leave: flag and window off, no mode set, an empty
  // prompt and the play key rate back. The why text labels the case in the failure output.
  void ExpectClosed(const std::string& why) {
    EXPECT_FALSE(Screens.InventoryOpen) << why;
    EXPECT_FALSE(Screen().Visible) << why;
    EXPECT_FALSE(AnyPackMode()) << why;
    EXPECT_EQ(Prompt(), "") << why;
    EXPECT_EQ(KeyRate(), kTimer1Play) << why;
  }
};

// One pack key with the mode flag it should set and the place its question appears. Each row of
// the table fills exactly one of message and prompt.
struct ModeKey {
  const char* key;
  std::optional<PendingCommand> flag;  // none: the plain view
  const char* message;       // in the message window, or ""
  const char* prompt;        // in SpecOp, or ""
};
const ModeKey kModeKeys[] = {
    {"DIK_I", std::nullopt, ">Inventory - view - Esc/Spacebar to exit", ""},
    {"DIK_D", PendingCommand::Drop, ">Which item to drop ?", ""},
    {"DIK_E", PendingCommand::Eat, "", "EAT - Which item ?"},
    {"DIK_Q", PendingCommand::Quaff, "", "QUAFF - Which item ?"},
    {"DIK_R", PendingCommand::Read, "", "READ - Which scroll ?"},
    {"DIK_W", PendingCommand::Wield, ">Wear/Wield which item ?", ""},
};

// Each key is tried with an empty pack and then with one apple. Everything an earlier press may
// have changed is reset by hand first, so each case starts from a closed screen and empty logs.
TEST_F(PackKeysTest, EachKeyOpensTheScreenInItsModeAndAnEmptyPackRefusesOnlyDropAndEat) {
  for (bool empty : {true, false}) {
    for (const ModeKey& m : kModeKeys) {
      SCOPED_TRACE(std::string(m.key) + (empty ? " with an empty pack" : ""));
      EmptyPack();
      ResetCommandCells();
      Screens.InventoryOpen = false;
      HideWindow(Screen());
      Screen()["SpecOp"].Caption = "";
      Messages = MessageState{};
      Recorded().clear();
      sys->pointerClip = {};
      MainTimers().Timer1.SetInterval(kTimer1Play);
      if (!empty) CarryItem("Apple", "Apple", "Food", "1");
      Press(m.key);
      EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
      // Only drop and eat check the pack before opening; the view, quaff, read and wield open even
      // when nothing is carried.
      const bool refused = empty && (m.flag == PendingCommand::Drop || m.flag == PendingCommand::Eat);
      if (refused) {
        EXPECT_FALSE(Screens.InventoryOpen);
        EXPECT_FALSE(Screen().Visible);
        EXPECT_FALSE(AnyPackMode());
        EXPECT_EQ(LastMessage(), m.flag == PendingCommand::Drop ? ">But you have nothing to drop !"
                                                                 : ">But you have no food !");
        continue;
      }
      EXPECT_TRUE(Screens.InventoryOpen);
      EXPECT_TRUE(Screen().Visible);
      EXPECT_TRUE(Screen().TopMost);
      // The window and the pointer clip share one rectangle, and the pointer is put at 512,384,
      // the middle of a 1024 by 768 screen.
      EXPECT_EQ(Screen().Place, (Rect{172, 119, 925, 754}));
      EXPECT_EQ(sys->pointerClip, (Rect{172, 119, 925, 754}));
      EXPECT_EQ(sys->pointerX, 512);
      EXPECT_EQ(sys->pointerY, 384);
      EXPECT_EQ(KeyRate(), kTimer1Pack);
      if (m.flag) {
        EXPECT_TRUE(Cmd.Pending.Has(*m.flag));
      }
      EXPECT_EQ(LastMessage(), m.message);
      EXPECT_EQ(Prompt(), m.prompt);
      EXPECT_EQ(List().Rows.size(), empty ? 0u : 1u);

      // Up, down and Space choose nothing in an empty list; Space closes the view.
      if (!empty) continue;
      Press("DIK_DOWN");
      Press("DIK_UP");
      EXPECT_EQ(List().Selected, 0);
      Press("DIK_SPACE");
      EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
      // With nothing chosen, a mode keeps the screen open and waiting, so the open flag matches
      // whether the case has a flag at all.
      EXPECT_EQ(Screens.InventoryOpen, m.flag.has_value());
      if (m.flag) {
        EXPECT_TRUE(Cmd.Pending.Has(*m.flag)) << "the mode still waits for an item";
      }
      // No row was handed to any mode, so the pack logged no call.
      EXPECT_TRUE(PackRecord().empty());
    }
  }
}

TEST_F(PackKeysTest, AReadingPlayerMustSeeAndAnOpenScreenIsNotOpenedAgain) {
  CarryItem("Scroll", "Scroll of Light", "Scroll", "1");
  Player.BlindTurns = 3;
  // Reading while blind is refused before the screen opens.
  Press("DIK_R");
  EXPECT_EQ(LastMessage(), ">You can't ! You're blind !");
  EXPECT_FALSE(Screens.InventoryOpen);
  Player.BlindTurns = 0;

  Press("DIK_I");
  // The log is cleared so that any message printed by a repeated key would show up.
  Messages = MessageState{};
  // With the screen already open, a mode key neither sets its mode nor prints its question.
  for (const char* key : {"DIK_I", "DIK_E", "DIK_D"}) {
    Press(key);
    EXPECT_FALSE(AnyPackMode()) << key;
    EXPECT_TRUE(MessagesShown().empty()) << key;
  }
  EXPECT_TRUE(Screens.InventoryOpen);
}

TEST_F(PackKeysTest, TheCursorWrapsAtBothEndsAndKeepsTheRowInView) {
  CarryRows(20);
  Press("DIK_I");
  ASSERT_EQ(List().Selected, 1);
  // Up from row 1 wraps to row 20, and the list scrolls so that TopRow plus the visible rows
  // covers row 20.
  Press("DIK_UP");
  EXPECT_EQ(List().Selected, 20);
  EXPECT_EQ(PackScreen.InvRow, 20);
  EXPECT_GT(List().TopRow, 1) << "the last row is scrolled into view";
  EXPECT_LE(List().TopRow, 20);
  EXPECT_GE(List().TopRow + List().VisibleRows() - 1, 20);
  // Numpad 2 and 8 move like Down and Up. Down from row 20 wraps to row 1 and scrolls back to the
  // top.
  Press("DIK_NUMPAD2");
  EXPECT_EQ(List().Selected, 1);
  EXPECT_EQ(List().TopRow, 1);
  Press("DIK_NUMPAD2");
  Press("DIK_DOWN");
  EXPECT_EQ(List().Selected, 3);
  Press("DIK_NUMPAD8");
  EXPECT_EQ(List().Selected, 2);
  EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
  // Left, right and the diagonals do nothing while the screen is open.
  for (const char* key : {"DIK_LEFT", "DIK_RIGHT", "DIK_NUMPAD7", "DIK_NUMPAD3"}) {
    Press(key);
    EXPECT_EQ(List().Selected, 2) << key;
    // The player stays in the fixture's column 60, so these keys neither moved the cursor nor the
    // player.
    EXPECT_EQ(Player.PlayerX, 60) << key;
  }
}

// A pack longer than the list's box: each row the cursor reaches shows
// whole with the rows scrolled under it, and the scroll bar stands beside
// them; a pack the box holds has none.
TEST_F(PackKeysTest, TheCursorsRowShowsWholeAndABarShowsRowsBeyond) {
  for (int rows : {20, 13}) {
    SCOPED_TRACE(rows);
    EmptyPack();
    Screens.InventoryOpen = false;
    CarryRows(rows);
    Press("DIK_I");
    const Control& list = List();
    // shown is the number of whole rows that fit below the header row.
    const int header = list.RowHeight, shown = (list.Height - header) / list.RowHeight;
    // The loop goes one step past the last row, so the final Down wraps; with 13 rows, step 14
    // gives (13 % 13) + 1 = 1.
    for (int row = 1; row <= rows + 1; ++row) {
      const int selected = (row - 1) % rows + 1;
      if (row > 1) Press("DIK_DOWN");
      const ListLook look = LookAtList(Screen(), list);
      ASSERT_EQ(list.Selected, selected);
      // The list's top row is max(1, selected - shown + 1), and the band sits that many rows below
      // it under the header. With shown = 10 and row 12 selected, the top row is 3 and the band
      // lies at header + 9 rows, the last whole row.
      EXPECT_EQ(look.BandTop, header + (selected - std::max(1, selected - shown + 1)) * list.RowHeight) << selected;
      EXPECT_EQ(look.BandHeight, list.RowHeight) << selected;
      EXPECT_EQ(look.ScrollBar, rows > shown) << selected;
    }
    // Esc closes the screen, so the next round's press opens it fresh.
    Press("DIK_ESC");
  }
}

TEST_F(PackKeysTest, TheValueColumnNarrowsFromFifteenRowsInTheView) {
  for (int rows : {14, 15, 22}) {
    SCOPED_TRACE(rows);
    EmptyPack();
    Screens.InventoryOpen = false;
    CarryRows(rows);
    Press("DIK_I");
    ASSERT_EQ(List().Columns.size(), 3u);
    EXPECT_EQ(List().Columns[0].Header, "Item ");
    EXPECT_EQ(List().Columns[1].Header, "GP");
    // 14 and 15 rows straddle the edge: the GP column is 48 wide from 15 rows up and 64 wide below
    // that.
    EXPECT_EQ(List().Columns[1].Width, rows >= 15 ? 48 : 64);
    EXPECT_EQ(List().Columns[2].Width, 0) << "the key column is hidden";
    Press("DIK_ESC");
  }
}

TEST_F(PackKeysTest, EscClosesTheScreenInEveryModeAndEndsATurn) {
  for (const ModeKey& m : kModeKeys) {
    SCOPED_TRACE(m.key);
    EmptyPack();
    CarryItem("Apple", "Apple", "Food", "1");
    Recorded().clear();
    Press(m.key);
    ASSERT_TRUE(Screens.InventoryOpen);
    Press("DIK_ESC");
    ExpectClosed(m.key);
    // Unlike Space, Esc ends a turn through the dispatcher, and the monsters act exactly once in
    // it.
    EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
    EXPECT_EQ(CountOf("LevelObjects"), 1) << "the monsters act in the turn Esc ends";
    EXPECT_EQ(CurInv.Count(), 1) << "nothing is used";
  }
}

TEST_F(PackKeysTest, IdentifyThenEscKeepsTheScrollAndLeavesNoModeBehind) {
  CarryItem("Scroll", "Scroll of Identify", "Scroll", "1");
  CarryItem("Red Potion", "Red Potion of Water", "Potion", "2");
  // Reading the identify scroll in row 1 switches to identify mode and keeps the screen open.
  Press("DIK_R");
  Press("DIK_SPACE");
  ASSERT_TRUE(Cmd.IdentifyMode());
  EXPECT_TRUE(Screens.InventoryOpen);
  EXPECT_EQ(Prompt(), "*IDENTIFY* - Which Item ?");
  Press("DIK_ESC");
  ExpectClosed("identify ended by Esc");
  // The scroll is still carried because Esc cancelled before it was used.
  ASSERT_EQ(CurInv.Count(), 2);
  EXPECT_EQ(CurInv.Row(1)->Text, "Scroll");

  // A later quaff of the potion in row 2 must run as a quaff and not be taken for an identify
  // choice.
  Press("DIK_Q");
  Press("DIK_DOWN");
  Press("DIK_SPACE");
  EXPECT_EQ(PackRecord(), (std::vector<std::string>{"LevelObjects", "LevelObjects"}))
      << "only the turn Esc ended and the quaff's ran: nothing was identified";
  ASSERT_EQ(CurInv.Count(), 1);
  EXPECT_EQ(CurInv.Row(1)->Text, "Scroll");
  EXPECT_EQ(Inventory[1].Name, "Scroll");
}

TEST_F(PackKeysTest, SpaceHandsTheRowToItsModeAndTheTimeTakingOnesGiveTheMonstersATurn) {
  struct Case {
    const char* key;
    const char* shown;
    const char* full;
    const char* type;
    std::vector<std::string> calls;
    bool usedUp;
    bool stillOpen;
  };
  // Each case carries an apple in row 1 and the tested item in row 2, and Down then Space chooses
  // row 2. calls is the expected pack log, usedUp tells whether row 2 left the pack, and stillOpen
  // tells whether the screen stays up.
  const Case cases[] = {
      {"DIK_Q", "Red Potion", "Red Potion of Water", "Potion", {"LevelObjects"}, true, false},
      {"DIK_E", "Bread", "Bread", "Food", {"LevelObjects"}, true, false},
      {"DIK_W", "Sabre", "Sabre", "Sword", {"ProcessWield", "LevelObjects"}, false, false},
      {"DIK_D", "Sabre", "Sabre", "Sword", {"LevelObjects"}, true, false},
      {"DIK_R", "Scroll", "Scroll of Light", "Scroll", {"LightArea"}, true, false},
      {"DIK_R", "Scroll", "Scroll of Recharging", "Scroll", {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.full);
    EmptyPack();
    Level.LevelObjectList.resize(1);
    Level.NextObjectIndex = 1;
    RecordPackCalls();
    Recorded().clear();
    CarryItem("Apple", "Apple", "Food", "1");
    CarryItem(c.shown, c.full, c.type, "2");
    List().Selected = 1;  // as an earlier opening may have left it
    Press(c.key);
    Press("DIK_DOWN");
    if (std::string(c.key) == "DIK_E") {
      // The scripted values last only for this block.
      ScriptedRandom dice{1, 1, 1, 1};  // only eating rolls dice
      Press("DIK_SPACE");
    } else {
      Press("DIK_SPACE");
    }
    EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn) << "Space ends no turn of its own";
    EXPECT_EQ(Recorded(), std::vector<std::string>{}) << "no end-of-turn block";
    EXPECT_EQ(PackRecord(), c.calls);
    // Wielding keeps the sabre in the pack; recharging logs nothing, keeps its scroll and leaves
    // the screen open.
    EXPECT_EQ(CurInv.Count(), c.usedUp ? 1 : 2);
    EXPECT_EQ(CurInv.Row(1)->Text, "Apple") << "the chosen row, not another, was used";
    EXPECT_EQ(Screens.InventoryOpen, c.stillOpen);
    if (!c.stillOpen) ExpectClosed(c.full);
  }
}

TEST_F(PackKeysTest, AChosenItemIsIdentifiedAndTheScrollCrumbles) {
  CarryItem("Scroll", "Scroll of Identify", "Scroll", "1");
  CarryItem("Red Potion", "Red Potion of Water", "Potion", "2");
  Press("DIK_R");
  Press("DIK_SPACE");
  // In identify mode, Down moves to the potion in row 2 and Space identifies it.
  Press("DIK_DOWN");
  Messages = MessageState{};
  const uint64_t before = sys->now;
  Press("DIK_SPACE");
  EXPECT_EQ(PackRecord(), std::vector<std::string>{"IdentifyItem"});
  EXPECT_EQ(SelectedInvRow, 2);
  // Identifying advances the system clock by at least 2000.
  EXPECT_GE(sys->now - before, 2000u);
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">The Scroll of Identify crumbles to dust..."});
  EXPECT_FALSE(Cmd.IdentifyMode());
  EXPECT_TRUE(Screens.InventoryOpen) << "the player closes the screen";
  EXPECT_EQ(Prompt(), "");
}

TEST_F(PackKeysTest, TheRemoveCurseSpellUsesNoScrollAndEndsWithItsChoice) {
  CarryItem("Sabre", "Sabre", "Sword", "1");
  Press("DIK_I");
  // The spell's mode is set directly on an open view screen, not through a key.
  MagicFx.RemoveCurseBySpell = true;
  Cmd.Pending.Set(PendingCommand::RemoveCurse);
  Messages = MessageState{};
  Press("DIK_SPACE");
  // Space hands the selected sabre to the spell, which logs one uncurse call.
  EXPECT_EQ(PackRecord(), std::vector<std::string>{"UncurseItem"});
  EXPECT_TRUE(MessagesShown().empty()) << "no scroll crumbles";
  EXPECT_FALSE(Cmd.RemoveCurseMode());
  EXPECT_FALSE(MagicFx.RemoveCurseBySpell);

  // Esc while the spell waits for its item ends the choice; a scroll read
  // later is the scroll's again.
  MagicFx.RemoveCurseBySpell = true;
  Cmd.Pending.Set(PendingCommand::RemoveCurse);
  Press("DIK_ESC");
  EXPECT_FALSE(Cmd.RemoveCurseMode());
  EXPECT_FALSE(MagicFx.RemoveCurseBySpell);
}

TEST_F(PackKeysTest, TheSelectionStaysBetweenOpeningsButDropStartsOnTheFirstRow) {
  CarryRows(4);
  Press("DIK_Q");
  // Up from row 1 wraps to row 4. Esc keeps that selection for wield, but drop starts again at row
  // 1 and resets InvRow with it.
  Press("DIK_UP");
  Press("DIK_ESC");
  Press("DIK_W");
  EXPECT_EQ(List().Selected, 4);
  Press("DIK_ESC");
  Press("DIK_D");
  EXPECT_EQ(List().Selected, 1);
  EXPECT_EQ(PackScreen.InvRow, 1);
}

TEST_F(PackKeysTest, DOnADownStaircaseIsNoDrop) {
  CarryItem("Apple", "Apple", "Food", "1");
  // The player's own square at 60,40 becomes a down staircase, where D sets no drop mode and opens
  // nothing.
  Put(60, 40, NamedTiles.StairsDown, "Stairs", true);
  Press("DIK_D");
  EXPECT_FALSE(Cmd.DropMode());
  EXPECT_FALSE(Screens.InventoryOpen);
}

TEST_F(PackKeysTest, GetAsksForADirectionThenTakesTheObject) {
  // The get command is given the real GetInDirection as its call.
  Calls.GetInDirection = GetInDirection;
  // The apple lies at 61,41, down and right of the player, the square that Numpad 3 names.
  LayObject(61, 41, "Apple", "Apple", "Food");
  Press("DIK_G");
  EXPECT_EQ(LastMessage(), ">Get - Direction ? ");
  EXPECT_TRUE(Cmd.GetMode());
  {
    // The scripted rolls last only for this press and decide the item key that is checked below.
    ScriptedRandom key{5, 500};
    Press("DIK_NUMPAD3");
  }
  EXPECT_FALSE(Cmd.GetMode());
  EXPECT_TRUE(Cmd.DirectionReady());
  ASSERT_EQ(CurInv.Count(), 1);
  EXPECT_EQ(CurInv.Row(1)->Text, "Apple");
  EXPECT_EQ(Inventory[1].ItemKey, "505");
  EXPECT_EQ(LastMessage(), ">You pick up the Apple");
  EXPECT_EQ(PackRecord(), std::vector<std::string>{"LevelObjects"});
  EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn) << "the get command ran the monsters' turn itself";
}

TEST_F(PackKeysTest, TheScreenShowsTheSelectedRowWithItsIconOverThePlayField) {
  // Loads the real icon sheet from the media folder in the source tree.
  Display.MediaFolder = std::string(VEXHOLM_SOURCE_DIR) + "/media";
  LoadItemIcons();
  CarryItem("Apple", "Apple", "Food", "1");
  CurInv.Row(1)->Icon = CurInv.Row(1)->SmallIcon = "Apple";
  CarryItem("Bread", "Bread", "Food", "2");
  CurInv.Row(2)->Icon = CurInv.Row(2)->SmallIcon = "Bread";
  Press("DIK_E");
  Press("DIK_DOWN");
  // Composes the whole 1024 by 768 screen from the primary surface and its clipper into a fresh
  // surface.
  Surface screen(1024, 768, 0);
  ComposeScreen(screen, Display.PrimarySurface, Display.ScreenClipper);

  const Control& list = List();
  // 172 and 119 are the window's left and top as placed on opening, and rowTop skips the header
  // row.
  const int left = 172 + list.Left, rowTop = 119 + list.Top + list.RowHeight;  // under the headers
  const Pixel band = RGBPixel(0, 0, 128);
  // Row 2 is selected: its band runs past the text to the list's right edge.
  EXPECT_EQ(screen.At(left + list.Width - 3, rowTop + list.RowHeight + list.RowHeight / 2), band);
  // At the same column, row 1 is not painted in the band colour.
  EXPECT_NE(screen.At(left + list.Width - 3, rowTop + list.RowHeight / 2), band);
  // Each row's icon is its picture from the sheet, with the key colour clear.
  const ImageList& icons = ItemIcons.Pictures;
  for (int row = 1; row <= 2; ++row) {
    const Rect src = icons.Keys.at(row == 1 ? "Apple" : "Bread");
    int same = 0, opaque = 0;
    // Counts each pixel of the 32 by 32 picture that is not the key colour 0,0,255, and how many
    // of them match the screen at the row's icon spot one pixel inside the list.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const Pixel p = icons.Sheet.At(src.Left + x, src.Top + y);
        if (p == RGBPixel(0, 0, 255)) continue;
        ++opaque;
        same += screen.At(left + 1 + x, rowTop + (row - 1) * list.RowHeight + y) == p;
      }
    // More than 100 opaque pixels keeps the match count from passing on an almost empty picture.
    EXPECT_GT(opaque, 100);
    EXPECT_EQ(same, opaque) << "row " << row;
  }
  // The play field shows around the screen's right edge, not under it.
  EXPECT_EQ(screen.At(950, 400), Display.PrimarySurface.At(950, 400));
}

}  // namespace
}  // namespace vx
