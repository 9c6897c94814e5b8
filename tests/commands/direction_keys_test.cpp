/*
 * Drives the direction keys through the fixture's Press and the event pump, and checks what each
 * key does in play. It covers which waiting command, screen or run a direction serves, how list
 * screens wrap their selection, and how a step moves, animates, scrolls the view, reveals rooms
 * and searches. The helpers advance the scripted clock one Timer4 interval at a time and build
 * list controls inside named windows. All tests share global state such as Cmd, Screens, Player
 * and the timers, so loops reset it before each case. A following key is pressed only after
 * FinishAnimation, because keys are not taken while a step animates.
 */
#include "commands/direction.h"

#include "command_test.h"
#include "core/screens.h"
#include "core/windows.h"
#include "magic/spell_book.h"
#include "player/pack_screen.h"
#include "dungeon/doors.h"
#include "platform/ui.h"
#include "player/cells.h"
#include "player/pack.h"
#include "render/light.h"
#include "render/walk.h"
#include "startup/main_window.h"

namespace vx {
namespace {

using DA = DirectionAction;

class DirectionKeyTest : public CommandTest {
 protected:
  // One Timer4 interval on the scripted clock, handled by the event pump.
  void AnimationTick() {
    // Moving the scripted clock forward by exactly one Timer4 interval makes that timer due once
    // when DoEvents pumps, so each call advances the step by one Timer4 tick.
    sys->now += kTimer4Step;
    DoEvents();
  }
  void FinishAnimation() {
    // Stops as soon as StepAnimating clears. The bound of four ticks keeps an animation that never
    // ends from hanging the test, which then fails on its later checks instead.
    for (int i = 0; i < 4 && Steps.StepAnimating; ++i) AnimationTick();
  }
  // Reuses the window when it already exists, so the books and spells lists land in the same
  // spells window. A height of 17 gives the one-row lists the tests use to check scrolling. Rows
  // carry only their text.
  static Control& AddList(const char* window, const char* name, std::vector<std::string> rows, int height = 170) {
    Window* w = FindWindow(window);
    if (!w) w = &CreateWindow(window);
    Control& list = w->Add(name, ControlKind::ListView, 10, 10, 300, height);
    for (auto& text : rows) list.Rows.push_back(ListRow{text, {}, "", "", false});
    return list;
  }
};

// Calls ChooseDirectionAction directly, without pressing keys, to pin down its precedence.
TEST_F(DirectionKeyTest, TheFirstWaitingCommandInTheFixedOrderIsServed) {
  struct Case {
    std::vector<PendingCommand> modes;
    const char* direction;
    DA expected;
    bool afterJam = false;
  };
  using C = PendingCommand;
  const std::vector<C> all = {C::Cast, C::Aim,  C::ScrollAim, C::Get,
                                      C::Disarm, C::Jam, C::Open,     C::Close};
  // Each row's expected action belongs to the earliest of its commands in the order of all; for
  // example, without Cast, Aim wins with ZapWandStaff. With afterJam the search starts at Open, so
  // Jam alone, and even Cast with Jam, fall through to a step, while Jam with Close serves
  // CloseTarget. Run outranks Cast for left and down, but a diagonal skips it and serves Cast, and
  // Run alone under a diagonal steps.
  const Case cases[] = {
      {all, "right", DA::CastSpell},
      {{C::Aim, C::ScrollAim, C::Get, C::Disarm, C::Jam, C::Open, C::Close},
       "upleft", DA::ZapWandStaff},
      {{C::ScrollAim, C::Get, C::Close}, "down", DA::FireAimedScroll},
      {{C::Get, C::Disarm, C::Open}, "left", DA::GetInDirection},
      {{C::Disarm, C::Jam}, "downright", DA::DisarmTrap},
      {{C::Jam, C::Open, C::Close}, "up", DA::SpikeDoor},
      {{C::Open, C::Close}, "up", DA::OpenTarget},
      {{C::Close}, "downleft", DA::CloseTarget},
      {{}, "upright", DA::Step},
      // After a spike the key goes on from the open command.
      {{C::Jam}, "up", DA::Step, true},
      {{C::Jam, C::Close}, "up", DA::CloseTarget, true},
      {{C::Cast, C::Jam}, "up", DA::Step, true},
      // A run waiting for its direction comes first for the straight keys only.
      {{C::Run, C::Cast}, "left", DA::StartRun},
      {{C::Run, C::Cast}, "down", DA::StartRun},
      {{C::Run, C::Cast}, "downleft", DA::CastSpell},
      {{C::Run}, "upright", DA::Step},
  };
  for (const Case& c : cases) {
    // Clears the modes so that those of one row never stay set into the next.
    ResetCommandCells();
    for (auto m : c.modes) Cmd.Pending.Set(m);
    // The direction and the number of waiting modes in the message tell the failing row apart.
    EXPECT_EQ(ChooseDirectionAction(c.direction, c.afterJam), c.expected) << c.direction << " " << c.modes.size();
  }

  // The screens come before every waiting command; the window is the one
  // of the screen that answers.
  struct Screen {
    void (*open)();
    const char* direction;
    DA expected;
    const char* window;
  };
  // Cast and Open are set waiting for every row below, so each row shows that the screen outranks
  // them. With both the shop and the pack open the pack answers. The spells screen takes up and
  // down whether or not its books list has focus, and left and right too.
  const Screen screens[] = {
      {[] { Screens.InventoryOpen = true; }, "up", DA::ScreenUpDown, kInventoryWindow},
      {[] { Screens.InventoryOpen = true; }, "down", DA::ScreenUpDown, kInventoryWindow},
      {[] { Screens.SpellsOpen = true; SpellScreen.BooksFocus = true; }, "down", DA::ScreenUpDown, kSpellsWindow},
      {[] { Screens.SpellsOpen = true; }, "up", DA::ScreenUpDown, kSpellsWindow},
      {[] { Screens.SpellsOpen = true; }, "left", DA::ScreenLeftRight, kSpellsWindow},
      {[] { Screens.SpellsOpen = true; }, "right", DA::ScreenLeftRight, kSpellsWindow},
      {[] { Screens.ShopOpen = true; }, "up", DA::ScreenUpDown, kShopWindow},
      {[] { Screens.ShopOpen = true; Screens.InventoryOpen = true; }, "down", DA::ScreenUpDown, kInventoryWindow},
  };
  for (const Screen& s : screens) {
    ResetCommandCells();
    // The screen flags are wiped as well, so the open flags of one row do not add to the next
    // row's.
    Screens = ScreenFlags{};
    s.open();
    Cmd.Pending.Set(PendingCommand::Cast);
    Cmd.Pending.Set(PendingCommand::Open);
    EXPECT_EQ(ChooseDirectionAction(s.direction), s.expected) << s.direction;
    // Looks up the screen that would receive the key, through the resolver that matches the chosen
    // action, and checks that it names the expected window.
    const vx::Screen* answers = s.expected == DA::ScreenUpDown ? UpDownScreen() : LeftRightScreen();
    ASSERT_NE(answers, nullptr) << s.direction;
    EXPECT_STREQ(answers->Window, s.window) << s.direction;
  }
  // The pack list comes before a waiting run; a waiting run before the
  // spells screen's focus.
  ResetCommandCells();
  Screens = ScreenFlags{};
  Cmd.Pending.Set(PendingCommand::Run);
  Screens.InventoryOpen = true;
  EXPECT_EQ(ChooseDirectionAction("up"), DA::ScreenUpDown);
  // Run stays waiting through both checks because no ResetCommandCells comes between them; only
  // the screens change.
  Screens = ScreenFlags{};
  Screens.SpellsOpen = true;
  EXPECT_EQ(ChooseDirectionAction("left"), DA::StartRun);
}

// Direction waiting alongside the mode makes the key serve that mode. The record shows the action
// with its direction or, for DisarmTrap, the target square: NUMPAD1 from 60,40 gives 59,41, one
// column left and one row down.
TEST_F(DirectionKeyTest, AKeyServesTheWaitingCommandInItsDirection) {
  struct Case {
    PendingCommand mode;
    const char* key;
    std::string call;
    DispatchExit exit;
  };
  const Case cases[] = {
      {PendingCommand::Cast, "DIK_NUMPAD6", "CastSpell right", DispatchExit::NoTurn},
      {PendingCommand::Aim, "DIK_NUMPAD7", "ZapWandStaff upleft", DispatchExit::NoTurn},
      {PendingCommand::ScrollAim, "DIK_DOWN", "FireAimedScroll down", DispatchExit::NoTurn},
      {PendingCommand::Get, "DIK_NUMPAD3", "GetInDirection downright", DispatchExit::NoTurn},
      {PendingCommand::Disarm, "DIK_NUMPAD1", "DisarmTrap 59,41", DispatchExit::NoTurn},
  };
  for (const Case& c : cases) {
    ResetCommandCells();
    Recorded().clear();
    Cmd.Pending.Set(c.mode);
    Cmd.Pending.Set(PendingCommand::Direction);
    // No draws are scripted, since serving a direction for these modes should need none.
    ScriptedRandom none{std::vector<long long>{}};
    Press(c.key);
    EXPECT_EQ(Recorded(), std::vector<std::string>{c.call});
    EXPECT_EQ(Dispatch.Exit, c.exit) << c.key;
    // Serving clears the mode, yet DirectionReady stays true, and the player stays on square 60.
    EXPECT_FALSE(Cmd.Pending.Has(c.mode)) << c.key;
    EXPECT_TRUE(Cmd.DirectionReady()) << c.key;
    EXPECT_EQ(Player.PlayerX, 60) << c.key;
  }
}

// The monsters are held while a spell waits for its direction, so nothing
// else may be done meanwhile: Esc drops the spell at no cost, every other
// key that is no direction is lost.
TEST_F(DirectionKeyTest, ASpellWaitingForItsDirectionTakesOnlyADirectionOrEsc) {
  // NUMPAD5, the wait key, counts here as no direction. The keys that would open the pack, help or
  // spells screens are swallowed too, as the last check shows.
  for (const char* key : {"DIK_I", "DIK_D", "DIK_NUMPAD5", "DIK_F1", "DIK_SPACE", "DIK_M", "DIK_A"}) {
    SCOPED_TRACE(key);
    ResetCommandCells();
    Recorded().clear();
    Cmd.Pending.Set(PendingCommand::Cast);
    SpellFx.CurrentEffect = "Magic Missile";
    ScriptedRandom none{std::vector<long long>{}};
    Press(key);
    EXPECT_TRUE(Recorded().empty());
    EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
    EXPECT_TRUE(Cmd.CastMode()) << "the spell still waits";
    EXPECT_FALSE(Screens.InventoryOpen || Screens.HelpOpen || Screens.SpellsOpen);
  }
  Recorded().clear();
  // Timer1 is put on the casting interval first, so the last check shows that Esc puts it back to
  // the play interval.
  MainTimers().Timer1.SetInterval(kTimer1Cast);
  const int16_t mana = Player.ManaPoints;
  // Esc arrives with the spell still waiting after the loop's last key.
  Press("DIK_ESC");
  EXPECT_FALSE(Cmd.CastMode());
  EXPECT_EQ(SpellFx.CurrentEffect, "");
  EXPECT_FALSE(Screens.ExitOpen) << "Esc went to the spell, not to the quit dialog";
  EXPECT_TRUE(Recorded().empty()) << "no turn";
  EXPECT_EQ(Player.ManaPoints, mana);
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play);
}

TEST_F(DirectionKeyTest, AStraightKeyStartsAWaitingRunButADiagonalOneSteps) {
  // Starts facing down, so the later check sees the walk frame turn to the left.
  Player.WalkFrame = NamedTiles.WizardDown1;
  Cmd.Pending.Set(PendingCommand::Run);
  Cmd.Pending.Set(PendingCommand::Direction);
  MainTimers().Timer1.SetEnabled(true);
  // NUMPAD9 moves one square right and up: x goes from 60 to 61.
  Press("DIK_NUMPAD9");
  EXPECT_EQ(Player.PlayerX, 61) << "the diagonal steps";
  EXPECT_TRUE(Cmd.Running()) << "and the run keeps waiting";
  // The run key is pressed only after the diagonal step has finished animating.
  FinishAnimation();
  Press("DIK_LEFT");
  EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
  EXPECT_FALSE(Steps.RunStopped);
  EXPECT_EQ(Cmd.Direction, "left");
  // While the run goes, Timer1 is off and Timer3 drives it at the run interval.
  EXPECT_FALSE(MainTimers().Timer1.Enabled());
  EXPECT_TRUE(MainTimers().Timer3.Enabled());
  EXPECT_EQ(MainTimers().Timer3.Interval(), kTimer3Run);
  EXPECT_EQ(Player.WalkFrame, NamedTiles.WizardLeft2);
  // Over open floor the run makes two squares; the floor beside then stops
  // it, and keys are taken again.
  for (int tick = 0; tick < 3; ++tick) {
    // There are three run intervals: two move the player from 61 to 59, and the third stops the
    // run.
    sys->now += kTimer3Run;
    DoEvents();
  }
  EXPECT_EQ(Player.PlayerX, 59);
  EXPECT_TRUE(Steps.RunStopped);
  EXPECT_FALSE(Cmd.Running());
  // Timer1 back on is what lets keys be taken again.
  EXPECT_TRUE(MainTimers().Timer1.Enabled());
}

TEST_F(DirectionKeyTest, ListScreensWrapTheirSelection) {
  // A height of 17 leaves one visible row, so TopRow must follow the selection.
  Control& pack = AddList(kInventoryWindow, "CurInv", {"Dagger", "Torch", "Rations"}, 17);
  Screens.InventoryOpen = true;
  PackScreen.InvRow = 1;
  struct Move {
    const char* key;
    int16_t row;
  };
  // Rows count from 1 and wrap both ways. From row 1 of three, up goes to 3, down from 3 goes to
  // 1, then down to 2, then up to 1.
  for (const Move& m : {Move{"DIK_UP", 3}, Move{"DIK_NUMPAD2", 1}, Move{"DIK_DOWN", 2}, Move{"DIK_NUMPAD8", 1}}) {
    Press(m.key);
    EXPECT_EQ(PackScreen.InvRow, m.row) << m.key;
    EXPECT_EQ(pack.Selected, m.row) << m.key;
    EXPECT_EQ(pack.TopRow, m.row) << "one row shows: the selection is scrolled into view";
    EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
  }
  pack.Rows.clear();
  // With no rows, the key leaves InvRow at 1.
  Press("DIK_DOWN");
  EXPECT_EQ(PackScreen.InvRow, 1) << "an empty pack list ignores the key";
  Screens.InventoryOpen = false;

  Control& stock = AddList(kShopWindow, "ShopList", {"Sling", "Arrows"});
  Screens.ShopOpen = true;
  // Row 2 of two, so down wraps to 1.
  Shops.ShopRow = 2;
  Press("DIK_DOWN");
  EXPECT_EQ(Shops.ShopRow, 1);
  EXPECT_EQ(stock.Selected, 1);
  // A purchase waiting for its confirmation stops the shop list from moving.
  Shops.ShopConfirmPending = true;
  Press("DIK_DOWN");
  EXPECT_EQ(Shops.ShopRow, 1) << "a purchase waiting for Space holds the list";
  Shops.ShopConfirmPending = false;
  Screens.ShopOpen = false;

  Control& books = AddList(kSpellsWindow, "SpellBooksList", {"Beginner's Magik", "Necromancer's Tome"});
  Control& spells = AddList(kSpellsWindow, "SpellsList", {"Magic Missile", "Detect Monsters", "Phase Door"}, 17);
  Screens.SpellsOpen = true;
  // Row 3 of three: down wraps to 1, then up wraps back to 3.
  SpellScreen.SpellRow = 3;
  Press("DIK_DOWN");
  EXPECT_EQ(SpellScreen.SpellRow, 1);
  EXPECT_EQ(spells.Selected, 1);
  Press("DIK_UP");
  EXPECT_EQ(SpellScreen.SpellRow, 3);
  EXPECT_EQ(spells.TopRow, 3) << "one row shows: the spell list is scrolled to its selection like the others";
  EXPECT_TRUE(Recorded().empty());

  // With the books list focused, NUMPAD8 from book 1 wraps to book 2 and refills the spells list
  // with that book's eight spells.
  SpellScreen.BooksFocus = true;
  SpellScreen.BookRow = 1;
  Press("DIK_NUMPAD8");
  EXPECT_EQ(SpellScreen.BookRow, 2);
  EXPECT_EQ(books.Selected, 2);
  ASSERT_EQ(spells.Rows.size(), 8u) << "the old book's spells are gone";
  EXPECT_EQ(spells.Rows.front().Text, "Lightning Bolt");
  EXPECT_EQ(spells.Rows.back().Text, "Stone to Mud");
}

// Right moves focus from the books list to the spells list and selects its first row. Left moves
// focus back, selects book 1 and reloads that book's spells, even though book 2 was the row
// before.
TEST_F(DirectionKeyTest, LeftAndRightMoveTheSpellsScreensFocus) {
  Control& books = AddList(kSpellsWindow, "SpellBooksList", {"Beginner's Magik", "Necromancer's Tome"});
  Control& spells = AddList(kSpellsWindow, "SpellsList", {"Magic Missile", "Phase Door"});
  Screens.SpellsOpen = true;
  SpellScreen.BooksFocus = true;
  // SpellRow and BookRow start at 2, so the checks show the focus changes setting both to 1.
  SpellScreen.SpellRow = 2;
  SpellScreen.BookRow = 2;
  Press("DIK_RIGHT");
  EXPECT_EQ(spells.Selected, 1);
  EXPECT_EQ(FindWindow(kSpellsWindow)->Focus, &spells);
  EXPECT_FALSE(SpellScreen.BooksFocus);
  EXPECT_EQ(SpellScreen.SpellRow, 1) << "the row follows the selection";
  Press("DIK_NUMPAD4");
  EXPECT_EQ(books.Selected, 1);
  EXPECT_EQ(FindWindow(kSpellsWindow)->Focus, &books);
  EXPECT_TRUE(SpellScreen.BooksFocus);
  ASSERT_EQ(spells.Rows.size(), 8u) << "the first book's spells, in place of the old ones";
  EXPECT_EQ(spells.Rows.front().Text, "Magic Missile");
  EXPECT_EQ(SpellScreen.BookRow, 1);
  // Moving focus on the spells screen takes no step.
  EXPECT_EQ(Player.PlayerX, 60);
  // Up from the first book wraps to the last, as the rows now agree.
  Press("DIK_UP");
  EXPECT_EQ(SpellScreen.BookRow, 2);
  EXPECT_EQ(books.Selected, 2);
}

TEST_F(DirectionKeyTest, ABlockedStepIsASilentTurn) {
  // A wall east of 60,40 blocks the right step.
  Put(61, 40, NamedTiles.Wall, "Wall", false);
  // Fear at 2 shows that the blocked step still counts a turn down once.
  Player.AfraidTurns = 2;
  Press("DIK_RIGHT");
  EXPECT_EQ(Player.PlayerX, 60);
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
  EXPECT_EQ(Player.AfraidTurns, 1) << "the turn counts down";
  EXPECT_EQ(CountOf("LevelObjects"), 1) << "and the monsters act";
  EXPECT_FALSE(Steps.StepAnimating);
  EXPECT_EQ(Cmd.Direction, "right");

  // Waiting to tunnel, the blocked step digs.
  Cmd.Pending.Set(PendingCommand::Tunnel);
  // With Tunnel waiting, the same blocked right step records a dig at the wall's square, and the
  // tunnel mode ends.
  Press("DIK_RIGHT");
  EXPECT_EQ(CountOf("DigTunnel 61,40"), 1);
  EXPECT_FALSE(Cmd.TunnelMode());
}

TEST_F(DirectionKeyTest, AStepThatSucceedsMovesThePlayerAndAnimates) {
  // Tunnel is waiting while the step succeeds. The turn counter at 7 shows that the monsters' turn
  // comes only at the animation's end.
  Cmd.Pending.Set(PendingCommand::Tunnel);
  World.Turn = 7;
  // NUMPAD3 from 60,40 goes to 61,41, and the previous square is kept as 60,40.
  Press("DIK_NUMPAD3");
  EXPECT_EQ(Player.PlayerX, 61);
  EXPECT_EQ(Player.PlayerY, 41);
  EXPECT_EQ(Player.PrevPlayerX, 60);
  EXPECT_EQ(Player.PrevPlayerY, 40);
  EXPECT_EQ(View.PFPlayerX, 13);
  EXPECT_EQ(View.PFPlayerY, 11);
  EXPECT_EQ(Walk.SpriteX, 11 * 32) << "the sprite starts from the old cell";
  EXPECT_EQ(Walk.SpriteY, 9 * 32);
  EXPECT_TRUE(Steps.StepAnimating);
  EXPECT_FALSE(Steps.DeferredStep);
  EXPECT_TRUE(Cmd.TunnelMode()) << "a step that succeeds leaves the tunnel command waiting";
  EXPECT_TRUE(MainTimers().Timer4.Enabled());
  EXPECT_FALSE(MainTimers().Timer1.Enabled());
  EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
  EXPECT_FALSE(Cmd.ProcessingKey);
  EXPECT_EQ(CountOf("LevelObjects"), 0) << "the monsters wait for the animation's end";
  Cmd.Pending.Clear(PendingCommand::Tunnel);  // a waiting command holds the monsters
  FinishAnimation();
  EXPECT_FALSE(Steps.StepAnimating);
  // Turn 7 becomes 8 only after the tunnel mode was cleared and the animation finished.
  EXPECT_EQ(World.Turn, 8) << "the animation's end gave the monsters their turn";
  EXPECT_TRUE(MainTimers().Timer1.Enabled());
}

TEST_F(DirectionKeyTest, AStepThatScrollsTheViewMovesThePlayerAtTheAnimationsEnd) {
  // The window spans columns 49..73; a step onto column 69 scrolls it.
  Player.PlayerX = Player.PrevPlayerX = 68;
  View.PFPlayerX = 20;
  MakePlayfield();
  ASSERT_EQ(View.ViewLeft, 49);
  // A lit room that the new square lies in, the old one not.
  AddFixtureRoom(68, 30, 80, 50, true);
  // The step is deferred. The view scrolls first to a left column of 59, and the player is drawn
  // where the old square now lies: 68 − 59 + 1 = 10.
  Press("DIK_RIGHT");
  EXPECT_TRUE(Steps.DeferredStep);
  EXPECT_FALSE(Steps.ViewScrolled);
  EXPECT_EQ(View.ViewLeft, 59);
  EXPECT_EQ(Player.PlayerX, 68) << "still on the old square";
  EXPECT_EQ(Player.PrevPlayerX, 67);
  EXPECT_EQ(View.PFPlayerX, 10) << "drawn where the old square lies in the new view";
  EXPECT_EQ(Walk.SpriteX, 9 * 32);
  // Square 68 is the room's left edge, which does not count as inside, as the next test shows, so
  // the room stays unrevealed.
  EXPECT_FALSE(Level.Rooms[1].Revealed) << "the room check looked at the old square";
  // At the animation's end the player reaches 69, drawn at 69 − 59 + 1 = 11.
  FinishAnimation();
  EXPECT_EQ(Player.PlayerX, 69);
  EXPECT_EQ(Player.PrevPlayerX, 68);
  EXPECT_EQ(View.PFPlayerX, 11);
  EXPECT_FALSE(Steps.DeferredStep);
  EXPECT_EQ(View.ViewLeft, 59) << "no second scroll";
}

TEST_F(DirectionKeyTest, ALitRoomIsRevealedWholeOnceWhenEntered) {
  // A room from column 61 to 80: its far corner lies beyond the light.
  AddFixtureRoom(61, 30, 80, 50, true);
  // Floor everywhere lets each right step succeed.
  Level.LevelMap.Fill(FixtureCell(NamedTiles.Floor, "Floor", true));
  Press("DIK_RIGHT");  // onto 61: on the wall line, not inside yet
  EXPECT_FALSE(Level.Rooms[1].Revealed);
  FinishAnimation();
  Press("DIK_RIGHT");  // onto 62: inside
  EXPECT_TRUE(Level.Rooms[1].Revealed);
  // Seen is set out to the far corner 80,50 and the wall corner 61,30, but not on column 81.
  EXPECT_EQ(Cell(80, 50).Seen, 1);
  EXPECT_EQ(Cell(61, 30).Seen, 1) << "walls included";
  EXPECT_EQ(Cell(81, 50).Seen, 0);
  FinishAnimation();
  // Seen is cleared at the corner to show that a further step inside the room does not reveal it
  // again.
  Cell(80, 50).Seen = 0;
  Press("DIK_RIGHT");
  EXPECT_EQ(Cell(80, 50).Seen, 0) << "revealed once";

  // An unlit room is not.
  AddFixtureRoom(40, 30, 58, 50, false);
  // The player is moved to 50, inside the unlit room from 40 to 58, and the view is rebuilt before
  // the step left to 49.
  Player.PlayerX = Player.PrevPlayerX = 50;
  View.RecentreLevel = true;
  MakePlayfield();
  FinishAnimation();
  Press("DIK_LEFT");
  EXPECT_FALSE(Level.Rooms[2].Revealed);
}

// With Searching at 100, each step draws RandomInt over 1..(base − worn), and a 1 finds the secret
// door; 20 − 5 gives 1..15. When base − worn is 1 or less there is no such draw and the door is
// found, so 19, 20 and 25 worn against 20 all start with the door's roll.
TEST_F(DirectionKeyTest, EveryStepMaySearchByTheWornSearchAgainstThePerception) {
  Player.Searching = 100;
  struct Case {
    int16_t worn, base;
    std::vector<long long> draws;  // the step's chance, the door's roll, the curse roll
    bool found;
  };
  const Case cases[] = {
      {0, 20, {1, 50, ScriptedRandom::Any}, true},
      {0, 20, {2, ScriptedRandom::Any}, false},
      {5, 20, {1, 50, ScriptedRandom::Any}, true},   // 1 in 15
      {19, 20, {50, ScriptedRandom::Any}, true},     // RandomInt(1) is always 1 and draws nothing
      {20, 20, {50, ScriptedRandom::Any}, true},
      {25, 20, {50, ScriptedRandom::Any}, true},
  };
  for (const Case& c : cases) {
    FloorEverywhere();
    PlaceAndCentre(60, 40);
    ResetCommandCells();
    // 62,41 is diagonally next to 61,40, where the right step lands.
    Put(62, 41, NamedTiles.SecretDoor, "Door", false);
    Player.WornSearch = c.worn;
    Player.PerceptionBase = c.base;
    // The sound log is cleared, so the count below covers only this step.
    sys->played.clear();
    {
      ScriptedRandom r(c.draws);
      Press("DIK_RIGHT");
      // Only a range above 1 makes a draw, so only then is the first logged draw checked.
      if (c.base - c.worn > 1) {
        EXPECT_EQ(r.Log().front(), "RandomInt 1.." + std::to_string(c.base - c.worn));
      }
    }
    EXPECT_EQ(Cell(62, 41).TileID == NamedTiles.OpenSecretDoor, c.found) << c.worn << "/" << c.base;
    const auto& played = sys->played;
    // A search made by stepping plays no search sound.
    EXPECT_EQ(std::count(played.begin(), played.end(), SoundOf("Search")), 0) << "no search sound after a step";
    FinishAnimation();
  }
}

TEST_F(DirectionKeyTest, WaitingPassesATurnWithoutTouchingTheDirection) {
  Cmd.Direction = "up";
  Cmd.Pending.Set(PendingCommand::Direction);
  Cmd.Pending.Set(PendingCommand::Open);
  Steps.StepAnimating = true;  // the wait key does not look at the animation
  Press("DIK_NUMPAD5");
  EXPECT_EQ(LastMessage(), ">You wait.");
  EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
  EXPECT_EQ(Cmd.Direction, "up");
  // The wait uses up the waiting Direction, so no direction is ready. The stored direction and the
  // Open mode stay.
  EXPECT_FALSE(Cmd.DirectionReady());
  EXPECT_TRUE(Cmd.OpenMode());
}

}  // namespace
}  // namespace vx
